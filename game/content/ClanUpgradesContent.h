#pragma once
// The clan upgrades, drawn from the "Clans" and "Icons" atlases: the
// Upgrades view of the clan screen (a scrolling list of the fourteen
// upgrades over the label of today's remaining points, with the loading
// icon) and its entry template with the details panel of the three
// donation tiers.

#include "engine/core/GameObject.h"

namespace Quenthal {

class ClanViewUpgradesController;

inline constexpr const char* kClanUpgradeEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanUpgradeEntry";

// The view on its container under the clan screen's "Views".
ClanViewUpgradesController* BuildClanUpgradesView(Engine::GameObject& container);

void RegisterClanUpgradesTemplates();

}  // namespace Quenthal
