#pragma once
// The countdown text the free rewards, the champions chest and the hub's
// sponsor chest share: "{0:0}h {1:00}m" from one whole hour, else
// "{0:0}m {1:00}s" from one whole minute, else "{0:0}s" from one whole
// second, else empty (also for a timer not set: minus infinity, or NaN).

#include <string>

namespace Quenthal {

std::string ChestCountdownText(float seconds);
// The same text written onto the end of `out`: a builder whose capacity
// suffices is not reallocated, for a count-down formatted every frame.
void AppendChestCountdownText(std::string& out, float seconds);

}  // namespace Quenthal
