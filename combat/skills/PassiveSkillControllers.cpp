// The passive skill objects: the level rule, the write into the fighter
// and the spear's new length.
#include "combat/skills/PassiveSkillControllers.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "balance/utils/Converters.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/props/SpearSizeController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"

namespace Quenthal {

// ---- the shared rule ----

std::string PassiveSkillController::DataFilePath() const {
  const std::string_view path = Describe().dataFile;
  // A path without the placeholder is the same for every class and needs no owner.
  if (path.find("{}") == std::string_view::npos) return std::string(path);
  const CharacterBase* owner = Owner.Get();
  // With no owner yet, the WeaponShield class picks the file, so SetAtLevel called before
  // PostSetup reads that class's numbers.
  const EnumClass cls = owner ? owner->RigClass() : EnumClass::WeaponShield;
  // The path is only known at run time, hence fmt::runtime. A prefix "ar" turns
  // "..._increased_health_{}" into "..._increased_health_ar".
  return fmt::format(fmt::runtime(path), Engine::ToLowerInvariant(Converters::ClassToShortPrefix(cls)));
}

// Clears the old result first, so a failed load or a missing key ends with value 0 and read_
// false, which PostSetup takes as "leave the fighter alone".
void PassiveSkillController::SetAtLevel(int32_t level) {
  read_ = false;
  Skill_Passive_Value = 0;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  // Having no points counts as a successful read: PostSetup then writes 0 over the fighter's
  // field. The key is not checked in this case, though the file must still load.
  if (level <= 0) {
    read_ = true;
    return;
  }
  const UpgradeEntry increase = data->Entry("IncreasePerUpgrade");
  if (!increase.count(Describe().key)) {
    Engine::Debug::LogError(
        fmt::format("{}: no \"{}\" in \"IncreasePerUpgrade\"; the passive is not set.", DataFilePath(), Describe().key));
    return;
  }
  // The whole level counts: a passive has no base level.
  PerUpgradeIncrease(increase, level);
  read_ = true;
}

// Assigns rather than adds, so setting a level again does not pile up. A member of 5 at level 3
// gives 0.15 as a percentage and 15 as a plain value.
void PassiveSkillController::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  const Passive& passive = Describe();
  const float member = SkillDataFile::Float(increase, passive.key);
  Skill_Passive_Value = (passive.isPercent ? member / 100 : member) * static_cast<float>(level);
}

void PassiveSkillController::PostSetup(CharacterBase* parent) {
  if (!parent) return;
  // Must come before SetAtLevel, because DataFilePath picks the file from the owner's class.
  Owner = parent;
  SetAtLevel(LevelFrom(parent));
  // An unread value also skips Apply and ApplyItemsStats.
  if (!read_) return;
  // The field is a pointer to member, so this one line serves all six passives. It comes before
  // Apply because the spear's Apply reads the field back.
  parent->*(Describe().field) = Skill_Passive_Value;
  Apply(*parent);
  ApplyItemsStats(parent);
}

// ---- the six ----

const PassiveSkillController::Passive& SkillController_P_IncreasedHealth::Describe() const {
  // Static because Describe returns a reference, which has to outlive the call.
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_increased_health_{}", "Health_Increase_Percent",
                                   true, &CharacterBase::Passive_Increased_HP_Percent};
  return passive;
}

const PassiveSkillController::Passive& SkillController_P_HealthRegeneration::Describe() const {
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_health_regeneration",
                                   "Health_Regeneration_Percent_Value", true,
                                   &CharacterBase::Passive_Increased_HP_Regen_Value};
  return passive;
}

const PassiveSkillController::Passive& SkillController_P_IncreasedSpearLength::Describe() const {
  // The one passive here whose member is not divided by 100: 0.1 at level 4 gives 0.4.
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_increased_spear_length",
                                   "Spear_Length_Increase_Value", false,
                                   &CharacterBase::Passive_Increased_SpearLength};
  return passive;
}

void SkillController_P_IncreasedSpearLength::Apply(CharacterBase& owner) {
  const WeaponController* weapon = owner.Weapon.Get();
  SpearSizeController* spear = weapon ? weapon->GetGameObject()->GetComponent<SpearSizeController>() : nullptr;
  // The passive value is already in the fighter's field by now; only the resize is skipped, and
  // PostSetup goes on.
  if (!spear) {
    Engine::Debug::LogError("IncreasedSpearLength: the fighter's weapon has no spear to lengthen.");
    return;
  }
  // A value of 0.3 passes 1.3, and level 0 passes 1, so the value is an addition to the whole
  // length.
  spear->Resize(1 + owner.Passive_Increased_SpearLength);
}

const PassiveSkillController::Passive& SkillController_P_ChanceToStunOnHit::Describe() const {
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_chance_to_stun_on_hit", "Stun_On_Hit_Percent",
                                   true, &CharacterBase::Passive_Chance_To_Stun};
  return passive;
}

const PassiveSkillController::Passive& SkillController_P_IncreasedDamage::Describe() const {
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_increased_damage_{}", "Damage_Increase_Percent",
                                   true, &CharacterBase::Passive_Increased_Damage_Percent};
  return passive;
}

const PassiveSkillController::Passive& SkillController_P_IncreasedMovementSpeed::Describe() const {
  static constexpr Passive passive{"DefaultJSON/default_json_skill_p_increased_movement_speed",
                                   "Movement_speed_Increase_Percent", true,
                                   &CharacterBase::Passive_Increased_Movement_Speed};
  return passive;
}

}  // namespace Quenthal
