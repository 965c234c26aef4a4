/*
 * Both directions follow one path: flip the flag, prune dead handles, let listeners join through
 * the event, then walk a copy of the list and hide or show what is still alive.
 */
#include "app/widgets/UIBackgroundCleanerController.h"

#include "app/widgets/UIBackgroundCleanerElement.h"

namespace Quenthal {

UIBackgroundCleanerController::UIBackgroundCleanerController() = default;

UIBackgroundCleanerController::~UIBackgroundCleanerController() = default;

void UIBackgroundCleanerController::CleanupElements() {
  // Runs backwards because erase shifts later entries down: if entry 1 of three is dead, the one
  // moving into its place has already been checked.
  for (size_t i = backgroundCleanerElements.size(); i-- > 0;)
    if (!backgroundCleanerElements[i]) backgroundCleanerElements.erase(backgroundCleanerElements.begin() + i);
}

void UIBackgroundCleanerController::Enable() {
  if (isEnabled) return;
  isEnabled = true;
  CleanupElements();
  OnStateChange();
  // A handler may have destroyed an element; handles read null then.
  const auto elements = backgroundCleanerElements;
  for (const auto& element : elements)
    if (UIBackgroundCleanerElement* e = element.Get()) e->Hide();
}

void UIBackgroundCleanerController::Disable() {
  if (!isEnabled) return;
  isEnabled = false;
  CleanupElements();
  OnStateChange();
  const auto elements = backgroundCleanerElements;
  for (const auto& element : elements)
    if (UIBackgroundCleanerElement* e = element.Get()) e->Show();
}

}  // namespace Quenthal
