// The VIP benefits screen opened through the popup manager as the badge's
// tap opens it: the previewed level and its slots, the level indicators,
// the preview steps, the refresh after a purchase, the offers panel and the
// back key, and the in and out sequences' moments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "tests/screens/engagement/VipStage.h"

namespace Quenthal {
namespace {

using Screen = VipBenefitsPopupController;
using Tweens = VipBenefitsPopupTweens;
using State = UIVipBenefitSlot::SlotState;

// Alpha is ignored, so an indicator matches its colour even while a fade changes its opacity.
bool SameColour(Engine::Color a, Engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// A test applies its levels and points first and opens the screen afterwards, because opening
// picks the previewed level and fills the slots from them. Later changes to the points reach the
// screen through SetData.
class VipBenefitsScreen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stage.ready) << "the stage is up"; }

  // `count` levels 0, 100, 200, ...; level n grants daily diamonds n and,
  // from level 2 on, daily normal chests.
  void Levels(int32_t count, int32_t points) {
    // Levels(4, 200), for example, makes levels 0 to 3 with thresholds 0 to 300 and puts the
    // player on level 2.
    std::vector<Testing::VipLevelRow> levels;
    for (int32_t n = 0; n < count; ++n)
      levels.push_back({n * 100, Testing::AllKinds({{BonusType::DailyDiamonds, n},
                                                    {BonusType::DailyNormalChest, n >= 2 ? 1 : 0}})});
    stage.Apply(levels, points);
  }
  // The screen comes back with its in sequence finished, unlike OpenScreen(false). The expectation
  // here does not stop the test, so the callers assert the pointer again before using it.
  Screen* Open() {
    Screen* screen = stage.OpenScreen();
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  // The states follow benefitSlotsTotal, which is the reading order: left then right, row by row.
  static std::vector<State> States(const Screen& s) {
    std::vector<State> states;
    for (const auto& slot : s.benefitSlotsTotal) states.push_back(slot->currentSlotState);
    return states;
  }

  // The alpha of the small arrow drawn on a flag button.
  static float FlagArrow(const Engine::UIItem& button) {
    // The arrow sprite has to sit on the same object as the button, or the lookup gives nothing to
    // read.
    return button.GetGameObject()->GetComponent<Engine::Sprite>()->Alpha();
  }

  Testing::VipStage stage;
};

TEST_F(VipBenefitsScreen, ALevelZeroPlayerPreviewsLevelOneWithTheMarkerOnTheFirstIndicator) {
  // Level 0 is not previewed: a player without points starts at level 1, a level they do not own
  // yet.
  Levels(4, 0);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  Tweens& t = *s->tweensController;
  EXPECT_EQ(s->currentlyPreviewdLevel, 1);
  // Level 0 has no indicator, so four levels give three and the indicator at index i stands for
  // level i + 1. That is also why none has the current colour here.
  ASSERT_EQ(t.levelIndicators.size(), 3u);
  for (const auto& indicator : t.levelIndicators)
    EXPECT_FALSE(SameColour(indicator->GetColor(), UIConstants::colorVipLevelIndicatorCurrent));
  EXPECT_FLOAT_EQ(t.spriteLevelIndicatorCurrentlyPreviewd->GetTransform()->LocalPosition().x,
                  t.levelIndicators[0]->GetTransform()->LocalPosition().x);
  EXPECT_FLOAT_EQ(t.spriteButtonVipBenefitsLeft->Alpha(), 0) << "nothing below level 1";
  EXPECT_FLOAT_EQ(FlagArrow(*s->buttonFlagArrowLevelPrevious), 0) << "nor on the flag";
  EXPECT_FLOAT_EQ(FlagArrow(*s->buttonFlagArrowLevelNext), 1);
  // Raising the click directly runs the button's handler without a touch. The step down must be
  // refused at once, with no tween started, and the preview must still be 1 a second later.
  s->buttonLevelPrevious->OnClick.Raise();
  EXPECT_FALSE(t.previewLevelsTweening);
  stage.Step(1);
  EXPECT_EQ(s->currentlyPreviewdLevel, 1);
}

TEST_F(VipBenefitsScreen, PreviewingTheLastLevelShowsNoLockedSlotsAndATransparentNextArrow) {
  Levels(4, 300);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->currentlyPreviewdLevel, 3);
  // A next-level slot needs a level above the previewed one, and level 3 is the last.
  for (State state : States(*s)) EXPECT_NE(state, State::UnlockedAtNextLevel);
  EXPECT_FLOAT_EQ(s->tweensController->spriteButtonVipBenefitsRight->Alpha(), 0);
  EXPECT_FLOAT_EQ(s->tweensController->spriteButtonVipBenefitsLeft->Alpha(), 1);
  s->IncreasePreviewLevel();
  EXPECT_FALSE(s->tweensController->previewLevelsTweening);

