#include "balance/constants/SpecialGameEventsManager.h"

#include "engine/random/Random.h"

namespace Quenthal {

int32_t SpecialGameEventsManager::GetInGameBGID(SpecialGameEventType type) {
  switch (type) {
    case SpecialGameEventType::EvasionMaster: return 2;
    // Numbered apart from the six story backgrounds.
    case SpecialGameEventType::Sumo:
    case SpecialGameEventType::ClimbFast: return 100;
    case SpecialGameEventType::ArcaneMarksman: return 0;
    default: return ::Engine::Random::Range(0, 6);
  }
}

}  // namespace Quenthal
