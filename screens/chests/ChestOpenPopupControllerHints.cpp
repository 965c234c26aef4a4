// The hub's tutorial hints once a chest has closed: the upgrade lesson after
// the second opened chest, the second fight, the unlocked skins, then (once
// no offer chest waits) the new items and the waiting VIP points.

#include "app/popups/EnumVipCurrencySource.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fighters/CharacterBase.h"
#include "config/PM_RemoteParameters.h"
#include "engine/scene/SceneManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Elements = UITutorialElementsManager;
using Slot = Elements::Slot;

// Core save flag read by the upgrade lesson; while it is unset, false is assumed and the lesson
// may show.
constexpr const char* kUpgradeDoneKey = "UpgradeDone";
constexpr const char* kNewItemTextKey = "ID_TUTORIAL_EQUIP_NEW_ITEM_MENU";
// Indexed from zero while the hints count heroes from 1 to 3, so each use subtracts one: hero 2 is
// kHeroSlots[1].
constexpr Slot kHeroSlots[] = {&Elements::buttonCharacter1, &Elements::buttonCharacter2, &Elements::buttonCharacter3};
// The upgrade lesson darkens the first hero this much, over this time.
constexpr float kBlackOut = 0.7f;
constexpr float kBlackOutTime = 0.2f;

// Compares the active scene's name with the main scene's; with no active scene the answer is false
// and SetTutorial shows nothing.
bool InHub() {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  return scene && scene->Name() == VARNConstants::MainSceneName;
}

// Points a hand at the button held in the given slot. Elements::Live yields null for a button that
// is not there, and the hint is then dropped without a trace.
void Highlight(Slot slot, EnumIndicatorSide side, bool glow, bool transition) {
  if (UITutorialElement* element = Elements::Live(slot))
    element->Activate(EnumIndicatorType::Hand, side, EnumIndicatorTweenType::Point, glow, false, transition, 0);
}

void HeroToFront(int32_t heroSlot) {
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->SetForTutorial(heroSlot);
}

// Takes a zero-based index, unlike the hero numbers used by the hints. The result is null without
// a SharedManager, for an index out of range, or when the owner is not a CharacterBase, so callers
// must test it.
CharacterBase* HubHero(int32_t index) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared || index < 0 || index >= static_cast<int32_t>(shared->PlayerUI.size())) return nullptr;
  return dynamic_cast<CharacterBase*>(shared->PlayerUI[static_cast<size_t>(index)].owner.Get());
}

// The first hub hero (1 to 3) whose class has new items; 0 for none.
int32_t HeroWithNewItems() {
  // The count comes from the inventory and the classes from the shared hub heroes, so 0 is also
  // the answer when either of them is missing.
  const InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance();
  const SharedManager* shared = SharedManager::Instance();
  if (!inventory || !shared) return 0;
  // Searches from the first slot up, so when heroes 2 and 3 both have new items, 2 is returned.
  for (int32_t slot = 1; slot <= 3; ++slot) {
    const IMenuHero* hero = shared->PlayerUI[static_cast<size_t>(slot - 1)].Get();
    if (hero && inventory->GetNewItemCountClass(hero->HeroClass()) >= 1) return slot;
  }
  return 0;
}

// Another screen over the hub (the shop's list, the PvP screen, the special
// events) takes the player's eye: no hint then.
bool OtherScreenShown() {
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  // One visible popup still allows the hint; from two on it is held back. Without a popup manager
  // nothing counts as shown.
  return popups && popups->NumberOfVisiblePopups() > 1;
}

}  // namespace

void ChestOpenPopupController::SetTutorial() {
  // The hints point at hub buttons, so a chest closed in any other scene ends here, before the VIP
  // points as well.
  if (!InHub()) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  MentorController* mentor = MentorController::Instance();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();

  // The three lessons inside are separate tests, not alternatives: several can apply after the
  // same chest, and their calls then run in this order.
  if (currentChestType == EnumChestType::Regular || currentChestType == EnumChestType::Big) {
    // The count must be exactly 2. At 1 or 3 opened chests the lesson stays away, even if the
    // upgrade has not been done.
    if (save.GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0) == 2 && !save.GetBoolFromCore(kUpgradeDoneKey, false)) {
      int32_t hero = 1;
      // With exactly two available classes the lesson is about hero 2, and the first hero is
      // darkened; with one or three it stays on hero 1.
      if (CharactersManager::GetAvailableClasses(false).size() == 2) {
        hero = 2;
        if (CharacterBase* first = HubHero(0)) first->SetBlackOutColor(kBlackOut, kBlackOutTime);
      }
      HeroToFront(hero);
      if (mentor)
        mentor->Show(EnumTutorialStep::TutorialUpgradeMenu,
                     PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER() ? EnumMentorSide::Left
                                                                               : EnumMentorSide::Right,
                     EnumMentorVisibility::Partial, EnumSpeechBubblePosition::Down, false, false);
      Highlight(kHeroSlots[hero - 1], EnumIndicatorSide::Top, false, true);
    }
    // This hint has no mentor speech, only the hand on the battle button.
    if (tutorial &&
        tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::SecondFight)
      Highlight(&Elements::buttonArenaBattle, EnumIndicatorSide::Left, false, false);
    if (tutorial && tutorial->currentTutorialSkinStep == EnumTutorialSkinStep::Unlocked) {
      Highlight(&Elements::buttonSkin, EnumIndicatorSide::Bottom, true, true);
      if (mentor)
        mentor->Show(EnumTutorialStep::TutorialSkinsUnlocked, EnumMentorSide::Right, EnumMentorVisibility::Full,
                     EnumSpeechBubblePosition::Up, true, false);
    }
  }

  // The next offer chest opens first; what follows waits for the last one.
  if (!SharedManager::specialOffertChestSave().empty()) return;

  if (tutorial && tutorial->currentTutorialNewItem == EnumTutorialNewItem::Unlocked && !OtherScreenShown()) {
    // Refreshed first, because the search for a hero right after it reads the new item counts.
    if (InventoryItemScrollManager* items = InventoryItemScrollManager::Instance()) items->RefreshItemsCount();
    // Hero numbers start at 1, so the 0 for no new items fails this test and neither mentor nor
    // hand appears.
    if (const int32_t hero = HeroWithNewItems()) {
      // The mentor stands on the left for heroes 1 and 2 and on the right for hero 3.
      if (mentor)
        mentor->Show(VARNPopupManager::Localized(kNewItemTextKey), kNewItemTextKey,
                     hero == 3 ? EnumMentorSide::Right : EnumMentorSide::Left, EnumMentorVisibility::Partial,
                     EnumSpeechBubblePosition::Down, true, false);
      HeroToFront(hero);
      Highlight(kHeroSlots[hero - 1], EnumIndicatorSide::Top, false, true);
    }
  }
  // Stands outside the new item test, so it runs for every chest kind once the hub check has
  // passed and no offer chest waits.
  if (UIVipProgressMini* vip = UIVipProgressMini::Instance()) vip->AddPoints(EnumVipCurrencySource::Fallback);
}

}  // namespace Quenthal
