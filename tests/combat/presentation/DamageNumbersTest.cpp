// A rig's floating numbers: the pool made at init, the free-slot rule, how
// close hits spread, how each kind of number reads, grows and lasts, and
// when blood and the spark play.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "balance/constants/VARNConstants.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/DamageIndicatorController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/content/DamageNumberTemplates.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Orvandel::Localization::TextMeshOutline;

// Exercises a DamageDisplayController with its pool of five indicators, five blood bursts and one
// spark, on a host stepping 0.01 s a frame. A request takes the first idle slot, returns its index
// and starts the number's growth, rise and fade; when the fade ends the slot is free again, and
// with no idle slot the request returns -1. Slot indexes tie a number to its blood burst, which is
// how the tests find both. Each test must call Init, mostly through Ready, before asking for a
// number, because the preload keeps the whole pool busy for a moment.
class DamageNumbers : public ::testing::Test {
 protected:
  // The templates are registered before any test calls Init. The short frame lets tests look just
  // before and just after a fade's end, such as 0.48 s and 0.52 s.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    RegisterDamageNumberTemplates();
    host.SetFrameTime(0.01f);
    display = Engine::GameObject::Create("DamagesIndicator")->AddComponent<DamageDisplayController>();
  }
  void TearDown() override {
    UnregisterDamageNumberTemplates();
    Engine::RunWideState::Reset();
  }

  // Readied, with the preload's texts run out.
  void Ready() {
    // Init runs each number once with an empty text, and 0.6 s outlasts that. A failed assertion
    // in this helper leaves only the helper, not the calling test.
    display->Init(nullptr);
    host.StepSeconds(0.6);
    ASSERT_EQ(display->numberOfCurrentlyShownDamages, 0);
  }

  // A slot of -1 turns into a huge index here, which at() rejects instead of reading outside the
  // list.
  DamageIndicatorController* Number(int slot) { return display->Damages.at(static_cast<size_t>(slot)).Get(); }
  static TextMeshOutline* Label(DamageIndicatorController* number) { return number->DamageLabel.Get(); }
  // Reads the text mesh beside the label, so the tests compare the string that is drawn and not
  // the request.
  static std::string Text(DamageIndicatorController* number) {
    return Label(number)->GetGameObject()->GetComponent<Engine::TextMesh>()->Text();
  }
  Engine::ParticleSystem* Blood(int slot) { return display->bloodEffectsList.at(static_cast<size_t>(slot)).Get(); }
  int BloodPlaying() {
    int playing = 0;
    for (int i = 0; i < DamageDisplayController::PoolSize; ++i) playing += Blood(i)->IsPlaying() ? 1 : 0;
    return playing;
  }

  // Must stay declared above the core, which is constructed from it; members are built in order of
  // declaration.
  Engine::TestHost host;
  // Labels take their text only while the module core runs; started here,
  // so no earlier test's core (or its absence) decides what they read.
  Testing::ShippedCoreHost core{host};
  DamageDisplayController* display = nullptr;
};

TEST_F(DamageNumbers, InitMakesFiveNumbersFiveBloodBurstsAndTheSparkAndRunsEachNumberOnce) {
  display->Init(nullptr);
  ASSERT_EQ(display->Damages.size(), 5u);
  ASSERT_EQ(display->bloodEffectsList.size(), 5u);
  // The preload's empty texts keep every number busy for a moment.
  EXPECT_EQ(display->numberOfCurrentlyShownDamages, 5);
  // With five slots taken by the preload, a real hit is refused just as it would be in a busy
  // fight.
  EXPECT_EQ(display->ShowDamage(100, Engine::Color::white(), false, true), -1);
  host.StepSeconds(0.6);
  EXPECT_EQ(display->numberOfCurrentlyShownDamages, 0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Number(i)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Number(i)->GetTransform()->Parent(), display->GetTransform());
    EXPECT_EQ(Blood(i)->StartColor().colorMin, (Engine::Color{1, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Blood(i)->GetTransform()->LocalPosition().y, -250);
    EXPECT_FALSE(Blood(i)->IsPlaying());
  }
  Engine::SpriteAnimator* spark = display->gotHitAnimatedSprite.Get();
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->GetTransform()->LocalPosition(), (Engine::Vector3{0, -123, 0}));
  EXPECT_EQ(spark->GetTransform()->LocalScale(), Engine::Vector3::one());
}

