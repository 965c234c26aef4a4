// The hook skills: Pull's and A_Pull's hook (the miss that turns back at
// the reach, the hit that catches, drags and stuns, the world boss that is
// not caught, a catch on the way back, the chain shown in front of the
// hand) and the Pliers' bite and close; their levels, their templates, the
// computer opponent's rolls, the voice line, and the fighters freed by a
// death or a rebuilt skill set.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_Pliers.h"
#include "combat/skills/SkillController_Pull.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Each test stages a fight the same way: Armed places a fighter at an x position, Give or Hook
// hands it a skill, Play starts the use, and host.Step advances one frame at a time while the
// skill's public state is read. Tests that loop over cases clear their fighters at the end of each
// case, so the next one starts with its own.
class HookSkills : public ShippedSkillFixture {
 protected:
  // A skill blow of the fixture (100 x 1.4) times the files' shares.
  static constexpr float kPullHit = 98;
  // Both constants use the level 1 shares checked in the levels test: 140 x 0.7 = 98 for Pull and
  // 140 x 0.6 = 84 for the Pliers. A_Pull's share is 0.8, so kPullHit does not fit it.
  static constexpr float kPliersHit = 84;
  // The hook's steps of a 1/60 s frame, out and back.
  static constexpr float kOut = 1750.0f / 60;
  // About 58.3 units a frame against 29.2 on the way out. Both hold only for frames of 1/60 s of
  // game time, so a test that changes the time scale can't use them.
  static constexpr float kBack = 3500.0f / 60;

  HookSkills() { RegisterUIAtlases(); }
  SkillController_Pull* Hook(CharacterBase* owner, T type = T::Pull) {
    return Give<SkillController_Pull>(owner, type);
  }

  // The facing is read from the skeleton at the moment of the call, so a test that wants the owner
  // facing left must call SetFlipX first. Uses are forced by default; the readiness test passes
  // false, because there a skill still cooling down is expected to refuse.
  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* target, bool forced = true) {
    skill->PlaySkill(owner, target, &fight->Enemies, 0, owner->Skeleton->IsFlipped, true, {}, forced);
  }

  // World position of the hand the hook flies from. The miss test measures the reach against it on
  // every frame instead of against a fixed start.
  static float HandX(const CharacterBase* owner) {
    return owner->Skeleton->LeftHandContainer->GetTransform()->Position().x;
  }
  // The hook sits at the scene root during play, so this is its own flight and does not include
  // any movement of the owner.
  static float HookX(const SkillController_Pull* skill) { return skill->Weapon->GetTransform()->Position().x; }
  static float WeaponScale(const CharacterBase* owner) {
    return owner->Skeleton->MainWeapon->GetTransform()->LocalScale().x;
  }

  // A computer fighter with its machine, answering a thrown weapon with
  // that chance.
  static void Computer(CharacterBase* fighter, float chance) {
    // The state machine has to exist before the roll test reads CurrentStateID from the fighter.
    fighter->MakeFSM();
    fighter->AIValues = std::make_shared<AIProbabilities>();
    fighter->AIValues->ChanceToJumpWhileSpearThrow = chance;
  }

  // Steps until the hook is home (or the limit).
  void UntilHome(const SkillController_Pull* skill, int limit = 240) {
    // Reaching the limit is not a failure here: a test that depends on the hook being home must
    // assert isWhileThrow afterwards. 240 frames leave ample room, since a full miss takes about
    // 31 steps out (900 / 29.2) and about 16 back.
    for (int frame = 0; frame < limit && skill->isWhileThrow; ++frame) host.Step();
  }
};

