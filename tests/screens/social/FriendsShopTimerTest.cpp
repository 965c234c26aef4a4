// The friends screen's friend-shop countdown: refreshed on each second of the
// chest timers while the screen is enabled, from the time left in the game
// server's day.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/social/FriendsPopupController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// Every case goes through shared static state: the test writes the seconds left, raises the chest
// timer event, then reads the text the popup made. The event carries no value, so the time must be
// in place before the raise.
class FriendsShopTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    friends = Engine::GameObject::Create("Friends")->AddComponent<FriendsPopupController>();
    host.Step();
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  FriendsPopupController* friends = nullptr;
};

TEST_F(FriendsShopTimer, EachTimerSecondShowsTheDaysTimeLeftInItsLargestUnits) {
  // 3725 seconds are 1 h, 2 min and 5 s: the seconds are dropped and the smaller unit is padded to
  // two digits. 90000 stays at 25 hours, as there is no day unit.
  const struct {
    int32_t left;
    const char* text;
  } cases[] = {
      {3725, "1h 02m"}, {90000, "25h 00m"}, {125, "2m 05s"}, {59, "59s"}, {0, "LAST CHANCE!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    OPLUX::MultiplayerState::remainingDayTime = c.left;
    FreePacksManager::OnFreePackTimerChange.Raise();
    EXPECT_EQ(friends->nextItemsTimerText, c.text);
  }
}

TEST_F(FriendsShopTimer, AHiddenScreenStopsFollowingTheTimer) {
  OPLUX::MultiplayerState::remainingDayTime = 59;
  friends->GetGameObject()->SetActive(false);
  FreePacksManager::OnFreePackTimerChange.Raise();
  // Still empty although 59 seconds were set and the event was raised, so an inactive popup does
  // not react.
  EXPECT_EQ(friends->nextItemsTimerText, "");

  friends->GetGameObject()->SetActive(true);
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(friends->nextItemsTimerText, "59s");
}

}  // namespace
