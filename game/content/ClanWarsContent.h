#pragma once
// Clan wars, drawn from the "Clans" atlas: the ClanWars view of the clan
// screen (the left bar with the day, its countdown and the enemy clan, the
// rules and last-season buttons; five lines, each a tower of the
// battleground with its frames, figures, hero, score and buttons), the hero
// picker's parts over the shared hero row, and the information popup with
// its rules and last-season pages.

#include "engine/core/GameObject.h"
#include "game/content/PopupPrefabs.h"

namespace Quenthal {

class ClanPopupTweens;
class ClanViewClanWarsController;

inline constexpr int kClanWarsLines = 5;

// The view on its container under the clan screen's "Views"; its plate and
// heading are the first two of the screen's clan-wars parts, its lines the rest.
ClanViewClanWarsController* BuildClanWarsView(Engine::GameObject& container, ClanPopupTweens& tweens);

PopupFinish ClanWarsCharacterSelectParts();
PopupFinish ClanWarsInfoParts();

}  // namespace Quenthal
