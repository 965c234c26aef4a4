// Heal and the Heal talisman: the mythic Power Field, the levels (with the
// boss's values), the heal, the cleanse and the short lock after it.
#include "combat/skills/SkillController_Heal.h"

#include <string>
#include <vector>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectBase.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

void SkillController_Heal::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Heal;
  SpriteAnimator_Skill = GetGameObject()->GetComponentInChildren<Engine::SpriteAnimator>(true);
  RelatedParticleSystem = GetGameObject()->GetComponentInChildren<Engine::ParticleSystem>(true);
}

// The mythic flag is true only with a parent, which is why MakePowerField may use the pointer
// unchecked. Item stats come after SetAtLevel, since that overwrites the values read from the
// file.
void SkillController_Heal::PostSetup(CharacterBase* parent) {
  isMythic = parent && parent->isMythic;
  if (isMythic) MakePowerField(parent);
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

// Creates the extra field once and keeps its handle. If the rig is missing or the factory returns
// nothing, the handle stays empty and the heal works without a field.
void SkillController_Heal::MakePowerField(CharacterBase* parent) {
  SkeletonController* rig = parent->Skeleton.Get();
  if (!rig) return;
  // A set set up again without a rebuild keeps its one field.
  if (SkillController* field = powerfield_Skill.Get()) {
    field->PostSetup(parent);
    return;
  }
  Engine::GameObject* container = rig->SkillsContainer ? rig->SkillsContainer.Get() : rig->EnsureSkillsContainer();
  SkillController* field = SkillsFactory::Instance().CreateSkill(parent, EnumSkillType::PowerField, container);
  if (!field) return;
  // The field is marked as additional before its own PostSetup, so that the mark is already there
  // while it sets itself up.
  field->isAdditionalSkill = true;
  field->PostSetup(parent);
  powerfield_Skill = field;
  rig->loadAnimationToSkill(EnumSkillType::PowerField, EnumSkeletonAnimation::Skill_PowerField);
}

void SkillController_Heal::ReadLevel(int32_t level) {
  // Decided before the file is read, so the cleanse from level 3 on does not depend on the file
  // being found.
  IsMaxLevel = level > 2;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  const CharacterBase* owner = Owner.Get();
  const std::string suffix = owner && owner->IsBoss ? BossSuffix : "";
  // A boss reads "HealPercent_Boss" and "CD_Boss", others the plain keys. A value of 30 is kept as
  // 0.3 of the maximum health.
  Skill_HealPercent = data->Float("HealPercent" + suffix) / 100;
  Skill_CD = data->Float("CD" + suffix);
  Skill_CD_Timer = 0;
  // Level 1 is the base, so the increments start at level 2. Level 3 passes 2: with an increment
  // of 5 the share grows by 0.1. Levels of 1 and below add nothing.
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

void SkillController_Heal::SetAtLevel(int32_t level) {
  ReadLevel(level);
  // The penalty changes the cool-down and the heal share just read, so it must follow ReadLevel.
  if (level == SkillDataFile::UnlearnedLevel) SkillDataFile::ApplyUnlearnedPenalty(Skill_CD, Skill_HealPercent);
}

void SkillController_Heal::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // The same increment for a boss: the key has no suffix.
  Skill_HealPercent += SkillDataFile::Float(increase, "HealPercent_Increase_Value") / 100 * static_cast<float>(level);
}

void SkillController_Heal::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                     const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                     bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner) return;
  // In a jump the clip is left out and the jump's own animation goes on; the heal and the lock
  // still happen.
  if (rig && !rig->IsWhileJump) PlaySkillClip(*rig);
  heal();

  owner->isControlsAvailable = false;
  if (rig) rig->isVulnerable = false;
  // Remembers that the controls are held, so that OnDestroy knows whether it has something to give
  // back.
  isWhileLocked_ = true;
  Engine::Handle<SkillController_Heal> self = this;
  VARNUtils::WaitForSecondsGlobal(this, LockTime, [self] {
    SkillController_Heal* skill = self.Get();
    if (!skill) return;
    // Cleared before the owner is looked up, so the mark does not stay set when the fighter is
    // already gone.
    skill->isWhileLocked_ = false;
    CharacterBase* f = skill->Owner.Get();
    if (!f) return;
    f->isControlsAvailable = true;
    if (SkeletonController* r = skill->OwnerRig()) r->isVulnerable = true;
  });
}

void SkillController_Heal::heal() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  // The amount depends on maximum health, not on what is missing: a share of 0.3 with 2000 maximum
  // health asks for 600.
  owner->GotHealing(Skill_HealPercent * owner->MaxHP());
  PlayOneShot(skillAudioClip);
  if (Engine::ParticleSystem* particles = RelatedParticleSystem.Get()) particles->Play();
  // ReadLevel sets this flag for the talisman as well, so a talisman of level 3 or more cleanses
  // too.
  if (IsMaxLevel) cleanse();
  if (powerfield_Skill) PlayPowerField();
}

void SkillController_Heal::cleanse() {
  const CharacterBase* owner = Owner.Get();
  const HUDController* hud = owner ? owner->ReferencedHUD.Get() : nullptr;
  if (!hud) return;
  // A copy: each ending takes its effect off the HUD.
  const std::vector<Engine::Handle<EffectBase>> negative = hud->NegativeEffectsList();
  for (const auto& entry : negative)
    if (EffectBase* effect = entry.Get()) effect->EffectFinished(false, false);
}

// The sides are seen from the owner: an enemy's field is aimed at the player and the player's at
// the enemy. The lists are passed by pointer, not copied. Without a fight manager the field is
// still played, with no opponent.
void SkillController_Heal::PlayPowerField() {
  SkillController* field = powerfield_Skill.Get();
  CharacterBase* owner = Owner.Get();
  if (!field || !owner) return;
  CharacterBase* opponent = nullptr;
  const std::vector<Engine::Handle<CharacterBase>>* opponents = nullptr;
  if (GameManager* fight = GameManager::Instance()) {
    opponent = owner->IsEnemy ? fight->Player.Get() : fight->Enemy.Get();
    opponents = owner->IsEnemy ? &fight->Players : &fight->Enemies;
  }
  const SkeletonController* rig = OwnerRig();
  // The last argument forces the use, so the field comes up with each heal.
  field->PlaySkill(owner, opponent, opponents, -1, rig && rig->IsFlipped, true, {}, true);
}

// The delayed release finds its handle empty once this object is gone and returns early, so the
// lock would otherwise stay on the fighter.
void SkillController_Heal::OnDestroy() {
  // A skill set rebuilt within the lock gives the fighter its controls back.
  if (isWhileLocked_)
    if (CharacterBase* owner = Owner.Get()) {
      owner->isControlsAvailable = true;
      if (SkeletonController* rig = OwnerRig()) rig->isVulnerable = true;
    }
  SkillController::OnDestroy();
}

void SkillController_A_Heal::BaseSetup() {
  // The base call sets the animation of Heal, so the talisman's own has to be assigned after it.
  SkillController_Heal::BaseSetup();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_Heal;
}

// Leaves out the mythic step of Heal, so powerfield_Skill stays empty and heal() skips the field.
void SkillController_A_Heal::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

// ReadLevel gets the talisman's file through the virtual DataFilePath. The DataFile constant here
// merely hides the base one and would not be seen from base code.
void SkillController_A_Heal::SetAtLevel(int32_t level) { ReadLevel(level); }

}  // namespace Quenthal
