// The thrown-item skills: the ice cubes (the freeze of the opponent nearest
// to a cube that strikes, a miss that leaves the arena, the talisman's
// critical cubes, trail and the computer opponent's answer) and Item
// Throw's lobs (their speed, arc, burst, the critical rule and the yeti
// boss's items), their levels, and what a rebuilt skill set leaves behind.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/ItemThrowParts.h"
#include "combat/skills/SkillController_ItemThrow.h"
#include "combat/skills/SkillController_ThrowIceCube.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Plays the two cube skills and the item lob through the real rig and steps the host frame by
// frame until the thrown item strikes, lands or leaves the arena. Apart from the last test, each
// walks a table or list of cases and ends a case with Clear, so that the fighters of one case
// cannot be hit by the items of the next. What a throw will do is read mostly from the item
// itself: its weapon carries the damage, the freeze time and the forced critical, and its flags
// tell whether it still flies or has burst. Frames last 1/60 s, and the loops that wait for an end
// have a frame bound, so an item that never ends fails its test instead of hanging it.
class ThrownItemSkills : public ShippedSkillFixture {
 protected:
  // A skill blow of the fixture: 100 x 1.4.
  static constexpr float kSkillBlow = 140;
};

TEST_F(ThrownItemSkills, LevelsRaiseOnlyTheDamageAndEveryLevelUpToOneTakesTheFilesValues) {
  struct Case {
    T type;
    int32_t level;
    float damage, cooldown, time;
  };
  // Damage grows by a fixed step from level 1: 0.12 for the ice cube (1 + 2 x 0.12 = 1.24 at level
  // 3), 0.15 for the talisman (1.2 + 3 x 0.15 = 1.65 at level 4) and 0.1 for the lob. Levels 0 and
  // -1 must not count downwards, so they expect the level 1 damage.
  const Case cases[] = {
      {T::ThrowIceCube, 1, 1.0f, 14, 2},    {T::ThrowIceCube, 0, 1.0f, 14, 2},   {T::ThrowIceCube, -1, 1.0f, 14, 2},
      {T::ThrowIceCube, 3, 1.24f, 14, 2},   {T::A_GlacialCube, 1, 1.2f, 14, 2.5f},
      {T::A_GlacialCube, 4, 1.65f, 14, 2.5f}, {T::A_GlacialCube, -1, 1.2f, 14, 2.5f},
      {T::ItemThrow, 1, 0.9f, 12, 0},       {T::ItemThrow, -1, 0.9f, 12, 0},     {T::ItemThrow, 2, 1.0f, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    auto* skill = Give<SkillController>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    // A running cool-down is planted here, so the 0 expected below shows that SetAtLevel clears
    // the timer and does not just leave it unset.
    skill->Skill_CD_Timer = 3;
    skill->SetAtLevel(c.level);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 0);
    EXPECT_FLOAT_EQ(skill->GetTime(), c.time);
    EXPECT_FLOAT_EQ(skill->GetDuration(), 0);
    EXPECT_FLOAT_EQ(skill->GetDelay(), 0);
    EXPECT_EQ(EnumName(skill->RelatedSkeletonAnimation), "Skill_" + std::string(EnumName(c.type)));
    EXPECT_EQ(skill->UseVO, c.type != T::A_GlacialCube);
    // The talisman's controller passes this cast as well as the plain cube's, and this flag tells
    // the two apart. Its effect on the weapon is followed in the critical test below.
    if (auto* cubes = dynamic_cast<SkillController_ThrowIceCube*>(skill)) {
      EXPECT_EQ(cubes->UseCriticalHits, c.type == T::A_GlacialCube);
    }
    Clear({owner});
  }
}

