// Bash: the level scaling from its file and the mythic quake's, the leap's
// length, time and side, the skill weapon's one hit per bash (per opponent
// in the tower), the landing's crack and shake, the mythic ground damage
// that spares fighters in the air and, in clan fights, those without
// controls, the safety ends, one fighter's stop that leaves another's leap
// alone, a skill object destroyed mid-leap, and the computer opponent's
// answer.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/skills/SkillController_Bash.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/support/CameraShakeProbe.h"

namespace Quenthal::Testing {
namespace {

using A = EnumSkeletonAnimation;

// Plays the bash on a stepped clock and compares the fighter, rig, sprites and opponents with what
// they should be at chosen moments. A test arms its fighters, gets a skill from Give, starts it
// with Leap and advances with RunTo, whose times count from a Now() read just before the start.
// Damage is read as lost HP: kLeapHit for the weapon's blow on the way, kQuakeHit for a mythic
// owner's landing. Table tests end a case with Clear, because teams, clock and static game state
// carry over to the next one.
class Bash : public DashFixture {
 protected:
  // The AttackSkill roll 140 times the level 1 share 1.2.
  static constexpr float kLeapHit = 168;
  // The roll 140 times the mythic quake's 2.0 + 0.25 x (10 - 1).
  static constexpr float kQuakeHit = 595;

  // Both template sets have to be registered before a test calls Give, which builds the skill
  // through SkillsFactory. The game type is set here because it decides how many opponents one
  // bash may hit.
  Bash() {
    SkillTemplates::Register();
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    GameManager::CurrentGameType = GameType::ArenaBattle;
    host.Step();
  }
  // Game type and mode are static and would leak into the next test. The tower test, for one,
  // leaves the type at SurvivalTower when its table ends.
  ~Bash() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    UnregisterEffectTemplates();
    SkillTemplates::Unregister();
  }

