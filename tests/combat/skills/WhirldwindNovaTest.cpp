// Whirldwind and Nova: their level scaling from the data files, the
// whirl's timeline and its hit passes (reach, shields, big rigs, the brief
// stun of the main opponent), the ring's widening checks that hit each
// target once, the mage's hold during the burst, and timed steps that
// outlive the skill object; the computer opponent may run from a whirl.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/skills/SkillController_Nova.h"
#include "combat/skills/SkillController_PowerField.h"
#include "combat/skills/SkillController_Whirldwind.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

// Builds Whirldwind and Nova from their shipped templates, plays them on armed fighters and reads
// the outcome from lost HP, control flags and shown objects. Give creates a skill and enters it in
// the rig, Play starts it with the main opponent and the fight's enemy list, and the host then
// steps the timed parts. Where exact reach matters, a test calls HitPass or tryDealDamage itself
// right after Play, so neither the wind-up nor the frame timing has a say. The game type is shared
// static state: the tower cases change it, and with it who can be hit or stunned.
class WhirldwindNova : public DashFixture {
 protected:
  // One skill blow of the armed fighters: kDamage x the AttackSkill share.
  static constexpr float kSkillBlow = kDamage * 1.4f;

  // The templates have to be registered before a test calls Give, which makes its skills from
  // them. The frame stepped at the end lets the new effects factory start before any fighter is
  // armed.
  WhirldwindNova() {
    SkillTemplates::Register();
    RegisterEffectTemplates();
    effects = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    GameManager::CurrentGameType = GameType::ArenaBattle;
    host.Step();
  }
  // Puts the game type back, because a tower test leaves it changed and it outlives the fixture.
  // The templates are taken down in the reverse order of their registration.
  ~WhirldwindNova() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    UnregisterEffectTemplates();
    SkillTemplates::Unregister();
  }

  // The skill made from its shipped template as the rig's set-up makes it.
  template <class T>
  T* Give(CharacterBase* fighter, EnumSkillType type, int32_t level = 1) {
    SkeletonController& rig = *fighter->Skeleton;
    auto* skill =
        dynamic_cast<T*>(SkillsFactory::Instance().CreateSkill(fighter, type, rig.EnsureSkillsContainer()));
    // This is an EXPECT with a return after it because the fatal ASSERT macros cannot be used in a
    // function that returns a value. A failed creation is recorded here and the caller gets null.
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    skill->SetAtLevel(level);
    // The rig finds its skills through this map, so a test that destroys a skill's object also
    // clears the map.
    rig.Skills[type] = skill;
    return skill;
  }

  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* main, SkillController::Callback done = {}) {
    skill->PlaySkill(owner, main, &fight->Enemies, 0, false, true, std::move(done), false);
  }

  // Steps frames until the wind-up is over and the blades hit.
  void PastWindUp(SkillController_Whirldwind* skill) {
    // The bound of 12 frames, 0.2 s, leaves a whirl that never starts to the checks that follow
    // the call.
    host.RunUntil([skill] { return skill->isWhileWhirldwind; }, 12);
  }

  // Gives the HP lost, not the number of blows, so callers compare it with the damage of a blow.
  // Rounding removes the float error of the subtraction.
  static int Hits(const CharacterBase* f) { return static_cast<int>(std::lround(f->MaxHP() - f->HP)); }

  EffectsFactory* effects = nullptr;
};

