// Shuriken Toss: the thrower's settings, the shurikens built once with
// their trails, the trails with each throw and hit, and the damage refresh.
#include "combat/skills/SkillController_ShurikenToss.h"

#include <algorithm>
#include <cmath>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/ThrowItemTemplate.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

// The speed offset is set before the base set-up, so the base can already read it. The other
// settings follow the base call and therefore win over anything it writes to the same fields.
void SkillController_ShurikenToss::BaseSetup() {
  randomSpeedOffset = 300;
  SkillController_ThrowObject::BaseSetup();
  forcedHurt = false;
  delayedIdle = true;
  delayBetweenThrows = 0.02f;
  UseCriticalHits = true;
  forcedStrong = true;
  hideOnHit = true;
  positionOffsetYInitial = -90;
  positionOffsetYPerItem = 40;
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ShurikenToss;
  // subscribedTo_ keeps a repeated set-up from subscribing twice, which would roll the damage
  // twice for each change. If there is no owner yet, a later call can still subscribe. The
  // delegate is kept as a field because OnDestroy has to remove the same one.
  if (CharacterBase* owner = Owner.Get(); owner && !subscribedTo_.Get()) {
    damageRefresh_ = Engine::Delegate<void(float)>::Bind(this, &SkillController_ShurikenToss::refreshDamage);
    owner->OnExternalDamageModificatorChanged += damageRefresh_;
    subscribedTo_ = owner;
  }
}

// The number of shurikens is settled by the first call: later calls skip the block even if the
// parent has changed. Building comes before the base PostSetup, so the base already finds the full
// ItemsToThrow.
void SkillController_ShurikenToss::PostSetup(CharacterBase* parent) {
  if (!isInitialized) {
    isMythic = parent && parent->isMythic;
    const SkeletonController* rig = parent ? parent->Skeleton.Get() : nullptr;
    // Both conditions must hold: a mythic fighter of another class, or one without a rig, gets
    // ShurikensCount. The remote parameter has 6 as its default.
    const bool mythicAssassin = isMythic && rig && rig->Type == EnumClass::Assassin;
    buildShurikens(mythicAssassin ? PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicShurikensKey,
                                                                                            MythicShurikensDefault)
                                  : ShurikensCount);
    isInitialized = true;
  }
  SkillController_ThrowObject::PostSetup(parent);
}

// The count includes the template's own shuriken, so a count of 6 makes five copies. Without a
// first item or with a count below 1 nothing is changed.
void SkillController_ShurikenToss::buildShurikens(int32_t count) {
  ThrowingItemController* first = ItemsToThrow.empty() ? nullptr : ItemsToThrow.front().Get();
  if (!first || count < 1) return;
  Engine::ParticleSystem* trail = Particles.empty() ? nullptr : Particles.front().Get();
  // The new list is gathered aside, because ItemsToThrow is still needed below to find the
  // template's surplus items.
  std::vector<Engine::Handle<ThrowingItemController>> items{first};
  // Entry i is shuriken i's renderer, the first one's too, so that a hit
  // hides the renderer of the shuriken that hit.
  if (first->GetTransform()->ChildCount() > 1)
    throwRendererParticles.emplace_back(first->GetTransform()->GetChild(1)->GetGameObject());
  for (int32_t i = 1; i < count; ++i) {
    // The template's trail is entry 0, so with one trail in the template copy i lands at entry i,
    // the index explodeItem uses. A template without a trail gets shurikens without trails.
    if (trail) Particles.emplace_back(ThrowItemTemplate::CopyTrail(*trail, trail->GetTransform()->Parent()));
    ThrowingItemController* copy = ThrowItemTemplate::CopyItem(*first, first->GetTransform()->Parent(), i);
    items.emplace_back(copy);
    if (copy->GetTransform()->ChildCount() > 1)
      throwRendererParticles.emplace_back(copy->GetTransform()->GetChild(1)->GetGameObject());
  }
  // Items the template had beyond the first are not thrown.
  for (size_t i = 1; i < ItemsToThrow.size(); ++i)
    if (ThrowingItemController* extra = ItemsToThrow[i].Get()) Engine::Object::Destroy(extra->GetGameObject());
  ItemsToThrow = std::move(items);
}

