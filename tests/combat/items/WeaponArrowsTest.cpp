// The archer's arrows: a pool of five made when the quiver is set, drawn,
// released, flying, hitting once and going back to the pool, growing only
// when every arrow is busy, several arrows of one shot, and the archer's
// swing that draws and releases them.

#include <gtest/gtest.h>

#include "combat/fighters/FighterNeighbours.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/items/WeaponFixture.h"
#include "tests/combat/rig/RigFixture.h"

namespace {

using namespace Quenthal;

// Adds an arrow template and an archer with a filled quiver to the two-sided fight. The template
// has to be registered before InitArrows fills the pool.
class WeaponArrows : public Testing::WeaponFixture {
 protected:
  void SetUp() override {
    WeaponFixture::SetUp();
    Engine::Templates::Register(WeaponController::ArrowTemplatePath, [] {
      Engine::GameObject* root = Engine::GameObject::Create("Arrow");
      auto* arrow = root->AddComponent<WeaponController>();
      arrow->IsSecondary = true;
      // The box is 8 high, so an arrow flying level at the bow's height of 50 covers 46 to 54.
      // That meets a body box (0 to 100) and passes under the head box (105 to 135).
      root->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{60, 8}, true);
      arrow->ArrowParticles = Engine::GameObject::Create("Particles", root->GetTransform());
      return root;
    });
    archer = Fighter(0, false, EnumClass::Archer);
    // The bow at the height of the other side's body boxes.
    bow = Arm(archer, {}, {0, 50});
    bow->InitArrows(nullptr);
  }
  void TearDown() override {
    // The registration is not tied to this fixture's lifetime, and ArcherSwing registers its own
    // arrow under the same path, so it is taken back here.
    Engine::Templates::Unregister(WeaponController::ArrowTemplatePath);
    WeaponFixture::TearDown();
  }

  // Draws and releases one arrow straight ahead.
  WeaponController* Shoot() {
    bow->PrepareArrow(0, false, false, false, false, false);
    // Taken before the release, because ShotArrow empties _currentArrow.
    WeaponController* arrow = bow->_currentArrow.Get();
    rolls->PushValue(0.5f);  // no spread
    bow->ShotArrow(std::nullopt, false);
    return arrow;
  }
  // Counts drawn arrows as well as flying ones. The two flags are joined by || before adding, so
  // an arrow with both set would still count once.
  size_t Busy() const {
    size_t busy = 0;
    for (const auto& arrow : bow->arrows) busy += arrow->isArrowInUse || arrow->isArrowWhilePrepare;
    return busy;
  }

  CharacterBase* archer = nullptr;
  WeaponController* bow = nullptr;
};

TEST_F(WeaponArrows, FiveArrowsWaitHiddenInTheContainer) {
  ASSERT_EQ(bow->arrows.size(), 5u);
  for (const auto& handle : bow->arrows) {
    const WeaponController* arrow = handle.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isArrow);
    EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform()->Parent(), bow->arrowsContainer->GetTransform());
    // Parent is the fighter the arrow strikes for, unlike the transform's parent above, which is
    // the container it waits in.
    EXPECT_EQ(arrow->Parent.Get(), archer);
    EXPECT_TRUE(arrow->ForcedNoHurtAnimation);
    EXPECT_FALSE(arrow->IsForcedActiveToDealDamage);
  }
  // A fighter of another class gets no arrows.
  WeaponController* sword = Arm(Fighter(300, true));
  // Arm works for any fighter, but this one has the fixture's default class, WeaponShield, so
  // InitArrows leaves the pool empty.
  sword->InitArrows(nullptr);
  EXPECT_TRUE(sword->arrows.empty());
}

