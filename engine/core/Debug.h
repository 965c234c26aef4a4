#pragma once
// The engine's own log. The framework's logger takes it over at start-up by
// setting a sink; until then lines go to standard error, through the console
// buffer: held until the end of the frame, errors and exceptions written out
// at once (see ConsoleBuffer).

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
  // Straight to standard error as "[info] message", past any sink.
  static void WriteToConsole(LogType type, std::string_view message);
  // Writes out what the console holds. The frame loop calls it at the end of
  // each frame.
  static void Flush();

  // Replaces the sink; an empty sink restores standard error. Returns the old one.
  static Sink SetSink(Sink sink);
};

}  // namespace Engine
