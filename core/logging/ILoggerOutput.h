#pragma once
// Where accepted log entries are written. Outputs are created by their
// registered type and must accept calls from several threads.

#include <cstdint>
#include <string_view>

#include "core/logging/Severity.h"

namespace Engine {
class Object;
}

namespace Orvandel::FilteredLogger {

class ILoggerOutput {
 public:
  virtual ~ILoggerOutput() = default;
  virtual void Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object* context) = 0;
  virtual void Log(std::string_view message, uint32_t priority, Severity severity) = 0;
};

}  // namespace Orvandel::FilteredLogger
