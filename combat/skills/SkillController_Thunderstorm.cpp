// Thunderstorm: its level, and the strikes on the opposing team.
#include "combat/skills/SkillController_Thunderstorm.h"

#include <optional>
#include <vector>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;

}  // namespace

void SkillController_Thunderstorm::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Thunderstorm;
}

// SetAtLevel runs before ApplyItemsStats because it overwrites the damage share and the cool-down
// with the file's values. Without a parent the storm counts as not mythic.
void SkillController_Thunderstorm::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  isMythic = parent && parent->isMythic;
  ApplyItemsStats(parent);
}

// When the data file can't be loaded, the skill keeps the numbers it had. Otherwise
// ApplyDamageSkillLevel calls back into PerUpgradeIncrease for levels above 1.
void SkillController_Thunderstorm::SetAtLevel(int32_t level) {
  if (const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile)) data->ApplyDamageSkillLevel(*this, level);
}

// Here level is the number of steps above level 1, so a skill at level 3 passes 2. Only the damage
// share grows; the cool-down stays at the file's value.
void SkillController_Thunderstorm::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_Thunderstorm::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                             const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                             int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  freezeTarget(false);
  PlaySkillClip();
}

// doubleShot marks the follow-up strike. It keeps that strike from scheduling further ones, which
// would otherwise go on without end.
void SkillController_Thunderstorm::freezeTarget(bool doubleShot) {
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance())
    camera->PlayFlashEffect_PingPong(FlashTime, 0, FlashTo);
  CharacterBase* owner = Owner.Get();
  const GameManager* fight = GameManager::Instance();
  if (!owner || !fight) return;
  // A copy: a strike may change the fight's lists.
  const std::vector<Engine::Handle<CharacterBase>> targets = owner->IsEnemy ? fight->Players : fight->Enemies;
  SkeletonController* rig = OwnerRig();
  const float damage = Skill_DamagePercent * Remote::GET_REMOTE_PARAMETER_FLOAT(DamageKey, 1);
  const EffectData stun{Remote::GET_REMOTE_PARAMETER_FLOAT(StunTimeKey, StunTimeDefault)};
  const bool additional = Remote::GET_REMOTE_PARAMETER_BOOL(AdditionalLightningKey, false);
  const Engine::Handle<SkillController_Thunderstorm> self = this;
  for (const Engine::Handle<CharacterBase>& handle : targets) {
    // The state is read afresh for each target, since an earlier strike in this loop may have
    // changed it.
    CharacterBase* target = handle.Get();
    if (!target || target->HP <= 0 || target->GoIntoScreen || target->GoOutOfScreen ||
        !target->GetGameObject()->ActiveInHierarchy())
      continue;
    if (rig) rig->PlayLightningEffect(target, damage, true);
    if (EffectsFactory* factory = EffectsFactory::Instance())
      factory->CreateEffect(EnumEffect::Stun, owner, target, &stun, false);
    // The wait starts inside the loop, and each wait runs the whole strike again. With three
    // opponents struck, three follow-ups come, each over the full team. A follow-up has doubleShot
    // set, so it can only reach the branch below.
    if (isMythic && !doubleShot) {
      VARNUtils::WaitForSecondsGlobalReal(this, SecondStrikeDelay, [self] {
        if (SkillController_Thunderstorm* skill = self.Get()) skill->freezeTarget(true);
      });
    } else if (additional) {
      // The wait holds handles, not pointers, because the skill or the target may be gone when it
      // ends; either one missing cancels the lightning.
      VARNUtils::WaitForSecondsGlobalReal(this, SecondStrikeDelay, [self, handle] {
        SkillController_Thunderstorm* skill = self.Get();
        SkeletonController* ownerRig = skill ? skill->OwnerRig() : nullptr;
        if (ownerRig && handle) ownerRig->PlayLightningEffect(handle.Get(), -1, false);
      });
    }
  }
}

}  // namespace Quenthal
