#pragma once
// The engine's own log. The framework's logger takes it over at start-up by
// setting a sink; until then lines go to standard error, through the console
// buffer: held until the end of the frame, errors and exceptions written out
// at once (see ConsoleBuffer).
//
// Every line is also raised as LogMessageReceived (message, stack trace,
// type) on the main thread: a line written on another thread is handed to
// the main thread and raised at the start of the next frame. An exception
// reported through LogException carries its text as the message and where
// it was caught as the trace; other lines have an empty trace.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

class Debug {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;
  using LogMessageEvent = Event<const std::string&, const std::string&, LogType>;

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

  // Subscribe and raise on the main thread only.
  static LogMessageEvent& LogMessageReceived();
  // Raises LogMessageReceived for a line that reaches the console without
  // passing through Write (the framework's own lines); nothing while Write
  // is handing a line to its sink, which has raised it already.
  static void NotifyLogMessage(LogType type, std::string_view message, std::string_view stackTrace = {});

 private:
  // Write without raising: to the sink, else to the console.
  static void WriteLine(LogType type, std::string_view message);
};

}  // namespace Engine
