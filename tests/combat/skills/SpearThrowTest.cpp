// Spear Throw: the level scaling, the pool of spear copies built from the
// owner's spear art (longer shafts, trails in the variant's colour), the
// hit that deals the throw's roll through block and invulnerability and
// breaks at the tip, the miss removed beyond the arena, six spears at once
// and the reuse of the last group, the owner's spear away for half a
// second, the critical rule of a computer owner, the poison variant and a
// rebuilt skill set that leaves no spear behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/SoundEffects.h"
#include "combat/skills/SkillController_SpearThrow.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "combat/skills/props/SpearSizeController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ItemArtTemplates.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

// Checks a spear-throwing skill by putting real fighters into a stepped fight and reading the
// skill's state frame by frame. The tests build a fighter with a spear in its hand, give it the
// skill, throw, and step the host until the spear hits, leaves the arena or comes back. The order
// matters: the skill's set-up copies the spear that the owner holds, so the spear has to be in
// place first. The template builder and the game mode reach beyond one test, so the destructor
// puts both back. Table-driven tests clear their fighters after each case, so that the next one
// starts with an empty fight.
class SpearThrow : public DashFixture {
 protected:
  // The art the spearmen's spears are made from (their object's name).
  static constexpr const char* kSpearArt = "Tests/SpearArt";
  // AttackSkill's share 1.4 of 100, times the level 1 damage share 1.3.
  static constexpr float kSpearHit = 182;
  // The tip's distance from the spear's middle, along the spear.
  static constexpr float kTip = 60;

  // The templates have to be registered before a fighter or a skill is built from them.
  SpearThrow() {
    SkillTemplates::Register();
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    // The builder captures the fixture, so pikeLength is read when a spear is instantiated and not
    // when the template is registered.
    Engine::Templates::Register(kSpearArt, [this] { return BuildSpear(); });
    host.Step();
  }
  // Runs after a failed assertion too, so a test may change the game mode and return early.
  ~SpearThrow() override {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    // The registered builder holds a pointer to this fixture and must not outlive it.
    Engine::Templates::Unregister(kSpearArt);
    UnregisterEffectTemplates();
    SkillTemplates::Unregister();
  }

