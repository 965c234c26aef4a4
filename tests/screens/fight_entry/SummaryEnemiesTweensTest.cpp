// The pre-fight summary's motion: the entrance's timeline from either
// origin with the Fight button's flare and the camera shake, the exit that
// cuts the entrance short, the refill panel's opening and closing (one run
// at a time, a full pool closing it mid-opening), the refill box after the
// first tier only, and the cutscene icon's bob.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupTweens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/fight_entry/SummaryFixture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using Summary = SummaryEnemiesPopupController;
using Tweens = SummaryEnemiesPopupTweens;
using Location = EnumSummaryEnemiesLocation;

// Tolerance for comparing positions, scales, alphas and sizes. The shake test also uses it as the
// threshold above which the view counts as turned or moved.
constexpr float kNear = 1e-3f;

// Each test sets the story progress with Story(), opens the summary with Entering(), then moves to
// chosen moments with To() and checks what stands where. Time passes only when a test steps it, so
// a check placed straight after a click or a hide sees the state before the next frame. The clock
// restarts for each new motion, so times after a `now = 0` count from that click or hide.
class SummaryTweens : public Testing::SummaryFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SummaryFixture::SetUp());
    // A fixed seed makes the random draws of the tweens the same in each run, so the measured
    // shake repeats.
    Engine::Tweens::SetRandomSeed(7);
  }

  // The summary of level L, from the story map or the result screen, as its
  // entrance starts; the clock counts from there.
  Summary* Entering(int32_t level, Location where = Location::SagaMap) {
    // The story map stands one level behind the arena it offers, while the result screen is
    // already on it. Level 30 from the map and level 31 from the result screen therefore both set
    // arena level 31.
    shared->SetCurrentArenaLevel(where == Location::SagaMap ? level + 1 : level);
    // The lineup is forced before the popup is shown, so the summary gets one known enemy whatever
    // the level.
    CurrentFight::ForcedEnemiesJSON =
        Engine::JsonReader::Parse(R"([{"HP": 120, "DMG": 14, "Skeleton": 0, "Class": 0}])").value;
    popups->ShowSummaryEnemiesPopup(where, level);
    Settle();
    now = 0;
    EXPECT_TRUE(Engine::Tweens::IsTweening(Tweens::kInButtonFightId)) << "the entrance runs";
    PopupController* front = Front();
    // A popup that isn't in front gives null instead of a crash. Of() passes the null on, and the
    // tests stop at their own ASSERT_NE.
    return front ? front->GetComponent<Summary>() : nullptr;
  }
  // Runs frames until `t` seconds after the clock's start.
  void To(double t) {
    // Times are absolute on the test's clock: To(0.5) and then To(0.7) steps 0.2 s. Call it with
    // rising times, because an earlier one runs no frames yet still sets the clock back.
    if (t > now) StepSeconds(t - now);
    now = t;
  }
  static Tweens* Of(Summary* summary) { return summary ? summary->tweensController.Get() : nullptr; }
  // Null counts as hidden, here and in the overload below.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::GameObject* o) { return o && o->ActiveSelf(); }
  static float Y(const Engine::Transform* t) { return t->LocalPosition().y; }
  // Reads x alone, so a scale that differs between the axes would go unnoticed.
  static float Scale(const Engine::Transform* t) { return t->LocalScale().x; }
  static Engine::Vector2 Size(const Engine::SlicedSprite* s) { return s->Dimensions(); }
  static void ExpectSize(const Engine::SlicedSprite* s, float w, float h) {
    // A fatal assertion leaves only this helper. The test that called it is marked as failed but
    // runs on.
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(Size(s).x, w, kNear);
    EXPECT_NEAR(Size(s).y, h, kNear);
  }
  static bool Playing(const Engine::Handle<Engine::ParticleSystem>& p) { return p && p->IsPlaying(); }

  double now = 0;
};

// ---- Entrance --------------------------------------------------------------------------------