TEST_F(WeaponArrows, ADrawnArrowMovesBackAndAReleasedOneFliesUntilItsRangeEnds) {
  bow->PrepareArrow(1, false, false, false, false, false);
  WeaponController* arrow = bow->_currentArrow.Get();
  ASSERT_EQ(arrow, bow->arrows.front().Get());
  EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(arrow->isArrowWhilePrepare);
  EXPECT_FLOAT_EQ(arrow->GetTransform()->LocalPosition().z, -11);
  EXPECT_FLOAT_EQ(arrow->GetTransform()->LocalEulerZ(), 5);
  const float drawnX = arrow->GetTransform()->Position().x;
  // Drawing goes on frame by frame: one step pulls the arrow back by 4.75.
  host.Step();
  EXPECT_NEAR(arrow->GetTransform()->Position().x, drawnX - 4.75f, 1e-3f);

  rolls->PushValue(0.5f);
  bow->ShotArrow(std::nullopt, false);
  EXPECT_EQ(bow->_currentArrow.Get(), nullptr);
  // A released arrow leaves the container and has no parent, so moving the archer no longer moves
  // it.
  EXPECT_EQ(arrow->GetTransform()->Parent(), nullptr);
  EXPECT_TRUE(arrow->isArrowInUse);
  EXPECT_TRUE(arrow->IsForcedActiveToDealDamage);
  // The arrow was drawn with 1 as its first argument, yet it still strikes as the first attack of
  // the chain.
  EXPECT_EQ(arrow->ForcedAttackType, EnumAttackType::AttackChain1);
  const float releasedX = arrow->GetTransform()->Position().x;
  host.Step();
  EXPECT_NEAR(arrow->GetTransform()->Position().x, releasedX + 30, 1e-3f) << "30 a frame";
  // With the step above this makes 49 frames, or 1470 at 30 a frame, still short of 1500. The next
  // step reaches 1500 and ends the flight.
  host.Step(48);
  EXPECT_TRUE(arrow->isArrowInUse);
  host.Step();
  EXPECT_FALSE(arrow->isArrowInUse) << "gone after 1500";
  EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
  EXPECT_EQ(arrow->GetTransform()->Parent(), bow->arrowsContainer->GetTransform());
}

TEST_F(WeaponArrows, AnArrowHitsOnceWithOneBlowAndGoesBackToThePool) {
  CharacterBase* enemy = Fighter(200, true);
  // Asks for extra blows, which the arrow must ignore: the loss checked at the end is that of a
  // single hit of 100.
  archer->E_MultiBlow = 2;
  WeaponController* arrow = Shoot();
  // The frame of the hit is not fixed in advance, so each frame queues a full set of seven rolls.
  // The limit of 20 frames covers 600 units, well past the enemy at 200, so a miss ends the loop
  // instead of hanging it.
  for (int frame = 0; frame < 20 && arrow->isArrowInUse; ++frame) {
    rolls->PushValues({1, 1, 1, 1, 1, 1, 1});
    host.Step();
  }
  EXPECT_FALSE(arrow->isArrowInUse);
  EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
  // Leaves time for any further blow to land before the loss is read.
  host.StepSeconds(0.2);
  // An arrow lands as the chain's first shot.
  EXPECT_FLOAT_EQ(Lost(enemy), 100);
}

TEST_F(WeaponArrows, InTheWorldBossesFightAnArrowHitsTheBossWhenItPassesItsPoint) {
  GameManager::CurrentGameType = GameType::WorldBoss;
  // The boss stands at 1000 while its point is at 100, so an early hit can only come from passing
  // the point, not from touching the body box.
  CharacterBase* boss = Fighter(1000, true);
  NeighbourEntry<std::optional<Engine::Vector2>()> point(FighterNeighbours::WorldBossPosition2D,
                                                         [] { return Engine::Vector2{100, 0}; });
  WeaponController* arrow = Shoot();
  // At 30 a frame from a bow at x 0, three frames bring the arrow to about 90, just short of the
  // point; the fourth takes it to about 120.
  host.Step(3);
  EXPECT_TRUE(arrow->isArrowInUse);
  EXPECT_FLOAT_EQ(Lost(boss), 0);
  rolls->PushValue(1);  // no critical
  host.Step();
  EXPECT_FALSE(arrow->isArrowInUse) << "past x 100 after four frames";
  EXPECT_FLOAT_EQ(Lost(boss), kDamage) << "a basic first-step hit";
}

TEST_F(WeaponArrows, ThePoolGrowsOnlyWhenEveryArrowIsBusy) {
  // No frame runs between the shots, so none of the five can finish its flight and free its place.
  for (int shot = 0; shot < 5; ++shot) Shoot();
  EXPECT_EQ(bow->arrows.size(), 5u);
  EXPECT_EQ(Busy(), 5u);
  bow->PrepareArrow(0, false, false, false, false, false);
  // The sixth arrow is appended at the back and drawn at once.
  EXPECT_EQ(bow->arrows.size(), 6u);
  EXPECT_EQ(bow->_currentArrow.Get(), bow->arrows.back().Get());
  // Stopped arrows are idle again and are taken before any new one.
  bow->StopAllArrows();
  EXPECT_EQ(Busy(), 0u);
  // Stopping hides the whole container, so the next PrepareArrow has to show it again, as checked
  // below.
  EXPECT_FALSE(bow->arrowsContainer->ActiveSelf());
  bow->PrepareArrow(0, false, false, false, false, false);
  // With every arrow idle the first in the pool is taken, and the pool keeps its grown size of
  // six.
  EXPECT_EQ(bow->_currentArrow.Get(), bow->arrows.front().Get());
  EXPECT_TRUE(bow->arrowsContainer->ActiveSelf());
  EXPECT_EQ(bow->arrows.size(), 6u);
}

