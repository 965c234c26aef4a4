// The thrown-object skills: Shuriken Toss's shurikens (their count, heights,
// launch times and speeds, the shared speed table of a real-time fight,
// hits, removal past the arena, the opponent's reaction and the damage
// refresh, also from a teleport's bonus), Hammer Throw's hammers (the
// weapon's look, the flash, lightning and stun, once or twice), the levels
// of the three classes, and the launches of a skill destroyed by a rebuild.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/widgets/behaviours/OperationMotion.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/skills/SkillController_HammerThrow.h"
#include "combat/skills/SkillController_ShadowJump.h"
#include "combat/skills/SkillController_ShurikenToss.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/RandomStream.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// The skill set-up depends on the owner's class and mythic flag, so the helpers here write both to
// the owner first and only then pass on to the fixture's own Give. Assassin and Paladin fix the
// skill type and class at level 1, so a test names just the owner and whether it is mythic.
class ThrowSkills : public ShippedSkillFixture {
 protected:
  // A skill blow of the fixture (100 x 1.4) times the shurikens' 0.7 and
  // the hammer's 1.2.
  static constexpr float kShurikenHit = 98;
  // Both constants hold for a level 1 skill, the default of Give. At level 3 the factors are 0.86
  // and 1.5, so a test at another level needs its own numbers.
  static constexpr float kHammerHit = 168;

  // The type's skill for an owner of that class.
  template <class Skill>
  Skill* Give(CharacterBase* owner, T type, EnumClass cls, bool mythic = false, int32_t level = 1) {
    // Must come before the skill is made: how many shurikens a skill prepares follows from these
    // two values, and a later change would not be seen by the set-up already done.
    owner->Skeleton->Type = cls;
    owner->isMythic = mythic;
    // The base name has to be spelled out, because this template hides the fixture's Give and
    // takes a class as its third argument, not a level.
    return ShippedSkillFixture::Give<Skill>(owner, type, level);
  }
  SkillController_ShurikenToss* Assassin(CharacterBase* owner, bool mythic = false) {
    return Give<SkillController_ShurikenToss>(owner, T::ShurikenToss, EnumClass::Assassin, mythic);
  }
  SkillController_HammerThrow* Paladin(CharacterBase* owner, bool mythic = false) {
    return Give<SkillController_HammerThrow>(owner, T::HammerThrow, EnumClass::Paladin, mythic);
  }
};

// Checks the damage share, cooldown and animation at levels 1, above 1 and -1. T::Count is no real
// skill here: it marks the rows for the plain SkillController_ThrowObject.
TEST_F(ThrowSkills, LevelsScaleEachClassFromItsOwnFile) {
  struct Case {
    T type;
    int32_t level;
    float damage;
    // Compared for the hammer alone; the other rows leave it at 0.
    float lightning;
    float cooldown;
  };
  // Level -1 of the two real skills expects half the level 1 damage and one and a half times its
  // cooldown: 0.7 becomes 0.35 and 7 becomes 10.5. The plain thrower keeps 1.0 and 14 at that
  // level.
  const Case cases[] = {
      {T::ShurikenToss, 1, 0.7f, 0, 7},        {T::ShurikenToss, 3, 0.86f, 0, 7},
      {T::ShurikenToss, -1, 0.35f, 0, 10.5f},  {T::HammerThrow, 1, 1.2f, 0.6f, 9},
      {T::HammerThrow, 3, 1.5f, 0.76f, 9},     {T::HammerThrow, -1, 0.6f, 0.3f, 13.5f},
      {T::Count, 1, 1.0f, 0, 14},              {T::Count, 2, 1.12f, 0, 14},
      {T::Count, -1, 1.0f, 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.type == T::Count ? "thrower" : EnumName(c.type)) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    if (c.type == T::Count) {
      // The thrower by itself reads the ice cube's file and its time.
      auto* thrower = Engine::GameObject::Create("Thrower")->AddComponent<SkillController_ThrowObject>();
      // The thrower is built without Give, so the owner, the base set-up and the level are applied
      // by hand, in that order.
      thrower->Owner = owner;
      thrower->BaseSetup();
      thrower->SetAtLevel(c.level);
      EXPECT_NEAR(thrower->Skill_DamagePercent, c.damage, 1e-5f);
      EXPECT_FLOAT_EQ(thrower->Skill_CD, c.cooldown);
      EXPECT_FLOAT_EQ(thrower->GetTime(), 2);
      EXPECT_EQ(thrower->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_ThrowIceCube);
      // Clear below receives just the owner, so this separately created object is destroyed here
      // before the next case.
      Engine::Object::Destroy(thrower->GetGameObject());
    } else if (c.type == T::ShurikenToss) {
      SkillController_ShurikenToss* skill = Give<SkillController_ShurikenToss>(owner, c.type, EnumClass::Assassin,
                                                                               false, c.level);
      EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
      EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_ShurikenToss);
    } else {
      SkillController_HammerThrow* skill =
          Give<SkillController_HammerThrow>(owner, c.type, EnumClass::Paladin, false, c.level);
      EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
      EXPECT_NEAR(skill->Skill_DamagePercentLightning, c.lightning, 1e-5f);
      EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
      EXPECT_FLOAT_EQ(skill->GetTime(), 1);
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_HammerThrow);
    }
    Clear({owner});
  }
}

