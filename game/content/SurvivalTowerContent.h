#pragma once
// The survival tower's screens: the tower screen (the floors on the left
// with the fight, explanation and leaderboard buttons under them; the floor's
// bonus group, best progress and tickets above the first-clear and daily
// rewards on the right, with the claim area or the countdown; the mask that
// sweeps over it) and its hero picker (the bonus line, the hero row and the
// fight button). Pictures of the "ModesTower" collection, authored by
// scripts/author-modes-tower-pictures into resources/Sprites/Modes/Tower.

namespace Quenthal {

void RegisterSurvivalTowerPopupTemplates();

}  // namespace Quenthal
