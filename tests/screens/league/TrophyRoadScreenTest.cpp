// The trophy-road screen on its shipped template: the strip's sections with
// their bars and lookups, the progress animation's timing, the scroll's
// glide to a section, the reward boxes with their fallbacks and claims, and
// the season reset while the screen is open.

#include "screens/league/TrophyRoadPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/RewardIconPrefabs.h"
#include "net/server/RewardManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadScrollManager.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"
#include "tests/screens/league/TrophyRoadFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using State = TrophyRoadRewardState;
using Strip = UITrophyRoadSectionsController;

using TrophyRoadTests::Parse;

// Three sections at 100, 250 and 500: 50 gold, the Spearman (falling back
// to 30 diamonds) and a skin.
constexpr const char* kThree = R"({"jsonRevision":1,"settings":{},"trophyRoad":[
  {"id":0,"trophiesReq":100,"rank":1,"reward":0,"currency":0,"quantity":50,"fallId":-1},
  {"id":1,"trophiesReq":250,"rank":0,"reward":3,"character":5,"fallId":0},
  {"id":2,"trophiesReq":500,"rank":2,"reward":5,"skin":"7","fallId":-1}],
  "fallbacks":[{"id":0,"reward":0,"currency":1,"quantity":30}]})";

// `count` gold sections 100 apart.
std::string Road(int count) {
  // Section i covers the trophies from 100 * i up to 100 * (i + 1), so the number of a section can
  // be read off a total: Road(12) ends at 1200, where 1150 lies in section 11, and Road(20) ends
  // at 2000.
  std::string road;
  // The comma goes before each entry but the first, which keeps the array valid JSON; a count of 0
  // leaves it empty.
  for (int i = 0; i < count; ++i)
    road += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"trophiesReq":)" +
            std::to_string(100 * (i + 1)) + R"(,"reward":0,"quantity":5,"fallId":-1})";
  return R"({"jsonRevision":1,"settings":{},"trophyRoad":[)" + road + R"(],"fallbacks":[]})";
}

// Adds closing and reading helpers to the shared fixture. Open, used throughout, takes the road's
// JSON, then the trophy total from before the games and the total now. When the two differ, the
// strip first shows the old one and animates to the new one after the entrance.
class TrophyRoadScreenTest : public TrophyRoadTests::TrophyRoadScreenFixture {
 protected:
  // Every popup gone, the trophy road's too.
  void CloseAll() {
    // A popup is closed only after its entrance. The assertions in this helper return from the
    // helper alone, so a failure here is reported but does not stop the calling test.
    ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
    Settle();
    while (Front()) CloseFront();
    // The controller outlives the closing of its popup by some steps. Tests that open the screen
    // again need the old instance gone first, or they could read the old strip.
    ASSERT_TRUE(host.RunUntil([] { return TrophyRoadPopupController::instance() == nullptr; }, 100));
    Settle();
  }
  static bool InputOn() { return Engine::UIManager::Instance()->InputEnabled(); }
  static std::string Counter(const Strip& strip) { return strip.labelTrophiesCollected->labelController.nonLocalizedText; }
  // The bar's moving-edge effects that only a rise plays.
  static bool RiseEffectsEmitting(const Strip& strip) {
    // An effect whose reference is empty is passed over, so it counts as not emitting. One
    // emitting effect of the four is enough for true.
    for (const auto* ps : {&strip.psProgressBarWanderingSparksSetting, &strip.psProgressBarSparksUp,
                           &strip.psProgressBarSparksDown, &strip.psProgressBarMainGlow})
      if (ps->Get() && ps->Get()->IsEmitting()) return true;
    // Reached when none of the four emits, which is the expected answer for a resting bar and for
    // a falling one.
    return false;
  }
};

