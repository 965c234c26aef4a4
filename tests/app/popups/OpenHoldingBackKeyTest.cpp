// Opening a screen through the queue with a back-key level of its own: a
// tap refused while the key is held, the game's own request queued all the
// same, the level held until the screen's entrance ends, and given back at
// once by a request the queue drops.

#include "app/popups/OpenHoldingBackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Quenthal::OpenHoldingBackKey;
using Quenthal::QueueHoldingBackKey;
using Holders = std::vector<std::string>;

class OpenHoldingBackKeyTest : public PopupFixture {
 protected:
  bool OpenRankings(const std::string& holder) {
    return OpenHoldingBackKey(holder, [](VARNPopupManager& manager) { manager.ShowRankingsPopup(); });
  }
};

TEST_F(OpenHoldingBackKeyTest, RefusedWhileTheBackKeyIsHeld) {
  Engine::LockToken busy = VARNBackButtonManager::Hold("a closing screen");
  bool shown = false;
  EXPECT_FALSE(OpenHoldingBackKey("the tap", [&](VARNPopupManager&) { shown = true; }));
  EXPECT_FALSE(shown);
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(back->LockHolders(), Holders{"a closing screen"});
  // What the game itself queues meanwhile is not a tap: it waits its turn.
  EXPECT_TRUE(QueueHoldingBackKey("the game", [](VARNPopupManager& manager) { manager.ShowRankingsPopup(); }));
  EXPECT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(back->LockHolders(), (Holders{"a closing screen", "the game"}));
}

TEST_F(OpenHoldingBackKeyTest, TheRequestHoldsTheTapsLevelUntilTheEntranceEnds) {
  ASSERT_TRUE(OpenRankings("the tap"));
  // The tap's level stands in for the queue's own.
  EXPECT_EQ(back->LockHolders(), Holders{"the tap"});
  Step();
  EXPECT_EQ(back->LockHolders(), Holders{"the tap"});
  // A second tap meanwhile is refused.
  EXPECT_FALSE(OpenRankings("a second tap"));
  Settle();
  StepSeconds(1.5);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Rankings);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
}

TEST_F(OpenHoldingBackKeyTest, ADroppedRequestGivesTheLevelBackAtOnce) {
  ASSERT_TRUE(OpenRankings("the first tap"));
  Settle();
  StepSeconds(1.5);
  ASSERT_EQ(back->LockCounter(), 0);
  // The rankings are up already: the duplicate is dropped, its level with it.
  EXPECT_TRUE(OpenRankings("the second tap"));
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
  // One that queues nothing at all leaves nothing held either.
  EXPECT_TRUE(OpenHoldingBackKey("a tap that asks for nothing", [](VARNPopupManager&) {}));
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
}  // namespace PopupTests
