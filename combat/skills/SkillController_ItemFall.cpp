// Item Fall, Item Fall 2 and A_ZombieFall: their levels and looks, the dust,
// the drop of the row of items and each item's landing.
#include "combat/skills/SkillController_ItemFall.h"

#include <algorithm>
#include <any>
#include <string>

#include <fmt/format.h>

#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/FallingItemController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

// An empty or expired handle is skipped, so items without a particle system go through the same
// calls. The object is switched on before the system plays.
void Activate(const Engine::Handle<Engine::ParticleSystem>& handle) {
  if (Engine::ParticleSystem* particles = handle.Get()) {
    particles->GetGameObject()->SetActive(true);
    particles->Play();
  }
}

void Deactivate(const Engine::Handle<Engine::ParticleSystem>& handle) {
  if (Engine::ParticleSystem* particles = handle.Get()) particles->GetGameObject()->SetActive(false);
}

void EnableCollider(FallingItemController& item, bool enabled) {
  if (Engine::BoxCollider* box = item.collider.Get()) box->SetEnabled(enabled);
}

}  // namespace

// ---- level and set-up ----

std::string SkillController_ItemFall::DataFilePath() const {
  // The format string is a runtime value to fmt, hence fmt::runtime. ItemFall gives
  // "DefaultJSON/default_json_skill_itemfall" and any other type the itemfall2 file, so a variant
  // with data of its own must override this.
  return fmt::format(fmt::runtime(DataFileFormat), SkillType == EnumSkillType::ItemFall ? "itemfall" : "itemfall2");
}

// The path comes from the virtual DataFilePath, so the talisman's variant loads its own file
// through this same method. When the file can't be loaded, the current values stay.
void SkillController_ItemFall::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (data) data->ApplyDamageSkillLevel(*this, level);
}

// Adds to the current percentage, so applying the same increase twice counts twice.
void SkillController_ItemFall::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// SkillType must be set before this runs, since it picks the clip here and the data file and looks
// later.
void SkillController_ItemFall::BaseSetup() {
  BaseUpdate();
  findDust();
  RelatedSkeletonAnimation = SkillType == EnumSkillType::ItemFall ? EnumSkeletonAnimation::Skill_ItemFall
                                                                  : EnumSkeletonAnimation::Skill_ItemFall2;
}

void SkillController_ItemFall::findDust() {
  // The dust clouds are the template's effect sprites 0, 1, ...
  SpriteAnimators_Skill.clear();
  // Stops at the first index without an animator: with sprites 0, 1 and 3, only 0 and 1 are taken.
  // The search covers this object's children, so it must run while the clouds still hang here and
  // not in the world.
  for (int32_t i = 0;; ++i) {
    const Engine::Transform* dust = GetTransform()->Find(SkillTemplates::EffectSpriteName(std::to_string(i)));
    auto* animator = dust ? dust->GetGameObject()->GetComponent<Engine::SpriteAnimator>() : nullptr;
    if (!animator) break;
    SpriteAnimators_Skill.emplace_back(animator);
  }
}

void SkillController_ItemFall::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
  const char* prefix = SkillType == EnumSkillType::ItemFall ? "itemfall1_" : "itemfall2_";
  for (const auto& handle : ItemsToFall) {
    const FallingItemController* item = handle.Get();
    Engine::Sprite* sprite = item ? item->spriteRenderer.Get() : nullptr;
    // An item without a sprite or a sprite collection keeps the look it has.
    if (!sprite || !sprite->Collection()) continue;
    // A look only: the presentation stream.
    const int32_t variant = Engine::PresentationRandom::Range(1, std::max(itemfallSpriteCount, 1) + 1);
    // Variants are numbered from 1. A count of 3 draws with the bounds 1 and 4; a count of 0 or
    // less is treated as 1, so a name is always formed.
    sprite->SetSprite(sprite->Collection(), fmt::format("{}{}", prefix, variant));
  }
}

// ---- the drop ----

void SkillController_ItemFall::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                         const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                         int32_t skillID, bool, bool world, Callback, bool forced) {
  // A refused use ends here, before any dust, timer or loss of controls.
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  playSkillItemFallAnimation(false, world);
  const Engine::Handle<SkillController_ItemFall> self = this;
  // The timer holds a handle and not a bare pointer, because the skill may be destroyed within the
  // second.
  VARNUtils::WaitForSecondsGlobal(this, ControlsBackDelay, [self] {
    if (SkillController_ItemFall* skill = self.Get()) skill->giveControlsBack();
  });
  itemFall();
}