// The totals are written straight into the manager and SetProgress is called by hand, so the
// lookups and fills are checked without waiting for an animation.
TEST_F(TrophyRoadScreenTest, TheStripFindsTheCurrentSectionAndFillsTheBarsByTheTotal) {
  Strip* strip = Open(kThree, 0, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->sections.size(), 3u);
  // A section's own share is the distance from the requirement before it: 250 - 100 = 150.
  EXPECT_EQ(At(*strip, 1)->trophiesReqForThisSection, 150);
  EXPECT_EQ(At(*strip, 1)->GetGameObject()->Name(), "Container - Section - 1");
  EXPECT_EQ(strip->GetCurrentSection(), At(*strip, 0));
  EXPECT_EQ(At(*strip, 0)->progressBarValue, 0);

  // One total with the section indices that the different lookups should give for it. They are
  // kept apart because they disagree when the total sits exactly on a requirement.
  struct Case {
    int32_t total;
    int current, byAmount, centred;
    float currentFill;
    int next, previous;  // -1: none
  };
  // The fill is the part of the section's own share that is covered. For 300 that is (300 - 250) /
  // (500 - 250) = 0.2; for 600 it would be 1.4 and stops at 1. At 100 section 0 is still the
  // current one while the lookup by amount already gives section 1, and the previous section of
  // the first is the first itself.
  const Case cases[] = {
      {100, 0, 1, 1, 1, 1, 0},  // on a requirement: full, and the next one is centred
      {300, 2, 2, 2, 0.2f, -1, 1},
      {600, 2, 2, 2, 1, -1, 1},  // past the last: the last, full
  };
  // Turns the -1 of the table into a null pointer, which is what the neighbour lookups return past
  // the end of the strip.
  auto section = [&](int i) { return i < 0 ? nullptr : At(*strip, static_cast<size_t>(i)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    road->trophiesCollected = c.total;
    // Each case must begin with the bars at rest in the Set state, so that the values read below
    // come from this call to SetProgress.
    ASSERT_EQ(strip->currentProgressBarState, Strip::ProgressBarState::Set);
    strip->SetProgress(true);
    EXPECT_EQ(strip->GetCurrentSection(), At(*strip, c.current));
    EXPECT_EQ(strip->GetSectionByTrophiesAmount(c.total), At(*strip, c.byAmount));
    EXPECT_EQ(strip->CenterOnNextSection(), At(*strip, c.centred));
    EXPECT_EQ(strip->GetNextSection(), section(c.next));
    EXPECT_EQ(strip->GetPreviousSection(), section(c.previous));
    // The strip is moved by its container: a section is centred by shifting the container left by
    // that section's right edge, hence the minus sign.
    EXPECT_FLOAT_EQ(strip->containerScroll->LocalPosition().x, -At(*strip, c.centred)->GetRightEdgeHorizPos(1, false));
    EXPECT_NEAR(At(*strip, c.current)->progressBarValue, c.currentFill, 1e-5);
    // Sections before the current one must be full, whatever the case before left in them.
    for (int i = 0; i < c.current; ++i) EXPECT_EQ(At(*strip, i)->progressBarValue, 1) << i;
    // The edge marker rides on the fill.
    EXPECT_NEAR(At(*strip, c.current)->tProgressBarRightEdge->LocalPosition().x, strip->sectionWidth * c.currentFill,
                1e-3);
  }
  // Counted as 0, the amount falls in the first section, so the lookup gives a section and not
  // null.
  EXPECT_EQ(strip->GetSectionByTrophiesAmount(-40), At(*strip, 0)) << "a negative amount counts as 0";

  // A full bar reaches the reward only once the total has reached the requirement.
  Box(*strip, 0)->SetRewardState(State::NotReached, false);
  road->trophiesCollected = 60;
  // The request for 1.5 fills the bar completely, yet the total of 60 is below the requirement of
  // 100. This separates the look of the bar from the right to the reward.
  At(*strip, 0)->SetProgress(1.5f, true, false, 0);
  EXPECT_EQ(At(*strip, 0)->progressBarValue, 1) << "clamped";
  EXPECT_EQ(Box(*strip, 0)->currentRewardState, State::NotReached);
  road->trophiesCollected = 100;
  // The same full bar, now with the total at exactly 100: meeting the requirement is enough, it
  // need not be passed.
  At(*strip, 0)->SetProgress(1, true, false, 0);
  EXPECT_EQ(Box(*strip, 0)->currentRewardState, State::Reached);
}

// Going from 80 to 300 touches three sections: the rest of section 0, the whole of section 1 and a
// fifth of section 2. The test samples the three bars at chosen moments, then checks what is
// tidied up at the end.
TEST_F(TrophyRoadScreenTest, TheProgressAnimationSpreadsOverTheSectionsItCrosses) {
  Strip* strip = Open(kThree, 80, 300);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->setWithBeforeGamesTrophies) << "the bars first show the old total";
  EXPECT_TRUE(strip->progressWillTween);
  // 80 of the first section's 100 trophies.
  EXPECT_NEAR(At(*strip, 0)->progressBarValue, 0.8f, 1e-5);
  EXPECT_TRUE(strip->psProgressBarWanderingSparksIdle->IsEmitting()) << "idle sparks on the resting bar";
  EXPECT_FALSE(RiseEffectsEmitting(*strip));
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // The entrance has started it: n = 3, single = 1/3 - 0.1 = 0.2333 s.
  EXPECT_NEAR(strip->durationTweenProgressBarTotal, 1.4667f, 1e-4);
  EXPECT_FALSE(strip->setWithBeforeGamesTrophies);
  EXPECT_TRUE(RiseEffectsEmitting(*strip)) << "a rise sparkles";
  EXPECT_FALSE(strip->psProgressBarWanderingSparksIdle->IsEmitting());
  // Section k of the three starts at 0.2333 k s: the first two for 0.2333 s
  // towards full, the last for 1 s towards its own fill.
  struct Sample {
    // The expected bars at one moment. A bar in motion is checked by bounds and not by an exact
    // value, which keeps the test free of the easing curve and of the frame the sample lands on.
    double at;  // seconds since the animation started
    float s0, s1, s2;
    bool exact1, exact2;  // else s1 (s2) lies strictly between 0 and the value given
  };
  // The times avoid the turning points at 0.2333, 0.4667, 0.7 and 1.7 s, so that a step more or
  // less does not move a sample into the next phase.
  const Sample samples[] = {
      {0.20, 0.8f, 0, 0, true, true},    // section 0 not started yet
      {0.55, 1, 1, 0, false, true},      // section 0 full, section 1 on its way
      {0.65, 1, 1, 0, false, true},      // section 2 waits for 0.7 s
      {0.80, 1, 1, 0.2f, true, false},   // section 1 full, section 2 on its way
      {1.55, 1, 1, 0.2f, true, false},   // still short of 0.2 before 1.7 s
  };
  double now = 0;
  for (const Sample& t : samples) {
    SCOPED_TRACE(t.at);
    // The table holds times from the start of the animation while StepSeconds advances by a
    // length, so the part already played is taken off: from 0.20 to 0.55 it steps 0.35 s.
    StepSeconds(t.at - now);
    now = t.at;
    EXPECT_NEAR(At(*strip, 0)->progressBarValue, t.s0, 1e-5);
    if (t.exact1) {
      EXPECT_NEAR(At(*strip, 1)->progressBarValue, t.s1, 1e-5);
    } else {
      EXPECT_GT(At(*strip, 1)->progressBarValue, 0);
      EXPECT_LT(At(*strip, 1)->progressBarValue, t.s1);
    }
    if (t.exact2) {
      EXPECT_NEAR(At(*strip, 2)->progressBarValue, t.s2, 1e-5);
    } else {
      EXPECT_GT(At(*strip, 2)->progressBarValue, 0);
      // The margin makes the bar clearly short of its end. Without it a bar that had arrived at
      // 0.2 could pass through rounding alone.
      EXPECT_LT(At(*strip, 2)->progressBarValue, t.s2 - 1e-3);
    }
    // The counter waits out the line's fade (0.8 T = 1.17 s), then counts 80 -> 300.
    if (t.at < 1.1) {
      // Checked for the first four samples; at 1.55 s the count is under way and the text depends
      // on the frame.
      EXPECT_EQ(Counter(*strip), "80");
    }
  }
  // The last sample was at 1.55 s, inside the final second of the last bar, so section 2 is the
  // one still moving.
  EXPECT_EQ(strip->currentlyTweenedSection.Get(), At(*strip, 2));
  EXPECT_FLOAT_EQ(strip->GetProgressBarEdgeDuringTween(), At(*strip, 2)->tProgressBarRightEdge->LocalPosition().x);
  // The edge is -1 when no bar moves, so a positive value also proves that the animation is
  // running.
  EXPECT_GT(strip->GetProgressBarEdgeDuringTween(), 0);
  EXPECT_EQ(strip->containerProgressBarParticles->Parent(), At(*strip, 2)->tProgressBarRightEdge.Get())
      << "the sparks ride on the moving edge";
  // The flag is cleared at the very end of the animation, which makes it the signal to wait for
  // before reading the final state.
  ASSERT_TRUE(host.RunUntil([&] { return !strip->progressWillTween; }, 200));
  EXPECT_NEAR(At(*strip, 2)->progressBarValue, 0.2f, 1e-5);
  EXPECT_EQ(At(*strip, 1)->progressBarValue, 1);
  // The old total catches up with the new one, which leaves no difference to animate again.
  EXPECT_EQ(road->trophiesCollectedBeforeGames, 300);
  EXPECT_EQ(road->trophiesDifferenceAfterRefresh, 0);
  EXPECT_EQ(Counter(*strip), "300");
  // Position k puts the container at -(k + 1) section widths, so position 1 gives two widths.
  EXPECT_NEAR(strip->containerScroll->LocalPosition().x, -strip->sectionWidth * 2, 1e-3) << "scrolled to position 1";
  EXPECT_EQ(strip->GetProgressBarEdgeDuringTween(), -1) << "no bar moves";
  EXPECT_FALSE(RiseEffectsEmitting(*strip));
  EXPECT_TRUE(strip->psProgressBarWanderingSparksIdle->IsEmitting());
  // The idle sparks stay on the resting bar's edge as the player scrolls the strip.
  Engine::Transform* sparks = strip->containerProgressBarParticles.Get();
  // Both transforms are compared in world space, because the claim is that they move together and
  // not that they share a parent.
  const Engine::Transform* edge = At(*strip, 2)->tProgressBarRightEdge.Get();
  const float offset = sparks->Position().x - edge->Position().x;
  Engine::Vector3 scrolled = strip->containerScroll->LocalPosition();
  scrolled.x += 200;
  strip->containerScroll->SetLocalPosition(scrolled);
  EXPECT_NEAR(sparks->Position().x - edge->Position().x, offset, 1e-3) << "the sparks scroll with the bar";
  // The strip goes back by the same 200 units, so the shift leaves nothing behind for the checks
  // that follow.
  scrolled.x -= 200;
  strip->containerScroll->SetLocalPosition(scrolled);
  EXPECT_TRUE(InputOn());
  // The gold section's bar filled: its reward is reached, and saved.
  EXPECT_EQ(Box(*strip, 0)->currentRewardState, State::Reached);
  // The box and the manager each keep the state, so both are read.
  EXPECT_EQ(road->GetRewardState(0), State::Reached);
  EXPECT_FALSE(road->isMarkedForSave);
}