// The cube that strikes and the fighter that freezes are separate matters: damage goes to the body
// hit, while the freeze goes to whoever stands nearest to the cube at that moment. The second case
// pulls the two apart, with the blow landing on the fighter at 400 and the freeze on the one at
// 370.
TEST_F(ThrownItemSkills, ACubeThatStrikesFreezesTheLivingOpponentNearestToTheCubeForTheSkillsTime) {
  struct Case {
    const char* name;
    bool untouchableInTheWay;  // a second opponent the cube passes through, nearer to it when it strikes
    float struckHP;
    bool struckFrozen, otherFrozen;
  };
  // In the last case the blow of 140 takes 50 HP down to 0. The dead fighter is not frozen, and
  // the freeze is not handed on to the living one at -700 either.
  const Case cases[] = {
      {"one opponent struck", false, kMaxHP, true, false},
      {"a nearer opponent the cube passed", true, kMaxHP, false, true},
      {"the struck opponent killed by the blow", false, 50, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* struck = Armed(400, true);
    struck->HP = c.struckHP;
    // Where the cube reaches the struck one's body.
    CharacterBase* other = Armed(c.untouchableInTheWay ? 370 : -700, true);
    // An invulnerable body lets the cube through without harm, which is how it can be nearer than
    // the one struck. It can still be frozen, as the second case expects.
    other->Skeleton->isVulnerable = false;
    auto* skill = Give<SkillController_ThrowIceCube>(owner, T::ThrowIceCube);
    Play(skill, owner, struck);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle) << "idle at once";
    ThrowingItemController& cube = Item(skill->ItemsToThrow);
    // The freeze time travels on the item's weapon, so it has to be there before the cube reaches
    // anyone. A plain cube leaves the forced critical empty, which is not the same as false.
    EXPECT_FLOAT_EQ(cube.Weapon->freezeTimeOnHit, 2);
    EXPECT_FALSE(cube.Weapon->ForcedCritical.has_value());
    // At 1000 a second the cube covers about 667 in 40 frames, well beyond the 400 to the struck
    // fighter.
    for (int frame = 0; frame < 40 && !cube.IsExploded; ++frame) host.Step();
    ASSERT_TRUE(cube.IsExploded) << "the cube never struck";
    EXPECT_FALSE(cube.GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cube.IsWhileThrow);
    EXPECT_FLOAT_EQ(struck->HP, std::max(c.struckHP - kSkillBlow, 0.0f));
    EXPECT_FLOAT_EQ(Lost(other), 0);
    EXPECT_EQ(struck->IsWhileFreeze, c.struckFrozen);
    EXPECT_EQ(other->IsWhileFreeze, c.otherFrozen);
    // The freeze lasts the data file's 2 s.
    Seconds(1.9f);
    EXPECT_EQ(struck->IsWhileFreeze, c.struckFrozen);
    EXPECT_EQ(other->IsWhileFreeze, c.otherFrozen);
    // Together with the 1.9 s above this comes to 2.1 s after the strike, so the freeze is pinned
    // between the two times without depending on the exact frame in which it ends.
    Seconds(0.2f);
    EXPECT_FALSE(struck->IsWhileFreeze);
    EXPECT_FALSE(other->IsWhileFreeze);
    Clear({owner, struck, other});
  }
}

TEST_F(ThrownItemSkills, ACubeThatMissesFliesAtTheThrowersHeightUntil300PastTheBoundAndFreezesNoOne) {
  struct Case {
    T type;
    bool facesLeft;
  };
  // Facing left mirrors the flight, and the talisman's case adds the trail, which has to emit for
  // as long as its cube flies.
  const Case cases[] = {{T::ThrowIceCube, false}, {T::ThrowIceCube, true}, {T::A_GlacialCube, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.facesLeft ? " to the left" : " to the right"));
    const float ahead = c.facesLeft ? -1.0f : 1.0f;
    CharacterBase* owner = Armed(0, false);
    owner->Skeleton->IsFlipped = c.facesLeft;
    // The opponent stands on the side the thrower faces away from, so nothing is in the cube's
    // path and the flight can end only at the bound.
    CharacterBase* behind = Armed(-500 * ahead, true);
    auto* skill = Give<SkillController_ThrowIceCube>(owner, c.type);
    auto* glacial = dynamic_cast<SkillController_A_GlacialCube*>(skill);
    ASSERT_EQ(glacial != nullptr, c.type == T::A_GlacialCube);
    if (glacial) {
      ASSERT_NE(glacial->Particles.Get(), nullptr);
    }
    Play(skill, owner, behind);
    ThrowingItemController& cube = Item(skill->ItemsToThrow);
    // A cube in flight has no parent, so it does not move along with the thrower. It also means
    // that its position is a world position, as the checks below need.
    EXPECT_EQ(cube.GetTransform()->Parent(), nullptr);
    const float height = owner->Y() - 50;
    int frames = 0;
    // The way to 1300 takes 78 frames at 16.67 a frame, so 120 leaves room. The height is checked
    // before each step, which covers the starting position too.
    while (cube.IsWhileThrow && frames++ < 120) {
      EXPECT_NEAR(cube.GetTransform()->Position().y, height, 1e-3f);
      if (glacial) {
        EXPECT_TRUE(glacial->Particles->IsEmitting());
      }
      host.Step();
    }
    ASSERT_FALSE(cube.IsWhileThrow) << "never removed";
    EXPECT_TRUE(cube.IsExploded);
    EXPECT_FALSE(cube.GetGameObject()->ActiveSelf());
    // Removed in the first frame past 1000 + 300, a frame's flight at 1000 a second.
    EXPECT_GT(cube.GetTransform()->Position().x * ahead, 1300);
    // Multiplying by the facing lets one pair of limits serve both directions. The cube is removed
    // in the first frame beyond 1300, so it can be at most one step past it, at about 1316.67.
    EXPECT_LE(cube.GetTransform()->Position().x * ahead, 1300 + 1000.0f / 60 + 1e-3f);
    if (glacial) {
      EXPECT_FALSE(glacial->Particles->IsEmitting());
    }
    EXPECT_FALSE(behind->IsWhileFreeze);
    EXPECT_FLOAT_EQ(Lost(behind), 0);
    Clear({owner, behind});
  }
}

