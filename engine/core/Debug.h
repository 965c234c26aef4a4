#pragma once
// The engine's own log. The framework's logger takes it over at start-up by
// setting a sink; until then lines go to standard error.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

class Debug {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;

  static void Log(std::string_view message) { Write(LogType::Info, message); }
  static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
  static void LogError(std::string_view message) { Write(LogType::Error, message); }
  // Reports an exception caught at a frame, routine or worker boundary.
  static void LogException(const std::exception_ptr& error, std::string_view where);

  static void Write(LogType type, std::string_view message);

  // Replaces the sink; an empty sink restores standard error. Returns the old one.
  static Sink SetSink(Sink sink);
};

}  // namespace Engine