// A fall runs through the sections in the opposite order to a rise. The second half opens a long
// road to reach the lower bound of the time given to one section.
TEST_F(TrophyRoadScreenTest, ALossFallsBackAndTwelveSectionsTakeTheShortestStep) {
  Strip* strip = Open(kThree, 300, 150);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // Down the ladder: section 2 empties first, then section 1 falls to its fill.
  std::vector<const UITrophyRoadSection*> animated;
  // Sampled once before the loop as well, since the animation has already begun when the entrance
  // is over.
  bool sparkled = RiseEffectsEmitting(*strip);
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // Runs on each step and notes a section when it differs from the last one noted, which
        // gives the order of the bars without repeats. Steps on which no section is set are
        // skipped.
        const UITrophyRoadSection* now = strip->currentlyTweenedSection.Get();
        if (now && (animated.empty() || animated.back() != now)) animated.push_back(now);
        sparkled = sparkled || RiseEffectsEmitting(*strip);
        return !strip->progressWillTween;
      },
      200));
  // From 300 to 150 section 2 loses its 0.2 and section 1 goes from full to 50 / 150. Section 0
  // ends at 100, below both totals, so it must not appear.
  EXPECT_EQ(animated, (std::vector<const UITrophyRoadSection*>{At(*strip, 2), At(*strip, 1)}));
  EXPECT_FALSE(sparkled) << "a loss starts no bar particles";
  EXPECT_EQ(At(*strip, 2)->progressBarValue, 0);
  EXPECT_NEAR(At(*strip, 1)->progressBarValue, 50.0f / 150, 1e-5);
  EXPECT_EQ(Counter(*strip), "150");
  // The screen has to be gone before the next one is opened on another road.
  CloseAll();

  strip = Open(Road(12), 50, 1150);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // With n = 12 the formula would give 1/12 - 0.1, which is negative, so the step is held at 0.1
  // s: 11 * 0.1 + 1 = 2.1.
  EXPECT_NEAR(strip->durationTweenProgressBarTotal, 2.1f, 1e-4) << "single 0.1 s over twelve sections";
}

// Calls the scroll manager directly, so the glide is seen apart from the progress animation that
// also uses the strip.
TEST_F(TrophyRoadScreenTest, TheScrollGlidesToASectionWithTouchOffAndThenRunsItsAction) {
  Strip* strip = Open(kThree, 0, 0);
  ASSERT_NE(strip, nullptr);
  TrophyRoadScrollManager* scroll = strip->scrollManager.Get();
  Engine::UIItem* touch = scroll->backgroundUIItem.Get();
  int done = 0;
  // The counter shows that the action has run exactly once, not merely that it has run.
  scroll->GoToSection(2, 0.5f, TrophyRoadScrollManager::Action([&] { ++done; }));
  Step();
  EXPECT_FALSE(touch->Enabled());
  // Longer than the glide of 0.5 s, so the action and the return of the touch must both have
  // happened.
  StepSeconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(touch->Enabled());
  // Section 2 is the third one, so the container rests three section widths to the left.
  EXPECT_NEAR(strip->containerScroll->LocalPosition().x, -strip->sectionWidth * 3, 1e-3);
  // The index -1 stands for the place before the first section. No action is given here, which the
  // call must accept.
  scroll->GoToSection(-1, 0.25f);
  StepSeconds(0.3);
  EXPECT_NEAR(strip->containerScroll->LocalPosition().x, 30, 1e-3) << "the player card, with its margin";
}

