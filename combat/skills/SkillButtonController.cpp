// The skill button's looks and taps.
#include "combat/skills/SkillButtonController.h"

namespace Quenthal {

void SkillButtonController::Awake() {}
void SkillButtonController::OnEnable() {}
void SkillButtonController::OnDisable() {}
void SkillButtonController::Lock(bool) { isLocked = true; isActive = false; }
void SkillButtonController::Disable() {}
void SkillButtonController::InitIcon() { isActive = true; }
void SkillButtonController::ShowCounter(const std::string&) {}
void SkillButtonController::HideCounter() {}
void SkillButtonController::SetCDProgress(float, int32_t) {}
void SkillButtonController::SetSkillReady() {}
void SkillButtonController::SetSkillNotReady() {}
void SkillButtonController::Click() {}

}  // namespace Quenthal
