// Item Bombard: its level, the fighter's leaving and return, and the
// creatures released while it is away.
#include "combat/skills/SkillController_ItemBombard.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/BombardingItemController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "state/SharedManager.h"

namespace Quenthal {

void SkillController_ItemBombard::BaseSetup() {
  // The base update runs once at setup, before the shadow lookup. If no such sprite is found, the
  // handle stays empty and playSkillShadowAnimation returns without doing anything.
  BaseUpdate();
  // The shadow puff is the template's effect sprite "Shadow", if any.
  if (const Engine::Transform* shadow = GetTransform()->Find(SkillTemplates::EffectSpriteName("Shadow")))
    SpriteAnimator = shadow->GetGameObject()->GetComponent<Engine::SpriteAnimator>();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ItemBombard;
}

void SkillController_ItemBombard::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_ItemBombard::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  // A new level clears the time left of the skill; PlaySkill fills it again from Skill_Time.
  Skill_Timer = 0;
  Skills_Delay = data->Float("Delay");
  Skill_Time = data->Float("Time");
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_ItemBombard::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// Sends the owner out of the arena and starts the release of creatures. What is changed here on
// the owner, its body and the opponent is undone in StopSkill, so a new change needs its
// counterpart there.
void SkillController_ItemBombard::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced) || !parent) return;
  if (opponent) {
    if (SkeletonController* rig = opponent->Skeleton.Get()) rig->SetFlipX(false, false);
    // The opponent is turned to its unflipped side and held that way, since its target is about to
    // leave. StopSkill releases it.
    opponent->IsUpdateFlipSideLocked = true;
  }
  Skill_Timer = Skill_Time;
  Spawn_Timer = Skills_Delay;
  if (SkeletonController* rig = OwnerRig()) rig->SetAnimation(RelatedSkeletonAnimation, false, false, true, 1, 1);
  // The fighter's own place, not its rig's.
  positionBefore = parent->GetTransform()->Position();
  Engine::Rigidbody* body = parent->Body();
  // The body's constraints are saved before FreezeAll replaces them, because StopSkill puts back
  // exactly this value. Without a body, 0 is stored and not used as long as there is none.
  constraintsBefore = body ? body->Constraints() : 0;
  // The puff is placed from current positions, so it has to be played before the owner is moved
  // away.
  playSkillShadowAnimation(SpriteAnimator.Get(), true);
  const GameManager* fight = GameManager::Instance();
  // The waiting place lies left of the arena: a boundary of -900 and a distance of 300 would give
  // x -1200. Height and depth stay as they were.
  const float away = (fight ? fight->LeftBoundary : 0) - AwayDistance;
  parent->GetTransform()->SetPosition({away, positionBefore.y, positionBefore.z});
  if (body) body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
  // Opens the gate for Update and StopSkill, both of which return at once while this is true.
  isFinished = false;
  BombardingCreatures::Prune(spawnedItems);
  // The first creature comes at once, not after the first delay.
  spawnItem();
  parent->isControlsAvailable = false;
  parent->IsWhileBombarding = true;
  // Keeps the clamp off the owner while it waits beyond the boundary; StopSkill lifts this after
  // the position is restored.
  parent->ForcePreventClamp = true;
}

void SkillController_ItemBombard::playSkillShadowAnimation(Engine::SpriteAnimator* spriteAnimator, bool world) {
  const CharacterBase* owner = Owner.Get();
  if (!spriteAnimator || !owner) return;
  Engine::Transform* t = spriteAnimator->GetTransform();
  // Without a parent the puff stays where it was played when the owner moves on. With world false
  // it goes back under this object.
  t->SetParent(world ? nullptr : GetTransform(), true);
  t->SetPosition({GetTransform()->Position().x, owner->Y() - ShadowBelowOwner, t->Position().z});
  t->SetEulerZ(0);
  spriteAnimator->GetGameObject()->SetActive(true);
  spriteAnimator->Play();
}