TEST_F(HookSkills, LevelsScaleFromEachSkillsFileAndTheLowLevelsAllTakeTheBaseValues) {
  struct Case {
    T type;
    int32_t level;
    float damage, cooldown, distance;
  };
  // Each level above the first adds 0.1 to the share and takes 0.5 s off the cooldown, while the
  // distance stays put. Pull at level 3 gives 0.7 + 2 x 0.1 = 0.9 and 16 - 2 x 0.5 = 15. At level
  // 40 the share is 0.7 + 39 x 0.1 = 4.6, but the cooldown would fall to -3.5 and is held at 0.1.
  // Levels 0 and -1 take the level 1 values.
  const Case cases[] = {
      {T::Pull, 1, 0.7f, 16, 900},    {T::Pull, 3, 0.9f, 15, 900},     {T::Pull, 0, 0.7f, 16, 900},
      {T::Pull, -1, 0.7f, 16, 900},   {T::Pull, 40, 4.6f, 0.1f, 900},  {T::A_Pull, 1, 0.8f, 16, 900},
      {T::A_Pull, 2, 0.9f, 15.5f, 900}, {T::Pliers, 1, 0.6f, 16, 700}, {T::Pliers, 3, 0.8f, 15, 700},
      {T::Pliers, -1, 0.6f, 16, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    SkillController* skill = Give<SkillController>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_NEAR(skill->Skill_CD, c.cooldown, 1e-5f);
    EXPECT_TRUE(skill->IsSkillReady());
    // Pull and A_Pull share one class, so the cast only separates the Pliers from the hooks; the
    // two hooks are told apart by c.type below.
    if (auto* pliers = dynamic_cast<SkillController_Pliers*>(skill)) {
      EXPECT_FLOAT_EQ(pliers->Skill_Distance, c.distance);
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_Pliers);
      EXPECT_TRUE(skill->UseVO);
    } else {
      auto* hook = dynamic_cast<SkillController_Pull*>(skill);
      ASSERT_NE(hook, nullptr);
      EXPECT_FLOAT_EQ(hook->Skill_Distance, c.distance);
      EXPECT_EQ(skill->RelatedSkeletonAnimation,
                c.type == T::A_Pull ? EnumSkeletonAnimation::Skill_A_Pull : EnumSkeletonAnimation::Skill_Pull);
      // Both hook types carry the same three follow-up animations, although these are named after
      // A_Pull.
      EXPECT_EQ(skill->RelatedSkeletonAnimations,
                (std::vector<EnumSkeletonAnimation>{EnumSkeletonAnimation::Skill_A_Pull_1,
                                                    EnumSkeletonAnimation::Skill_A_Pull_2,
                                                    EnumSkeletonAnimation::Skill_A_Pull_3}));
      EXPECT_EQ(skill->UseVO, c.type == T::Pull) << "A_Pull plays no voice line";
    }
    Clear({owner});
  }
}

