#include "combat/fighters/CharacterBase.h"

// Stand-ins until the skill set-up lands.
namespace Quenthal {

void CharacterBase::SetupActiveSkills() {}
void CharacterBase::SetupPassiveSkills() {}
void CharacterBase::LoadPassiveSkills() {}
void CharacterBase::SetupPlayerTalismanSkills() {}
void CharacterBase::SetupWeaknesses() {}
void CharacterBase::SetPassiveSkillsFromConsumableItems() {}
void CharacterBase::ResetPassiveSkills() {}

}  // namespace Quenthal
