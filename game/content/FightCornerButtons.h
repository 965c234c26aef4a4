#pragma once
// The fight's pause, auto-battle and speed buttons, drawn and tappable on
// the UI layer at the top of the screen, between the two health bars: the
// pause button in the middle, under it the auto-battle switch (its on and off
// faces) and beside the switch the speed button of the stored step
// ("x1" ... "x4"), which the fight shows only while auto battle is on. The
// items themselves are the fight scene's; this gives them their faces, hit
// areas and places.

namespace Quenthal {

class GameManager;

void DressFightCornerButtons(GameManager& fight);

}  // namespace Quenthal