TEST_F(SummaryTweens, TheEntranceBringsTheBlocksInThenFlaresTheFightButton) {
  struct Case {
    const char* name;
    Location where;
    int32_t level;
    float background;
  } cases[] = {{"from the story map", Location::SagaMap, 30, 0.85f},
               {"from the result screen", Location::GameResult, 31, 0.95f}};
  // Both cases share one fixture and one story state, so each pass has to close its summary before
  // the next one opens.
  Story(30, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Summary* summary = Entering(c.level, c.where);
    Tweens* tw = Of(summary);
    ASSERT_NE(tw, nullptr);
    ASSERT_TRUE(tw->spriteBackground && tw->containerArenaInformations && tw->containerTeamFormation &&
                tw->buttonFight && tw->spriteButtonFightOutline && tw->spriteButtonFightMaskOutline);
    EXPECT_TRUE(Shown(tw->containerArenaInformations.Get()));
    // The button waits at 1.3 through the block entrances and shrinks to 1 during the flare, which
    // is why the same value is expected again at 0.7 s.
    EXPECT_NEAR(Scale(tw->buttonFight.Get()), 1.3f, kNear);

    To(0.5);
    EXPECT_NEAR(tw->spriteBackground->Alpha(), c.background, kNear);
    EXPECT_NEAR(Y(tw->containerArenaInformations.Get()), tw->ePosContainerArenaInformations, kNear);
    EXPECT_NEAR(Scale(tw->containerArenaInformations.Get()), 1, kNear);
    EXPECT_NEAR(Y(tw->buttonClose.Get()), tw->ePosButtonClose, kNear) << "the close comes with the arena block";
    EXPECT_GT(std::abs(Scale(tw->containerTeamFormation.Get()) - 1), kNear) << "the party block is still on its way";

    To(0.7);
    // Still locked at 0.7 s and free at 0.9 s: together the two checks place the callback point
    // between those times.
    EXPECT_GT(back->LockCounter(), 0) << "the back key waits for the callback point";
    EXPECT_FALSE(Playing(tw->psInsideRaysBelow));
    EXPECT_NEAR(Scale(tw->buttonFight.Get()), 1.3f, kNear);
    EXPECT_NEAR(Scale(tw->buttonSkipFight[0].Get()), 0, kNear);

    To(0.9);
    EXPECT_EQ(back->LockCounter(), 0) << "the callback point gave back both locks";
    EXPECT_NEAR(Y(tw->containerTeamFormation.Get()), tw->ePosContainerTeamFormation, kNear);
    EXPECT_TRUE(Playing(tw->psInsideRaysBelow) && Playing(tw->psWanderingSparksAbove) && Playing(tw->psGlowBelow));
    EXPECT_FALSE(Playing(tw->psExplodeSparksAbove)) << "the burst waits for the flare";

    To(1.2);
    EXPECT_TRUE(Playing(tw->psExplodeSparksAbove) && Playing(tw->psWanderingSparksOutsideAbove));
    EXPECT_NEAR(Scale(tw->buttonFight.Get()), 1, kNear);
    for (const auto& skip : tw->buttonSkipFight) EXPECT_NEAR(Scale(skip.Get()), 1, kNear);
    EXPECT_NEAR(tw->spriteButtonFightBackground->Alpha(), 1, kNear);
    EXPECT_NEAR(tw->labelFight->Color().a, 1, kNear);
    // The outline grows only after the mask's flare.
    ExpectSize(tw->spriteButtonFightOutline.Get(), 586, 172);

    To(1.9);
    EXPECT_FALSE(Engine::Tweens::IsTweening(Tweens::kInButtonFightId));
    ExpectSize(tw->spriteButtonFightOutline.Get(), 634, 222);
    ExpectSize(tw->spriteButtonFightMaskOutline.Get(), 734, 322);
    // The flare's outline and masks are switched off at the end, and the button's own background
    // stays.
    EXPECT_FALSE(Shown(tw->spriteButtonFightOutline.Get()));
    EXPECT_FALSE(Shown(tw->spriteButtonFightMask.Get()));
    EXPECT_FALSE(Shown(tw->spriteButtonFightMaskOutline.Get()));
    EXPECT_TRUE(Shown(tw->spriteButtonFightBackground.Get()));
    summary->InitiateHidePopup();
    StepSeconds(1.5);
    Settle();
  }
}