  // Reached by stepping as well: from level 2 up to 3.
  Levels(4, 200);
  // The screen stays open while new data goes in underneath it. Its preview is still 3, so one
  // step down reaches 2, the player's new level.
  Screen* again = s;
  again->DecreasePreviewLevel();
  // The full second lets the step finish; another step asked for while previewLevelsTweening is
  // set would be ignored.
  stage.Step(1);
  ASSERT_EQ(again->currentlyPreviewdLevel, 2);
  EXPECT_GT(again->tweensController->spriteButtonVipBenefitsRight->Alpha(), 0.9f);
  again->IncreasePreviewLevel();
  stage.Step(1);
  EXPECT_EQ(again->currentlyPreviewdLevel, 3);
  EXPECT_FLOAT_EQ(again->tweensController->spriteButtonVipBenefitsRight->Alpha(), 0);
  stage.Step(0.1f);
  EXPECT_FLOAT_EQ(FlagArrow(*again->buttonFlagArrowLevelNext), 0) << "the flag's next arrow fades with the big one";
  EXPECT_FLOAT_EQ(FlagArrow(*again->buttonFlagArrowLevelPrevious), 1);
  for (State state : States(*again)) EXPECT_NE(state, State::UnlockedAtNextLevel);
}

TEST_F(VipBenefitsScreen, SlotsReadGrantedThenNextLevelThenEmptyAndNoMoreThanTwenty) {
  // Level 1 grants kinds 0..11, level 2 adds 12..14; level 3 grants all 21.
  std::vector<std::pair<BonusType, int32_t>> twelve, fifteen, all;
  // The values are k + 1 rather than k, since a value of 0 means the level does not grant the kind
  // and kind 0 would drop out.
  for (int k = 0; k < 21; ++k) {
    if (k < 12) twelve.emplace_back(static_cast<BonusType>(k), k + 1);
    if (k < 15) fifteen.emplace_back(static_cast<BonusType>(k), k + 1);
    all.emplace_back(static_cast<BonusType>(k), k + 1);
  }
  // A level row is read by position, one text for each kind, so the kinds that are not named keep
  // their "0".
  auto kinds = [](const std::vector<std::pair<BonusType, int32_t>>& set) {
    std::vector<std::string> values(kBonusTypeCount, "0");
    for (const auto& [kind, value] : set) values[static_cast<size_t>(kind)] = std::to_string(value);
    return values;
  };
  // The player stands on level 1, which is also the previewed level. The look ahead reaches level
  // 2 and no further, so the kinds that level 3 adds must not appear.
  stage.Apply({{0, Testing::AllKinds()}, {100, kinds(twelve)}, {200, kinds(fifteen)}, {300, kinds(all)}}, 100);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->benefitSlotsTotal.size(), 20u);
  const std::vector<State> states = States(*s);
  for (int i = 0; i < 20; ++i) {
    // Twelve granted kinds and three from the next level fill slots 0 to 14, which leaves five of
    // the twenty empty.
    const State want = i < 12 ? State::Normal : i < 15 ? State::UnlockedAtNextLevel : State::Empty;
    EXPECT_EQ(states[static_cast<size_t>(i)], want) << "slot " << i;
  }
  // Reading order: slot 12 is the left of row 6, 13 its right, 14 the left of row 7.
  EXPECT_EQ(s->benefitSlotsTotal[12].Get(), s->benefitSlotsLeft[6].Get());
  EXPECT_EQ(s->benefitSlotsTotal[13].Get(), s->benefitSlotsRight[6].Get());
  EXPECT_EQ(s->benefitSlotsTotal[14].Get(), s->benefitSlotsLeft[7].Get());
  EXPECT_EQ(s->benefitSlotsLeft[7]->GetGameObject()->Name(), "Container - Benefit - 7");
  EXPECT_FLOAT_EQ(s->benefitSlotsLeft[7]->GetTransform()->LocalPosition().y, -175);
  EXPECT_EQ(s->benefitSlotsTotal[12]->labelDesc->LocaleKey(), "ID_VIPBENEFIT_REDUCTIONCHESTTIMEBIG");

  // Level 3 grants 21 kinds for twenty slots, so the last kind in order is left out without
  // disturbing the others.
  s->SetupSlots(3, true);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(s->benefitSlotsTotal[static_cast<size_t>(i)]->currentSlotState, State::Normal);
    EXPECT_EQ(s->benefitSlotsTotal[static_cast<size_t>(i)]->labelDesc->LocaleKey(),
              UIVipBenefitSlot::DescriptionKey(static_cast<BonusType>(i)))
        << "the first twenty in kind order";
  }
}