// Two things are kept apart: whether the roll raised the damage, and whether the weapon also
// carries the result of that roll. The plain cube and a human's lob have the first without the
// second, the talisman has both, and a computer's lob in single player has neither.
TEST_F(ThrownItemSkills, OnlyTheTalismansCubesCarryTheCriticalRollAndOnlyAComputerLobberRollsNone) {
  struct Case {
    T type;
    bool computerOwner;
    GameMode mode;
    bool damageCritical;                // the blow was rolled critical
    std::optional<bool> forcedCritical;  // what the item's weapon carries
  };
  const Case cases[] = {
      {T::ThrowIceCube, false, GameMode::SinglePlayer, true, std::nullopt},
      {T::A_GlacialCube, false, GameMode::SinglePlayer, true, true},
      {T::ItemThrow, false, GameMode::SinglePlayer, true, std::nullopt},
      {T::ItemThrow, true, GameMode::SinglePlayer, false, std::nullopt},
      {T::ItemThrow, true, GameMode::MultiPlayer, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.computerOwner ? " of a computer owner in " : " in ")
                                    << EnumName(c.mode));
    GameManager::CurrentGameMode = c.mode;
    CharacterBase* owner = Armed(0, c.computerOwner);
    CharacterBase* target = Armed(c.computerOwner ? -500 : 500, !c.computerOwner);
    owner->Stats->baseCriticalHitChance = 0.5f;
    owner->Stats->baseCriticalHitDamage = 2;
    // Makes one throw with the given roll and returns the damage and forced critical it put on the
    // weapon. Each call uses a new skill and destroys it afterwards, so the cool-down of the first
    // throw cannot hold up the second. The pair is copied out before the destroy because the
    // weapon goes with the skill.
    const auto blow = [&](float roll) {
      auto* skill = Give<SkillController>(owner, c.type);
      // The throw draws for its look as well as for its blow.
      rolls->PushValues({roll, roll});
      Play(skill, owner, target);
      while (rolls->PendingValues() > 0) rolls->Value();
      const auto& items = c.type == T::ItemThrow ? dynamic_cast<SkillController_ItemThrow*>(skill)->ItemsToThrow
                                                 : dynamic_cast<SkillController_ThrowIceCube*>(skill)->ItemsToThrow;
      const WeaponController& weapon = *Item(items).Weapon;
      const std::pair<float, std::optional<bool>> armed{weapon.ForcedDamageValue, weapon.ForcedCritical};
      Engine::Object::Destroy(skill->GetGameObject());
      host.Step();
      return armed;
    };
    // With a critical chance of 0.5 a roll of 0.9 fails and 0.1 succeeds, and a critical doubles
    // the damage. Where no roll counts, both throws must carry equal damage.
    const auto plain = blow(0.9f);
    const auto lucky = blow(0.1f);
    EXPECT_EQ(lucky.first > plain.first, c.damageCritical);
    EXPECT_EQ(lucky.second, c.forcedCritical);
    // For the talisman a failed roll is stored as an explicit false and not left empty, so the
    // weapon says no critical rather than nothing at all.
    if (c.forcedCritical) {
      EXPECT_EQ(plain.second, std::optional<bool>(false));
    }
    Clear({owner, target});
  }
}

