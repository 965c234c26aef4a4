// What every skill shares: readiness, the common start of a use, the
// cool-down tick and its button, the cool-down reduction and the target
// queries.
#include "combat/skills/SkillController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/WeaponController.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Time.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// Runs the steps that skills share around their own action. Setup reads the level, sets Skill_CD
// and then reduces it; OpenUse checks readiness and hands over to BasePlaySkill, which stores the
// owner and opponents and starts or counts towards the cool-down; BaseUpdate runs Skill_CD_Timer
// down and keeps the button in step. The target queries and ArmOneHitPerOpponent work on the
// fighters stored by the last use, so that use must be opened first. Fighters, rig and button are
// held as handles and looked up again when needed, since they can vanish between calls.
SkeletonController* SkillController::OwnerRig() const {
  const CharacterBase* owner = Owner.Get();
  return owner ? owner->Skeleton.Get() : nullptr;
}

int32_t SkillController::LevelFrom(const CharacterBase* parent) const {
  if (!parent || !parent->SkillsDistributedPoints) return 0;
  const auto it = parent->SkillsDistributedPoints->find(SkillType);
  return it == parent->SkillsDistributedPoints->end() ? 0 : it->second;
}

bool SkillController::IsSkillReady() const {
  if (CurrentFight::IsRealTimeMode()) {
    const CharacterBase* owner = Owner.Get();
    const SkeletonController* rig = OwnerRig();
    // A test that fails here falls through to the timer below instead of refusing the use, so the
    // bypass can only add readiness. While the enemy's rig is in a skill, a running cool-down
    // still blocks the next one.
    if (owner && owner->IsEnemy && rig && !rig->isWhileSkill && RealTimeInputController::UseByPassSkillCDReadyOnAction)
      return true;
  }
  return Skill_CD_Timer <= 0 || IsForcedSkillReady;
}

// SetAtLevel must come first: it writes Skill_CD afresh, and ApplyItemsStats then scales that
// value in place. In the reverse order the reduction would be overwritten.
void SkillController::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool,
                                bool, Callback, bool forced) {
  OpenUse(parent, opponent, opponents, skillID, forced);
}

bool SkillController::OpenUse(CharacterBase* parent, CharacterBase* opponent,
                              const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                              bool forced) {
  // A refused use changes nothing, so Owner may still be the one of an earlier use; an override
  // must leave on false before it acts.
  if (!IsSkillReady() && !forced) return false;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  return true;
}

void SkillController::BasePlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                    const std::vector<Engine::Handle<CharacterBase>>* opponents) {
  Owner = parent;
  Opponent = opponent;
  hasOpponents = opponents != nullptr;
  if (opponents)
    Opponents = *opponents;
  else
    Opponents.clear();
  SkeletonController* rig = OwnerRig();
  if (rig) {
    rig->SetSkillsContainer();
    rig->IsWhileAttack = false;
  }
  SkillButtonController* button = SkillButton.Get();
  if (useCounter && button) {
    // With maxCounter 3 the uses give `used` 0, 1, 2 and the button shows 2, 1, 0; only the third
    // starts the cool-down. iterator just keeps growing and the remainder wraps it, so the fourth
    // use opens a new round. The max with 1 keeps the remainder from dividing by zero.
    const int32_t counter = std::max(maxCounter, 1);
    const int32_t used = iterator % counter;
    if (used == counter - 1) Skill_CD_Timer = Skill_CD;
    button->ShowCounter(std::to_string(counter - used - 1));
    ++iterator;
  } else {
    Skill_CD_Timer = Skill_CD;
  }
  if (rig) {
    rig->IsWhileBlock = false;
    rig->flipShield();
  }
  if (parent && !parent->IsEnemy)
    SharedManagerNeighbours::AdvanceAchievement.IfPresent(SharedManagerNeighbours::UseSkillAchievement, 1);
  if (parent && rig) rig->lastUsedSkill = SkillType;
}