TEST_F(DamageNumbers, TheWorldBossSparkSitsFurtherRight) {
  display->isWorldBoss = true;
  display->Init(nullptr);
  // Only x differs from the usual place: 200 instead of 0.
  EXPECT_EQ(display->gotHitAnimatedSprite->GetTransform()->LocalPosition(), (Engine::Vector3{200, -123, 0}));
}

TEST_F(DamageNumbers, ASixthNumberWhileFiveAreUpIsDroppedWithoutBloodOrSpark) {
  Ready();
  // The returned slots run 0 to 4 in order, which shows that the lowest free slot is taken first.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(display->ShowDamage(100 + i, Engine::Color::white(), false, true), i);
  EXPECT_EQ(BloodPlaying(), 5);
  // The accepted hits left blood and spark playing. Clearing them means that anything playing
  // after the refused requests could only have come from those requests.
  for (int i = 0; i < 5; ++i) Blood(i)->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  display->gotHitAnimatedSprite->Stop();

  EXPECT_EQ(display->ShowDamage(999, Engine::Color::white(), false, true), -1);
  EXPECT_EQ(display->ShowHealing(50), -1);
  EXPECT_EQ(display->ShowText("ID_DODGE", Engine::Color::yellow(), 0.5f, 0.6f), -1);
  EXPECT_EQ(BloodPlaying(), 0);
  EXPECT_FALSE(display->gotHitAnimatedSprite->IsPlaying());
  EXPECT_EQ(display->numberOfCurrentlyShownDamages, 5);
  // The five texts still read 100 to 104, so a refused request has not overwritten a number in
  // use.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(Number(i)), std::to_string(100 + i));

  // Each number frees its slot as its fade ends.
  host.StepSeconds(0.55);
  EXPECT_EQ(display->numberOfCurrentlyShownDamages, 0);
  EXPECT_EQ(display->ShowDamage(7, Engine::Color::white(), false, true), 0);
}

TEST_F(DamageNumbers, HitsInQuickSuccessionSpreadAroundTheFirst) {
  Ready();
  struct Hit {
    double after;  // seconds since the hit before
    Engine::Vector3 at;
  };
  // The gaps add up to hits at 0, 0.05, 0.1, 0.1 and 0.1 s. Each place also lies 0.1 nearer than
  // the one before, so a later number draws over an earlier one.
  const Hit hits[] = {
      {0, {0, 0, -0.1f}},
      {0.05, {-300, -100, -0.2f}},
      {0.05, {300, -100, -0.3f}},
      {0, {-300, -300, -0.4f}},
      {0, {300, -300, -0.5f}},
  };
  for (const Hit& hit : hits) {
    host.StepSeconds(hit.after);
    const int slot = display->ShowDamage(10, Engine::Color::white(), false, true);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Number(slot)->GetTransform()->LocalPosition(), hit.at) << slot;
  }
  // Past the table every number stacks on the first place, while the
  // window (grown by each follower) still runs.
  host.StepSeconds(0.55);
  const int late = display->ShowDamage(10, Engine::Color::white(), false, true);
  EXPECT_EQ(Number(late)->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, -0.1f}));
  EXPECT_EQ(display->shortDisplayDelayIndex, 5);
}

TEST_F(DamageNumbers, AHitAfterTheWindowHasRunOutStartsAtTheFirstPlaceAgain) {
  Ready();
  display->ShowDamage(10, Engine::Color::white(), false, true);
  // The first number is still up after 0.2 s, since it lasts half a second. The place starts over
  // because time has passed, not because a slot came free.
  host.StepSeconds(0.2);
  const int slot = display->ShowDamage(10, Engine::Color::white(), false, true);
  EXPECT_EQ(Number(slot)->GetTransform()->LocalPosition().x, 0);
  EXPECT_EQ(Number(slot)->GetTransform()->LocalPosition().y, 0);
  EXPECT_EQ(display->shortDisplayDelayIndex, 0);
}

