#include "screens/clans/ClanRows.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal::ClanRows {

int32_t Count(const ::Engine::Transform* container) {
  if (!container) return 0;
  int32_t count = 0;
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
    if (!row) continue;
    // Going now for the player: it neither shows nor answers until the frame's end.
    row->SetActive(false);
    ::Engine::Object::Destroy(row);
  }
}

}  // namespace Quenthal::ClanRows
