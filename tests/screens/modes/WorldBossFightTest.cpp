// The dragon of a world boss fight on fixed draws and the test host's clock:
// its attack choices and their counts, the close-range attack, the tail's and
// the earthquake's hits, the damage of a hit, the delay between attacks as
// the time runs out, the damage on the countdown bar, and the fight result
// recorded and reported.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "state/events/Event_Manager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/EffectTemplates.h"
#include "screens/modes/worldboss/WorldBossController.h"
#include "screens/modes/worldboss/WorldBossServices.h"
#include "state/SharedManager.h"
#include "tests/support/FightTestScene.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/WorldBossServerFake.h"

namespace Quenthal {
namespace {

using Animation = WorldBossController::WorldBossAnimation;
using AttackType = WorldBossController::WorldBossAttackType;

// A world boss fight with a human hero on the left and the dragon on the right, run on scripted
// random draws. Tests move the hero, push the next draw and then either call the dragon's methods
// directly or step the host so that its own update decides. The hero's maximum HP is forced to
// 1000, so a damage share reads straight off as a number: 0.6 is 600.
class DragonFight : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game type, the event flag and the random source are global, so they are set before the
    // scene and the fighters are built.
    GameManager::CurrentGameType = GameType::WorldBoss;
    GameManager::IsBigEvent = false;
    Engine::Random::SetSource(draws);
    RegisterWorldBossServices();
    Testing::BuildFightTestScene(host);
    fight = Testing::AddFightTestManager(host);
    hero = Testing::AddFightTestFighter(*fight, -500, false, EnumSkeleton::HumanMale);
    // The forced maximum replaces the one worked out from the hero's stats. HP is filled to match,
    // so "below 1000" means that a hit landed.
    hero->IS_FORCED_MAX_HP = true;
    hero->FORCED_MAX_HP = 1000;
    hero->HP = 1000;
    enemy = Testing::AddFightTestFighter(*fight, 400, true, EnumSkeleton::RedDragon);
    // The dragon's logic sits on the rig below the fighter's object, hence the search through its
    // children.
    dragon = enemy->GetGameObject()->GetComponentInChildren<WorldBossController>();
    ASSERT_NE(dragon, nullptr) << "the dragon's rig carries the fight's dragon";
    Engine::GameObject* bar = Engine::GameObject::Create("TimerInGameplay");
    // The timer is put together by hand with just the parts these tests read: the progress bar,
    // which sets the delay between attacks, and the label that shows the damage.
    fight->timerInGameplay = bar->AddComponent<TimerInGameplay>();
    fight->timerInGameplay->progressBar = bar->AddComponent<Engine::UIProgressBar>();
    Engine::GameObject* label = Engine::GameObject::Create("Damage", bar->GetTransform());
    label->AddComponent<Engine::TextMesh>();
    fight->timerInGameplay->labelDamageDone = label->AddComponent<Orvandel::Localization::TextMeshOutline>();
    host.Step();
  }
  // All of this is static state that outlives the fixture; an event flag or damage target left
  // behind would change how later fights end.
  void TearDown() override {
    Engine::Random::SetSource(nullptr);
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::IsBigEvent = false;
    Event_Manager::fightInfo.dmg = 0;
  }
  // Only x changes, so height and depth stay as the scene placed them.
  void PlaceHero(float x) {
    Engine::Vector3 at = hero->GetTransform()->Position();
    at.x = x;
    hero->GetTransform()->SetPosition(at);
  }
  // One attack choice from a dragon at rest, on draw r.
  Animation Choose(float r) {
    // Back to rest first, so the last choice does not stand in the way of the next. The breath and
    // napalm counts are left alone and carry over from call to call.
    dragon->currentAnimation = Animation::Idle;
    // The draw has to be queued before Attack, which takes it at once.
    draws->PushValue(r);
    dragon->Attack();
    return dragon->currentAnimation;
  }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.02f}};
  Testing::RemoteParametersFake remote;
  // Shared with the engine, which keeps its own hold on the source until TearDown sets it to null.
  std::shared_ptr<Engine::ScriptedRandom> draws = std::make_shared<Engine::ScriptedRandom>(7);
  GameManager* fight = nullptr;
  CharacterBase* hero = nullptr;
  CharacterBase* enemy = nullptr;
  WorldBossController* dragon = nullptr;
};