  // The skill from its shipped template, set up as the rig's set does.
  SkillController_Bash* Give(CharacterBase* fighter, bool mythic = false, int32_t level = 1) {
    SkeletonController& rig = *fighter->Skeleton;
    fighter->isMythic = mythic;
    // The level reaches the skill through the fighter's distributed points, so the points and
    // isMythic are set before the skill is created and PostSetup runs.
    fighter->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::Bash, level}};
    auto* skill = dynamic_cast<SkillController_Bash*>(
        SkillsFactory::Instance().CreateSkill(fighter, EnumSkillType::Bash, rig.EnsureSkillsContainer()));
    // ASSERT macros return without a value and so cannot be used in a function that returns a
    // pointer. A failed cast is reported here and handed on as null.
    EXPECT_NE(skill, nullptr);
    if (!skill) return nullptr;
    skill->PostSetup(fighter);
    // Replaces the rig's entry for Bash, so calling Give again on a fighter points the rig at the
    // new skill.
    rig.Skills[EnumSkillType::Bash] = skill;
    rig.loadAnimationToSkill(EnumSkillType::Bash, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // The facing passed on is the rig's own, not the direction of the target, so a fighter can be
  // made to leap away from its opponent. The closing false leaves the leap unforced, which suits a
  // freshly built skill whose cool-down has not begun.
  void Leap(SkillController* skill, CharacterBase* owner, CharacterBase* target,
            std::vector<Engine::Handle<CharacterBase>>* team) {
    skill->PlaySkill(owner, target, team, 0, owner->Skeleton->IsFlipped, true, {}, false);
  }

  // Stops at the first frame that reaches the time, so the state seen may be up to a frame later
  // than asked. The 1e-4 keeps rounding in the summed frame times from adding one frame too many.
  void RunTo(float start, float seconds) {
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }
  static float Now() { return Engine::Time::CurrentTime(); }
};

TEST_F(Bash, LevelsScaleTheLeapAndOnlyAMythicOwnerGetsTheQuakeShareAndTheBigSet) {
  struct Case {
    int32_t level;
    bool mythic;
    float damage;
    float cooldown;
    float quake;
  };
  // Damage grows by 0.15 for a level above the first: level 4 gives 1.2 + 3 x 0.15 = 1.65. Level
  // -1 halves the base to 0.6 and stretches the cool-down from 10 to 15. The quake share stays 2.0
  // + 0.25 x 9 = 4.25 at both mythic levels tried, so it does not follow the skill's level.
  const Case cases[] = {
      {1, false, 1.2f, 10, 0},
      {3, false, 1.5f, 10, 0},
      {-1, false, 0.6f, 15, 0},
      {-1, true, 0.6f, 15, 4.25f},
      {4, true, 1.65f, 10, 4.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.mythic ? " mythic" : ""));
    CharacterBase* owner = Armed(0, false);
    SkillController_Bash* skill = Give(owner, c.mythic, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_FLOAT_EQ(skill->Skill_StunTime, 1.5f);
    EXPECT_NEAR(skill->Skill_DamagePercent_Earthquake, c.quake, 1e-5f);
    EXPECT_EQ(skill->RelatedSkeletonAnimation, A::Skill_Bash);
    // The two containers are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(skill->containerSmallAssets && skill->containerBigAssets);
    EXPECT_EQ(skill->containerSmallAssets->ActiveSelf(), !c.mythic);
    EXPECT_EQ(skill->containerBigAssets->ActiveSelf(), c.mythic);
    ASSERT_TRUE(skill->weapon);
    EXPECT_TRUE(skill->weapon->IsHelperWeapon);
    Clear({owner});
  }
}

TEST_F(Bash, TheLeapIsClampedTimedByItsLengthGoesTheWayTheRigFacesAndLandsWithACrack) {
  struct Case {
    const char* name;
    float targetX;
    bool flipped;
    float leap;
  };
  // The distance to the opponent sets the length, held between 200 and 350: 100 becomes 200, 700
  // becomes 350 and 280 stays. The facing then gives the sign, even when the opponent stands on
  // the other side.
  const Case cases[] = {
      {"near opponent", 100, false, 200},
      {"far opponent", 700, false, 350},
      {"opponent in range", 280, false, 280},
      {"facing away from a near opponent", 100, true, -200},
      {"facing away from a far opponent", 700, true, -350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(c.targetX, true);
    // Out of the weapon's way: only the leap is measured.
    target->Skeleton->isVulnerable = false;
    owner->Skeleton->IsFlipped = c.flipped;
    SkillController_Bash* skill = Give(owner);
    // The camera outlives a case, so the probe is made once it is still; otherwise an earlier
    // shake could be taken for this landing's.
    Testing::CameraShakeProbe::WaitTillStill(host, *camera);
    Testing::CameraShakeProbe shake(*camera);
    const float startX = owner->X();
    const float start = Now();
    Leap(skill, owner, target, &fight->Enemies);
    // The leap covers 1000 units a second, so 200 takes 0.2 s and 350 takes 0.35 s. The checks
    // below are offsets from this landing time.
    const float time = std::fabs(c.leap) / 1000;
    EXPECT_FLOAT_EQ(skill->jumpDuration, time);
    EXPECT_FALSE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->Skeleton->IsWhileBash);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, A::JumpRoll);
    // Just past the middle of the leap the roll has given way to the bash animation, and the
    // camera has not yet moved.
    RunTo(start, time * 0.5f + 0.02f);
    EXPECT_GT(owner->Y(), -60) << "in the air";
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, A::Skill_Bash);
    EXPECT_FLOAT_EQ(shake.Strength(), 0);
    RunTo(start, time + 0.02f);
    EXPECT_NEAR(owner->X() - startX, c.leap, 1);
    Engine::Sprite* crack = skill->mainSprite.Get();
    ASSERT_NE(crack, nullptr);
    EXPECT_TRUE(crack->GetGameObject()->ActiveInHierarchy());
    // Without a parent the crack stays at the landing point when the fighter walks on.
    EXPECT_EQ(crack->GetTransform()->Parent(), nullptr);
    EXPECT_NEAR(crack->GetTransform()->Position().x, startX + c.leap, 1);
    EXPECT_FLOAT_EQ(crack->GetTransform()->Position().y, -105);
    EXPECT_FALSE(owner->isControlsAvailable) << "the controls come back 0.1 s after the landing";
    // The flags are released in stages. For a 200 leap the landing is at 0.2 s, the controls are
    // back by 0.32 s, and IsWhileBash and isWhileSkill are down by 0.47 s.
    RunTo(start, time + 0.12f);
    EXPECT_FLOAT_EQ(shake.Strength(), 50) << "the landing shakes the camera";
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->Skeleton->IsWhileBash);
    RunTo(start, time + 0.27f);
    EXPECT_FALSE(owner->Skeleton->IsWhileBash);
    EXPECT_FALSE(owner->Skeleton->isWhileSkill);
    // The crack fades out after 0.4 s over 1.5 s and is put away.
    RunTo(start, time + 0.4f + 1.5f + 0.05f);
    EXPECT_FALSE(crack->GetGameObject()->ActiveSelf());
    // The alpha is 0.9 again once the crack is hidden, so the faded value is not carried into its
    // next showing.
    EXPECT_FLOAT_EQ(crack->GetColor().a, 0.9f);
    Clear({owner, target});
  }
}

