#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/UITutorialInGameTweens.h"
#include "tests/screens/tutorial/UITutorialInGameFixture.h"

namespace {

using namespace Quenthal;
using Animations = Testing::TutorialInGameFixture;
using Callback = UITutorialInGameTweens::Callback;

// However many parts move, every show takes the in-time and every hide the
// out-time (the dimmer fades in the out-time both ways), each hide coming
// after its show.
TEST_F(Animations, EveryShowEndsInTheInTimeAndEveryHideInTheOutTime) {
  using T = UITutorialInGameTweens;
  struct Case {
    const char* name;
    std::function<void(T&, Callback)> animation;
    float seconds;
  };
  const Case cases[] = {
      {"ShowBackgroundOverlay",
       [](T& t, Callback done) { t.ShowBackgroundOverlay(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"HideBackgroundOverlay",
       [](T& t, Callback done) { t.HideBackgroundOverlay(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"ShowTapToContinue",
       [](T& t, Callback done) { t.ShowTapToContinue(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"HideTapToContinue",
       [](T& t, Callback done) { t.HideTapToContinue(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"ShowStep1",
       [](T& t, Callback done) { t.ShowStep1(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"HideStep1",
       [](T& t, Callback done) { t.HideStep1(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"ShowStep2",
       [](T& t, Callback done) { t.ShowStep2(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"HideStep2",
       [](T& t, Callback done) { t.HideStep2(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"ShowInGameUIBasicControls",
       [](T& t, Callback done) { t.ShowInGameUIBasicControls(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"ShowStep3",
       [](T& t, Callback done) { t.ShowStep3(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"HideStep3",
       [](T& t, Callback done) { t.HideStep3(std::move(done)); },
       UIConstants::tweenTimeOut},
      {"ShowInGameUISkills",
       [](T& t, Callback done) { t.ShowInGameUISkills(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"ShowStep6",
       [](T& t, Callback done) { t.ShowStep6(std::move(done)); },
       UIConstants::tweenTimeIn},
      {"HideStep6",
       [](T& t, Callback done) { t.HideStep6(std::move(done)); },
       UIConstants::tweenTimeOut},
  };
  tweens->PrepareInGameUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double took = SecondsToCallback([&](Callback done) { c.animation(*tweens, std::move(done)); });
    EXPECT_GE(took, c.seconds - 1e-6);
    EXPECT_LE(took, c.seconds + kFrame + 1e-6);
  }
}

// A reset step is hidden and see-through however its content was coloured,
// and a show brings every arrow and label in and starts the arrow loops,
// which leaving the screen (the prompt's hide) stops.
TEST_F(Animations, AShowFadesTheResetCaptionsInAndTheLeavingPromptStopsTheArrowLoops) {
  EXPECT_FALSE(tweens->containerStep1You->ActiveSelf());
  EXPECT_FLOAT_EQ(tweens->spriteStep1ArrowYou->GetColor().a, 0);
  EXPECT_FLOAT_EQ(tweens->spriteStep1ArrowYou->GetTransform()->LocalScale().x, 0);
  EXPECT_FLOAT_EQ(tweens->labelStep1You->Color().a, 0);
  tweens->ShowStep1({});
  host->StepSeconds(0.5);
  EXPECT_TRUE(tweens->containerStep1You->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(tweens->spriteStep1ArrowYou->GetColor().a, 1);
  EXPECT_FLOAT_EQ(tweens->labelStep1YourHPBar->Color().a, 1);
  EXPECT_TRUE(Engine::Tweens::IsTweening(UITutorialInGameTweens::LoopScaleArrowTag));
  tweens->HideTapToContinue({});
  EXPECT_FALSE(Engine::Tweens::IsTweening(UITutorialInGameTweens::LoopScaleArrowTag));
}

// Hiding the first screen lifts the bar caption while the fighter caption
// sinks; the second screen's captions both sink.
TEST_F(Animations, HidingTheFirstScreenRaisesTheBarCaptionWhileTheFighterCaptionSinks) {
  struct Case {
    const char* name;
    Engine::Handle<Engine::GameObject> container;
    float direction;
  };
  tweens->ShowStep1({});
  tweens->ShowStep2({});
  host->StepSeconds(0.5);
  const Case cases[] = {{"player's bar", tweens->containerStep1YourHPBar, 1},
                        {"player", tweens->containerStep1You, -1},
                        {"opponent's bar", tweens->containerStep2EnemyHPBar, -1},
                        {"opponent", tweens->containerStep2Enemy, -1}};
  std::vector<float> before;
  for (const Case& c : cases) before.push_back(c.container->GetTransform()->LocalPosition().y);
  tweens->HideStep1({});
  tweens->HideStep2({});
  // Just before the end, when the reset would move them again.
  host->StepSeconds(UIConstants::tweenTimeOut - kFrame);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const float moved = cases[i].container->GetTransform()->LocalPosition().y - before[i];
    EXPECT_NEAR(moved, cases[i].direction * tweens->absYMoveOffset, 0.5f);
  }
}

// Each hide stops only the tagged shows and pulses, so four in a row fade
// all four glows out and hide them.
TEST_F(Animations, FourHideButtonGlowCallsFadeAllFour) {
  for (int i = 0; i < 4; ++i) tweens->ShowButtonGlow(glows[i]);
  host->StepSeconds(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(glows[i]->GetGameObject()->ActiveSelf());
    EXPECT_GE(glows[i]->GetColor().a, 0.7f - 1e-4f);
  }
  for (int i = 0; i < 4; ++i) tweens->HideButtonGlow(glows[i]);
  host->StepSeconds(UIConstants::tweenTimeOut + kFrame);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(glows[i]->GetColor().a, 0);
    EXPECT_FALSE(glows[i]->GetGameObject()->ActiveSelf());
  }
}

// The prompt comes up to -12 and goes out to -105, hidden at the end.
TEST_F(Animations, ThePromptGoesUpToItsPlaceAndOutBelow) {
  Engine::Transform* label = tweens->labelTapToContinue->GetTransform();
  tweens->ShowTapToContinue({});
  host->StepSeconds(UIConstants::tweenTimeIn + kFrame);
  EXPECT_FLOAT_EQ(label->LocalPosition().y, UITutorialInGameTweens::TapToContinueShownY);
  EXPECT_TRUE(tweens->containerTapToContinue->ActiveSelf());
  EXPECT_TRUE(Engine::Tweens::IsTweening(UITutorialInGameTweens::LoopScaleLabelTapToOpenTag));
  tweens->HideTapToContinue({});
  EXPECT_FALSE(Engine::Tweens::IsTweening(UITutorialInGameTweens::LoopScaleLabelTapToOpenTag));
  host->StepSeconds(UIConstants::tweenTimeOut + kFrame);
  EXPECT_FLOAT_EQ(label->LocalPosition().y, UITutorialInGameTweens::TapToContinueHiddenY);
  EXPECT_FALSE(tweens->containerTapToContinue->ActiveSelf());
}

// The control captions are put beside their buttons at the offsets taken
// from the local position the anchor gave (the overlay is at (0, 0, 50), so
// that is the button's position 50 nearer), then rise into place.
TEST_F(Animations, TheControlCaptionsArePlacedBesideTheirButtons) {
  struct Case {
    const char* name;
    Engine::Handle<Engine::GameObject> container;
    Engine::Vector3 placed;  // world, before the show moves it
  };
  const float offset = tweens->absYMoveOffset;
  tweens->PrepareInGameUI();
  tweens->ShowStep3({});
  tweens->ShowStep6({});
  const Case cases[] = {
      {"move and block", tweens->containerStep3MoveControls, {-435, -250 + 145 - offset, 50}},
      {"jump", tweens->containerStep4JumpControls, {460 - 83.6f, -310 + 71.1f - offset, 50}},
      {"attack", tweens->containerStep5AttackControls, {590 - 91.6f, -310 + 66.5f - offset, 50}},
      {"skill 1", tweens->containerStep6Skill1, {550 - 87, -84 + 74 - offset, 50}},
      {"skill 2", tweens->containerStep6Skill2, {439 - 107.6f, -136 - offset, 50}},
  };
  const auto expectAt = [](const Engine::GameObject& container, Engine::Vector3 expected) {
    const Engine::Vector3 at = container.GetTransform()->Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectAt(*c.container, c.placed);
  }
  host->StepSeconds(UIConstants::tweenTimeIn + kFrame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectAt(*c.container, c.placed + Engine::Vector3{0, offset, 0});
  }
}

// The controls pop in from nothing with their press effect held off and
// their glows pulsing once they stand.
TEST_F(Animations, TheBasicControlsPopInAndGlow) {
  tweens->PrepareInGameUI();
  EXPECT_TRUE(fight->InputContainer->ActiveSelf());
  EXPECT_FALSE(fight->InputMovementContainer->ActiveSelf());
  EXPECT_FALSE(fight->InputSkillsContainer->ActiveSelf());
  tweens->ShowInGameUIBasicControls({});
  host->Step();
  EXPECT_TRUE(fight->InputJumpContainer->ActiveSelf());
  EXPECT_LT(fight->T_JumpButton->GetTransform()->LocalScale().x, 1);
  host->StepSeconds(UIConstants::tweenTimeIn + 2 * kFrame);
  for (const auto& button : {fight->T_MoveLeftButton, fight->T_MoveRightButton, fight->T_JumpButton,
                             fight->T_AttackButton})
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
  EXPECT_TRUE(Engine::Tweens::IsTweening(UITutorialInGameTweens::SpriteGlowTag));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(glows[i]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(glows[4]->GetGameObject()->ActiveSelf());
}

}  // namespace