TEST_F(WhirldwindNova, LevelsScaleTheDataFiles) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    bool mythic;
    float damage;
    float cooldown;
    float time;  // Whirldwind only
    bool maxLevel;
  };
  // A whirl gains 0.05 damage and 0.25 s for each level above the first: level 4 gives 0.35 + 0.15
  // = 0.5 and 2.5 + 0.75 = 3.25 s. The mythic one at level 2 lasts 2.5 + 0.25 + 1 = 3.75 s. Nova
  // gains 0.2 a level, and without points it has half the level 1 damage and a longer cool-down.
  const Case cases[] = {
      {EnumSkillType::Whirldwind, 1, false, 0.35f, 12, 2.5f, false},
      // No rule for a skill without points.
      {EnumSkillType::Whirldwind, -1, false, 0.35f, 12, 2.5f, false},
      {EnumSkillType::Whirldwind, 4, false, 0.5f, 12, 3.25f, false},
      // A mythic whirl lasts the remote parameter's second longer.
      {EnumSkillType::Whirldwind, 2, true, 0.4f, 12, 3.75f, false},
      {EnumSkillType::Nova, 1, false, 1.8f, 10, 0, false},
      {EnumSkillType::Nova, 2, false, 2.0f, 10, 0, false},
      {EnumSkillType::Nova, 3, false, 2.2f, 10, 0, true},
      {EnumSkillType::Nova, -1, false, 0.9f, 15, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level << (c.mythic ? " mythic" : ""));
    CharacterBase* owner = Armed(0, false);
    owner->isMythic = c.mythic;
    // The level comes from the owner's points here. Give has already applied level 1, so the 0.9
    // and 15 of Nova without points show that PostSetup starts afresh from the points and does not
    // build on the level set before.
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{c.type, c.level}};
    SkillController* skill = Give<SkillController>(owner, c.type);
    skill->PostSetup(owner);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_EQ(skill->IsMaxLevel, c.maxLevel);
    if (auto* whirl = dynamic_cast<SkillController_Whirldwind*>(skill)) {
      EXPECT_NEAR(whirl->Skill_Time, c.time, 1e-5f);
      EXPECT_FLOAT_EQ(whirl->GetDuration(), whirl->Skill_Time);
      EXPECT_FLOAT_EQ(whirl->Skills_Delay, 0.3f);
      EXPECT_FLOAT_EQ(whirl->Skill_Distance, 250);
    } else {
      EXPECT_FLOAT_EQ(dynamic_cast<SkillController_Nova*>(skill)->Skill_Distance, 400);
      EXPECT_FALSE(dynamic_cast<SkillController_Nova*>(skill)->NovaSprite->GetGameObject()->ActiveSelf());
    }
    Clear({owner});
  }
}

TEST_F(WhirldwindNova, TheTemplatesCarryTheBladesAndTheRingHidden) {
  CharacterBase* owner = Armed(0, false);
  auto* whirl = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
  ASSERT_TRUE(whirl->SpriteAnimator_Skill.Get());
  ASSERT_TRUE(whirl->SpriteAnimator_Skill_Bottom.Get());
  // The blades and the feet effect must be two animators, since a use shows and hides them at
  // different times.
  EXPECT_NE(whirl->SpriteAnimator_Skill.Get(), whirl->SpriteAnimator_Skill_Bottom.Get());
  EXPECT_FALSE(whirl->isHeroicStatAllowJump);
  EXPECT_EQ(whirl->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_Whirldwind);

  auto* nova = Give<SkillController_Nova>(owner, EnumSkillType::Nova);
  ASSERT_TRUE(nova->SpriteTransform.Get());
  for (Engine::Sprite* ring : {nova->NovaSprite.Get(), nova->NovaFloorSprite.Get()}) {
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ring->GetTransform()->IsChildOf(nova->SpriteTransform.Get())) << "the ring grows with it";
    // The default clip is looked up by its name, because an animator whose default names no clip
    // would have nothing to show when the ring appears.
    const auto* animator = ring->GetGameObject()->GetComponent<Engine::SpriteAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->GetClipByName(animator->DefaultClipName()), nullptr);
  }
  ASSERT_TRUE(nova->Sparks.Get());
  EXPECT_FALSE(nova->Sparks->IsPlaying());
  EXPECT_GT(nova->Sparks->MaxParticles(), 0);
  EXPECT_EQ(nova->isDamageDealt.size(), 1u) << "one target outside the tower";
}

