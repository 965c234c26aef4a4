// The rankings screen against the loopback game server: the board each
// choice asks for, the choices a load or the chosen button ignore, the
// top-mode snapshots and their arrows, and the player's row pinned when the
// list does not hold it.

#include "screens/league/RankingsPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/heroes/UICharacterButton.h"
#include "screens/league/UICharactersSelector_Rankings.h"
#include "tests/screens/league/LeagueServerFixture.h"

namespace Quenthal {
namespace {

using Screen = RankingsPopupController;
using Engine::DateTime;
using LeagueTests::kNow;

// Checks the rankings screen from both ends: what it asks of the fake server, and what it does
// with replies the tests hand it through GetRankingListSuccesful. Most tests call Open, wait for
// the first request with AskedFor(1), then feed boards built by Board. The refresh flag gates the
// choices: while it is set they are ignored, so a test must deliver a reply or clear the flag
// before the next choice counts. Snapshots live in the save under keys ending in the board's
// suffix.
OPLUX::Ranking Row(int32_t rank, std::string id = {}) {
  return LeagueTests::Row(rank, static_cast<float>(1000 - rank), std::move(id));
}

// Ranks run from 1 to rows without gaps. The rows carry no id of their own, and the snapshot test
// relies on Row then naming them P-1, P-2 and so on.
OPLUX::GetRankingsArgs Board(int rows) {
  OPLUX::GetRankingsArgs args;
  for (int r = 1; r <= rows; ++r) args.rankings.push_back(Row(r));
  return args;
}

class RankingsPopupTest : public LeagueTests::LeagueServerFixture {
 protected:
  // The run-wide state is reset before the popups are built, and the row templates are registered
  // before Open gives one to the screen.
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterRankingEntryTemplates();
    StartWith("GetHighscores");
  }

  // Opens the screen as the PvP screen does and waits for its entrance.
  Screen* Open() {
    // A screen that never appears is recorded as a failure and returned as null, so callers assert
    // on the result before using it.
    popups->ShowRankingsPopup();
    EXPECT_TRUE(host.RunUntil([] { return Screen::instance() != nullptr; }, 400));
    Screen* screen = Screen::instance();
    if (screen) {
      // Replaces the screen's selector with a bare one the test can drive through SetClass. The
      // last test needs the template's selector and so does not come through here.
      selector = screen->GetGameObject()->AddComponent<UICharactersSelector_Rankings>();
      screen->charactersSelectorRankings = Engine::Handle<UICharactersSelector_Rankings>(selector);
      screen->playerPrefab = kRankingEntryTemplate;
    }
    return screen;
  }
  // Counts from 1: AskedFor(2) waits for two requests and returns all[1]. If they never come, the
  // failure is recorded and an empty exchange returned, so nothing is read past the end.
  Fake::Exchange AskedFor(size_t count) {
    EXPECT_TRUE(WaitNet([&] { return fake->ExchangeCount("GetHighscores") >= count; }));
    const auto all = fake->Exchanges("GetHighscores");
    return all.size() >= count ? all[count - 1] : Fake::Exchange{};
  }

  UICharactersSelector_Rankings* selector = nullptr;
};

TEST_F(RankingsPopupTest, EachBoardIsAskedForWithItsWindowCategoryAndCountry) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(OPLUX::MultiplayerSettings::facebookPictureResolution, 64);
  EXPECT_EQ(OPLUX::PicturesCache::Instance().bufferSize, 25);
  const auto opening = AskedFor(1);
  // The signed values ask for a window around the player. Top mode further down sends a plain 100
  // and 1 instead.
  EXPECT_EQ(opening.Field("T"), "+70");
  EXPECT_EQ(opening.Field("F"), "-30");
  EXPECT_EQ(opening.Field("C"), "heroes:trp");
  EXPECT_FALSE(opening.Has("Co"));
  EXPECT_EQ(screen->sufix(), "TrueTheroes:trp");
  EXPECT_TRUE(screen->refresh) << "no answer yet: the choices wait";

  screen->OnLocalRank();
  EXPECT_TRUE(screen->globalRank) << "ignored during a load";
  // Delivering a reply by hand ends the load, which makes the choices count again.
  screen->GetRankingListSuccesful(Board(3));
  EXPECT_FALSE(screen->refresh);

  screen->OnGlobalRank();
  screen->OnTotalTrophies();
  Step(30);
  EXPECT_FALSE(screen->refresh) << "the chosen buttons again send nothing";

