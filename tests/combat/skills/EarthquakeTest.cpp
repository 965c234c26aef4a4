// Earthquake and its talisman variant: the level scaling from both files,
// the hop and the landing's floor pieces, the three checks that hit only
// opponents on the ground, the cancelled quake of an owner hurt in the hop,
// the stun of the main opponent, the critical rule of a computer owner and
// the cracks' fade.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "combat/effects/EffectsFactory.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/skills/SkillController_Earthquake.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/support/CameraShakeProbe.h"

namespace Quenthal::Testing {
namespace {

using A = EnumSkeletonAnimation;

// A test arms fighters, gives the owner its quake with Quaker, uses it through Quake and then
// steps the host with RunTo. RunTo's seconds are counted from the use, not from the last call, so
// several calls in a row share one time base. The landing is due 0.35 s after the use, which is
// why later moments are written as 0.35f plus an offset.
class Earthquake : public DashFixture {
 protected:
  // AttackSkill's share 1.4 of 100, times the level 1 damage percent 1.6.
  static constexpr float kQuakeHit = 224;

  // The templates are registered before the EffectsFactory component exists, and one host step
  // passes before any test body runs.
  Earthquake() {
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    host.Step();
  }
  // The game mode and SimulateAI are static and outlive a test, so they are put back here, where a
  // failed ASSERT cannot skip it.
  ~Earthquake() override {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::SimulateAI = false;
    UnregisterEffectTemplates();
  }

  // A computer fighter at x carrying the quake, with its clip on the rig.
  SkillController_Earthquake* Quaker(CharacterBase* owner, EnumSkillType type = EnumSkillType::Earthquake,
                                     int32_t level = 1) {
    // The clip is read from the skill once GiveDash has made it, because the two types use
    // different clips. Loading Skill_Earthquake for A_Earthquake would leave the rig without the
    // clip its skill asks for.
    auto* skill = GiveDash<SkillController_Earthquake>(owner, type, level);
    if (skill) owner->Skeleton->loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // The opposing side is fixed to Players, so this suits a computer owner only; the critical test
  // calls PlaySkill itself to pass Enemies for a player's owner.
  void Quake(SkillController* skill, CharacterBase* owner, CharacterBase* target, int32_t skillID = 0) {
    skill->PlaySkill(owner, target, &fight->Players, skillID, false, true, {}, false);
  }

  // Steps until `seconds` after `start`.
  void RunTo(float start, float seconds) {
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }
  static float Now() { return Engine::Time::CurrentTime(); }
};

// The level comes from the owner's distributed points, except for a mythic owner's additional
// skill.
TEST_F(Earthquake, LevelsRaiseTheDamageOfEachFileAndAMythicExtraSkillTakesTheRemoteLevel) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    bool mythicExtra;
    float damage;
    float cooldown;
    A clip;
  };
  // Earthquake gains 0.2 a level from 1.6: level 3 gives 1.6 + 2 * 0.2 = 2.0 and level 10 gives
  // 1.6 + 9 * 0.2 = 3.4. The talisman gains 0.25 from 2.0. Level -1 counts as level 1.
  const Case cases[] = {
      {EnumSkillType::Earthquake, -1, false, 1.6f, 14, A::Skill_Earthquake},
      {EnumSkillType::Earthquake, 1, false, 1.6f, 14, A::Skill_Earthquake},
      {EnumSkillType::Earthquake, 3, false, 2.0f, 14, A::Skill_Earthquake},
      {EnumSkillType::Earthquake, 1, true, 3.4f, 14, A::Skill_Earthquake},  // level 10
      {EnumSkillType::A_Earthquake, 1, false, 2.0f, 20, A::Skill_A_Earthquake},
      {EnumSkillType::A_Earthquake, 2, false, 2.25f, 20, A::Skill_A_Earthquake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level << (c.mythicExtra ? " mythic" : ""));
    CharacterBase* owner = Armed(0, true);
    owner->isMythic = c.mythicExtra;
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{c.type, c.level}};
    SkillController_Earthquake* skill = Quaker(owner, c.type);
    // This can be set only once the skill exists, so PostSetup is run again below to work out the
    // level with it.
    skill->isAdditionalSkill = c.mythicExtra;
    // Shown by hand, so that finding both pieces hidden afterwards proves PostSetup hides them.
    skill->assets.front()->SetActive(true);
    skill->PostSetup(owner);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_EQ(skill->RelatedSkeletonAnimation, c.clip);
    ASSERT_EQ(skill->assets.size(), 2u);
    for (const auto& asset : skill->assets) EXPECT_FALSE(asset->ActiveSelf());
    // Every case arms its owner at x 0, so the last one has to leave first.
    Clear({owner});
  }
}