TEST_F(TrophyRoadScreenTest, AnOwnedHeroShowsItsFallbackAndItsClaimPaysAndRecordsTheFallback) {
  // The hero is unlocked before the strip is built, because the box decides between the reward and
  // its fallback when it is set.
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Spearman, false, 0, false, "test");
  // In the saved map the key is the section and the value its state: 0 is not reached, 1 reached
  // and 2 claimed. Section 1 therefore starts as reached, ready to be claimed.
  Save().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, R"({"1":1})");
  road->LoadSections();
  Strip* strip = Open(kThree, 300, 300);
  ASSERT_NE(strip, nullptr);
  Settle();
  UITrophyRoadSectionRewardController* hero = Box(*strip, 1);
  EXPECT_TRUE(hero->isSetFromFallback);
  // The section itself offers a hero; the type now comes from fallback 0, the 30 diamonds.
  EXPECT_EQ(hero->currentRewardType, TrophyRoadRewardType::Currency);
  ASSERT_NE(hero->rewardControllerCurrency.Get(), nullptr);
  EXPECT_EQ(hero->currentRewardState, State::Reached);
  EXPECT_TRUE(hero->buttonClaimReward->GetGameObject()->ActiveSelf());

  // Read just before the click, so the payment is measured as a difference and does not depend on
  // the starting balance.
  const int32_t diamonds = shared->Diamonds();
  // Raises the button's event directly, which runs the same handler as a tap without needing the
  // box on screen.
  hero->buttonClaimReward->OnClick.Raise();
  EXPECT_EQ(shared->Diamonds(), diamonds + 30);
  // The payment is recorded under the section's index. The rebuilt box further down still has to
  // show the diamonds.
  EXPECT_EQ(road->GetFallbackState(1), 1);
  EXPECT_EQ(hero->currentRewardState, State::Claimed);
  EXPECT_FALSE(road->isMarkedForSave) << "a claim is saved at once";
  EXPECT_NE(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, "").find(R"("1":2)"), std::string::npos);
  // Time for the box to sink and the checkmark to fade in; the state itself had already changed
  // with the click.
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(hero->GetTransform()->LocalPosition().y, 62) << "lowered";
  EXPECT_FLOAT_EQ(hero->spriteCheckmark->Alpha(), 1) << "the checkmark has faded in";
  // The claimed state must stop a second payment even when the event still arrives.
  hero->buttonClaimReward->OnClick.Raise();
  EXPECT_EQ(shared->Diamonds(), diamonds + 30) << "claimed once";

  // Rebuilt, it keeps showing the fallback, claimed.
  hero->DestroyReward();
  hero->SetReward(road->sectionsTrophyRoad[1]);
  EXPECT_TRUE(hero->isSetFromFallback);
  EXPECT_EQ(hero->currentRewardState, State::Claimed);
  EXPECT_TRUE(hero->spriteCheckmark->GetGameObject()->ActiveSelf());
}

// A reward type without a view still follows its bar, but a claim must leave it alone. The second
// half sets a state the box already has.
TEST_F(TrophyRoadScreenTest, ASkinHasNoViewAndTheCurrentStateChangesNothing) {
  Strip* strip = Open(kThree, 600, 600);
  ASSERT_NE(strip, nullptr);
  UITrophyRoadSectionRewardController* skin = Box(*strip, 2);
  EXPECT_EQ(skin->CurrentView(), nullptr);
  EXPECT_EQ(skin->containerReward.Get(), nullptr);
  EXPECT_EQ(skin->currentRewardState, State::Reached) << "its bar filled";
  skin->ClaimReward();
  EXPECT_EQ(skin->currentRewardState, State::Reached) << "nothing to claim it with";

  // Cleared by hand so that a mark set by the next call would show.
  road->isMarkedForSave = false;
  Engine::Vector3 before = Box(*strip, 0)->GetTransform()->LocalPosition();
  // At 600 trophies this box is already reached, so asking for the same state with animation must
  // neither mark a save nor start a tween nor move the box.
  Box(*strip, 0)->SetRewardState(State::Reached, true);
  EXPECT_FALSE(road->isMarkedForSave);
  EXPECT_FALSE(Engine::Tweens::IsTweening(Box(*strip, 0)->GetTransform()));
  EXPECT_EQ(Box(*strip, 0)->GetTransform()->LocalPosition(), before);
}