TEST_F(HookSkills, TheTemplatesCarryTheHookWithItsChainAndThePliersWithTheirFrames) {
  std::set<std::string> pictures;
  // An atlas that can't be loaded becomes an empty object, so the set stays empty and the picture
  // checks below fail one by one with the missing frame's name.
  const auto atlas = Engine::JsonReader::Parse(Engine::Resources::LoadText("UI/atlases/Hooks").value_or("{}"));
  for (const auto& sprite : atlas.value["sprites"].Items()) pictures.insert(sprite["name"].AsString());
  for (const char* frame : {SkillController_Pliers::OpenFrame, SkillController_Pliers::ClosedFrame})
    EXPECT_TRUE(pictures.count(frame)) << frame;

  CharacterBase* owner = Armed(0, false);
  for (const T type : {T::Pull, T::A_Pull}) {
    SCOPED_TRACE(EnumName(type));
    SkillController_Pull* skill = Hook(owner, type);
    ASSERT_NE(skill, nullptr);
    WeaponController* hook = skill->Weapon.Get();
    ASSERT_NE(hook, nullptr);
    // Taken out to the scene root, hidden, striking through block.
    EXPECT_EQ(hook->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(hook->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hook->ForceBypassBlock);
    const auto* box = hook->GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(pictures.count(hook->GetGameObject()->GetComponent<Engine::Sprite>()->SpriteName()));
    ASSERT_EQ(skill->ChainSegments.size(), 3u);
    // Three segments of 16 links make 48, so index 16 must be the first child of the second
    // segment. A list gathered in another order would fail the next check.
    ASSERT_EQ(skill->chainElements.size(), 48u);
    // Segment by segment, in child order.
    EXPECT_EQ(skill->chainElements[16].Get(), skill->ChainSegments[1]->GetTransform()->GetChild(0)->GetGameObject());
    for (const auto& link : skill->chainElements)
      EXPECT_TRUE(pictures.count(link->GetComponent<Engine::Sprite>()->SpriteName()));
  }

  auto* pliers = Give<SkillController_Pliers>(owner, T::Pliers);
  ASSERT_NE(pliers, nullptr);
  ASSERT_TRUE(pliers->Weapon && pliers->TargetSprite);
  // Like the hook, the Pliers' weapon hangs at the scene root, which means destroying the skill's
  // object does not take it along as a child. The end of this test checks that the skill removes
  // it itself.
  EXPECT_EQ(pliers->Weapon->GetTransform()->Parent(), nullptr);
  EXPECT_FALSE(pliers->Weapon->GetGameObject()->ActiveSelf());
  // The box comes from the sprite's object, off until a thrust.
  ASSERT_TRUE(pliers->collider);
  EXPECT_EQ(pliers->collider->GetGameObject(), pliers->TargetSprite->GetGameObject());
  EXPECT_FALSE(pliers->collider->Enabled());
  EXPECT_EQ(pliers->TargetSprite->SpriteName(), SkillController_Pliers::OpenFrame);

  // The skills take their reaching objects along when they go.
  const Engine::Handle<WeaponController> left = pliers->Weapon;
  // The handle was copied out beforehand because the skill can't be read once it is destroyed.
  // After one step the handle must test as empty.
  Engine::Object::Destroy(pliers->GetGameObject());
  host.Step();
  EXPECT_FALSE(left);
}

TEST_F(HookSkills, AMissTurnsBackAtTheReachReturnsTwiceAsFastAndEndsByTheHandWithoutAStun) {
  struct Case {
    const char* name;
    bool facesLeft;
  };
  const Case cases[] = {{"facing right", false}, {"facing left", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Multiplying x differences by this sign makes positive mean away from the hand for both
    // facings, so the same checks serve both cases.
    const float ahead = c.facesLeft ? -1.0f : 1.0f;
    CharacterBase* owner = Armed(0, false);
    // Behind the thrower: nothing is struck.
    CharacterBase* target = Armed(-500 * ahead, true);
    SkillController_Pull* skill = Hook(owner);
    // Must come before Play, which passes the current flip on to the skill.
    owner->Skeleton->SetFlipX(c.facesLeft, true);
    Play(skill, owner, target);
    ASSERT_TRUE(skill->isWhileThrow);
    EXPECT_FLOAT_EQ(skill->initialDirection, ahead);
    EXPECT_FALSE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->IsUpdateFlipSideLocked);
    // Mirrored in height when facing right: the quarter-turned hook points out.
    EXPECT_FLOAT_EQ(skill->Weapon->GetTransform()->LocalScale().y,
                    owner->Skeleton->GetTransform()->LocalScale().y * (c.facesLeft ? 1.0f : -1.0f));

    float farthest = 0;
    float previous = HookX(skill);
    bool sawChain = false;
    std::vector<float> backSteps;
    int frames = 0;
    while (skill->isWhileThrow && frames++ < 240) {
      // Sampled before the step, because the frame in which the hook turns still begins as an
      // outward one. Only steps that start on the way back are collected, and each of those must
      // be a full return step.
      const bool returning = skill->isWhilePull;
      host.Step();
      const float x = HookX(skill);
      // On the arrival frame the throw is already over and the hook put away, so its position
      // would be no valid return step.
      if (!skill->isWhileThrow) break;
      farthest = std::max(farthest, (x - HandX(owner)) * ahead);
      if (returning) backSteps.push_back((x - previous) * ahead);
      // Only links in front of the hand (where the chain was last laid) show.
      for (const auto& link : skill->chainElements)
        if (link->ActiveSelf()) {
          sawChain = true;
          // Measured against hookStartPosition and not the hand's present place, since that is the
          // point the links were last laid from.
          EXPECT_GE((link->GetTransform()->Position().x - skill->hookStartPosition.x) * ahead, 0);
        }
      previous = x;
    }
    ASSERT_FALSE(skill->isWhileThrow) << "the hook never came home";
    EXPECT_TRUE(sawChain);
    // It turns once past the reach: at most two outward steps beyond it.
    EXPECT_GT(farthest, skill->Skill_Distance);
    // With a reach of 900 the farthest point may be up to 900 + 2 x 29.2, about 958.3. The small
    // extra allows for float rounding.
    EXPECT_LE(farthest, skill->Skill_Distance + 2 * kOut + 1e-2f);
    // Without this the loop below would pass on an empty list and prove nothing about the return
    // speed.
    ASSERT_FALSE(backSteps.empty());
    for (float step : backSteps) EXPECT_NEAR(step, -kBack, 1e-2f);
    EXPECT_LE(skill->_dist, SkillController_Pull::ArriveDistance);
    EXPECT_FALSE(skill->Weapon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_FALSE(owner->IsUpdateFlipSideLocked);
    EXPECT_FALSE(target->IsWhileStun);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    Clear({owner, target});
  }
}

// Follows one use through its phases: flight until the catch, the drag, the release with the stun,
// and the stun's end. The damage is read both at the catch and after the drag, to show that
// dragging adds none.
TEST_F(HookSkills, AHitDealsTheBlowOnceDragsTheFighterWithTheHookAndStunsItForHalfASecond) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  SkillController_Pull* skill = Hook(owner);
  Play(skill, owner, target);
  // The owner's weapon shrinks away while the hook is out.
  for (int frame = 0; frame < 20 && !target->IsWhilePull; ++frame) host.Step();
  ASSERT_TRUE(target->IsWhilePull) << "the hook never caught";
  EXPECT_TRUE(skill->isWhilePullTarget);
  EXPECT_FLOAT_EQ(Lost(target), kPullHit);
  EXPECT_FALSE(skill->Weapon->IsForcedActiveToDealDamage) << "one blow only";
  // The owner faces right, so outward is 1 and the return is -2: opposite sign, double speed.
  EXPECT_FLOAT_EQ(skill->direction, -2);

  float hookBefore = HookX(skill);
  float targetBefore = target->X();
  int dragged = 0;
  while (skill->isWhileThrow && dragged < 120) {
    host.Step();
    // The step that brings the hook home also releases the fighter, so the two movements can't be
    // compared for that frame.
    if (!skill->isWhileThrow) break;
    // Compares the distance moved in the frame, not the positions: the fighter keeps whatever
    // offset it had from the hook when it was caught.
    EXPECT_NEAR(target->X() - targetBefore, HookX(skill) - hookBefore, 1e-3f) << "drag frame " << dragged;
    hookBefore = HookX(skill);
    targetBefore = target->X();
    ++dragged;
  }
  ASSERT_FALSE(skill->isWhileThrow);
  // Guards the loop above: a drag that ended at once would leave it with next to nothing checked.
  // From about 300 units at 58.3 a frame, some five frames are expected.
  EXPECT_GT(dragged, 2);
  EXPECT_FLOAT_EQ(Lost(target), kPullHit);
  EXPECT_FALSE(target->IsWhilePull);
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_EQ(skill->hitOpponent.Get(), nullptr);
  EXPECT_TRUE(owner->isControlsAvailable);
  // The stun starts in the step that brought the hook home, so the clock is read right after it.
  // The wait is capped at two seconds, so a stun that never ends fails the check instead of
  // hanging the test.
  const float stunnedAt = Engine::Time::CurrentTime();
  while (target->IsWhileStun && Engine::Time::CurrentTime() - stunnedAt < 2) host.Step();
  EXPECT_NEAR(Engine::Time::CurrentTime() - stunnedAt, SkillController_Pull::StunTime, 2.0f / 60);
  // The weapon is back in full.
  EXPECT_FLOAT_EQ(WeaponScale(owner), 1);
}

TEST_F(HookSkills, InAWorldBossFightTheStruckBossIsNotCaughtAndTheHookStaysArmedOnItsWayBack) {
  // Set before the fighters are made and the skill is used, so the whole use runs under the world
  // boss rules.
  GameManager::CurrentGameType = GameType::WorldBoss;
  CharacterBase* owner = Armed(0, false);
  CharacterBase* boss = Armed(300, true);
  SkillController_Pull* skill = Hook(owner);
  Play(skill, owner, boss);
  for (int frame = 0; frame < 20 && Lost(boss) == 0; ++frame) host.Step();
  ASSERT_FLOAT_EQ(Lost(boss), kPullHit);
  // The blow still turns the hook back, but without a caught target: isWhilePull is set while
  // isWhilePullTarget stays false. In an ordinary fight a hit sets both and disarms the hook.
  EXPECT_TRUE(skill->isWhilePull);
  EXPECT_FALSE(skill->isWhilePullTarget);
  EXPECT_FALSE(boss->IsWhilePull);
  EXPECT_TRUE(skill->Weapon->IsForcedActiveToDealDamage);
  // Taken after the blow, so only movement during the hook's return counts as dragging.
  const float bossX = boss->X();
  UntilHome(skill);
  ASSERT_FALSE(skill->isWhileThrow);
  EXPECT_NEAR(boss->X(), bossX, 1) << "not dragged";
  EXPECT_FALSE(boss->IsWhileStun);
}

TEST_F(HookSkills, AHookReturningFromAMissCatchesAFighterInItsWayAndKeepsItsReturnSpeed) {
  SkillSounds sounds(host, {"hookTurn", "hookRattle"});
  CharacterBase* owner = Armed(0, false);
  // Out of range on the way out: the reach is 900 and the hook turns by about 958 at the latest.
  CharacterBase* target = Armed(1600, true);
  SkillController_Pull* skill = Hook(owner);
  // The clip names are replaced before the use, so the counts below belong to this hook alone.
  // Both clips play at the turn and again at the catch, hence one and then two.
  skill->additional_skill2AudioClip = "hookTurn";
  skill->additional_skill3AudioClip = "hookRattle";
  Play(skill, owner, target);
  for (int frame = 0; frame < 60 && !skill->isWhilePull; ++frame) host.Step();
  ASSERT_TRUE(skill->isWhilePull);
  EXPECT_EQ(sounds.Played("hookTurn"), 1);
  EXPECT_EQ(sounds.Played("hookRattle"), 1);
  // The fighter steps into the returning hook's way.
  target->GetTransform()->Translate({HookX(skill) - 150 - target->X(), 0, 0});
  for (int frame = 0; frame < 20 && !target->IsWhilePull; ++frame) host.Step();
  ASSERT_TRUE(target->IsWhilePull);
  EXPECT_FLOAT_EQ(Lost(target), kPullHit);
  EXPECT_EQ(sounds.Played("hookTurn"), 2);
  EXPECT_EQ(sounds.Played("hookRattle"), 2);
  // The catch must not double the speed a second time: a hook already returning at -2 stays at -2
  // and does not go to -4.
  EXPECT_FLOAT_EQ(skill->direction, -2);
  UntilHome(skill);
  EXPECT_TRUE(target->IsWhileStun);
}

TEST_F(HookSkills, AComputerOpponentRollsOnceThenOncePerFighterOfTheListAndThePliersOnlyOnce) {
  // The roll count is one for the opponent plus one for each fighter in the list. With two
  // fighters listed, a hook at a computer makes 1 + 2 = 3 rolls, the Pliers make just the first,
  // and a human opponent causes none.
  struct Case {
    T type;
    bool computer;
    size_t rolls;
  };
  // The list holds the opponent and one more fighter.
  const Case cases[] = {
      {T::Pull, true, 3}, {T::A_Pull, true, 3}, {T::Pliers, true, 1}, {T::Pull, false, 0}, {T::Pliers, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.computer ? " at a computer" : " at a human"));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    // Both stand behind the thrower, who faces right, so the hook can't strike them and no hit
    // adds rolls of its own.
    CharacterBase* beside = Armed(-700, true);
    target->IsAI = beside->IsAI = c.computer;
    if (c.computer) {
      Computer(target, 0.5f);
      Computer(beside, 0.5f);
    }
    SkillController* skill = Give<SkillController>(owner, c.type);
    // The first roll misses; every later one succeeds. The skill's blow
    // takes one more.
    rolls->PushValues({0.9f, 0.1f, 0.1f, 0.1f, 0.1f});
    Play(skill, owner, target);
    // Five values are queued and the blow takes one. A hook leaves 5 - 3 - 1 = 1, the Pliers 5 - 1
    // - 1 = 3, and a use against a human 4. The rest is then drained so that it can't feed the
    // next case.
    EXPECT_EQ(rolls->PendingValues(), 5 - c.rolls - 1);
    while (rolls->PendingValues() > 0) rolls->Value();
    if (c.computer) {
      const bool listed = c.rolls > 1;
      // With a chance of 0.5 the first roll of 0.9 fails and the later 0.1 rolls succeed. Both
      // fighters therefore jump only through the rolls over the list, and the Pliers, which stop
      // after the first, make nobody jump.
      EXPECT_EQ(target->FSMController->CurrentStateID() == StateID::ChaseJump, listed);
      EXPECT_EQ(beside->FSMController->CurrentStateID() == StateID::ChaseJump, listed);
    }
    // The use is still under way at this point, so it is ended before its fighters are removed.
    skill->StopSkill();
    Clear({owner, target, beside});
  }
}

