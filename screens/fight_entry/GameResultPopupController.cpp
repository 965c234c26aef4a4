#include "screens/fight_entry/GameResultPopupController.h"

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"

namespace Quenthal {

void GameResultPopupController::Setup(PopupLocation location, bool won, bool cutscene) {
  popupLocation = location;
  isWon = won;
  showCutscene = cutscene;
  if (auto* popup = GetComponent<PopupController>(); popup && popup->Title) popup->Title->SetText(won ? "ID_VICTORY" : "ID_DEFEAT");
  HookBackButton();
}

namespace {

void ReturnToHubOpening(const char* forcedScreenKey) {
  VARNSaveLoadManager::Instance().SetBool(forcedScreenKey, true);
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

}  // namespace

void GameResultPopupController::GoToShop() { ReturnToHubOpening("ForceOpenShop"); }
void GameResultPopupController::GoToPvp() { ReturnToHubOpening("ForceOpenPvp"); }

}  // namespace Quenthal