TEST_F(Bash, TheSkillWeaponHitsOncePerBashAndOncePerOpponentInTheTower) {
  struct Case {
    GameType type;
    int hitOpponents;
  };
  // With both opponents in the path the game type alone decides the count: one hit in the arena,
  // two in the tower.
  for (const Case& c : {Case{GameType::ArenaBattle, 1}, Case{GameType::SurvivalTower, 2}}) {
    SCOPED_TRACE(EnumName(c.type));
    GameManager::CurrentGameType = c.type;
    CharacterBase* owner = Armed(0, false);
    // Both stand in the leap's path.
    CharacterBase* first = Armed(60, true);
    CharacterBase* second = Armed(150, true);
    SkillController_Bash* skill = Give(owner);
    const float start = Now();
    Leap(skill, owner, first, &fight->Enemies);
    RunTo(start, 1);
    int hit = 0;
    for (const CharacterBase* f : {first, second}) {
      if (Lost(f) > 0) ++hit;
      // A loss of exactly 0 or 168 also rules out a second hit on the same opponent, which would
      // show as 336.
      EXPECT_TRUE(Lost(f) == 0 || Lost(f) == kLeapHit) << Lost(f);
    }
    EXPECT_EQ(hit, c.hitOpponents);
    EXPECT_FALSE(skill->weapon->IsForcedActiveToDealDamage);
    // A second bash hits again, once the first one's victims stand.
    RunTo(start, 2);
    for (CharacterBase* f : {first, second}) {
      f->HP = kMaxHP;
      f->Skeleton->Idle();
    }
    // The first leap moved the owner, so the opponents are placed relative to where it now stands.
    // Both are again within the shortest leap of 200.
    first->GetTransform()->SetPosition({owner->X() + 60, -70, 0});
    second->GetTransform()->SetPosition({owner->X() + 150, -70, 0});
    owner->Skeleton->IsFlipped = false;
    const float again = Now();
    // The last argument forces the bash, since the 10 s cool-down is still running about 2 s after
    // the first one.
    skill->PlaySkill(owner, first, &fight->Enemies, 0, false, true, {}, true);
    RunTo(again, 1);
    hit = 0;
    for (const CharacterBase* f : {first, second}) hit += Lost(f) > 0;
    EXPECT_EQ(hit, c.hitOpponents);
    Clear({owner, first, second});
  }
}

