/*
 * Taps through the tutorial overlay by itself: Install puts the component on a lasting object, and
 * Update times how long the next-step button has been usable.
 */
#include "game/TutorialOverlayAutoTap.h"

#include <string>

#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIItem.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"

namespace Quenthal {

// Nothing guards against a second call, which would add a second tapper with a timer of its own.
void TutorialOverlayAutoTap::Install() {
  Engine::GameObject* object = Engine::GameObject::Create("TutorialOverlayAutoTap");
  Engine::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<TutorialOverlayAutoTap>();
}

void TutorialOverlayAutoTap::Update() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  UITutorialInGameController* overlay = tutorial ? tutorial->tutorialInGameController.Get() : nullptr;
  // Any gap restarts the count, so the delay must pass in one unbroken stretch.
  if (!overlay || !overlay->IsActiveAndEnabled() || !overlay->IsButtonNextStepEnabled()) {
    shownFor_ = 0;
    return;
  }
  shownFor_ += Engine::Time::DeltaTime();
  if (shownFor_ < TapDelay) return;
  shownFor_ = 0;
  // Read before the tap, which may move the tutorial on.
  const EnumTutorialEntryStep step = tutorial->currentTutorialEntryStep;
  Engine::Debug::Log("Tutorial overlay: " + std::string(EnumName(step)));
  Engine::GameObject* button = overlay->buttonNextStep.Get();
  if (auto* item = button ? button->GetComponent<Engine::UIItem>() : nullptr) item->SimulateClick();
  else overlay->NextStep();
}

}  // namespace Quenthal
