#pragma once
// The short count-down of the hub's buttons, from the whole parts of a span
// of that many seconds: "{0}d {1}h" from a day on, "{0}h {1}m" from an hour,
// "{0}m" from a minute, else "<1m" (also at zero and below).

#include <cstdint>
#include <string>

namespace Quenthal {

std::string ShortCountdown(int32_t seconds);

}  // namespace Quenthal
