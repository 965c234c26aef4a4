// The new player's road after the first session, played on in the same run
// as they tap it, headless, on a fresh save with the tutorial on: the first
// session's tour (first-session-tour.txt, without its quit) and then
// road-after-tutorial.txt. The first story level after the tutorial is lost
// on auto battle, its defeat leads to the hub, where the hero still wears the
// first session's rare weapon; the first-defeat lesson follows on the story
// map, the fight's boosts screen takes a boost and the level is won; the won
// result's Menu gives the hub back, with the skills lesson as its next hint:
// the warrior's first special attack is picked, the hand and the mentor's
// line move to Upgrade, and its tap ends the lesson.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;
using Quenthal::Testing::TempFolder;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first session's steps without their closing quit, then the road's.
std::string FirstSessionThenRoad(const std::string& ui) {
  std::istringstream first(ReadText(ui + "first-session-tour.txt"));
  std::string steps;
  for (std::string line; std::getline(first, line);)
    if (line.find(" quit") == std::string::npos) steps += line + "\n";
  return steps + ReadText(ui + "road-after-tutorial.txt");
}

TEST(RoadAfterTutorial, TheFirstStoryLevelIsLostThenWonWithABoostAndTheHubsSkillsLessonEndsInAnUpgrade) {
  const std::string ui = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/";
  TempFolder folder;
  const std::string tour = (folder / "road.txt").string();
  std::ofstream(tour, std::ios::binary) << FirstSessionThenRoad(ui);
  const GameProgramRun run = RunGameProgram(
      {QUENTHAL_EXECUTABLE, {"--seed", "7", "--ui-script", tour, "--script", ui + "first-session-keys.txt"}});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(
      run.output,
      {// The end of the first session: the sponsor chest, then the story map.
       "SponsorChestStep_SecondChest", "Hub: story map", "Story map: map 1, ascend level 0, frontier 0",
       // The first level after the tutorial, lost on auto battle.
       "Story level 0: boss, then summary", "Summary: level 0, 3 opponents", "Summary: fight",
       "Fight result: lost", "Result: ArenaBattle lost", "Result: leaving to Main_Scene",
       // The rare weapon put on in the first session is still worn after the fight.
       "wears Helmet Common, Armor Common, Weapon Rare", "Hub: inventory", "Inventory: closed",
       // The first-defeat lesson, the level again, a boost, the win.
       "Hub: story map", "FirstLose_Finished", "Story level 0: summary", "Summary: fight",
       "Fight over: Warrior (WeaponShield) won", "Result: ArenaBattle won",
       // The won result's Menu gives the hub back, and the hub its next hint.
       "Result: leaving to Main_Scene", "Hub pass: delayed equip, skills tutorial",
       // The skills lesson: the pick, the mentor's line at Upgrade, the upgrade that ends it.
       "SkillsStep_UpgradeSkill", "Skills: tab Characters, selected none",
       "Skills lesson: Upgrade pointed at, the mentor says ID_TUTORIALSKILLSUPGRADE", "SkillsStep_Finished",
       "Skills: SpecialAttack1Warrior to level 1 for 1 points", "quit cleanly"}))
      << run.output;
}

}  // namespace
