#pragma once
// The clan raids, drawn from the "Clans", "Icons" and UI atlases: the Raids
// view of the clan screen (the boss on its stand with its level and health
// bar, the waiting board of a dead boss, the four ways in, the countdowns,
// the damage ranking and the panel of raid rewards to claim, with the
// loading icon) and the ranking's row template.

#include "engine/core/GameObject.h"

namespace Quenthal {

class ClanViewRaidsController;

inline constexpr const char* kClanBossEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanBossLBEntry";

// The view on its container under the clan screen's "Views".
ClanViewRaidsController* BuildClanRaidsView(Engine::GameObject& container);

void RegisterClanRaidsTemplates();

}  // namespace Quenthal
