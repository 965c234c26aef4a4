// The skills screen's tap on a skill: SkillsManager's one member that checks
// the connection and answers with popups, so it is defined here with the
// screen rather than beside the allocation rules.

#include "app/popups/VARNPopupManager.h"
#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using GMCalculator::Skills;

void ShowInformation(const char* title, const char* body) {
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowInformationPopup(VARNPopupManager::Localized(title), VARNPopupManager::Localized(body),
                                 VARNPopupManager::Localized("ID_OK"));
}

}  // namespace

void SkillsManager::AddSkillPoint(EnumSkills enumSkill) {
  // With no monitor there is nothing saying the device is offline.
  auto* monitor = InternetReachabilityManager::Instance();
  if (monitor && !monitor->connectedToInternet()) {
    SharedManager::ShowNoInternetPopup();
    return;
  }
  if (GetSkillPointsSpentOnSkill(enumSkill) >= Skills::Instance()->GetSkillPointsLimit(enumSkill)) {
    ShowInformation("ID_MAX_SKILL_LEVEL_REACHED_TITLE", "ID_MAX_SKILL_LEVEL_REACHED_BODY");
    return;
  }
  if (SharedManager::skillPoints() < 1) {
    ShowInformation("ID_NO_SKILL_POINTS_AVAILABLE_TITLE", "ID_NO_SKILL_POINTS_AVAILABLE_BODY");
    return;
  }
  AddToFreeBalance(-1);
  SetPoints(enumSkill, GetSkillPointsSpentOnSkill(enumSkill) + 1);
  RefreshBonus(enumSkill);
  RefreshChests();
}

}  // namespace Quenthal