TEST_F(WhirldwindNova, TheWhirlHitsFromItsFirstFrameAndEndsByItsTimer) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(400, true);  // out of the 250 reach
  SkeletonController* rig = owner->Skeleton.Get();
  auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
  int finished = 0;
  Play(skill, owner, target, [&finished] { ++finished; });

  // The locks and the invulnerability hold from the call itself, before a single frame has run and
  // before the blades turn.
  EXPECT_FALSE(owner->IsJumpAvailable);
  EXPECT_FALSE(owner->IsSkillsAvailable);
  EXPECT_FALSE(owner->IsAttackAvailable);
  EXPECT_FALSE(rig->isVulnerable);
  EXPECT_TRUE(skill->SpriteAnimator_Skill_Bottom->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf()) << "not before the wind-up";
  EXPECT_TRUE(rig->Container->ActiveSelf());

  PastWindUp(skill);
  EXPECT_TRUE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(rig->Container->ActiveSelf()) << "only the blades are seen";
  // Nobody in reach: the pass is tried again every frame.
  host.Step();
  host.Step();
  EXPECT_EQ(Hits(target), 0);
  // A pass that hits nobody leaves the timer at or above the delay, so the next frame tries again.
  // If an empty pass restarted it, a target stepping into reach could wait up to 0.3 s for its
  // first hit.
  EXPECT_GE(skill->Hit_Timer, skill->Skills_Delay);
  target->GetTransform()->SetPosition({100, -70, 0});
  host.Step();
  EXPECT_EQ(Hits(target), std::floor(kSkillBlow * 0.35f)) << "hit on the first frame it is in reach";
  // A pass that hits does restart the timer, which spaces the blows on a target that stays in
  // reach.
  EXPECT_LT(skill->Hit_Timer, skill->Skills_Delay);

  // A level 1 whirl lasts 2.5 s, 150 frames, so the bound of 200 leaves room for what is left of
  // it.
  host.RunUntil([&finished] { return finished > 0; }, 200);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(skill->isWhileWhirldwind);
  EXPECT_TRUE(owner->IsJumpAvailable);
  EXPECT_TRUE(owner->IsSkillsAvailable);
  EXPECT_TRUE(owner->IsAttackAvailable);
  EXPECT_TRUE(rig->isVulnerable);
  EXPECT_TRUE(rig->Container->ActiveSelf());
  EXPECT_FALSE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(skill->SpriteAnimator_Skill_Bottom->GetGameObject()->ActiveSelf()) << "the feet effect lingers";
  host.StepSeconds(0.15f);
  EXPECT_FALSE(skill->SpriteAnimator_Skill_Bottom->GetGameObject()->ActiveSelf());
  // Checked again after the feet effect has gone, as the late clean-up must not report the end a
  // second time.
  EXPECT_EQ(finished, 1);
  Clear({owner, target});
}

TEST_F(WhirldwindNova, AWhirlStartedAtTheEndOfTheLastRunsToItsOwnEnd) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(400, true);  // out of reach
  auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
  std::vector<std::string> ends;
  const std::string first = "first";
  // The first use's end starts the next use, which stores its own callback,
  // then still reads what it holds.
  Play(skill, owner, target, [this, skill, owner, target, first, &ends] {
    // This stores a new callback in the skill while the old one is still running. The skill has to
    // take the old one out of its member before calling it, or the captures read on the next line
    // would be destroyed under it.
    Play(skill, owner, target, [&ends] { ends.emplace_back("second"); });
    ends.push_back(first);
  });
  // The second use does not wait for the cool-down.
  skill->IsForcedSkillReady = true;
  // The bound of 600 frames, 10 s, covers two whirls of 2.5 s with their wind-ups. The order of
  // the ends also shows that the clean-up of the first use does not cut the second short.
  host.RunUntil([&ends] { return ends.size() >= 2; }, 600);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(skill->isWhileWhirldwind);
  Clear({owner, target});
}