  // A spear: a square hit box, the shaft (a box of pikeLength) and the tip.
  Engine::GameObject* BuildSpear() const {
    // The object bears the template's name; the pool test recognises the copies by it.
    Engine::GameObject* root = Engine::GameObject::Create(kSpearArt);
    root->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{200, 200}, true);
    root->AddComponent<WeaponController>();
    auto* size = root->AddComponent<SpearSizeController>();
    Engine::GameObject* pike = Engine::GameObject::Create("Pike", root->GetTransform());
    pike->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{pikeLength, 20}, true);
    size->Pike = pike;
    Engine::GameObject* edge = Engine::GameObject::Create("Edge", root->GetTransform());
    // The tip lies along the local y axis. Turned by 270 degrees, (0, 60) becomes (60, 0) and
    // points right; turned by 90 degrees it becomes (-60, 0) and points left.
    edge->GetTransform()->SetLocalPosition({0, kTip, 0});
    size->Edge = edge;
    return root;
  }

  // A fighter that deals kDamage, with a spear of that art in its hand.
  CharacterBase* Spearman(float x, bool isEnemy, const char* spearArt = kSpearArt) {
    CharacterBase* fighter = Fighter(x, isEnemy);
    // Six different shares, so that a wrong pick shows in the damage. The fifth, 1.4, is the one
    // behind kSpearHit: 100 x 1.4 x 1.3 = 182.
    fighter->Stats->PercentDamagePerAttack = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    // A forced value takes the spread out of the roll, which lets the tests compare the damage
    // with an exact number.
    fighter->IS_FORCED_DAMAGE = true;
    fighter->FORCED_DAMAGE = kDamage;
    fighter->Skeleton->Type = EnumClass::Spearman;
    Engine::GameObject* art = Engine::Templates::Instantiate(spearArt, fighter->GetTransform());
    art->GetTransform()->SetLocalPosition({40, 60, 0});
    auto* weapon = art->GetComponent<WeaponController>();
    weapon->ItemType = EnumItemType::Weapon;
    weapon->ItemClass = EnumClass::Spearman;
    weapon->Parent = fighter;
    // The fighter and its skeleton both refer to the same weapon; the tests find the owner's spear
    // through the skeleton's MainWeapon.
    fighter->Weapon = weapon;
    fighter->Skeleton->MainWeapon = weapon;
    return fighter;
  }

  // The skill from its shipped template, set up as the rig's set does.
  SkillController_SpearThrow* Thrower(CharacterBase* owner, int32_t level = 1) {
    SkeletonController& rig = *owner->Skeleton;
    // Replaces the whole map, so the owner has points in this one skill. It comes before PostSetup
    // because the skill's damage and cool-down follow from the level.
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::SpearThrow, level}};
    auto* skill = dynamic_cast<SkillController_SpearThrow*>(
        SkillsFactory::Instance().CreateSkill(owner, EnumSkillType::SpearThrow, rig.EnsureSkillsContainer()));
    // An EXPECT and a plain return, because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_NE(skill, nullptr);
    if (!skill) return nullptr;
    rig.Skills[EnumSkillType::SpearThrow] = skill;
    rig.loadAnimationToSkill(EnumSkillType::SpearThrow, skill->RelatedSkeletonAnimation);
    // Builds the pool from the weapon in the owner's hand and works out the level's values, so the
    // weapon and the points must be set by now.
    skill->PostSetup(owner);
    return skill;
  }

  void Throw(SkillController_SpearThrow* skill, CharacterBase* owner, CharacterBase* target, bool forced = true) {
    // The opposing list depends on the owner's side. Throws are forced by default, so a test can
    // throw on successive frames although the cool-down is 9 s; the hit test passes false to see
    // the cool-down start.
    skill->PlaySkill(owner, target, owner->IsEnemy ? &fight->Players : &fight->Enemies, 0, false, true, {}, forced);
  }

  static float X(const WeaponController* w) { return w->GetTransform()->Position().x; }
  static float Now() { return Engine::Time::CurrentTime(); }
  // Counts from a fixed start, so successive calls do not add up: 0.45 and then 0.5 ends half a
  // second after the start. The small tolerance keeps a rounding error from costing an extra
  // frame.
  void RunTo(float start, float seconds) {
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }

  // Set this before calling Spearman; a spear that is already built keeps its shaft.
  float pikeLength = 100;
};

TEST_F(SpearThrow, LevelsShortenTheCooldownAndRaiseTheDamage) {
  struct Case {
    int32_t level;
    float damage;
    float cooldown;
  };
  // Damage grows by 0.15 a level from level 1: level 3 gives 1.3 + 2 x 0.15 = 1.6 and level 30
  // gives 1.3 + 29 x 0.15 = 5.65. The cool-down falls by 0.4 a level: 9 - 2 x 0.4 = 8.2, while
  // level 30 would reach -2.6 and is held at 0.1. Level -1 counts as level 1.
  const Case cases[] = {{-1, 1.3f, 9}, {1, 1.3f, 9}, {3, 1.6f, 8.2f}, {30, 5.65f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    CharacterBase* owner = Spearman(0, false);
    SkillController_SpearThrow* skill = Thrower(owner, c.level);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-4f);
    EXPECT_NEAR(skill->Skill_CD, c.cooldown, 1e-4f);
    EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_SpearThrow);
    Clear({owner});
  }
}

