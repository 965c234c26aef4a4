/*
 * Checks that once RegisterStateServices has run, the callable members of SharedManagerNeighbours
 * lead to the server client, the reward manager and the chest widgets. Each test first asserts
 * that the members it needs are filled, then calls them and looks for the effect on the owner's
 * side: a value, a held request or a disabled button. The owners keep their data in statics, so
 * the fixture resets run-wide state and the client after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/HeldServerRequests.h"

namespace {

using N = Quenthal::SharedManagerNeighbours;

class StateServices : public ::testing::Test {
 protected:
  void SetUp() override { Quenthal::RegisterStateServices(); }
  // Runs before the fixture's members are destroyed, so both resets happen while the host still
  // exists.
  void TearDown() override {
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
  }
  Engine::TestHost host;
};

// The run-wide neighbours answer from start-up on, whoever owns the work at
// the moment of the call.
TEST_F(StateServices, TheRunWideNeighboursReachTheirOwners) {
  ASSERT_TRUE(N::RestartReachabilityCheck && N::RequestNewDayFlag && N::ManageLeagueByClient && N::BossRewards &&
              N::DeactivateProgressMinis);
  N::RestartReachabilityCheck();

  OPLUX::RewardManager::SetBossReward(OPLUX::RewardManager::BossRewardList{{"worldboss", 3, 1.5f, 2}});
  // The record comes back as one JSON string per boss; 1.5 is exact in a float, so no rounding
  // digits enter the text.
  EXPECT_EQ(N::BossRewards(), std::vector<std::string>{R"({"type":"worldboss","lvl":3,"hp":1.5,"rank":2})"});

  Quenthal::Testing::HeldServerRequests held;
  N::RequestNewDayFlag();
  EXPECT_EQ(held.Of("GetNewDayFlag").size(), 1u);

  N::ManageLeagueByClient();
  EXPECT_TRUE(OPLUX::Client::Config().leagueManagedByClient);

  N::DeactivateProgressMinis();  // no widgets: nothing to do
  // Created after registration and after a first call, so the widget must be looked up at the time
  // of each call.
  auto* chest = Engine::GameObject::Create("ChestProgress")->AddComponent<Quenthal::UIChestProgressMini>();
  auto* open = Engine::GameObject::Create("Open", chest->GetTransform())->AddComponent<Engine::UIItem>();
  chest->buttonChestOpen = open;
  N::DeactivateProgressMinis();
  EXPECT_FALSE(open->Enabled());
}

// A server reward waits by its name; a list missing holds none.
TEST_F(StateServices, AServerRewardWaitsByTheNameInItsRecord) {
  ASSERT_TRUE(N::ServerRewardWaiting);
  EXPECT_FALSE(N::ServerRewardWaiting("world_boss"));
  // Two of the records carry no contents and still count as waiting: only the name decides, and
  // "world_boss" does not match "rwd_wboss".
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{{"highscore", {}, {}}, {"", {{"COINS", 1}}, {}},
                                                                    {"rwd_wboss", {}, {}}});
  EXPECT_TRUE(N::ServerRewardWaiting("rwd_wboss"));
  EXPECT_TRUE(N::ServerRewardWaiting("highscore"));
  EXPECT_FALSE(N::ServerRewardWaiting("world_boss"));
}

// The day change's server neighbours: the reset of the new-day flag goes
// into the request manager's queue, and its answer and failure come back.
TEST_F(StateServices, TheDayChangesServerNeighboursReadTheClientAndQueueTheReset) {
  // ReportDayChanged, ReportException and CheckVipDailyBonuses are checked here only for being
  // filled; the test does not call them.
  ASSERT_TRUE(N::ResetNewDayFlag && N::ServerStateInitialized && N::ServerDay && N::ReportDayChanged &&
              N::ReportException && N::CheckVipDailyBonuses && N::HubHeroRigReady);
  OPLUX::MultiplayerState::isInitialized = true;
  OPLUX::MultiplayerState::day = 17;
  EXPECT_TRUE(N::ServerStateInitialized());
  EXPECT_EQ(N::ServerDay(), 17);
  EXPECT_FALSE(N::HubHeroRigReady()) << "no central state, no hub heroes";

  std::vector<int32_t> answers;
  int failures = 0;
  Quenthal::Testing::HeldServerRequests held;
  N::ResetNewDayFlag([&](int32_t flag) { answers.push_back(flag); }, [&] { ++failures; });
  const auto queued = held.Of("ResetNewDayFlag");
  ASSERT_EQ(queued.size(), 1u);
  held.Answer(*queued[0], OPLUX::GetNewDayFlagArgs{1});
  // Failing the request already answered drives both callbacks from one call: answers stays at {1}
  // while failures goes from 0 to 1.
  queued[0]->Fail(OPLUX::ErrorType::HTTP, "unreachable");
  EXPECT_EQ(answers, std::vector<int32_t>{1});
  EXPECT_EQ(failures, 1);
}

}  // namespace