TEST_F(SummaryTweens, EachShakeLevelStaysWithinItsStrengthAndTimeAndEndsAtRest) {
  // Levels 2, 3 and 4 have strengths and times of their own. Levels 1 and 7 expect the same weaker
  // values, 7 standing for a level without an entry of its own.
  struct Case {
    int level;
    float rotation, rotationTime, position, positionTime;
  } cases[] = {{2, 4, 0.2f, 15, 0.3f}, {3, 6, 0.4f, 20, 0.5f}, {4, 8, 0.4f, 25, 0.5f}, {1, 3, 0.4f, 10, 0.5f},
               {7, 3, 0.4f, 10, 0.5f}};
  Story(30, 30);
  Summary* summary = Entering(30);
  Tweens* tw = Of(summary);
  ASSERT_NE(tw, nullptr);
  // The entrance shakes the camera too, so it has to be over before a shake is measured alone.
  To(2);
  Engine::Camera* camera = tw->camera.Get();
  ASSERT_NE(camera, nullptr);
  Engine::Transform* t = camera->GetTransform();
  const Engine::Vector3 rest = t->LocalPosition();
  const float restRotation = t->LocalEulerZ();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tw->ShakeCamera(c.level);
    float maxRotation = 0, maxOffset = 0, lastTurned = 0, lastMoved = 0;
    // The 0.8 s window outlasts the longest shake of 0.5 s, so the closing checks see a view that
    // has already come to rest.
    for (float at = 0; at < 0.8f; at += PopupFixture::kFrame) {
      Step();
      // The view shakes; the camera, which carries the summary, stays.
      EXPECT_EQ(t->LocalPosition(), rest);
      const float turned = std::abs(camera->ViewShakeRotation());
      const Engine::Vector3 p = rest + camera->ViewShakeOffset();
      // The strength limits each axis, not the length of the offset. An offset of 15 by 15 counts
      // as 15 and is allowed at level 2, though it is about 21 long.
      const float moved = std::max(std::abs(p.x - rest.x), std::abs(p.y - rest.y));
      EXPECT_NEAR(p.z, rest.z, kNear) << "the shake stays in the screen's plane";
      maxRotation = std::max(maxRotation, turned);
      maxOffset = std::max(maxOffset, moved);
      // The frame has already been stepped, so its end is the time recorded. The last such time is
      // when the rotation stopped showing.
      if (turned > kNear) lastTurned = at + PopupFixture::kFrame;
      if (moved > kNear) lastMoved = at + PopupFixture::kFrame;
    }
    // The lower bound catches a shake too faint to count, the upper one a shake beyond its
    // strength. Level 3 must turn by more than 1.2 and by no more than 6.
    EXPECT_GT(maxRotation, 0.2f * c.rotation);
    EXPECT_LE(maxRotation, c.rotation + kNear);
    EXPECT_GT(maxOffset, 0.2f * c.position);
    EXPECT_LE(maxOffset, c.position + kNear);
    // The end may come up to 0.15 s early, since the last swings can be too small to measure, and
    // 0.06 s late, which leaves room for a frame. Level 2's rotation must stop between 0.05 and
    // 0.26 s.
    EXPECT_GT(lastTurned, c.rotationTime - 0.15f);
    EXPECT_LE(lastTurned, c.rotationTime + 0.06f);
    EXPECT_GT(lastMoved, c.positionTime - 0.15f);
    EXPECT_LE(lastMoved, c.positionTime + 0.06f);
    // Compared exactly, because a leftover offset, however small, would stay in the view after the
    // shake.
    EXPECT_EQ(camera->ViewShakeOffset(), Engine::Vector3::zero());
    EXPECT_EQ(camera->ViewShakeRotation(), 0);
    EXPECT_EQ(t->LocalPosition(), rest);
    EXPECT_FLOAT_EQ(t->LocalEulerZ(), restRotation);
  }
}

// ---- Exit ------------------------------------------------------------------------------------

