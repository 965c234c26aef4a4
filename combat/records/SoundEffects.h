/*
 * Holds clip names as compile-time string constants and gathers the single ones into All, which a
 * compile-time check walks for null entries. The footsteps sit in an array of their own, so code
 * that has to visit every name must go through both arrays. There is no changing state and no call
 * order to keep.
 */
#pragma once
// The names of the game's sound effects: the keys of the audio manager's
// clip table, and the clip names of resources/Audio/clips.json. Each name is
// its constant's own, but for the lower-case whooshes (no v2 was ever made)
// and "notification". A name the clip table lacks plays nothing.

#include <array>

namespace Quenthal {

// Adding a single sound takes three edits here: the constant, its entry in All and the size of
// All, now 53. A constant left out of All still compiles, because the check below looks only for
// null entries.
struct SoundEffects {
  // The number in each name equals its array index, so index 3 gives "Footstep_grass_003". A
  // picked index must lie between 0 and 7; taking the bound from size() keeps that true when the
  // array changes.
  static constexpr std::array<const char*, 8> FootSteps_Grass = {
      "Footstep_grass_000", "Footstep_grass_001", "Footstep_grass_002", "Footstep_grass_003",
      "Footstep_grass_004", "Footstep_grass_005", "Footstep_grass_006", "Footstep_grass_007"};
  // Each of these points to a string literal, which lives for the whole run, so the pointer can be
  // kept without a copy. Compare names by content: equal literals need not share an address.
  static constexpr const char* VOC_Fight = "VOC_Fight";
  static constexpr const char* ShowPopup = "ShowPopup";
  static constexpr const char* SceneIn = "SceneIn";
  static constexpr const char* SceneOut = "SceneOut";
  static constexpr const char* FinalBlow = "FinalBlow";
  static constexpr const char* Spear_Throw_Throw = "Spear_Throw_Throw";
  static constexpr const char* Spear_Throw_Hit = "Spear_Throw_Hit";
  static constexpr const char* Chest_Show = "Chest_Show";
  static constexpr const char* Diamonds_Received = "Diamonds_Received";
  static constexpr const char* Heal = "Heal";
  static constexpr const char* Popup_Defeat = "Popup_Defeat";
  static constexpr const char* Popup_Win = "Popup_Win";
  // The string repeats the constant's spelling letter for letter. It is a lookup key, so a change
  // of spelling must reach the clip table at the same time.
  static constexpr const char* Skill_Whirldwind = "Skill_Whirldwind";
  static constexpr const char* Weapon_Upgrade = "Weapon_Upgrade";
  static constexpr const char* Chest_Scale = "Chest_Scale";
  static constexpr const char* DeathHit = "DeathHit";
  static constexpr const char* UnlockCharacter = "UnlockCharacter";
  static constexpr const char* Chest_Move = "Chest_Move";
  static constexpr const char* Chest_Open = "Chest_Open";
  static constexpr const char* Chest_ItemMove = "Chest_ItemMove";
  static constexpr const char* Chest_Out = "Chest_Out";
  static constexpr const char* Chest_ItemOut = "Chest_ItemOut";
  static constexpr const char* Free_Chest_Move = "Free_Chest_Move";
  static constexpr const char* Counter_Gold = "Counter_Gold";
  static constexpr const char* Evolve = "Evolve";
  static constexpr const char* Counter_Diamonds = "Counter_Diamonds";
  static constexpr const char* Inventory_Set_Item = "Inventory_Set_Item";
  static constexpr const char* Inventory_Upgrade_Item = "Inventory_Upgrade_Item";
  static constexpr const char* SpecialOffer = "SpecialOffer";
  static constexpr const char* DeadIndicator = "DeadIndicator";
  // Constant and string differ in case here: Whoosh_v1 gives "whoosh_v1". Pass the constant
  // instead of typing its name as text.
  static constexpr const char* Whoosh_v1 = "whoosh_v1";
  static constexpr const char* Whoosh_v3 = "whoosh_v3";
  static constexpr const char* Whoosh_v4 = "whoosh_v4";
  static constexpr const char* Whoosh_v5 = "whoosh_v5";
  static constexpr const char* Notification = "notification";
  static constexpr const char* Map_unlock_boss = "Map_unlock_boss";
  static constexpr const char* Map_unlock = "Map_unlock";
  static constexpr const char* Map_fall_boss = "Map_fall_boss";
  static constexpr const char* Map_fall = "Map_fall";
  static constexpr const char* NewItem = "NewItem";
  static constexpr const char* Promotion = "Promotion";
  static constexpr const char* Stay = "Stay";
  static constexpr const char* Relegation = "Relegation";
  static constexpr const char* Pulse = "Pulse";
  static constexpr const char* CounterReady = "CounterReady";
  static constexpr const char* NewBest = "NewBest";
  static constexpr const char* MedalEarned = "MedalEarned";
  static constexpr const char* Tickets = "Tickets";
  // Two separate constants, unlike the footsteps, so a caller that varies the sound chooses
  // between them by name.
  static constexpr const char* ItemSplash1 = "ItemSplash1";
  static constexpr const char* ItemSplash2 = "ItemSplash2";
  static constexpr const char* Potion_check = "Potion_check";
  static constexpr const char* Potion_creation = "Potion_creation";
  static constexpr const char* Boiling = "Boiling";

  // Every name but the footsteps, in the table's order.
  static constexpr std::array<const char*, 53> All = {
      VOC_Fight,
      ShowPopup,
      SceneIn,
      SceneOut,
      FinalBlow,
      Spear_Throw_Throw,
      Spear_Throw_Hit,
      Chest_Show,
      Diamonds_Received,
      Heal,
      Popup_Defeat,
      Popup_Win,
      Skill_Whirldwind,
      Weapon_Upgrade,
      Chest_Scale,
      DeathHit,
      UnlockCharacter,
      Chest_Move,
      Chest_Open,
      Chest_ItemMove,
      Chest_Out,
      Chest_ItemOut,
      Free_Chest_Move,
      Counter_Gold,
      Evolve,
      Counter_Diamonds,
      Inventory_Set_Item,
      Inventory_Upgrade_Item,
      SpecialOffer,
      DeadIndicator,
      Whoosh_v1,
      Whoosh_v3,
      Whoosh_v4,
      Whoosh_v5,
      Notification,
      Map_unlock_boss,
      Map_unlock,
      Map_fall_boss,
      Map_fall,
      NewItem,
      Promotion,
      Stay,
      Relegation,
      Pulse,
      CounterReady,
      NewBest,
      MedalEarned,
      Tickets,
      ItemSplash1,
      ItemSplash2,
      Potion_check,
      Potion_creation,
      Boiling};
};

// An initializer dropped from All would leave a null name at its end.
static_assert([] {
  // Runs in the compiler. With 52 initializers for 53 elements the last one becomes null and the
  // build stops here; one initializer too many is an error by itself.
  for (const char* name : SoundEffects::All)
    if (!name) return false;
  return true;
}());

}  // namespace Quenthal
