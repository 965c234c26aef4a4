// The thrower: its level, the throw of its items one after the other, their
// hits and their removal past the arena's bounds.
#include "combat/skills/SkillController_ThrowObject.h"

#include <any>
#include <cmath>
#include <cstdlib>

#include "app/widgets/behaviours/OperationMotion.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/ThrownItems.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

void SkillController_ThrowObject::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ThrowIceCube;
  // Cleared first, so a setup outside real-time PvP, or one without a speed spread, does not keep
  // an old table and falls back to fresh draws in nextSpeed.
  randomFloatSpeeds.reset();
  if (!GameManager::IsRealTimePvP() || randomSpeedOffset == 0) return;
  // Both peers seed alike and so fly the same speeds; every later draw of
  // the fight continues from this seed.
  Engine::Random::InitState(SpeedTableSeed);
  std::vector<float> table;
  table.reserve(SpeedTableSize);
  for (int32_t i = 0; i < SpeedTableSize; ++i)
    table.push_back(SharedManager::RandomFloat(speed - randomSpeedOffset, speed + randomSpeedOffset));
  randomFloatSpeeds = std::move(table);
  randomFloatsSpeedIndex = 0;
}

void SkillController_ThrowObject::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_ThrowObject::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  // A file value of 150 becomes a factor of 1.5. Reading the base again each time keeps the
  // upgrade below from piling up over repeated calls.
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_CD = data->Float("CD");
  Skill_CD_Timer = 0;
  Skill_Time = data->Float("Time");
  // Level 4 passes 3 upgrades. Level 1 and everything below it, including -1, keep the base damage
  // and the plain cooldown.
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

void SkillController_ThrowObject::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_ThrowObject::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (OpenUse(parent, opponent, opponents, skillID, forced)) itemThrow();
}

// Rolls the throw once, then schedules one launch for each slot. The items leave one by one, so
// what they must share is gathered in shot beforehand.
void SkillController_ThrowObject::itemThrow() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  PlayOneShot(skillAudioClip);
  PlaySkillClip();

  const SkeletonController* rig = OwnerRig();
  Throw shot;
  // Damage, critical result and direction are settled now and copied into the callback. An owner
  // who turns between two launches does not split the throw, though each item still starts from
  // where the owner stands at its own launch.
  shot.damage = RollSkillDamage(*owner, shot.isCritical);
  shot.direction = rig && rig->IsFlipped ? -1.0f : 1.0f;
  shot.height = positionOffsetYInitial;

  // The central game state holds the launches: they must outlive the clip
  // and the rig's own waits, but not this skill.
  Engine::Behaviour* host = SharedManager::Instance();
  // Without the central state the skill hosts the waits itself.
  if (!host) host = this;
  const Engine::Handle<SkillController_ThrowObject> self = this;
  const Engine::Delegate<void(int32_t)> launch([self, shot](int32_t index) {
    if (SkillController_ThrowObject* skill = self.Get()) skill->throwItem(index, shot);
  });
  // The slot number sets the delay: with a gap of 0.2 s, slots 0, 1 and 2 leave after 0, 0.2 and
  // 0.4 s. The index travels as the wait's parameter, so one delegate serves all of them.
  for (size_t i = 0; i < ItemsToThrow.size(); ++i)
    VARNUtils::WaitForSecondsGlobalParam<int32_t>(host, delayBetweenThrows * static_cast<float>(i), launch,
                                                  static_cast<int32_t>(i));

  if (!delayedIdle) {
    if (SkeletonController* idle = OwnerRig()) idle->Idle(true);
    return;
  }
  // Here the throwing clip is held for timeToIdle. This wait is separate from the launches, so
  // changing one timing does not move the other.
  VARNUtils::WaitForSecondsGlobal(this, timeToIdle, [self] {
    if (SkillController_ThrowObject* skill = self.Get())
      if (SkeletonController* idle = skill->OwnerRig()) idle->Idle(true);
  });
}

float SkillController_ThrowObject::nextSpeed() {
  if (randomFloatSpeeds && !randomFloatSpeeds->empty()) {
    // The index moves before it is read and wraps at the end. A table of three is read as 1, 2, 0,
    // 1, so entry 0 comes last in each round. Peers stay in step only while they launch the same
    // number of items.
    randomFloatsSpeedIndex = (randomFloatsSpeedIndex + 1) % static_cast<int32_t>(randomFloatSpeeds->size());
    return (*randomFloatSpeeds)[static_cast<size_t>(randomFloatsSpeedIndex)];
  }
  return SharedManager::RandomFloat(speed - randomSpeedOffset, speed + randomSpeedOffset);
}

