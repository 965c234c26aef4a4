#pragma once
// Where screens reach the tutorial's highlight elements without holding
// them: one slot per element id. Each element fills its own slot when it is
// created (a later element of an id replaces the earlier one); a slot reads
// null once its element is gone. Three ids fill a slot of another name:
// inventoryWeaponSlot -> buttonWeaponSlotUpgrade, buttonEvolve ->
// buttonEvolveItem, buttonMissions -> buttonMission. One instance, made with
// the run-wide managers before any element; Instance is set when created and
// cleared when destroyed. Main thread.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementEnums.h"

namespace Quenthal {

class UITutorialElementsManager : public ::Engine::Behaviour,
                                  public ::Engine::SceneSingleton<UITutorialElementsManager> {
 public:
  using Slot = ::Engine::Handle<UITutorialElement> UITutorialElementsManager::*;

  // The slot an id fills; null for `none` and any unknown number.
  static Slot SlotOf(EnumUITutorialElements id);
  // The id's own name ("buttonSkills"), which also tags its animations;
  // "none" for none, empty for an unknown number.
  static std::string_view IdName(EnumUITutorialElements id);

  // Puts the element into the slot of its id; `none` fills nothing.
  void Register(UITutorialElement& element);
  // The live element of an id, or null.
  UITutorialElement* Get(EnumUITutorialElements id) const;
  // The one manager's live element in a slot; null without either.
  static UITutorialElement* Live(Slot slot);
  // Switches a slot's element off, when there is one.
  static void Deactivate(Slot slot);
  // The same, leaving an element that is not showing alone.
  static void DeactivateIfActive(Slot slot);

  // Template path of the touch burst that a pointing hand plays.
  std::string touchEffectTemplate;

  ::Engine::Handle<UITutorialElement> buttonArenaBattle;
  ::Engine::Handle<UITutorialElement> buttonQuickmatch;
  ::Engine::Handle<UITutorialElement> buttonSkills;
  ::Engine::Handle<UITutorialElement> buttonCharacter1;
  ::Engine::Handle<UITutorialElement> buttonCharacter2;
  ::Engine::Handle<UITutorialElement> buttonCharacter3;
  ::Engine::Handle<UITutorialElement> buttonWeaponSlotUpgrade;
  ::Engine::Handle<UITutorialElement> buttonUpgradeItem;
  ::Engine::Handle<UITutorialElement> slotChest1;
  ::Engine::Handle<UITutorialElement> buttonSkill1;
  ::Engine::Handle<UITutorialElement> buttonSkill2;
  ::Engine::Handle<UITutorialElement> buttonSkill3;
  ::Engine::Handle<UITutorialElement> buttonUpgradeSkill;
  ::Engine::Handle<UITutorialElement> buttonSponsorChest;
  ::Engine::Handle<UITutorialElement> inventoryButtonBack;
  ::Engine::Handle<UITutorialElement> buttonChestInfoOpenNow;
  ::Engine::Handle<UITutorialElement> buttonChestInfoStart;
  ::Engine::Handle<UITutorialElement> buttonLeaderboards;
  ::Engine::Handle<UITutorialElement> buttonQuickmatchPlay;
  ::Engine::Handle<UITutorialElement> buttonAutoPlay;
  ::Engine::Handle<UITutorialElement> buttonClans;
  ::Engine::Handle<UITutorialElement> buttonEvolveItem;
  ::Engine::Handle<UITutorialElement> buttonSkin;
  ::Engine::Handle<UITutorialElement> containerFormation;
  ::Engine::Handle<UITutorialElement> firstItemInInventory;
  ::Engine::Handle<UITutorialElement> buttonEquipItem;
  ::Engine::Handle<UITutorialElement> containerLeagueInformations;
  ::Engine::Handle<UITutorialElement> buttonSpecialEvents;
  ::Engine::Handle<UITutorialElement> buttonSkill4;
  ::Engine::Handle<UITutorialElement> buttonSkill5;
  ::Engine::Handle<UITutorialElement> buttonLeague;
  ::Engine::Handle<UITutorialElement> buttonMission;
  ::Engine::Handle<UITutorialElement> buttonSummaryPlay;
  ::Engine::Handle<UITutorialElement> buttonHeroValley;
  ::Engine::Handle<UITutorialElement> buttonChest;
  ::Engine::Handle<UITutorialElement> buttonRefillTokens;
  ::Engine::Handle<UITutorialElement> buttonRefillTokensDiamonds;
  ::Engine::Handle<UITutorialElement> buttonColosseum;
  ::Engine::Handle<UITutorialElement> buttonWorldBoss;
  ::Engine::Handle<UITutorialElement> buttonTowerOfLegends;
  ::Engine::Handle<UITutorialElement> buttonPathOfGods;
  ::Engine::Handle<UITutorialElement> buttonEvent;
};

}  // namespace Quenthal
