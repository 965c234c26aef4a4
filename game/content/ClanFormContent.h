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
#include "engine/math/Color.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBadgeEntryController;
class ClanViewCreateController;

inline constexpr const char* kClanBadgeEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanBadgeEntry";
inline constexpr const char* kClanRegionEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanRegionEntry";

// What the clan form and the join view share of their look: the atlas,
// the captions' gold and the values' cream.
inline constexpr const char* kClansAtlas = "Clans";
inline constexpr Engine::Color kClanGold = Engine::Color::FromBytes(242, 193, 78, 255);
inline constexpr Engine::Color kClanCream = Engine::Color::FromBytes(255, 243, 214, 255);

// Ink on a light plate needs no outline: none is made (a list of fifty rows
// would otherwise build eight copies of each of its labels).
Orvandel::Localization::TextMeshOutline* ClanInkLabel(Orvandel::Localization::TextMeshOutline* label);

// The form's view on its container under the clan screen's "Views".
ClanViewCreateController* BuildClanCreateView(Engine::GameObject& container);

// The badge widget on `object`, `size` wide; a chooser's entry has a button
// look, which shows only in the chooser.
ClanBadgeEntryController* AddClanBadge(Engine::GameObject& object, float size, bool withButtonLook = false);

void RegisterClanFormTemplates();

}  // namespace Quenthal