TEST_F(DamageNumbers, EachKindOfNumberReadsGrowsAndLastsAsItShould) {
  Ready();
  const Engine::Color purple{0.5f, 0, 1, 1};
  struct Case {
    const char* what;
    float amount;
    bool critical;
    bool healing;
    const char* text;
    Engine::Color colour;
    float startScale;
    float endScale;
    float lasts;  // seconds until the fade ends
    bool shakes;
  };
  // The amounts show the formatting: 12500 shortens to 12.5k as damage, 950 stays whole, and
  // healing keeps its digits with a plus and a comma. A critical lasts 1.5 times as long as a
  // plain hit, 0.75 s against 0.5 s, and healing 1.25 times, 0.625 s.
  const Case cases[] = {
      {"thousands", 12500, false, false, "12.5k", purple, 3, 1, 0.5f, false},
      {"critical thousands", 12500, true, false, "12.5k!", VARNConstants::DamageColor_Critical, 3, 1.5f, 0.75f, true},
      {"hundreds", 950, false, false, "950", purple, 3, 1, 0.5f, false},
      {"healing", 1200, false, true, "+1,200", VARNConstants::HealingColor_Basic, 3.5f, 1.5f, 0.625f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int slot = c.healing ? display->ShowHealing(c.amount)
                               : display->ShowDamage(c.amount, purple, c.critical, true);
    // The slot is 0 in each case only because the case before waited for its number to go.
    ASSERT_EQ(slot, 0);
    DamageIndicatorController* number = Number(slot);
    Engine::Transform* label = Label(number)->GetTransform();
    EXPECT_EQ(Text(number), c.text);
    EXPECT_EQ(display->LastShown().text, c.text);
    EXPECT_EQ(Label(number)->Color(), c.colour);
    EXPECT_EQ(label->LocalScale(), (Engine::Vector3{c.startScale, c.startScale, 1}));
    EXPECT_EQ(label->LocalPosition(), (Engine::Vector3{0, 75, 0}));
    const float startY = label->Position().y;

    bool shook = false;
    float seconds = 0;
    // Stops a frame or so before the fade ends, while the number is still active, so its final
    // scale, height and nearly clear colour can be read.
    while (seconds < c.lasts - 0.015f) {
      host.Step();
      seconds += 0.01f;
      // Remembers any turn seen along the way, since a shaking label can pass through zero on the
      // frame that happens to be checked.
      shook = shook || label->LocalEulerZ() != 0;
    }
    EXPECT_TRUE(number->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(label->LocalScale().x, c.endScale);
    EXPECT_EQ(shook, c.shakes);
    EXPECT_GT(label->Position().y, startY + 0.4f * DamageIndicatorController::Rise);
    EXPECT_LT(Label(number)->Alpha(), 0.05f);

    // Carries the clock over the fade's end, which must both deactivate the number and lower the
    // count of shown numbers.
    host.StepSeconds(0.03);
    EXPECT_FALSE(number->GetGameObject()->ActiveSelf());
    EXPECT_EQ(display->numberOfCurrentlyShownDamages, 0);
    // The shake would run for two seconds: the fade's end took it along.
    EXPECT_FALSE(Engine::Tweens::IsTweening(number->GetTransform()));
    host.StepSeconds(0.2);
  }
}

TEST_F(DamageNumbers, ATextShowsAsGivenInItsPlaceForHalfASecond) {
  Ready();
  const int slot = display->ShowText("Dodge", Engine::Color::yellow(), 0.5f, 0.6f);
  DamageIndicatorController* number = Number(slot);
  EXPECT_EQ(Text(number), "Dodge");
  EXPECT_EQ(Label(number)->Color(), Engine::Color::yellow());
  EXPECT_EQ(number->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, -0.1f}));
  // A text goes through the same slots and places as a hit but starts neither the spark nor blood.
  EXPECT_FALSE(display->gotHitAnimatedSprite->IsPlaying());
  EXPECT_EQ(BloodPlaying(), 0);
  // Together with the 0.04 s below, this brackets the half second: still up at 0.48 s, gone at
  // 0.52 s.
  host.StepSeconds(0.48);
  EXPECT_TRUE(number->GetGameObject()->ActiveSelf());
  host.StepSeconds(0.04);
  EXPECT_FALSE(number->GetGameObject()->ActiveSelf());
}

