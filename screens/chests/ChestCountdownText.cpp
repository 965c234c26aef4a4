#include "screens/chests/ChestCountdownText.h"

#include <cmath>
#include <cstdint>

#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"

namespace Quenthal {

std::string ChestCountdownText(float seconds) {
  if (!std::isfinite(seconds) || seconds < 1) return {};
  const ::Engine::TimeSpan span = ::Engine::TimeSpan::FromSeconds(seconds);
  const auto hours = static_cast<int32_t>(span.TotalHours());
  if (hours >= 1) return ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  if (span.Minutes() > 0) return ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  return ::Engine::Format("{0:0}s", span.Seconds());
}

}  // namespace Quenthal
