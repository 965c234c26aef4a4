// The leaderboard screen of any highscore category as its template builds
// it: the request's window, the rows' places, the player's pinned row, the
// toggles held while a request is pending, and the event form of the rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/league/BoardRows.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using PopupTests::PopupFixture;
using Board = SurvivalRankingPopupController;

class LeaderboardScreen : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    RegisterRankingEntryTemplates();
  }
  // The board of that category opened, its entrance and its first request's
  // wait over.
  Board* Open(const std::string& category) {
    popups->ShowSurvivalRanking(category);
    EXPECT_TRUE(host.RunUntil([this] { return board() && board()->refresh && !back->isLocked(); }, 200));
    StepSeconds(0.3);
    return board();
  }
  Board* board() const {
    PopupController* front = Front();
    return front ? front->GetComponent<Board>() : nullptr;
  }
  // A reply of `count` rows from rank `first`; the player's own at `user`
  // (a rank), listed when it falls inside.
  static OPLUX::GetRankingsArgs Reply(int32_t count, int32_t first = 1, int32_t user = -1) {
    OPLUX::GetRankingsArgs args;
    for (int32_t i = 0; i < count; ++i) {
      OPLUX::Ranking row;
      row.rank = first + i;
      row.nickname = "player" + std::to_string(row.rank);
      row.id = row.nickname;
      row.isUser = row.rank == user;
      args.rankings.push_back(row);
    }
    if (user > 0) {
      OPLUX::Ranking own;
      own.rank = user;
      own.nickname = own.id = "me";
      own.isUser = true;
      args.userRanking = own;
    }
    args.fightersAmount = 1000;
    return args;
  }
  float PinnedY(Board& screen) {
    Step();
    return screen.me->GetTransform()->LocalPosition().y;
  }

  Testing::RemoteParametersFake remote;
};

// The board against the loopback game server, which answers every request.
class LeaderboardRequest : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterRankingEntryTemplates();
    StartWith("GetHighscores");
  }
  // The request the board sent `count`-th, once the server has it.
  Fake::Exchange AskedFor(size_t count) {
    EXPECT_TRUE(WaitNet([&] { return fake->ExchangeCount("GetHighscores") >= count; }));
    const auto all = fake->Exchanges("GetHighscores");
    return all.size() >= count ? all[count - 1] : Fake::Exchange{};
  }
  // The request answered, as the rankings screen's tests answer theirs: the
  // toggles take taps again.
  static void Answer(Board& screen) {
    OPLUX::GetRankingsArgs reply;
    reply.rankings.push_back(LeagueTests::Row(1, 900));
    screen.GetRankingListSuccesful(reply);
  }
};

TEST_F(LeaderboardRequest, TheRequestAsksAroundThePlayerOrFromTheTopOfTheWorldOrTheCountry) {
  EXPECT_EQ(BoardRows::RequestWindow(false, 15), (std::pair<std::string, std::string>{"+10", "-4"})) << "truncated";

  Testing::LogCapture log;
  popups->ShowSurvivalRanking("survival:floor");
  ASSERT_TRUE(host.RunUntil([] { return Board::instance() != nullptr; }, 400));
  Board& screen = *Board::instance();
  EXPECT_EQ(OPLUX::MultiplayerSettings::facebookPictureResolution, 64);
  EXPECT_EQ(OPLUX::PicturesCache::Instance().bufferSize, 25);

  const struct {
    const char* name;
    Engine::Handle<Engine::UIItem> Board::*toggle;
    const char *top, *from;
    bool country;
  } requests[] = {{"around the player, world", nullptr, "+70", "-30", false},
                  {"top, world", &Board::topRankButton, "100", "1", false},
                  {"top, country", &Board::globalRankButton, "100", "1", true},
                  {"around the player, country", &Board::topRankButton, "+70", "-30", true}};
  size_t sent = 0;
  for (const auto& r : requests) {
    SCOPED_TRACE(r.name);
    if (r.toggle) {
      Answer(screen);
      (screen.*(r.toggle))->OnClick.Raise();
    }
    const auto asked = AskedFor(++sent);
    EXPECT_EQ(asked.Field("T"), r.top);
    EXPECT_EQ(asked.Field("F"), r.from);
    EXPECT_EQ(asked.Field("C"), "survival:floor");
    EXPECT_EQ(asked.Has("Co"), r.country);
    EXPECT_EQ(asked.Field("NoUD"), "1") << "the board asks for no user data";
    EXPECT_TRUE(log.Contains(std::string("Leaderboard: survival:floor ") + r.name));
  }
}

