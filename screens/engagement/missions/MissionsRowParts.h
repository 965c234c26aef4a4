#pragma once
// What the quest rows and the achievement rows draw alike: a progress bar
// that hides at nothing and otherwise shows at least a sliver, a value in a
// colour tag, and the colours of an open and of a finished row.

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {
class UIProgressBar;
}

namespace Quenthal::MissionsRowParts {

// The thinnest fill a started bar shows, so one step of a hundred is seen.
inline constexpr float MinimumFill = 0.034f;

// 0 hides the bar at 0; anything else shows it within MinimumFill and 1.
void ShowProgress(::Engine::UIProgressBar* bar, float fraction);

// "<color=" + hex + ">" + value + "</color>".
std::string Coloured(std::string_view hex, std::string_view value);

}  // namespace Quenthal::MissionsRowParts
