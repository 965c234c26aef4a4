// The trophy road's section views on the shipped templates: set-up (start
// cap, order number, rank badge and thresholds), the first section's zero
// requirement, the badge's safe zones during an animated fill, the end
// elements' looks, and the next-goal marker's heights.

#include "screens/league/UITrophyRoadSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "tests/screens/league/TrophyRoadFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using State = TrophyRoadRewardState;
using SetupData = UITrophyRoadSectionRewardsSetupData;
using BadgeState = SetupData::RankBadgeState;

// 0 (gold), 100, 200 (both Bronze3), 300 (no rank), then chests Regular,
// Grand, Sparking and Boss.
constexpr const char* kRoad = R"({"jsonRevision":1,"settings":{},"trophyRoad":[
  {"id":0,"trophiesReq":0,"rank":0,"reward":0,"currency":0,"quantity":500,"fallId":-1},
  {"id":1,"trophiesReq":100,"rank":1,"reward":0,"currency":0,"quantity":5,"fallId":-1},
  {"id":2,"trophiesReq":200,"rank":1,"reward":0,"currency":1,"quantity":5,"fallId":-1},
  {"id":3,"trophiesReq":300,"rank":0,"reward":1,"chest":0,"quantity":1,"fallId":-1},
  {"id":4,"trophiesReq":400,"rank":0,"reward":1,"chest":14,"quantity":1,"fallId":-1},
  {"id":5,"trophiesReq":500,"rank":0,"reward":1,"chest":15,"quantity":1,"fallId":-1},
  {"id":6,"trophiesReq":600,"rank":0,"reward":1,"chest":16,"quantity":1,"fallId":-1}],
  "fallbacks":[]})";

// Opens a road of seven sections, 100 trophies apart, and reads the state that its views are left
// in. A test takes the strip from Open, picks a view with At or a reward with Box, then checks
// what opening gave or drives SetProgress by hand. Tests that drive the bar or read badge states
// wait for EntranceOver first, so that the entrance has no part in the values. The look helpers
// compare two parts of a section with default set-up data, so a section caught between the two
// looks matches neither of them.
class TrophyRoadSectionViewTest : public TrophyRoadTests::TrophyRoadScreenFixture {
 protected:
  static float LabelY(UITrophyRoadSection& s) { return s.labelTrophiesRequirement->GetTransform()->LocalPosition().y; }
  // A colour tween lands within a rounding of its end.
  static bool Near(Engine::Color a, Engine::Color b) {
    // Alpha is compared like the other channels, so a part that has the right colour but is still
    // fading does not count as arrived.
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
  }
  static bool ReachedLook(UITrophyRoadSection& s) {
    const SetupData defaults;
    // The line sprite and the requirement label must both match. A false answer here therefore
    // does not prove the unreached look, which has its own check.
    return Near(s.spriteSectionEnd->GetColor(), defaults.colorSpriteSectionTrophiesLineReached) &&
           Near(s.labelTrophiesRequirement->Color(), defaults.colorLabelSectionTrophiesReqReached);
  }
  static bool UnreachedLook(UITrophyRoadSection& s) {
    const SetupData defaults;
    return Near(s.spriteSectionEnd->GetColor(), defaults.colorSpriteSectionTrophiesLineNotReached) &&
           Near(s.labelTrophiesRequirement->Color(), defaults.colorLabelSectionTrophiesReqNotReached);
  }
};

