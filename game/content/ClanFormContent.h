#pragma once
// The clan form and its popups, drawn from the "Clans" atlas: the Create
// view of the clan screen (creation and settings form: name and description
// fields, the three type buttons with their ticks, the required-power switch
// and slider, the country and badge buttons, the create and save buttons
// with the price, and the members part with the leave button), the badge
// widget template, the badge chooser "VARNPopupChooseBadge", the country
// chooser "VARNPopupChooseRegion" with its row template, and the leave
// confirmation "VARNPopupLeavePopup".

#include "engine/core/Transform.h"

namespace Quenthal {

class ClanBadgeEntryController;
class ClanViewCreateController;

inline constexpr const char* kClanBadgeEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanBadgeEntry";
inline constexpr const char* kClanRegionEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanRegionEntry";

// The form's view on its container under the clan screen's "Views".
ClanViewCreateController* BuildClanCreateView(Engine::GameObject& container);

// The badge widget on `object`, `size` wide; a chooser's entry has a button
// look, which shows only in the chooser.
ClanBadgeEntryController* AddClanBadge(Engine::GameObject& object, float size, bool withButtonLook = false);

void RegisterClanFormTemplates();

}  // namespace Quenthal