// Reached from the timer and from a landing. Clearing isWhileDrop_ also tells OnDestroy that the
// controls are no longer this drop's to return.
void SkillController_ItemFall::giveControlsBack() {
  isWhileDrop_ = false;
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
}

void SkillController_ItemFall::playSkillItemFallAnimation(bool, bool world) {
  for (size_t i = 0; i < SpriteAnimators_Skill.size(); ++i) {
    Engine::SpriteAnimator* dust = SpriteAnimators_Skill[i].Get();
    if (!dust) continue;
    // The clouds are reused, so one that still plays from the last use is stopped before it is
    // moved and started again.
    dust->Stop();
    // In the world the cloud stays where it rose; otherwise it goes back under the skill and moves
    // with it. The position is set afterwards, once the parent is settled.
    dust->GetTransform()->SetParent(world ? nullptr : GetTransform(), true);
    setDustAnimatorPosition(*dust);
    // The two clouds rise to either side.
    if (auto* sprite = dust->GetGameObject()->GetComponent<Engine::Sprite>()) sprite->SetFlipX(i == 0);
    dust->GetGameObject()->SetActive(true);
    dust->Play();
  }
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = false;
}

// The height is fixed whatever the fighter's own y is; only x follows the skill, and z is kept.
// The talisman's variant overrides this to follow the shadow.
void SkillController_ItemFall::setDustAnimatorPosition(Engine::SpriteAnimator& animator) {
  Engine::Transform* t = animator.GetTransform();
  t->SetPosition({GetTransform()->Position().x, DustY, t->Position().z});
}

void SkillController_ItemFall::playSkeletonAnimation() { PlaySkillClip(); }

void SkillController_ItemFall::itemFall() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  PlayOneShot(skillAudioClip);
  owner->isControlsAvailable = false;
  owner->IsUpdateFlipSideLocked = true;
  isWhileDrop_ = true;
  playSkeletonAnimation();
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(ShakeStrength, ShakeTime);

  Drop drop;
  // A computer fighter rolls no critical blow, except in the MultiPlayer mode.
  const bool noCritical = owner->IsComputerControlled() && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  // One roll serves the whole row: the Drop is copied into the delayed calls below, so each item
  // deals the same damage however late it falls.
  drop.damage = RollSkillDamage(*owner, drop.isCritical, noCritical);
  const SkeletonController* rig = OwnerRig();
  // The side is read once, before the first item drops, so the row stays on one side even if the
  // rig turns meanwhile. Without a rig it counts as not flipped.
  IsFlipped = rig && rig->IsFlipped;

  const Engine::Handle<SkillController_ItemFall> self = this;
  const Engine::Delegate<void(int32_t)> dropOne([self, drop](int32_t index) {
    if (SkillController_ItemFall* skill = self.Get()) skill->dropItem(index, drop);
  });
  // Sprites and colliders are switched back on here because explodeItem switched them off at the
  // last landing. Drops start 0.12 s apart: items 0, 1 and 2 after 0, 0.12 and 0.24 s.
  for (size_t i = 0; i < ItemsToFall.size(); ++i) {
    FallingItemController* item = ItemsToFall[i].Get();
    if (!item) continue;
    if (Engine::Transform* sprite = item->spriteObject.Get()) sprite->GetGameObject()->SetActive(true);
    EnableCollider(*item, true);
    VARNUtils::WaitForSecondsGlobalParam<int32_t>(this, ItemsGap * static_cast<float>(i), dropOne,
                                                  static_cast<int32_t>(i));
  }
}