// Follows one volley from the launch to its removal past the arena, for both facings and both
// volley sizes. The opponent stands behind the thrower so that no hit cuts a flight short.
TEST_F(ThrowSkills, ShurikensLeaveInTurnAtStackedHeightsAndTheirOwnSpeeds) {
  struct Case {
    const char* name;
    EnumClass cls;
    bool mythic;
    size_t count;
    bool facesLeft;
  };
  // Six shurikens need both the mythic flag and the Assassin class: the mythic Reaper still gets
  // three.
  const Case cases[] = {
      {"an assassin", EnumClass::Assassin, false, 3, false},
      {"an assassin facing left", EnumClass::Assassin, false, 3, true},
      {"a mythic assassin", EnumClass::Assassin, true, 6, false},
      {"a mythic fighter of another class", EnumClass::Reaper, true, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sign of the flight along x. Multiplying positions by it lets the same bounds serve
    // throws to either side.
    const float ahead = c.facesLeft ? -1.0f : 1.0f;
    CharacterBase* owner = Armed(0, false);
    owner->Skeleton->IsFlipped = c.facesLeft;
    // Behind the thrower: nothing is hit.
    CharacterBase* target = Armed(-600 * ahead, true);
    auto* skill = Give<SkillController_ShurikenToss>(owner, T::ShurikenToss, c.cls, c.mythic);
    ASSERT_EQ(skill->ItemsToThrow.size(), c.count);
    ASSERT_EQ(skill->Particles.size(), c.count);
    ASSERT_EQ(skill->throwRendererParticles.size(), c.count);
    // A later set-up reuses them.
    skill->PostSetup(owner);
    ASSERT_EQ(skill->ItemsToThrow.size(), c.count);

    Play(skill, owner, target);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_ShurikenToss);
    EXPECT_FALSE(skill->IsSkillReady());
    const float base = owner->Y();
    // Taken after Play and before the first frame, so the launch times below count from the use of
    // the skill.
    const float start = Engine::Time::CurrentTime();
    std::vector<float> launched(c.count, -1);
    std::vector<float> heights(c.count, 0);
    // Twenty frames of 1/60 s are 0.33 s: enough for the sixth shuriken, due at 0.1 s, and for the
    // return to idle at 0.3 s.
    for (int frame = 0; frame < 20; ++frame) {
      host.Step();
      for (size_t i = 0; i < c.count; ++i) {
        ThrowingItemController& item = Item(skill->ItemsToThrow, i);
        // Records the first frame in which a shuriken is seen flying. The -1 start value marks one
        // not seen yet, so later frames can't overwrite its time and height.
        if (launched[i] >= 0 || !item.IsWhileThrow) continue;
        launched[i] = Engine::Time::CurrentTime() - start;
        heights[i] = item.GetTransform()->Position().y;
      }
    }
    // Offsets from the owner's height, used in turn and repeated after three: shuriken 4 of a
    // mythic volley flies at -50 like shuriken 1.
    const float stack[] = {-90, -50, -10};
    for (size_t i = 0; i < c.count; ++i) {
      SCOPED_TRACE(i);
      ThrowingItemController& item = Item(skill->ItemsToThrow, i);
      ASSERT_GE(launched[i], 0) << "never thrown";
      // Shuriken i is due 0.02 s times i after the use and is noticed at the next frame at the
      // latest. Shuriken 5 is thus seen between 0.1 and 0.117 s; the 1e-4 absorbs rounding of the
      // summed frame times.
      EXPECT_GE(launched[i] + 1e-4f, 0.02f * static_cast<float>(i));
      EXPECT_LE(launched[i], 0.02f * static_cast<float>(i) + 1.0f / 60 + 1e-4f);
      // The height stays as thrown, the item detached in the world.
      EXPECT_NEAR(heights[i], base + stack[i % 3], 1e-3f);
      EXPECT_NEAR(item.GetTransform()->Position().y, base + stack[i % 3], 1e-3f);
      EXPECT_EQ(item.GetTransform()->Parent(), nullptr);
      EXPECT_GE(item.Speed, 700);
      EXPECT_LE(item.Speed, 1300);
      EXPECT_FLOAT_EQ(item.Direction, ahead);
      // Mirrored when thrown to the left: the sprite and its spin.
      EXPECT_EQ(item.baseSprite->FlipY(), c.facesLeft);
      const auto* spin = item.baseSprite->GetGameObject()->GetComponent<Operation_Object_Rotate>();
      ASSERT_NE(spin, nullptr);
      // A throw to the left must spin with a positive z, one to the right must not.
      EXPECT_EQ(spin->Rotation.z > 0, c.facesLeft);
      EXPECT_FLOAT_EQ(item.Weapon->ForcedDamageValue, kShurikenHit);
      EXPECT_TRUE(item.Weapon->IsForcedActiveToDealDamage);
      EXPECT_TRUE(skill->Particles[i]->IsEmitting());
      EXPECT_TRUE(skill->throwRendererParticles[i]->ActiveSelf());
    }
    // Equal speeds would mean one draw shared by the volley instead of one for each shuriken.
    EXPECT_NE(Item(skill->ItemsToThrow, 0).Speed, Item(skill->ItemsToThrow, 1).Speed);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle) << "idle 0.3 s after the throw";
    // Past the right bound by 300 they are removed, and every trail stops
    // with the first.
    for (int frame = 0; frame < 120; ++frame) host.Step();
    // By now 140 frames, or 2.33 s, have passed. The slowest speed, 700, needs 1.86 s for 1300
    // units, so even a late and slow shuriken is out.
    for (size_t i = 0; i < c.count; ++i) {
      SCOPED_TRACE(i);
      ThrowingItemController& item = Item(skill->ItemsToThrow, i);
      EXPECT_TRUE(item.IsExploded);
      EXPECT_FALSE(item.GetGameObject()->ActiveSelf());
      const float x = item.GetTransform()->Position().x * ahead;
      EXPECT_GT(x, 1300);
      // The bound is checked once a frame, so a shuriken may overshoot by one frame of flight, at
      // most 1300 / 60 or about 21.7 units.
      EXPECT_LE(x, 1300 + item.Speed / 60 + 1e-3f);
      EXPECT_FALSE(skill->Particles[i]->IsEmitting());
    }
    EXPECT_FLOAT_EQ(Lost(target), 0);
    Clear({owner, target});
  }
}