TEST_F(DragonFight, TheDragonHasItsSixClipsAndItsFire) {
  Engine::Animation* clips = dragon->animationController.Get();
  ASSERT_NE(clips, nullptr);
  // Each clip is looked up by the name the controller plays it under, so a clip renamed on one
  // side only fails here.
  for (Animation clip : {Animation::Idle, Animation::Enter, Animation::FlameBreath, Animation::Napalm,
                         Animation::TailSlap, Animation::Earthquake})
    EXPECT_NE(clips->GetState(WorldBossController::ClipName(clip)), nullptr) << WorldBossController::ClipName(clip);
  EXPECT_NE(dragon->flameParticles.Get(), nullptr);
  for (const auto* sound : {&dragon->sfxDragonStomp, &dragon->sfxDragonEarthquake, &dragon->sfxDragonFire,
                            &dragon->sfxDragonRoar, &dragon->sfxDragonTailSlap, &dragon->sfxDragonBeforeFire})
    EXPECT_NE(*sound, nullptr);
  // The dragon has found both fighters: its own body as owner and the hero as opponent.
  EXPECT_EQ(dragon->owner.Get(), enemy);
  EXPECT_EQ(dragon->opponent.Get(), hero);
}

TEST_F(DragonFight, AHeroAtCloseRangeMeetsATailSlapOrOnASmallDrawAnEarthquake) {
  struct Case {
    float draw;
    Animation expected;
  };
  for (const Case& c : {Case{0.5f, Animation::TailSlap}, Case{0.1f, Animation::Earthquake}}) {
    SCOPED_TRACE(c.draw);
    // Without this the second case would start with the dragon still in the first case's tail
    // slap.
    dragon->currentAnimation = Animation::Idle;
    // A long wait rules out the ordinary timed attack, so whatever starts in this one frame comes
    // from the hero being close.
    dragon->timeToNextAttack = 100;
    PlaceHero(90);
    draws->PushValue(c.draw);
    host.Step();
    EXPECT_EQ(dragon->currentAnimation, c.expected) << "whatever the attack timer says";
  }
}

TEST_F(DragonFight, ThreeBreathsAndTwoNapalmsAtMostComeBetweenEarthquakes) {
  // Far from the dragon, where the breath has its full chance.
  PlaceHero(-500);
  // The order matters because the counts build up. A small draw asks for breath; once three are
  // spent it falls to napalm, and after two of those to the earthquake. At 0.6 the draw asks for
  // napalm, and a spent napalm goes on to the earthquake, not back to breath. Spent napalms do not
  // block breath, as the 0.3 after two of them shows.
  const std::vector<std::pair<float, Animation>> steps = {
      {0.1f, Animation::FlameBreath}, {0.1f, Animation::FlameBreath}, {0.1f, Animation::FlameBreath},
      {0.1f, Animation::Napalm},      {0.1f, Animation::Napalm},      {0.1f, Animation::Earthquake},
      // The earthquake reset both counts.
      {0.6f, Animation::Napalm},      {0.6f, Animation::Napalm},      {0.6f, Animation::Earthquake},
      {0.6f, Animation::Napalm},      {0.6f, Animation::Napalm},      {0.3f, Animation::FlameBreath},
      {0.85f, Animation::Earthquake}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Choose(steps[i].first), steps[i].second);
  }
}

