/*
 * Turns seconds into a short text of at most two units and repaints a button's label with it as a
 * one-second timer lowers the value.
 */
#include "screens/hub/HubCountdown.h"

#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"

namespace Quenthal {

std::string ShortCountdown(int32_t seconds) {
  const ::Engine::TimeSpan span(0, 0, seconds);
  // 90000 s is one day and one hour, so "1d 1h"; 3599 s falls through to "59m".
  if (span.TotalDays() >= 1) return ::Engine::Format("{0}d {1}h", span.Days(), span.Hours());
  if (span.Hours() >= 1) return ::Engine::Format("{0}h {1}m", span.Hours(), span.Minutes());
  if (span.Minutes() >= 1) return ::Engine::Format("{0}m", span.Minutes());
  return "<1m";
}

HubCountdownButton::HubCountdownButton() { RegisterInvocable(TimerName, &HubCountdownButton::InvokeTimer); }

void HubCountdownButton::InvokeTimer() {
  --currentTime;
  SetTimeToEnd(currentTime);
}

void HubCountdownButton::SetTimeToEnd(int32_t seconds) {
  if (labelInfo) labelInfo->SetParameter(0, ShortCountdown(seconds));
}

void HubCountdownButton::RunCountdown(const char* key, int32_t seconds) {
  // Without this a second run would leave two timers, lowering the value twice a second.
  CancelInvoke(TimerName);
  if (labelInfo) labelInfo->SetText(key);
  currentTime = seconds;
  SetTimeToEnd(currentTime);
  InvokeRepeating(TimerName, 0, 1);
}

}  // namespace Quenthal
