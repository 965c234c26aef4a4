#pragma once
// The free rewards popup's template "VARNPopupFreeRewards": the titled panel
// with the cycle's four slots in two rows, each with its picture on the
// left (currency, chest, three card stacks or skill points), its name, the
// watch-video button, its greyed look and the collected tick, and the reset
// label under them.

namespace Quenthal {

void RegisterFreeRewardsPopupTemplate();

}  // namespace Quenthal
