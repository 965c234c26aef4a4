// The basic attack by class, run by its clips' events: the melee chain and
// its air slam, the archer's shots and close-range blow, the mage's
// fireballs; and the mythic lightning look.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/FireballsController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/rig/RigFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;
using A = EnumSkeletonAnimation;

// Drives basic attacks on a live rig: a test calls Attack(), then steps the host until the clip's
// events have changed the rig's flags, and checks clip, flags and projectiles on the way. The
// helpers set up what an attack depends on: a weapon in hand, a height in the air, or a fight
// manager that knows both fighters. Arm comes after Make, because it reads class and hand from the
// finished rig. Tests that make a fighter per case destroy it and step once before the next case.
// The last test leaves attacks aside and checks which sprites carry the lightning effect.
class RigAttack : public RigFixture {
 protected:
  // The template registry is static and outlives the fixture, so the arrow template is taken out
  // again here. Left in place, it would make the next test's Arm find the path registered and keep
  // the old factory.
  ~RigAttack() override { Engine::Templates::Unregister(WeaponController::ArrowTemplatePath); }

  // A weapon in the rig's hand; a bow gets its quiver of arrows, a staff its
  // fireball launcher.
  WeaponController* Arm(const RigFighter& f) {
    // The close-range test arms three archers in turn, and the second and third find the template
    // already there. The registration has to stand before InitArrows below, which fills the
    // quiver.
    if (f.rig->Type == EnumClass::Archer && !Engine::Templates::Contains(WeaponController::ArrowTemplatePath))
      Engine::Templates::Register(WeaponController::ArrowTemplatePath, [] {
        Engine::GameObject* root = Engine::GameObject::Create("Arrow");
        root->AddComponent<WeaponController>()->IsSecondary = true;
        return root;
      });
    Engine::GameObject* object = Engine::GameObject::Create("Weapon", f.rig->RightWeaponContainer->GetTransform());
    // No line here sets WeaponCollider, yet the close-range test needs it non-null, so the box has
    // to stay on the same object as the controller.
    object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{20, 20}, true);
    auto* weapon = object->AddComponent<WeaponController>();
    weapon->ItemType = EnumItemType::Weapon;
    weapon->ItemClass = f.rig->Type;
    weapon->Parent = f.fighter;
    f.fighter->Weapon = weapon;
    f.rig->MainWeapon = weapon;
    if (f.rig->Type == EnumClass::Archer) weapon->InitArrows(nullptr);
    // A staff has its launcher right after this call, without a step of the host, which is why the
    // mage tests can read Fireballs straight after Arm.
    weapon->initProjectiles();
    return weapon;
  }

  // Puts a fighter in the air at that height (the fight's unit, 270), rising.
  static void InTheAir(const RigFighter& f, float height) {
    f.rig->IsWhileJump = true;
    f.rig->SetAnimation(A::InAir);
    // Height 0 is y = -70, so 0.5 gives -70 + 135 = 65 and 0.8 gives -70 + 216 = 146. The x
    // position is kept.
    f.fighter->GetTransform()->SetPosition({f.fighter->GetTransform()->Position().x, -70 + height * 270, 0});
    f.body->SetVelocity(Engine::Vector2{0, 100});
  }

  // Runs until the running attack has ended.
  void Finish(const RigFighter& f) { ASSERT_TRUE(host.RunUntil([&] { return !f.rig->IsWhileAttack; }, 100)); }

  // A fight manager past its own first frame, with these two as the fighters.
  GameManager* Fight(const RigFighter& player, const RigFighter& enemy) {
    GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Both steps run before the fighters are assigned, so nothing the manager does in its first
    // frame can overwrite them. The fighters are stepped along with it, so a test that uses Fight
    // needs no stepping of its own before the attack.
    host.Step(2);
    manager->Player = player.fighter;
    manager->Enemy = enemy.fighter;
    return manager;
  }
};

