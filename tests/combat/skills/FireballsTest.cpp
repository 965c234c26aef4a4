// The mage's fireballs: the pool on the staff, aiming down from a jump, the
// multishot, growth with the distance flown, the hit through the fireball's
// own weapon and the explosion ended by its clip's frame events.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/rig/RigEffectTemplates.h"
#include "combat/skills/FireballTemplate.h"
#include "combat/skills/FireballsController.h"
#include "combat/skills/MageAdditionalEffects.h"
#include "engine/resources/Resources.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// Fixture with a mage at 0 and a target 300 to its right. Most tests ready a fireball with
// PrepareFireball, which sets its direction, and send it with ShotFireball; queued rolls keep
// critical hits and dodges out of the numbers.
class Fireballs : public Testing::WeaponFixture {
 protected:
  void SetUp() override {
    WeaponFixture::SetUp();
    mage = Fighter(0, false, EnumClass::Mage);
    target = Fighter(300, true);
    staff = Arm(mage, {20, 20}, {0, 50});
    staff->initProjectiles();
    launcher = staff->Fireballs.Get();
    host.Step();
  }
  void TearDown() override {
    // Game type and big event are static and outlive the fixture, so they go back to the plain
    // fight even when a test ended early.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::IsBigEvent = false;
    WeaponFixture::TearDown();
    FireballTemplate::Unregister();
  }
  // Enough rolls for every draw of a few frames: none critical, none dodged.
  void Rolls() {
    for (int i = 0; i < 40; ++i) rolls->PushValue(1);
  }
  // The target out of every fireball's way.
  void TargetAway() { target->GetTransform()->SetPosition({300, 5000, 0}); }
  // The pointer is taken between readying and launching, because the launch clears
  // CurrentFireball. It is null when nothing was readied, so tests that go on to use it check it
  // first.
  FireballProjectileController* Shot(bool directed = false) {
    Rolls();
    launcher->PrepareFireball(directed);
    FireballProjectileController* fireball = launcher->CurrentFireball();
    launcher->ShotFireball();
    return fireball;
  }
  int InFlight() const {
    int n = 0;
    for (const auto& fireball : launcher->Fireballs()) n += fireball->IsFireballInUse;
    return n;
  }

  CharacterBase* mage = nullptr;
  CharacterBase* target = nullptr;
  WeaponController* staff = nullptr;
  FireballsController* launcher = nullptr;
};

TEST_F(Fireballs, OnlyAMagesStaffGetsThePoolOfFireballsMadeFromTheTemplate) {
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(launcher->Fireballs().size(), static_cast<size_t>(FireballsController::PoolSize));
  for (const auto& fireball : launcher->Fireballs()) {
    EXPECT_FALSE(fireball->GetGameObject()->ActiveSelf());
    ASSERT_NE(fireball->WeaponComponent.Get(), nullptr);
    EXPECT_TRUE(fireball->WeaponComponent->isFireball);
    // The weapon inside each fireball has the mage as its parent, although the fireball sits in
    // the staff's pool.
    EXPECT_EQ(fireball->WeaponComponent->Parent.Get(), mage);
    EXPECT_NE(fireball->FireballExplosion.Get(), nullptr);
    EXPECT_NE(fireball->FireballFly.Get(), nullptr);
  }
  CharacterBase* knight = Fighter(-300, false, EnumClass::WeaponShield);
  WeaponController* sword = Arm(knight);
  sword->initProjectiles();
  EXPECT_EQ(sword->Fireballs.Get(), nullptr);
}