TEST_F(SpearThrow, ThePoolHoldsSixHiddenCopiesWithDoubledShaftsAndTrailsOfTheVariantsColour) {
  struct Case {
    const char* name;
    float pike;
    float doubled;
    bool isDouble;
    bool isPoison;
  };
  // The shaft doubles up to a limit of 250: 100 becomes 200, but 150 would become 300 and stops at
  // 250. The last case sets both variants to show which colour wins.
  const Case cases[] = {
      {"plain", 100, 200, false, false},
      {"long shaft", 150, 250, true, false},
      {"poison over double", 100, 200, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before Spearman, which instantiates the art with this length.
    pikeLength = c.pike;
    CharacterBase* owner = Spearman(0, false);
    SkeletonController& rig = *owner->Skeleton;
    // The variant is the template's: set it before the pool is built.
    auto* skill = dynamic_cast<SkillController_SpearThrow*>(
        SkillsFactory::Instance().CreateSkill(owner, EnumSkillType::SpearThrow, rig.EnsureSkillsContainer()));
    ASSERT_NE(skill, nullptr);
    skill->isDoubleSpears = c.isDouble;
    skill->isPoisonSpears = c.isPoison;
    // Thrower is not used here because it would run this set-up before the variant flags could be
    // set.
    skill->PostSetup(owner);
    // Poison is asked first, so a spear that is both poisonous and double gets the poison colour.
    const Engine::Color expected =
        c.isPoison ? skill->PoisonSpearColor : c.isDouble ? skill->DoubleSpearColor : skill->DefaultSpearColor;

    ASSERT_EQ(skill->numberOfSpearsToInit, 6);
    // The arrays run in parallel: one index names a spear, its trail, its break sprite and its
    // in-use flag. The size checks are ASSERTs because the loop below indexes them.
    ASSERT_EQ(skill->weapon.size(), 6u);
    ASSERT_EQ(skill->currentlyUsedIndexPairs.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      WeaponController* copy = skill->weapon[i].Get();
      ASSERT_NE(copy, nullptr);
      EXPECT_NE(copy, rig.MainWeapon.Get());
      EXPECT_EQ(copy->GetGameObject()->Name(), kSpearArt);
      // Without a parent a copy is not carried along when its owner moves or turns.
      EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
      EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
      EXPECT_TRUE(copy->ForceBypassBlock);
      EXPECT_EQ(copy->Parent.Get(), owner);
      ASSERT_NE(skill->spear[i].Get(), nullptr);
      EXPECT_FLOAT_EQ(skill->spear[i]->Pike->GetComponent<Engine::BoxCollider>()->Size().x, c.doubled);
      // The doubling stretches the shaft lengthwise; its thickness stays 20.
      EXPECT_FLOAT_EQ(skill->spear[i]->Pike->GetComponent<Engine::BoxCollider>()->Size().y, 20);
      Engine::ParticleSystem* trail = skill->ThrowParticles[i].Get();
      ASSERT_NE(trail, nullptr);
      EXPECT_EQ(trail->GetTransform()->Parent(), nullptr);
      // The trail object stays active between throws and is merely not playing, unlike the spear,
      // which is hidden as an object.
      EXPECT_TRUE(trail->GetGameObject()->ActiveSelf());
      EXPECT_FALSE(trail->IsPlaying());
      EXPECT_EQ(trail->StartColor().Color(), expected);
      Engine::SpriteAnimator* broken = skill->SpearBreakAnimation[i].Get();
      ASSERT_NE(broken, nullptr);
      // The break sprite takes the trail's colour at half its alpha, so an alpha of 1 would become
      // 0.5.
      EXPECT_EQ(broken->GetGameObject()->GetComponent<Engine::Sprite>()->GetColor(), expected.WithAlpha(expected.a / 2));
    }
    // The main weapon's own shaft keeps its length.
    EXPECT_FLOAT_EQ(rig.MainWeapon->GetGameObject()->GetComponent<SpearSizeController>()->Pike->GetComponent<Engine::BoxCollider>()->Size().x,
                    c.pike);
    // The copies and trails have no parent, so they would not go with the owner as its children.
    // The skill is destroyed first, while its owner still exists.
    Engine::Object::Destroy(skill->GetGameObject());
    Clear({owner});
  }
}

TEST_F(SpearThrow, AHitDealsTheThrowsRollThroughBlockAndInvulnerabilityAndBreaksAtTheTip) {
  SkillSounds sounds(host, {SoundEffects::Spear_Throw_Throw, SoundEffects::Spear_Throw_Hit});
  CharacterBase* owner = Spearman(0, false);
  CharacterBase* target = Spearman(700, true);
  SkillController_SpearThrow* skill = Thrower(owner);
  SkeletonController& targetRig = *target->Skeleton;
  // The target both blocks and is invulnerable. Losing the full amount below shows that the throw
  // gets past the two together.
  targetRig.IsWhileBlock = true;
  targetRig.isVulnerable = false;
  // Not forced, so this throw has to go through the cool-down, which is checked next.
  Throw(skill, owner, target, false);
  EXPECT_FALSE(skill->IsSkillReady());
  EXPECT_EQ(sounds.Played(SoundEffects::Spear_Throw_Throw), 1);
  // The first throw takes group 0, so index 0 stands for this spear, its trail and its break
  // sprite for the rest of the test.
  WeaponController* copy = skill->weapon[0].Get();
  ASSERT_TRUE(skill->isWhileThrow[0]);
  EXPECT_TRUE(copy->IsForcedActiveToDealDamage);
  EXPECT_TRUE(copy->ForcedDamage);
  // The copy carries the finished damage with it, fixed at the throw.
  EXPECT_FLOAT_EQ(copy->ForcedDamageValue, kSpearHit);
  EXPECT_EQ(copy->ForcedStrong, std::optional<bool>(true));
  EXPECT_TRUE(copy->ForcedIgnoreVulnerability);
  // The roll was taken at the throw: a stronger owner later changes nothing.
  owner->FORCED_DAMAGE = 10 * kDamage;

  // At 1200 units a second the 700 units take about 0.6 s, or some 35 frames at 60 a second, well
  // within the limit of 120.
  host.RunUntil([skill] { return !skill->isWhileThrow[0]; }, 120);
  // Had the damage been rolled at the hit, the tenfold owner would have taken 1820 instead of 182.
  EXPECT_FLOAT_EQ(Lost(target), kSpearHit);
  EXPECT_EQ(sounds.Played(SoundEffects::Spear_Throw_Hit), 1);
  EXPECT_EQ(skill->numberOfBrokenSpears, 1);
  EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(skill->currentlyUsedIndexPairs[0]) << "the group is free again";
  EXPECT_FALSE(skill->ThrowParticles[0]->IsEmitting());
  Engine::SpriteAnimator* broken = skill->SpearBreakAnimation[0].Get();
  EXPECT_TRUE(broken->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(broken->IsPlaying());
  // The sprite is detached from the skill, so it stays where the spear broke while the owner moves
  // on.
  EXPECT_EQ(broken->GetTransform()->Parent(), nullptr);
  // The copy is hidden by now, but its transform keeps the last position, so the tip can still be
  // compared with the break sprite.
  const Engine::Vector3 tip = skill->spear[0]->Edge->GetTransform()->Position();
  const Engine::Vector3 at = broken->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, tip.x);
  EXPECT_FLOAT_EQ(at.y, tip.y);
  EXPECT_GT(tip.x, X(copy)) << "the tip leads a spear thrown to the right";
  EXPECT_TRUE(target->ReferencedHUD->EffectsTypes.empty()) << "a plain spear carries no poison";

  // A broken spear hurts no more.
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Lost(target), kSpearHit);
}