TEST_F(DragonFight, ANearHeroHalvesTheBreathsChance) {
  // Just inside the near range.
  PlaceHero(-149);
  struct Case {
    float draw;
    Animation expected;
  };
  // The limits belong to the lower choice: 0.225, half of 0.45, still breathes and 0.23 does not;
  // 0.8 is still napalm and 0.81 is an earthquake. The far hero's 0.3 in the test above gave
  // breath, but here it would lie in napalm's range.
  for (const Case& c : {Case{0.225f, Animation::FlameBreath}, Case{0.23f, Animation::Napalm},
                        Case{0.8f, Animation::Napalm}, Case{0.81f, Animation::Earthquake}}) {
    SCOPED_TRACE(c.draw);
    // Cleared for each case, so the draw alone decides and not the attacks already spent.
    dragon->amountOfBreath = dragon->amountOfNapalm = 0;
    EXPECT_EQ(Choose(c.draw), c.expected);
  }
}

TEST_F(DragonFight, TheTailsHitMomentMakesTheNextAttackDueHitOrMiss) {
  PlaceHero(50);
  // Any value above zero would do; it shows that the call itself brings the timer to 0, on the
  // miss as well as on the hit.
  dragon->timeToNextAttack = 9;
  dragon->TryDealDamageWithTail();
  EXPECT_EQ(dragon->timeToNextAttack, 0);
  EXPECT_EQ(hero->HP, 1000) << "beyond the tail's reach";

  // The miss at 50 did not use up the tail's single hit, so the same slap can still land here.
  PlaceHero(100);
  dragon->timeToNextAttack = 9;
  draws->PushValue(0.5f);  // no dodge
  dragon->TryDealDamageWithTail();
  EXPECT_EQ(dragon->timeToNextAttack, 0);
  EXPECT_LT(hero->HP, 1000);
  EXPECT_TRUE(dragon->isDamageDealtFromTailSlap);
  EXPECT_TRUE(hero->UpdateClamp);
  // The second call must leave exactly this amount. The flag checked above is what marks the slap
  // as spent.
  const float after = hero->HP;
  dragon->TryDealDamageWithTail();
  EXPECT_EQ(hero->HP, after) << "one tail, one hit";
}

TEST_F(DragonFight, AJumpingHeroTakesNoEarthquakeAndNoStun) {
  PlaceHero(0);
  // The jump is shown to the dragon by both the rig's vulnerability flag and its animation.
  hero->Skeleton->IsVulnurableToEarthquake = false;
  hero->Skeleton->CurrentAnimation = EnumSkeletonAnimation::Jump;
  // Cleared here so that finding it still false at the end shows that the quake passed without
  // counting as a hit.
  dragon->isDamageDealtFromEarthquake = false;
  dragon->TryDealDamageWithEarthquake();
  // Time enough for a hit or stun that comes a few frames late to show itself.
  host.StepSeconds(0.3);
  EXPECT_EQ(hero->HP, 1000);
  EXPECT_FALSE(hero->IsWhileStun);
  EXPECT_FALSE(dragon->isDamageDealtFromEarthquake);
}

