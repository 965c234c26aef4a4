// The cauldron, the enchanting table, the modes map's trophy road and the
// cutscene theatre toured
// as a player taps them,
// headless, on a save that has got past the story level the modes map opens
// at: the save is built in this process through the game's own managers on
// a data folder of its own, and the game's program then plays the tour on a
// copy of it. The lines each tour must log, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourSave.h"

namespace Quenthal {
namespace {

using Testing::GameProgramRun;
using Testing::LinesInOrder;
using Testing::RunGameProgram;

// Past the modes map's level, with the vitality recipe's resources twice
// over, gold, fire tomes, the warrior's legendary weapon held and the ice
// talisman unlocked, as a tour's save (TourSave.h).
::testing::AssertionResult BuildSave(const std::filesystem::path& folder, const std::function<void()>& more = {}) {
  return Testing::BuildTourSave(folder, 12, [&]() -> ::testing::AssertionResult {
    SharedManager* shared = SharedManager::Instance();
    ItemResourcesManager* resources = ItemResourcesManager::Instance();
    ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
    TalismansManager* talismans = TalismansManager::Instance();
    if (!shared || !resources || !potions || !talismans)
      return ::testing::AssertionFailure() << "missing: shared " << !shared << ", resources " << !resources
                                           << ", potions " << !potions << ", talismans " << !talismans;
    for (const auto& [type, amount] : potions->GetConsumableItem(ConsumableItemType::HPBoost)->itemRecipe)
      resources->AddItemResource(type, 2 * amount, "test");
    shared->SetGold(100000, "test", true);
    EnchantmentsManager::Instance().SetfireTomCount(5);
    // A fresh save's inventory: every class's base entries, none of them held.
    if (shared->allItemsInInventory.empty())
      for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
        shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    auto weapon =
        shared->GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Weapon, EnumClass::WeaponShield);
    if (!weapon) return ::testing::AssertionFailure() << "no legendary weapon in the inventory";
    weapon->ItemLevel = 1;
    weapon->ItemQuantity = 1;
    shared->SaveInventoryObjects(true);
    talismans->UnlockTalisman(TalismanType::Ice);
    if (more) more();
    return ::testing::AssertionSuccess();
  });
}

GameProgramRun PlayTour(const char* file, const std::function<void()>& more = {}) {
  Testing::TempFolder save;
  EXPECT_TRUE(BuildSave(save.Path(), more));
  const std::string script = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + file;
  return RunGameProgram(
      {.executable = QUENTHAL_EXECUTABLE,
       .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "3600", "--ui-script", script},
       .startFrom = save.Path()});
}

TEST(CraftingTours, TheCauldronTourBrewsAVitalityPotionAndCloses) {
  const GameProgramRun run = PlayTour("cauldron-tour.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Modes map: potion cauldron", "Potion brewed: HPBoost, spent ",
                                        ", stock 1, level 0", "Potion cauldron: closed", "Modes map: closed",
                                        "quit cleanly"}));
}

TEST(CraftingTours, TheEnchantingTourEnchantsTheWeaponAndOpensATalismansDetails) {
  const GameProgramRun run = PlayTour("enchanting-tour.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Modes map: enchantments", "Enchanting: opened on WeaponShield, ",
                                        "Enchant: WeaponShield Weapon Fire 1 for ", "Modes map: closed", "Hub: inventory",
                                        "Talisman selection: opened, 1 of 8 unlocked", "Talisman details: Ice level 1",
                                        "quit cleanly"}));
}

// The same save reaches the trophy road; the rankings open over it.
TEST(CraftingTours, TheTrophyRoadTourOpensTheRankingsOverTheRoadAndClosesBoth) {
  const GameProgramRun run = PlayTour("trophy-road-tour.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Modes map: trophy road", "Trophy road: opened, 30 sections, ",
                                        "Trophy road: rankings", "Rankings: opened",
                                        "Rankings: board TrueTheroes:trp around the player", "Modes map: closed",
                                        "quit cleanly"}));
}

// Past level 10 the theatre plays the later cutscenes from the game's own
// copy, and every replay leads back to the theatre.
TEST(CraftingTours, TheTheaterReplaysABuiltInCutsceneAndTheIntroAndReturnsToItAtEachEnd) {
  const GameProgramRun run = PlayTour("cutscene-theater-tour.txt", [] {
    StoryManager::SetLastPassedLevelMain(12);
    // Asked already: the rating popup would stand over the hub.
    VARNSaveLoadManager::Instance().SetBool(SharedManager::RateMeShowedKey, true);
  });
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Cutscenes theatre: playing Cutscene_3", "Scene change: loading Cutscene_3",
                                        "Scene change: loading Main_Scene", "Cutscenes theatre: playing Cutscene_Intro",
                                        "Scene change: loading Cutscene_Intro", "Scene change: loading Main_Scene",
                                        "Cutscenes theatre: playing Cutscene_2", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("loading CharacterCreationScene"), std::string::npos);
}

}  // namespace
}  // namespace Quenthal
