// Item Throw: its level, the yeti boss's items, the lob towards the
// opponent and the burst at the item's end.
#include "combat/skills/SkillController_ItemThrow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/records/SoundEffects.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/ThrownItems.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

// BaseValues selects how a level that isn't learned is handled. If the file can't be loaded, the
// current values stay.
void SkillController_ItemThrow::SetAtLevel(int32_t level) {
  if (const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile))
    data->ApplyDamageSkillLevel(*this, level, SkillDataFile::Unlearned::BaseValues);
}

void SkillController_ItemThrow::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_ItemThrow::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ItemThrow;
}

// Only the yeti boss gets past this check; other fighters keep the template's items.
void SkillController_ItemThrow::AdditionalSetup(CharacterBase* character) {
  if (!character || character->BossID != YetiBossID) return;
  // Without its own item the yeti throws the template's (a logged content
  // error when the template was built).
  if (!Engine::Templates::Contains(YetiItemToThrowPrefab)) return;
  Engine::Transform* parent = nullptr;
  for (auto& slot : ItemsToThrow) {
    if (ThrowingItemController* old = slot.Get()) {
      // The parent is read before the old item is destroyed and carried on to later slots, so an
      // empty slot after a filled one still gets a parent.
      parent = old->GetTransform()->Parent();
      Engine::Object::Destroy(old->GetGameObject());
    }
    Engine::GameObject* made = Engine::Templates::Instantiate(YetiItemToThrowPrefab, parent);
    ThrowingItemController* item = made ? made->GetComponent<ThrowingItemController>() : nullptr;
    // A template without the item component leaves an empty slot, which a throw skips. The object
    // made is destroyed so that it doesn't linger without an owner.
    if (!item) {
      if (made) Engine::Object::Destroy(made);
      slot = nullptr;
      continue;
    }
    // Hidden until a throw launches it.
    made->SetActive(false);
    made->GetTransform()->SetLocalPosition({0, 0, 0});
    made->GetTransform()->SetLocalScale({YetiItemScale, YetiItemScale, YetiItemScale});
    slot = item;
  }
}

void SkillController_ItemThrow::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                          const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                          int32_t skillID, bool, bool, Callback, bool forced) {
  if (OpenUse(parent, opponent, opponents, skillID, forced)) itemThrow();
}

void SkillController_ItemThrow::itemThrow() {
  CharacterBase* owner = Owner.Get();
  const CharacterBase* target = Opponent.Get();
  if (!owner) return;
  PlayOneShot(SoundEffects::Spear_Throw_Throw);
  PlaySkillClip();
  // A computer thrower rolls no critical blow outside the asynchronous
  // multiplayer fight; the roll's critical result is not passed on anyway.
  bool isCritical = false;
  const bool noCritical = owner->IsComputerControlled() && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  const float damage = RollSkillDamage(*owner, isCritical, noCritical);
  // The lob lands where the opponent stands; without one it has nowhere to go.
  if (target) {
    // The target's x is read once per throw. An opponent who walks away afterwards isn't followed
    // and can leave the landing spot.
    const float destination = target->X();
    const Engine::Handle<SkillController_ItemThrow> self = this;
    // One end for both cases: the weapon calls it on a hit and the flight when it is over. The
    // handle covers a skill destroyed while items are in the air.
    const auto end = [self](int32_t index) {
      if (SkillController_ItemThrow* skill = self.Get()) skill->explodeItem(index, false);
    };
    for (size_t i = 0; i < ItemsToThrow.size(); ++i) {
      ThrowingItemController* item = ItemsToThrow[i].Get();
      if (!item) continue;
      const auto index = static_cast<int32_t>(i);
      if (WeaponController* weapon = item->Weapon.Get()) {
        ArmSkillWeapon(*weapon, owner, damage, {});
        // The index is handed back by the weapon on a hit, which tells explodeItem which item to
        // end.
        weapon->ParameterToPassToOnDealDamage = index;
        weapon->OnDealDamage = ThrownItems::OnItemHit([end](int32_t hit, CharacterBase*) { end(hit); });
      }
      // The speed equals the distance but is at least 500. A target 300 away is reached at 500
      // units a second in 0.6 s, one 900 away at 900 in 1 s. An opponent at the same x counts as
      // being to the left.
      const ThrownItems::Flight flight{.from = {owner->X(), owner->Y(), item->GetTransform()->Position().z},
                                       .direction = owner->X() < destination ? 1.0f : -1.0f,
                                       .speed = std::max(MinSpeed, std::fabs(destination - owner->X())),
                                       .horizontalOnly = false};
      ThrownItems::Launch(*item, index, flight, end);
      // Read after Launch, so that the arc starts from where the launch put the item and not from
      // its last resting place. These two values are local coordinates, while the start and
      // destination x come from the fighters.
      const Engine::Vector3 from = item->GetTransform()->LocalPosition();
      item->StartPositionX = owner->X();
      item->DestinationPositionX = destination;
      item->InitialPositionX = from.x;
      item->InitialPositionY = from.y;
    }
  }
  // Done with or without a target, so the thrower returns to idle even when nothing was launched.
  if (SkeletonController* rig = OwnerRig()) rig->Idle(true);
}

void SkillController_ItemThrow::explodeItem(int32_t index, bool) {
  ThrowingItemController* item = ThrownItems::At(ItemsToThrow, index);
  // A hit and the end of the flight can both arrive for one item; the second is ignored, so the
  // sound and the burst play once.
  if (!item || item->IsExploded) return;
  PlayOneShot(SoundEffects::Spear_Throw_Hit);
  item->IsExploded = true;
  item->GetGameObject()->SetActive(false);
  item->IsWhileThrow = false;
  Engine::SpriteAnimator* burst = item->ExplosionAnimator.Get();
  if (!burst) return;
  Engine::Transform* t = burst->GetTransform();
  burst->GetGameObject()->SetActive(true);
  // The item has just been hidden, and a burst left under it would be hidden too. It therefore
  // moves into the world and is placed where the item ended.
  t->SetParent(nullptr, true);
  const Engine::Vector3 at = item->GetTransform()->Position();
  t->SetPosition({at.x, at.y, at.z + ExplosionDepthOffset});
  burst->Play();
}

void SkillController_ItemThrow::OnDestroy() {
  // A burst stays in the world where its item ended.
  for (const auto& handle : ItemsToThrow)
    if (const ThrowingItemController* item = handle.Get())
      if (Engine::SpriteAnimator* burst = item->ExplosionAnimator.Get())
        if (!burst->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(burst->GetGameObject());
  // Comes after the loop, which reaches the bursts through their items.
  ThrownItems::DestroyOutside(ItemsToThrow, GetTransform());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