TEST_F(DragonFight, AGroundedHeroIsStunnedByTheEarthquakeHitOrDodgedUnlessAStrongHitWouldKnockItOver) {
  // The templates are registered before the factory is created, and a frame passes before the
  // first quake.
  RegisterEffectTemplates();
  Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
  host.Step();
  PlaceHero(0);
  struct Case {
    bool dodges;
    bool knockedOver;
    bool stunned;
  };
  // All four combinations. The stun follows the knock-over flag alone: a hero who dodges the
  // damage is still stunned, while one whom a strong hit would knock over is not, whether or not
  // the hit lands.
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, false, true},
                        Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "dodges " << c.dodges << ", knocked over " << c.knockedOver);
    hero->HP = 1000;
    hero->Skeleton->CurrentAnimation = EnumSkeletonAnimation::Idle;
    hero->Skeleton->IsVulnerableToHurtStrong = c.knockedOver;
    // A forced dodge chance of 1 takes every hit test's draw; 0 none.
    hero->IS_FORCED_DODGE = true;
    hero->FORCED_DODGE = c.dodges ? 1 : 0;
    // One quake hits once, so the flag is reset for each case. It is set again even when the hit
    // is dodged.
    dragon->isDamageDealtFromEarthquake = false;
    dragon->TryDealDamageWithEarthquake();
    host.Step();
    EXPECT_TRUE(dragon->isDamageDealtFromEarthquake);
    if (c.dodges)
      EXPECT_EQ(hero->HP, 1000);
    else
      EXPECT_LT(hero->HP, 1000) << "the earthquake hit";
    EXPECT_EQ(hero->IsWhileStun, c.stunned);
    // Two seconds let the stun and the hurt animation run out before the next case.
    host.StepSeconds(2);
  }
  // The registration is global and would otherwise stay for later tests.
  UnregisterEffectTemplates();
}

TEST_F(DragonFight, AHitTakesItsShareOfTheHerosHpWithoutItsBoostAndNeverLessThanOne) {
  // Own shares, so the expected numbers do not depend on those set on the rig.
  dragon->damagePerAttack = {{AttackType::Earthquake, 0.6f}, {AttackType::TailSlap, 0.5f}, {AttackType::Fire, 0.075f}};
  // In spite of the method's name no draw is prepared: the result is exactly 0.6 of 1000.
  EXPECT_FLOAT_EQ(dragon->GetRandomDamage(AttackType::Earthquake, false), 600);
  hero->Boost_Increased_HP_Percent = 1.2f;
  EXPECT_FLOAT_EQ(dragon->GetRandomDamage(AttackType::Earthquake, false), 600) << "an HP boost changes nothing";
  // 0.075 of 1000 is 75, and dividing by 0.4 raises it to 187.5.
  EXPECT_FLOAT_EQ(dragon->GetRandomDamage(AttackType::Fire, true), 75 / 0.4f) << "napalm on a near hero, divided";
  hero->FORCED_MAX_HP = 2;
  // 0.075 of 2 is 0.15, which is lifted to 1 so that a hit still costs something.
  EXPECT_FLOAT_EQ(dragon->GetRandomDamage(AttackType::Fire, false), 1);
}

TEST_F(DragonFight, TheDelayBetweenAttacksShrinksAsTheTimeRunsOut) {
  struct Case {
    float elapsed;
    float factor;
  };
  // With the base delay of 4.5 seconds the four cases give 4.5, 4.05, 2.7 and 0.9 seconds. The
  // elapsed part is read from the bar's value, from 0 to 1.
  for (const Case& c : {Case{0.1f, 1}, Case{0.2f, 0.9f}, Case{0.5f, 0.6f}, Case{0.91f, 0.2f}}) {
    SCOPED_TRACE(c.elapsed);
    fight->timerInGameplay->progressBar->SetValue(c.elapsed);
    draws->PushValue(0.5f);  // 4.5 s of 3 to 6
    EXPECT_NEAR(dragon->GetRandomTimeToNextAttack(), 4.5f * c.factor, 1e-4f);
  }
}