// In this mode speeds come from a table instead of fresh draws, so two devices show the same
// flight. Two skills in one process stand for the two devices here.
TEST_F(ThrowSkills, InARealTimeFightTheNthShurikenFliesAtTheNthEntryOfTheSharedTableOnBothDevices) {
  // Set before the skills are made, because the tables are expected to exist as soon as Give
  // returns.
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  // Both devices seed their table alike, whatever their stream did before.
  CharacterBase* local = Armed(0, false);
  CharacterBase* target = Armed(-800, true);
  SharedManager::RandomFloat(0, 1);
  auto* here = Assassin(local);
  CharacterBase* remoteOwner = Armed(100, false);
  for (int i = 0; i < 7; ++i) SharedManager::RandomFloat(0, 1);
  auto* there = Assassin(remoteOwner);
  ASSERT_TRUE(here->randomFloatSpeeds && there->randomFloatSpeeds);
  // Rebuilds the expected table on its own: 100 draws between 700 and 1300 from a stream seeded
  // with 1000. The draws must keep this order and range, since the tables are compared for exact
  // equality.
  Engine::RandomStream expected(1000);
  std::vector<float> table;
  for (int i = 0; i < 100; ++i) table.push_back(expected.Range(700.0f, 1300.0f));
  EXPECT_EQ(*here->randomFloatSpeeds, table);
  EXPECT_EQ(*there->randomFloatSpeeds, table);

  // 35 throws of three: past the table's end the entries start again.
  int thrown = 0;
  // 35 uses of three make 105 shurikens, five more than the table has entries.
  for (int use = 0; use < 35; ++use) {
    for (SkillController_ShurikenToss* skill : {here, there}) Play(skill, skill->Owner.Get(), target);
    // The third shuriken leaves at 0.04 s, so after 0.06 s the whole volley has its speeds. Both
    // skills are played before time moves, which keeps their counters in step.
    Seconds(0.06f);
    for (size_t i = 0; i < 3; ++i) {
      // Counting starts at entry 1, not 0. Entry 0 is first reached by the 100th shuriken: with 99
      // thrown and i = 0, (99 + 0 + 1) % 100 is 0.
      const float entry = table[static_cast<size_t>((thrown + static_cast<int>(i) + 1) % 100)];
      EXPECT_FLOAT_EQ(Item(here->ItemsToThrow, i).Speed, entry) << "shuriken " << thrown + i + 1;
      EXPECT_FLOAT_EQ(Item(there->ItemsToThrow, i).Speed, entry) << "shuriken " << thrown + i + 1;
    }
    thrown += 3;
  }
}