TEST_F(LeaderboardScreen, RowsStepDownTheListAndThePlayersRowStaysInView) {
  Board* screen = Open("survival:floor");
  ASSERT_NE(screen, nullptr);
  screen->GetRankingListSuccesful(Reply(30, 1, 2));
  ASSERT_EQ(screen->rows.size(), 30u);
  const struct {
    size_t index;
    float y;
  } places[] = {{0, -5}, {1, -40.79f}, {9, -327.11f}};
  for (const auto& p : places) EXPECT_NEAR(screen->rows[p.index]->LocalPosition().y, p.y, 0.001f) << p.index;
  ASSERT_TRUE(screen->me->GetGameObject()->ActiveSelf());
  EXPECT_EQ(screen->me_clone.Get(), screen->rows[1].Get()) << "the player's own list row";
  EXPECT_NEAR(PinnedY(*screen), -40.79f, 0.01f) << "in view: on its row";

  // The list scrolled so far that the player's row lies above the view,
  // then so far back that it lies below.
  Engine::Transform* list = screen->playersContainer.Get();
  const Engine::Vector3 at = list->LocalPosition();
  list->SetLocalPosition({at.x, at.y + 400, at.z});
  EXPECT_FLOAT_EQ(PinnedY(*screen), -5);
  list->SetLocalPosition({at.x, at.y - 600, at.z});
  EXPECT_FLOAT_EQ(PinnedY(*screen), -338);
}

TEST_F(LeaderboardScreen, APlayerBeyondTheListIsPinnedThroughItsLastRow) {
  Board* screen = Open("story:lvl");
  ASSERT_NE(screen, nullptr);
  screen->GetRankingListSuccesful(Reply(10, 1, 500));
  ASSERT_EQ(screen->rows.size(), 10u);
  EXPECT_EQ(screen->me_clone.Get(), screen->rows.back().Get());
  ASSERT_TRUE(screen->me->player.has_value());
  EXPECT_EQ(screen->me->player->nickname, "me");
  EXPECT_FLOAT_EQ(PinnedY(*screen), -327.11f);
}

TEST_F(LeaderboardScreen, AToggleWhileARequestIsPendingDoesNothing) {
  Board* screen = Open("survival:floor");
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->refresh) << "no reply yet";
  screen->globalRankButton->OnClick.Raise();
  screen->topRankButton->OnClick.Raise();
  EXPECT_TRUE(screen->worldRank);
  EXPECT_FALSE(screen->topRanking);

  // A reply with the player's rank, its line due two frames on; the toggle
  // comes first.
  screen->GetRankingListSuccesful(Reply(3, 1, 2));
  Testing::LogCapture log;
  screen->topRankButton->OnClick.Raise();
  EXPECT_TRUE(screen->topRanking);
  EXPECT_TRUE(screen->topRankButtonStates[1]->ActiveSelf());
  EXPECT_FALSE(screen->topRankButtonStates[0]->ActiveSelf());
  EXPECT_TRUE(screen->rows.empty()) << "the list cleared for the new request";
  screen->globalRankButton->OnClick.Raise();
  EXPECT_TRUE(screen->worldRank) << "pending again";
  StepSeconds(0.3);
  EXPECT_TRUE(log.Contains("Leaderboard: survival:floor top, world"));
  EXPECT_FLOAT_EQ(screen->yourRank->GetTransform()->LocalScale().x, 0) << "the old list's rank line stays hidden";
}

// A resume while a reply is due asks again, and both replies land: the
// second's rows replace the first's instead of drawing over them.
TEST_F(LeaderboardScreen, TwoRepliesAfterOneClearLeaveOneList) {
  Board* screen = Open("survival:floor");
  ASSERT_NE(screen, nullptr);
  screen->GetRankingListSuccesful(Reply(5, 1, 2));
  screen->RefreshRank();
  screen->GetRankingListSuccesful(Reply(5, 1, 2));
  screen->GetRankingListSuccesful(Reply(5, 1, 2));
  ASSERT_EQ(screen->rows.size(), 5u);
  EXPECT_EQ(screen->me_clone.Get(), screen->rows[1].Get());
}

TEST_F(LeaderboardScreen, TheEventsBoardFillsEveryRowInItsEventForm) {
  Board* screen = Open("event");
  ASSERT_NE(screen, nullptr);
  screen->GetRankingListSuccesful(Reply(4));
  ASSERT_EQ(screen->rows.size(), 4u);
  for (const auto& row : screen->rows) {
    const RankingEntry* entry = row->GetGameObject()->GetComponentInChildren<RankingEntry>(true);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEvent);
  }
  Board* other = nullptr;
  PressBack();
  ASSERT_TRUE(host.RunUntil([this] { return Settled() && !board(); }, 200));
  other = Open("survival:floor");
  ASSERT_NE(other, nullptr);
  other->GetRankingListSuccesful(Reply(2));
  EXPECT_FALSE(other->rows[0]->GetGameObject()->GetComponentInChildren<RankingEntry>(true)->isEvent);
}

}  // namespace
}  // namespace Quenthal
