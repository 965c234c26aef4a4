#pragma once
// The missions screen's template: the panel with its two tabs, claim-all
// button and covers, the daily tab (the reward strip with its five chests,
// the count-down and the quest list) and the achievements tab (the total
// progress and the achievement list), and the two row templates. Pictures
// are the "Missions" collection, drawn from resources/Sprites/Engagement.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kMissionsCollection = "Missions";
inline constexpr const char* kDailyQuestRowTemplate = "Zuli2/UIPrefabs/Missions/Container - Daily Quest";
inline constexpr const char* kAchievementRowTemplate = "Zuli2/UIPrefabs/Missions/Container - Achievement";

PopupFrameSpec MissionsPopupFrame();
// Registers the row templates and answers the screen's finish.
PopupFinish MissionsScreenParts();

}  // namespace Quenthal
