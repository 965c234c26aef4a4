// The two screens that close a league period, as the popup manager shows
// them from the shipped templates, against the loopback game server: the
// ended league's standings (the lines of the league left, the Next button
// that comes with any reply, what Next hands the league result), the league
// result's tap that waits for its entrance and its close that ends the
// league period and opens the PvP screen, and the debug menu's league end.

#include <gtest/gtest.h>

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/PlayerProfile.h"
#include "net/server/models/RankingArgs.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "state/SharedManager.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tools/VARNDebugManager.h"

namespace Quenthal {
namespace {

using LastLeague = PVPLastLeaguePopupController;
using ChangeTier = PVPChangeTierPopupController;
using Main = PVPMainViewPopupController;
using Kind = Main::GroupItem::Kind;

// The placed items as text: ranks, "+" the promotion line, "-" the relegation line.
std::string Layout(const LastLeague& screen, const OPLUX::GetRankingsArgs& args) {
  std::string text;
  for (const auto& item : screen.placedKinds) {
    if (!text.empty()) text += " ";
    text += item.kind == Kind::PromotionLine    ? "+"
            : item.kind == Kind::RelegationLine ? "-"
                                                : std::to_string(args.rankings[static_cast<size_t>(item.row)].rank);
  }
  return text;
}

OPLUX::GetRankingsArgs Standings(int rows, int playerRank = 0, float playerScore = 0) {
  OPLUX::GetRankingsArgs args;
  for (int r = 1; r <= rows; ++r) args.rankings.push_back(LeagueTests::Row(r, static_cast<float>(100 - r)));
  if (playerRank > 0) {
    args.rankings[static_cast<size_t>(playerRank - 1)].isUser = true;
    args.rankings[static_cast<size_t>(playerRank - 1)].score = playerScore;
  }
  return args;
}

class LeagueEndFlowTest : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    shared = StartLeagueLeft();
    ASSERT_TRUE(SharedManager::IsSetupComplete);
    Save().SetBool(ChangeTier::EndLeagueKey, true);
  }
  void TearDown() override {
    ChangeTier::debug = false;
    LeagueServerFixture::TearDown();
  }
  template <class Screen>
  Screen* Shown(EnumPopup kind) const {
    PopupController* front = Front();
    return front && front->Type == kind ? front->GetComponent<Screen>() : nullptr;
  }
  // The standings screen once it has asked for them.
  LastLeague* OpenLastLeague() {
    popups->ShowPVPLastLeaguePopup();
    EXPECT_TRUE(host.RunUntil([&] {
      auto* s = Shown<LastLeague>(EnumPopup::LastLeague);
      return s && s->rankRequested;
    }, 400));
    return Shown<LastLeague>(EnumPopup::LastLeague);
  }
  // The league result that Next (or the back key) leads to.
  ChangeTier* AwaitResult() {
    EXPECT_TRUE(host.RunUntil([&] { return Shown<ChangeTier>(EnumPopup::ChangeTier) != nullptr; }, 400));
    return Shown<ChangeTier>(EnumPopup::ChangeTier);
  }
  // The league result as soon as it is built, before its frame has shown.
  ChangeTier* Presented() const {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* screen = child->GetGameObject()->GetComponent<ChangeTier>()) return screen;
    return nullptr;
  }
  static bool Active(const Engine::Handle<Engine::UIItem>& item) {
    return item && item->GetGameObject()->ActiveInHierarchy();
  }
  SharedManager* shared = nullptr;
};

TEST_F(LeagueEndFlowTest, TheStandingsDrawTheLinesOfTheLeagueLeftAndNextHandsOnThePlayersPlace) {
  LastLeague* screen = OpenLastLeague();
  ASSERT_NE(screen, nullptr);
  const Engine::Transform* next = screen->tweensController->buttonClose.Get();
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->LocalPosition().y, PVPLastLeaguePopupTweens::sPosButtonClose) << "Next waits for the standings";

  // The league left (2, above the lowest) has both ranges; the current one is not read.
  const OPLUX::GetRankingsArgs args = Standings(20, 7, 12.9f);
  screen->GetLeagueListSuccesful(args);
  EXPECT_EQ(Layout(*screen, args), "1 2 3 + 4 5 6 7 8 9 10 11 12 13 14 15 - 16 17 18 19 20");
  ASSERT_EQ(screen->placedItems.size(), 22u);
  EXPECT_FLOAT_EQ(screen->placedItems[4]->LocalPosition().y, -35.8f * 4 - 5) << "a row after the line";
  EXPECT_FLOAT_EQ(screen->placedItems[3]->LocalPosition().y, -35.79f * 3 - 5) << "the promotion line";
  EXPECT_EQ(screen->me_clone.Get(), screen->placedItems[7].Get()) << "the pinned row follows the player's";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(next->LocalPosition().y, PVPLastLeaguePopupTweens::ePosButtonClose);
  ASSERT_TRUE(Active(screen->buttonNext));

  screen->buttonNext->SimulateClick();
  ChangeTier* result = AwaitResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->positionInLeague, 7);
  EXPECT_EQ(result->playersInLeague, 20);
  EXPECT_EQ(result->score, 12);
  EXPECT_EQ(result->currentLeagueResult, ChangeTier::LeagueResult::Promotion);
}

