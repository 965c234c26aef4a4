// The mage's fireball launcher: a pool on the staff, a fireball readied at
// the staff and sent straight ahead, a hit through the fireball's own
// weapon, and the burst at the end of its flight.

#include <gtest/gtest.h>

#include "combat/skills/FireballsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// Gives each test a mage at 0 with a staff and a target 300 to its right. initProjectiles makes
// the launcher and its pool, and one frame runs before the test body. The launcher may be null for
// a weapon that gets none, which the first test checks.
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
  // Enough rolls for every draw of a few frames: none critical, none dodged.
  void Rolls() {
    // The queue is used up as frames draw from it, so longer runs top it up again, as the
    // conditions given to RunUntil do.
    for (int i = 0; i < 40; ++i) rolls->PushValue(1);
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

TEST_F(Fireballs, OnlyAMagesStaffGetsALauncherWithItsPool) {
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(launcher->Fireballs().size(), static_cast<size_t>(FireballsController::PoolSize));
  for (const auto& fireball : launcher->Fireballs()) {
    EXPECT_FALSE(fireball->GetGameObject()->ActiveSelf());
    ASSERT_NE(fireball->WeaponComponent.Get(), nullptr);
    EXPECT_TRUE(fireball->WeaponComponent->isFireball);
  }
  CharacterBase* knight = Fighter(-300, false, EnumClass::WeaponShield);
  WeaponController* sword = Arm(knight);
  // The same call is made on a knight's sword and leaves it without a launcher, so it is the
  // fighter's class that decides.
  sword->initProjectiles();
  EXPECT_EQ(sword->Fireballs.Get(), nullptr);
}

TEST_F(Fireballs, AFireballFliesStraightHitsOnceThroughItsWeaponAndBursts) {
  Rolls();
  // Set by hand here to show that the launch clears it.
  mage->Skeleton->IsWhileFireballShot = true;
  launcher->PrepareFireball(false);
  FireballProjectileController* fireball = launcher->CurrentFireball();
  ASSERT_NE(fireball, nullptr);
  EXPECT_TRUE(fireball->IsFireballWhilePrepare);
  // Readied, it deals nothing yet.
  EXPECT_FALSE(fireball->WeaponComponent->IsForcedActiveToDealDamage);
  launcher->ShotFireball();
  EXPECT_TRUE(fireball->IsFireballInUse);
  EXPECT_FALSE(mage->Skeleton->IsWhileFireballShot);
  EXPECT_EQ(launcher->CurrentFireball(), nullptr);
  // Taken at the launch and compared after the hit: the flight must not gain or lose height.
  const float y = fireball->GetTransform()->Position().y;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        Rolls();
        return Lost(target) > 0;
      },
      50));
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->Position().y, y);
  EXPECT_TRUE(fireball->whileExplosion);
  EXPECT_FALSE(fireball->WeaponComponent->IsForcedActiveToDealDamage);
  // Waits out the burst while the target still stands where it was hit, so a second hit from the
  // burst would show in the final check.
  host.StepSeconds(FireballProjectileController::BurstTime + 0.05f);
  EXPECT_FALSE(fireball->IsFireballInUse);
  EXPECT_FALSE(fireball->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(Lost(target), kDamage) << "one hit";
}

TEST_F(Fireballs, AFireballThatMeetsNobodyBurstsAtTheMaximumDistance) {
  // Far above the flight path, so nothing but the distance can end the flight.
  target->GetTransform()->SetPosition({0, 5000, 0});
  Rolls();
  launcher->PrepareFireball(false);
  FireballProjectileController* fireball = launcher->CurrentFireball();
  ASSERT_NE(fireball, nullptr);
  const float x = fireball->GetTransform()->Position().x;
  launcher->ShotFireball();
  ASSERT_TRUE(host.RunUntil([&] { return fireball->whileExplosion; }, 200));
  const float flown = fireball->GetTransform()->Position().x - x;
  EXPECT_GE(flown, FireballsController::FireballMaxDistance());
  // The fireball moves in steps of FireballSpeed, so it passes the limit by part of a step instead
  // of stopping right on it; the bound allows two steps.
  EXPECT_LT(flown, FireballsController::FireballMaxDistance() + FireballsController::FireballSpeed * 2);
  host.Step(3);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->Position().x - x, flown) << "a burst no longer moves";
}

TEST_F(Fireballs, ThePoolGrowsWhenEveryFireballIsBusyAndStopsTurnThemOff) {
  target->GetTransform()->SetPosition({0, 5000, 0});
  launcher->ShotFireball();  // nothing readied: nothing leaves
  EXPECT_EQ(InFlight(), 0);
  // No frame runs between the shots, so none comes back to the pool: the first PoolSize shots
  // empty it, and the one after them has to make a new fireball.
  for (int i = 0; i < FireballsController::PoolSize + 1; ++i) {
    Rolls();
    launcher->PrepareFireball(false);
    launcher->ShotFireball();
  }
  EXPECT_EQ(launcher->Fireballs().size(), static_cast<size_t>(FireballsController::PoolSize + 1));
  EXPECT_EQ(InFlight(), FireballsController::PoolSize + 1);

  // One more is readied while the others are busy, to show that StopCurrentFireball touches it
  // alone, while StopAllFireballs ends the flying ones as well.
  Rolls();
  launcher->PrepareFireball(false);
  FireballProjectileController* readied = launcher->CurrentFireball();
  ASSERT_NE(readied, nullptr);
  launcher->StopCurrentFireball();
  EXPECT_FALSE(readied->GetGameObject()->ActiveSelf());
  EXPECT_EQ(InFlight(), FireballsController::PoolSize + 1) << "only the readied one stops";
  launcher->StopAllFireballs();
  EXPECT_EQ(InFlight(), 0);
}

}  // namespace