// A hit must end just the shuriken that struck: its object, trail and renderer go off while the
// other two keep flying.
TEST_F(ThrowSkills, AShurikenThatHitsDisappearsWithItsTrailAndTheOthersFlyOn) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  auto* skill = Assassin(owner);
  // One speed for all: with drawn speeds a later shuriken can catch up with
  // the first and both strike in one frame.
  skill->randomSpeedOffset = 0;
  Play(skill, owner, target);
  host.Step();
  // The throw's one roll may be a critical one: every shuriken deals what it rolled.
  const float blow = Item(skill->ItemsToThrow, 0).Weapon->ForcedDamageValue;
  ASSERT_GT(blow, 0);
  // Stops at the first frame with damage, so the state below is that of a single hit. The limit of
  // 40 frames keeps a miss from looping forever.
  for (int frame = 0; frame < 40 && Lost(target) == 0; ++frame) host.Step();
  ASSERT_FLOAT_EQ(Lost(target), blow) << "one shuriken's blow";
  int hits = 0;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ThrowingItemController& item = Item(skill->ItemsToThrow, i);
    const bool hit = item.IsExploded;
    hits += hit ? 1 : 0;
    EXPECT_EQ(item.GetGameObject()->ActiveSelf(), !hit);
    EXPECT_EQ(item.IsWhileThrow, !hit);
    EXPECT_EQ(skill->Particles[i]->IsEmitting(), !hit);
    EXPECT_EQ(skill->throwRendererParticles[i]->ActiveSelf(), !hit);
    // The weapon's forced flag is expected to stay set even on the shuriken that hit; its end
    // shows in IsExploded and the hidden object instead.
    EXPECT_EQ(item.Weapon->IsForcedActiveToDealDamage, true);
  }
  EXPECT_EQ(hits, 1);
  // The rest hit the knocked-back opponent or leave the arena; each hits
  // once at most.
  for (int frame = 0; frame < 150; ++frame) host.Step();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Item(skill->ItemsToThrow, i).IsExploded);
    EXPECT_FALSE(Item(skill->ItemsToThrow, i).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skill->Particles[i]->IsEmitting());
  }
  EXPECT_LE(Lost(target), 3 * blow);
}

