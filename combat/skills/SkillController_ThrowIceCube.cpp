// The ice cube throws: their levels, the launch of the cubes, their ends
// and the freeze of the opponent nearest to a cube that struck.
#include "combat/skills/SkillController_ThrowIceCube.h"

#include <optional>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/ThrownItems.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

void SkillController_ThrowIceCube::readLevel(const char* file, int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(file);
  if (!data) return;
  Skill_Time = data->Float("Time");
  data->ApplyDamageSkillLevel(*this, level, SkillDataFile::Unlearned::BaseValues);
}

// DataFile is a static constant and is not looked up virtually: here it names this class's file. A
// derived throw with its own file has to override SetAtLevel and pass its own path, as
// A_GlacialCube does.
void SkillController_ThrowIceCube::SetAtLevel(int32_t level) { readLevel(DataFile, level); }

void SkillController_ThrowIceCube::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // Adds to the current percentage, so it must follow a reload of the base value; repeated calls
  // would stack.
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_ThrowIceCube::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ThrowIceCube;
}

void SkillController_ThrowIceCube::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                             const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                             int32_t skillID, bool, bool, Callback, bool forced) {
  // itemThrow is virtual, so an accepted use of a derived throw runs that class's launch. A
  // refused use throws nothing.
  if (OpenUse(parent, opponent, opponents, skillID, forced)) itemThrow();
}

void SkillController_ThrowIceCube::itemThrow() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  PlayOneShot(skillAudioClip);
  PlaySkillClip();
  bool isCritical = false;
  // One roll serves the whole throw: all cubes carry the same damage and the same critical result.
  const float damage = RollSkillDamage(*owner, isCritical);
  const SkeletonController* rig = OwnerRig();
  // The flight is fixed at launch from the owner's place and facing. An owner at y = 20 sends the
  // cubes along y = -30; without a rig they go right.
  const ThrownItems::Flight flight{.from = {owner->X(), owner->Y() + HeightOffset, ItemDepth},
                                   .direction = rig && rig->IsFlipped ? -1.0f : 1.0f,
                                   .speed = speed,
                                   .horizontalOnly = true};
  const Engine::Handle<SkillController_ThrowIceCube> self = this;
  for (size_t i = 0; i < ItemsToThrow.size(); ++i) {
    ThrowingItemController* item = ItemsToThrow[i].Get();
    // Empty slots are skipped but still use up their index, so an index passed to a callback
    // refers to the same slot in ItemsToThrow.
    if (!item) continue;
    const auto index = static_cast<int32_t>(i);
    if (WeaponController* weapon = item->Weapon.Get()) {
      ArmSkillWeapon(*weapon, owner, damage, {});
      // Written for a non-critical roll as well, so the result of an earlier throw does not linger
      // on the pooled weapon.
      if (UseCriticalHits) weapon->ForcedCritical = isCritical;
      weapon->ParameterToPassToOnDealDamage = index;
      weapon->freezeTimeOnHit = GetTime();
      // The callbacks hold a handle, not a bare pointer, so a hit reported after the skill is gone
      // does nothing.
      weapon->OnDealDamage = ThrownItems::OnItemHit([self](int32_t hit, CharacterBase*) {
        if (SkillController_ThrowIceCube* skill = self.Get()) skill->explodeItem(hit, true);
      });
    }
    ThrownItems::Launch(*item, index, flight, [self](int passed) {
      if (SkillController_ThrowIceCube* skill = self.Get()) skill->explodeItem(passed, false);
    });
  }
  if (SkeletonController* idle = OwnerRig()) idle->Idle(true);
}

void SkillController_ThrowIceCube::Update() {
  BaseUpdate();
  updateThrownItems();
}

void SkillController_ThrowIceCube::updateThrownItems() {
  for (const int32_t index : ThrownItems::PastArena(ItemsToThrow, distanceAfterBoundaryToRemove)) {
    // In the base class this call does nothing; it is there for overrides such as A_GlacialCube,
    // which stops its particles here.
    StopSkill();
    explodeItem(index, false);
  }
}

void SkillController_ThrowIceCube::explodeItem(int32_t index, bool onPlayer) {
  ThrowingItemController* item = ThrownItems::At(ItemsToThrow, index);
  // A cube can be reported both as a hit and as out of bounds. The first report wins, and the flag
  // is raised before the other changes so that a nested call also finds the cube ended.
  if (!item || item->IsExploded) return;
  item->IsExploded = true;
  item->GetGameObject()->SetActive(false);
  item->IsWhileThrow = false;
  // Runs after the cube is hidden; its transform still holds the place where it struck, which
  // freezeTarget needs.
  if (onPlayer) freezeTarget(*item);
}

void SkillController_ThrowIceCube::freezeTarget(const ThrowingItemController& item) {
  const Engine::Vector3 at = item.GetTransform()->Position();
  CharacterBase* target = GetNearestOpponentToPosition({at.x, at.y});
  const SkeletonController* rig = target ? target->Skeleton.Get() : nullptr;
  // A fighter that is dying or has no health left is not frozen. A target without a rig passes the
  // dying check and is judged by its health alone.
  if (!target || (rig && rig->IsWhileDying) || target->HP <= 0) return;
  target->Freeze(Owner.Get(), Skill_Time);
}

void SkillController_ThrowIceCube::OnDestroy() {
  // A thrown cube hangs in the world with no parent: a rebuilt skill set
  // must not leave it behind, still armed.
  ThrownItems::DestroyOutside(ItemsToThrow, GetTransform());
  // The base clean-up comes last, once the cubes outside this object's hierarchy have been dealt
  // with.
  SkillController::OnDestroy();
}

// ---- the Ice talisman ----

void SkillController_A_GlacialCube::SetAtLevel(int32_t level) { readLevel(DataFile, level); }

// Replaces the base setup instead of calling it, so the BaseUpdate call is repeated here.
// UseCriticalHits makes the shared itemThrow write the rolled result into each cube's weapon.
void SkillController_A_GlacialCube::BaseSetup() {
  UseCriticalHits = true;
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_GlacialCube;
  BaseUpdate();
  UseVO = false;
}

void SkillController_A_GlacialCube::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                              const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                              int32_t skillID, bool flipX, bool world, Callback callback,
                                              bool forced) {
  SkillController_ThrowIceCube::PlaySkill(parent, opponent, opponents, skillID, flipX, world, std::move(callback),
                                          forced);
  // Rolled even when no cube flew; only a computer opponent answers.
  if (opponent) opponent->ReactToOpponentSkill(EnumSkillType::A_GlacialCube, 0);
}

// Ends only the trail: cubes already launched keep flying until they hit or leave the arena.
void SkillController_A_GlacialCube::StopSkill() {
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
}

void SkillController_A_GlacialCube::itemThrow() {
  SkillController_ThrowIceCube::itemThrow();
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Play();
}

// Hits and removals both arrive here through the virtual call, so the trail is stopped in either
// case, even when the base call finds the cube already ended.
void SkillController_A_GlacialCube::explodeItem(int32_t index, bool onPlayer) {
  SkillController_ThrowIceCube::explodeItem(index, onPlayer);
  if (Engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
}

}  // namespace Quenthal
