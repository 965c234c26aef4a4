/*
 * Forwards each text unchanged to the function of the same name in Orvandel::Log and keeps no
 * state itself.
 */
#include "core/logging/LogEvents.h"

#include "core/logging/Log.h"

namespace Orvandel::FilteredLogger {

void LogEvents::Info(const std::string& message) { Orvandel::Log::Info(message); }
void LogEvents::Warning(const std::string& message) { Orvandel::Log::Warning(message); }
void LogEvents::Error(const std::string& message) { Orvandel::Log::Error(message); }

}  // namespace Orvandel::FilteredLogger
