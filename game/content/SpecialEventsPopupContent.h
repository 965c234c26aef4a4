#pragma once
// The special events screen's template "VARNPopupSpecialEvents" on the
// 1280 x 720 UI view, drawn from the "SpecialEvents" atlas: the tickets and
// time left along the top with the close button at the right, the event's
// banner with its name and description, the reward track (bar, medal count
// and the tier tiles made from "UISpecialEventReward"), the entry button
// (ticket, diamond price with the free-tickets countdown, or the free look)
// with the training button beside it, and the result's medal and labels.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kSpecialEventRewardTemplate = "Zuli2/UIPrefabs/SpecialEvents/UISpecialEventReward";

PopupFrameSpec SpecialEventsPopupFrame();
PopupFinish SpecialEventsScreenParts();
// The tier tile's template.
void RegisterSpecialEventRewardTemplate();

}  // namespace Quenthal
