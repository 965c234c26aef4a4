// The cauldron, the enchanting table, the modes map's trophy road and the
// cutscene theatre toured
// as a player taps them,
// headless, on the modes tours' save (tests/support/ModesSave.h), which the
// game's program plays on a copy of. The lines each tour must log, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/records/StoryManager.h"
#include "state/SharedManager.h"
#include "tests/support/GameProgram.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

using Testing::GameProgramRun;
using Testing::LinesInOrder;
using Testing::RunGameProgram;

GameProgramRun PlayTour(const char* file, const std::function<void()>& more = {}, int frames = 3600) {
  Testing::TempFolder save;
  EXPECT_TRUE(Testing::BuildModesSave(save.Path(), more));
  const std::string script = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + file;
  return RunGameProgram(
      {.executable = QUENTHAL_EXECUTABLE,
       .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", std::to_string(frames), "--ui-script", script},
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

// The same save reaches the trophy road and fights from it offline; back
// from the fight the road opens over the map again, and the rankings over it.
TEST(CraftingTours, TheTrophyRoadTourFightsOfflineComesBackToTheRoadAndOpensTheRankings) {
  // A fight and the game's reload after it, offline.
  const GameProgramRun run = PlayTour("trophy-road-tour.txt", {}, 7200);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Modes map: trophy road", "Trophy road: opened, 30 sections, ",
                                        "Trophy road: fight with WeaponShield, 3 fights left",
                                        "Result: QuickMatch lost", "Scene change: done in Main_Scene",
                                        "Modes map: trophy road", "Trophy road: opened, 30 sections, ",
                                        "Rankings: opened",
                                        "Trophy road: closed", "quit cleanly"}))
      << run.output;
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