// The spearman's shipped spear: its copies fly with a doubled head and the
// trail at the tip, and still hit with the weapon's own box.
TEST_F(SpearThrow, TheShippedSpearsCopiesDoubleTheirHeadAndTrailFromTheTip) {
  // Ties the registration to a scope: the member initialiser registers the art and the destructor
  // removes it, also when an ASSERT leaves the test early. Declared first, it is destroyed after
  // the test's other locals.
  struct ShippedArt {
    bool registered = RegisterItemArtTemplates();
    ~ShippedArt() { UnregisterItemArtTemplates(); }
  } art;
  const char* shipped = "Prefabs/Items/Spearman/Male/Human/Level2/Weapon";
  ASSERT_TRUE(Engine::Templates::Contains(shipped));
  CharacterBase* owner = Spearman(0, false, shipped);
  CharacterBase* target = Spearman(700, true);
  SkillController_SpearThrow* skill = Thrower(owner);
  ASSERT_EQ(skill->weapon.size(), 6u);
  const auto* own = owner->Skeleton->MainWeapon->GetGameObject()->GetComponent<SpearSizeController>();
  ASSERT_NE(own, nullptr);
  // A copy of the size taken before the throw, so the later check can tell whether the owner's own
  // spear was stretched.
  const Engine::Vector2 head = own->Pike->GetComponent<Engine::BoxCollider>()->Size();
  // With a head of zero length the comparison in the loop would be 0 against 0 and prove nothing.
  ASSERT_GT(head.x, 0);
  for (size_t i = 0; i < skill->weapon.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(skill->spear[i].Get(), nullptr);
    const Engine::Vector2 box = skill->spear[i]->Pike->GetComponent<Engine::BoxCollider>()->Size();
    // The limit of 250 takes effect for a head longer than 125.
    EXPECT_FLOAT_EQ(box.x, std::min(head.x * 2, 250.0f));
    EXPECT_FLOAT_EQ(box.y, head.y);
  }
  EXPECT_FLOAT_EQ(own->Pike->GetComponent<Engine::BoxCollider>()->Size().x, head.x) << "the owner's spear keeps its head";

  Throw(skill, owner, target);
  // Three frames carry the spear about 60 units, so it is in flight and still far from the target
  // at 700.
  host.Step(3);
  WeaponController* copy = skill->weapon[0].Get();
  ASSERT_TRUE(skill->isWhileThrow[0]);
  const Engine::Vector3 tip = skill->spear[0]->Edge->GetTransform()->Position();
  EXPECT_FLOAT_EQ(skill->ThrowParticles[0]->GetTransform()->Position().x, tip.x);
  EXPECT_GT(tip.x, X(copy) + 1) << "the tip leads a spear thrown to the right";
  // Compared with a tolerance because a rotation by 270 degrees is not exact in floating point.
  EXPECT_NEAR(tip.y, copy->GetTransform()->Position().y, 1e-3f) << "the spear flies flat";

  host.RunUntil([skill] { return !skill->isWhileThrow[0]; }, 120);
  EXPECT_FLOAT_EQ(Lost(target), kSpearHit);
  const Engine::Vector3 broke = skill->SpearBreakAnimation[0]->GetTransform()->Position();
  const Engine::Vector3 edge = skill->spear[0]->Edge->GetTransform()->Position();
  EXPECT_FLOAT_EQ(broke.x, edge.x);
  EXPECT_FLOAT_EQ(broke.y, edge.y);
  Engine::Object::Destroy(skill->GetGameObject());
  Clear({owner, target});
}

