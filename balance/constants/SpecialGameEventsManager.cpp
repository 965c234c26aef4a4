/*
 * Answers stateless lookups for the event fights, a background number per event type and a pair of
 * skills per boss or for the sumo hero, with randomness only in the background's default case.
 */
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
    // The upper bound is exclusive, so the draw is 0 to 5, and two calls for the same event can
    // differ.
    default: return ::Engine::Random::Range(0, 6);
  }
}

std::optional<std::array<EnumSkillType, 2>> SpecialGameEventsManager::BossControlDefaultSkillsSet(int32_t bossId) {
  using S = EnumSkillType;
  switch (bossId) {
    case 1: return std::array{S::Earthquake, S::PowerField};
    case 2: return std::array{S::Nova, S::ItemFall};
    case 3: return std::array{S::Charge, S::InfiniteGas};
    case 4: return std::array{S::SuperShot, S::SpidersRush};
    case 5: return std::array{S::ShadowJump, S::Nova};
    case 6: return std::array{S::Charge, S::ItemFall2};
    default: return std::nullopt;
  }
}

std::array<EnumSkillType, 2> SpecialGameEventsManager::SumoDefaultSkillsSet() {
  return {EnumSkillType::Charge, EnumSkillType::PowerField};
}

}  // namespace Quenthal