TEST_F(RigAttack, PressesRunTheChainOneTwoThreeWithItsMoodsThenStartOver) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  struct Blow {
    A clip;
    FaceState face;
    EnumAttackType next;
  };
  const Blow blows[] = {
      {A::Attack01, FaceState::Anger, EnumAttackType::AttackChain2},
      {A::Attack02, FaceState::Anger, EnumAttackType::AttackChain3},
      {A::Attack03, FaceState::Rage, EnumAttackType::AttackChain1},
      {A::Attack01, FaceState::Anger, EnumAttackType::AttackChain2},
  };
  for (const Blow& b : blows) {
    SCOPED_TRACE(EnumName(b.clip));
    // Cleared so that a face left over from the blow before cannot pass the check, as Attack01 and
    // Attack02 both expect Anger.
    rig.currentFaceState = FaceState::Default;
    rig.Attack();
    EXPECT_EQ(rig.CurrentAnimation, b.clip);
    EXPECT_EQ(rig.currentFaceState, b.face);
    EXPECT_FLOAT_EQ(rig.restoreDefaultFaceTimer, 0.5f);
    EXPECT_EQ(rig.AttackType, b.next);
    EXPECT_TRUE(rig.IsWhileAttack);
    EXPECT_TRUE(rig.IsWhileAttackChain);
    rig.Attack();  // a press during the blow is no new blow
    EXPECT_EQ(rig.AttackType, b.next);
    // The clip opens its damage window and closes it before it ends.
    ASSERT_TRUE(host.RunUntil([&] { return rig.IsWhileAttackAnimationAndDamageDealEnabled; }, 50));
    ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttackAnimationAndDamageDealEnabled; }, 50));
    Finish(f);
  }
  // The third blow's clip ends the chain and goes back to idle.
  rig.Attack();
  // The loop left the chain at AttackChain2, so the press above plays Attack02 and this one,
  // coming during that blow, is dropped. After Finish the next press plays Attack03.
  rig.Attack();
  Finish(f);
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, A::Attack03);
  ASSERT_TRUE(host.RunUntil([&] { return rig.CurrentAnimation == A::Idle; }, 100));
  // AttackType had already moved to AttackChain1 at the third press, so the cleared
  // IsWhileAttackChain is what shows that the chain has ended.
  EXPECT_FALSE(rig.IsWhileAttackChain);
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain1);
}

