/*
 * Connects a HUD element to the cleaner's static event and moves its transform between a far-off
 * point and the position saved in Start.
 */
#include "app/widgets/UIBackgroundCleanerElement.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Quenthal {

void UIBackgroundCleanerElement::OnEnable() {
  UIBackgroundCleanerController::OnStateChange += UIBackgroundCleanerController::StateChange::Bind(
      this, &UIBackgroundCleanerElement::TryToAddToMainList);
}

void UIBackgroundCleanerElement::OnDisable() {
  UIBackgroundCleanerController::OnStateChange -= UIBackgroundCleanerController::StateChange::Bind(
      this, &UIBackgroundCleanerElement::TryToAddToMainList);
}

void UIBackgroundCleanerElement::Start() { posOriginal = GetTransform()->Position(); }

void UIBackgroundCleanerElement::Hide() {
  // Depth is kept; only x and y go to the hidden coordinate.
  const float z = GetTransform()->Position().z;
  GetTransform()->SetPosition({HiddenCoordinate, HiddenCoordinate, z});
}

void UIBackgroundCleanerElement::Show() { GetTransform()->SetPosition(posOriginal); }

void UIBackgroundCleanerElement::TryToAddToMainList() {
  UIBackgroundCleanerController* controller = UIBackgroundCleanerController::instance();
  if (!controller) return;
  auto& list = controller->backgroundCleanerElements;
  // Entries stay in the list after the elements are shown again, so without this check the next
  // state change would add the same element a second time.
  const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& e) { return e.Get() == this; });
  if (!listed) list.emplace_back(this);
}

}  // namespace Quenthal