// Follows one claim button through its whole life: hidden, landing with the flash, at rest, and
// faded out by the claim. The steps add up, so each check has its own time since the reward was
// reached.
TEST_F(TrophyRoadScreenTest, AReachedRewardsClaimButtonLandsWithItsFlashAndAClaimFadesItOut) {
  Strip* strip = Open(kThree, 0, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // Lets what the opening started come to rest, so the times below belong to the button alone.
  Settle();
  UITrophyRoadSectionRewardController* box = Box(*strip, 0);
  Engine::UIItem* button = box->buttonClaimReward.Get();
  ASSERT_EQ(box->currentRewardState, State::NotReached);
  // From here the clock of this test runs: the checks below come at 0.3, 0.55 and 1.55 s.
  box->SetRewardState(State::Reached, true);
  // Hidden and enlarged until the box has risen half way.
  EXPECT_FALSE(box->spriteButtonClaimBackground->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(box->labelClaim->Alpha(), 0);
  EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1.3f);
  // The button's entrance starts at 0.15 s; its sparks burst 0.3 s later.
  StepSeconds(0.3);
  EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(box->spriteButtonClaimMaskOutline->GetGameObject()->ActiveSelf()) << "the flash is on";
  EXPECT_TRUE(box->psClaimGlowBelow->IsEmitting());
  EXPECT_TRUE(box->psClaimWanderingSparksAbove->IsEmitting());
  EXPECT_FALSE(box->psClaimExplodeSparksAbove->IsPlaying()) << "not before it lands";
  // Now at 0.55 s, a little after the burst began.
  StepSeconds(0.25);
  EXPECT_TRUE(box->psClaimExplodeSparksAbove->IsPlaying());
  // Long enough for the scale, the fades and the outlines to reach their final values, which are
  // then compared as exact floats.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(box->spriteButtonClaimBackground->Alpha(), 1);
  EXPECT_FLOAT_EQ(box->labelClaim->Alpha(), 1);
  EXPECT_EQ(box->spriteButtonClaimMaskOutline->Dimensions(), (Engine::Vector2{868, 292}));
  EXPECT_EQ(box->spriteButtonClaimOutline->Dimensions(), (Engine::Vector2{506, 192}));
  for (const auto* flash : {&box->spriteButtonClaimOutline, &box->spriteButtonClaimMask, &box->spriteButtonClaimMaskOutline})
    EXPECT_FALSE(flash->Get()->GetGameObject()->ActiveSelf()) << "the flash is over";
  EXPECT_FLOAT_EQ(box->GetTransform()->LocalPosition().y, 108) << "raised";

  // The claim stops the particles in the same call, while the button needs the time stepped below
  // to fade before it is switched off.
  box->SetRewardState(State::Claimed, true);
  EXPECT_FALSE(box->psClaimGlowBelow->IsEmitting()) << "the glow fades out at once";
  EXPECT_FALSE(box->psClaimWanderingSparksAbove->IsEmitting());
  EXPECT_TRUE(button->GetGameObject()->ActiveSelf()) << "the button fades before it goes";
  StepSeconds(0.3);
  EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(box->labelClaim->Alpha(), 0);
}

// A claim while the button is still landing ends its flash with it: the
// mask and outlines do not stay lit over the fading button.
TEST_F(TrophyRoadScreenTest, AClaimDuringTheLandingPutsOutTheFlashAtOnce) {
  Strip* strip = Open(kThree, 0, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // Without this rest the box could still be moving from the opening when its landing is timed.
  Settle();
  UITrophyRoadSectionRewardController* box = Box(*strip, 0);
  box->SetRewardState(State::Reached, true);
  StepSeconds(0.35);  // the button's entrance began at 0.15 s: the mask is lit
  // Guards the test itself: had the mask not been lit yet, the check that the claim puts it out
  // would prove nothing.
  ASSERT_TRUE(box->spriteButtonClaimMask->GetGameObject()->ActiveSelf());
  ASSERT_GT(box->spriteButtonClaimMask->Alpha(), 0.3f);
  box->SetRewardState(State::Claimed, true);
  // No step comes between the claim and this loop, so the flash must go out within the call and
  // not by a tween.
  for (const auto* flash : {&box->spriteButtonClaimOutline, &box->spriteButtonClaimMask, &box->spriteButtonClaimMaskOutline})
    EXPECT_FALSE(flash->Get()->GetGameObject()->ActiveSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(box->buttonClaimReward->GetGameObject()->ActiveSelf()) << "the button faded away";
  CloseAll();
}

// The hero needs 250 trophies. A best of 200 falls short of it and one of 300 passes it, while the
// present total of 120 is below it in both passes.
TEST_F(TrophyRoadScreenTest, ASeasonResetGrantsAHeroReachedLastSeasonOnlyWhenItsBestReachedIt) {
  for (const int32_t best : {200, 300}) {
    SCOPED_TRACE(best);
    // Written anew in each pass, because the reset of the pass before has changed the saved
    // states: section 0 claimed, section 1 reached.
    Save().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, R"({"0":2,"1":1})");
    road->LoadSections();
    // 200 first: that one must leave the hero locked for the next.
    shared->seasonScore = best;
    // The flag is raised before the opening, so the reset happens as the strip is built and no
    // falling bars are involved.
    road->SetSeasonResetAvailable(true);
    Strip* strip = Open(kThree, 120, 120);
    ASSERT_NE(strip, nullptr);
    // Set back at the building, as the flag waits: section 1 is past the total.
    EXPECT_EQ(Box(*strip, 1)->currentRewardState, State::NotReached);
    EXPECT_EQ(Box(*strip, 0)->currentRewardState, State::Claimed) << "before the current section";
    EXPECT_EQ(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Spearman), best >= 250);
    EXPECT_EQ(Box(*strip, 1)->isSetFromFallback, best >= 250) << "the granted hero's place takes the fallback";
    // The flag is used up by the reset; if it stayed, the next opening would reset once more.
    EXPECT_FALSE(road->SeasonResetAvailable());
    CloseAll();
  }
}

TEST_F(TrophyRoadScreenTest, AResetWhileOpenLocksTheInputLetsTheBarsFallThenResetsAndPays) {
  // Twenty gold sections 100 apart, all claimed, the player at 1800.
  std::string claimed = "{";
  // Builds the saved map with the value 2 for each section, including sections 18 and 19, which
  // lie above the total of 1800.
  for (int i = 0; i < 20; ++i) claimed += (i ? "," : "") + std::string("\"") + std::to_string(i) + "\":2";
  Save().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, claimed + "}");
  road->LoadSections();
  Strip* strip = Open(Road(20), 1800, 1800);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  Settle();
  EXPECT_TRUE(InputOn());
  TrophyRoadPopupTweens* tweens = TrophyRoadPopupController::instance()->tweensController.Get();
  // Section 19 asks for 2000 trophies, more than the player has now, so its claimed state can go
  // back only through the reset.
  constexpr size_t last = 19;

  OPLUX::RewardInfo info;
  // The score waits in the reward manager under the highscore entry; the reset takes it and turns
  // it into diamonds at its end.
  info.score = 2100;
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{{"highscore", {}, info}});
  // The total drops while the screen is open, so the bars still show 1800 when the reset is asked
  // for and have something to fall through.
  Trophies(1200);
  road->SetSeasonResetAvailable(true);
  Testing::LogCapture log;
  TrophyRoadManager::InitiateSeasonResetOnOpenScreen.IfPresent();
  EXPECT_TRUE(log.Contains("INITIATING SEASON RESET: True"));
  // Until the bars have fallen to 1200 the input stays off and nothing is reset.
  bool fell = false;
  // The cleared flag marks the moment of the reset. Each step before it checks that the input is
  // off, no toast shows and the last section is still claimed, which proves the order: bars first,
  // reset second.
  ASSERT_TRUE(host.RunUntil(
      [&] {
        if (!road->SeasonResetAvailable()) return true;
        EXPECT_FALSE(InputOn());
        EXPECT_FALSE(tweens->ToastShowing());
        EXPECT_EQ(Box(*strip, last)->currentRewardState, State::Claimed);
        // Section 16 is full at 1700, so it starts full at 1800 and must drop on the way to 1200.
        fell = fell || At(*strip, 16)->progressBarValue < 1;
        return false;
      },
      400));
  EXPECT_TRUE(fell) << "the bars fall";
  // 1200 is exactly the requirement of section 11, which therefore stays full, and section 12
  // begins there with nothing.
  EXPECT_NEAR(At(*strip, 11)->progressBarValue, 1, 1e-5) << "1200 fills the section up to 1200";
  EXPECT_EQ(At(*strip, 12)->progressBarValue, 0);
  EXPECT_TRUE(tweens->ToastShowing());
  EXPECT_EQ(Box(*strip, 10)->currentRewardState, State::Claimed) << "before the current section";
  EXPECT_EQ(Box(*strip, 11)->currentRewardState, State::Claimed) << "the current section, reached again";
  // Sections 12 to 19 ask for 1300 and more, above the new total, so the reset sets them back.
  for (size_t i = 12; i <= last; ++i) EXPECT_EQ(Box(*strip, i)->currentRewardState, State::NotReached) << i;
  EXPECT_EQ(road->GetRewardState(last), State::NotReached) << "saved";
  EXPECT_TRUE(InputOn());
  // The payment comes after the reset with its own popup, so it gets its own wait.
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::DiamondsReceived; }, 400));

  // Without a change of trophies: no animation, the toast and the reset at once.
  CloseFront();
  // Put back to claimed so that the second reset has something visible to undo.
  Box(*strip, last)->SetRewardState(State::Claimed, false);
  road->SetSeasonResetAvailable(true);
  // Equal totals mean there is nothing to animate, so the checks below follow the call without a
  // single step.
  road->trophiesCollectedBeforeGames = road->trophiesCollected;
  TrophyRoadManager::InitiateSeasonResetOnOpenScreen.IfPresent();
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Box(*strip, last)->currentRewardState, State::NotReached);
  EXPECT_FALSE(road->SeasonResetAvailable());
  EXPECT_TRUE(tweens->ToastShowing());

  // A remote reward table that does not read pays nothing, but the reset
  // still goes through to its end and is saved.
  Settle();
  // Taken after the screen has settled, so the first payment is already in it.
  const int32_t diamonds = shared->Diamonds();
  // The first table is an array where scores should be keys; the second has the right shape but a
  // word in place of the amount.
  for (const char* table : {"[1000, 100]", R"({"1000":"lots"})"}) {
    SCOPED_TRACE(table);
    plugins.remote["_GAME_REWARDS_FOR_RESETTING_TROPHIES"] = table;
    // Set in each pass, since the reset empties the list even when it pays nothing.
    OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{{"highscore", {}, info}});
    Box(*strip, last)->SetRewardState(State::Claimed, false);
    road->SetSeasonResetAvailable(true);
    Testing::LogCapture broken;
    TrophyRoadManager::InitiateSeasonResetOnOpenScreen.IfPresent();
    // The reset writes its own progress line at error level, so one of the two is expected in a
    // healthy run as well; the next line counts it apart.
    EXPECT_EQ(broken.Count(Engine::LogType::Error), 2u) << "the reset's own line and the table's";
    EXPECT_EQ(broken.Count(Engine::LogType::Error, "INITIATING SEASON RESET: True"), 1u);
    EXPECT_EQ(Box(*strip, last)->currentRewardState, State::NotReached);
    EXPECT_EQ(Parse(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, ""))[std::to_string(last)].GetInt(),
              std::optional<int32_t>(0)) << "saved";
    EXPECT_FALSE(road->SeasonResetAvailable());
    EXPECT_TRUE(OPLUX::RewardManager::Rewards()->empty()) << "the reward is taken";
    // A few steps give a popup the chance to open before the test claims that none did.
    Step(3);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Type, EnumPopup::TrophyRoad) << "no diamonds popup over the road";
    EXPECT_EQ(shared->Diamonds(), diamonds);
  }
}

