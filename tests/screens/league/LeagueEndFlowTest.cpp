// The two screens that close a league period, as the popup manager shows
// them from the shipped templates, against the loopback game server: the
// ended league's standings (the lines of the league left, the Next button
// that comes with any reply, what Next hands the league result), the league
// result as the game builds it (its animation with every part, the tiers'
// colours and effects), its tap that waits for the animation and its close
// that ends the league period and opens the PvP screen, and the debug
// menu's league end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/PlayerProfile.h"
#include "net/server/models/RankingArgs.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPChangeTierPopupTweens.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "state/SharedManager.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tools/debug/VARNDebugManager.h"

namespace Quenthal {
namespace {

using LastLeague = PVPLastLeaguePopupController;
using ChangeTier = PVPChangeTierPopupController;
using Tweens = PVPChangeTierPopupTweens;
using Main = PVPMainViewPopupController;
using Kind = Main::GroupItem::Kind;

// The placed items as text: ranks, "+" the promotion line, "-" the relegation line.
std::string Layout(const LastLeague& screen, const OPLUX::GetRankingsArgs& args) {
  std::string text;
  // The text follows placing order. A row's index counts from 0 into the same reply the screen was
  // given, so passing a shorter list here would read past its end. For the two lines the index is
  // not used, because their kind is tested first.
  for (const auto& item : screen.placedKinds) {
    if (!text.empty()) text += " ";
    text += item.kind == Kind::PromotionLine    ? "+"
            : item.kind == Kind::RelegationLine ? "-"
                                                : std::to_string(args.rankings[static_cast<size_t>(item.row)].rank);
  }
  return text;
}

// Ranks run from 1 and scores fall from 99 by one per row, so row 20 has 80. A playerRank of 0
// marks no row as the player's; a larger one must not exceed rows, since it is used as an index
// unchecked. The player's score replaces the row's without sorting again: Standings(20, 7, 12.9f)
// leaves 12.9 between 94 and 92.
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
    // This already runs the popup fixture's own SetUp, so the base version is not called here as
    // well.
    shared = StartLeagueLeft();
    RegisterBackdropTemplates();
    // The helper reports a set-up that did not finish without stopping, so this assertion is what
    // keeps the test body from running on a half-ready manager.
    ASSERT_TRUE(SharedManager::IsSetupComplete);
    // The league end is pending from the start, which lets the closing test see the flag being
    // cleared.
    Save().SetBool(ChangeTier::EndLeagueKey, true);
  }
  void TearDown() override {
    // The switch is static and outlives the test object. One test below turns it on, and left on
    // it would change the result shown in a later one.
    ChangeTier::debug = false;
    LeagueServerFixture::TearDown();
  }
  template <class Screen>
  Screen* Shown(EnumPopup kind) const {
    // Gives null while another popup, or none, is in front, even if the wanted screen has already
    // been built behind it. The type is compared before the component is looked up.
    PopupController* front = Front();
    return front && front->Type == kind ? front->GetComponent<Screen>() : nullptr;
  }
  // The standings screen once it has asked for them.
  LastLeague* OpenLastLeague() {
    popups->ShowPVPLastLeaguePopup();
    // The test hands over its own reply later, so it waits until the request is out. A timeout is
    // recorded but does not stop the test here, and the result may then be null, so callers assert
    // on it.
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
    // Looks among the direct children of the popups' parent instead of at the front popup, which
    // finds the screen earlier than Shown does. Null means that it is not built yet.
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* screen = child->GetGameObject()->GetComponent<ChangeTier>()) return screen;
    return nullptr;
  }
  static ::testing::AssertionResult SameRgb(Engine::Color got, Engine::Color want) {
    // Compares the three channels exactly and leaves alpha out, so a sprite that is partly faded
    // can still match its tier's colour.
    if (got.r == want.r && got.g == want.g && got.b == want.b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << got.r << ", " << got.g << ", " << got.b << ") is not ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
  }
  // Reduces handles of different types to a name and a flag, so that sprites, labels, transforms
  // and particle systems fit in one table.
  template <class H>
  static std::pair<const char*, bool> Has(const char* name, const H& handle) {
    return {name, static_cast<bool>(handle)};
  }
  // An unset handle counts as inactive, and so does an item that is switched on under a parent
  // that is off.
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
  // The reply goes straight to the handler, so the rows are the test's own and do not depend on
  // what the loopback server would send.
  screen->GetLeagueListSuccesful(args);
  // Three ranks stand above the promotion line and five below the relegation line: 20 rows and 2
  // lines make the 22 placed items.
  EXPECT_EQ(Layout(*screen, args), "1 2 3 + 4 5 6 7 8 9 10 11 12 13 14 15 - 16 17 18 19 20");
  ASSERT_EQ(screen->placedItems.size(), 22u);
  // Index 4 is the row of rank 4, because the promotion line takes index 3. Its y is -35.8 * 4 - 5
  // = -148.2. The line itself uses a step of 35.79, which gives -112.37, so the two steps must not
  // be merged into one.
  EXPECT_FLOAT_EQ(screen->placedItems[4]->LocalPosition().y, -35.8f * 4 - 5) << "a row after the line";
  EXPECT_FLOAT_EQ(screen->placedItems[3]->LocalPosition().y, -35.79f * 3 - 5) << "the promotion line";
  // Rank 7 would be index 6 among the rows alone; the promotion line above it moves it to 7.
  EXPECT_EQ(screen->me_clone.Get(), screen->placedItems[7].Get()) << "the pinned row follows the player's";
  // Gives the button time to finish moving in; it must have arrived before it is clicked.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(next->LocalPosition().y, PVPLastLeaguePopupTweens::ePosButtonClose);
  ASSERT_TRUE(Active(screen->buttonNext));

  screen->buttonNext->SimulateClick();
  ChangeTier* result = AwaitResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->positionInLeague, 7);
  EXPECT_EQ(result->playersInLeague, 20);
  // The 12.9 from the player's row arrives as 12: the fraction is dropped, not rounded.
  EXPECT_EQ(result->score, 12);
  // The fixture stored league 2 as the one left and set the current league to 3, hence a
  // promotion.
  EXPECT_EQ(result->currentLeagueResult, ChangeTier::LeagueResult::Promotion);
}