// Follows one quake along its whole timeline: hop until 0.35 s, hits and stun, shake until 0.7 s,
// fade from 1.15 s to 4.65 s.
TEST_F(Earthquake, TheLandingLaysTheCracksShakesTheCameraHitsAndStunsThenTheCracksFade) {
  CharacterBase* owner = Armed(0, true);
  CharacterBase* target = Armed(-300, false);
  // Three times as far off as the target, to show that distance does not matter.
  CharacterBase* side = Armed(-900, false);
  SkillController_Earthquake* skill = Quaker(owner);
  Testing::CameraShakeProbe shake(*camera);
  // A main opponent that cannot be knocked down is stunned instead.
  target->Skeleton->IsVulnerableToHurtStrong = false;
  const float start = Now();
  Quake(skill, owner, target);
  SkeletonController& rig = *owner->Skeleton;
  EXPECT_EQ(rig.CurrentAnimation, A::Skill_Earthquake);
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_FALSE(rig.isVulnerable);
  EXPECT_TRUE(skill->IsSkillReady()) << "the cool-down waits for the landing";

  // Just short of the landing: the owner is up, and floor pieces, damage and shake must all still
  // be absent.
  RunTo(start, 0.3f);
  EXPECT_GT(owner->Y(), -70) << "the hop";
  EXPECT_FALSE(skill->assets.front()->ActiveSelf());
  EXPECT_EQ(Lost(target), 0);
  EXPECT_FLOAT_EQ(shake.Strength(), 0);

  // The landing frame: controls and vulnerability return and the cool-down starts together.
  RunTo(start, 0.35f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_TRUE(rig.isVulnerable);
  EXPECT_FALSE(skill->IsSkillReady());
  // The pieces are expected at the skill's x, read at the landing because the hop may have moved
  // it.
  const float x = skill->GetTransform()->Position().x;
  for (size_t i = 0; i < skill->assets.size(); ++i) {
    SCOPED_TRACE(i);
    Engine::GameObject* asset = skill->assets[i].Get();
    EXPECT_TRUE(asset->ActiveSelf());
    // Without a parent the pieces stay where they were laid when the owner walks off.
    EXPECT_EQ(asset->GetTransform()->Parent(), nullptr);
    const Engine::Vector3 p = asset->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, -105);
    // The two pieces differ in depth by 2, so they do not share one plane.
    EXPECT_FLOAT_EQ(p.z, i == 0 ? 142.5f : 140.5f);
  }
  // Everyone on the ground is hit once, whatever the distance.
  EXPECT_FLOAT_EQ(Lost(target), kQuakeHit);
  // 100 * 1.4 * 1.6 = 224, the same for the near and the far opponent.
  EXPECT_FLOAT_EQ(Lost(side), kQuakeHit);
  // This is 0.25 s after the landing, when all three checks are over. An unchanged loss shows that
  // a fighter caught by one check is not hit again by the next.
  RunTo(start, 0.6f);
  EXPECT_FLOAT_EQ(Lost(target), kQuakeHit);
  EXPECT_FLOAT_EQ(Lost(side), kQuakeHit);
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_FALSE(side->IsWhileStun) << "only the main opponent is stunned";
  EXPECT_FLOAT_EQ(shake.Strength(), 50) << "the landing shakes the camera";
  // The shake starts at the landing, 0.35 s, and lasts 0.35 s; the extra 0.05 s keeps the check
  // off the very frame it ends.
  RunTo(start, 0.35f + 0.35f + 0.05f);
  EXPECT_FLOAT_EQ(shake.Strength(), 0) << "for 0.35 s";

  Engine::Sprite* cracks = skill->mainSprite.Get();
  ASSERT_NE(cracks, nullptr);
  // The cracks hold for 0.8 s and then fade for 3.5 s, so 1.75 s is halfway: the alpha must have
  // left 0.9 without reaching 0.
  RunTo(start, 0.35f + 0.8f + 1.75f);
  EXPECT_LT(cracks->GetColor().a, 0.9f);
  EXPECT_GT(cracks->GetColor().a, 0);
  EXPECT_TRUE(skill->assets.front()->ActiveSelf());
  RunTo(start, 0.35f + 0.8f + 3.5f + 0.05f);
  for (const auto& asset : skill->assets) EXPECT_FALSE(asset->ActiveSelf());
  // The alpha is back at its full 0.9 once the pieces are hidden, so the next quake does not start
  // with invisible cracks.
  EXPECT_FLOAT_EQ(cracks->GetColor().a, 0.9f);
}

