/*
 * Pins the texts of the sound name constants and the order of the table that lists them. The
 * expected list is compared entry by entry with SoundEffects::All, then a few constants and the
 * grass footstep names are compared by themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "combat/records/SoundEffects.h"

namespace {

using Quenthal::SoundEffects;

// The table's order and texts as the clips were named; a constant renamed,
// dropped or moved shows here.
constexpr std::string_view kExpected[] = {
    "VOC_Fight",      "ShowPopup",         "SceneIn",          "SceneOut",       "FinalBlow",
    "Spear_Throw_Throw", "Spear_Throw_Hit", "Chest_Show",       "Diamonds_Received", "Heal",
    "Popup_Defeat",   "Popup_Win",         "Skill_Whirldwind", "Weapon_Upgrade", "Chest_Scale",
    "DeathHit",       "UnlockCharacter",   "Chest_Move",       "Chest_Open",     "Chest_ItemMove",
    "Chest_Out",      "Chest_ItemOut",     "Free_Chest_Move",  "Counter_Gold",   "Evolve",
    "Counter_Diamonds", "Inventory_Set_Item", "Inventory_Upgrade_Item", "SpecialOffer", "DeadIndicator",
    "whoosh_v1",      "whoosh_v3",         "whoosh_v4",        "whoosh_v5",      "notification",
    "Map_unlock_boss", "Map_unlock",       "Map_fall_boss",    "Map_fall",       "NewItem",
    "Promotion",      "Stay",              "Relegation",       "Pulse",          "CounterReady",
    "NewBest",        "MedalEarned",       "Tickets",          "ItemSplash1",    "ItemSplash2",
    "Potion_check",   "Potion_creation",   "Boiling"};

TEST(SoundEffects, TheTableHoldsEveryNameInOrderWithTheLowerCaseFive) {
  // A name added or dropped on one side alone stops the build here, so the loop below can index
  // both arrays with one counter.
  static_assert(std::size(kExpected) == SoundEffects::All.size());
  for (size_t i = 0; i < SoundEffects::All.size(); ++i) EXPECT_EQ(SoundEffects::All[i], kExpected[i]) << i;
  // These constants begin with a capital while their texts do not, so a text cannot be derived
  // from the constant's name.
  EXPECT_STREQ(SoundEffects::Whoosh_v1, "whoosh_v1");
  EXPECT_STREQ(SoundEffects::Whoosh_v5, "whoosh_v5");
  EXPECT_STREQ(SoundEffects::Notification, "notification");
  EXPECT_STREQ(SoundEffects::VOC_Fight, "VOC_Fight");
  EXPECT_STREQ(SoundEffects::Boiling, "Boiling");
  // The footstep names are built from the index, so entry 0 must read Footstep_grass_000.
  for (size_t i = 0; i < SoundEffects::FootSteps_Grass.size(); ++i)
    EXPECT_EQ(SoundEffects::FootSteps_Grass[i], "Footstep_grass_00" + std::to_string(i));
}

}  // namespace
