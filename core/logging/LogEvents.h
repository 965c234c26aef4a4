#pragma once
// Logging for event bindings set up in scenes: one text each, priority 0.

#include <string>

namespace Orvandel::FilteredLogger {

class LogEvents {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
};

}  // namespace Orvandel::FilteredLogger
