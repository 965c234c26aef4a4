#include "screens/chests/ChestOpenPopupController.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/CurrentSource.h"
#include "combat/records/StoryManager.h"
#include "screens/chests/ChestBannerName.h"
#include "screens/engagement/missions/EnumAchievement.h"
#include "screens/engagement/missions/EnumDailyQuest.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

void ChestOpenPopupTweens::TweenPopup(EnumTweenDirection direction) {
  // Owned, so a chest destroyed mid-animation switches the input back on.
  inputOff_ = SharedManager::HoldUiInputOff("popup OpenChest: animation");
  ::Engine::Handle<ChestOpenPopupTweens> self(this);
  Play(
      direction,
      [this] { quickChests = VARNSaveLoadManager::Instance().GetBoolFromCore("_quick_chests", false); },
      [self] {
        // The presenting step's lock and a chained chest's, which the request held.
        if (self) self->ReleaseEntranceLocks();
        if (self) self->inputOff_.Release();
        SharedManager::EnableUiInput();
        if (!self) return;
        if (auto* controller = self->GetComponent<ChestOpenPopupController>()) controller->PopupInFinished();
      });
}

ChestOpenPopupController::ChestOpenPopupController() { CurrentSource<IChestOpenGains>::Set(*this); }

ChestOpenPopupController::~ChestOpenPopupController() { CurrentSource<IChestOpenGains>::Clear(*this); }

void ChestOpenPopupController::OnDestroy() {
  ReleaseInstance();
  CurrentSource<IChestOpenGains>::Clear(*this);
}

std::optional<int64_t> ChestOpenPopupController::GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const {
  auto gain = quantityPerItem.find(item);
  if (gain == quantityPerItem.end()) return std::nullopt;
  return gain->second;
}

void ChestOpenPopupController::PrepareChest(EnumChestType chest, Callback callback, bool bought, bool fromGame,
                                            bool championsChest, int32_t level) {
  chestWasOpen = false;
  readyToOpen = false;
  callback_ = std::move(callback);
  isBought = bought;
  isFromGame = fromGame;
  isChampionsChest = championsChest;
  currentArenaLevel = level == 0 ? StoryManager::LastPassedLevelMain_ForRewards() : level;
  if (championsChest) {
    currentChestType = EnumChestType::ChampionsChest;
    bannerName = "ID_CHAMPIONSCHEST";
  } else {
    currentChestType = chest;
    if (std::string name = ChestBannerName(chest); !name.empty()) bannerName = std::move(name);
  }
}

void ChestOpenPopupController::Setup() {
  HookBackButton();
  ComputeBoosts();
}

void ChestOpenPopupController::PopupInFinished() {
  if (MissionsManager* missions = MissionsManager::Instance()) {
    missions->IncreaseProgressBy(EnumAchievement::OpenChestAcvievement, 1);
    missions->IncreaseProgressBy(EnumDailyQuest::OpenChest, 1);
  }
  EnqueueAndSaveItems();
  readyToOpen = true;
}

}  // namespace Quenthal