TEST_F(LeagueEndFlowTest, TheLowestLeagueLeftHasNoRelegationLineAndWithoutThePlayersRowTheResultGetsTheLastPlace) {
  // Replaces the 2 stored by the fixture, and does so before the screen opens. With 0 as the
  // league left there is nothing to be relegated to, so a single line is placed.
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
  // No row is marked as the player's, so the place falls back to the number of rows. The score is
  // 0 and not the 80 of the row at that place.
  EXPECT_EQ(result->positionInLeague, 20);
  EXPECT_EQ(result->playersInLeague, 20);
  EXPECT_EQ(result->score, 0);
}

TEST_F(LeagueEndFlowTest, NoStandingsShowTheNoDataPanelBringNextInAndGiveNoPlaceOfAHundred) {
  LastLeague* screen = OpenLastLeague();
  ASSERT_NE(screen, nullptr);
  // An empty reply is still a reply: it must bring in the button, or the player could not leave
  // the screen by it.
  screen->GetLeagueListSuccesful(OPLUX::GetRankingsArgs{});
  EXPECT_TRUE(screen->noDataPanel->ActiveSelf());
  EXPECT_TRUE(screen->placedItems.empty());
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(screen->tweensController->buttonClose->LocalPosition().y, PVPLastLeaguePopupTweens::ePosButtonClose)
      << "Next comes with a reply of no rows too";
  // The back key has to hand on the same values as a click on Next.
  PressBack();
  ChangeTier* result = AwaitResult();
  ASSERT_NE(result, nullptr);
  // Position 0 stands for an unknown place. It differs from the case of a list that lacks the
  // player's row, which gives the last place, and the player count here is a fixed 100 although no
  // row came.
  EXPECT_EQ(result->positionInLeague, 0) << "no place is known: none is recorded";
  EXPECT_EQ(result->playersInLeague, 100);
  EXPECT_EQ(result->score, 0);
}