TEST_F(TrophyRoadSectionViewTest, TheFirstSectionAsksForNothingAndIsReachedAtZero) {
  // The capture has to exist before Open, because the line about section 0 is logged while the
  // road is being set up.
  Testing::LogCapture log;
  Strip* strip = Open(kRoad, 0, 0);
  ASSERT_NE(strip, nullptr);
  UITrophyRoadSection* first = At(*strip, 0);
  // Section 0 requires 0 trophies, so its span is 0 and a plain division of progress by span would
  // have no usable result. The view has to settle on exactly 1 instead.
  EXPECT_EQ(first->progressBarValue, 1) << "a section as wide as no trophies is full";
  EXPECT_EQ(Box(*strip, 0)->currentRewardState, State::Reached);
  EXPECT_TRUE(log.Contains("Trophy road: section 0 reached"));
  EXPECT_TRUE(first->spriteSectionStart->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(At(*strip, 1)->spriteSectionStart->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(first->labelSectionId.Get()), "0");
  EXPECT_EQ(Text(At(*strip, 2)->labelSectionId.Get()), "2");
  EXPECT_EQ(Text(At(*strip, 2)->labelTrophiesRequirement.Get()), "200");
  EXPECT_EQ(Box(*strip, 1)->currentRewardState, State::NotReached);
}

TEST_F(TrophyRoadSectionViewTest, RanksDressTheBadgeAndTheLaterSectionOfARankSetsItsThreshold) {
  Strip* strip = Open(kRoad, 0, 0);
  ASSERT_NE(strip, nullptr);
  UITrophyRoadSection* none = At(*strip, 3);
  EXPECT_FALSE(none->containerRank->ActiveSelf());
  // Without a badge the label stands at -32.44, and with one at -42.46, about 10 units lower to
  // make room for it.
  EXPECT_FLOAT_EQ(LabelY(*none), -32.44f);
  // Sections 0 and 3 to 6 have rank 0, yet none of them may leave an entry under None in the
  // thresholds.
  EXPECT_EQ(strip->trophyRoadRanksThresholds.count(TrophyRoadRank::None), 0u);
  // Shrink and restore do nothing without a rank.
  none->SetRankSafeZoneAffectedMax(true);
  EXPECT_EQ(none->currentRankBadgeState, BadgeState::Maximized);
  EXPECT_FLOAT_EQ(LabelY(*none), -32.44f);

  UITrophyRoadSection* ranked = At(*strip, 1);
  EXPECT_TRUE(ranked->containerRank->ActiveSelf());
  EXPECT_EQ(ranked->spriteRank->SpriteName(), "trophyRoadRankBronze3");
  EXPECT_FLOAT_EQ(ranked->spriteRank->GetTransform()->LocalScale().x, 0.55f);
  EXPECT_FLOAT_EQ(ranked->spriteRankMask->GetTransform()->LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(LabelY(*ranked), -42.46f);
  // Sections 1 and 2 share the rank and ask for 100 and 200. The second write replaces the first,
  // so the set-up order of the sections decides the threshold.
  EXPECT_EQ(strip->trophyRoadRanksThresholds.at(TrophyRoadRank::Bronze3), 200) << "the later of the two";
}

// 0.5 to 1 on a ranked section whose next is empty: the badge ducks as the
// edge passes 0.87, the section turns reached and the badge flashes at 1,
// and the reward turns Reached at the end since the trophies reach 100.
TEST_F(TrophyRoadSectionViewTest, AnAnimatedFillShrinksTheBadgeNearItsEndAndFlashesItWhenFull) {
  Strip* strip = Open(kRoad, 50, 50);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  UITrophyRoadSection* s = At(*strip, 1);
  // Section 1 runs from 0 to 100 trophies, so 50 of them fill (50 - 0) / 100 = 0.5 of its bar.
  ASSERT_NEAR(s->progressBarValue, 0.5f, 1e-5);
  ASSERT_EQ(s->currentRankBadgeState, BadgeState::Maximized);
  // The trophy count is raised before the fill starts, because the reward's state at the end of
  // the fill depends on it and not on the bar alone.
  road->trophiesCollected = 100;
  // In these tests the second argument is false for an animated fill and true for one set at once,
  // and the third is true only in the calls on the last section.
  s->SetProgress(1, false, false, 1);
  // Stopping just past 0.8 leaves a gap before 0.87. A fill so quick that one step crossed the
  // whole gap would fail the next check although the zone itself was right.
  ASSERT_TRUE(host.RunUntil([&] { return s->progressBarValue > 0.8f; }, 200));
  EXPECT_EQ(s->currentRankBadgeState, BadgeState::Maximized) << "not yet in the zone";
  bool flashed = false, shrankBeforeFull = false;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // The flash is short and its mask is off again by the end of the test, so it has to be
        // sampled at every step and remembered.
        flashed = flashed || s->spriteRankMask->GetGameObject()->ActiveSelf();
        shrankBeforeFull =
            shrankBeforeFull || (s->progressBarValue < 1 && s->currentRankBadgeState == BadgeState::Minimized);
        // A full bar alone does not end the wait. The tween must be gone too, so that what happens
        // at its end, such as the reward turning Reached, is done before the checks below.
        return s->progressBarValue >= 1 && !Engine::Tweens::IsTweening(UITrophyRoadSection::ProgressTweenId);
      },
      200));
  EXPECT_EQ(s->currentRankBadgeState, BadgeState::Minimized);
  EXPECT_TRUE(shrankBeforeFull) << "it ducks on the way, not only once full";
  EXPECT_TRUE(flashed);
  EXPECT_EQ(Box(*strip, 1)->currentRewardState, State::Reached);
  // The badge's state is already Minimized here, but its position, the colours and the flash get
  // another second to settle before they are compared with their end values.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(s->containerRank->GetTransform()->LocalPosition().y, UITrophyRoadSection::RankMinimizedY);
  EXPECT_TRUE(ReachedLook(*s));
  EXPECT_FALSE(s->spriteRankMask->GetGameObject()->ActiveSelf()) << "the flash is over";
}

