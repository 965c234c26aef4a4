#pragma once
// One log message as the log console captured it: its text, the stack trace
// it came with and the engine's severity of it.

#include <cstdint>
#include <string>

namespace PM {

// The engine's log severities, numbered as the console and the RTF export
// keep them.
enum class ConsoleLogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct ConsoleMessage {
  std::string message;
  std::string stackTrace;
  ConsoleLogType type = ConsoleLogType::Log;

  bool operator==(const ConsoleMessage&) const = default;
};

}  // namespace PM