TEST_F(Bash, AMythicLandingHitsOnlyTheOpponentsOnTheGroundAtItsThreeChecks) {
  struct Case {
    const char* name;
    GameMode mode;
    std::function<void(CharacterBase&)> before;
    // Seconds after the landing when the opponent lands; below 0: never.
    float landsAt;
    bool hit;
  };
  // Being in the air is staged by setting the rig's quake flag and its animation directly, with no
  // real jump, so the moment of landing can be chosen to the frame.
  auto airborne = [](CharacterBase& f) {
    f.Skeleton->IsVulnurableToEarthquake = false;
    f.Skeleton->CurrentAnimation = A::JumpRoll;
  };
  const Case cases[] = {
      {"standing", GameMode::SinglePlayer, [](CharacterBase&) {}, -1, true},
      {"in the air throughout", GameMode::SinglePlayer, airborne, -1, false},
      {"lands before the last check", GameMode::SinglePlayer, airborne, 0.15f, true},
      {"lands after the last check", GameMode::SinglePlayer, airborne, 0.25f, false},
      {"clan fight without controls", GameMode::ClanFights,
       [](CharacterBase& f) { f.ClanFightsControlsAvailable = false; }, -1, false},
      {"clan fight with controls", GameMode::ClanFights, [](CharacterBase&) {}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    CharacterBase* owner = Armed(0, false);
    // Behind the owner, out of the leap's reach; it does not dodge, and a
    // steady one is stunned.
    CharacterBase* target = Armed(-600, true);
    target->IsAI = false;
    target->Skeleton->IsVulnerableToHurtStrong = false;
    SkillController_Bash* skill = Give(owner, true);
    const float start = Now();
    Leap(skill, owner, target, &fight->Enemies);
    // The opponent is 600 away, so the leap is clamped to 350 and this is 0.35 s. The landsAt
    // times count from here.
    const float landing = skill->jumpDuration;
    RunTo(start, landing - 0.05f);
    bool landed = false;
    while (Now() - start < landing + 0.4f) {
      if (c.landsAt >= 0 && !landed && Now() - start + 1e-4f >= landing + c.landsAt) {
        target->Skeleton->IsVulnurableToEarthquake = true;
        target->Skeleton->CurrentAnimation = A::Idle;
        landed = true;
      }
      // Applied again before a frame is stepped, so the rig's own updates cannot bring the
      // opponent down early.
      if (!landed) c.before(*target);
      host.Step();
    }
    // The checks together deal the quake once: a standing opponent passes them all yet loses 595,
    // not a multiple of it. Landing 0.15 s after the owner still counts, 0.25 s does not.
    EXPECT_FLOAT_EQ(Lost(target), c.hit ? kQuakeHit : 0);
    if (c.hit) {
      EXPECT_TRUE(target->IsWhileStun) << "a steady main opponent is stunned";
    }
    EXPECT_TRUE(skill->mainSpriteBig->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skill->mainSprite->GetGameObject()->ActiveInHierarchy());
    target->ClanFightsControlsAvailable = true;
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    Clear({owner, target});
  }
}

TEST_F(Bash, AComputerOwnersQuakeIsNeverCriticalOutsideMultiPlayer) {
  struct Case {
    bool computerOwner;
    GameMode mode;
    bool critical;
  };
  // A computer owner is denied the critical hit in SinglePlayer but keeps it in MultiPlayer, and a
  // player's owner has it in SinglePlayer.
  const Case cases[] = {
      {true, GameMode::SinglePlayer, false},
      {true, GameMode::MultiPlayer, true},
      {false, GameMode::SinglePlayer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.computerOwner ? "computer" : "player") << " owner, mode "
                                    << static_cast<int>(c.mode));
    GameManager::CurrentGameMode = c.mode;
    CharacterBase* owner = Armed(0, c.computerOwner);
    CharacterBase* target = Armed(-600, !c.computerOwner);
    // No dodging jump, and a critical quake does not kill.
    target->IsAI = false;
    target->FORCED_MAX_HP = target->HP = 1e5f;
    // An enemy may start out facing left, so the facing is fixed to the right. The leap then leads
    // away from the opponent at -600 and the loss comes from the quake alone.
    owner->Skeleton->IsFlipped = false;
    // A chance of 1 makes the critical hit certain wherever it is allowed, so the outcome does not
    // hang on a roll.
    owner->Stats->baseCriticalHitChance = 1;
    owner->Stats->baseCriticalHitDamage = 2;
    SkillController_Bash* skill = Give(owner, true);
    const float start = Now();
    Leap(skill, owner, target, c.computerOwner ? &fight->Players : &fight->Enemies);
    RunTo(start, 0.8f);
    EXPECT_GT(Lost(target), 0);
    EXPECT_EQ(Lost(target) > kQuakeHit, c.critical) << Lost(target);
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    Clear({owner, target});
  }
}

