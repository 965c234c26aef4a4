#pragma once
// The VIP manager's run-wide entries in the slots of the layers below it:
// the VIP data set's apply step. Called once at start-up, before the game
// state's set-up prepares the data sets. Main thread.

namespace Quenthal {

void RegisterVipServices();

}  // namespace Quenthal
