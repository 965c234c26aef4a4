/*
 * Calls the starter functions of StarterNeighbours and reads their effect where it lands: in the
 * returned JSON records, in static fields of the mode managers, in a request held back from the
 * server, or on a monitor component. The fixture registers the starter services before a test's
 * body and resets the run-wide state after it. The tower's queue place and the colosseum's seeds
 * are static, so they outlast the call that sets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/Converters.h"
#include "combat/match/StarterNeighbours.h"
#include "config/PM_RemoteParameters.h"
#include "game/FightServices.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "tests/support/HeldServerRequests.h"

namespace Quenthal {
namespace {

using N = StarterNeighbours;

// The tickets and entries they spend are the modes' own tests.
class MatchStarterOwners : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMatchStarterServices(); }
  // TearDown runs before the fixture's members are destroyed, so the run-wide state is reset while
  // the host still exists.
  void TearDown() override { ::Engine::RunWideState::Reset(); }
  ::Engine::TestHost host;
};

// A tower run's records take consecutive classes of the queue from the
// starting place, each with its class's plain look, an outfit and its two
// class skills at level 3.
TEST_F(MatchStarterOwners, TheTowersOpponentsFollowTheClassQueueFromTheRunsStart) {
  const std::vector<int32_t> queue = PMBindings::PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE();
  // The three records below use places 5, 6 and 7, so a queue longer than ten keeps the index in
  // range and clear of the queue's end.
  ASSERT_GT(queue.size(), 10u);
  N::SetSurvivalTowerQueueId(5);
  for (int32_t id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    const ::Engine::JsonValue record = N::SurvivalTowerEnemyJSON(id);
    const int32_t recordClass = record["Class"].AsInt(-1);
    EXPECT_EQ(recordClass, queue[static_cast<size_t>(5 + id)]);
    EXPECT_EQ(record["Skeleton"].AsString(), std::to_string(Converters::SkeletonIDByTierAndClass(0, recordClass)));
    const int32_t outfit = record["Outfit"].AsInt();
    EXPECT_TRUE(outfit >= 1 && outfit <= 3) << outfit;
    ASSERT_EQ(record["Skills"].Size(), 2u);
    for (const auto& skill : record["Skills"].Members()) EXPECT_EQ(skill.value.AsInt(), 3) << skill.key;
  }
  // The records moved the shared place on: 5 before the loop, 5 + 3 = 8 after three of them.
  EXPECT_EQ(SurvivalTowerGameplayManager::currentQueueId, 8);
  EXPECT_EQ(N::SurvivalTowerMaxAmountOfEnemies(), 50);
}

TEST_F(MatchStarterOwners, TheColosseumKeepsItsSeedsAndItsHeroTakesTheWeeksClass) {
  N::SetupColosseumSeed(12, 300);
  EXPECT_EQ(CompetitiveGameplayManager::SEED, 12);
  EXPECT_EQ(CompetitiveGameplayManager::SEED_PERKS, 12) << "the perks change by day only when asked";
  EXPECT_EQ(N::ColosseumPlayerJSON(13)["Class"].AsInt(-1), 5) << "week 13 is class 13 mod 8";
  EXPECT_TRUE(N::ColosseumEnemyJSON(0).IsObject());
  EXPECT_EQ(N::CompetitiveMaxAmountOfEnemies(), 250);
}

// The request waits for the game server; its reply and its failure each
// reach the search once.
TEST_F(MatchStarterOwners, AProfileRequestIsQueuedOnTheServerAndAnswersTheSearch) {
  std::vector<std::string> heard;
  Testing::HeldServerRequests held;
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed" : "answered");
    // Both passes share these lists; emptying them makes the count of one request and the index 0
    // below speak of this pass alone.
    held.Clear();
    heard.clear();
    N::RequestPlayerProfile(
        "player-9", [&](const OPLUX::GetPlayerProfileArgs& reply) { heard.push_back("reply " + reply.nickName); },
        [&] { heard.push_back("failure"); });
    ASSERT_EQ(held.Of("GetPlayerProfile").size(), 1u);
    OPLUX::OPLUXRequest& request = *held.Of("GetPlayerProfile")[0];
    EXPECT_EQ(held.Field(request, "O"), "player-9");
    if (fails) {
      request.Fail(OPLUX::ErrorType::Timeout, "timed out");
    } else {
      OPLUX::GetPlayerProfileArgs reply;
      reply.nickName = "Ilsa";
      held.Answer(request, reply);
    }
    // The whole list is compared, so a second call, or the other callback being called as well,
    // fails the test too.
    EXPECT_EQ(heard, std::vector<std::string>{fails ? "failure" : "reply Ilsa"});
  }
}

TEST_F(MatchStarterOwners, TheReachabilityIndicatorReachesTheHub) {
  // Without a monitor the requests have nobody to reach and do nothing.
  N::StopReachabilityCheck();
  N::HideNoInternetIndicator();

  auto* object = ::Engine::GameObject::Create("Monitor");
  auto* monitor = object->AddComponent<InternetReachabilityManager>();
  auto* mark = ::Engine::GameObject::Create("Mark")->AddComponent<::Engine::Sprite>();
  monitor->noInternetIndicator = mark;
  monitor->StartCheck();
  // The mark is switched on by hand, so that finding it off afterwards is the stop request's
  // doing, whatever StartCheck left.
  mark->GetGameObject()->SetActive(true);
  N::StopReachabilityCheck();
  EXPECT_TRUE(monitor->breakMonitorSystem);
  EXPECT_TRUE(monitor->connectedToInternet());
  EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
  // On again, or the second request would find the mark already off and prove nothing.
  mark->GetGameObject()->SetActive(true);
  N::HideNoInternetIndicator();
  EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quenthal
