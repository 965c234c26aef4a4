#include "screens/inventory/SkillPointsAvailableNotyficationController.h"

#include <string>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"

namespace Quenthal {

void SkillPointsAvailableNotyficationController::OnEnable() { Refresh(); }

void SkillPointsAvailableNotyficationController::Refresh() {
  const int32_t points = SharedManager::skillPoints();
  if (points < 1) {
    if (icon) icon->SetActive(false);
    return;
  }
  if (icon) icon->SetActive(true);
  // A number, not a text key: written as it is, so no language looks it up.
  if (Value) Value->SetTextDirectly("+" + std::to_string(points));
}

}  // namespace Quenthal