TEST_F(SpearThrow, AMissFliesTwelveHundredASecondUntilThreeHundredBeyondTheBound) {
  struct Case {
    const char* name;
    bool flipped;
    float bound;
  };
  // The removal line lies at 1300 on either side, that is 1000 plus the 300 beyond.
  const Case cases[] = {{"to the right", false, 1300}, {"to the left", true, -1300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Spearman(0, false);
    // Behind the thrower, out of the spear's way.
    CharacterBase* target = Spearman(c.flipped ? 600 : -600, true);
    SkillController_SpearThrow* skill = Thrower(owner);
    // The facing decides the direction of the throw, not the target's place: the spear flies away
    // from the opponent behind. The turn must come before the throw.
    owner->Skeleton->SetFlipX(c.flipped, true);
    Throw(skill, owner, target);
    WeaponController* copy = skill->weapon[0].Get();
    // Multiplying by the sign lets one set of checks serve both directions: on the left, -1285
    // against -1300 becomes 1285 against 1300.
    const float sign = c.flipped ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(skill->direction, sign);
    EXPECT_FLOAT_EQ(copy->GetTransform()->LocalEulerZ(), c.flipped ? 90.0f : 270.0f);
    const float x0 = X(copy);
    const float start = Now();
    host.Step(30);
    // Thirty frames are about half a second, so the spear has gone about 600 units. The elapsed
    // time is read from the clock and not assumed.
    EXPECT_NEAR(X(copy) - x0, sign * 1200 * (Now() - start), 1e-2f);
    // The trail rides at the tip.
    EXPECT_FLOAT_EQ(skill->ThrowParticles[0]->GetTransform()->Position().x,
                    skill->spear[0]->Edge->GetTransform()->Position().x);
    EXPECT_TRUE(skill->ThrowParticles[0]->IsEmitting());

    // A frame moves the spear 20 units, so this stops one frame short of the line. At 1285, for
    // example, 1285 + 20 is more than 1300 and the spear must still be there.
    host.RunUntil([&] { return sign * X(copy) + 20 > sign * c.bound; }, 200);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf()) << "still short of the removal line";
    EXPECT_TRUE(skill->currentlyUsedIndexPairs[0]);
    host.Step(2);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skill->isWhileThrow[0]);
    EXPECT_FALSE(skill->currentlyUsedIndexPairs[0]);
    EXPECT_FALSE(skill->ThrowParticles[0]->IsEmitting());
    EXPECT_GT(sign * X(copy), sign * c.bound);
    // The hidden spear keeps its last position. If it is removed on the frame that crosses the
    // line, it lies at most 20 beyond it; 25 leaves room for rounding.
    EXPECT_LT(sign * X(copy), sign * c.bound + 25);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    Engine::Object::Destroy(skill->GetGameObject());
    Clear({owner, target});
  }
}

