/*
 * Keeps the boosts in static members that start at 0, so ResetBoosts or the setters must run
 * before a match is settled; a currency factor still at 0 would make a win pay nothing.
 */
#include "net/server/betting/Boosts.h"

#include <algorithm>

namespace OPLUX::Betting {

void Boosts::ResetBoosts() {
  experienceBoost_ = 1;
  currencyBoost_ = 1;
  betSafetyBoost_ = 0;
  opponentBetSafetyBoost_ = 0;
}

void Boosts::SetExperienceBoost(float value) { experienceBoost_ = std::max(value, 0.0f); }
void Boosts::SetCurrencyBoost(float value) { currencyBoost_ = std::max(value, 0.0f); }
void Boosts::SetBetSafetyBoost(float value) { betSafetyBoost_ = std::clamp(value, 0.0f, 1.0f); }
void Boosts::SetOpponentBetSafetyBoost(float value) { opponentBetSafetyBoost_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace OPLUX::Betting
