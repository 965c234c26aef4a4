#pragma once
// Whether the cloud connection runs for the player the game has loaded. The
// cloud keeps running for the account played before this one until it is
// started again for the new id: what it holds meanwhile is not this
// player's.

namespace Zuli2Social {

bool CloudRunsForThisPlayer();

}  // namespace Zuli2Social
