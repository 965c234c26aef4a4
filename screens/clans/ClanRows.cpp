/*
 * Counts, clears and announces the rows that clan lists keep under a container, with the
 * container's children as the only record of them. Destruction may be deferred, so counting skips
 * rows already on their way out and a list can be cleared and refilled in one frame.
 */
#include "screens/clans/ClanRows.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Quenthal::ClanRows {

int32_t Count(const ::Engine::Transform* container) {
  if (!container) return 0;
  int32_t count = 0;
  // With five children of which two are being destroyed, the count is 3.
  for (const ::Engine::Transform* child : container->Children())
    if (!child->GetGameObject()->IsBeingDestroyed()) ++count;
  return count;
}

void DestroyAll(::Engine::Transform* container) {
  if (!container) return;
  // Taken first: outside a frame a destroy takes effect at once.
  std::vector<::Engine::Handle<::Engine::GameObject>> rows;
  for (::Engine::Transform* child : container->Children()) rows.emplace_back(child->GetGameObject());
  for (const auto& handle : rows) {
    ::Engine::GameObject* row = handle.Get();
    // Destroying one row may already have taken a later one with it.
    if (!row) continue;
    // Going now for the player: it neither shows nor answers until the frame's end.
    row->SetActive(false);
    ::Engine::Object::Destroy(row);
  }
}

void GrowIn(::Engine::GameObject* label, ::Engine::Tween& tween) {
  if (!label) return;
  label->SetActive(true);
  ::Engine::Transform* t = label->GetTransform();
  t->SetLocalScale({0, 0, 1});
  // An earlier growth on the same tween would go on writing the scale against the new one.
  tween.Kill();
  const ::Engine::Handle<::Engine::Transform> grown(t);
  tween = ::Engine::Tweens::To([] { return 0.0f; },
                               [grown](float v) {
                                 if (::Engine::Transform* l = grown.Get()) l->SetLocalScale({v, v, 1});
                               },
                               1.0f, 0.2f)
              .SetUpdate(true)
              .SetTarget(label);
}

}  // namespace Quenthal::ClanRows
