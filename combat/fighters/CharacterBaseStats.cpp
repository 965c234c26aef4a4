#include "combat/fighters/CharacterBase.h"

// Stand-ins until the derived stats land.
namespace Quenthal {

float CharacterBase::MaxHP() const { return Stats ? Stats->MaxHP() : 0; }
float CharacterBase::Damage() const { return Stats ? Stats->Damage() : 0; }
float CharacterBase::CriticalHitChance() const { return 0; }
float CharacterBase::CriticalHitDamage() const { return 0; }
float CharacterBase::Regeneration() const { return 0; }
float CharacterBase::HPRegenPercent() const { return 0; }
float CharacterBase::MovementSpeed() const { return Stats ? Stats->baseMovementSpeed : 1; }
float CharacterBase::IncreasedMovementSpeed() const { return 0; }
float CharacterBase::CurrentMovementSpeed() const { return MovementSpeed(); }
float CharacterBase::AttackSpeed() const { return 1; }
float CharacterBase::IncreasedAttackSpeed() const { return 0; }
float CharacterBase::DodgeChance() const { return 0; }
float CharacterBase::SlowChance() const { return 0; }
float CharacterBase::LifeSteal() const { return 0; }
float CharacterBase::LethalPoisonChance() const { return 0; }
float CharacterBase::BleedingChance() const { return 0; }
float CharacterBase::StunChance() const { return 0; }
float CharacterBase::DamageReduction() const { return 0; }
float CharacterBase::ImmobilityTimeReduction() const { return 0; }
float CharacterBase::DecreaseSkillCooldown() const { return 0; }
float CharacterBase::POWER() const { return 0; }
float CharacterBase::POWER_WITHOUT_SHIELD() const { return 0; }
float CharacterBase::POWER_5() const { return 0; }
int32_t CharacterBase::POWER_BASING_ON_MAIN_LEVEL() const { return 0; }
int32_t CharacterBase::SkillPointsLeft() const { return Level - 1; }
std::string CharacterBase::GetLevelToDisplay() const { return std::to_string(Level); }
void CharacterBase::ExternalDamageModificatorChanged(float) {}

}  // namespace Quenthal