TEST_F(SummaryTweens, LeavingMidFlareStopsItWhereItStandsAndFadesTheBackgroundLast) {
  Story(30, 30);
  Summary* summary = Entering(30);
  Tweens* tw = Of(summary);
  ASSERT_NE(tw, nullptr);
  // Late enough for the locks to be released, early enough for the button to be between 1.3 and 1.
  To(0.95);
  ASSERT_EQ(back->LockCounter(), 0);
  Engine::Transform* fight = tw->buttonFight.Get();
  summary->InitiateHidePopup();
  EXPECT_FALSE(Engine::Tweens::IsTweening(Tweens::kInButtonFightId)) << "the entrance is killed at once";
  // Taken after the kill and before any frame, these are the values the exit has to start from.
  const float scale = Scale(fight), y = Y(fight), alpha = tw->spriteBackground->Alpha();
  EXPECT_GT(std::abs(scale - 1), kNear) << "caught mid-scale";
  EXPECT_LT(scale, 1.3f - kNear);
  now = 0;
  To(0.05);
  EXPECT_NEAR(Scale(fight), scale, kNear) << "nothing moves in the first 0.1 s";
  EXPECT_NEAR(Y(fight), y, kNear);
  To(0.35);
  EXPECT_LT(Y(fight), y) << "the button goes down from where it stood";
  EXPECT_NEAR(tw->spriteBackground->Alpha(), alpha, kNear) << "the background waits for the blocks";
  EXPECT_FALSE(Playing(tw->psExplodeSparksAbove)) << "a killed flare never bursts";
  // The fade begins between 0.35 and 0.6 s, while the blocks are still shown. They are switched
  // off by 0.75 s.
  To(0.6);
  EXPECT_LT(tw->spriteBackground->Alpha(), alpha);
  EXPECT_TRUE(Shown(tw->containerArenaInformations.Get()));
  To(0.75);
  EXPECT_NEAR(Y(fight), tw->sPosButtonFight, kNear);
  EXPECT_NEAR(Scale(fight), 0.7f, kNear);
  EXPECT_FALSE(Shown(tw->containerArenaInformations.Get()));
  EXPECT_FALSE(Shown(tw->containerTeamFormation.Get()));
  EXPECT_FALSE(Shown(tw->buttonClose.Get()));
  StepSeconds(0.6);
  Settle();
  EXPECT_FALSE(popups->SummaryEnemiesPopup) << "the exit's end hid the screen";
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---- Refill panel ----------------------------------------------------------------------------

TEST_F(SummaryTweens, TheRefillPanelOpensAndClosesOneRunAtATime) {
  // Level 60 is the first whose summary has the refill box.
  Story(60, 60);
  Summary* summary = Entering(60);
  Tweens* tw = Of(summary);
  ASSERT_NE(tw, nullptr);
  To(2);
  ASSERT_TRUE(Shown(tw->infoContainer.Get()));
  Engine::UIItem* toggle = tw->buttonToggleRefillInfo.Get();
  ASSERT_NE(toggle, nullptr);
  const auto z = [&] { return tw->containerChestTokens->GetTransform()->LocalPosition().z; };
  const auto key = [&] { return tw->labelTextButtonToggleRefillInfo->LocalizedStringKey(); };

  toggle->SimulateClick();
  now = 0;
  // The flags, the label and the depth change within the click itself, before a frame has run.
  EXPECT_TRUE(tw->isTweeningRefillInfo && tw->isRefillInfoActive);
  EXPECT_EQ(key(), "ID_REFILLHIDE");
  EXPECT_FLOAT_EQ(z(), -9);
  EXPECT_TRUE(Shown(tw->containerChestTokensRefill.Get()));
  To(0.1);
  EXPECT_TRUE(Shown(tw->containerChestTokensBase.Get()));
  EXPECT_FALSE(Shown(tw->buttonRefillDiamonds.Get()));
  To(0.45);
  EXPECT_FALSE(Shown(tw->containerChestTokensBase.Get()));
  EXPECT_TRUE(Shown(tw->buttonRefillDiamonds.Get()));
  EXPECT_FALSE(tw->buttonRefillDiamonds->Enabled()) << "no refill taps until the panel is open";
  // Only the height grows, from 212 to 496, and closing brings it back.
  ExpectSize(tw->spriteChestTokensBg.Get(), 612, 496);
  toggle->SimulateClick();
  EXPECT_TRUE(tw->isRefillInfoActive) << "a tap while it opens is ignored";
  To(0.75);
  EXPECT_TRUE(tw->isTweeningRefillInfo);
  To(0.85);
  EXPECT_FALSE(tw->isTweeningRefillInfo);
  EXPECT_TRUE(tw->buttonRefillDiamonds->Enabled());
  EXPECT_NEAR(tw->labelTextRefillMultiplier->Color().a, 1, kNear);

  toggle->SimulateClick();
  now = 0;
  EXPECT_EQ(key(), "ID_REFILLSHOW");
  EXPECT_TRUE(tw->isTweeningRefillInfo);
  To(0.45);
  EXPECT_TRUE(Shown(tw->containerChestTokensBase.Get()));
  EXPECT_FALSE(Shown(tw->buttonRefillDiamonds.Get()));
  toggle->SimulateClick();
  EXPECT_TRUE(tw->isTweeningRefillInfo) << "a tap while it closes is ignored";
  To(0.6);
  // The panel counts as active until its closing ends, so during the closing both flags are true.
  // The label's key already tells the direction.
  EXPECT_TRUE(tw->isRefillInfoActive);
  To(0.7);
  EXPECT_FALSE(tw->isTweeningRefillInfo || tw->isRefillInfoActive);
  EXPECT_FALSE(Shown(tw->containerChestTokensRefill.Get()));
  EXPECT_FALSE(Shown(tw->spriteButtonToggleRefillInfoBgBlue.Get()));
  ExpectSize(tw->spriteChestTokensBg.Get(), 612, 212);
  EXPECT_FLOAT_EQ(z(), 0);

  toggle->SimulateClick();
  EXPECT_TRUE(tw->isRefillInfoActive) << "closed, the next tap opens it again";
}

TEST_F(SummaryTweens, ARefillThatFillsThePoolClosesThePanelMidOpening) {
  // A win of any level brings 10 base tokens.
  chests->chestTokensData.tokensFromArena = 10;
  chests->chestTokensData.tokensFirstTimeArenaMultiplier = 1;
  chests->chestTokensData.tokensFirstTimeBossMultiplier = 1;
  chests->chestTokensData.levelDifferenceModifierPerTier = 1000;
  // A boost of 4 leaves the refill active. Raising it to 100 later makes the refill inactive once
  // the event is raised.
  chests->SetcurrentChestTokensBoost(4);
  Story(60, 60);
  Summary* summary = Entering(60);
  Tweens* tw = Of(summary);
  ASSERT_NE(tw, nullptr);
  To(2);
  ASSERT_TRUE(summary->refillIsActive);
  tw->buttonToggleRefillInfo->SimulateClick();
  now = 0;
  // The opening runs beyond 0.75 s, so 0.3 s falls inside it.
  To(0.3);
  chests->SetcurrentChestTokensBoost(100);
  ChestManager::OnRefillByTime.Raise();
  EXPECT_FALSE(summary->refillIsActive);
  EXPECT_FALSE(Engine::Tweens::IsTweening(Tweens::kShowRefillInfoId)) << "the opening is cut short";
  EXPECT_TRUE(tw->isTweeningRefillInfo);
  // The clock still counts from the click, so this is 0.7 s after the cut, the time a full closing
  // needs.
  To(1.0);
  EXPECT_FALSE(tw->isTweeningRefillInfo || tw->isRefillInfoActive);
  EXPECT_FALSE(Shown(tw->containerChestTokensRefill.Get()));
  EXPECT_TRUE(Shown(tw->containerChestTokensBase.Get()));
  ExpectSize(tw->spriteChestTokensBg.Get(), 612, 212);
  EXPECT_FALSE(tw->buttonRefillDiamonds->Enabled()) << "the cut opening never took taps";
}

TEST_F(SummaryTweens, TheRefillBoxShowsOnlyAfterTheFirstTierForTheWholeVisit) {
  // The two levels lie on either side of the boundary: 59 has no box, 60 has one.
  struct Case {
    int32_t rewardLevel;
    bool shown;
  } cases[] = {{59, false}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardLevel);
    Story(c.rewardLevel, c.rewardLevel);
    Summary* summary = Entering(c.rewardLevel);
    Tweens* tw = Of(summary);
    ASSERT_NE(tw, nullptr);
    // Sampled early in the entrance, later in it and after its end, so a box that flashes up or
    // arrives late would be caught.
    for (const double at : {0.1, 1.0, 2.5}) {
      To(at);
      EXPECT_EQ(Shown(tw->infoContainer.Get()), c.shown) << "at " << at << " s";
    }
    summary->InitiateHidePopup();
    StepSeconds(1.5);
    Settle();
  }
}