// Shurikens already thrown take a new damage value when the owner raises its event, and the skill
// gives up its handler when it is destroyed.
TEST_F(ThrowSkills, TheShurikensDamageFollowsTheOwnersModifierUntilTheSkillIsGone) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  auto* skill = Assassin(owner);
  Play(skill, owner, target);
  Seconds(0.1f);
  owner->FORCED_DAMAGE = 200;
  owner->OnExternalDamageModificatorChanged(1.5f);
  // 200 x 1.4 x 0.7 = 196. The 1.5 passed to the event does not enter the result: the value is
  // worked out anew from the owner's damage.
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Item(skill->ItemsToThrow, i).Weapon->ForcedDamageValue, 196);

  // Compared as a difference, because other parts may listen to the same event; exactly one
  // handler has to go with the skill.
  const size_t handlers = owner->OnExternalDamageModificatorChanged.Count();
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_EQ(owner->OnExternalDamageModificatorChanged.Count(), handlers - 1);
}

// A use during the cooldown must leave the cooldown and the items alone, yet the opponent's
// machine may still react to the attempt.
TEST_F(ThrowSkills, AShurikenTossNotReadyThrowsNothingButTheComputerOpponentStillRollsItsReaction) {
  struct Case {
    const char* name;
    bool heroOutsideAutoBattle;  // a hero's machine, idle while auto battle is off
    float roll;
    bool rolls, reacts;
  };
  const Case cases[] = {
      {"a computer opponent within its chance", false, 0.1f, true, true},
      {"a computer opponent above its chance", false, 0.9f, true, false},
      {"a hero outside auto battle", true, 0.1f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    target->MakeFSM();
    target->AIValues = std::make_shared<AIProbabilities>();
    // Turns the target's machine into a hero's, which must neither roll nor change state here.
    target->IsPlayerControlledByAI = c.heroOutsideAutoBattle;
    auto* skill = Assassin(owner);
    skill->SetFullCDOnSkill();
    const float cooldown = skill->Skill_CD_Timer;
    rolls->PushValue(c.roll);
    Play(skill, owner, target, false);
    // A roll takes the one pushed value and leaves none pending. In the hero's case it stays, and
    // the loop below drains it so that the next case starts with an empty queue.
    EXPECT_EQ(rolls->PendingValues(), c.rolls ? 0u : 1u) << "the reaction roll";
    while (rolls->PendingValues() > 0) rolls->Value();
    EXPECT_EQ(target->FSMController->CurrentStateID() == StateID::ReactToSkill, c.reacts);
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, cooldown);
    // Longer than the 0.04 s until the third launch, so a delayed throw would show as well.
    Seconds(0.1f);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Item(skill->ItemsToThrow, i).IsWhileThrow);
    Clear({owner, target});
  }
}

// The shurikens are never thrown here: their weapons must take the bonus, and lose it again, while
// still at rest.
TEST_F(ThrowSkills, AShadowTeleportsBonusReachesTheShurikensForItsTime) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  auto* shurikens = Assassin(owner);
  auto* teleport = Give<SkillController_ShadowTeleport>(owner, T::ShadowTeleport, EnumClass::Assassin);
  ASSERT_NE(teleport, nullptr);
  // The bonus multiplies the fixture's blow: 100 x 1.3 x 1.4 x 0.7 = 127.4, expected as the whole
  // number 127.
  teleport->PlaySkill(owner, target, &fight->Enemies, 0, false, true, {}, false);
  // A skill blow of 130 with the teleport's 0.3 share, times 0.7.
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Item(shurikens->ItemsToThrow, i).Weapon->ForcedDamageValue, 127);
  Seconds(teleport->Skill_Time + 0.1f);
  // Makes sure the bonus has really ended before the plain 98 is expected again.
  ASSERT_FALSE(teleport->isWhileIncreasedDamage);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(Item(shurikens->ItemsToThrow, i).Weapon->ForcedDamageValue, kShurikenHit);
}

