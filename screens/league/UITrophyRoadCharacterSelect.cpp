#include "screens/league/UITrophyRoadCharacterSelect.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "screens/league/TrophyRoadManager.h"

namespace Quenthal {

void UITrophyRoadCharacterSelect::RefreshData() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  int32_t trophies = 0;
  if (road) {
    const auto found = road->trophiesPerClass.find(selectedClass);
    if (found != road->trophiesPerClass.end()) trophies = found->second;
  }
  if (auto* label = labelTrophies.Get()) label->SetTextDirectly(std::to_string(trophies));
  if (auto* label = labelFightLimit.Get()) label->GetGameObject()->SetActive(!hideFightLimit);
}

}  // namespace Quenthal