// Runs after a delay, so the owner and the item are looked up again and a missing one ends the
// drop. A negative index turns into a huge size_t and fails the bounds test.
void SkillController_ItemFall::dropItem(int32_t index, const Drop& drop) {
  CharacterBase* owner = Owner.Get();
  const auto at = static_cast<size_t>(index);
  FallingItemController* item = at < ItemsToFall.size() ? ItemsToFall[at].Get() : nullptr;
  if (!owner || !item) return;
  Engine::Transform* t = item->GetTransform();
  // Detached, the item falls straight down in the world and doesn't follow a fighter who walks on.
  t->SetParent(nullptr, true);
  const Engine::Handle<SkillController_ItemFall> self = this;
  if (WeaponController* weapon = item->Weapon.Get()) {
    ArmSkillWeapon(*weapon, owner, drop.damage, {});
    if (UseCriticalHits) weapon->ForcedCritical = drop.isCritical;
    // The index travels through the weapon as a std::any and comes back in the callback. It must
    // be stored as exactly int32_t: the pointer form of any_cast gives null for another type, and
    // the hit would then not end the item.
    weapon->ParameterToPassToOnDealDamage = index;
    weapon->OnDealDamage = [self](const std::any& parameter, CharacterBase*) {
      SkillController_ItemFall* skill = self.Get();
      if (const int32_t* hit = std::any_cast<int32_t>(&parameter); skill && hit) skill->explodeItem(*hit, true);
    };
  }
  // Must be cleared on each drop, or explodeItem would return at once and a reused item would
  // never end.
  item->IsExploded = false;
  EnableCollider(*item, true);
  if (Engine::Transform* sprite = item->spriteObject.Get()) {
    sprite->SetLocalScale({1, 1, 1});
    sprite->SetLocalPosition({0, 0, 0});
  }
  const auto count = static_cast<int32_t>(ItemsToFall.size());
  // The place counts from 1 at the fighter's side. With five items, index 0 takes place 1, or
  // place 5 when IsFromBack is set, so the row then fills from the far end.
  const float place = static_cast<float>(IsFromBack ? count - index : index + 1);
  const float side = IsFlipped ? -1.0f : 1.0f;
  item->SetFlipX(IsFlipped);
  // With the fighter at x 100, a shift of 0 and a distance of 35, items 0 and 1 fall at 135 and
  // 170, or at 65 and 30 when flipped. A positive shift moves the row back against the facing: 20
  // gives 115 for item 0.
  const float x = GetTransform()->Position().x + (IsFlipped ? shift : -shift) + DistanceBetweenItems * side * place;
  t->SetPosition({x, owner->Y() + startPositionY, ItemDepth});
  // The talisman's variant sets both bounds to the same value, so its size doesn't vary. The scale
  // applies to the whole item and not only to its sprite.
  const float k = SkillType == EnumSkillType::ItemFall2 ? ItemFall2Scale : Engine::Random::Range(minScale, maxScale);
  t->SetLocalScale({k, k, 1});
  // Switched on only after it is armed, placed and scaled, so it doesn't appear at its last
  // landing spot.
  item->GetGameObject()->SetActive(true);
  item->ParameterToPass = index;
  // The floor landing. It may come after the item has already burst on a fighter; the controls are
  // still checked then, and explodeItem ignores the second end.
  item->OnDistancePassed = [self](int32_t landed) {
    SkillController_ItemFall* skill = self.Get();
    if (!skill) return;
    if (CharacterBase* f = skill->Owner.Get(); f && !f->IsControlsAvailable()) {
      skill->giveControlsBack();
      f->IsUpdateFlipSideLocked = false;
    }
    skill->explodeItem(landed, false);
  };
}

void SkillController_ItemFall::explodeItem(int32_t index, bool onPlayer) {
  const auto at = static_cast<size_t>(index);
  FallingItemController* item = index >= 0 && at < ItemsToFall.size() ? ItemsToFall[at].Get() : nullptr;
  // A hit and a landing can both report the same item. The first one wins and decides whether the
  // floor effects play.
  if (!item || item->IsExploded) return;
  if (SkillType == EnumSkillType::A_ZombieFall) PlayOneShot(onPlayer ? additional_skillAudioClip : additional_skill2AudioClip);
  item->IsExploded = true;
  // A spent item must not strike again while its effects are still showing.
  EnableCollider(*item, false);
  Activate(item->ParticleSystem);
  if (!onPlayer) Activate(item->ParticleSystem2);
  Engine::Animation* landing = item->SkillAnimator.Get();
  if (landing) landing->Play();
  if (Engine::SpriteAnimator* burst = item->SpriteAniamtor.Get()) {
    burst->GetGameObject()->SetActive(true);
    burst->Play();
  }
  // The item's object stays active for two seconds so that its effects can be seen, and is then
  // hidden whole. Only an item with a landing animation gets this delayed clean-up.
  if (landing) {
    const Engine::Handle<FallingItemController> landed = item;
    VARNUtils::WaitForSecondsGlobal(this, EffectsTime, [landed, onPlayer] {
      FallingItemController* done = landed.Get();
      if (!done) return;
      if (Engine::Animation* animation = done->SkillAnimator.Get()) animation->Stop();
      Deactivate(done->ParticleSystem);
      if (!onPlayer) Deactivate(done->ParticleSystem2);
      done->GetGameObject()->SetActive(false);
    });
  }
  // Only the picture disappears at once; the effects belong to the item and need it active.
  if (Engine::Transform* sprite = item->spriteObject.Get()) sprite->GetGameObject()->SetActive(false);
  EnableCollider(*item, false);
}

