// Status effects on fighters: the common clock and its ticks, the HUD list,
// bleeding's first tick and floor, the immobility reduction of stun, slow
// and freeze, a freeze replacing a freeze, regeneration pausing at full
// health, the refusals of the factory, cleansing and the boosts.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/effects/EffectBleeding.h"
#include "combat/effects/EffectControl.h"
#include "combat/effects/EffectRecovery.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/combat/effects/EffectsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// An over-time kind that only writes down when it ticked.
class TickCounter : public EffectBase {
 public:
  // Borrowed from the test, which owns the vector. It has to be set before the first tick, since a
  // tick writes through it without a null check, and the vector must outlive the last tick.
  std::vector<float>* ticks = nullptr;
  // A tick that kills its target: the death ends the target's negative
  // effects from outside.
  bool killsTarget = false;
  void EffectApplyOverTime() override {
    // The time is written down before the kill, so a tick that ends its own effect through the
    // target's death still counts.
    ticks->push_back(Engine::Time::CurrentTime());
    if (killsTarget && Target()) Target()->Die(1, false, false, false);
  }
};

class StatusEffects : public Testing::EffectsFixture {};

TEST_F(StatusEffects, AnOverTimeEffectTicksAtEachIntervalAndOnceMoreAtItsEnd) {
  // The marker kind's template gives way to a counting one of 3 s, ticking every second.
  std::vector<float> ticks;
  // Registering under the marker kind's own path makes the factory build the counter when the test
  // asks for that kind. The lambda holds the vector by reference, so it may only run while this
  // test's locals exist.
  Engine::Templates::Register(EffectsFactory::TemplatePath(EnumEffect::Rage), [&ticks] {
    Engine::GameObject* root = Engine::GameObject::Create("Counter");
    auto* counter = root->AddComponent<TickCounter>();
    counter->ticks = &ticks;
    counter->EffectTimeType = EnumEffectTimeType::OverTime;
    counter->EffectType = EnumEffectType::Negative;
    counter->EffectTime = 3;
    counter->EffectInterval = 1;
    return root;
  });
  CharacterBase* target = Fighter(0, false);
  const float start = Engine::Time::CurrentTime();
  // A handle instead of a raw pointer, because the test asks at the end whether the effect still
  // exists.
  Engine::Handle<EffectBase> effect(Create(EnumEffect::Rage, target, target));
  ASSERT_TRUE(effect);
  EXPECT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::Rage});
  EXPECT_EQ(effect->lastDisplayedTimeValue, 3);
  // With 3 s in all and an interval of 1 s, 2.9 s leaves room for the ticks at 1 s and 2 s but not
  // for the closing one.
  host.StepSeconds(2.9);
  ASSERT_EQ(ticks.size(), 2u);
  // Each tick restarts the interval, so a frame's overshoot is dropped.
  EXPECT_NEAR(ticks[0] - start, 1, 0.04);
  // The tolerance grows from 0.04 to 0.06 because the second interval starts at the late first
  // tick and adds its own overshoot.
  EXPECT_NEAR(ticks[1] - start, 2, 0.06);
  EXPECT_TRUE(effect->isNearToFinish);
  EXPECT_FALSE(effect->isFinished);
  host.StepSeconds(0.2);
  // Three and not four: the interval that would run out near 3 s and the end of the effect bring
  // one tick between them.
  ASSERT_EQ(ticks.size(), 3u) << "once more at the end";
  // The closing tick follows the effect's whole time and not the restarted intervals, so the drift
  // of the earlier ticks does not reach it and the tolerance is tighter.
  EXPECT_NEAR(ticks[2] - start, 3, 0.02);
  EXPECT_FALSE(effect) << "the base removal destroys it";
  EXPECT_TRUE(Listed(target).empty());
}