// ---- Cutscene icon ---------------------------------------------------------------------------

TEST_F(SummaryTweens, AnOfferedCutsceneIconBobsUpAndBackAgainAndAgain) {
  Story(30, 30);
  // Entering level 29 from the story map sets arena level 30, where a cutscene is on offer.
  Summary* summary = Entering(29);
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(summary->cinematicAvailable);
  Engine::Transform* icon = summary->spriteStoryCinematicIcon.Get();
  ASSERT_NE(icon, nullptr);
  float top = 0, smallest = 1;
  int peaks = 0;
  bool high = false;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    const float y = Y(icon);
    top = std::max(top, y);
    smallest = std::min(smallest, Scale(icon));
    // A peak counts once, when the icon rises past 5.8, and again only after it has dropped back.
    // Heights of 5.7, 5.9, 6 and 5.7 make one peak.
    if (y > 5.8f && !high) ++peaks;
    high = y > 5.8f;
    EXPECT_GE(y, -kNear);
  }
  // The tolerance is wide because the true top can fall between two frames.
  EXPECT_NEAR(top, 6, 0.1f);
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_GE(peaks, 2) << "4.5 s holds two rounds of 2 s and a part";
  EXPECT_LE(peaks, 3);
}

}  // namespace
}  // namespace Quenthal