TEST_F(WhirldwindNova, AWhirlPassReachesByRigSizeAndSparesShields) {
  struct Case {
    const char* name;
    float scale;
    float distance;
    bool shielded;
    bool hit;
  };
  // The reach is 250 for a rig of scale 0.35 or less.
  const Case cases[] = {
      {"normal rig in reach", 0.35f, 240, false, true},
      {"normal rig beyond", 0.35f, 260, false, false},
      {"small rig keeps the full reach", 0.2f, 240, false, true},
      {"boss rig from twice the distance", 0.7f, 490, false, true},
      {"boss rig beyond twice", 0.7f, 510, false, false},
      {"shielded rig at arm's length", 0.35f, 50, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(c.distance, true);
    // The reach grows with the target's scale over 0.35 and does not shrink below 250. A scale of
    // 0.7 gives 250 x 2 = 500, so 490 is hit and 510 is not, while a scale of 0.2 is still hit at
    // 240.
    target->Skeleton->GetTransform()->SetLocalScale({c.scale, c.scale, 1});
    target->Skeleton->IsProtectedByShield = c.shielded;
    auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
    Play(skill, owner, target);
    // Called directly, so the outcome depends on the distance, the scale and the shield alone. No
    // frame passes in which a fighter could move.
    skill->HitPass();
    EXPECT_EQ(Hits(target) > 0, c.hit);
    skill->StopSkill();
    Clear({owner, target});
  }
}

TEST_F(WhirldwindNova, AHitOnASideEnemyInTheTowerStunsTheMainOpponent) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    bool mainTakesStrongHurt;
    bool stunned;
  };
  // For the whirl the stun depends on the main opponent: one open to the strong hurt is left out.
  // For Nova it depends on the level: level 3, its highest, stuns even such a fighter, and level 2
  // does not.
  const Case cases[] = {
      {EnumSkillType::Whirldwind, 1, false, true},
      // A fighter that the strong hurt throws is not held as well.
      {EnumSkillType::Whirldwind, 1, true, false},
      {EnumSkillType::Nova, 3, true, true},
      {EnumSkillType::Nova, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    GameManager::CurrentGameType = GameType::SurvivalTower;
    CharacterBase* owner = Armed(0, false);
    // At 900 the main opponent cannot be hit itself, so a stun on it can come only from the hit on
    // the side enemy.
    CharacterBase* main = Armed(900, true);  // out of every reach
    CharacterBase* side = Armed(100, true);
    main->Skeleton->IsVulnerableToHurtStrong = c.mainTakesStrongHurt;
    SkillController* skill = Give<SkillController>(owner, c.type, c.level);
    Play(skill, owner, main);
    if (auto* whirl = dynamic_cast<SkillController_Whirldwind*>(skill)) whirl->HitPass();
    // A share of 0.3 reaches 400 x 0.3 = 120, enough for the side enemy at 100. Just one of these
    // two casts succeeds in each case.
    if (auto* nova = dynamic_cast<SkillController_Nova*>(skill)) nova->tryDealDamage(0.3f);
    host.Step();
    EXPECT_GT(Hits(side), 0);
    EXPECT_EQ(Hits(main), 0);
    EXPECT_EQ(main->IsWhileStun, c.stunned);
    EXPECT_FALSE(side->IsWhileStun);
    skill->StopSkill();
    host.StepSeconds(0.5f);
    Clear({owner, main, side});
  }
}

TEST_F(WhirldwindNova, NovaHitsEachTargetOnceAtTheFirstCheckCoveringIt) {
  GameManager::CurrentGameType = GameType::SurvivalTower;
  CharacterBase* owner = Armed(0, false);
  // The checks reach 120, 200, 280, 360 and 440 of the 400 distance.
  std::vector<CharacterBase*> targets{Armed(100, true), Armed(-190, true), Armed(270, true), Armed(430, true),
                                      Armed(450, true)};
  auto* skill = Give<SkillController_Nova>(owner, EnumSkillType::Nova);
  // No frame is stepped after this, so Nova's own timed checks do not run and the calls below are
  // the only ones that deal damage.
  Play(skill, owner, targets[0]);
  const float hit = std::floor(kSkillBlow * 1.8f);
  struct Check {
    float share;
    std::vector<int> hitSoFar;
  };
  // The rows add up, as a target once hit stays hit. The row for 0.9 equals the one before because
  // 360 does not reach the target at 430; 1.1 reaches 440, which takes that one in and leaves out
  // the one at 450.
  const Check checks[] = {
      {0.3f, {1, 0, 0, 0, 0}}, {0.5f, {1, 1, 0, 0, 0}}, {0.7f, {1, 1, 1, 0, 0}},
      {0.9f, {1, 1, 1, 0, 0}}, {1.1f, {1, 1, 1, 1, 0}},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(testing::Message() << "share " << check.share);
    skill->tryDealDamage(check.share);
    // Each loss is compared with exactly one blow, so a target covered by several checks, such as
    // the first one by all five, would fail here if its flag did not hold off the later ones.
    for (size_t i = 0; i < targets.size(); ++i)
      EXPECT_EQ(Hits(targets[i]), check.hitSoFar[i] * hit) << "target " << i;
  }
  // The wave was larger than the flags made for the tower.
  EXPECT_EQ(skill->isDamageDealt.size(), targets.size());
}

