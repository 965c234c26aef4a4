/*
 * Keeps a transform level with one list entry as the list scrolls, pinning it at the first or last
 * slot once the entry passes them.
 */
#include "app/widgets/list/ScrollableListAnchor.h"

#include "engine/math/Mathf.h"

namespace Quenthal {

// Forward in a vertical list is -y, so the last slot gives the lower bound.
float ScrollableListAnchor::minimumVerticalPosition() const {
  const ScrollableList* list = scrollableList.Get();
  return list ? list->GetSlotLocalPosition(list->slotsCount() - 1).y : 0;
}

float ScrollableListAnchor::maximumVerticalPosition() const {
  const ScrollableList* list = scrollableList.Get();
  return list ? list->GetSlotLocalPosition(0).y : 0;
}

void ScrollableListAnchor::SetAt(ScrollableList* list, int entryIndex) {
  scrollableList = list;
  index = entryIndex;
}

Engine::Vector3 ScrollableListAnchor::GetPosition(float verticalPosition) const {
  const ScrollableList* list = scrollableList.Get();
  // With slots from y -50 down to -450, an entry at -700 is held at -450. Without a list both
  // bounds are 0, so y becomes 0 and the point is returned untransformed.
  const Engine::Vector3 local{horizontalPosition,
                              Engine::Mathf::Clamp(verticalPosition, minimumVerticalPosition(), maximumVerticalPosition()), 0};
  return list ? list->GetTransform()->TransformPoint(local) : local;
}

void ScrollableListAnchor::SetPosition(float verticalPosition) {
  // The anchor moves itself when no other transform is set.
  Engine::Transform* target = anchoredTransform.Get() ? anchoredTransform.Get() : GetTransform();
  if (target) target->SetPosition(GetPosition(verticalPosition));
}

void ScrollableListAnchor::LateUpdate() {
  ScrollableList* list = scrollableList.Get();
  if (!list) return;
  SetPosition(list->GetLocalPositionForElementAtIndex(index).y);
}

}  // namespace Quenthal