TEST_F(ThrownItemSkills, TheTalismansThrowAsksAComputerOpponentToAnswerEvenWhenNoCubeFlies) {
  struct Case {
    const char* name;
    bool ready;
    float chance;
    bool reacts;
  };
  // Certain and impossible answers: the throw draws for its own look too.
  const Case cases[] = {
      {"an opponent that always answers", true, 1, true},
      {"an opponent that never answers", true, -1, false},
      {"an opponent that always answers, the skill not ready", false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    // The answer shows as a change of state, so the opponent needs a state machine and its own
    // chances before the throw is made.
    target->MakeFSM();
    target->AIValues = std::make_shared<AIProbabilities>();
    target->AIValues->ChanceToReactWhileGlacialCube = c.chance;
    auto* skill = Give<SkillController_A_GlacialCube>(owner, T::A_GlacialCube);
    // A full cool-down keeps the cube from flying, yet the opponent is still asked. The request
    // therefore must not depend on the skill being ready.
    if (!c.ready) skill->SetFullCDOnSkill();
    Play(skill, owner, target, false);
    EXPECT_EQ(target->FSMController->CurrentStateID() == StateID::ReactToSkill, c.reacts);
    EXPECT_EQ(Item(skill->ItemsToThrow).IsWhileThrow, c.ready);
    Clear({owner, target});
  }
}

TEST_F(ThrownItemSkills, AnItemLobbedAtTheOpponentFliesAtLeast500ASecondAndBurstsOnceWhereItEnds) {
  struct Case {
    float ownerX, targetX, speed;
  };
  // The speed is the distance covered in one second, but at least 500: 1200 apart gives 1200,
  // while 300 and 400 both give 500. A long lob thus takes about a second and a short one less,
  // 0.6 s for 300.
  const Case cases[] = {{0, 300, 500}, {-600, 600, 1200}, {300, -100, 500}};
  SkillSounds sounds(host, {"Spear_Throw_Throw", "Spear_Throw_Hit"});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.ownerX << " to " << c.targetX);
    // The sound counter runs on through all cases, so each case notes the counts first and
    // compares against them.
    const int thrown = sounds.Played("Spear_Throw_Throw");
    const int burst = sounds.Played("Spear_Throw_Hit");
    CharacterBase* owner = Armed(c.ownerX, false);
    CharacterBase* target = Armed(c.targetX, true);
    auto* skill = Give<SkillController_ItemThrow>(owner, T::ItemThrow);
    ThrowingItemController& item = Item(skill->ItemsToThrow);
    Engine::SpriteAnimator* explosion = item.ExplosionAnimator.Get();
    ASSERT_NE(explosion, nullptr);
    EXPECT_FALSE(explosion->GetGameObject()->ActiveSelf());
    Play(skill, owner, target);
    EXPECT_EQ(sounds.Played("Spear_Throw_Throw"), thrown + 1);
    EXPECT_FLOAT_EQ(item.Speed, c.speed);
    EXPECT_FLOAT_EQ(item.Direction, c.targetX > c.ownerX ? 1.0f : -1.0f);
    EXPECT_FALSE(item.HorizontalOnly);
    EXPECT_FLOAT_EQ(item.StartPositionX, c.ownerX);
    EXPECT_FLOAT_EQ(item.DestinationPositionX, c.targetX);
    EXPECT_FLOAT_EQ(item.InitialPositionX, c.ownerX);
    EXPECT_FLOAT_EQ(item.InitialPositionY, owner->Y());
    float peak = -1e9f;
    Engine::Vector3 at;
    for (int frame = 0; frame < 200 && !item.IsExploded; ++frame) {
      at = item.GetTransform()->Position();
      peak = std::max(peak, at.y);
      host.Step();
    }
    ASSERT_TRUE(item.IsExploded) << "never ended";
    EXPECT_GT(peak, owner->Y() + 50) << "an arc, not a slide";
    EXPECT_FALSE(item.GetGameObject()->ActiveSelf());
    // The burst shows where the item ended, in front of it, in the world.
    EXPECT_TRUE(explosion->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(explosion->IsPlaying());
    // The burst has left the item for the world. As a child it would be hidden together with the
    // item, which is switched off in the same moment.
    EXPECT_EQ(explosion->GetTransform()->Parent(), nullptr);
    const Engine::Vector3 shown = explosion->GetTransform()->Position();
    const Engine::Vector3 ended = item.GetTransform()->Position();
    EXPECT_FLOAT_EQ(shown.x, ended.x);
    EXPECT_FLOAT_EQ(shown.y, ended.y);
    EXPECT_FLOAT_EQ(shown.z, ended.z - 10);
    EXPECT_NEAR(std::fabs(ended.x - c.targetX), 0, 150) << "it ends at the opponent";
    EXPECT_EQ(sounds.Played("Spear_Throw_Hit"), burst + 1);
    // A hit after the landing, or a landing after the hit, ends nothing more.
    Seconds(0.5f);
    EXPECT_EQ(sounds.Played("Spear_Throw_Hit"), burst + 1);
    EXPECT_FALSE(explosion->GetGameObject()->ActiveSelf()) << "hidden when its clip ends";
    // One lob deals at most 140 x 0.9 = 126, so a larger loss would mean that the same item had
    // hit twice.
    EXPECT_LE(Lost(target), 126);
    Clear({owner, target});
  }
}

