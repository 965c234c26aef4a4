#include "screens/events/Event_BonusesManager.h"

namespace Quenthal {

namespace {
bool InRange(Enum_Bonus bonus) {
  const int index = static_cast<int>(bonus);
  return index >= 0 && index < static_cast<int>(Event_BonusesManager::DefaultCosts.size());
}
}  // namespace

int64_t Event_BonusesManager::GetCost(Enum_Bonus bonus) {
  return InRange(bonus) ? costs_[static_cast<size_t>(bonus)] : 0;
}

void Event_BonusesManager::SetCost(Enum_Bonus bonus, int64_t cost) {
  if (InRange(bonus)) costs_[static_cast<size_t>(bonus)] = cost;
}

}  // namespace Quenthal
