/*
 * Turns a tower floor's favoured classes into a text key and colour, and gives the text in upper
 * case on request.
 */
#include "screens/modes/tower/SurvivalTowerBonusGroup.h"

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/text/TextCase.h"
#include "screens/fight_entry/UIPartyFormationHost.h"
#include "state/SharedManager.h"

namespace Quenthal {

std::optional<SurvivalTowerBonusGroup> SurvivalTowerBonusGroup::Of(const SurvivalTowerManager::floorData& floor) {
  // The check must come first, as front() needs a non-empty list. Further classes in the list do
  // not affect the result.
  if (floor.weaknessAgainstClass.empty()) return std::nullopt;
  const EnumClassAttribute attribute = SharedManager::GetClassAttribute(floor.weaknessAgainstClass.front());
  return SurvivalTowerBonusGroup{UIPartyFormationHost::BonusHeroesKey(attribute),
                                 UIConstants::ClassAttributeColor(attribute)};
}

std::string SurvivalTowerBonusGroup::UpperText() const { return ::Engine::ToUpper(VARNPopupManager::Localized(key)); }

}  // namespace Quenthal