TEST_F(DamageNumbers, BloodFollowsTheBlockAndTheSwitchAndTheSparkItsOwnSwitch) {
  struct Case {
    const char* what;
    bool doBlood;
    bool bloodSwitch;
    bool sparkSwitch;
    bool blood;
  };
  // Blood needs both the hit's own flag and the switch, so either one off is enough to stop it.
  // The spark looks at its switch alone and plays even on a blocked hit.
  const Case cases[] = {
      {"a clean hit", true, true, true, true},
      {"a blocked hit", false, true, true, false},
      {"blood switched off", true, false, true, false},
      {"spark switched off", true, true, false, true},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    display->showBloodWhileHit = c.bloodSwitch;
    display->showSparkSpriteWhileHit = c.sparkSwitch;
    const int slot = display->ShowDamage(40, Engine::Color::white(), false, c.doBlood);
    ASSERT_EQ(slot, 0);
    EXPECT_TRUE(Number(slot)->GetGameObject()->ActiveSelf()) << "the number shows either way";
    EXPECT_EQ(Blood(slot)->IsPlaying(), c.blood);
    EXPECT_EQ(display->LastShown().blood, c.blood);
    EXPECT_EQ(display->gotHitAnimatedSprite->IsPlaying(), c.sparkSwitch);
    // Frees slot 0 for the next case. The burst and the spark are then stopped by hand, or the
    // next case could see them still playing from this one.
    host.StepSeconds(0.6);
    Blood(slot)->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    display->gotHitAnimatedSprite->Stop();
  }
}

TEST_F(DamageNumbers, NumbersDrawOverBloodAndSparkWhichDrawOverTheFightersBody) {
  Ready();
  const int slot = display->ShowDamage(40, Engine::Color::white(), false, true);
  // World depths are compared, because the number, the blood and the spark hang from different
  // parents and their local depths do not share an origin.
  const float number = Label(Number(slot))->GetTransform()->Position().z;
  const float blood = Blood(slot)->GetTransform()->Position().z;
  const float spark = display->gotHitAnimatedSprite->GetTransform()->Position().z;
  // A smaller depth draws later; the rig's parts lie no nearer than 0.06.
  EXPECT_LT(number, blood);
  EXPECT_LT(blood, spark);
  EXPECT_LT(spark, display->GetTransform()->Position().z - 0.06f);
}

TEST_F(DamageNumbers, AMirroredRigsNumbersStillReadForwards) {
  Engine::GameObject* rig = Engine::GameObject::Create("Skeleton");
  // The negative x scale mirrors everything below the rig. The display is hung under it before
  // Ready, so Init already runs in the mirrored rig.
  rig->GetTransform()->SetLocalScale({-0.35f, 0.35f, 1});
  display->GetTransform()->SetParent(rig->GetTransform(), false);
  Ready();
  Engine::Transform* label = Label(Number(display->ShowDamage(40, Engine::Color::white(), true, true)))->GetTransform();
  EXPECT_GT(label->LossyScale().x, 0);
  host.StepSeconds(0.5);
  // A critical number ends at a scale of 1.5, so under this rig it measures 0.35 times 1.5, or
  // 0.525, and positive.
  EXPECT_FLOAT_EQ(label->LossyScale().x, 0.35f * 1.5f);
}

TEST_F(DamageNumbers, TheSparkTakesItsSizeAndTurnFromThePresentationStream) {
  // Runs before the scripted streams are put in place, so nothing the preload might draw can use
  // up their values.
  Ready();
  auto shown = std::make_shared<Engine::ScriptedRandom>();
  auto gameplay = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource presentation(shown, Engine::RandomStreamKind::Presentation);
  Engine::ScopedRandomSource fight(gameplay);
  display->GotHitAnimatedSpriteScale = 0.75f;
  // The first value sets the size: 1 gives 1.25, times the 0.75 set above makes 0.9375 on both
  // axes. The second sets the turn: 0.5 is half of a full circle, 180 degrees.
  shown->PushValues({1, 0.5f});
  // Left in the gameplay stream on purpose; if the spark drew from the wrong stream, this value
  // would be gone at the end.
  gameplay->PushValue(0);
  display->ShowDamage(40, Engine::Color::white(), false, true);
  Engine::Transform* spark = display->gotHitAnimatedSprite->GetTransform();
  EXPECT_FLOAT_EQ(spark->LocalScale().x, 1.25f * 0.75f);
  EXPECT_FLOAT_EQ(spark->LocalScale().y, 1.25f * 0.75f);
  EXPECT_FLOAT_EQ(spark->LocalEulerZ(), 180);
  EXPECT_EQ(shown->PendingValues(), 0u);
  EXPECT_EQ(gameplay->PendingValues(), 1u) << "a visual draw never moves the fight";
  EXPECT_TRUE(display->gotHitAnimatedSprite->IsPlaying());
}

}  // namespace