  // Four choices in a row with no reply between them: clearing refresh by hand keeps the next one
  // from being ignored as made during a load.
  screen->OnTopRank();
  screen->refresh = false;
  screen->OnLocalRank();
  screen->refresh = false;
  screen->OnHeroesPower();
  screen->refresh = false;
  selector->SetClass(static_cast<EnumClass>(3), true);
  // The suffix joins the global flag, the class and the category. The opening board had True, T
  // for the total and heroes:trp; now it is False, 3 and heropow:highest.
  EXPECT_EQ(screen->sufix(), "False3heropow:highest");
  const auto top = AskedFor(2);
  EXPECT_EQ(top.Field("T"), "100");
  EXPECT_EQ(top.Field("F"), "1");
  EXPECT_EQ(top.Field("C"), "heropow:highest:3");
  EXPECT_TRUE(top.Has("Co"));
  // Gives a late extra request time to arrive. The count of 2 is the opening request plus one for
  // all four choices.
  Step(30);
  EXPECT_EQ(fake->ExchangeCount("GetHighscores"), 2u) << "the earlier choices' loads were replaced";
}

TEST_F(RankingsPopupTest, TopModeRotatesItsSnapshotOnceIn1800SecondsAndComparesWithTheOlderOne) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  AskedFor(1);
  // Set directly instead of through OnTopRank, so no new load starts and the suffix read next
  // stays valid.
  screen->topRanking = true;
  const std::string board = screen->sufix();
  // A snapshot is a run of id;rank; pairs. Here P-1 stood fourth, and the reply below puts it
  // first.
  Save().SetString(Screen::CurrentPositionsKey + board, "P-1;4;");

  screen->GetRankingListSuccesful(Board(2));
  EXPECT_EQ(Save().GetString(Screen::LastPositionsKey + board, ""), "P-1;4;");
  EXPECT_EQ(Save().GetString(Screen::CurrentPositionsKey + board, ""), "P-1;1;P-2;2;");
  EXPECT_EQ(screen->lastPositionsInLeague.at("P-1"), 4) << "the arrows compare with the previous snapshot";

  // 1000 seconds is still inside the 1800. The ids are swapped so that a wrong rotation would
  // show, as P-2;1;P-1;2;.
  At(kNow + 1000);
  OPLUX::GetRankingsArgs later = Board(2);
  std::swap(later.rankings[0].id, later.rankings[1].id);
  screen->GetRankingListSuccesful(later);
  EXPECT_EQ(Save().GetString(Screen::CurrentPositionsKey + board, ""), "P-1;1;P-2;2;") << "no second rotation";

  Save().SetString(Screen::LastPositionsKey + board, "");
  screen->LoadLastRank();
  EXPECT_EQ(screen->lastPositionsInLeague.at("P-2"), 2) << "the current snapshot when there is no older one";

  screen->topRanking = false;
  screen->LoadLastRank();
  EXPECT_TRUE(screen->lastPositionsInLeague.empty()) << "around the player there are no arrows";
}

TEST_F(RankingsPopupTest, ThePlayerBeyondTheListIsPinnedAtItsBottomEdgeAndItsRankWritten) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  AskedFor(1);
  // Ranks 1 to 20 leave out the player's 250. The pinned row must not join rows, so the size stays
  // 20 and the last one sits at -35.79 * 19 - 5 = -685.01.
  OPLUX::GetRankingsArgs args = Board(20);
  OPLUX::Ranking me = Row(250, "ME");
  me.isUser = true;
  args.userRanking = me;
  screen->GetRankingListSuccesful(args);
  ASSERT_EQ(screen->rows.size(), 20u);
  EXPECT_FLOAT_EQ(screen->rows[19]->LocalPosition().y, -35.79f * 19 - 5);
  EXPECT_EQ(screen->me_clone.Get(), screen->rows[19].Get()) << "the last row is the one followed";
  // The rank line is written a few frames after the reply, not during it.
  Step(3);
  EXPECT_EQ(screen->yourRankText, me.rankText());
}

// A resume while a reply is due asks again, and both replies land: the
// second's rows replace the first's instead of drawing over them.
TEST_F(RankingsPopupTest, TwoRepliesAfterOneClearLeaveOneList) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  AskedFor(1);
  screen->GetRankingListSuccesful(Board(5));
  // Clears the list and asks again. If the second reply were appended to the first, there would be
  // ten rows, and if it only continued the offsets, the fifth would not be at -148.16.
  screen->RefreshRank();
  screen->GetRankingListSuccesful(Board(5));
  screen->GetRankingListSuccesful(Board(5));
  ASSERT_EQ(screen->rows.size(), 5u);
  EXPECT_FLOAT_EQ(screen->rows[4]->LocalPosition().y, -35.79f * 4 - 5);
}