// Each case forces the opponent's state just before the landing and holds it through the three
// checks, optionally letting it land in between.
TEST_F(Earthquake, OnlyOpponentsOnTheGroundAreHitAndNeverOneLeapingBack) {
  struct Case {
    const char* name;
    std::function<void(SkeletonController&)> before;
    // Seconds after the owner's landing when the opponent lands; below 0: never.
    float landsAt;
    bool hit;
  };
  // Both fields matter: the hurt case below clears the same flag but is hit, so the pose decides
  // too.
  auto airborne = [](SkeletonController& r) {
    r.IsVulnurableToEarthquake = false;
    r.CurrentAnimation = A::JumpRoll;
  };
  // The two landing times bracket the last check: an opponent down at 0.15 s after the quake's
  // landing is still caught, one down at 0.25 s is not.
  const Case cases[] = {
      {"in the air throughout", airborne, -1, false},
      {"lands before the last check", airborne, 0.15f, true},
      {"lands after the last check", airborne, 0.25f, false},
      {"in the air in a hurt pose", [](SkeletonController& r) {
         r.IsVulnurableToEarthquake = false;
         r.CurrentAnimation = A::Hurt01;
       }, -1, true},
      {"leaping back", [](SkeletonController& r) { r.IsWhileJumpBack = true; }, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, true);
    CharacterBase* target = Armed(-300, false);
    SkillController_Earthquake* skill = Quaker(owner);
    SkeletonController& rig = *target->Skeleton;
    const float start = Now();
    Quake(skill, owner, target);
    // The state is forced only 0.05 s before the landing, but ahead of the first check.
    RunTo(start, 0.3f);
    c.before(rig);
    bool landed = false;
    // Runs 0.4 s past the landing, beyond the latest time at which a case lets its opponent land.
    while (Now() - start < 0.35f + 0.4f) {
      // The small tolerance keeps float rounding from delaying the opponent's landing by a whole
      // frame.
      if (c.landsAt >= 0 && !landed && Now() - start + 1e-4f >= 0.35f + c.landsAt) {
        rig.IsVulnurableToEarthquake = true;
        rig.CurrentAnimation = A::Idle;
        landed = true;
      }
      // Nothing but the test moves the pose.
      if (!landed) c.before(rig);
      host.Step();
    }
    EXPECT_EQ(Lost(target) > 0, c.hit);
    // The test forced this flag, so the test takes it back before the fighters are cleared.
    rig.IsWhileJumpBack = false;
    Clear({owner, target});
  }
}

// The cool-down starts at the landing, so a quake cancelled there costs nothing: no damage, and
// the skill can be used again.
TEST_F(Earthquake, AnOwnerHurtOrDownAtTheLandingLosesTheQuakeButKeepsItsSkillReady) {
  for (const A pose : {A::Hurt01, A::Hurt02, A::Lay}) {
    SCOPED_TRACE(EnumName(pose));
    CharacterBase* owner = Armed(0, true);
    CharacterBase* target = Armed(-300, false);
    SkillController_Earthquake* skill = Quaker(owner);
    const float start = Now();
    Quake(skill, owner, target);
    RunTo(start, 0.25f);
    // Held in the pose up to the landing.
    while (Now() - start + 1e-4f < 0.35f) {
      // Set anew before every step, since the rig could leave the pose before the landing looks at
      // it.
      owner->Skeleton->CurrentAnimation = pose;
      host.Step();
    }
    RunTo(start, 0.6f);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_TRUE(skill->IsSkillReady());
    // Cancelling must still undo the hop's lock, or the owner would stay without controls and
    // immune.
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->Skeleton->isVulnerable);
    Clear({owner, target});
  }
}

// The hop takes away controls and vulnerability, and giving them back must not depend on the skill
// surviving to the landing. A dead owner is the exception.
TEST_F(Earthquake, AnOwnerGetsUpAfterTheHopUnlessItWasKilledInIt) {
  struct Case {
    const char* name;
    bool killed;  // else its skill is gone mid-hop
    bool ownerBack;
  };
  const Case cases[] = {
      {"the skill gone mid-hop", false, true},
      {"the owner killed mid-hop", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, true);
    CharacterBase* target = Armed(-300, false);
    SkillController_Earthquake* skill = Quaker(owner);
    const float start = Now();
    Quake(skill, owner, target);
    // Mid-hop, with 0.15 s left before the landing.
    RunTo(start, 0.2f);
    if (c.killed)
      owner->Die(1, false, false, false);
    else
      Engine::Object::Destroy(skill->GetGameObject());
    RunTo(start, 0.6f);
    // A dead owner's quake still lands (the finished fight takes no damage).
    if (c.killed) {
      // Checked for the killed owner only; in the other case the skill and its handles are gone.
      EXPECT_TRUE(skill->assets.front()->ActiveSelf()) << "the quake runs";
    }
    EXPECT_EQ(owner->isControlsAvailable, c.ownerBack);
    EXPECT_EQ(owner->Skeleton->isVulnerable, c.ownerBack);
    // Zero in both cases, for different reasons: a destroyed skill never reaches its landing, and
    // a finished fight takes no damage.
    EXPECT_EQ(Lost(target), 0);
    Clear({owner, target});
  }
}