// A tick on the frame the time runs out that kills the target ends the
// effect; no second ending and no further tick on the dying fighter.
TEST_F(StatusEffects, ATickThatKillsOnTheLastFrameEndsTheEffectOnce) {
  std::vector<float> ticks;
  Engine::Templates::Register(EffectsFactory::TemplatePath(EnumEffect::Rage), [&ticks] {
    Engine::GameObject* root = Engine::GameObject::Create("Counter");
    auto* counter = root->AddComponent<TickCounter>();
    counter->ticks = &ticks;
    counter->killsTarget = true;
    counter->EffectTimeType = EnumEffectTimeType::OverTime;
    counter->EffectType = EnumEffectType::Negative;
    // Time and interval are equal, so the first interval tick and the end of the effect fall due
    // together, which is the case this test is about.
    counter->EffectTime = 1;
    counter->EffectInterval = 1;
    return root;
  });
  Fighter(-300, false);
  CharacterBase* target = Fighter(300, true);
  ASSERT_TRUE(Create(EnumEffect::Rage, target, target));
  // Half a second beyond the end, enough for a second tick or a second ending to show up in the
  // count.
  host.StepSeconds(1.5);
  EXPECT_EQ(target->HP, 0);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_TRUE(Listed(target).empty());
}

// The table gives the creator's blow and the loss expected from one tick: a blow of 400 gives 400
// / 4 = 100, while a blow of 2 would give 0.5 and is raised to 1.
TEST_F(StatusEffects, BleedingTicksAfterAQuarterSecondAndNeverForLessThanOne) {
  struct Case {
    const char* name;
    float creatorBlow;
    float tick;
  };
  const Case cases[] = {{"a quarter of the average damage", 400, 100}, {"at least one", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(300, true, c.creatorBlow);
    CharacterBase* target = Fighter(0, false);
    EffectBase* bleeding = Create(EnumEffect::Bleeding, attacker, target);
    ASSERT_NE(bleeding, nullptr);
    // The steps add up to 0.2, 0.3, 1.05 and 3.55 s. The first two enclose the tick at 0.25 s, the
    // third passes the one at 1 s and the last runs beyond the end.
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    host.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Lost(target), c.tick) << "the first tick at 0.25 s";
    host.StepSeconds(0.75);
    EXPECT_FLOAT_EQ(Lost(target), 2 * c.tick) << "the first interval";
    host.StepSeconds(2.5);
    // 0.25 s, 1 s, 2 s and the end.
    EXPECT_FLOAT_EQ(Lost(target), 4 * c.tick);
    // The next case needs a fresh pair. The fight refers to its fighters in two lists and two
    // single pointers, so all four are emptied along with the objects, or the next case would run
    // beside entries for destroyed fighters.
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    fight->Players.clear();
    fight->Enemies.clear();
    fight->Player = nullptr;
    fight->Enemy = nullptr;
    host.Step();
  }
}

TEST_F(StatusEffects, AnInstantEffectActsAndNeverEntersTheList) {
  CharacterBase* healer = Fighter(0, false);
  CharacterBase* target = Fighter(100, false);
  // Far below the maximum, so the heal of a tenth of it is not cut off and its full amount can be
  // measured.
  target->HP = 100;
  Engine::Handle<EffectBase> slow(Create(EnumEffect::Slow, healer, target));
  ASSERT_TRUE(slow);
  EXPECT_FLOAT_EQ(target->MovementSlow, 0.75f);
  EffectBase* heal = Create(EnumEffect::Heal, healer, target);
  ASSERT_NE(heal, nullptr);
  // The heal has done its work by the time the factory returns it, although its object lives on
  // for the particle. Finished and destroyed are therefore two separate states here.
  EXPECT_TRUE(heal->isFinished);
  EXPECT_FLOAT_EQ(target->HP, 100 + kMaxHP * 0.1f);
  EffectBase* cleanse = Create(EnumEffect::Cleanse, healer, target);
  ASSERT_NE(cleanse, nullptr);
  EXPECT_TRUE(cleanse->isFinished);
  // Either outcome is accepted: the handle may already be empty, or the slow may still exist but
  // be marked as finished.
  EXPECT_TRUE(!slow || slow->isFinished) << "cleansing ends the negative slow";
  EXPECT_FLOAT_EQ(target->MovementSlow, 1);
  EXPECT_TRUE(Listed(target).empty());
  // Taken before time moves on, because the raw pointer must not be used once the object is gone.
  Engine::Handle<EffectBase> healHandle(heal);
  host.StepSeconds(2.1);
  EXPECT_FALSE(healHandle) << "the heal's particle has had its two seconds";
}

