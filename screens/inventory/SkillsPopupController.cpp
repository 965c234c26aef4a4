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

// Only the current screen redraws, through what it set.
void SkillsPopupController::OnSkillsReset() {
  if (IsInstance() && refreshAllSkills) refreshAllSkills();
}

void SkillsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void SkillsPopupController::Setup(bool useLastTab, SkillTab startingSkillTab) {
  auto& save = VARNSaveLoadManager::Instance();
  lastSelectedSkill = save.GetString("LastSelectedSkill", "");
  lastSelectedSkillCharacters = save.GetString("LastSelectedSkillCharacters", "");
  currentTab = useLastTab ? static_cast<SkillTab>(save.GetInt(
                                "LastSkillTab", static_cast<int32_t>(SkillTab::Characters)))
                          : startingSkillTab;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::DarkenWhileShown(*popup);
}

}  // namespace Quenthal
