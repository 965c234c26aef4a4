/*
 * Steps a looping sweep over a bar frame by frame and checks its width, local x, alpha and end
 * particle at chosen moments of a pass. The fixture builds the bar with a hidden sweep under it
 * and wires the effect's fields before a test calls StartTransition. RunTo then moves to an
 * absolute time since that start, so a test that begins a fresh run and counts from zero again
 * sets framesRun back to 0. ExpectReset holds the one state shared by a new start, a finished stop
 * and a deactivation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/scenes/UIEffectFadeTransition.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"

namespace {

using Engine::Vector2;
using Quenthal::UIEffectFadeTransition;

// A 200 x 20 bar at local x 10 with its sweep; the sweep ends at x 90, 30
// wide. Frames of 10 ms.
class UIEffectFadeTransitionTest : public ::testing::Test {
 protected:
  UIEffectFadeTransitionTest() {
    atlas->Add(Engine::SpriteDefinition::Centered("bar", 40, 20));
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    bar->GetTransform()->SetLocalPosition({10, 0, 0});
    base = bar->AddComponent<Engine::SlicedSprite>();
    base->SetSprite(atlas, "bar");
    base->SetDimensions({200, 20});

    Engine::GameObject* object = Engine::GameObject::Create("Sweep", bar->GetTransform());
    // Starts hidden, so a test can see that StartTransition itself activates the object.
    object->SetActive(false);
    sweep = object->AddComponent<Engine::SlicedSprite>();
    sweep->SetSprite(atlas, "bar");
    particle = Engine::GameObject::Create("End", object->GetTransform())->AddComponent<Engine::ParticleSystem>();
    // The particle sits under the sweep's object. If it played on awake, activating the sweep
    // could start it, and IsPlaying would no longer show that the pass had reached it.
    particle->SetPlayOnAwake(false);
    effect = object->AddComponent<UIEffectFadeTransition>();
    effect->spriteBase = base;
    effect->spriteTransition = sweep;
    effect->particleEndEffect = particle;
    effect->endXPositionValue = 90;
    effect->endXDimensionValue = 30;
  }
  // Runs to `seconds` after the start of the sweep, counted in whole frames
  // so the steps do not drift.
  void RunTo(double seconds) {
    // The target is absolute: RunTo(0.5) and then RunTo(1.0) steps 50 frames and then 50 more.
    // Targets must not go backwards within a run, or the difference turns negative.
    const int frames = static_cast<int>(std::lround(seconds * 100));
    host.Step(frames - framesRun);
    framesRun = frames;
  }
  float X() const { return sweep->GetTransform()->LocalPosition().x; }
  void ExpectReset() const {
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(sweep->Dimensions(), (Vector2{10, 20}));
    EXPECT_EQ(sweep->GetColor(), (Engine::Color{1, 1, 1, 0}));
  }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.01f}};
  std::shared_ptr<Engine::SpriteCollection> atlas = std::make_shared<Engine::SpriteCollection>("UI");
  Engine::SlicedSprite* base = nullptr;
  Engine::SlicedSprite* sweep = nullptr;
  Engine::ParticleSystem* particle = nullptr;
  UIEffectFadeTransition* effect = nullptr;
  int framesRun = 0;
};

TEST_F(UIEffectFadeTransitionTest, APassGrowsSlidesFadesFiresItsParticleAndStartsAgain) {
  effect->StartTransition(0.4f);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Engine::Tweens::IsTweening(
      "EffectFadeTransition" + std::to_string(effect->GetGameObject()->GetInstanceID())));
  // The peak alpha is stored as a byte: 0.4 * 255 = 102.
  EXPECT_EQ(effect->colorEnd, (Engine::Color32{129, 189, 57, 102}));
  ExpectReset();

  RunTo(0.105);
  EXPECT_NEAR(sweep->Alpha(), 0.4f, 1e-3f);
  RunTo(0.44);
  EXPECT_GT(sweep->Dimensions().x, 125);  // most of the way to 200 / 1.5
  EXPECT_LT(sweep->Dimensions().x, 200 / 1.5f);
  EXPECT_FLOAT_EQ(X(), 10);
  RunTo(0.79);
  // The checks at 0.79 and 0.81 bracket the moment the particle fires to within two frames.
  EXPECT_FALSE(particle->IsPlaying());
  EXPECT_GT(X(), 50);  // ease-out: most of the way early
  RunTo(0.81);
  EXPECT_TRUE(particle->IsPlaying());
  RunTo(1.1);
  EXPECT_NEAR(sweep->Alpha(), 0, 1e-3f);
  RunTo(1.34);
  EXPECT_NEAR(X(), 90, 0.01f);
  EXPECT_NEAR(sweep->Dimensions().x, 30, 0.01f);

  // The next pass starts from the same place.
  RunTo(1.37);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_LT(sweep->Dimensions().x, 20);
  EXPECT_TRUE(effect->IsRunning());
  // A pass lasts about 1.35 s, so 2.8 s is shortly into the third one, where the sweep is still
  // growing and has not left x 10.
  RunTo(2.8);
  EXPECT_TRUE(effect->IsRunning());
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(UIEffectFadeTransitionTest, StartingARunningSweepRestartsItAtTheDefaultPeak) {
  effect->StartTransition(0.7f);  // stopped: runs at what was asked
  RunTo(0.15);
  EXPECT_NEAR(sweep->Alpha(), 0.7f, 1e-3f);
  // 0.7 * 255 is 178.5, and the fraction is dropped.
  EXPECT_EQ(effect->colorEnd.a, 178);

  RunTo(0.6);
  effect->StartTransition(0.7f);
  ExpectReset();
  EXPECT_TRUE(effect->IsRunning());
  RunTo(0.75);
  EXPECT_NEAR(sweep->Alpha(), 0.4f, 1e-3f);
  EXPECT_FLOAT_EQ(X(), 10);  // from the start of a pass again
}

TEST_F(UIEffectFadeTransitionTest, StoppingAfterThePassFinishesItThenHides) {
  effect->StartTransition(0.4f);
  RunTo(0.5);
  effect->StopTransition(true);
  RunTo(1.0);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(particle->IsPlaying());  // the pass reached its particle
  RunTo(1.4);
  EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(effect->IsRunning());
  ExpectReset();

  // A new start loops again, not stopping after one pass.
  effect->StartTransition(0.4f);
  EXPECT_FALSE(effect->finishWithLastLoop);
  // RunTo counts from the new start. With the old count of 140 frames, RunTo(3) would step only
  // 160 and not cover two whole passes.
  framesRun = 0;
  RunTo(3);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
}

TEST_F(UIEffectFadeTransitionTest, StoppingAtOnceOrDeactivatingResetsTheSweep) {
  effect->StartTransition(0.4f);
  RunTo(0.9);
  effect->StopTransition(false);
  EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(effect->IsRunning());
  ExpectReset();

  effect->StartTransition(0.4f);
  framesRun = 0;
  RunTo(1.0);
  // Hides the object directly, without StopTransition, and must still end the run and reset the
  // sweep.
  effect->GetGameObject()->SetActive(false);
  EXPECT_FALSE(effect->IsRunning());
  ExpectReset();
  RunTo(1.5);
  ExpectReset();  // nothing moves it while hidden
}

}  // namespace
