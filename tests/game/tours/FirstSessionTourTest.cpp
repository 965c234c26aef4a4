// A new player's first session played as they tap it, headless, on a fresh
// save with the tutorial on: the first fight won by its keys, the hero's
// name, the mentor's hero choice, then the hub's first hint, whose
// highlighted story map button, first level and summary Fight each take the
// player's tap through the mentor's cover, into the first story fight; then
// the two story fights that fill the first chest, whose hint gives the
// result screen's keys back for the chest's opening and the way to the hub.
// Past the first chest the road goes on through the seventh fight's boss to
// the sponsor chest: the second chest, the upgrade lesson, whose highlighted
// Upgrade stays in front of its own panel, the new-item lesson, whose card
// the hand points at through the mentor's dimmer, the refill lesson's
// diamond option, and the sponsor chest, which takes the tap through the
// mentor's figure standing over it, and whose closing gives the hub back.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(FirstSessionTour, TheFirstHintsLeadThroughTheStoryFightsAndTheirLessonsToTheSponsorChest) {
  const std::string ui = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/";
  const GameProgramRun run = RunGameProgram(
      {QUENTHAL_EXECUTABLE,
       {"--seed", "7", "--ui-script", ui + "first-session-tour.txt", "--script", ui + "first-session-keys.txt"}});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"won at frame", "Scene change: from CharacterCreationScene to Main_Scene",
                                        "Hub: story map", "Story level 0: tutorial fight", "Summary: fight",
                                        "Scene change: from Main_Scene to FightScene",
                                        "chest 100/100 (Regular)", "Tutorial: back key held from the result screen",
                                        "chest widget: Regular 0/100", "Result: leaving to Main_Scene",
                                        "Scene change: done in Main_Scene"}))
      << run.output;
  EXPECT_TRUE(LinesInOrder(
      run.output,
      {// The third and fourth story fights; the fourth fills the second chest.
       "Scene change: done in Main_Scene", "Story level 2: tutorial fight",
       "Result: Tutorial won, 3 stars, icons none, continue hidden", "Story level 3: tutorial fight",
       "chest 124/100 (Regular)", "Tracking event 'content_chest'",
       // The upgrade lesson, from the hub's hint to the way back.
       "Hub pass: delayed equip, item-upgrade tutorial", "Item details: WeaponShield Weapon Common level 1, offers upgrade",
       "Item details: upgraded", "Item details: upgrade tutorial: back to the inventory",
       "Inventory: closed, hero records saved",
       // The fifth and sixth; the sixth's full chest opens on the hub.
       "Story level 4: tutorial fight", "Story level 5: tutorial fight", "chest 124/100 (Regular)",
       "Scene change: done in Main_Scene", "Tracking event 'content_chest'",
       // The new-item lesson: the highlighted card takes the tap under the dimmer.
       "Hub: inventory", "Item details: WeaponShield Weapon Rare level 1, offers use",
       "Inventory: equipped Weapon Rare", "Inventory: closed, hero records saved",
       // The welcome offers, then the seventh fight's boss.
       "Special offer shown: welcomeOfferSmall", "Special offer shown: welcomeOfferBig",
       "Story level 6: tutorial fight", "Summary: fight", "chest 112/300 (Boss)",
       // The refill lesson's diamond option fills the pool; the tutorial ends
       // on the hub and the sponsor chest takes the tap beside the mentor.
       "chest widget: Boss 112/300, pool 100/100", "Result: leaving to Main_Scene",
       "FightAndInventoryStep_Finished", "Hub pass: delayed equip, congratulations",
       "\"chest_type\":\"Sponsor\"", "SponsorChestStep_SecondChest",
       // Emptied, the chest closes and gives the hub back to the player's tap.
       "Tracking event 'content_chest' {\"chest_type\":\"Sponsor\"", "Hub: story map", "quit cleanly"}))
      << run.output;
}

}  // namespace