TEST_F(HookSkills, AUseOpensWithItsSoundAndVoiceAndASkillNotReadyDoesNothing) {
  SkillSounds sounds(host, {"useStart", "hookOut"});
  struct Case {
    T type;
    bool ready;
    int voices, starts, outs;
  };
  const Case cases[] = {
      {T::Pull, true, 1, 1, 1},  {T::A_Pull, true, 0, 1, 1},  {T::Pliers, true, 1, 0, 0},
      {T::Pull, false, 0, 0, 0}, {T::Pliers, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.ready ? " ready" : " cooling down"));
    // The play counts run on through the whole test, so each case compares against the count it
    // started with.
    const int startsBefore = sounds.Played("useStart"), outsBefore = sounds.Played("hookOut");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    // One slot, counting from zero; Play passes 0 as the skill's index and a spoken voice line is
    // expected to raise this entry to one.
    owner->Skeleton->SkillsCountList.assign(1, 0);
    SkillController* skill = Give<SkillController>(owner, c.type);
    // Pliers play no clip whatever their template says.
    skill->additional_skillAudioClip = "useStart";
    skill->skillAudioClip = "hookOut";
    if (!c.ready) skill->SetFullCDOnSkill();
    // Not forced, so the cooldown set above decides whether the use goes through.
    Play(skill, owner, target, false);
    EXPECT_EQ(owner->Skeleton->SkillsCountList[0], c.voices);
    EXPECT_EQ(sounds.Played("useStart") - startsBefore, c.starts);
    EXPECT_EQ(sounds.Played("hookOut") - outsBefore, c.outs);
    // A refused use must leave the owner free to act; one that goes through holds the controls.
    EXPECT_EQ(owner->isControlsAvailable, !c.ready);
    if (c.ready) {
      EXPECT_EQ(owner->Skeleton->CurrentAnimation, skill->RelatedSkeletonAnimation);
      EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, skill->Skill_CD);
    }
    Clear({owner, target});
  }
}