TEST_F(SpearThrow, SixFlyAtOnceASeventhReusesTheLastGroupAndATurnSendsThemAllBack) {
  CharacterBase* owner = Spearman(0, false);
  CharacterBase* target = Spearman(-600, true);
  SkillController_SpearThrow* skill = Thrower(owner);
  // A frame between throws staggers the spears. The first has flown only about 120 units when the
  // last is thrown, so no group is free again in the meantime.
  for (int i = 0; i < 6; ++i) {
    Throw(skill, owner, target);
    EXPECT_EQ(skill->currentIndex, i);
    host.Step();
  }
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(skill->isWhileThrow[i]) << i;
    EXPECT_TRUE(skill->weapon[i]->GetGameObject()->ActiveSelf()) << i;
  }
  // Slot a starts a x 30 ahead, each lower by its place in the group.
  const WeaponController* own = owner->Skeleton->MainWeapon.Get();
  // Taken after a frame of flight; a reused spear has to jump back behind this point.
  const float before = X(skill->weapon[5].Get());
  Throw(skill, owner, target);
  EXPECT_EQ(skill->currentIndex, 5);
  // Group 5 starts 5 x 30 = 150 ahead of the owner's own spear. That spear is hidden during the
  // throw, but its position can still be read.
  EXPECT_NEAR(X(skill->weapon[5].Get()), own->GetTransform()->Position().x + 5 * 30, 1e-3f);
  EXPECT_LT(X(skill->weapon[5].Get()), before);
  // The drop is 5 a place, so the last group starts 5 x 5 = 25 below the head.
  EXPECT_FLOAT_EQ(skill->weapon[5]->GetTransform()->Position().y,
                  owner->Skeleton->HeadContainer->GetTransform()->Position().y - 25);

  // Turned round, the next throw sends every flying spear the other way.
  std::vector<float> xs;
  for (const auto& w : skill->weapon) xs.push_back(X(w.Get()));
  owner->Skeleton->SetFlipX(true, true);
  Throw(skill, owner, target);
  // The direction is one value of the skill, shared by the spears in the air, and not a value of
  // each spear. That is why a turn and a new throw send the earlier ones back as well.
  EXPECT_FLOAT_EQ(skill->direction, -1);
  host.Step();
  // The sixth spear is left out: the last throw reused its group and moved it to a new start, so
  // its old position says nothing.
  for (size_t i = 0; i < 5; ++i) EXPECT_LT(X(skill->weapon[i].Get()), xs[i]) << i;

  // Stopping the skill ends the flights at once and frees the groups; no frame is stepped before
  // the checks.
  skill->StopSkill();
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_FALSE(skill->isWhileThrow[i]);
    EXPECT_FALSE(skill->weapon[i]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skill->currentlyUsedIndexPairs[i]);
  }
}