TEST_F(WeaponArrows, AMultishotReleasesItsArrowsAFewHundredthsApartInGameTime) {
  archer->E_Multishot = 2;
  // Frames of 0.01 s are fine enough to see the gaps between the arrows.
  host.SetFrameTime(0.01f);
  // One spread roll for each extra arrow; Shoot queues the third. All are 0.5, so their order does
  // not matter.
  rolls->PushValues({0.5f, 0.5f});
  Shoot();
  EXPECT_EQ(Busy(), 1u);
  // A multishot of 2 means two arrows on top of the first. The second leaves between 0.04 and 0.06
  // s, the third by 0.11 s, and the last wait shows that no fourth follows.
  host.StepSeconds(0.04);
  EXPECT_EQ(Busy(), 1u);
  host.StepSeconds(0.02);
  EXPECT_EQ(Busy(), 2u);
  host.StepSeconds(0.05);
  EXPECT_EQ(Busy(), 3u);
  host.StepSeconds(0.1);
  EXPECT_EQ(Busy(), 3u);
}

}  // namespace

namespace {

using namespace Quenthal;

// An archer on the authored rig, its bow in its right hand.
class ArcherSwing : public Testing::RigFixture {
 protected:
  // Wires the bow by hand: it needs its fighter as Parent, and both the fighter and the rig must
  // point back at it before the swing can use it. The arrow template has no box or particles, as
  // these checks concern only drawing and releasing.
  ArcherSwing() {
    Engine::Templates::Register(WeaponController::ArrowTemplatePath, [] {
      Engine::GameObject* root = Engine::GameObject::Create("Arrow");
      root->AddComponent<WeaponController>()->IsSecondary = true;
      return root;
    });
    archer = Make(EnumSkeleton::HumanFemale);
    Engine::GameObject* object =
        Engine::GameObject::Create("Bow", archer.rig->RightWeaponContainer->GetTransform());
    bow = object->AddComponent<WeaponController>();
    bow->Parent = archer.fighter;
    archer.fighter->Weapon = bow;
    archer.rig->MainWeapon = bow;
    bow->InitArrows(nullptr);
    host.Step(2);
  }
  ~ArcherSwing() override { Engine::Templates::Unregister(WeaponController::ArrowTemplatePath); }

  Testing::RigFighter archer;
  WeaponController* bow = nullptr;
};

TEST_F(ArcherSwing, AShotDrawsAnArrowAndReleasesItWithItsClip) {
  ASSERT_EQ(archer.rig->Type, EnumClass::Archer);
  archer.rig->isReadyToShot = true;
  archer.rig->Attack();
  // Attack draws the arrow within the call itself, before any frame has run.
  WeaponController* arrow = bow->_currentArrow.Get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->isArrowWhilePrepare);
  // The release comes later, while the clip plays, so the test steps the host until the arrow is
  // in flight.
  ASSERT_TRUE(host.RunUntil([&] { return arrow->isArrowInUse; }, 30));
  EXPECT_EQ(bow->_currentArrow.Get(), nullptr);
  EXPECT_EQ(arrow->ForcedAttackType, EnumAttackType::AttackChain1);

  // Back to idle before the release: the drawn arrow goes back.
  ASSERT_TRUE(host.RunUntil([&] { return !archer.rig->IsWhileAttack; }, 30));
  // The first arrow is still flying, so this draw must take a different one from the pool.
  archer.rig->Attack();
  WeaponController* second = bow->_currentArrow.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, arrow);
  // Going idle cancels the shot: the drawn arrow is hidden and free again, while the one already
  // released is left alone.
  archer.rig->Idle(true);
  EXPECT_FALSE(archer.rig->IsWhileArrowShot);
  EXPECT_FALSE(second->isArrowWhilePrepare);
  EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(arrow->isArrowInUse) << "a flying arrow flies on";
}

}  // namespace