TEST_F(WhirldwindNova, ANovaCastHoldsTheMageAndHitsOnceEachWithinReach) {
  GameManager::CurrentGameType = GameType::SurvivalTower;
  CharacterBase* owner = Armed(0, false);
  CharacterBase* near = Armed(150, true);
  CharacterBase* far = Armed(-445, true);
  // The last check reaches 400 x 1.1 = 440, so this target and the one at -445 stand 5 inside and
  // 5 outside of it.
  CharacterBase* edge = Armed(-435, true);
  SkeletonController* rig = owner->Skeleton.Get();
  auto* skill = Give<SkillController_Nova>(owner, EnumSkillType::Nova);
  Play(skill, owner, near);
  EXPECT_FALSE(rig->isVulnerable);
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_TRUE(skill->NovaSprite->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(skill->NovaFloorSprite->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(skill->SpriteTransform->LocalScale().x, 0);
  EXPECT_TRUE(skill->Sparks->IsPlaying());

  // By now the ring has reached its full size and the checks have run, but the fade has not ended.
  // That is why the damage is complete while the controls are still held.
  host.StepSeconds(0.21f);
  const float hit = std::floor(kSkillBlow * 1.8f);
  EXPECT_EQ(Hits(near), hit);
  EXPECT_EQ(Hits(edge), hit) << "within 1.1 x the distance";
  EXPECT_EQ(Hits(far), 0) << "beyond 1.1 x the distance";
  EXPECT_NEAR(skill->SpriteTransform->LocalScale().x, skill->scaleFactor, 1e-4f);
  EXPECT_FALSE(owner->isControlsAvailable) << "held through the fade";

  // About half a second after the cast the hold must be gone. The HP is compared once more because
  // the fade must not add a second hit.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(rig->isVulnerable);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_FALSE(skill->NovaSprite->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(skill->NovaFloorSprite->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Hits(near), hit) << "one hit per cast";
  EXPECT_EQ(Hits(edge), hit);
}

TEST_F(WhirldwindNova, OnlyAMythicOrAllowedShinobiMayJumpWhileWhirling) {
  struct Case {
    bool mythic;
    bool allowed;
    bool mayJump;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mythic ? "mythic " : "") << (c.allowed ? "allowed" : ""));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(900, true);
    owner->isMythic = c.mythic;
    auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
    skill->PostSetup(owner);
    // Written after PostSetup so that the value of the case is the one Play sees, whatever the
    // set-up leaves in the flag.
    skill->isHeroicStatAllowJump = c.allowed;
    Play(skill, owner, target);
    EXPECT_EQ(owner->IsJumpAvailable, c.mayJump);
    // Stopping gives the jump back within the call, so the check after it steps no frame.
    skill->StopSkill();
    EXPECT_TRUE(owner->IsJumpAvailable);
    Clear({owner, target});
  }
}

TEST_F(WhirldwindNova, AComputerOpponentMayRunFromTheWhirl) {
  struct Case {
    float roll;
    bool runs;
  };
  // Its chance to run is 0.1.
  const Case cases[] = {{0.05f, true}, {0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* npc = Armed(900, true);
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    // The state is noted before the whirl starts, so that the opponent who stays can be compared
    // with it.
    const StateID before = npc->FSMController->CurrentStateID();
    auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
    skill->UseVO = false;
    // A single value is queued for the decision to run: 0.05 lies under the chance of 0.1 and 0.5
    // above it. The voice line is switched off first, which keeps it out of the draws.
    rolls->PushValue(c.roll);
    Play(skill, owner, npc);
    // An empty queue shows that the roll was really drawn. Without this check the case that stays
    // would also pass if the opponent had never been asked.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), c.runs ? StateID::RunAway : before);
    // Guards the case that runs: if the opponent were already running away, the comparison above
    // would prove nothing.
    EXPECT_NE(before, StateID::RunAway);
    skill->StopSkill();
    Clear({owner, npc});
  }
}

TEST_F(WhirldwindNova, AWhirlStoppedDuringItsWindUpNeverStarts) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "the owner killed" : "the skill stopped");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(100, true);
    auto* skill = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
    Play(skill, owner, target);
    // After 0.05 s the blades do not turn yet. The target stands at 100, well within the reach of
    // 250, so a whirl that started after all would show as lost HP.
    host.StepSeconds(0.05f);
    // The owner's death has to cancel the pending start just as a direct StopSkill does, so both
    // ways run through the same checks.
    if (killed)
      owner->Die(1, false, false, false);
    else
      skill->StopSkill();
    host.StepSeconds(0.5f);
    EXPECT_EQ(Hits(target), 0);
    EXPECT_FALSE(skill->isWhileWhirldwind);
    EXPECT_FALSE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(owner->Skeleton->Container->ActiveSelf()) << "the body stays shown";
    Clear({owner, target});
  }
}