TEST_F(SpearThrow, TheOwnSpearIsAwayAndNoBasicAttackStartsForHalfASecond) {
  struct Case {
    const char* name;
    GameMode mode;
    // The spear's scale a frame after it came back.
    bool fullAtOnce;
  };
  // The two modes differ in how the spear returns: offline it grows back to its size, in a
  // real-time duel it is at full scale straight away.
  const Case cases[] = {{"offline", GameMode::SinglePlayer, false},
                        {"real-time duel", GameMode::MultiPlayerRealTime, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    CharacterBase* owner = Spearman(0, false);
    CharacterBase* target = Spearman(-600, true);
    SkillController_SpearThrow* skill = Thrower(owner);
    SkeletonController& rig = *owner->Skeleton;
    WeaponController* own = rig.MainWeapon.Get();
    // Taken before the throw, so that the half second is counted from the throw itself.
    const float start = Now();
    Throw(skill, owner, target);
    EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::Skill_SpearThrow);
    EXPECT_FALSE(own->GetGameObject()->ActiveSelf());
    RunTo(start, 0.45f);
    // An attack just before the half second is over must be refused, with the spear still away.
    rig.Attack(false, EnumAttackType::None, false, false, false, false);
    EXPECT_FALSE(rig.IsWhileAttack);
    EXPECT_FALSE(own->GetGameObject()->ActiveSelf());
    RunTo(start, 0.5f);
    EXPECT_TRUE(rig.IsBasicAttackEnabled);
    EXPECT_TRUE(own->GetGameObject()->ActiveSelf());
    // One frame after the return is early enough to catch the spear while it is still small
    // offline.
    host.Step();
    const float scale = own->GetTransform()->LocalScale().x;
    if (c.fullAtOnce)
      EXPECT_FLOAT_EQ(scale, 1);
    else
      EXPECT_LT(scale, 0.5f) << "it scales in";
    // By 0.3 s after the return the scale is 1 in both modes.
    RunTo(start, 0.8f);
    EXPECT_FLOAT_EQ(own->GetTransform()->LocalScale().x, 1);
    // The same call as at 0.45 s now starts an attack, so the earlier refusal was due to the throw
    // and not to the arguments.
    rig.Attack(false, EnumAttackType::None, false, false, false, false);
    EXPECT_TRUE(rig.IsWhileAttack);
    Engine::Object::Destroy(skill->GetGameObject());
    Clear({owner, target});
  }
}