// The strip keeps the back key and the touch input off while its bars move,
// through its own holds: another screen's level survives the animation's
// end, and a screen destroyed mid-animation gives back only what it took.
TEST_F(TrophyRoadScreenTest, TheAnimationHoldsTheKeyAndInputAndGivesBackOnlyItsOwn) {
  // Two ways to start the animation and two ways to end it; the holds must balance in all four
  // combinations.
  struct Case {
    const char* name;
    bool seasonReset;  // the bars fall for a reset while open, else they rise after the entrance
    bool destroyedMidway;
  };
  const Case cases[] = {
      {"after the entrance", false, false},
      {"after the entrance, destroyed midway", false, true},
      {"for a season reset", true, false},
      {"for a season reset, destroyed midway", true, true},
  };
  VARNBackButtonManager& back = *VARNBackButtonManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hold from outside, taken before the strip's. The strip must not release it, whichever way
    // its own animation ends.
    Engine::LockToken other = VARNBackButtonManager::Hold("another screen");
    // The reset cases open with equal totals, so nothing moves until the reset is asked for. The
    // others start their rise from the entrance.
    Strip* strip = c.seasonReset ? Open(kThree, 450, 450) : Open(kThree, 80, 300);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
    if (c.seasonReset) {
      Settle();
      EXPECT_TRUE(InputOn());
      Trophies(120);
      road->SetSeasonResetAvailable(true);
      TrophyRoadManager::InitiateSeasonResetOnOpenScreen.IfPresent();
    }
    EXPECT_FALSE(InputOn());
    // One level belongs to the other screen and one to the strip.
    EXPECT_EQ(back.LockCounter(), 2);
    StepSeconds(0.3);
    if (c.destroyedMidway) {
      // Makes sure the destruction really comes in the middle; after the end there would be no
      // hold left to give back.
      ASSERT_TRUE(strip->progressWillTween || road->SeasonResetAvailable()) << "still animating";
      Engine::Object::Destroy(TrophyRoadPopupController::instance()->GetGameObject());
      Settle();
    } else {
      // Both conditions are needed: a reset is pending until the bars have fallen, and a rise has
      // no reset at all.
      ASSERT_TRUE(host.RunUntil([&] { return !strip->progressWillTween && !road->SeasonResetAvailable(); }, 400));
    }
    EXPECT_TRUE(InputOn());
    // The names are compared as well as the count, so releasing the wrong hold would be noticed
    // even with the right number left.
    EXPECT_EQ(back.LockHolders(), std::vector<std::string>{"another screen"});
    EXPECT_EQ(back.LockCounter(), 1) << "the other screen's level was taken off";
    other.Release();
    EXPECT_EQ(back.LockCounter(), 0);
    if (c.destroyedMidway) {
      // A screen destroyed midway can leave the reset waiting in the manager; it is cleared so
      // that the next case does not start with it.
      road->SetSeasonResetAvailable(false);
      ASSERT_TRUE(host.RunUntil([] { return TrophyRoadPopupController::instance() == nullptr; }, 100));
    } else {
      CloseAll();
    }
  }
}

