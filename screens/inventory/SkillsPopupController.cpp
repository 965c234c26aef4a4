#include "screens/inventory/SkillsPopupController.h"

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

SkillsPopupController::SkillsPopupController() {
  SkillsManager::SkillsReset.Add(Engine::Delegate<void()>::Bind(this, &SkillsPopupController::OnSkillsReset));
}

SkillsPopupController::~SkillsPopupController() {
  SkillsManager::SkillsReset.Remove(Engine::Delegate<void()>::Bind(this, &SkillsPopupController::OnSkillsReset));
}

// Only the current screen redraws its tiles.
void SkillsPopupController::OnSkillsReset() {
  if (IsInstance()) refreshAllSkills.Raise();
}

void SkillsPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, UnlockBackKey, std::move(callback));
}
void SkillsPopupTweens::ResetPositionSkillTabPassive() {}
void SkillsPopupTweens::ResetPositionSkillTabCharacters() {}
void SkillsPopupTweens::ShowSkillDetails() {}

void SkillsPopupController::Setup(bool useLastTab, SkillTab startingTab) {
  auto& save = VARNSaveLoadManager::Instance();
  currentSkillTab = useLastTab ? static_cast<SkillTab>(save.GetInt(
                                "LastSkillTab", static_cast<int32_t>(SkillTab::Characters)))
                          : startingTab;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::DarkenWhileShown(*popup);
}

void SkillsPopupController::SwitchTabToPassive() {}
void SkillsPopupController::SwitchTabToCharacters() {}
void SkillsPopupController::InitiateHidePopup() {}
void SkillsPopupController::SetCurrentSelectedSkill(EnumSkills) {}
EnumSkills SkillsPopupController::GetCurrentlySelectedSkill() const {
  return currentSkillTab == SkillTab::Characters ? lastSelectedSkillCharacters : lastSelectedSkillPassive;
}
void SkillsPopupController::SetupSkillDetail(int32_t, int32_t, int32_t, int32_t, int32_t, const std::string&,
                                             const std::string&, bool, bool) {}
void SkillsPopupController::SetResetSkillButton() {}
void SkillsPopupController::PlayParticleUpgradeSkillPoint(Engine::Vector3) {}
void SkillsPopupController::SaveCharacters() {}
void SkillsPopupController::ResetSkill() {}
Engine::Transform* SkillsPopupController::GetCharacterContent(int32_t) const { return nullptr; }
void SkillsPopupController::SetCharacterInSlot(Engine::Transform&, Engine::Transform&) {}
EnumSkills SkillsPopupController::FirstSpecialAttackOfParty(EnumSkills fallback) { return fallback; }
void SkillsPopupController::PaintTabButtons(SkillTab) {}
void SkillsPopupController::OnEnable() {}
void SkillsPopupController::OnDisable() {}
void SkillsPopupController::OnDestroy() {}
void SkillsPopupController::SetupTab(SkillTab, bool) {}
void SkillsPopupController::SetupTiles(SkillTab) {}
void SkillsPopupController::OrderCharacterColumns() {}
void SkillsPopupController::HidePopup() {}
void SkillsPopupController::AfterHubIn() {}
void SkillsPopupController::PushBackAction() {}
void SkillsPopupController::OnShownPushBack() {}

}  // namespace Quenthal