TEST_F(LeagueEndFlowTest, TheShippedResultAnimatesWithEveryPartAndTheTiersOwnColoursAndEffects) {
  popups->ShowPVPChangeTierPopup({}, {}, 7, 20, 12);
  // Waits for the screen to be built, not for it to come to the front, so that the checks on the
  // starting state further down still see it before the animation has moved on.
  ASSERT_TRUE(host.RunUntil([&] { return Presented() != nullptr; }, 100));
  ChangeTier* result = Presented();
  Tweens* motion = result->tweensController.Get();
  ASSERT_NE(motion, nullptr) << "the game runs the animation, not the bare entrance";
  EXPECT_EQ(motion->pvpChangeTierPopupController.Get(), result);
  EXPECT_NE(motion->wovenBackgroundController.Get(), nullptr);
  // The parts are tested in a loop with non-fatal checks, so one run names all those that are
  // missing.
  const std::pair<const char*, bool> parts[] = {
      Has("league badge", motion->spriteLeagueBadge), Has("relegation badge", motion->spriteRelegationLeagueBadge),
      Has("ring", motion->tContainerRingGlow), Has("glow left", motion->spriteRingGlowLeft),
      Has("glow right", motion->spriteRingGlowRight), Has("promotion caption", motion->labelTextPromotion),
      Has("relegation caption", motion->labelTextRelegation), Has("stay caption", motion->labelTextStayInLeague),
      Has("rank meter", motion->tContainerRankMeter), Has("position caption", motion->labelTextPosition),
      Has("position", motion->labelCurrentPosition), Has("players", motion->labelPlayersInLeague),
      Has("decoration", motion->spriteRadialDecoration), Has("progress", motion->spriteRadialPositionProgress),
      Has("league name", motion->labelCurrentLeagueName), Has("result name", motion->labelResultLeagueName),
      Has("separator", motion->spriteSeparator), Has("best box", motion->tContainerHighestPosition),
      Has("best background", motion->spriteHighestPositionBackground), Has("best title", motion->labelHighestPositionTitle),
      Has("best", motion->labelHighestPosition), Has("suffix", motion->labelHighestPositionOrdinalIndicator),
      Has("best mark", motion->labelHighestPositionNewBest), Has("best badge", motion->spriteHighestPositionLeagueBadge),
      Has("best glow", motion->psHighestPositionNewBestExplodeGlow),
      Has("best sparks 1", motion->psHighestPositionNewBestExplodeSparks1),
      Has("best sparks 2", motion->psHighestPositionNewBestExplodeSparks2),
      Has("best point sparks", motion->psHighestPositionPointSparksAbove), Has("wins box", motion->tContianerMostWins),
      Has("wins background", motion->spriteMostWinsBackground), Has("wins title", motion->labelMostWinsTitle),
      Has("wins", motion->labelMostWins), Has("wins mark", motion->labelMostWinsNewBest),
      Has("wins badge", motion->spriteMostWinsLeagueBadge), Has("wins glow", motion->psMostWinsNewBestExplodeGlow),
      Has("wins sparks 1", motion->psMostWinsNewBestExplodeSparks1),
      Has("wins sparks 2", motion->psMostWinsNewBestExplodeSparks2),
      Has("wins point sparks", motion->psMostWinsPointSparksAbove), Has("tap label", motion->labelTapToContinue)};
  for (const auto& [name, set] : parts) EXPECT_TRUE(set) << name;
  // Each tier its own ring colour and effects; the three results their own colours.
  std::set<std::tuple<float, float, float>> rings;
  // Holds addresses, so an effect used by two tiers is stored once and the total falls short.
  std::set<const Engine::ParticleSystem*> effects;
  for (int32_t tier = 1; tier <= Tweens::Tiers; ++tier) {
    const Engine::Color c = motion->RingColorOfTier(tier);
    EXPECT_FLOAT_EQ(c.a, 1) << tier;
    rings.insert({c.r, c.g, c.b});
    // Tiers count from 1 and the arrays from 0, so tier 3 is at index 2.
    for (const auto& e : motion->psTierIdle[static_cast<size_t>(tier - 1)]) effects.insert(e.Get());
    for (const auto& e : motion->psTierPromotion[static_cast<size_t>(tier - 1)])
      EXPECT_EQ(e.Get() != nullptr, tier > 1) << "only tiers 2 to 7 promote into, tier " << tier;
  }
  EXPECT_EQ(rings.size(), 7u);
  // A missing effect would add a null entry. It is removed before counting so that it cannot make
  // up for one of the 7 * 6 = 42.
  effects.erase(nullptr);
  EXPECT_EQ(effects.size(), 42u) << "six idle effects per tier, none shared";
  EXPECT_NE(motion->colorUiPromotion, motion->colorUiRelegation);
  EXPECT_NE(motion->colorUiPromotion, motion->colorUiStay);
  EXPECT_NE(motion->colorUiRelegation, motion->colorUiStay);

  // This and the next check describe the start of the animation and must come before the wait
  // below, which runs it to its end.
  EXPECT_FALSE(Active(result->buttonHidePopup)) << "no tap target while the result comes in";
  EXPECT_EQ(motion->labelCurrentPosition->labelController.nonLocalizedText, "0") << "the meter counts up from nothing";
  // The tap target turning active is the sign that the animation is over, so the final texts can
  // be read from here on.
  ASSERT_TRUE(host.RunUntil([&] { return Active(result->buttonHidePopup); }, 1500));
  EXPECT_EQ(motion->labelCurrentPosition->labelController.nonLocalizedText, "7");
  EXPECT_EQ(motion->labelPlayersInLeague->labelController.nonLocalizedText, "/20");
  EXPECT_EQ(motion->labelHighestPosition->labelController.nonLocalizedText, "7");
  EXPECT_EQ(motion->labelMostWins->labelController.nonLocalizedText, "12");
  EXPECT_TRUE(motion->labelHighestPositionNewBest->GetGameObject()->ActiveSelf()) << "the first league end sets both";
  EXPECT_TRUE(motion->labelMostWinsNewBest->GetGameObject()->ActiveSelf());
  // After a promotion the ring ends in the colour of the tier entered, not of the one left.
  EXPECT_TRUE(SameRgb(motion->spriteRingGlowLeft->GetColor(), motion->RingColorOfTier(3))) << "promoted out of tier 2";
  EXPECT_TRUE(motion->psTierIdle[2][0]->IsPlaying()) << "tier 3's set goes on round the new badge";
  // Leagues count from 0 while this sprite's number is one higher, so league 3 shows badge4.
  EXPECT_EQ(motion->spriteLeagueBadge->SpriteName(), "badge4") << "league 3's badge";
  EXPECT_FLOAT_EQ(motion->wovenBackgroundController->spriteBackground->Alpha(), 1) << "the woven background is in";

  // The screen that comes to the front must be the very object examined above, and it has to be in
  // front before it is clicked.
  ASSERT_EQ(AwaitResult(), result);
  result->buttonHidePopup->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::PVPMainView; }, 400));
  // The default is true, so a key that is merely absent would fail: closing the screen has to have
  // written false.
  EXPECT_FALSE(Save().GetBool(ChangeTier::EndLeagueKey, true));
  // The stored league is not moved up to 3 by closing the result. The default -1 would expose a
  // deleted key.
  EXPECT_EQ(Save().GetInt(Main::LastTierKey, -1), 2) << "the league left stays stored";
}

