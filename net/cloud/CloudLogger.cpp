/*
 * Passes warnings and errors to the engine's log, source first; a message of another level matches
 * neither test and leaves no trace.
 */
#include "net/cloud/CloudLogger.h"

#include "engine/core/Debug.h"

namespace TarvoskCloud {

void Logger::Log(::Phoenix::LogLevel level, const std::string& source, const std::string& message) {
  if (level == ::Phoenix::LogLevel::Warn) ::Engine::Debug::LogWarning(source + " " + message);
  else if (level == ::Phoenix::LogLevel::Error) ::Engine::Debug::LogError(source + " " + message);
}

}  // namespace TarvoskCloud