TEST_F(VipBenefitsScreen, TheIndicatorsStandCentredTenApart) {
  // With n indicators the first stands at -5 x (n - 1) and the rest follow in tens: four start at
  // -15, five at -20. An odd number puts one at 0.
  struct Case {
    int32_t levels;
    std::vector<float> xs;
  } cases[] = {{5, {-15, -5, 5, 15}}, {6, {-20, -10, 0, 10, 20}}};
  for (const Case& c : cases) {
    Levels(c.levels, 0);
    // The tween component builds its indicators from the VIP data as it is added, without a screen
    // around it, so the levels have to be applied first.
    Tweens& t = *Engine::GameObject::Create("Indicators")->AddComponent<Tweens>();
    std::vector<float> xs;
    for (const auto& indicator : t.levelIndicators) xs.push_back(indicator->GetTransform()->LocalPosition().x);
    EXPECT_EQ(xs, c.xs) << c.levels << " levels";
    // The step lets the destruction take effect before the next case builds its own indicators.
    Engine::Object::Destroy(t.GetGameObject());
    stage.Host().Step();
  }
}

TEST_F(VipBenefitsScreen, TwoQuickTapsOnNextMakeOneStep) {
  Levels(5, 0);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  // Both buttons ask for the same step. The first tap starts the tween and the second arrives
  // while it runs; without that guard the preview would end at 3.
  s->buttonLevelNext->OnClick.Raise();
  s->buttonFlagArrowLevelNext->OnClick.Raise();
  stage.Step(1);
  EXPECT_EQ(s->currentlyPreviewdLevel, 2);
  EXPECT_FALSE(s->tweensController->previewLevelsTweening);
  EXPECT_EQ(s->labelPreviewedLevel->Parameters().at(0), "2");
}

// ---- Refresh ------------------------------------------------------------------------------

TEST_F(VipBenefitsScreen, APurchaseRaisingTheLevelJumpsThePreviewAndChangesTheSlotsInPlace) {
  Levels(5, 100);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  Tweens& t = *s->tweensController;
  s->IncreasePreviewLevel();
  stage.Step(1);
  s->IncreasePreviewLevel();
  stage.Step(1);
  ASSERT_EQ(s->currentlyPreviewdLevel, 3);
  // The arrows are fully usable at level 3 as well as at level 2, since neither is the first or
  // the last of five levels. The refresh therefore has no reason to touch them.
  const float leftAlpha = t.spriteButtonVipBenefitsLeft->Alpha();
  const float rightAlpha = t.spriteButtonVipBenefitsRight->Alpha();

  stage.vip->AddVipPoints(120);  // 220: level 2
  // False asks for a refresh of the open screen. The preview moves to the player's new level even
  // when that is downwards, here from 3 to 2.
  s->SetData(false);
  EXPECT_EQ(s->currentlyPreviewdLevel, 2);
  // Level 2 grants diamonds and normal chests; level 3 adds nothing new.
  EXPECT_EQ(States(*s)[1], State::Normal);
  // Level 3 grants the same two kinds with more diamonds, and a better value of a kind already
  // granted takes no next-level slot.
  EXPECT_EQ(States(*s)[2], State::Empty);
  // No time has passed since SetData, so a cover at 0 proves that the slots changed without hiding
  // and showing again.
  EXPECT_FLOAT_EQ(s->benefitSlotsTotal[0]->spriteDimmer->Alpha(), 0) << "shown at once";
  EXPECT_TRUE(SameColour(t.levelIndicators[1]->GetColor(), UIConstants::colorVipLevelIndicatorCurrent));
  EXPECT_TRUE(SameColour(t.levelIndicators[0]->GetColor(), UIConstants::colorVipSlotBgEmpty));
  // The bar measures all points against the next threshold, 220 of 300, and not the 20 of 100
  // gained since level 2 began.
  EXPECT_FLOAT_EQ(t.progressBarVipPoints->Value(), 220.0f / 300.0f);
  EXPECT_EQ(t.labelVipProgress->TextMesh()->Text(), "220/300");
  EXPECT_EQ(s->labelVipLevelBadge->TextMesh()->Text(), "2");
  EXPECT_FLOAT_EQ(t.spriteButtonVipBenefitsLeft->Alpha(), leftAlpha);
  EXPECT_FLOAT_EQ(t.spriteButtonVipBenefitsRight->Alpha(), rightAlpha);
}