void SkillController_ItemFall::OnDestroy() {
  // Only a drop that still holds the controls returns them, so a lock taken later by something
  // else is left alone.
  if (isWhileDrop_)
    if (CharacterBase* owner = Owner.Get()) {
      owner->isControlsAvailable = true;
      owner->IsUpdateFlipSideLocked = false;
    }
  // Dropped items and shown dust hang in the world, not under this object.
  const Engine::Transform* self = GetTransform();
  for (const auto& handle : ItemsToFall)
    if (FallingItemController* item = handle.Get(); item && !item->GetTransform()->IsChildOf(self))
      Engine::Object::Destroy(item->GetGameObject());
  for (const auto& handle : SpriteAnimators_Skill)
    if (Engine::SpriteAnimator* dust = handle.Get(); dust && !dust->GetTransform()->IsChildOf(self))
      Engine::Object::Destroy(dust->GetGameObject());
  // The base runs last, after the handles to the items and the dust have been used.
  SkillController::OnDestroy();
}

// ---- the talisman's variant ----

void SkillController_A_ZombieFall::BaseSetup() {
  UseCriticalHits = true;
  // Set here without the parent class's BaseSetup, which would pick the Item Fall 2 clip for this
  // type.
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_ZombieFall;
  BaseUpdate();
  findDust();
  minScale = maxScale = ZombieScale;
  UseVO = false;
}

// Leaves out the parent class's choice of a random sprite, which would use the itemfall2_ names.
void SkillController_A_ZombieFall::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_A_ZombieFall::setDustAnimatorPosition(Engine::SpriteAnimator& animator) {
  const SkeletonController* rig = OwnerRig();
  const Engine::GameObject* shadow = rig ? rig->BlobShadow.Get() : nullptr;
  const CharacterBase* owner = Owner.Get();
  // Falls back from the blob shadow to the owner's y, then to 0. A shadow at y -150 puts the dust
  // at -30.
  const float shadowY = shadow ? shadow->GetTransform()->Position().y : (owner ? owner->Y() : 0);
  Engine::Transform* t = animator.GetTransform();
  t->SetPosition({GetTransform()->Position().x, shadowY + DustOverShadow, t->Position().z});
}

void SkillController_A_ZombieFall::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                             const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                             int32_t skillID, bool flipX, bool world, Callback callback, bool forced) {
  // Checked here as well as in the base call, because the items are detached below and a skill
  // that isn't ready must leave them in place.
  if (!IsSkillReady() && !forced) return;
  // Taken from the parameter, since Owner may not yet be set for this use.
  const float y = (parent ? parent->Y() : 0) + startPositionY;
  for (const auto& handle : ItemsToFall)
    if (FallingItemController* item = handle.Get()) {
      Engine::Transform* t = item->GetTransform();
      t->SetParent(nullptr, true);
      // Only height and depth are set here. The x is a leftover until dropItem places each item in
      // the row.
      t->SetPosition({t->Position().x, y, ItemDepth});
    }
  SkillController_ItemFall::PlaySkill(parent, opponent, opponents, skillID, flipX, world, std::move(callback), forced);
  // Answers only a computer-controlled opponent, by its own chance.
  if (opponent) opponent->ReactToOpponentSkill(EnumSkillType::A_ZombieFall, 0);
}

}  // namespace Quenthal