TEST_F(TrophyRoadSectionViewTest, TheEdgeMovingOnKeepsThePreviousBadgeSmallUntilPastTheZone) {
  Strip* strip = Open(kRoad, 100, 100);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  UITrophyRoadSection* before = At(*strip, 1);
  UITrophyRoadSection* next = At(*strip, 2);
  // The edge is first put at the very start of section 2, so the animated fill that follows has to
  // cross the whole zone beside the badge of section 1.
  next->SetProgress(0, true, false, 0);
  next->SetProgress(0.5f, false, false, 1);
  auto edge = [&] { return next->spriteProgressBarThumb->GetTransform()->LocalScale().x; };
  ASSERT_TRUE(host.RunUntil([&] { return edge() > 0.02f; }, 100));
  StepSeconds(0);
  // Confirms that the edge is still inside the zone, which ends at 0.13. Without this a fast fill
  // could leave the zone and make the check of the small badge meaningless.
  ASSERT_LE(edge(), 0.13f);
  EXPECT_EQ(before->currentRankBadgeState, BadgeState::Minimized);
  ASSERT_TRUE(host.RunUntil([&] { return edge() > 0.2f; }, 100));
  // The wait ends as soon as the edge is past 0.2. One more step lets the badge respond to that
  // position before its state is read.
  host.Step();
  EXPECT_EQ(before->currentRankBadgeState, BadgeState::Maximized);
}

// A road opened with its edge in a later section: the passed badges stand
// full size, but the one just before an edge still in its zone stays small.
TEST_F(TrophyRoadSectionViewTest, ARoadSetAtOnceLeavesOnlyTheBadgeBesideTheEdgeSmall) {
  // Both counts lie in section 3, which runs from 200 to 300. At 250 the edge is at 50 / 100 =
  // 0.5, well past the zone, and at 205 it is at 5 / 100 = 0.05, still inside it. Only section 2
  // touches that edge, so section 1 is full size in both cases.
  const struct {
    int32_t trophies;
    BadgeState first, second;
  } cases[] = {
      {250, BadgeState::Maximized, BadgeState::Maximized},
      {205, BadgeState::Maximized, BadgeState::Minimized},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trophies);
    Strip* strip = Open(kRoad, c.trophies, c.trophies);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
    ASSERT_EQ(strip->currentSection.Get(), At(*strip, 3));
    EXPECT_EQ(At(*strip, 1)->currentRankBadgeState, c.first);
    EXPECT_EQ(At(*strip, 2)->currentRankBadgeState, c.second);
    // The screen has to be closed and its instance gone before the next case opens a road, or that
    // case could meet the strip of the one before.
    Settle();
    while (Front()) CloseFront();
    ASSERT_TRUE(host.RunUntil([] { return TrophyRoadPopupController::instance() == nullptr; }, 100));
    Settle();
  }
}