// With a reduction of 0.5 the slow drops from 3 s to 1.5 s, and a stun or freeze given 2 s drops
// to 1 s. A stun without data keeps its full 1.5 s, so the reduction touches a stun only when its
// time is handed in.
TEST_F(StatusEffects, ImmobilityReductionShortensSlowAndFreezeAndAGivenStunTime) {
  struct Case {
    const char* name;
    EnumEffect kind;
    std::vector<float> data;
    float time;
  };
  // Templates: slow 3 s, stun 1.5 s; reduction 0.5.
  const Case cases[] = {
      {"stun without a time keeps the template's", EnumEffect::Stun, {}, 1.5f},
      {"stun with a time", EnumEffect::Stun, {2}, 1},
      {"slow", EnumEffect::Slow, {}, 1.5f},
      {"freeze", EnumEffect::Freeze, {2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* caster = Fighter(300, true);
    CharacterBase* target = Fighter(0, false);
    Reduction(target, 0.5f);
    EffectData data(c.data.begin(), c.data.end());
    // A case without data passes null, not an empty list, which is what makes the stun fall back
    // on its template's time.
    EffectBase* effect = Create(c.kind, caster, target, c.data.empty() ? nullptr : &data);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->EffectTime, c.time);
    // The full time must be shortened together with the remaining time, or the two would disagree
    // from the start.
    EXPECT_FLOAT_EQ(effect->effectFullTime, c.time);
    // Read it as: stun and freeze must have taken the controls away. For a slow the second half is
    // false, so the line holds whatever the controls are.
    EXPECT_FALSE(target->IsControlsAvailable() && c.kind != EnumEffect::Slow);
    effect->EffectFinished(false, true);
    host.Step();
  }
}

TEST_F(StatusEffects, AStunHoldsTheFighterUntilItsTimeRunsOut) {
  CharacterBase* caster = Fighter(300, true);
  CharacterBase* target = Fighter(0, false);
  ASSERT_NE(Create(EnumEffect::Stun, caster, target), nullptr);
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_FALSE(target->isControlsAvailable);
  EXPECT_EQ(target->Skeleton->DefaultSkeletonAnimation, EnumSkeletonAnimation::Stun);
  // Just beyond the template's 1.5 s. The flag, the controls and the default animation all have to
  // come back together.
  host.StepSeconds(1.6);
  EXPECT_FALSE(target->IsWhileStun);
  EXPECT_TRUE(target->isControlsAvailable);
  EXPECT_EQ(target->Skeleton->DefaultSkeletonAnimation, EnumSkeletonAnimation::Idle);
}

TEST_F(StatusEffects, AFreezeOnAFrozenFighterReplacesTheFirstForAQuarterOfItsTime) {
  CharacterBase* caster = Fighter(300, true);
  CharacterBase* target = Fighter(0, false);
  target->Freeze(caster, 0.5f);
  EXPECT_TRUE(target->IsWhileFreeze);
  EXPECT_FALSE(target->IsControlsAvailable());
  // No reduction is set yet, so the freeze lasts the full 0.5 s: still held at 0.45 s, free at
  // 0.55 s.
  host.StepSeconds(0.45);
  EXPECT_TRUE(target->IsWhileFreeze);
  host.StepSeconds(0.1);
  EXPECT_FALSE(target->IsWhileFreeze) << "a freeze holds the fighter for its time";
  EXPECT_TRUE(target->IsControlsAvailable());
  host.StepSeconds(0.6);

  Reduction(target, 0.2f);
  target->Freeze(caster, 2);
  ASSERT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::Freeze});
  auto* first = dynamic_cast<EffectFreeze*>(target->ReferencedHUD->EffectsList[0].Get());
  ASSERT_NE(first, nullptr);
  // The reduction of 0.2 leaves 2 * 0.8 = 1.6 s for the first freeze.
  EXPECT_FLOAT_EQ(first->EffectTime, 2 * 0.8f);
  EXPECT_TRUE(target->IsWhileFreeze);
  const EffectData two{2.0f};
  auto* second = dynamic_cast<EffectFreeze*>(Create(EnumEffect::Freeze, caster, target, &two));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->isWhileRemove) << "the running freeze was removed";
  // The replacement gets a quarter of the reduced time: 0.25 * 1.6 = 0.4 s.
  EXPECT_FLOAT_EQ(second->EffectTime, 0.25f * 2 * 0.8f);
  // The order matters: the old freeze has to release the fighter before the new one takes hold.
  // The other way round, the release would undo the new hold.
  EXPECT_TRUE(target->IsWhileFreeze) << "the new freeze holds the fighter after the old one let go";
  EXPECT_FALSE(target->isControlsAvailable);
  // Beyond the second freeze's 0.4 s but well short of the first one's 1.6 s, so a free fighter
  // here means the old freeze no longer counts.
  host.StepSeconds(0.45);
  EXPECT_FALSE(target->IsWhileFreeze);
  EXPECT_TRUE(target->isControlsAvailable);
}

