#pragma once
// The class group a tower floor gives its damage bonus to, as the tower
// screen and the hero picker name it: by the group's first class, the
// strength, dexterity or magic heroes' text key and colour. Main thread.

#include <optional>
#include <string>

#include "balance/utils/SurvivalTowerManager.h"
#include "engine/math/Color.h"

namespace Quenthal {

struct SurvivalTowerBonusGroup {
  const char* key;
  ::Engine::Color color;

  // None for a floor without a class group.
  static std::optional<SurvivalTowerBonusGroup> Of(const SurvivalTowerManager::floorData& floor);
  // The group's text in the current language, upper-cased.
  std::string UpperText() const;
};

}  // namespace Quenthal