// Aiming only ever lowers the shot: a target level with the mage or above gives (1, 0). Downwards
// the two parts add up to 1.3 in size, shared by the offsets, with at least a fifth of it going
// ahead. 300 across and 300 down gives 0.65 each; 10 across and 400 down would leave almost
// nothing ahead, so it is held at 0.26 and 1.04. Right underneath, the facing picks the side.
TEST_F(Fireballs, AnAimedFireballHeadsDownAtTheOpponentNeverSteeperThanTheLimit) {
  struct Case {
    const char* name;
    Engine::Vector2 targetOffset;  // from the mage
    bool mageFacesLeft;
    Engine::Vector2 direction;
  };
  const Case cases[] = {
      {"level", {300, 0}, false, {1, 0}},
      {"above", {300, 200}, false, {1, 0}},
      {"far below", {10, -400}, false, {0.26f, -1.04f}},
      {"far below, facing left", {-10, -400}, true, {-0.26f, -1.04f}},
      {"as far below as ahead", {300, -300}, false, {0.65f, -0.65f}},
      {"as far below as ahead, facing left", {-300, -300}, true, {-0.65f, -0.65f}},
      {"right under", {0, -300}, false, {0.26f, -1.04f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mage->Skeleton->IsFlipped = c.mageFacesLeft;
    // Targets are placed relative to the mage, so the rows hold wherever it stands.
    const Engine::Vector3 from = mage->GetTransform()->Position();
    target->GetTransform()->SetPosition({from.x + c.targetOffset.x, from.y + c.targetOffset.y, 0});
    Rolls();
    launcher->PrepareFireball(true);
    const FireballProjectileController* fireball = launcher->CurrentFireball();
    ASSERT_NE(fireball, nullptr);
    EXPECT_NEAR(fireball->fireballDirectionX, c.direction.x, 1e-4f);
    EXPECT_NEAR(fireball->fireballDirectionY, c.direction.y, 1e-4f);
    // Puts the readied fireball away, so each row aims a fresh one.
    launcher->StopCurrentFireball();
  }
  // Not aimed: straight ahead whatever lies below.
  mage->Skeleton->IsFlipped = false;
  Rolls();
  launcher->PrepareFireball(false);
  EXPECT_FLOAT_EQ(launcher->CurrentFireball()->fireballDirectionX, 1);
  EXPECT_FLOAT_EQ(launcher->CurrentFireball()->fireballDirectionY, 0);
}

// The count is one plus a bonus. In an arena battle the bonus is E_Multishot and the forced value
// is ignored; in the colosseum or a big event only the forced value counts, and only when it is
// switched on. With 2 of its own and 1 forced, the mage throws 3 in the arena but 2 in the
// colosseum.
TEST_F(Fireballs, TheMultishotThrowsItsExtraFireballsApartAndOnlyWhenTheFightAllowsIt) {
  struct Case {
    const char* name;
    GameType type;
    bool bigEvent;
    int multishot;
    bool forced;
    int forcedMultishot;
    int expected;
  };
  const Case cases[] = {
      {"none", GameType::ArenaBattle, false, 0, false, 0, 1},
      {"two more", GameType::ArenaBattle, false, 2, false, 0, 3},
      {"the forced one counts only in the colosseum", GameType::ArenaBattle, false, 0, true, 1, 1},
      {"colosseum", GameType::Competitive, false, 2, false, 0, 1},
      {"colosseum, forced", GameType::Competitive, false, 2, true, 1, 2},
      {"big event", GameType::ArenaBattle, true, 2, false, 0, 1},
      {"big event, forced", GameType::ArenaBattle, true, 0, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.type;
    GameManager::IsBigEvent = c.bigEvent;
    mage->E_Multishot = c.multishot;
    mage->IS_FORCED_MULTISHOT = c.forced;
    mage->FORCED_MULTISHOT = c.forcedMultishot;
    EXPECT_EQ(launcher->ShotCount(), c.expected);
  }

  // The last row leaves the big event and a forced bonus on, so both are reset before the real
  // throw, which should send 1 + 2 fireballs.
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::IsBigEvent = false;
  mage->E_Multishot = 2;
  mage->IS_FORCED_MULTISHOT = false;
  TargetAway();
  // The first fireball leaves at once. The second must leave between 0.025 and 0.075 s and the
  // third between 0.075 and 0.125 s, so the checks fall between the launches rather than on them.
  Shot();
  Rolls();
  EXPECT_EQ(InFlight(), 1);
  host.StepSeconds(0.025);
  EXPECT_EQ(InFlight(), 1);
  host.StepSeconds(0.05);  // 0.075 s
  EXPECT_EQ(InFlight(), 2);
  host.StepSeconds(0.05);  // 0.125 s
  EXPECT_EQ(InFlight(), 3);
  host.StepSeconds(0.2);
  EXPECT_EQ(InFlight(), 3) << "no more than the bonus";
}

// The factor rises evenly from 1.25 at the staff to 1.5 at full range. After 10 of 20 steps it is
// 1.25 + 0.25 x 10 / 20 = 1.375.
TEST_F(Fireballs, AFireballGrowsAndHitsHarderWithTheDistanceItFlew) {
  TargetAway();
  FireballProjectileController* fireball = Shot();
  ASSERT_NE(fireball, nullptr);
  EXPECT_FLOAT_EQ(fireball->DamagePercent(), 1.25f);
  // Shortens the range to 20 frames of flight, FireballSpeed being the distance of one frame, so
  // 10 steps are exactly half of it.
  fireball->maxDistance = 20 * FireballsController::FireballSpeed;
  host.Step(10);
  EXPECT_NEAR(fireball->FireballDistancePassed, 10 * FireballsController::FireballSpeed, 1e-2f);
  EXPECT_NEAR(fireball->DamagePercent(), 1.375f, 1e-4f);
  EXPECT_NEAR(fireball->GetTransform()->LocalScale().x, 1.25f, 1e-4f);
  EXPECT_NEAR(fireball->GetTransform()->LocalScale().y, 1.25f, 1e-4f);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->LocalScale().z, 1);
  // Past its range the bonus stays at the full range's.
  for (const float flown : {20.0f, 23.5f}) {
    // Sets the distance directly, at the range and 3.5 steps past it; without a cap the second
    // would give more than 1.5.
    fireball->FireballDistancePassed = flown * FireballsController::FireballSpeed;
    EXPECT_FLOAT_EQ(fireball->DamagePercent(), 1.5f) << flown;
  }
  // In a big event the distance no longer counts, although the fireball has just been set past its
  // full range.
  GameManager::IsBigEvent = true;
  EXPECT_FLOAT_EQ(fireball->DamagePercent(), 1);
}

TEST_F(Fireballs, AFireballHitsOnceThroughItsWeaponAndItsExplosionClipEndsIt) {
  Rolls();
  // Raised by hand so that the check after the launch can see it cleared.
  mage->Skeleton->IsWhileFireballShot = true;
  launcher->PrepareFireball(false);
  FireballProjectileController* fireball = launcher->CurrentFireball();
  ASSERT_NE(fireball, nullptr);
  EXPECT_TRUE(fireball->IsFireballWhilePrepare);
  EXPECT_FALSE(fireball->WeaponComponent->IsForcedActiveToDealDamage) << "readied, it deals nothing yet";
  launcher->ShotFireball();
  EXPECT_TRUE(fireball->IsFireballInUse);
  EXPECT_TRUE(fireball->FireballsParticles->ActiveSelf());
  EXPECT_FALSE(mage->Skeleton->IsWhileFireballShot);
  EXPECT_EQ(launcher->CurrentFireball(), nullptr);
  const float y = fireball->GetTransform()->Position().y;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // Topped up each frame, since the flight may last longer than one batch of rolls.
        Rolls();
        return Lost(target) > 0;
      },
      50));
  // 100 rolled, times the factor of the distance flown when it hit.
  EXPECT_GT(Lost(target), kDamage * 1.25f - 1);
  // Below 150, because the target stands short of the full range, where the factor would reach
  // 1.5. The lower bound is 125 less one point, which leaves room for rounding to whole points.
  EXPECT_LT(Lost(target), kDamage * 1.5f);
  const float lost = Lost(target);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->Position().y, y);
  EXPECT_TRUE(fireball->whileExplosion);
  EXPECT_TRUE(fireball->FireballExplosion->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(fireball->FireballFly->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(fireball->WeaponComponent->IsForcedActiveToDealDamage);
  // The collider changes size for the explosion by a fixed factor of its initial size, not of the
  // size it had in flight.
  const Engine::Vector2 box = fireball->FireballCollider->Size();
  EXPECT_FLOAT_EQ(box.x, fireball->initialColliderSize.x * FireballProjectileController::ExplosionBoxFactor);

  // The clip's early event ends the damage, the late one the fireball.
  ASSERT_TRUE(host.RunUntil([&] { return fireball->FireballExplosion->CurrentFrame() >= 2; }, 30));
  EXPECT_TRUE(fireball->IsFireballInUse);
  ASSERT_TRUE(host.RunUntil([&] { return !fireball->IsFireballInUse; }, 30));
  EXPECT_GE(fireball->FireballExplosion->CurrentFrame(), 4);
  EXPECT_FALSE(fireball->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(fireball->FireballsParticles->ActiveSelf());
  EXPECT_FLOAT_EQ(Lost(target), lost) << "one hit";
}

// Calls the event handler directly with frames on both sides of the split: 3 is the last that only
// ends the damage, and 4 is the first that also takes the fireball out of use.
TEST_F(Fireballs, TheFrameEventsOfTheExplosionSplitAtFrameThree) {
  TargetAway();
  struct Case {
    int frame;
    bool stillInUse;
  };
  for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{7, false}}) {
    SCOPED_TRACE(c.frame);
    FireballProjectileController* fireball = Shot();
    ASSERT_NE(fireball, nullptr);
    // Set after the shot, because launching clears this flag itself and would hide whether the
    // event does so too.
    mage->Skeleton->IsWhileFireballShot = true;
    fireball->OnExplosionEvent(c.frame);
    EXPECT_FALSE(fireball->WeaponComponent->IsForcedActiveToDealDamage);
    EXPECT_EQ(fireball->IsFireballInUse, c.stillInUse);
    EXPECT_FALSE(mage->Skeleton->IsWhileFireballShot);
    launcher->StopAllFireballs();
  }
}

