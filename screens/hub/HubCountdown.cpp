#include "screens/hub/HubCountdown.h"

#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"

namespace Quenthal {

std::string ShortCountdown(int32_t seconds) {
  const ::Engine::TimeSpan span(0, 0, seconds);
  if (span.TotalDays() >= 1) return ::Engine::Format("{0}d {1}h", span.Days(), span.Hours());
  if (span.Hours() >= 1) return ::Engine::Format("{0}h {1}m", span.Hours(), span.Minutes());
  if (span.Minutes() >= 1) return ::Engine::Format("{0}m", span.Minutes());
  return "<1m";
}

}  // namespace Quenthal