void SkillController::BaseUpdate() {
  const CharacterBase* owner = Owner.Get();
  // The timer stands still while the owner is not the main character or the fight has not started,
  // so a waiting fighter keeps its remaining cool-down.
  if (!owner || !owner->IsMainCharacter) return;
  const GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isGameStarted) return;
  SkillButtonController* button = SkillButton.Get();
  // A cool-down of 0 is always ready: the overlay shows nothing left.
  if (button) button->SetCDProgress(Skill_CD > 0 ? 1 - (Skill_CD - Skill_CD_Timer) / Skill_CD : 0, 0);
  // Leaving here once the timer has run out means the ready signal below comes only in the frame
  // that crosses zero. The overlay was set from the time before this frame's step: with Skill_CD
  // 10 and 4 left it gets 1 - 6 / 10 = 0.4.
  if (Skill_CD_Timer <= 0) return;
  Skill_CD_Timer -= Engine::Time::DeltaTime();
  if (Skill_CD_Timer <= 0 && button) {
    button->SetSkillReady();
    if (useCounter) button->ShowCounter(std::to_string(maxCounter));
  }
}

void SkillController::RefreshCD() {
  Skill_CD_Timer = 0;
  // The button must be told here: with the timer already at 0, BaseUpdate returns before its own
  // SetSkillReady.
  if (SkillButtonController* button = SkillButton.Get()) button->SetSkillReady();
}

void SkillController::SetFullCDOnSkill() {
  Skill_CD_Timer = Skill_CD;
  if (SkillButtonController* button = SkillButton.Get()) button->SetSkillNotReady();
}

void SkillController::SetupSkillButton(SkillButtonController* button) {
  // Stored before the null check, so passing null unbinds the old button.
  SkillButton = button;
  if (!button) return;
  button->isLocked = false;
  button->InitIcon();
  if (useCounter)
    button->ShowCounter(std::to_string(maxCounter));
  else
    button->HideCounter();
}

void SkillController::ApplyItemsStats(CharacterBase* character) {
  if (!character) return;
  const float reduction = character->DecreaseSkillCooldown();
  // Works in place, so it belongs once after each SetAtLevel. A reduction of 0.2 turns 10 into 8;
  // a second pass without a fresh level would make it 6.4.
  Skill_CD -= Skill_CD * reduction;
  if (GameManager::CurrentGameType != GameType::SpecialGameEvent) return;
  if (GameManager::CurrentSpecialGameEventType == SpecialGameEventType::Skillsinger) {
    Skill_CD = std::max(Skill_CD * PMBindings::PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_CD_DECREASE(), 1.0f);
  } else if (GameManager::CurrentSpecialGameEventType == SpecialGameEventType::Sumo) {
    float cooldown = Skill_CD * PMBindings::PM_RemoteParameters::SPECIAL_EVENT_SUMO_CD_DECREASE();
    if (character->IsEnemy) cooldown *= 0.85f;
    // The enemy factor comes before the floor, so the result never drops under 1: a cooldown of
    // 1.1 becomes 0.935 for an enemy and is raised to 1. Outside the two events no floor applies.
    Skill_CD = std::max(cooldown, 1.0f);
  }
}

// ---- target queries ----

CharacterBase* SkillController::GetNearestOpponent() {
  CharacterBase* owner = Owner.Get();
  const GameManager* manager = GameManager::Instance();
  if (!owner || !manager) return Opponent.Get();
  return owner->IsEnemy ? manager->ClosestPlayer(owner, false) : manager->ClosestEnemy(owner, false, false);
}

CharacterBase* SkillController::GetNearestOpponentAny() {
  CharacterBase* owner = Owner.Get();
  const GameManager* manager = GameManager::Instance();
  if (!owner || !manager) return Opponent.Get();
  // Only the last flag differs from GetNearestOpponent, and only for an owner that is not an
  // enemy; an enemy owner gets the same search from both.
  return owner->IsEnemy ? manager->ClosestPlayer(owner, false) : manager->ClosestEnemy(owner, false, true);
}

CharacterBase* SkillController::GetLowestHpOpponent() {
  CharacterBase* owner = Owner.Get();
  const GameManager* manager = GameManager::Instance();
  if (!owner || !manager) return Opponent.Get();
  return owner->IsEnemy ? manager->LowestHpPlayer(owner, false) : manager->LowestHpEnemy(owner, false);
}

