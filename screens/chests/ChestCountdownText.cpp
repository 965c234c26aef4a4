/*
 * Formats the time left by its largest whole unit, appending to the caller's string; the returning
 * form wraps the appending one.
 */
#include "screens/chests/ChestCountdownText.h"

#include <cmath>
#include <cstdint>

#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"

namespace Quenthal {

void AppendChestCountdownText(std::string& out, float seconds) {
  // Infinity would pass the second test and NaN compares false, so finiteness is asked first.
  if (!std::isfinite(seconds) || seconds < 1) return;
  const ::Engine::TimeSpan span = ::Engine::TimeSpan::FromSeconds(seconds);
  // Total hours: 90000 seconds read "25h 00m".
  const auto hours = static_cast<int32_t>(span.TotalHours());
  if (hours >= 1) return ::Engine::AppendFormat(out, "{0:0}h {1:00}m", hours, span.Minutes());
  if (span.Minutes() > 0) return ::Engine::AppendFormat(out, "{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  ::Engine::AppendFormat(out, "{0:0}s", span.Seconds());
}

std::string ChestCountdownText(float seconds) {
  std::string text;
  AppendChestCountdownText(text, seconds);
  return text;
}

}  // namespace Quenthal