// The bars' jump takes the strip from a flick still sliding: it ends where
// it ends on a still strip, not sprung back to the card, and the touch
// comes back.
TEST_F(TrophyRoadScreenTest, TheBarsJumpStopsAFlickStillSliding) {
  // The still pass runs first and leaves its end position here as the measure for the flicked
  // pass, so the order of the loop matters.
  float stillEnd = 0;
  for (bool flicked : {false, true}) {
    SCOPED_TRACE(flicked ? "flicked" : "still");
    Strip* strip = Open(kThree, 250, 250);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
    Settle();
    TrophyRoadScrollManager* scroll = strip->scrollManager.Get();
    if (flicked) {
      // Lifted off mid-flick towards the card: about 1000 units still to slide.
      scroll->updateIsActive = true;
      scroll->isSwipeScrollingInProgress = true;
      scroll->swipeScrollingContentDestLocalPos = strip->containerScroll->LocalPosition();
      // Together with the three lines before it this puts the scroll in the state of a finger just
      // lifted, without playing the touch input.
      scroll->scrollVelocity = -100;
    }
    // From 250 to 120 both totals lie in section 1, whose bar falls from full to 20 / 150.
    Trophies(120);
    road->SetSeasonResetAvailable(true);
    TrophyRoadManager::InitiateSeasonResetOnOpenScreen.IfPresent();
    ASSERT_TRUE(host.RunUntil([&] { return !strip->progressWillTween && !road->SeasonResetAvailable(); }, 400));
    Settle();
    const float end = strip->containerScroll->LocalPosition().x;
    if (flicked) EXPECT_NEAR(end, stillEnd, 1e-3);
    else stillEnd = end;
    // Also rules out that both passes ended at the card, which the comparison between them would
    // not notice.
    EXPECT_LT(end, scroll->LeftLimit() - 100) << "a section, not the card";
    EXPECT_TRUE(scroll->backgroundUIItem->Enabled()) << "the touch is back";
    CloseAll();
  }
}

TEST_F(TrophyRoadScreenTest, TheRankingsButtonOpensTheRankingsOverTheRoadOnceTheBackKeyIsFree) {
  ASSERT_NE(Open(kThree, 120, 120), nullptr);
  TrophyRoadPopupController* screen = TrophyRoadPopupController::instance();
  Engine::UIItem* tap = screen->buttonRnakings.Get();
  ASSERT_NE(tap, nullptr);
  // The first of three taps; only the last, with the entrance over and the back key free, may open
  // the rankings.
  tap->SimulateClick();
  EXPECT_TRUE(popups->Queue().empty()) << "not during the entrance";
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  Settle();

  // Stands in for some other screen that keeps the back key.
  Engine::LockToken other = VARNBackButtonManager::Hold("another screen");
  tap->SimulateClick();
  Settle();
  // The tap is dropped and not kept for later: after the release the rankings need a new tap.
  EXPECT_EQ(Front()->Type, EnumPopup::TrophyRoad) << "the back key is held elsewhere";
  other.Release();

  tap->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::Rankings; }, 200));
  EXPECT_EQ(TrophyRoadPopupController::instance(), screen) << "the road stays beneath";
  CloseAll();
}

// Two close buttons, one dimmed beneath the other, read as one broken
// button: the rankings' panel hides the road's close button under it.
TEST_F(TrophyRoadScreenTest, OverTheRoadTheRankingsPanelHidesTheRoadsCloseButton) {
  ASSERT_NE(Open(kThree, 120, 120), nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  Settle();
  // In this test the name road is the popup and hides the fixture's trophy-road manager.
  PopupController* road = Front();
  ASSERT_TRUE(road && road->CloseButton);
  // Measured in world space, so it can be compared with a panel that belongs to another popup.
  const Engine::Rect roadClose = road->CloseButton->GetComponent<Engine::Sprite>()->WorldBounds();
  TrophyRoadPopupController::instance()->buttonRnakings->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::Rankings; }, 200));
  // Gives the rankings' panel time to come to rest, because its world bounds change while it moves
  // or scales.
  host.StepSeconds(2);
  PopupController* rankings = Front();
  ASSERT_TRUE(rankings->Content && rankings->CloseButton);
  const Engine::Rect panel = rankings->Content->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  // The button must lie inside the panel on all four sides; touching edges count as inside.
  EXPECT_TRUE(panel.xMin() <= roadClose.xMin() && roadClose.xMax() <= panel.xMax() &&
              panel.yMin() <= roadClose.yMin() && roadClose.yMax() <= panel.yMax())
      << "the road's close button " << roadClose.xMin() << "," << roadClose.yMin() << " " << roadClose.width << "x"
      << roadClose.height << " pokes out of the rankings' panel " << panel.xMin() << "," << panel.yMin() << " "
      << panel.width << "x" << panel.height;
  CloseAll();
}

