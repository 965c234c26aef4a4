#include "combat/fight/WeatherManager.h"

namespace Quenthal {

void WeatherManager::Start() {}

}  // namespace Quenthal
