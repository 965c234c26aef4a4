#include "screens/league/BoardRows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal::BoardRows {

void Pin(::Engine::Transform* real, RankingEntry* pinned, float lowest, float top) {
  if (!real || !pinned) return;
  ::Engine::Transform* t = pinned->GetTransform();
  t->SetPosition(real->Position());
  t->SetLocalPosition({0, std::clamp(t->LocalPosition().y, lowest, top), -1});
}

void ShowInWindow(const ::Engine::UIScrollArea* area, const std::vector<::Engine::Handle<::Engine::Transform>>& rows,
                  float lowest, float top) {
  if (!area) return;
  const float high = area->GetTransform()->TransformPoint({0, top, 0}).y;
  const float low = area->GetTransform()->TransformPoint({0, lowest, 0}).y;
  for (const auto& row : rows)
    if (::Engine::Transform* t = row.Get()) {
      const float y = t->Position().y;
      const bool inView = y <= high && y >= low;
      if (t->GetGameObject()->ActiveSelf() != inView) t->GetGameObject()->SetActive(inView);
    }
}

void DropFarFromView(const std::vector<::Engine::Handle<::Engine::Transform>>& rows, float distance) {
  for (const auto& row : rows)
    if (::Engine::Transform* t = row.Get())
      if (std::fabs(t->Position().y) > distance) ::Engine::Object::Destroy(t->GetGameObject());
}

}  // namespace Quenthal::BoardRows