// A long frame can carry the current section from one side of the view to
// the other while the go-to-current button is up or rising: it then points
// the new way, with one arrow only.
TEST_F(TrophyRoadScreenTest, TheGoToCurrentButtonTurnsItsArrowWhenTheSectionJumpsSides) {
  Strip* strip = Open(Road(12), 1150, 1150);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  Engine::Transform* content = strip->containerScroll.Get();
  // Moves the strip and runs the visibility check in one go, with no frame between, which is how
  // one long frame would look to the button.
  const auto scrollTo = [&](float x) {
    Engine::Vector3 p = content->LocalPosition();
    p.x = x;
    content->SetLocalPosition(p);
    strip->CurrentSectionVisibilityCheck();
  };
  // At 30 the player card is in view and section 11, the current one, is off to the right. The
  // other value pushes the whole strip off to the left.
  const float start = 30, pastTheEnd = -100000;
  struct Case {
    const char* name;
    float from, to;
    double settle;  // seconds between the first side and the jump
    bool towardsRight;
  };
  // The direction in each name is the one after the jump. After 0.3 s the button is fully up;
  // after 0.03 s it is still rising, so the jump meets running tweens.
  const Case cases[] = {
      {"up, to the left", start, pastTheEnd, 0.3, false},
      {"up, to the right", pastTheEnd, start, 0.3, true},
      {"rising, to the left", start, pastTheEnd, 0.03, false},
      {"rising, to the right", pastTheEnd, start, 0.03, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Down first, then up on the first side.
    strip->HideButtonGoToCurrentSection(false);
    StepSeconds(0.2);
    ASSERT_FALSE(strip->buttonGoToCurrentSection->GetGameObject()->ActiveSelf());
    scrollTo(c.from);
    StepSeconds(c.settle);
    ASSERT_TRUE(strip->buttonGoToCurrentSection->GetGameObject()->ActiveSelf());
    scrollTo(c.to);
    // The state turns within the check itself; the arrows follow during the time stepped next.
    EXPECT_EQ(strip->currentSectionVisibilityState,
              c.towardsRight ? Strip::SectionVisibilityState::HiddenRight : Strip::SectionVisibilityState::HiddenLeft);
    StepSeconds(0.2);
    const Engine::Sprite* towards = (c.towardsRight ? strip->spriteButtonCurrentSectionArrowR : strip->spriteButtonCurrentSectionArrowL).Get();
    const Engine::Sprite* away = (c.towardsRight ? strip->spriteButtonCurrentSectionArrowL : strip->spriteButtonCurrentSectionArrowR).Get();
    EXPECT_FLOAT_EQ(towards->Alpha(), 1) << "it points to the current section";
    // Catches a fade from the first side that was not stopped and would leave both arrows lit.
    EXPECT_FLOAT_EQ(away->Alpha(), 0) << "and only that way";
    EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionBg->Alpha(), 1);
    // A jump during the rise must not keep the button from reaching its full height.
    EXPECT_FLOAT_EQ(strip->buttonGoToCurrentSection->GetTransform()->LocalPosition().y, Strip::ButtonShownY);
  }
  CloseAll();
}

// Uses the profile button to bring up the other one, then plays the exit and checks that nothing
// can raise it again.
TEST_F(TrophyRoadScreenTest, TheExitHidesTheJumpButtonsForGood) {
  Strip* strip = Open(Road(12), 1150, 1150);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 200));
  // Centred far along the strip, the player card is off the left edge.
  EXPECT_EQ(strip->firstSectionVisibilityState, Strip::SectionVisibilityState::HiddenLeft);
  EXPECT_TRUE(strip->buttonGoToProfile->GetGameObject()->ActiveSelf());
  strip->buttonGoToProfile->OnClick.Raise();
  StepSeconds(0.5);
  // The same resting place as position -1 of the scroll manager.
  EXPECT_NEAR(strip->containerScroll->LocalPosition().x, 30, 1e-3);
  EXPECT_FALSE(strip->buttonGoToProfile->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(strip->buttonGoToCurrentSection->GetGameObject()->ActiveSelf()) << "the current section is off screen";
  // At the card the current section 11 lies far to the right, so the two jump buttons have changed
  // places.
  EXPECT_EQ(strip->currentSectionVisibilityState, Strip::SectionVisibilityState::HiddenRight);
  EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionArrowR->Alpha(), 1) << "it points right, to the current section";
  EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionArrowL->Alpha(), 0);
  EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionBg->Alpha(), 1);
  EXPECT_FLOAT_EQ(strip->spriteButtonGoToProfileBg->Alpha(), 0) << "the profile button faded as it sank";

  EXPECT_FLOAT_EQ(strip->buttonGoToCurrentSection->GetTransform()->LocalPosition().y, Strip::ButtonShownY);
  // The exit switches the visibility checks off first; otherwise the check could bring a button
  // back while the screen leaves.
  TrophyRoadPopupController::instance()->tweensController->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  EXPECT_TRUE(strip->disableSectionVisibilityCheck);
  StepSeconds(0.15);
  EXPECT_FALSE(strip->buttonGoToCurrentSection->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionBg->Alpha(), 0);
  EXPECT_FLOAT_EQ(strip->spriteButtonCurrentSectionArrowR->Alpha(), 0);
  // The section is still off screen, so with the checks on this call would show the button.
  strip->CurrentSectionVisibilityCheck();
  EXPECT_FALSE(strip->buttonGoToCurrentSection->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quenthal