TEST_F(RigAttack, APauseOfASecondStartsTheChainOver) {
  struct Case {
    float pause;
    A next;
  };
  // The pause is measured from the end of the first blow: after 0.6 s the next press goes on to
  // Attack02, after 1.05 s it plays Attack01 again.
  for (const Case c : {Case{0.6f, A::Attack02}, Case{1.05f, A::Attack01}}) {
    SCOPED_TRACE(c.pause);
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    f.rig->Attack();
    Finish(f);
    host.StepSeconds(c.pause);
    f.rig->Attack();
    EXPECT_EQ(f.rig->CurrentAnimation, c.next);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

// A stun's or a skill's end idles the rig, which starts the chain over while
// the last blow's clip is still on (fading out, or playing on its own layer);
// the next blow plays that clip again from its start, so its events come and
// the blow ends.
TEST_F(RigAttack, ABlowRightAfterAnIdleCutTheLastOneShortPlaysItsWholeClip) {
  for (const bool stopAll : {true, false}) {
    SCOPED_TRACE(stopAll ? "the idle fades every clip" : "the idle fades its own layer");
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    SkeletonController& rig = *f.rig;
    rig.Attack();
    Finish(f);
    Engine::AnimationState* clip = rig.animation->GetState("Attack01");
    ASSERT_TRUE(clip && clip->Enabled()) << "the blow's end comes before its clip's";
    rig.Idle(stopAll);
    rig.Attack();
    EXPECT_EQ(rig.CurrentAnimation, A::Attack01);
    // CurrentAnimation would also read Attack01 if the old play simply went on from near its end.
    // The damage window opens before the finish event, so seeing it open shows that the clip began
    // again.
    ASSERT_TRUE(host.RunUntil([&] { return rig.IsWhileAttackAnimationAndDamageDealEnabled; }, 50));
    Finish(f);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAttack, AMeleeFighterSlamsDownFromHighEnoughOnly) {
  struct Case {
    float height;
    bool slams;
  };
  for (const Case c : {Case{0.5f, false}, Case{0.74f, false}, Case{0.8f, true}}) {
    SCOPED_TRACE(c.height);
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    InTheAir(f, c.height);
    f.rig->Attack();
    EXPECT_EQ(f.rig->IsWhileAttack, c.slams);
    EXPECT_FALSE(f.rig->IsWhileAttackChain);
    if (c.slams) {
      EXPECT_EQ(f.rig->CurrentAnimation, A::AttackWhileJump);
      EXPECT_EQ(f.rig->AttackType, EnumAttackType::AttackFromJump);
      // The slam's window is open from the press, before a step has run, so it does not wait for a
      // clip event.
      EXPECT_TRUE(f.rig->IsWhileAttackAnimationAndDamageDealEnabled);
      // The rise is stopped and one step of the slam's force pulls it down.
      const float mass = f.body->Mass();
      host.Step(1);
      EXPECT_FLOAT_EQ(f.body->Velocity().x, 0);
      // With the rise zeroed, one step of 0.02 s gives (force / mass + gravity) * 0.02, the
      // force's share being -700 / mass. Had the rise of 100 been kept, the result would be off by
      // 100 against a tolerance of 1.
      EXPECT_NEAR(f.body->Velocity().y, (-35000 / mass + SkeletonController::FightGravity()) * 0.02f, 1);
    } else {
      EXPECT_EQ(f.rig->CurrentAnimation, A::InAir);
      EXPECT_GT(f.body->Velocity().y, 0);
    }
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAttack, AHitRigStartsNoAttackUnlessTheCallerOverridesIt) {
  struct Case {
    const char* name;
    bool forceType;
    bool ignoreHit;
    bool starts;
  };
  const Case cases[] = {
      {"a plain press", false, false, false},
      {"a skill's attack", false, true, true},
      {"a forced attack type", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    f.rig->IsWhileHit = true;
    f.rig->Attack(c.forceType, EnumAttackType::AttackChain3, false, false, false, c.ignoreHit);
    EXPECT_EQ(f.rig->IsWhileAttack, c.starts);
    // AttackChain3 is passed in all three cases, but it is expected to choose the clip where the
    // type is forced, so the clip is checked there alone.
    if (c.forceType) {
      EXPECT_EQ(f.rig->CurrentAnimation, A::Attack03);
    }
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAttack, AttacksAreRefusedWhileDisabledOrWalkingIntoTheScreen) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  const std::vector<std::pair<const char*, bool*>> switches = {
      {"basic attacks off", &f.rig->IsBasicAttackEnabled},
      {"the fighter cannot attack", &f.fighter->IsAttackAvailable},
  };
  for (const auto& [name, flag] : switches) {
    SCOPED_TRACE(name);
    *flag = false;
    f.rig->Attack();
    EXPECT_FALSE(f.rig->IsWhileAttack);
    *flag = true;
  }
  f.fighter->GoIntoScreen = true;
  // Forcing the type gets past a hit in the test above, but not past GoIntoScreen.
  f.rig->Attack(true, EnumAttackType::AttackChain1);
  EXPECT_FALSE(f.rig->IsWhileAttack);
  f.fighter->GoIntoScreen = false;
  // The same rig attacks once the flags are back, so the refusals came from the flags and not from
  // a rig unable to attack.
  f.rig->Attack();
  EXPECT_TRUE(f.rig->IsWhileAttack);
}

TEST_F(RigAttack, AnArchersFirstPressRaisesTheBowAndShootsAtItsEndLaterPressesAtOnce) {
  const auto f = Make(EnumSkeleton::HumanFemale);
  WeaponController* bow = Arm(f);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, A::IdleToAttack);
  EXPECT_FALSE(rig.IsWhileAttackChain);
  EXPECT_EQ(bow->_currentArrow.Get(), nullptr) << "no arrow before the bow is up";
  ASSERT_TRUE(host.RunUntil([&] { return rig.isReadyToShot; }, 50));
  EXPECT_EQ(rig.CurrentAnimation, A::Attack01);
  // Held in a local because _currentArrow belongs to the shot being prepared and may change once
  // this arrow is released; the wait below must follow this one.
  WeaponController* arrow = bow->_currentArrow.Get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(rig.IsWhileArrowShot);
  ASSERT_TRUE(host.RunUntil([&] { return arrow->isArrowInUse; }, 50));
  Finish(f);

  // The bow is still up: the next shot goes at once, with the next clip.
  ASSERT_TRUE(rig.isReadyToShot);
  // The attack ends before its clip does, so this press falls in the gap where the rig may attack
  // again and the bow is not yet down.
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, A::Attack02);
  EXPECT_NE(bow->_currentArrow.Get(), nullptr);
  // Once the shot's clip has fully ended the bow is down again.
  ASSERT_TRUE(host.RunUntil([&] { return !rig.isReadyToShot; }, 100));
  EXPECT_EQ(rig.CurrentAnimation, A::Idle);
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, A::IdleToAttack);
}

TEST_F(RigAttack, GroundShotsCycleThroughTheThreeClipsAndAShotFromTheAirStartsOver) {
  const auto f = Make(EnumSkeleton::HumanFemale);
  WeaponController* bow = Arm(f);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  rig.isReadyToShot = true;
  for (const A clip : {A::Attack01, A::Attack02, A::Attack03, A::Attack01, A::Attack02}) {
    SCOPED_TRACE(EnumName(clip));
    rig.isReadyToShot = true;
    rig.Attack();
    EXPECT_EQ(rig.CurrentAnimation, clip);
    ASSERT_NE(bow->_currentArrow.Get(), nullptr);
    // The arrow carries the clip's own enum value, so renumbering Attack01 to Attack03 in
    // EnumSkeletonAnimation also changes what the arrows carry.
    EXPECT_EQ(bow->_currentArrow->shotIndex, static_cast<int>(clip));
    Finish(f);
  }
  // Five shots over three clips make one full round and two more, 5 - 3 = 2, so a further ground
  // shot would use Attack03. The shot from the air sets the counter back to 0 instead.
  EXPECT_EQ(rig.shotCounter, 2);
  InTheAir(f, 0.5f);
  rig.isReadyToShot = true;
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, A::AttackWhileJump);
  ASSERT_NE(bow->_currentArrow.Get(), nullptr);
  EXPECT_EQ(bow->_currentArrow->shotIndex, 0);
  EXPECT_TRUE(bow->_currentArrow->isWhileJump);
  EXPECT_EQ(rig.shotCounter, 0);
}

TEST_F(RigAttack, AnArcherWithItsTargetCloseStrikesInsteadOfShootingExceptDuringSuperShot) {
  struct Case {
    const char* name;
    float targetX;
    bool superShot;
    A clip;
  };
  const Case cases[] = {
      {"target close", 150, false, A::AttackCloseRange},
      {"target far", 400, false, A::IdleToAttack},
      {"target close, Super Shot running", 150, true, A::IdleToAttack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto archer = Make(EnumSkeleton::HumanFemale);
    const auto enemy = Make(EnumSkeleton::OrcMale, c.targetX, true);
    WeaponController* bow = Arm(archer);
    // The archer is handed no reference to its target; Player and Enemy on the manager tie the two
    // together, so this has to come before Attack().
    GameManager* manager = Fight(archer, enemy);
    Engine::BoxCollider* box = bow->WeaponCollider.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Enabled()) << "a bow strikes only at close range";
    archer.rig->IsWhileSuperShoot = c.superShot;
    archer.rig->Attack();
    EXPECT_EQ(archer.rig->CurrentAnimation, c.clip);
    const bool close = c.clip == A::AttackCloseRange;
    // For a close strike the press itself switches the box on, with no step in between, and the
    // end of the attack switches it off. For a shot it stays off.
    EXPECT_EQ(box->Enabled(), close);
    EXPECT_EQ(archer.rig->IsWhileAttackChain, close);
    if (close) {
      Finish(archer);
      EXPECT_FALSE(box->Enabled());
    }
    // The enemy and the manager go too: an old enemy left at 150 would still be close by when the
    // next row wants its target at 400.
    for (auto* object : {archer.fighter->GetGameObject(), enemy.fighter->GetGameObject(), manager->GetGameObject()})
      Engine::Object::Destroy(object);
    host.Step(1);
  }
}

TEST_F(RigAttack, AMageFiresFromTheAirOnlyAboveItsHeightAndOncePerJump) {
  struct Case {
    float height;
    bool fires;
  };
  for (const Case c : {Case{0.2f, false}, Case{0.35f, true}}) {
    SCOPED_TRACE(c.height);
    const auto f = Make(EnumSkeleton::HumanMale2);
    WeaponController* staff = Arm(f);
    FireballsController* launcher = staff->Fireballs.Get();
    ASSERT_NE(launcher, nullptr);
    host.Step(2);
    auto flying = [&] {
      int n = 0;
      for (const auto& fireball : launcher->Fireballs()) n += fireball->IsFireballInUse;
      return n;
    };
    InTheAir(f, c.height);
    f.body->SetIsKinematic(true);  // it stays at that height
    f.rig->Attack();
    EXPECT_EQ(f.rig->isMageJumpAttackPerformed, c.fires);
    host.StepSeconds(0.5);
    EXPECT_EQ(flying(), c.fires ? 1 : 0);
    // A second press in the same jump throws nothing more.
    f.rig->IsWhileAttack = false;
    // IsWhileAttack was cleared by hand so that a running attack cannot be what refuses this
    // press; after a shot, isMageJumpAttackPerformed is left to do it.
    f.rig->Attack();
    host.StepSeconds(0.5);
    EXPECT_LE(flying(), 1);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigAttack, AMageOnTheGroundThrowsAFireballThatFliesStraightAndBurstsFarAway) {
  const auto f = Make(EnumSkeleton::HumanMale2);
  WeaponController* staff = Arm(f);
  FireballsController* launcher = staff->Fireballs.Get();
  ASSERT_NE(launcher, nullptr);
  ASSERT_EQ(launcher->Fireballs().size(), 5u);
  host.Step(2);
  f.rig->SetFlipX(true, true);  // facing left
  f.rig->Attack();
  EXPECT_EQ(f.rig->CurrentAnimation, A::Attack01);
  EXPECT_TRUE(f.rig->IsWhileFireballShot);
  FireballProjectileController* fireball = launcher->CurrentFireball();
  ASSERT_NE(fireball, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return fireball->IsFireballInUse; }, 50));
  EXPECT_FALSE(f.rig->IsWhileFireballShot);
  EXPECT_EQ(f.rig->shotCounter, 1);
  const float y = fireball->GetTransform()->Position().y;
  const float x = fireball->GetTransform()->Position().x;
  host.Step(5);
  EXPECT_LT(fireball->GetTransform()->Position().x, x);
  EXPECT_FLOAT_EQ(fireball->GetTransform()->Position().y, y);
  ASSERT_TRUE(host.RunUntil([&] { return fireball->whileExplosion; }, 200));
  // No enemy is made in this test, so the burst has to come from the distance covered and not from
  // a hit.
  EXPECT_GE(fireball->FireballDistancePassed, FireballsController::FireballMaxDistance());
  ASSERT_TRUE(host.RunUntil([&] { return !fireball->GetGameObject()->ActiveSelf(); }, 50));
  EXPECT_FALSE(fireball->IsFireballInUse);
}

