/*
 * Maps element ids to the manager's handles through one constant table of names and member
 * pointers, indexed by the id's number. Register and Get turn an id into a slot and apply it to
 * this instance. The static calls take a slot directly and find the instance themselves, so
 * screens can use them even when no manager or element exists. Both ways in share the same
 * handles.
 */
#include "screens/tutorial/UITutorialElementsManager.h"

#include <array>
#include <cstddef>

namespace Quenthal {
namespace {

using M = UITutorialElementsManager;

// A member pointer names a handle without naming a manager, so the table can be built at compile
// time and applied to the live instance.
struct Entry {
  std::string_view id;
  M::Slot slot;
};

// By id number; the three ids whose slot has another name are marked.
constexpr std::array<Entry, kTutorialElementCount> kEntries{{
    {"buttonArenaBattle", &M::buttonArenaBattle},
    {"buttonQuickmatch", &M::buttonQuickmatch},
    {"buttonSkills", &M::buttonSkills},
    {"buttonCharacter1", &M::buttonCharacter1},
    {"buttonCharacter2", &M::buttonCharacter2},
    {"buttonCharacter3", &M::buttonCharacter3},
    {"inventoryWeaponSlot", &M::buttonWeaponSlotUpgrade},  // another name
    {"buttonUpgradeItem", &M::buttonUpgradeItem},
    {"slotChest1", &M::slotChest1},
    {"buttonSkill1", &M::buttonSkill1},
    {"buttonSkill2", &M::buttonSkill2},
    {"buttonSkill3", &M::buttonSkill3},
    {"buttonUpgradeSkill", &M::buttonUpgradeSkill},
    {"buttonSponsorChest", &M::buttonSponsorChest},
    {"inventoryButtonBack", &M::inventoryButtonBack},
    {"buttonChestInfoOpenNow", &M::buttonChestInfoOpenNow},
    {"buttonChestInfoStart", &M::buttonChestInfoStart},
    {"buttonLeaderboards", &M::buttonLeaderboards},
    {"buttonQuickmatchPlay", &M::buttonQuickmatchPlay},
    {"buttonAutoPlay", &M::buttonAutoPlay},
    {"buttonClans", &M::buttonClans},
    {"buttonEvolve", &M::buttonEvolveItem},  // another name
    {"buttonSkin", &M::buttonSkin},
    {"containerFormation", &M::containerFormation},
    {"firstItemInInventory", &M::firstItemInInventory},
    {"buttonEquipItem", &M::buttonEquipItem},
    {"containerLeagueInformations", &M::containerLeagueInformations},
    {"buttonSpecialEvents", &M::buttonSpecialEvents},
    {"buttonSkill4", &M::buttonSkill4},
    {"buttonSkill5", &M::buttonSkill5},
    {"buttonLeague", &M::buttonLeague},
    {"buttonMissions", &M::buttonMission},  // another name
    {"buttonSummaryPlay", &M::buttonSummaryPlay},
    {"buttonHeroValley", &M::buttonHeroValley},
    {"buttonChest", &M::buttonChest},
    {"buttonRefillTokens", &M::buttonRefillTokens},
    {"buttonRefillTokensDiamonds", &M::buttonRefillTokensDiamonds},
    {"buttonColosseum", &M::buttonColosseum},
    {"buttonWorldBoss", &M::buttonWorldBoss},
    {"buttonTowerOfLegends", &M::buttonTowerOfLegends},
    {"buttonPathOfGods", &M::buttonPathOfGods},
    {"buttonEvent", &M::buttonEvent},
}};
// Ties the count to the last registered id. The order of the rows is not checked here: a row moved
// out of place would send its id to another element's slot.
static_assert(kEntries.size() == static_cast<size_t>(EnumUITutorialElements::buttonEvent) + 1,
              "one entry per registered element id");

const Entry* EntryOf(EnumUITutorialElements id) {
  // A negative number or one from 42 up, such as none at 100, gets null instead of reading past
  // the table.
  const auto index = static_cast<int32_t>(id);
  return index >= 0 && index < kTutorialElementCount ? &kEntries[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

M::Slot UITutorialElementsManager::SlotOf(EnumUITutorialElements id) {
  const Entry* entry = EntryOf(id);
  return entry ? entry->slot : nullptr;
}

std::string_view UITutorialElementsManager::IdName(EnumUITutorialElements id) {
  // Answered before the lookup because 100 lies outside the table and would come back empty.
  if (id == EnumUITutorialElements::none) return "none";
  const Entry* entry = EntryOf(id);
  return entry ? entry->id : std::string_view();
}

void UITutorialElementsManager::Register(UITutorialElement& element) {
  // A null slot must skip the write, since a null member pointer cannot be applied.
  if (Slot slot = SlotOf(element.tutorialElement)) this->*slot = &element;
}

UITutorialElement* UITutorialElementsManager::Get(EnumUITutorialElements id) const {
  Slot slot = SlotOf(id);
  return slot ? (this->*slot).Get() : nullptr;
}

UITutorialElement* UITutorialElementsManager::Live(Slot slot) {
  UITutorialElementsManager* elements = Instance();
  return elements && slot ? (elements->*slot).Get() : nullptr;
}

void UITutorialElementsManager::Deactivate(Slot slot) {
  if (UITutorialElement* element = Live(slot)) element->Deactivate();
}

void UITutorialElementsManager::DeactivateIfActive(Slot slot) {
  UITutorialElement* element = Live(slot);
  // An element's Deactivate stops every swipe, so this check keeps an idle element from ending the
  // swipe of another that is showing.
  if (element && element->isActive) element->Deactivate();
}

}  // namespace Quenthal