TEST_F(VipBenefitsScreen, APurchaseKeepingTheLevelKeepsTheSlots) {
  Levels(5, 100);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  s->benefitSlotsTotal[0]->currentSlotState = State::IncreasedValue;  // a mark Setup would overwrite
  // 150 points stay below the 200 of level 2. The slots are left alone, yet the progress text
  // still has to follow the points.
  stage.vip->AddVipPoints(50);
  s->SetData(false);
  EXPECT_EQ(s->benefitSlotsTotal[0]->currentSlotState, State::IncreasedValue);
  EXPECT_EQ(s->tweensController->labelVipProgress->TextMesh()->Text(), "150/200");
}

TEST_F(VipBenefitsScreen, ATargetOfZeroShowsAFullBar) {
  // Both levels need 0 points, so the bar would divide 0 by 0. It must read as full on opening and
  // also after a direct refresh.
  stage.Apply({{0, Testing::AllKinds()}, {0, Testing::AllKinds()}}, 0);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->tweensController->progressBarVipPoints->Value(), 1);
  s->tweensController->RefreshProgressBar();
  EXPECT_FLOAT_EQ(s->tweensController->progressBarVipPoints->Value(), 1);
}

TEST_F(VipBenefitsScreen, TheBackKeyWithTheOffersShownClosesThePanelNotTheScreen) {
  Levels(4, 0);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(stage.back->LockCounter(), 0) << "the in sequence gave the opener's lock back";
  // Input is off while the panel moves in and comes back when it has arrived. The counter at 0
  // afterwards matters as well, since a lock left behind would swallow the back key.
  s->buttonGetMoreVipPoints->OnClick.Raise();
  EXPECT_FALSE(stage.InputOn());
  stage.Step(1);
  ASSERT_TRUE(s->tweensController->OffersShown());
  EXPECT_TRUE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 0);
  stage.PressBack();
  stage.Step(1);
  EXPECT_FALSE(s->tweensController->OffersShown());
  EXPECT_EQ(stage.Screen(), s) << "the screen stays";
  EXPECT_EQ(stage.back->LockCounter(), 0);
  EXPECT_TRUE(stage.InputOn());

  // The second press finds no panel to close and reaches the screen. The wait of 1.5 s is longer
  // than the out sequence.
  stage.PressBack();
  stage.Step(1.5);
  EXPECT_EQ(stage.Screen(), nullptr) << "now the key closes the screen";
  EXPECT_TRUE(stage.badge->isDisplayedInShop) << "the badge goes back to the shop";
}

// ---- The in and out sequences -------------------------------------------------------------

