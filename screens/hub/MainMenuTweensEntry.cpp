// The end of an arrival at the hub: the buttons' places noted for other
// screens' fly-to animations, the figures clickable with their badges, the
// chest widget on, the direct-deals toast when due, the heroes the story has
// earned unlocked, a waiting chest opened, and then the next-popup pass and
// the caller's callback (in that order after a chest, the other way round
// without one).

#include <cstdint>
#include <string>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "config/EnumLocation.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/DirectDealsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The world x and y of a hub part; the old value when the scene lacks it.
void NoteWorldPlace(const MainMenuTweens::Part& part, ::Engine::Vector2& place) {
  if (const ::Engine::Transform* t = part.Get()) {
    const ::Engine::Vector3 world = t->Position();
    place = {world.x, world.y};
  }
}

}  // namespace

void MainMenuTweens::UnlockBackOnceIfLocked() {
  if (auto* back = VARNBackButtonManager::Instance(); back && back->isLocked()) back->UnlockNewest();
}

void MainMenuTweens::OnInCompleted(const Callback& callback) {
  if (MainMenuController* controller = Controller()) {
    NoteWorldPlace(buttonShop, controller->posButtonSpecialOffer);
    NoteWorldPlace(buttonHoliday, controller->posButtonHoliday);
    controller->EnableCharacterButtons();
    controller->ShowCharacterNewItemBadges();
  }
  if (auto* chests = UIChestProgressMini::Instance()) chests->ActivateComponent();
  // Never on the first arrival after the scene loads: the toast waits for
  // the player's return from one of the hub's screens.
  if (auto* deals = DirectDealsManager::Instance(); deals && deals->showDirectDealToast && !firstEntry)
    ShowDirectDealsToast();
  CheckForStoryModeBasicCharacterUnlock();
  CheckForStoryModeNonBasicCharacterUnlock();
  if (OpenWaitingChest(callback)) return;
  callback.InvokeIfSet();
  SetTutorialElements();
}

bool MainMenuTweens::OpenWaitingChest(const Callback& callback) {
  const std::vector<int32_t> offerChests = SharedManager::specialOffertChestSave();
  const auto survivalChest = static_cast<EnumChestType>(SharedManager::chestFromSurvival());
  EnumChestType chest = EnumChestType::Count;
  bool bought = false;
  if (!offerChests.empty()) {
    chest = static_cast<EnumChestType>(offerChests.back());
    bought = true;
  } else if (survivalChest != EnumChestType::Count && survivalChest != EnumChestType::ClassShinobi) {
    chest = survivalChest;
  } else {
    return false;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // A chest popup already on its way would drop this request with its hide:
  // the arrival then ends as without a chest, and the chest, still saved,
  // waits for the next one.
  if (!popups || popups->IsDroppedAsDuplicate(EnumPopup::OpenChest, false)) return false;
  UnlockBackOnceIfLocked();
  const ::Engine::Handle<MainMenuTweens> self(this);
  const Callback hidden([self, callback] {
    if (MainMenuTweens* hub = self.Get()) hub->SetTutorialElements();
    callback.InvokeIfSet();
  });
  popups->ShowChestOpen(chest, {}, hidden, bought, false, false, 0, false);
  return true;
}

void MainMenuTweens::CheckForStoryModeBasicCharacterUnlock() {
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  // Each round unlocks one more basic hero; bounded, so an unlock that does
  // not take can never spin.
  for (int32_t round = 0; round <= static_cast<int32_t>(EnumClass::Count); ++round) {
    const EnumClass unlocked = CharactersManager::GetBasicCharacterUnlockedInStoryMode(level);
    if (unlocked != EnumClass::Count) {
      CharactersManager::SetCharacterAsUnlocked(unlocked, true, level, false,
                                                std::string(EnumName(EnumLocation::reward_popup)));
      VARNSaveLoadManager::Instance().Save();
    }
    const SharedManager* shared = SharedManager::Instance();
    if (!shared || shared->CurrentArenaLevel() < CharactersManager::characterUnlockLevel2) return;
    if (CharactersManager::GetBasicCharactersUnlockableThroughStoryMode().empty()) return;
    if (CharactersManager::GetBasicCharacterUnlockedInStoryMode(level) == EnumClass::Count) return;
    // More than one hero in one go: the hero reward step of a later pass
    // shows none of their popups.
    ignoreCharacterUnlockRewardClaimPopup = true;
  }
}

void MainMenuTweens::CheckForStoryModeNonBasicCharacterUnlock() {
  if (CharactersManager::GetNonBasicCharactersUnlockableThroughStoryMode().empty()) return;
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  const EnumClass unlocked = CharactersManager::GetNonBasicCharacterUnlockedInStoryMode(level);
  if (unlocked != EnumClass::Count) CharactersManager::SetCharacterAsUnlocked(unlocked, true, level, false, "");
}

}  // namespace Quenthal