// A choice right after a reply with the player's rank: the old list's rank
// line, due two frames on, does not pop up over the reload.
TEST_F(RankingsPopupTest, AChoiceRightAfterAReplyKeepsTheOldRankLineHidden) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  AskedFor(1);
  OPLUX::GetRankingsArgs args = Board(3);
  OPLUX::Ranking me = Row(42, "ME");
  me.isUser = true;
  args.userRanking = me;
  screen->GetRankingListSuccesful(args);
  // No frame passes between the reply and this click, so the rank line is still due when the
  // reload starts.
  screen->localRankButton->SimulateClick();
  ASSERT_TRUE(screen->refresh) << "the country's board loads";
  StepSeconds(0.3);
  EXPECT_FALSE(screen->yourRank->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(screen->yourRankText.empty());
}

// The shipped template's own buttons and selector, tapped as a player taps them.
TEST_F(RankingsPopupTest, TheChoiceButtonsShowTheChoiceAndTheTotalScoreTakesItsMeasuresLook) {
  popups->ShowRankingsPopup();
  ASSERT_TRUE(host.RunUntil([] { return Screen::instance() != nullptr; }, 400));
  Screen* screen = Screen::instance();
  UICharactersSelector_Rankings* heroes = screen->charactersSelectorRankings.Get();
  ASSERT_NE(heroes, nullptr);
  // The two looks are separate objects, so a choice counts as shown when one is on and the other
  // is off.
  const auto chosen = [](const Screen::ButtonStates& states) {
    return states.chosen->ActiveSelf() && !states.notChosen->ActiveSelf();
  };
  // The hero buttons and the total are shown and hidden by scale, 1 or 0, so their active flag
  // would not tell.
  const auto scale = [](const Engine::Component* c) { return c->GetTransform()->LocalScale().x; };
  EXPECT_TRUE(chosen(screen->globalRankButtonStates));
  EXPECT_FALSE(chosen(screen->localRankButtonStates));
  EXPECT_TRUE(chosen(screen->totalTrophiesRankButtonStates));
  EXPECT_FALSE(chosen(screen->totalPowerRankButtonStates));
  EXPECT_TRUE(chosen(screen->topRankButtonStates)) << "the top button's look while top mode is off";
  EXPECT_EQ(screen->topLabel->TextMesh()->Text(), "Top 100");
  EXPECT_EQ(heroes->totalScoreLabel->TextMesh()->Text(), "Total trophies");
  EXPECT_EQ(heroes->iconScore->SpriteName(), "flyingSandal");
  EXPECT_FLOAT_EQ(heroes->iconScore->Scale().x, 0.75f);
  EXPECT_EQ(heroes->totalScoreValueLabel->OutlineColor(), *VARNUtils::HexStringToColor("462000FF"));
  for (const auto& button : heroes->buttons) EXPECT_FLOAT_EQ(scale(button.Get()), 0) << "no hero buttons for the total";
  AskedFor(1);

  // Without this reply the screen would still be loading and would ignore the click on the next
  // line.
  screen->GetRankingListSuccesful(Board(3));
  screen->totalPowerRankButton->SimulateClick();
  EXPECT_TRUE(chosen(screen->totalPowerRankButtonStates));
  EXPECT_FALSE(chosen(screen->totalTrophiesRankButtonStates));
  EXPECT_EQ(heroes->totalScoreLabel->TextMesh()->Text(), "Total power");
  EXPECT_EQ(heroes->iconScore->SpriteName(), "clanIconSword");
  EXPECT_FLOAT_EQ(heroes->iconScore->Scale().x, 1.7f);
  EXPECT_EQ(heroes->totalScoreValueLabel->OutlineColor(), *VARNUtils::HexStringToColor("171D56FF"));
  AskedFor(2);

  // Ends the second load and brings a player's rank, so there is a rank line for the next choice
  // to hide.
  OPLUX::GetRankingsArgs args = Board(3);
  OPLUX::Ranking me = Row(42, "ME");
  me.isUser = true;
  args.userRanking = me;
  screen->GetRankingListSuccesful(args);
  StepSeconds(0.5);
  EXPECT_EQ(screen->yourRank->TextMesh()->Text(), "Your rank: " + me.rankText());
  EXPECT_FLOAT_EQ(scale(screen->yourRank.Get()), 1);

  screen->heroesTrophiesRankButton->SimulateClick();
  StepSeconds(0.5);
  EXPECT_TRUE(chosen(screen->heroesTrophiesRankButtonStates));
  EXPECT_FALSE(chosen(screen->totalPowerRankButtonStates));
  for (const auto& button : heroes->buttons) EXPECT_FLOAT_EQ(scale(button.Get()), 1) << "the hero buttons come in";
  EXPECT_FLOAT_EQ(scale(heroes->totalScoreValueLabel.Get()), 0) << "and the total goes";
  EXPECT_FALSE(screen->yourRank->GetGameObject()->ActiveSelf()) << "hidden while the new board loads";
}

}  // namespace
}  // namespace Quenthal