TEST_F(VipBenefitsScreen, TheInSequenceEndsAtThePointsOverTheTargetAndGivesTheKeyBackOnceAt1_1) {
  // 1,234 points are level 1 with a target of 2,000, which gives 1234 / 2000 = 0.617. Numbers
  // above 999 also exercise the thousands separator.
  stage.Apply({{0, Testing::AllKinds()}, {1000, Testing::AllKinds()}, {2000, Testing::AllKinds()}}, 1234);
  // The counter is noted before opening, so the later checks are relative to it and prove that the
  // opener's lock is the one given back.
  const int32_t before = stage.back->LockCounter();
  Screen* s = stage.OpenScreen(false);
  ASSERT_NE(s, nullptr);
  Tweens& t = *s->tweensController;
  ASSERT_TRUE(t.isTweening);
  ASSERT_EQ(stage.back->LockCounter(), before + 1) << "the opener's lock";
  double at = 0, unlockedAt = -1, endedAt = -1;
  // Single frames are stepped so that each moment is caught within a frame of 1/60 s. The loop
  // runs on to 2 s, past the end at 1.3 s, so a second release would still show in the counter.
  while (at < 2) {
    stage.Host().Step();
    at += 1.0 / 60;
    if (unlockedAt < 0 && stage.back->LockCounter() == before) unlockedAt = at;
    if (endedAt < 0 && !t.isTweening) endedAt = at;
  }
  EXPECT_NEAR(unlockedAt, 1.1, 0.05);
  EXPECT_NEAR(endedAt, 1.3, 0.05);
  EXPECT_EQ(stage.back->LockCounter(), before) << "once";
  EXPECT_EQ(t.labelVipProgress->TextMesh()->Text(), "1,234/2,000");
  EXPECT_NEAR(t.progressBarVipPoints->Value(), 0.617f, 1e-5);
  EXPECT_GT(t.levelIndicators[0]->Alpha(), 0.99f);
}

TEST_F(VipBenefitsScreen, ClosingHidesSlotsAndIndicatorsAt0_05BeforeBannerAndFlagMoveAndEndsAt0_55) {
  Levels(4, 100);
  Screen* s = Open();
  ASSERT_NE(s, nullptr);
  Tweens& t = *s->tweensController;
  s->InitiateHidePopup();
  ASSERT_TRUE(t.isTweening);
  ASSERT_NE(VARNPopupManager::Instance(), nullptr);
  EXPECT_TRUE(VARNPopupManager::Instance()->ignoreDefaultBackButtonLocking)
      << "the closing's lock keeps the framework's own lock handling out, as the other screens' do";
  // The steps add up to 0.03, 0.12, 0.5 and 0.6 s after closing began. They fall on either side of
  // the start at 0.05 s and of the end at 0.55 s.
  stage.Step(0.03);
  EXPECT_FLOAT_EQ(t.levelIndicators[0]->Alpha(), 1) << "the indicators wait for 0.05 s";
  EXPECT_FLOAT_EQ(s->benefitSlotsLeft[9]->spriteDimmer->Alpha(), 0) << "so do the slots";
  stage.Step(0.09);
  EXPECT_LT(t.levelIndicators[0]->Alpha(), 1) << "the indicators fade";
  EXPECT_GT(s->benefitSlotsLeft[9]->spriteDimmer->Alpha(), 0) << "the slots hide, the last row first";
  EXPECT_FLOAT_EQ(t.containerFlag->LocalPosition().y, Tweens::ePosContainerFlag) << "the flag waits";
  EXPECT_FLOAT_EQ(t.containerBanner->LocalPosition().y, Tweens::ePosContainerBanner);
  stage.Step(0.38);
  EXPECT_TRUE(t.isTweening);
  EXPECT_GT(t.containerFlag->LocalPosition().y, Tweens::ePosContainerFlag) << "the flag moved after the slots";
  EXPECT_GT(t.containerBanner->LocalPosition().y, Tweens::ePosContainerBanner);
  EXPECT_FALSE(stage.badge->isDisplayedInShop);
  // Closing may destroy the screen, which would leave the reference t dangling. The handle can be
  // tested for a destroyed object, so from here on it takes the place of t.
  const Engine::Handle<Tweens> handle(&t);
  stage.Step(0.1);
  EXPECT_TRUE(!handle || !handle->isTweening);
  EXPECT_TRUE(stage.badge->isDisplayedInShop) << "HidePopup ran";
  stage.Step(1);
  EXPECT_EQ(stage.Screen(), nullptr);
  EXPECT_EQ(stage.back->LockCounter(), 0);
}

}  // namespace
}  // namespace Quenthal
