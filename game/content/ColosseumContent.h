#pragma once
// The colosseum screen "VARNPopupColosseum": the colosseum's arena behind,
// the week's hero with its damage and health on the left, the leaderboard
// or tier panel on the right with the season clock and the player's rank,
// the fight button with its reveal layers and the entries line at the
// bottom, the close button and the sweeping mask; its tier row template
// (the leaderboard row is the modes' shared one).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kColosseumTierRowTemplate = "Modes/ColosseumTierRow";

void RegisterColosseumTemplates();

}  // namespace Quenthal
