#pragma once
// A static shortcut for named analytics events: the name goes to the plug-in
// manager, which sends it when it exists and drops it otherwise. The
// overload taking an event kind is kept for its callers and sends nothing.

#include <string>

#include "app/widgets/holders/EnumEventType.h"

namespace Quenthal {

class EventsManager {
 public:
  static void LogEvent(const std::string& eventName);
  static void LogEvent(EnumEventType eventType);
};

}  // namespace Quenthal