class RigSkills : public RigFixture {};

TEST_F(RigSkills, AMythicHelmetOrArmourPutsLightningOnTheRigsOwnSprites) {
  struct Case {
    EnumItemType type;
    EnumItemRarity rarity;
    int32_t outfit;
    bool lit;
  };
  // The two mythic helmets differ in OutfitID alone: with -1 the lightning shows, with 0 it does
  // not. The mythic armour is lit even with OutfitID 2, so an outfit that hides the helmet's
  // effect need not hide the armour's.
  const Case cases[] = {
      {EnumItemType::Helmet, EnumItemRarity::Mythic, -1, true},
      {EnumItemType::Helmet, EnumItemRarity::Mythic, 0, false},
      {EnumItemType::Helmet, EnumItemRarity::Legendary, 3, false},
      {EnumItemType::Armor, EnumItemRarity::Mythic, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.outfit);
    const auto f = Make(EnumSkeleton::HumanMale);
    f.rig->OutfitID = c.outfit;
    auto* piece = Engine::GameObject::Create("Piece")->AddComponent<ArmorController>();
    piece->Rarity = c.rarity;
    f.fighter->SetItem(c.type, piece);
    if (c.type == EnumItemType::Helmet)
      f.rig->SetHelmetEffect();
    else
      f.rig->SetArmorEffect();
    const Engine::Transform* head = f.rig->HeadContainer->GetTransform();
    int lit = 0;
    for (const auto& sprite : f.rig->skinSprites) {
      const bool onHead = sprite->GetTransform() == head || sprite->GetTransform()->IsChildOf(head);
      const bool has = sprite->GetGameObject()->GetComponent<ArmorEffect_Lightning>() != nullptr;
      lit += has;
      if (c.lit && c.type == EnumItemType::Armor) {
        EXPECT_TRUE(has);
      }
      if (c.type == EnumItemType::Helmet) {
        EXPECT_EQ(has, c.lit && onHead);
      }
    }
    // The checks per sprite would also pass on a rig with no matching sprites, so a lit case must
    // have found at least one.
    EXPECT_EQ(lit > 0, c.lit);
    Engine::Object::Destroy(piece->GetGameObject());
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

}  // namespace