TEST_F(Fireballs, AFireballThatMeetsNobodyExplodesAtTheMaximumDistance) {
  TargetAway();
  Rolls();
  launcher->PrepareFireball(false);
  FireballProjectileController* fireball = launcher->CurrentFireball();
  ASSERT_NE(fireball, nullptr);
  const float x = fireball->GetTransform()->Position().x;
  launcher->ShotFireball();
  ASSERT_TRUE(host.RunUntil([&] { return fireball->whileExplosion; }, 200));
  const float flown = fireball->GetTransform()->Position().x - x;
  EXPECT_GE(flown, launcher->MaxDistance());
  // The fireball moves a whole step per frame, so it explodes at the limit or slightly past it.
  EXPECT_LT(flown, launcher->MaxDistance() + FireballsController::FireballSpeed * 2);
  // Growth follows the distance flown, so a fireball that went the whole way explodes at its full
  // size.
  EXPECT_NEAR(fireball->GetTransform()->LocalScale().x, FireballsController::FireballMaxSize, 1e-4f);
  host.Step(3);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->Position().x - x, flown) << "an explosion no longer moves";
}

TEST_F(Fireballs, ThePoolGrowsWhenEveryFireballIsBusyAndStopsTurnThemOff) {
  TargetAway();
  launcher->ShotFireball();  // nothing readied: nothing leaves
  EXPECT_EQ(InFlight(), 0);
  // No frame runs between the shots, so all six are out at the same time and the pool must hold at
  // least that many.
  for (int i = 0; i < 6; ++i) Shot();
  EXPECT_EQ(launcher->Fireballs().size(), 6u);
  EXPECT_EQ(InFlight(), 6);

  Rolls();
  // With six in flight there is none left to ready, so the pool grows to seven.
  launcher->PrepareFireball(false);
  FireballProjectileController* readied = launcher->CurrentFireball();
  ASSERT_NE(readied, nullptr);
  EXPECT_EQ(launcher->Fireballs().size(), 7u);
  launcher->StopCurrentFireball();
  EXPECT_FALSE(readied->GetGameObject()->ActiveSelf());
  EXPECT_EQ(InFlight(), 6) << "only the readied one stops";
  launcher->StopAllFireballs();
  EXPECT_EQ(InFlight(), 0);
  // Back in the pool: the next shots reuse them.
  for (int i = 0; i < 6; ++i) Shot();
  // After the stop all seven are free, so six more shots must add none; a pool that failed to take
  // them back would have grown.
  EXPECT_EQ(launcher->Fireballs().size(), 7u);
}

