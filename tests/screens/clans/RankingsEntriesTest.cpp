// The clans' highscore board request: the window and the flags reach the
// loopback game server as a GetHighscores through the client's queue, the
// rows come back bound, and a failure reaches the caller's failure handler
// (at once when no client runs).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/RankingArgs.h"
#include "screens/clans/RequestManager.h"
#include "tests/screens/league/LeagueServerFixture.h"

namespace Quenthal {
namespace {

class RankingsEntriesTest : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    StartWith("GetHighscores");
    // A registered player with a session open, so the server reads the form.
    OPLUX::Configuration::SetSessionId(fake->IssueSession());
    fake->IssuePlayerId("P-5");
    OPLUX::Configuration::SetPlayerId("P-5");
  }
  // Asks for the board "clans" from place 3, ten rows, without user data.
  void Ask() {
    RequestManager::GetRankingsEntries(
        "clans",
        [this](const OPLUX::GetRankingsArgs& list) {
          for (const OPLUX::Ranking& row : list.rankings) ids.push_back(row.id);
          answered = true;
        },
        "10", "3", false, true, [this] { ++failures; });
  }
  std::vector<std::string> ids;
  bool answered = false;
  int failures = 0;
};

TEST_F(RankingsEntriesTest, TheBoardIsAskedForThroughTheQueueAndItsRowsComeBackBound) {
  fake->Script("GetHighscores", Fake::Reply::Success(R"({"Hs":[{"Id":"a","Rk":1},{"Id":"b","Rk":2}],"Tot":2})"));
  Ask();
  ASSERT_TRUE(WaitNet([&] { return answered || failures > 0; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
  const auto sent = fake->Exchanges("GetHighscores");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("C"), "clans");
  EXPECT_EQ(sent[0].Field("T"), "10");
  EXPECT_EQ(sent[0].Field("F"), "3");
  EXPECT_EQ(sent[0].Field("NoUD"), "1");
  EXPECT_FALSE(sent[0].Has("Co")) << "no country asked for";
}

TEST_F(RankingsEntriesTest, AServerErrorReachesTheFailureHandlerOnce) {
  fake->Script("GetHighscores", Fake::Reply::Failure("500"));
  Ask();
  ASSERT_TRUE(WaitNet([&] { return answered || failures > 0; }));
  host.StepSeconds(0.5f);
  EXPECT_FALSE(answered);
  EXPECT_EQ(failures, 1);
}

TEST(RankingsEntriesWithoutClient, TheRequestFailsAtOnce) {
  Engine::TestHost host;
  int failures = 0;
  bool answered = false;
  RequestManager::GetRankingsEntries(
      "clans", [&](const OPLUX::GetRankingsArgs&) { answered = true; }, "10", "", false, false,
      [&] { ++failures; });
  EXPECT_EQ(failures, 1) << "inside the call";
  EXPECT_FALSE(answered);
  Engine::RunWideState::Reset();
}

}  // namespace
}  // namespace Quenthal
