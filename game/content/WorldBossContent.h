#pragma once
// The world boss screen "VARNPopupWorldBoss": the boss's arena behind, the
// leaderboard or tier panel and the three damage reward rows on the left,
// the fight button with its countdown at the bottom right, the close button
// at the top right and the sweeping mask; its two row templates (the
// leaderboard row is the modes' shared one).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kWorldBossTierRowTemplate = "Modes/WorldBossTierRow";

void RegisterWorldBossTemplates();

}  // namespace Quenthal