// Covers both kinds of item at the moment of the rebuild: those in flight, which are detached from
// the skill's object, and those whose launch is still pending.
TEST_F(ThrowSkills, LaunchesHeldByTheGameStateDoNothingOnceARebuildDestroyedTheSkill) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  auto* skill = Assassin(owner, true);
  Play(skill, owner, target);
  // Two of the six are out when the skill set is rebuilt.
  host.Step();
  host.Step();
  // The handles are copied because the skill's own list can't be read after its destruction. A
  // handle whose object is gone yields null, which is what the check below relies on.
  std::vector<Engine::Handle<ThrowingItemController>> items = skill->ItemsToThrow;
  ASSERT_TRUE(items[0]->IsWhileThrow);
  ASSERT_FALSE(items[5]->IsWhileThrow);
  Engine::Object::Destroy(skill->GetGameObject());
  // The last launch was due at 0.1 s, so every pending one has come up by then.
  Seconds(0.2f);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].Get(), nullptr) << "item " << i << " left behind";
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

// The blow and the first lightning land together; a mythic paladin adds a second lightning, with
// its own stun, 0.23 s of real time later.
TEST_F(ThrowSkills, AHammerThatHitsFlashesStrikesAndStunsOnceOrTwiceForAMythicPaladin) {
  struct Case {
    const char* name;
    bool mythic;
    int strikes;
  };
  const Case cases[] = {{"a paladin", false, 1}, {"a mythic paladin", true, 2}};
  // Game time at half speed: the second strike follows real time.
  Engine::Time::SetTimeScale(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(250, true);
    auto* skill = Paladin(owner, c.mythic);
    ASSERT_EQ(skill->ItemsToThrow.size(), 1u);
    ThrowingItemController& hammer = Item(skill->ItemsToThrow, 0);
    Play(skill, owner, target);
    // Unlike the later shurikens of a volley, the hammer is in flight as soon as Play returns,
    // with no frame in between.
    EXPECT_TRUE(hammer.IsWhileThrow);
    EXPECT_FLOAT_EQ(hammer.Speed, 1000);
    EXPECT_NEAR(hammer.GetTransform()->Position().y, owner->Y() - 50, 1e-3f);
    float hitAt = -1;
    // At half speed the 250 units take up to 0.5 s of real time, about 30 frames, so 60 leave
    // room.
    for (int frame = 0; frame < 60 && hitAt < 0; ++frame) {
      host.Step();
      if (Lost(target) > 0) hitAt = Engine::Time::RealtimeSinceStartup();
    }
    ASSERT_GE(hitAt, 0) << "the hammer never hit";
    const float first = Lost(target);
    EXPECT_GT(first, kHammerHit) << "the blow and a forced lightning";
    EXPECT_FLOAT_EQ(owner->Skeleton->lightningDamageModification, 0.6f);
    EXPECT_TRUE(target->IsWhileStun);
    EXPECT_FALSE(hammer.GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hammer.GetTransform()->IsChildOf(owner->Weapon->GetTransform())) << "back on the weapon";
    // The flash rises for 0.222 s and falls as long; a second strike
    // starts a new one.
    float flashPeak = 0;
    float struckAgainAt = -1;
    while (Engine::Time::RealtimeSinceStartup() - hitAt < 0.5f) {
      host.Step();
      flashPeak = std::max(flashPeak, camera->Flash->Alpha());
      if (struckAgainAt < 0 && Lost(target) > first) struckAgainAt = Engine::Time::RealtimeSinceStartup() - hitAt;
    }
    // The peak is checked for one strike only, since the second strike starts a new flash within
    // the measured half second.
    if (c.strikes == 1) {
      EXPECT_NEAR(flashPeak, 0.2f, 0.02f);
    }
    // The lightning alone: the first loss less the hammer's blow of 168. The second strike repeats
    // this part without the blow, so a mythic paladin's total is first + strike.
    const float strike = first - kHammerHit;
    if (c.strikes == 2) {
      EXPECT_GE(struckAgainAt + 1e-4f, 0.23f);
      EXPECT_LE(struckAgainAt, 0.23f + 1.0f / 60 + 1e-4f);
      EXPECT_TRUE(target->IsWhileStun) << "stunned again";
      EXPECT_GT(camera->Flash->Alpha(), 0.05f) << "a second flash";
    } else {
      // Still at its start value of -1, as no further loss was seen.
      EXPECT_LT(struckAgainAt, 0) << "one strike only";
    }
    EXPECT_FLOAT_EQ(Lost(target), first + strike * static_cast<float>(c.strikes - 1));
    // The stun lasts 0.5 s of game time: 1 s of real time here.
    while (Engine::Time::RealtimeSinceStartup() - hitAt < 0.95f) host.Step();
    // These two moments fit both cases. A single stun ends 1 s after the hit; the mythic one,
    // renewed at about 0.23 s, ends near 1.23 s. Both still hold at 0.95 s and are over at 1.3 s.
    EXPECT_TRUE(target->IsWhileStun);
    while (Engine::Time::RealtimeSinceStartup() - hitAt < 1.3f) host.Step();
    EXPECT_FALSE(target->IsWhileStun);
    EXPECT_FLOAT_EQ(Lost(target), first + strike * static_cast<float>(c.strikes - 1)) << "no more strikes";
    Clear({owner, target});
  }
}

