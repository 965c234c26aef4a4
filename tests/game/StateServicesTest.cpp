#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/RewardManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManagerNeighbours.h"

namespace {

using N = Quenthal::SharedManagerNeighbours;

class StateServices : public ::testing::Test {
 protected:
  void SetUp() override { Quenthal::RegisterStateServices(); }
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

  OPLUX::RewardManager::BossReward = {R"({"boss":1})"};
  EXPECT_EQ(N::BossRewards(), std::vector<std::string>{R"({"boss":1})"});

  N::RequestNewDayFlag();
  EXPECT_EQ(Quenthal::RequestManager::QueuedNewDayFlagRequests.size(), 1u);

  N::ManageLeagueByClient();
  EXPECT_TRUE(OPLUX::Client::Config().leagueManagedByClient);

  N::DeactivateProgressMinis();  // no widgets: nothing to do
  auto* chest = Engine::GameObject::Create("ChestProgress")->AddComponent<Quenthal::UIChestProgressMini>();
  N::DeactivateProgressMinis();
  EXPECT_FALSE(chest->GetGameObject()->ActiveSelf());
}

}  // namespace
