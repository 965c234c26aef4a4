/*
 * Named events go unchanged to the plug-in manager; the overload for event kinds does nothing.
 */
#include "app/widgets/holders/EventsManager.h"

#include "sdk/manager/PluginManager.h"

namespace Quenthal {

void EventsManager::LogEvent(const std::string& eventName) { PM::PluginManager::LogEvent(eventName); }

void EventsManager::LogEvent(EnumEventType /*eventType*/) {}

}  // namespace Quenthal
