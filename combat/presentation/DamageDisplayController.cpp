#include "combat/presentation/DamageDisplayController.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace Quenthal {

// Whole numbers, as the fight shows them.
void DamageDisplayController::ShowDamage(float damage, Engine::Color colour, bool critical, bool blood, float scale) {
  last_ = {fmt::format("{}", Engine::Mathf::RoundToInt(damage)), colour, critical, blood && showBloodWhileHit, scale,
           0, 0, false};
}

void DamageDisplayController::ShowText(const std::string& text, Engine::Color colour, float time, float delay) {
  last_ = {text, colour, false, false, 1, time, delay, false};
}

void DamageDisplayController::ShowHealing(float heal) {
  last_ = {fmt::format("+{}", Engine::Mathf::RoundToInt(heal)), Engine::Color::green(), false, false, 1, 0, 0, true};
}

}  // namespace Quenthal
