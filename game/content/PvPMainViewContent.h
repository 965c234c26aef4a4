#pragma once
// The PvP league screen's template over the woven backdrop: the league
// panel (badge, name, the week's clock, the list of all leagues and the
// league group with the pinned own row), the party row, the
// Fight button with its burst, the fights left or the reset count-down with
// its tooltip, the loading icon and the close button; and the templates of
// a league row, a group row and the two lines. Pictures are the "League"
// collection, drawn from resources/Sprites/League.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kDivisionEntryTemplate = "League/DivisionEntry";
inline constexpr const char* kLeagueGroupRowTemplate = "League/GroupRow";
inline constexpr const char* kLeaguePromotionLineTemplate = "League/PromotionLine";
inline constexpr const char* kLeagueRelegationLineTemplate = "League/RelegationLine";

PopupFrameSpec PvPMainViewPopupFrame();
// Registers the row and line templates and answers the screen's finish.
PopupFinish PvPMainViewScreenParts();

}  // namespace Quenthal