TEST_F(TrophyRoadSectionViewTest, AFillSetAtOnceTakesTheLookWithoutAFlashAndAnEqualOneOnTheLastUnsetsIt) {
  Strip* strip = Open(kRoad, 0, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  UITrophyRoadSection* s = At(*strip, 1);
  s->SetProgress(1, true, false, 0);
  // No step runs between the call and this check, so a fill set at once must apply its colours
  // directly and not through a tween.
  EXPECT_TRUE(ReachedLook(*s));
  EXPECT_FALSE(s->spriteRankMask->GetGameObject()->ActiveSelf());

  UITrophyRoadSection* last = At(*strip, strip->sections.size() - 1);
  last->SetProgress(1, true, true, 0);
  ASSERT_TRUE(ReachedLook(*last));
  // Back to empty, then up to a half: a rise keeps the look.
  last->ResetProgressThumb();
  // The reset makes this a rise from 0 to 0.5. Coming straight from 1 it would be a fall, and the
  // flag checked next would be false.
  last->SetProgress(0.5f, true, true, 0);
  ASSERT_TRUE(last->progressBarValueIsIncreased);
  ASSERT_TRUE(ReachedLook(*last));
  // The same half again is no rise: the look goes.
  last->SetProgress(0.5f, true, true, 0);
  // The flag needs a strictly greater value: 0.5 after 0.5 counts as no increase. On the last
  // section that is enough to take the reached look away, although the bar has not moved.
  EXPECT_FALSE(last->progressBarValueIsIncreased);
  EXPECT_TRUE(UnreachedLook(*last));
}

TEST_F(TrophyRoadSectionViewTest, TheNextGoalStandsAtItsRewardsHeightAndAShownOneStaysPut) {
  Strip* strip = Open(kRoad, 0, 0);
  ASSERT_NE(strip, nullptr);
  const struct {
    size_t section;
    // Currency gives 108 and the Regular chest 154, while the Grand, Sparking and Boss chests give
    // 0.
    float height;
  } cases[] = {{1, 108}, {3, 154}, {4, 0}, {5, 0}, {6, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(At(*strip, c.section)->GetNextGoalPosition(), c.height) << c.section;

  UITrophyRoadSection* goal = strip->nextGoalSection.Get();
  // Section 0 is already reached at 0 trophies, so the first goal still ahead is section 1.
  ASSERT_EQ(goal, At(*strip, 1));
  ASSERT_TRUE(goal->labelNextGoal->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(goal->containerNextGoal->GetTransform()->LocalPosition().y, 108);
  // 40 is none of the heights a section returns here, so a second show that placed the marker
  // again would be noticed.
  goal->containerNextGoal->GetTransform()->SetLocalPosition({0, 40, 0});
  goal->ShowNextGoal(true);
  EXPECT_FLOAT_EQ(goal->containerNextGoal->GetTransform()->LocalPosition().y, 40) << "a shown marker stays where it is";
  EXPECT_FLOAT_EQ(goal->labelNextGoal->Alpha(), 1);
  goal->HideNextGoal(false);
  EXPECT_FALSE(goal->isNextGoal);
  // No step runs after the hide, so with false the label's object has to be switched off within
  // the call itself.
  EXPECT_FALSE(goal->labelNextGoal->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quenthal