// If the data file can't be loaded, the current values stay as they are.
void SkillController_ShurikenToss::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  data->ApplyDamageSkillLevel(*this, level);
}

void SkillController_ShurikenToss::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                             const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                             int32_t skillID, bool flipX, bool world, Callback callback,
                                             bool forced) {
  SkillController_ThrowObject::PlaySkill(parent, opponent, opponents, skillID, flipX, world, std::move(callback),
                                         forced);
  // The opponent reacts and the indicator plays even when no shuriken flew.
  if (opponent) opponent->ReactToOpponentSkill(EnumSkillType::ShurikenToss, 0);
  if (Engine::ParticleSystem* indicator = indicatorParticle.Get()) indicator->Play();
}

// Only the trails are stopped here; the shurikens and their renderers keep their state.
void SkillController_ShurikenToss::StopSkill() {
  for (const auto& trail : Particles)
    if (Engine::ParticleSystem* particles = trail.Get()) particles->Stop();
}

// Restarts every trail and shows every renderer again, which undoes what explodeItem hid after
// earlier hits.
void SkillController_ShurikenToss::itemThrow() {
  SkillController_ThrowObject::itemThrow();
  for (const auto& trail : Particles)
    if (Engine::ParticleSystem* particles = trail.Get()) particles->Play();
  for (const auto& renderer : throwRendererParticles)
    if (Engine::GameObject* object = renderer.Get()) object->SetActive(true);
}

void SkillController_ShurikenToss::explodeItem(int32_t index, bool onFighter) {
  SkillController_ThrowObject::explodeItem(index, onFighter);
  // Trail and renderer are touched only for a hit on a fighter. The sign test has to come before
  // the cast to size_t.
  if (!onFighter || !hideOnHit || index < 0) return;
  const auto at = static_cast<size_t>(index);
  // Each list is checked on its own, since they can differ in length when the template lacks a
  // trail or a second child. Index 2 stops Particles[2] and hides throwRendererParticles[2].
  if (at < Particles.size())
    if (Engine::ParticleSystem* particles = Particles[at].Get()) particles->Stop();
  if (at < throwRendererParticles.size())
    if (Engine::GameObject* object = throwRendererParticles[at].Get()) object->SetActive(false);
}

// The new modifier's value is not used; it only signals that a fresh roll from the owner is due.
// Each shuriken gets its own roll, so their damage can differ within one throw.
void SkillController_ShurikenToss::refreshDamage(float) {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  for (const auto& handle : ItemsToThrow) {
    ThrowingItemController* item = handle.Get();
    WeaponController* weapon = item ? item->Weapon.Get() : nullptr;
    if (!weapon) continue;
    bool isCritical = false;
    const float roll = owner->RandomDamage(EnumAttackType::AttackSkill, isCritical, false);
    // Rounded down, but never below 1: a roll of 57 at 0.35 gives 19.95 and deals 19, while a roll
    // of 2 gives 0.7, which floors to 0 and is raised to 1.
    weapon->ForcedDamageValue = std::max(std::floor(roll * Skill_DamagePercent), 1.0f);
  }
}

// Unsubscribes from the fighter that was subscribed to, not from whoever Owner names by now. The
// delegate is bound to this object and must not stay behind on the fighter.
void SkillController_ShurikenToss::OnDestroy() {
  if (CharacterBase* owner = subscribedTo_.Get()) owner->OnExternalDamageModificatorChanged -= damageRefresh_;
  SkillController_ThrowObject::OnDestroy();
}

}  // namespace Quenthal