TEST_F(WhirldwindNova, TimedStepsDoNothingOnceTheSkillIsGone) {
  // The fight's start hands out the controls: past it, only the skills move them.
  host.StepSeconds(3);
  // At 0 both skills go before a frame has run, with all of their timed steps pending. At 0.15 s
  // Nova is in the midst of its burst, with its hold on the fighter still in place.
  for (const float goneAt : {0.0f, 0.15f}) {
    SCOPED_TRACE(testing::Message() << "gone after " << goneAt << " s");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(100, true);
    // The target gets far more HP than the blows can take, so its death cannot hide a late hit.
    target->FORCED_MAX_HP = target->HP = 1e6f;
    auto* whirl = Give<SkillController_Whirldwind>(owner, EnumSkillType::Whirldwind);
    auto* nova = Give<SkillController_Nova>(owner, EnumSkillType::Nova);
    Play(whirl, owner, target);
    Engine::Handle<Engine::SpriteAnimator> feet = whirl->SpriteAnimator_Skill_Bottom;
    // The feet effect is not under the whirl's object, so destroying that object does not remove
    // it by itself. This makes sure that the null handle expected below comes from the skill's own
    // clean-up.
    ASSERT_FALSE(feet->GetTransform()->IsChildOf(whirl->GetTransform())) << "the feet effect rides the shadow";
    Play(nova, owner, target);
    if (goneAt > 0) host.StepSeconds(goneAt);
    // Counted just before the destroy, so that hits dealt while the skills lived are allowed and
    // later ones are not.
    const int hits = Hits(target);
    Engine::Object::Destroy(whirl->GetGameObject());
    Engine::Object::Destroy(nova->GetGameObject());
    owner->Skeleton->Skills.clear();
    host.StepSeconds(0.5f);
    EXPECT_EQ(Hits(target), hits);
    EXPECT_FALSE(feet.Get()) << "gone with its skill";
    // The skills took these flags away when they started, and their later steps, which would give
    // them back, no longer run. The teardown has to release the body, the controls and the
    // invulnerability itself.
    EXPECT_TRUE(owner->Skeleton->Container->ActiveSelf());
    EXPECT_TRUE(owner->Skeleton->isVulnerable);
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->IsSkillsAvailable);
    EXPECT_TRUE(owner->IsAttackAvailable);
    EXPECT_TRUE(owner->IsJumpAvailable);
    Clear({owner, target});
  }
}

TEST_F(WhirldwindNova, APowerFieldGoneWhileUpLeavesNoShieldNorHum) {
  SkillSounds sounds(host, {"Hum"});
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(600, true);
  auto* field = Give<SkillController_PowerField>(owner, EnumSkillType::PowerField);
  // The clip is named after the sound that the recorder above knows, so the hum of this field can
  // be followed.
  field->additional_skillAudioClip = "Hum";
  Play(field, owner, target);
  host.StepSeconds(0.3f);
  // The shield and the hum must both be up first, or the two checks after the destroy would pass
  // without showing anything.
  ASSERT_TRUE(owner->Skeleton->IsProtectedByShield);
  ASSERT_TRUE(sounds.StoppableIsPlaying(true));
  // The field is destroyed while active, without StopSkill, so the shield flag on the rig and the
  // playing sound, which both live outside the skill's object, have to be cleared by its teardown.
  Engine::Object::Destroy(field->GetGameObject());
  owner->Skeleton->Skills.clear();
  host.Step();
  EXPECT_FALSE(owner->Skeleton->IsProtectedByShield);
  EXPECT_FALSE(sounds.StoppableIsPlaying(true));
  Clear({owner, target});
}

}  // namespace
}  // namespace Quenthal::Testing