// The glow's depth is set from the facing and not toggled: positive when the mage faces left,
// negative when it faces right.
TEST_F(Fireballs, TheMagesBlinkGlowStaysInFrontOfTheBodyWhicheverWayItFaces) {
  RigEffectTemplates::Register();
  Engine::GameObject* made = Engine::Templates::Instantiate(RigEffectTemplates::MageEffectsPath);
  // The template is needed only for the instantiation, so its registration goes before the first
  // check that could end the test.
  RigEffectTemplates::Unregister();
  ASSERT_NE(made, nullptr);
  auto* effects = made->GetComponent<MageAdditionalEffects>();
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(effects->BlinkGlowParticle.Get(), nullptr);
  EXPECT_NE(effects->SpriteAnimator_Blink1.Get(), nullptr);
  EXPECT_NE(effects->SpriteAnimator_Blink2.Get(), nullptr);
  Engine::Transform* glow = effects->BlinkGlowParticle->GetTransform();
  const float depth = std::fabs(glow->LocalPosition().z);
  // With a depth of zero both signs would be equal and the loop would prove nothing.
  ASSERT_GT(depth, 0);
  // Each facing is repeated once, because code that flips the sign on every call would pass a
  // strictly alternating list.
  for (const bool facesLeft : {true, true, false, false, true}) {
    SCOPED_TRACE(facesLeft);
    effects->NotifyFlipChanged(facesLeft);
    EXPECT_FLOAT_EQ(glow->LocalPosition().z, facesLeft ? depth : -depth);
  }
  // The object was made by the test itself, outside the fixture's fighters, so the test destroys
  // it.
  Engine::Object::Destroy(made);
}

}  // namespace