void SkillController_ThrowObject::throwItem(int32_t index, const Throw& shot) {
  CharacterBase* owner = Owner.Get();
  ThrowingItemController* item = ThrownItems::At(ItemsToThrow, index);
  // This runs after a wait, so the owner or the item may have gone since the throw was scheduled.
  if (!owner || !item) return;
  const Engine::Handle<SkillController_ThrowObject> self = this;
  if (WeaponController* weapon = item->Weapon.Get()) {
    // Armed anew for every launch, because a hit that lets the item fly on leaves
    // IsForcedActiveToDealDamage off.
    ArmSkillWeapon(*weapon, owner, shot.damage,
                   {.strong = forcedStrong, .hurt = forcedHurt, .fromSkill = true, .activeToDealDamage = true});
    if (UseCriticalHits) weapon->ForcedCritical = shot.isCritical;
    weapon->ParameterToPassToOnDealDamage = index;
    weapon->OnDealDamage = [self](const std::any& parameter, CharacterBase*) {
      SkillController_ThrowObject* skill = self.Get();
      // The pointer form of any_cast gives null for a parameter of another type instead of
      // throwing, and such a hit is ignored.
      if (const int32_t* hit = std::any_cast<int32_t>(&parameter); skill && hit) skill->explodeItem(*hit, true);
    };
  }
  // Without this reset, explodeItem would ignore a pooled item that had already ended once.
  item->IsExploded = false;
  item->Direction = shot.direction;
  item->HorizontalOnly = true;
  item->IsWhileThrow = true;
  item->Speed = nextSpeed();

  Engine::Transform* t = item->GetTransform();
  t->SetParent(nullptr, true);
  // Heights repeat in stacks: if HeightsPerStack were 3, items 0 to 5 would be raised by 0, 1, 2,
  // 0, 1 and 2 steps of positionOffsetYPerItem.
  const float y = owner->Y() + shot.height + positionOffsetYPerItem * static_cast<float>(index % HeightsPerStack);
  t->SetPosition({owner->X(), y, ItemDepth});
  t->SetEulerZ(0);
  // Shown only after it has been detached and placed, so it does not appear for a moment where its
  // last flight ended.
  item->GetGameObject()->SetActive(true);
  item->ParameterToPass = index;
  item->OnDistancePassed = [self](int32_t passed) {
    if (SkillController_ThrowObject* skill = self.Get()) skill->explodeItem(passed, false);
  };

  Engine::Sprite* look = item->baseSprite.Get();
  if (useFlip && look) {
    const bool toLeft = shot.direction < 0;
    if (auto* spin = look->GetGameObject()->GetComponent<Operation_Object_Rotate>())
      spin->Rotation.z = std::fabs(spin->Rotation.z) * (toLeft ? 1.0f : -1.0f);
    look->SetFlipY(toLeft);
  }
}

void SkillController_ThrowObject::Update() {
  BaseUpdate();
  checkItems();
}

// Items that miss, and those that flew on after a hit, are removed here without a hit sound or an
// effect.
void SkillController_ThrowObject::checkItems() {
  for (const int32_t index : ThrownItems::PastArena(ItemsToThrow, distanceAfterBoundaryToRemove)) {
    StopSkill();
    explodeItem(index, false);
  }
}

void SkillController_ThrowObject::explodeItem(int32_t index, bool onFighter) {
  ThrowingItemController* item = ThrownItems::At(ItemsToThrow, index);
  if (!item || item->IsExploded) return;
  if (onFighter) {
    PlayOneShot(additional_skillAudioClip);
    if (!hideOnHit) {
      // It flies on, harmless, until it leaves the arena.
      if (WeaponController* weapon = item->Weapon.Get()) weapon->IsForcedActiveToDealDamage = false;
      applyEffectOnTarget(*item);
      // IsExploded stays false on this path, so the later removal past the bounds still gets
      // through the check at the top and hides the item.
      return;
    }
  }
  item->IsExploded = true;
  item->GetGameObject()->SetActive(false);
  item->IsWhileThrow = false;
  // The item is already marked as ended, so an effect that leads back here for the same item
  // cannot end it twice.
  if (onFighter) applyEffectOnTarget(*item);
}

void SkillController_ThrowObject::applyEffectOnTarget(const ThrowingItemController& item) {
  const Engine::Vector3 at = item.GetTransform()->Position();
  CharacterBase* target = GetNearestOpponentToPosition({at.x, at.y});
  const SkeletonController* rig = target ? target->Skeleton.Get() : nullptr;
  // The effect goes to the opponent nearest the item, which may not be the one it struck. Unlike
  // the ice cube's freeze, it needs a rig. Passing a pointer picks the overload that acts on a
  // fighter, not this one again.
  if (target && rig && !rig->IsWhileDying && target->HP > 0) applyEffectOnTarget(target);
}

// Launches may still be waiting on the central host at this point; their handle to this skill
// comes up empty, so they throw nothing.
void SkillController_ThrowObject::OnDestroy() {
  // A thrown item hangs in the world with no parent: a rebuilt skill set
  // must not leave it behind, still armed.
  ThrownItems::DestroyOutside(ItemsToThrow, GetTransform());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
