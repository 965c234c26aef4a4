#pragma once
// The clan's own lists, drawn from the "Clans" atlas: the Members view of
// the clan screen (a scrolling list of member rows with the loading icon)
// with its member row template, and the Ranks view (the country and world
// tabs, the three ranking buttons, the clan rows with the own clan's row
// pinned over them, the no-data label and the loading icon).

#include "engine/core/GameObject.h"

namespace Quenthal {

class ClanViewMembersController;
class ClanViewRanksController;

inline constexpr const char* kClanMemberEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanMemberEntry";

// The views on their containers under the clan screen's "Views".
ClanViewMembersController* BuildClanMembersView(Engine::GameObject& container);
ClanViewRanksController* BuildClanRanksView(Engine::GameObject& container);

void RegisterClanMembersTemplates();

}  // namespace Quenthal
