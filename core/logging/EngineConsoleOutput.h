#pragma once
// Output to the engine console: errors, warnings and information entries;
// other severity values write nothing.

#include "core/logging/ILoggerOutput.h"

namespace Orvandel::FilteredLogger {

class EngineConsoleOutput : public ILoggerOutput {
 public:
  void Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object* context) override;
  void Log(std::string_view message, uint32_t priority, Severity severity) override;
};

// Output to the process's standard output, one line per entry, buffered as
// the console is; the context is ignored.
class ConsoleOutput : public ILoggerOutput {
 public:
  void Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object* context) override;
  void Log(std::string_view message, uint32_t priority, Severity severity) override;
};

}  // namespace Orvandel::FilteredLogger