TEST_F(SpearThrow, AComputerOwnerThrowsNoCriticalSpearOutsideMultiPlayer) {
  struct Case {
    const char* name;
    bool computerOwner;
    GameMode mode;
    bool critical;
  };
  // Being the computer's and being outside multi-player must come together to rule out a critical;
  // the second and third cases each lift one of the two.
  const Case cases[] = {
      {"computer owner", true, GameMode::SinglePlayer, false},
      {"computer owner in multi-player", true, GameMode::MultiPlayer, true},
      {"player's owner", false, GameMode::SinglePlayer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    // The computer's fighter stands on the enemy side here, and the target takes the other side.
    CharacterBase* owner = Spearman(0, c.computerOwner);
    CharacterBase* target = Spearman(-600, !c.computerOwner);
    // With a chance of 1 the roll itself would give a critical, so a spear without one shows the
    // rule at work.
    owner->Stats->baseCriticalHitChance = 1;
    owner->Stats->baseCriticalHitDamage = 2;
    SkillController_SpearThrow* skill = Thrower(owner);
    Throw(skill, owner, target);
    // Compares with a filled optional: a barred critical is stored as an explicit false and not
    // left unset. The values are read straight after the throw, so no hit is needed.
    EXPECT_EQ(skill->weapon[0]->ForcedCritical, std::optional<bool>(c.critical));
    EXPECT_EQ(skill->weapon[0]->ForcedDamageValue > kSpearHit, c.critical);
    Engine::Object::Destroy(skill->GetGameObject());
    Clear({owner, target});
  }
}

TEST_F(SpearThrow, APoisonSpearPoisonsTheMainOpponent) {
  CharacterBase* owner = Spearman(0, false);
  CharacterBase* target = Spearman(700, true);
  SkillController_SpearThrow* skill = Thrower(owner);
  // Thrower has already run the set-up, so the flag must be read at the throw or at the hit for
  // the poison to appear.
  skill->isPoisonSpears = true;
  Throw(skill, owner, target);
  host.RunUntil([skill] { return !skill->isWhileThrow[0]; }, 120);
  EXPECT_FLOAT_EQ(Lost(target), kSpearHit);
  // Compares the whole list, so a second effect or a doubled poison would fail as well.
  EXPECT_EQ(target->ReferencedHUD->EffectsTypes, std::vector<EnumEffect>{EnumEffect::LethalPoison});
}

TEST_F(SpearThrow, ARebuiltSkillSetLeavesNoSpearCopiesTrailsOrBreakSpritesBehind) {
  CharacterBase* owner = Spearman(0, false);
  CharacterBase* target = Spearman(700, true);
  SkeletonController& rig = *owner->Skeleton;
  owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::SpearThrow, 1}};
  // The rig builds its skill set itself here instead of going through Thrower, because calling
  // this again is the rebuild under test.
  rig.PostSetup();
  auto* skill = dynamic_cast<SkillController_SpearThrow*>(rig.SkillOf(EnumSkillType::SpearThrow));
  ASSERT_NE(skill, nullptr);
  // One spear broken (its sprite detached), one still flying.
  Throw(skill, owner, target);
  host.RunUntil([skill] { return !skill->isWhileThrow[0]; }, 120);
  ASSERT_GT(Lost(target), 0);
  owner->Skeleton->SetFlipX(true, true);
  // The broken spear freed group 0, so this throw takes it again. Turned away from the target, the
  // spear is still in the air at the rebuild.
  Throw(skill, owner, target);
  ASSERT_TRUE(skill->isWhileThrow[0]);

  // A handle becomes false once its object is destroyed, which a raw pointer could not show. Three
  // parts for each of six groups make 18 handles.
  std::vector<Engine::Handle<Engine::GameObject>> parts;
  for (size_t i = 0; i < skill->weapon.size(); ++i) {
    parts.emplace_back(skill->weapon[i]->GetGameObject());
    parts.emplace_back(skill->ThrowParticles[i]->GetGameObject());
    parts.emplace_back(skill->SpearBreakAnimation[i]->GetGameObject());
  }
  // Replaces the skill set. The skill pointer belongs to the old set and must not be used from
  // here on.
  rig.PostSetup();
  host.Step();
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_FALSE(parts[i]) << i;
  // Looked up again, because the rebuilt set holds a new skill object with its own pool.
  auto* rebuilt = dynamic_cast<SkillController_SpearThrow*>(rig.SkillOf(EnumSkillType::SpearThrow));
  ASSERT_NE(rebuilt, nullptr);
  ASSERT_EQ(rebuilt->weapon.size(), 6u);
  for (const auto& copy : rebuilt->weapon) EXPECT_TRUE(copy);
  // The owner's own spear is not one of the copies and stays.
  EXPECT_TRUE(rig.MainWeapon);
}

}  // namespace
}  // namespace Quenthal::Testing