TEST_F(StatusEffects, RegenerationPausesAtFullHealth) {
  // The interval comes from the remote settings as text. It has to be in place before the
  // regeneration is applied for the timer to start at 1.
  remote.remote["_GAME_HPRegenInterval"] = "1";
  CharacterBase* target = Fighter(0, false);
  target->IS_FORCED_HP_REGENERATION = true;
  target->FORCED_HP_REGENERATION = 0.01f;
  fight->ApplyHPRegeneration(target, target);
  ASSERT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::HPRegen});
  auto* regen = target->ReferencedHUD->EffectsList[0].Get();
  host.StepSeconds(3);
  EXPECT_FLOAT_EQ(regen->intervalTimer, 1) << "no countdown at full health";
  EXPECT_FLOAT_EQ(target->HP, kMaxHP);
  target->HP = 5000;
  // One interval and a little more, so one tick of 1 % of the maximum is due and a second is not.
  host.StepSeconds(1.02);
  EXPECT_FLOAT_EQ(target->HP, 5000 + kMaxHP * 0.01f);
  target->IsHealingEnabled = false;
  // The timer is compared with its value at the moment healing was switched off, as the countdown
  // is frozen where it stands and not restarted.
  const float timer = regen->intervalTimer;
  host.StepSeconds(2);
  EXPECT_FLOAT_EQ(regen->intervalTimer, timer) << "no countdown while it cannot heal";
  EXPECT_FALSE(regen->isFinished) << "regeneration lasts the fight";
}

TEST_F(StatusEffects, TheFactoryRefusesWhatTheFightForbids) {
  CharacterBase* enemy = Fighter(300, true);
  CharacterBase* hero = Fighter(0, false);
  const EffectData time{1.0f};
  const EffectData aura{int32_t{0}};
  // The entries are typed and their order counts: the boost's number as an integer, its multiplier
  // as a float, and whether it covers the whole team as a bool.
  const EffectData boost{int32_t{1}, 1.5f, false};
  const auto dataFor = [&](EnumEffect kind) -> const EffectData* {
    switch (kind) {
      case EnumEffect::Aura: return &aura;
      case EnumEffect::BoostedDamage:
      case EnumEffect::BoostedHP: return &boost;
      case EnumEffect::Freeze:
      case EnumEffect::ElectricField:
      case EnumEffect::Whirldwind: return &time;
      default: return nullptr;
    }
  };

  enemy->Skeleton->isWorldBoss = true;
  // Running up to Count takes in kinds added later as well; they are expected to be refused unless
  // they are put into the allowed condition.
  for (int32_t i = 0; i < static_cast<int32_t>(EnumEffect::Count); ++i) {
    const auto kind = static_cast<EnumEffect>(i);
    SCOPED_TRACE(EnumName(kind));
    EffectBase* made = Create(kind, hero, enemy, dataFor(kind));
    const bool allowed = kind == EnumEffect::PoisonBubbles || kind == EnumEffect::Lightning;
    EXPECT_EQ(made != nullptr, allowed) << "a world boss takes only poison bubbles and lightning";
    // Ended at once, so that an effect that was let through does not run on into the next kind's
    // attempt.
    if (made) made->EffectFinished(false, true);
  }
  // Cleared before the tower checks, since the boss rule would refuse the stun and bleeding that
  // the hero puts on this enemy further down.
  enemy->Skeleton->isWorldBoss = false;

  GameManager::CurrentGameType = GameType::SurvivalTower;
  EXPECT_EQ(Create(EnumEffect::Stun, enemy, hero), nullptr);
  EXPECT_EQ(Create(EnumEffect::Bleeding, enemy, hero), nullptr);
  EXPECT_NE(Create(EnumEffect::Slow, enemy, hero), nullptr);
  EXPECT_NE(Create(EnumEffect::Stun, hero, enemy), nullptr) << "the tower's enemies still are";
  EXPECT_NE(Create(EnumEffect::Bleeding, hero, enemy), nullptr);
  GameManager::CurrentGameType = GameType::ArenaBattle;
  // This immunity stops the stun but lets bleeding through, unlike the tower, which refuses the
  // hero both.
  hero->IsImmuneToHurtAnimations = true;
  EXPECT_EQ(Create(EnumEffect::Stun, enemy, hero), nullptr);
  EXPECT_NE(Create(EnumEffect::Bleeding, enemy, hero), nullptr);
}