TEST_F(Bash, AComputerOpponentRaisesItsFieldOrJumps) {
  struct Case {
    EnumClass cls;
    std::vector<float> rolls;
    // None: the opponent stays in its state.
    std::optional<StateID> expected;
  };
  // A roll equal to the chance succeeds, as 0.5 against 0.5 shows. The Spearman jumps on its
  // single roll, while the Paladin goes on to a second roll for the jump when the first fails: 0.6
  // and 0.6 both miss and it keeps its state.
  const Case cases[] = {
      {EnumClass::WeaponShield, {0.5f}, StateID::UseDefensiveSkill},
      {EnumClass::Paladin, {0.5f}, StateID::UseDefensiveSkill},
      {EnumClass::Spearman, {0.5f}, StateID::ChaseJump},
      {EnumClass::Paladin, {0.6f, 0.6f}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.cls) << " first roll " << c.rolls.front());
    CharacterBase* owner = Armed(0, false);
    CharacterBase* npc = Armed(900, true);
    npc->Skeleton->Type = c.cls;
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToUseDefensiveSkillOnCharge = 0.5f;
    npc->AIValues->ChanceToJumpWhileCharge = 0.5f;
    SkillTestKit::GiveSkill(*npc->Skeleton, EnumSkillType::PowerField, 0);
    SkillController_Bash* skill = Give(owner);
    skill->UseVO = false;
    const StateID before = npc->FSMController->CurrentStateID();
    // The rolls are queued after all the setup, so that nothing before the leap can use them up.
    for (float r : c.rolls) rolls->PushValue(r);
    Leap(skill, owner, npc, &fight->Enemies);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), c.expected.value_or(before));
    // An empty queue proves that the second roll really was drawn in the case with two.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    host.StepSeconds(1);
    Clear({owner, npc});
  }
}

TEST_F(Bash, TheSafetyEndsGiveTheControlsBackWhenTheLeapIsKilled) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  SkillController_Bash* skill = Give(owner);
  const float start = Now();
  Leap(skill, owner, target, &fight->Enemies);
  RunTo(start, 0.1f);
  // With the tween gone the leap cannot end by itself, which leaves the release to the safety ends
  // at 0.35 + 0.1 = 0.45 s. The checks at 0.43 s and 0.46 s stand on either side of that moment.
  Engine::Tweens::Kill(SkillController_Bash::LeapTweenId(owner));
  // A 350 leap: 0.35 s, the safety ends 0.1 s later.
  RunTo(start, 0.43f);
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_TRUE(skill->weapon->IsForcedActiveToDealDamage);
  RunTo(start, 0.46f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_FALSE(skill->weapon->IsForcedActiveToDealDamage);
}

TEST_F(Bash, StoppingOneFightersBashLeavesAnotherFightersLeapToLand) {
  CharacterBase* first = Armed(-600, false);
  CharacterBase* second = Armed(600, true);
  first->Skeleton->IsFlipped = false;
  second->Skeleton->IsFlipped = true;
  SkillController_Bash* firstBash = Give(first);
  SkillController_Bash* secondBash = Give(second);
  const float start = Now();
  // The fighters are 1200 apart, so both leaps are clamped to 350 and run at the same time. The
  // tween id is made from the owner, which lets StopSkill end one leap without touching the other.
  Leap(firstBash, first, second, &fight->Enemies);
  Leap(secondBash, second, first, &fight->Players);
  RunTo(start, 0.1f);
  firstBash->StopSkill();
  RunTo(start, 0.2f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(SkillController_Bash::LeapTweenId(second)));
  RunTo(start, 0.35f + 0.3f);
  // The second fighter faces left and lands at 600 - 350 = 250. Had its leap been cut at 0.1 s, it
  // would still be far to the right.
  EXPECT_NEAR(second->X(), 250, 1) << "the leap went all the way";
  for (const CharacterBase* f : {first, second}) {
    EXPECT_TRUE(f->isControlsAvailable);
    EXPECT_FALSE(f->Skeleton->IsWhileBash);
    EXPECT_FALSE(f->Skeleton->isWhileSkill);
  }
}

TEST_F(Bash, ASkillDestroyedMidLeapLeavesNoTimerBehindAndTheFighterGetsOut) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(-600, true);
  SkillController_Bash* skill = Give(owner);
  const float start = Now();
  Leap(skill, owner, target, &fight->Enemies);
  RunTo(start, 0.1f);
  // The skill goes at 0.1 s, in mid-leap. The fighter's flags must still come down, so their
  // release cannot depend on the skill object being alive.
  Engine::Object::Destroy(skill->GetGameObject());
  RunTo(start, 0.6f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_FALSE(owner->Skeleton->IsWhileBash);
  EXPECT_FALSE(owner->Skeleton->isWhileSkill);
  // A fresh set's bash works.
  SkillController_Bash* rebuilt = Give(owner);
  const float again = Now();
  Leap(rebuilt, owner, target, &fight->Enemies);
  RunTo(again, 0.6f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_FALSE(owner->Skeleton->IsWhileBash);
}

}  // namespace
}  // namespace Quenthal::Testing