TEST_F(DragonFight, TheBarShowsTheDamageAndInABigEventTheFightEndsWhenTheTargetIsReached) {
  // A reference to the label's live controller, so each later check sees the text as it is then.
  const auto& line = fight->timerInGameplay->labelDamageDone->labelController;
  dragon->GotDamage(12345);
  EXPECT_EQ(line.localizedStringKey, "ID_DAMAGE_DEALT_X");
  // 12345 is 12.345 thousand, shown with two decimals.
  EXPECT_EQ(line.parameters.at(0), "12.35k");
  EXPECT_FLOAT_EQ(dragon->damageDealt, 12345);

  // Switched on after the first hit, so one fight shows both texts. The damage already dealt
  // counts toward the target.
  GameManager::IsBigEvent = true;
  Event_Manager::fightInfo.dmg = 13000;
  TimerInGameplay* bar = fight->timerInGameplay.Get();
  // Shorter than the four seconds stepped at the end, so a countdown left running would reach its
  // end and be counted.
  bar->duration = 3;
  bar->StartTimer();
  int barEnds = 0;
  bar->OnTimeEnd.Add(Engine::Delegate<void()>([&] { ++barEnds; }));
  // The camera manager has to be there before the finishing hit, which starts the end's zoom.
  Engine::GameObject::Create("Cameras")->AddComponent<GamePlayCameraManager>();
  // Kept because the slowed end changes the engine's global time settings; both are put back on
  // the last lines.
  const float fixedStep = Engine::Time::FixedDeltaTime();
  dragon->GotDamage(600);
  EXPECT_EQ(line.localizedStringKey, "ID_DAMAGE_TO_BE_DONE");
  // 12345 and 600 make 12945, which leaves 55 of the 13000.
  EXPECT_EQ(line.parameters.at(0), "55");
  EXPECT_FALSE(fight->IsGameFinished);
  dragon->GotDamage(55);
  EXPECT_TRUE(fight->IsGameFinished) << "in the frame the target is reached";
  EXPECT_EQ(line.parameters.at(0), "0");
  EXPECT_FALSE(bar->IsRunning()) << "the countdown stops with the fight";
  // Makes the later check meaningful: the first finish did slow the time, so a second one would be
  // seen to do it again.
  ASSERT_LT(Engine::Time::TimeScale(), 1.0f) << "the end's zoom slows the fight";

  // A later hit does not end the fight again: no second zoom.
  Engine::Time::SetTimeScale(1);
  dragon->GotDamage(100);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  host.StepSeconds(4);
  EXPECT_EQ(barEnds, 0) << "nor does the countdown";
  Engine::Time::SetTimeScale(1);
  Engine::Time::SetFixedDeltaTime(fixedStep);
}

}  // namespace
}  // namespace Quenthal

namespace Quenthal {
namespace {

// The fight's result through the slot the dragon fills: the hero class's
// damage becomes this fight's, and the damage goes to the game server.
TEST(DragonFightResult, TheResultRecordsTheClassesDamageAndReportsIt) {
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 0.1f}};
  ASSERT_TRUE(core.Started());
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::WorldBossServerFake server;
  // The session starts with one free fight and 100 damage under key "4", the key that the archer's
  // values are read from below.
  Testing::SetWorldBossSession(shared->worldBossData, {{"4", 1}}, {{"4", 100.0f}}, 2);
  // Creating the dragon's component fills the report slot, which the next line checks before
  // calling through it.
  Engine::GameObject::Create("Dragon")->AddComponent<WorldBossController>();
  ASSERT_TRUE(FightResultNeighbours::ReportWorldBossFight);
  FightResultNeighbours::ReportWorldBossFight(static_cast<int32_t>(EnumClass::Archer), 812.5f);
  // The class's figure is replaced and not added to: 812.5 and not 912.5, although the session
  // began with 100.
  EXPECT_FLOAT_EQ(shared->worldBossData.GetBossHeroesDamage(EnumClass::Archer), 812.5f);
  ASSERT_EQ(server.reports.size(), 1u);
  EXPECT_FLOAT_EQ(server.reports[0].damage, 812.5f);
  // The server's answer is given by hand. Its total, 100 and 812.5 together, and the used-up free
  // fight replace the session's values.
  server.reports[0].done({{{"4", 0}}, {{"4", 912.5f}}, 41});
  EXPECT_EQ(shared->worldBossData.GetBossFreeFights(EnumClass::Archer), 0) << "the session is refreshed";
  EXPECT_FLOAT_EQ(shared->worldBossData.GetBossHeroesDamage(), 912.5f);
}

}  // namespace
}  // namespace Quenthal
