#include "screens/fight_entry/UICutsceneButton.h"

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

bool UICutsceneButton::IsCutsceneAvailable() const {
  const CutscenesTheaterPopupController::Cutscene* cutscene =
      CutscenesTheaterPopupController::Find(currentCutsceneType);
  if (!cutscene) return false;
  if (!cutscene->flag) return true;
  if (VARNSaveLoadManager::Instance().GetBoolFromCore(cutscene->flag, false)) return true;
  if (cutscene->unlockedByFightTutorial && TutorialProgress::IsFightAndInventoryFinished()) return true;
  return cutscene->passedLevelAbove >= 0 && StoryManager::LastPassedLevelMain() > cutscene->passedLevelAbove;
}

void UICutsceneButton::SetupButton() {
  const bool available = IsCutsceneAvailable();
  if (auto* background = spriteButtonBackground.Get())
    background->SetSprite(available ? AvailableSprite : UnavailableSprite);
  if (auto* icon = spriteIcon.Get()) icon->SetGrayscaleAmount(available ? 0 : 1);
  if (auto* button = buttonPlay.Get()) button->SetEnabled(available);
}

void UICutsceneButton::PlayCutscene() {
  // A tap that reaches a locked or unknown cutscene plays nothing.
  const CutscenesTheaterPopupController::Cutscene* cutscene =
      CutscenesTheaterPopupController::Find(currentCutsceneType);
  if (!cutscene || !IsCutsceneAvailable()) return;
  if (TopHUDController* hud = TopHUDController::Instance())
    if (TopHUDTweens* tweens = hud->tweensController.Get()) tweens->DisableTopHudElements();
  ::Orvandel::Log::Info(std::string("Cutscenes theatre: playing ") + cutscene->scene);
  // Where the game goes afterwards is the cutscene scene's own choice. The
  // replay mark is raised by the change itself, before the scene is built: a
  // request dropped because another change runs must leave no mark for the
  // story's next cutscene to take.
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(
        cutscene->scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut,
        VARNScenesManager::Action([] { CutSceneManager::PlayedFromTheater = true; }), {}, false, 0.25f, 0.25f, {}, cutscene->fromContentBundle);
}

void UICutsceneButton::OnEnable() {
  BindButton(true);
  SetupButton();
}

void UICutsceneButton::OnDisable() { BindButton(false); }

void UICutsceneButton::BindButton(bool bind) {
  ::Engine::UIItem* button = buttonPlay.Get();
  if (!button) return;
  const auto handler = ::Engine::Delegate<void()>::Bind(this, &UICutsceneButton::PlayCutscene);
  button->OnClick.Remove(handler);
  if (bind) button->OnClick.Add(handler);
}

}  // namespace Quenthal