TEST_F(HookSkills, ATinyShareStillArmsTheHookForOneButThePliersForNothing) {
  for (const T type : {T::Pull, T::Pliers}) {
    SCOPED_TRACE(EnumName(type));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    SkillController* skill = Give<SkillController>(owner, type);
    // The blow comes to 140 x 0.001 = 0.14. The hook raises this to 1, while the Pliers' weapon
    // ends up with 0.
    skill->Skill_DamagePercent = 0.001f;
    Play(skill, owner, target);
    const auto* pliers = dynamic_cast<SkillController_Pliers*>(skill);
    const WeaponController* weapon =
        pliers ? pliers->Weapon.Get() : dynamic_cast<SkillController_Pull*>(skill)->Weapon.Get();
    EXPECT_FLOAT_EQ(weapon->ForcedDamageValue, type == T::Pull ? 1 : 0);
    // The target's intake makes any blow cost one.
    for (int frame = 0; frame < 60; ++frame) host.Step();
    EXPECT_FLOAT_EQ(Lost(target), 1);
    Clear({owner, target});
  }
}

TEST_F(HookSkills, ThePliersBiteWhatTheyReachCloseAtTheirReachAndFreeTheOwnerInTwoRealSteps) {
  // Game time at half speed: the steps after the close follow real time.
  Engine::Time::SetTimeScale(0.5f);
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  auto* skill = Give<SkillController_Pliers>(owner, T::Pliers);
  Play(skill, owner, target);
  ASSERT_TRUE(skill->isWhileThrow);
  EXPECT_EQ(skill->TargetSprite->SpriteName(), SkillController_Pliers::OpenFrame);
  EXPECT_TRUE(skill->collider->Enabled());
  // ForcedStrong is optional; an unset value counts as false here and fails the check.
  EXPECT_TRUE(skill->Weapon->ForcedStrong.value_or(false));
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_TRUE(owner->IsUpdateFlipSideLocked);
  // Mirrored when facing right: the jaws open outward.
  EXPECT_LT(skill->Weapon->GetTransform()->LocalScale().x, 0);

  for (int frame = 0; frame < 200 && !skill->distanceCompleted; ++frame) host.Step();
  ASSERT_TRUE(skill->distanceCompleted);
  // Read in the very frame the jaws close. Both waits below are measured from this moment in real
  // time, which the halved game speed doesn't stretch.
  const float closedAt = Engine::Time::RealtimeSinceStartup();
  EXPECT_FLOAT_EQ(Lost(target), kPliersHit);
  EXPECT_GT(skill->_dist, skill->Skill_Distance);
  EXPECT_EQ(skill->TargetSprite->SpriteName(), SkillController_Pliers::ClosedFrame);
  EXPECT_FALSE(skill->collider->Enabled());

  // Closed, they creep on at a third of their speed.
  float x = skill->Weapon->GetTransform()->Position().x;
  host.Step();
  // The creep follows game time, unlike the waits: at half speed a 1/60 s frame gives 1000 / 3 x
  // 1/120, about 2.8 units.
  EXPECT_NEAR(skill->Weapon->GetTransform()->Position().x - x, 1000.0f / 3 * Engine::Time::DeltaTime(), 1e-3f);
  while (!owner->isControlsAvailable && Engine::Time::RealtimeSinceStartup() - closedAt < 1) host.Step();
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - closedAt, SkillController_Pliers::BlowStepTime, 1.5f / 60);
  EXPECT_FALSE(owner->IsUpdateFlipSideLocked);
  // The owner is freed after the first step while the Pliers are still out; only the second step
  // puts them away.
  EXPECT_TRUE(skill->isWhileThrow);
  while (skill->isWhileThrow && Engine::Time::RealtimeSinceStartup() - closedAt < 1) host.Step();
  // Two waits can each end up to a frame late, so the tolerance is one frame wider than for the
  // first.
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - closedAt, 2 * SkillController_Pliers::BlowStepTime, 2.5f / 60);
  EXPECT_FALSE(skill->Weapon->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(skill->Weapon->IsForcedActiveToDealDamage);
  // Cleared at the end, so that the next use starts with its reach still to be covered.
  EXPECT_FALSE(skill->distanceCompleted);
  EXPECT_FLOAT_EQ(Lost(target), kPliersHit) << "one bite";
}