TEST_F(ThrownItemSkills, TheYetiBossThrowsItsOwnItemsAtSevenTenthsTheSize) {
  for (const int32_t boss : {6, 5, -1}) {
    SCOPED_TRACE(boss);
    CharacterBase* owner = Armed(0, true);
    owner->BossID = boss;
    CharacterBase* target = Armed(-500, false);
    auto* skill = Give<SkillController_ItemThrow>(owner, T::ItemThrow);
    ASSERT_EQ(skill->YetiItemToThrowPrefab, ItemThrowParts::kYetiItemPath);
    // The handles are copied, not referenced, because AdditionalSetup may put other items in the
    // skill's list. A handle to a destroyed item then reads as null. The parent is also taken now,
    // while the first item still exists.
    const std::vector<Engine::Handle<ThrowingItemController>> before = skill->ItemsToThrow;
    Engine::Transform* parent = Item(before).GetTransform()->Parent();
    skill->AdditionalSetup(owner);
    host.Step();
    ASSERT_EQ(skill->ItemsToThrow.size(), before.size());
    ThrowingItemController& item = Item(skill->ItemsToThrow);
    if (boss == 6) {
      EXPECT_EQ(before[0].Get(), nullptr) << "the template's item is gone";
      // The new item takes over the old one's slot: same parent, no offset, and hidden until it is
      // thrown.
      EXPECT_EQ(item.GetTransform()->Parent(), parent);
      EXPECT_EQ(item.GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
      EXPECT_FLOAT_EQ(item.GetTransform()->LocalScale().x, 0.7f);
      EXPECT_FLOAT_EQ(item.GetTransform()->LocalScale().y, 0.7f);
      EXPECT_FALSE(item.GetGameObject()->ActiveSelf());
      EXPECT_NE(item.ExplosionAnimator.Get(), nullptr);
    } else {
      // Any boss other than number 6, or none at all, must keep the very same object, not an equal
      // one.
      EXPECT_EQ(&item, before[0].Get());
      EXPECT_FLOAT_EQ(item.GetTransform()->LocalScale().x, 1);
    }
    Play(skill, owner, target);
    EXPECT_TRUE(item.IsWhileThrow) << "the items in the slots fly";
    Clear({owner, target});
  }
}

TEST_F(ThrownItemSkills, ARebuiltSkillSetTakesItsThrownItemsAndBurstsAlong) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  auto* cubes = Give<SkillController_ThrowIceCube>(owner, T::ThrowIceCube);
  auto* lobs = Give<SkillController_ItemThrow>(owner, T::ItemThrow);
  Play(lobs, owner, target);
  ThrowingItemController& lob = Item(lobs->ItemsToThrow);
  // The lob has to burst before the skills are destroyed, since the burst is detached into the
  // world only then. At 500 a second the 300 take 36 frames.
  for (int frame = 0; frame < 120 && !lob.IsExploded; ++frame) host.Step();
  ASSERT_TRUE(lob.IsExploded);
  Play(cubes, owner, target);
  const Engine::Handle<ThrowingItemController> cube = cubes->ItemsToThrow[0];
  const Engine::Handle<ThrowingItemController> thrown = lobs->ItemsToThrow[0];
  // All three handles are taken while their objects live. The burst and the flying cube hang in
  // the world by now, so destroying the skill's object does not take them along by itself; the
  // skill has to remove them.
  const Engine::Handle<Engine::SpriteAnimator> burst = lob.ExplosionAnimator;
  Engine::Object::Destroy(cubes->GetGameObject());
  Engine::Object::Destroy(lobs->GetGameObject());
  host.Step();
  EXPECT_EQ(cube.Get(), nullptr);
  EXPECT_EQ(thrown.Get(), nullptr);
  EXPECT_EQ(burst.Get(), nullptr);
}

}  // namespace
}  // namespace Quenthal::Testing