TEST_F(StatusEffects, BoostsStayAfterTheirEffectEnds) {
  CharacterBase* hero = Fighter(0, false);
  CharacterBase* second = Fighter(-100, false);
  CharacterBase* enemy = Fighter(300, true);
  const EffectData damageForHero{int32_t{2}, 1.5f, false};
  // An instant effect: outside a frame it is gone as soon as it is made.
  EXPECT_EQ(Create(EnumEffect::BoostedDamage, hero, hero, &damageForHero), nullptr);
  EXPECT_TRUE(Listed(hero).empty());
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(hero->Boost_Increased_Damage_Percent, 1.5f) << "its percent stays";
  EXPECT_FLOAT_EQ(second->Boost_Increased_Damage_Percent, 1);
  EXPECT_EQ(GameManager::currentBoost, 2);

  const EffectData hpForTeam{int32_t{3}, 1.2f, true};
  // Nearly dead, so the refill to the raised maximum is visible on the ally as well as on the
  // hero.
  second->HP = 1;
  Create(EnumEffect::BoostedHP, hero, hero, &hpForTeam);
  for (CharacterBase* f : {hero, second}) {
    EXPECT_FLOAT_EQ(f->Boost_Increased_HP_Percent, 1.2f);
    EXPECT_FLOAT_EQ(f->HP, f->MaxHP()) << "at the new maximum";
  }
  EXPECT_FLOAT_EQ(enemy->Boost_Increased_HP_Percent, 1) << "the other side keeps its own";
  // The fight remembers the number of the latest boost: 3 has replaced the 2 of the first one.
  EXPECT_EQ(GameManager::currentBoost, 3);
}

TEST_F(StatusEffects, TheTargetsDeathOrACleanseLeavesPositiveEffectsRunning) {
  CharacterBase* caster = Fighter(300, true);
  CharacterBase* target = Fighter(0, false);
  const EffectData field{5.0f};
  // The target's own field counts as positive and the enemy's poison as negative. Both run at
  // once, so the cleanse has to choose between them.
  EffectBase* electric = Create(EnumEffect::ElectricField, target, target, &field);
  EffectBase* poison = Create(EnumEffect::LethalPoison, caster, target);
  ASSERT_NE(electric, nullptr);
  ASSERT_NE(poison, nullptr);
  EXPECT_FLOAT_EQ(electric->EffectTime, 5);
  const auto negative = target->ReferencedHUD->NegativeEffectsList();
  ASSERT_EQ(negative.size(), 1u);
  EXPECT_EQ(negative[0].Get(), poison);
  ASSERT_NE(Create(EnumEffect::Cleanse, target, target), nullptr);
  EXPECT_TRUE(poison->isFinished);
  EXPECT_FALSE(electric->isFinished);
  EXPECT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::ElectricField});
}

TEST_F(StatusEffects, AMissingTableMakesNoEffectAndSaysSo) {
  struct ElsewhereResources {
    ElsewhereResources() { Engine::Resources::SetRoot("/nonexistent/resources"); }
    // The resource root is shared by everything that loads, so the destructor puts it back on
    // every way out of the test.
    ~ElsewhereResources() { Engine::Resources::SetRoot({}); }
  } elsewhere;
  Testing::LogCapture log;
  CharacterBase* target = Fighter(0, false);
  EXPECT_EQ(Create(EnumEffect::Bleeding, target, target), nullptr);
  EXPECT_EQ(Create(EnumEffect::Slow, target, target), nullptr);
  // Two different kinds were asked for, yet one message is logged: the failed read of the table is
  // remembered and not tried again for the second effect.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Effects/effects: there is no such resource; no effect can be made."),
            1u)
      << "read once";
  EXPECT_TRUE(Listed(target).empty());
}

}  // namespace
