#include "screens/inventory/SkillsPopupController.h"

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

void SkillsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void SkillsPopupController::Setup(bool useLastTab, SkillTab startingSkillTab) {
  auto& save = VARNSaveLoadManager::Instance();
  lastSelectedSkill = save.GetString("LastSelectedSkill", "");
  lastSelectedSkillCharacters = save.GetString("LastSelectedSkillCharacters", "");
  currentTab = useLastTab ? static_cast<SkillTab>(save.GetInt(
                                "LastSkillTab", static_cast<int32_t>(SkillTab::Characters)))
                          : startingSkillTab;
  HookBackButton();
}

}  // namespace Quenthal
