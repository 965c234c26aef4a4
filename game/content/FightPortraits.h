#pragma once
// The portraits of one side's fight HUD, on the 1280 x 720 UI view: the big
// portrait in the side's top corner with its class icon and, inward of it,
// the three boost marks; the small portraits in a row under it, each with
// its background, class icon and death cross. Every portrait starts hidden
// and shrunk, so the first fighter's art grows in when the fight fills it.

namespace Quenthal {

class AvatarsController;

// The player's side sits top left and reads the player's team; the other
// sides sit top right, `row` portrait rows further down for each HUD after
// the first.
void BuildFightPortraits(AvatarsController& avatars, bool player, int row);

}  // namespace Quenthal