TEST_F(HookSkills, TheOwnersDeathOrARebuiltSkillSetMidUseFreesTheOwnerAndTheCaughtFighter) {
  struct Case {
    const char* name;
    T type;
    bool rebuild;
  };
  const Case cases[] = {
      {"the owner dies while dragging", T::Pull, false},
      {"the skill set is rebuilt while dragging", T::Pull, true},
      {"the skill set is rebuilt mid-thrust", T::Pliers, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    SkillController* skill = Give<SkillController>(owner, c.type);
    auto* hook = dynamic_cast<SkillController_Pull*>(skill);
    auto* pliers = dynamic_cast<SkillController_Pliers*>(skill);
    // Exactly one of the two casts succeeds for each case. The handle is kept apart from the skill
    // because the rebuild cases destroy the skill and then ask whether its weapon is gone.
    const Engine::Handle<WeaponController> reach = hook ? hook->Weapon : pliers->Weapon;
    Play(skill, owner, target);
    host.Step();
    host.Step();
    if (hook) {
      for (int frame = 0; frame < 20 && !target->IsWhilePull; ++frame) host.Step();
      ASSERT_TRUE(target->IsWhilePull);
    }
    // The owner has to be held at this point, or finding it free afterwards would prove nothing.
    ASSERT_FALSE(owner->isControlsAvailable);
    if (c.rebuild) {
      // Destroying the skill's object stands in for the rebuild. The skill has to let go of the
      // owner and the caught fighter on its way out, since nothing will step it again.
      Engine::Object::Destroy(skill->GetGameObject());
      host.Step();
      EXPECT_FALSE(reach) << "left in the scene";
      EXPECT_TRUE(owner->isControlsAvailable);
      EXPECT_FALSE(owner->IsUpdateFlipSideLocked);
    } else {
      // Checked without a step in between: the deadly blow itself must end the throw. On a death
      // the hook is only hidden and its handle stays valid, while a rebuild removes it.
      owner->GotDamage(target, 5000, {});
      EXPECT_FALSE(hook->isWhileThrow);
      EXPECT_FALSE(reach->GetGameObject()->ActiveSelf());
    }
    // Holds for all three cases, though the Pliers never drag anyone, so there it only confirms
    // that the flag was left alone.
    EXPECT_FALSE(target->IsWhilePull);
    Clear({owner, target});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
