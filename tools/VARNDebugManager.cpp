/*
 * Sets the saved keys and the static flag that stand for a finished league period, then refreshes
 * the hub's button if the hub exists.
 */
#include "tools/VARNDebugManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "screens/hub/MainMenuController.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {

void VARNDebugManager::ClickLeagueEnd() {
  if (!::Engine::Application::IsDeveloperBuild()) {
    ::Orvandel::Log::Error("Debug menu: ClickLeagueEnd is refused outside developer builds");
    return;
  }
  using Screen = PVPMainViewPopupController;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // These writes only change values held by the save manager; this method does not call Save()
  // itself.
  save.SetString(Screen::LastPositionLeagueKey, "");
  save.SetString(Screen::CurrentPositionLeagueKey, "");
  save.SetBool(PVPChangeTierPopupController::EndLeagueKey, true);
  save.SetInt(Screen::LastTierKey, 0);
  save.SetInt(SharedManager::Old3v3CounterKey, 0);
  save.SetString("leagueReward", "Big");
  // This is a static flag and not a saved value, so unlike the keys above it does not outlast the
  // process.
  PVPChangeTierPopupController::debug = true;
  // The button's count-down keeps running.
  if (MainMenuController* hub = MainMenuController::Instance()) hub->CheckPVPIndicator(false);
  ::Orvandel::Log::Info("Debug menu: the league period ended");
}

}  // namespace Quenthal
