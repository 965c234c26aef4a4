#pragma once
// The chest opening popup's template ("VARNPopupChestOpen"): a full-screen
// dimmer, the chest under its banner with the pulsing tap-to-open label and
// the four boosts, the closed and opened chest pictures, the items-left card
// that moves onto the opened chest, the container the revealed icons go
// into, and a full-screen proceed button over it all. The popup animates
// itself; the frame only shows and hides it, and the back key taps.

namespace Quenthal {

void RegisterChestOpenPopupTemplate();

}  // namespace Quenthal