TEST_F(LeagueEndFlowTest, TheLowestLeagueLeftHasNoRelegationLineAndWithoutThePlayersRowTheResultGetsTheLastPlace) {
  Save().SetInt(Main::LastTierKey, 0);
  LastLeague* screen = OpenLastLeague();
  ASSERT_NE(screen, nullptr);
  const OPLUX::GetRankingsArgs args = Standings(20);
  screen->GetLeagueListSuccesful(args);
  EXPECT_EQ(Layout(*screen, args), "1 2 3 + 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
  StepSeconds(0.6);
  screen->buttonNext->SimulateClick();
  ChangeTier* result = AwaitResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->positionInLeague, 20);
  EXPECT_EQ(result->playersInLeague, 20);
  EXPECT_EQ(result->score, 0);
}

TEST_F(LeagueEndFlowTest, NoStandingsShowTheNoDataPanelBringNextInAndGiveTheLastOfAHundred) {
  LastLeague* screen = OpenLastLeague();
  ASSERT_NE(screen, nullptr);
  screen->GetLeagueListSuccesful(OPLUX::GetRankingsArgs{});
  EXPECT_TRUE(screen->noDataPanel->ActiveSelf());
  EXPECT_TRUE(screen->placedItems.empty());
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(screen->tweensController->buttonClose->LocalPosition().y, PVPLastLeaguePopupTweens::ePosButtonClose)
      << "Next comes with a reply of no rows too";
  PressBack();
  ChangeTier* result = AwaitResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->positionInLeague, 100);
  EXPECT_EQ(result->playersInLeague, 100);
  EXPECT_EQ(result->score, 0);
}

TEST_F(LeagueEndFlowTest, TheResultTakesATapOnlyAfterItsEntranceAndClosingEndsTheLeaguePeriod) {
  popups->ShowPVPChangeTierPopup({}, {}, 7, 20, 12);
  ASSERT_TRUE(host.RunUntil([&] { return Presented() != nullptr; }, 100));
  ChangeTier* result = Presented();
  EXPECT_FALSE(Active(result->buttonHidePopup)) << "no tap target while the result comes in";
  EXPECT_EQ(result->labelResult->TextMesh()->Text(), "Promoted!");
  EXPECT_EQ(result->labelPosition->TextMesh()->Text(), "7/20");
  EXPECT_EQ(result->labelHighestPosition->TextMesh()->Text(), "7");
  EXPECT_TRUE(result->newRecordHighestPosition->ActiveSelf()) << "the first league end sets both records";
  EXPECT_TRUE(result->newRecordMostWins->ActiveSelf());

  ASSERT_TRUE(host.RunUntil([&] { return Active(result->buttonHidePopup); }, 100));
  ASSERT_EQ(AwaitResult(), result);
  result->buttonHidePopup->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::PVPMainView; }, 400));
  EXPECT_FALSE(Save().GetBool(ChangeTier::EndLeagueKey, true));
  EXPECT_EQ(Save().GetInt(Main::LastTierKey, -1), 2) << "the league left stays stored";
}

TEST_F(LeagueEndFlowTest, TheDebugLeagueEndWritesWhatTheServerWouldAndOnlyInADeveloperBuild) {
  Save().SetString(Main::CurrentPositionLeagueKey, "a;1;");
  Save().SetString(Main::LastPositionLeagueKey, "a;2;");
  Save().SetBool(ChangeTier::EndLeagueKey, false);
  Save().SetInt(SharedManager::Old3v3CounterKey, 9);
  {
    Engine::ScopedDeveloperBuild release(false);
    VARNDebugManager::ClickLeagueEnd();
    EXPECT_FALSE(Save().GetBool(ChangeTier::EndLeagueKey, false));
    EXPECT_EQ(Save().GetInt(SharedManager::Old3v3CounterKey, 0), 9);
    EXPECT_FALSE(ChangeTier::debug);
  }
  Engine::ScopedDeveloperBuild developer(true);
  VARNDebugManager::ClickLeagueEnd();
  EXPECT_TRUE(Save().GetBool(ChangeTier::EndLeagueKey, false));
  EXPECT_EQ(Save().GetInt(Main::LastTierKey, -1), 0);
  EXPECT_EQ(Save().GetInt(SharedManager::Old3v3CounterKey, -1), 0);
  EXPECT_EQ(Save().GetString("leagueReward", ""), "Big");
  EXPECT_EQ(Save().GetString(Main::CurrentPositionLeagueKey, "x"), "");
  EXPECT_EQ(Save().GetString(Main::LastPositionLeagueKey, "x"), "");
  EXPECT_TRUE(ChangeTier::debug);
}

}  // namespace
}  // namespace Quenthal