void SkillController_ItemBombard::Update() {
  BaseUpdate();
  if (isFinished) return;
  // Both endings are passed in as callbacks: one stops the skill, the other releases the next
  // creature.
  BombardingCreatures::Step(Engine::Time::DeltaTime(), Skill_Timer, Spawn_Timer, [this] { StopSkill(); },
                            [this] { spawnItem(); });
}

void SkillController_ItemBombard::spawnItem() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  // Restarted on each release, so the creature released directly by PlaySkill is also followed by
  // a full delay.
  Spawn_Timer = Skills_Delay;
  PlayOneShot(ReleaseSound);
  bool isCritical = false;
  BombardingCreatures::Release release;
  release.damage = RollSkillDamage(*owner, isCritical);
  // One index picks both the height and the shadow, so that the two belong together.
  const int32_t k = SharedManager::RandomInt(0, static_cast<int32_t>(randomYPositions.size()));
  const CharacterBase* opponent = Opponent.Get();
  const float z = (opponent ? opponent->Position().z : owner->Position().z) - 5;
  release.skill = this;
  release.at = {BombardingCreatures::EntryX(-1), randomYPositions[static_cast<size_t>(k)], z};
  // The shadow shrinks with the place in the list, not with the y value, so the order of
  // randomYPositions matters. With a shrink of 0.1, index 0 gives 1 and index 2 gives 0.8.
  release.shadowScale = 1 - ShadowShrinkPerHeight * static_cast<float>(k);
  release.distance = Skill_Distance;
  // Negative x sends the creatures to the left, in line with the sign and the entry side used
  // here.
  release.velocity = {-minSpeed, 0, 0};
  release.sign = -1;
  release.owner = owner;
  release.target = Opponent.Get();
  BombardingCreatures::Launch(BombardingItemToInstantiate, release, spawnedItems);
}

void SkillController_ItemBombard::StopSkill() {
  // Also asked of every skill when its fighter dies: only a fighter away
  // has anything to come back from.
  if (isFinished) return;
  // Set before anything else, so that a second call made during the steps below returns at once.
  isFinished = true;
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (rig) rig->Idle(true);
  if (owner) {
    owner->isControlsAvailable = true;
    // The owner is put back first and its body gets its old constraints afterwards, so it is not
    // freed while still outside.
    owner->GetTransform()->SetPosition(positionBefore);
    if (Engine::Rigidbody* body = owner->Body()) body->SetConstraints(constraintsBefore);
  }
  // Played after the move, so this puff marks the place of the return.
  playSkillShadowAnimation(SpriteAnimator.Get(), true);
  if (rig) rig->Idle(true);
  if (owner) owner->IsWhileBombarding = false;
  destroyAllBombardingItems();
  if (CharacterBase* opponent = Opponent.Get()) opponent->IsUpdateFlipSideLocked = false;
  if (owner) {
    // Clamping is asked for again once the owner stands at its old place inside the arena.
    owner->UpdateClamp = true;
    owner->ForcePreventClamp = false;
  }
}

// Ends the creatures still in flight and skips those already gone. The list is not emptied here;
// PlaySkill prunes it before the next release.
void SkillController_ItemBombard::destroyAllBombardingItems() {
  for (const auto& handle : spawnedItems)
    if (BombardingItemController* item = handle.Get()) item->Explode(false);
}

void SkillController_ItemBombard::OnDestroy() {
  const CharacterBase* owner = Owner.Get();
  // A skill set rebuilt while the fighter is away brings it back first. An owner that is itself
  // being destroyed is left alone.
  if (!isFinished && owner && !owner->IsBeingDestroyed()) StopSkill();
  // Once played, the puff no longer hangs under this object and would remain after it, so it is
  // destroyed separately. One still under this object goes with it.
  if (Engine::SpriteAnimator* shadow = SpriteAnimator.Get())
    if (!shadow->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(shadow->GetGameObject());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
