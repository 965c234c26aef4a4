#pragma once
// The short count-down of the hub's buttons, from the whole parts of a span
// of that many seconds: "{0}d {1}h" from a day on, "{0}h {1}m" from an hour,
// "{0}m" from a minute, else "<1m" (also at zero and below).
//
// HubCountdownButton is what the PvP and modes-map buttons share: a line
// whose parameter 0 is the count-down, lowered once a second (the first
// time at once) by the repeated "InvokeTimer", and never stopped at zero.
// Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

std::string ShortCountdown(int32_t seconds);

class HubCountdownButton : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<Label> labelInfo;
  // The count-down's value, in seconds.
  int32_t currentTime = 0;

  void InvokeTimer();
  // Parameter 0 becomes the short count-down of that many seconds.
  virtual void SetTimeToEnd(int32_t seconds);

 protected:
  static constexpr const char* TimerName = "InvokeTimer";

  HubCountdownButton();
  // The line's key, then the count-down from that many seconds, repeating.
  void RunCountdown(const char* key, int32_t seconds);
};

}  // namespace Quenthal
