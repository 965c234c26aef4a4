#pragma once
// The trophy road's template: the strip of sections in a horizontal scroll
// (the player card's place at its start, then one section view per section
// of the model, built by the strip from the section template), the trophies
// counter riding on the bar, the go-to-current and go-to-profile buttons,
// the selected hero's trophies and the season-end toast; and the section
// template with its bar, edge marker, rank badge, next-goal mark and reward
// box. Pictures are the "League" collection.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

class UITrophyRoadCharacterSelect;

inline constexpr const char* kTrophyRoadSectionTemplate = "TrophyRoad/Section";

PopupFrameSpec TrophyRoadPopupFrame();
// Registers the section template and answers the screen's finish.
PopupFinish TrophyRoadScreenParts();
// The hero picker on `group` (the chosen hero's plate, the portrait opening
// a panel of every hero built under panelRoot), as the road and the
// friendly-battle popup show it; without fightsLeft it is hideEnergy: no
// stone and no daily reset countdown.
UITrophyRoadCharacterSelect* BuildTrophyRoadHeroPicker(Engine::GameObject* group, Engine::Transform* panelRoot,
                                                       bool fightsLeft);

}  // namespace Quenthal
