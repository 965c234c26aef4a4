#pragma once
// The events' shared currency, kept in the cloud save under
// "event_sharedCurrency" and read and written there at each access. The
// rest of the events' state comes with the events screens. Main thread.

#include <cstdint>

namespace Quenthal {

class Event_Manager {
 public:
  static constexpr const char* SharedCurrencyKey = "event_sharedCurrency";

  static int64_t sharedCurrency();
  static void SetsharedCurrency(int64_t value);
};

}  // namespace Quenthal