CharacterBase* SkillController::GetNearestOpponentToPosition(Engine::Vector2 position) {
  if (!hasOpponents) return Opponent.Get();
  CharacterBase* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& handle : Opponents) {
    CharacterBase* candidate = handle.Get();
    if (!candidate || candidate->HP <= 0 || !candidate->IsMainCharacter || candidate->GoIntoScreen ||
        candidate->GoOutOfScreen)
      continue;
    const float distance = (candidate->Position2D() - position).magnitude();
    if (distance <= best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest ? nearest : Opponent.Get();
}

float SkillController::RollSkillDamage(CharacterBase& owner, bool& isCritical, bool noCritical) const {
  const float roll = owner.RandomDamage(EnumAttackType::AttackSkill, isCritical, noCritical);
  // Skill_DamagePercent is a plain factor: a roll of 50 at 0.35 gives 17.5 and deals 17, while a
  // roll of 2 gives 0.7, floors to 0 and is raised to 1.
  return std::max(std::floor(roll * Skill_DamagePercent), 1.0f);
}

float SkillController::KnockDirection(float ownerX, float targetX, const SkeletonController* targetRig) {
  const float direction = ownerX < targetX ? 1.0f : -1.0f;
  return targetRig && targetRig->IsFlipped ? -direction : direction;
}

// ---- a use's shared steps ----

void SkillController::PlaySkillClip(SkeletonController& rig) const {
  rig.SetAnimation(RelatedSkeletonAnimation, true, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
                   0.5f);
}

void SkillController::PlaySkillClip() const {
  if (SkeletonController* rig = OwnerRig()) PlaySkillClip(*rig);
}

void SkillController::PlayOneShot(const std::string& clip) {
  if (clip.empty()) return;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

std::optional<float> SkillController::WorldBossX(const CharacterBase& target) {
  const SkeletonController* rig = target.Skeleton.Get();
  if (!rig || !rig->isWorldBoss || !FighterNeighbours::WorldBossPosition2D) return std::nullopt;
  if (const std::optional<Engine::Vector2> boss = FighterNeighbours::WorldBossPosition2D()) return boss->x;
  return std::nullopt;
}

void SkillController::ArmSkillWeapon(WeaponController& weapon, CharacterBase* owner, float damage,
                                     const WeaponArming& arming) {
  weapon.ForcedDamage = true;
  weapon.ForcedDamageValue = damage;
  weapon.Parent = owner;
  weapon.IsHelperWeapon = true;
  // These tests ask whether a field was set, not whether it is true: a field holding false still
  // writes false to the weapon.
  if (arming.strong) weapon.ForcedStrong = *arming.strong;
  if (arming.fromSkill) weapon.isFromSkill = *arming.fromSkill;
  if (arming.hurt) weapon.ForcedHurt = *arming.hurt;
  if (arming.activeToDealDamage) weapon.IsForcedActiveToDealDamage = *arming.activeToDealDamage;
}

void SkillController::ArmOneHitPerOpponent(WeaponController& weapon,
                                           Engine::Delegate<void(CharacterBase*)>& afterHit) const {
  // The callbacks outlive this call, so they hold a handle and check it; a plain reference would
  // dangle once the weapon is destroyed.
  Engine::Handle<WeaponController> armed = &weapon;
  if (GameManager::CurrentGameType == GameType::SurvivalTower) {
    // One flag per entry of Opponents, lost handles included, so a flag's place matches the
    // indexHelper given below. With three opponents, a hit on the second leaves true, false, true.
    weapon.isForcedActiveToDealDamageList.assign(Opponents.size(), true);
    for (size_t i = 0; i < Opponents.size(); ++i)
      if (CharacterBase* opponent = Opponents[i].Get()) opponent->indexHelper = static_cast<int32_t>(i);
    afterHit = [armed](CharacterBase* hit) {
      WeaponController* w = armed.Get();
      // A negative indexHelper must be dropped before the cast, which would turn it into a huge
      // size_t.
      if (!w || !hit || hit->indexHelper < 0) return;
      const auto index = static_cast<size_t>(hit->indexHelper);
      if (index < w->isForcedActiveToDealDamageList.size()) w->isForcedActiveToDealDamageList[index] = false;
    };
  } else {
    // A list left from a tower fight would still hold back the hits.
    weapon.isForcedActiveToDealDamageList.clear();
    afterHit = [armed](CharacterBase*) {
      if (WeaponController* w = armed.Get()) w->IsForcedActiveToDealDamage = false;
    };
  }
}

}  // namespace Quenthal
