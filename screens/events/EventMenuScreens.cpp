#include "screens/events/EventMenuScreens.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "state/SharedManager.h"

namespace Quenthal {

void EventScreenTweens::TweenScreen(EnumTweenDirection direction) {
  Play(
      direction,
      [this] {
        entryLock_ = VARNBackButtonManager::Hold("event screen: entrance");
        entryInputOff_ = SharedManager::HoldUiInputOff("event screen: entrance");
      },
      [this] {
        SharedManager::EnableUiInput();
        entryInputOff_.Release();
        entryLock_.Release();
      });
}

void EventCharacterSelectPopupController::Setup() {
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::Event, GameType::Count);
}

namespace {
std::string PacksBoughtKey(int32_t pack) {
  return EventCurrencyShopPopupController::PacksBoughtKeyPrefix + std::to_string(pack);
}
}  // namespace

void EventCurrencyShopPopupController::SetItems(int32_t pack) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const int32_t bought = PacksBought(pack) + 1;
  save.SetIntFromCore(PacksBoughtKey(pack), bought);
  save.Save();
  ::Orvandel::Log::Info([&] {
    return "EventCurrencyShop: pack " + std::to_string(pack) + " bought, " + std::to_string(bought) +
           " waiting for their event currency";
  });
}

int32_t EventCurrencyShopPopupController::PacksBought(int32_t pack) {
  return VARNSaveLoadManager::Instance().GetIntFromCore(PacksBoughtKey(pack), 0);
}

}  // namespace Quenthal