// Both quakes share the same pieces, so the fade of the first must not hide them under the second.
TEST_F(Earthquake, ANewQuakeKeepsItsCracksThroughTheLastOnesFade) {
  CharacterBase* owner = Armed(0, true);
  CharacterBase* target = Armed(-300, false);
  // Two rounds of two quakes hit this target, and it has to live through them all for the fight to
  // go on.
  target->FORCED_MAX_HP = target->HP = 1e6f;
  SkillController_Earthquake* skill = Quaker(owner);
  // At 0.5 s the first quake's cracks are still at full strength; at 2.0 s they are already
  // fading, since that fade runs from 1.15 s to 4.65 s.
  for (const float second : {0.5f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "the second quake " << second << " s after the first");
    const float start = Now();
    Quake(skill, owner, target);
    RunTo(start, second);
    skill->PlaySkill(owner, target, &fight->Players, 0, false, true, {}, true);
    const float landed = second + 0.35f;
    // The first quake's fade would have ended by now.
    RunTo(start, 0.35f + 0.8f + 3.5f + 0.1f);
    // Checked at 4.75 s. With the second use at 0.5 s, its landing is at 0.85 s and its own fade
    // runs from 1.65 s to 5.15 s, so the cracks must still show.
    EXPECT_TRUE(skill->assets.front()->ActiveSelf());
    EXPECT_GT(skill->mainSprite->GetColor().a, 0);
    RunTo(start, landed + 0.8f + 3.5f + 0.05f);
    EXPECT_FALSE(skill->assets.front()->ActiveSelf()) << "the second quake's fade ends on time";
    EXPECT_FLOAT_EQ(skill->mainSprite->GetColor().a, 0.9f);
  }
  Clear({owner, target});
}

// With a certain critical of double damage, a loss above the plain 224 tells whether the roll was
// allowed.
TEST_F(Earthquake, AComputerOwnerRollsNoCriticalOutsideMultiPlayer) {
  struct Case {
    const char* name;
    bool computerOwner;
    // A hero with its computer player made for auto battle.
    bool autoBattleHero;
    GameMode mode;
    bool critical;
  };
  // The last case shows that the rule follows the owner's computer flags, not whether auto battle
  // is running: SimulateAI is off and there is still no critical.
  const Case cases[] = {
      {"computer owner", true, false, GameMode::SinglePlayer, false},
      {"computer owner in multi-player", true, false, GameMode::MultiPlayer, true},
      {"player's owner", false, false, GameMode::SinglePlayer, true},
      {"player's owner made for auto battle, auto battle off", false, true, GameMode::SinglePlayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    GameManager::SimulateAI = false;
    CharacterBase* owner = Armed(0, c.computerOwner);
    CharacterBase* target = Armed(-300, !c.computerOwner);
    if (c.autoBattleHero) owner->IsAI = owner->IsPlayerControlledByAI = true;
    // A chance of 1 makes the roll certain, so one quake per case is enough.
    owner->Stats->baseCriticalHitChance = 1;
    owner->Stats->baseCriticalHitDamage = 2;
    SkillController_Earthquake* skill = Quaker(owner);
    const float start = Now();
    // The list handed over is the side opposing the owner, so it switches with the owner's side.
    skill->PlaySkill(owner, target, c.computerOwner ? &fight->Players : &fight->Enemies, 0, false, true, {}, false);
    RunTo(start, 0.4f);
    EXPECT_GT(Lost(target), 0);
    EXPECT_EQ(Lost(target) > kQuakeHit, c.critical) << Lost(target);
    Clear({owner, target});
  }
}

// Covers two things fixed by different moments: the block is judged at the landing, the list of
// opponents at the use.
TEST_F(Earthquake, AQuakeBreaksABlockAndSparesAnOpponentThatJoinedAfterTheUse) {
  CharacterBase* owner = Armed(0, true);
  CharacterBase* target = Armed(-300, false);
  SkillController_Earthquake* skill = Quaker(owner);
  target->Skeleton->IsWhileBlock = true;
  target->Skeleton->CurrentAnimation = A::BlockLoop;
  const float start = Now();
  Quake(skill, owner, target);
  RunTo(start, 0.2f);
  // Joins 0.15 s before the landing and is there for all three checks. Distance is no excuse
  // either, as another test hits a fighter at -900.
  CharacterBase* late = Armed(-600, false);
  RunTo(start, 0.6f);
  EXPECT_FLOAT_EQ(Lost(target), kQuakeHit) << "a block does not soften the quake";
  EXPECT_FALSE(target->Skeleton->IsWhileBlock);
  EXPECT_EQ(Lost(late), 0);
}

}  // namespace
}  // namespace Quenthal::Testing