// A miss must clean up like a hit, with the hammer hidden and back under the weapon, but without
// flash, stun or damage.
TEST_F(ThrowSkills, AHammerThatLeavesTheArenaReturnsToTheWeaponAndDoesNothingMore) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  auto* skill = Paladin(owner);
  ThrowingItemController& hammer = Item(skill->ItemsToThrow, 0);
  Play(skill, owner, target);
  EXPECT_TRUE(skill->Particles->IsEmitting());
  // 1300 units at 1000 a second.
  Seconds(1.25f);
  EXPECT_TRUE(hammer.IsWhileThrow);
  // Now 1.35 s after the throw, or 1350 units of flight, which is past the bound.
  Seconds(0.1f);
  EXPECT_FALSE(hammer.IsWhileThrow);
  EXPECT_TRUE(hammer.IsExploded);
  EXPECT_FALSE(hammer.GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hammer.GetTransform()->IsChildOf(owner->Weapon->GetTransform()));
  EXPECT_FALSE(skill->Particles->IsEmitting());
  // Waits longer than the 0.23 s of a second strike, so that a late effect would be caught too.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(camera->Flash->Alpha(), 0);
  EXPECT_FALSE(target->IsWhileStun);
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

TEST_F(ThrowSkills, TheHammerTakesTheWeaponsLookOrLogsWithoutOne) {
  auto weapons = std::make_shared<Engine::SpriteCollection>("ThrowTestWeapons");
  weapons->Add(Engine::SpriteDefinition::Centered("mace", 40, 120));
  // Added second, so its id is 1. That keeps it apart from the first entry, and a look that merely
  // fell back to id 0 would fail.
  weapons->Add(Engine::SpriteDefinition::Centered("hammer", 60, 120));
  for (const bool withSprite : {true, false}) {
    SCOPED_TRACE(withSprite ? "a weapon with a sprite" : "no weapon sprite");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    auto* skill = Paladin(owner);
    Engine::Sprite* look = skill->ItemsToThrowSprites.at(0).Get();
    // Kept before Play, which may replace the look; without a weapon sprite both values have to
    // survive the throw unchanged.
    const auto templateCollection = look->Collection();
    const int templateLook = look->SpriteId();
    if (withSprite) {
      auto* sprite = owner->Weapon->GetGameObject()->AddComponent<Engine::Sprite>();
      sprite->SetSprite(weapons, "hammer");
      owner->Weapon->mainSprite = sprite;
    }
    // Opened after the set-up, so just the messages of the throw itself are captured.
    LogCapture log;
    Play(skill, owner, target);
    EXPECT_EQ(log.Contains("Brakuje obiektu"), !withSprite);
    EXPECT_EQ(look->Collection(), withSprite ? weapons : templateCollection);
    EXPECT_EQ(look->SpriteId(), withSprite ? 1 : templateLook);
    EXPECT_TRUE(Item(skill->ItemsToThrow, 0).IsWhileThrow) << "thrown either way";
    Clear({owner, target});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