TEST_F(LeagueEndFlowTest, TheDebugLeagueEndWritesWhatTheServerWouldAndOnlyInADeveloperBuild) {
  // Both texts are filled and the counter set to 9 so that clearing them can be seen. The flag is
  // put back to false because the fixture had set it, which would hide whether the debug action
  // writes it.
  Save().SetString(Main::CurrentPositionLeagueKey, "a;1;");
  Save().SetString(Main::LastPositionLeagueKey, "a;2;");
  Save().SetBool(ChangeTier::EndLeagueKey, false);
  Save().SetInt(SharedManager::Old3v3CounterKey, 9);
  {
    // Lasts to the end of this block, so the developer setting below does not overlap with it. In
    // a release build the click must leave the flag, the counter and the debug switch as they
    // were.
    Engine::ScopedDeveloperBuild release(false);
    VARNDebugManager::ClickLeagueEnd();
    EXPECT_FALSE(Save().GetBool(ChangeTier::EndLeagueKey, false));
    EXPECT_EQ(Save().GetInt(SharedManager::Old3v3CounterKey, 0), 9);
    EXPECT_FALSE(ChangeTier::debug);
  }
  Engine::ScopedDeveloperBuild developer(true);
  VARNDebugManager::ClickLeagueEnd();
  EXPECT_TRUE(Save().GetBool(ChangeTier::EndLeagueKey, false));
  // Goes from the fixture's 2 to 0. The defaults in these reads differ from the expected values,
  // so a key that was never written cannot pass for one that was.
  EXPECT_EQ(Save().GetInt(Main::LastTierKey, -1), 0);
  EXPECT_EQ(Save().GetInt(SharedManager::Old3v3CounterKey, -1), 0);
  EXPECT_EQ(Save().GetString("leagueReward", ""), "Big");
  EXPECT_EQ(Save().GetString(Main::CurrentPositionLeagueKey, "x"), "");
  EXPECT_EQ(Save().GetString(Main::LastPositionLeagueKey, "x"), "");
  EXPECT_TRUE(ChangeTier::debug);
}

}  // namespace
}  // namespace Quenthal
