#pragma once
// Finding and joining a clan, drawn from the "Clans" atlas: the Join view of
// the clan screen (the search field and button over a scrolling list of
// clan rows, the no-data label and the loading icon), the clan row template
// with its details panel and join buttons, and the small clan card, as the
// clan-info popup "VARNPopupClanInfo" and embedded in the profile card.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class ClanSmallInfoController;
class ClanViewJoinController;

inline constexpr const char* kClanListEntryTemplate = "Zuli2/UIPrefabs/Clans/ClanListEntry";

// The join view on its container under the clan screen's "Views".
ClanViewJoinController* BuildClanJoinView(Engine::GameObject& container);

// The card embedded over the profile card: hidden until shown, with its
// own dimmer and close button.
ClanSmallInfoController* BuildEmbeddedClanCard(Engine::Transform* parent);

void RegisterClanJoinTemplates();

}  // namespace Quenthal
