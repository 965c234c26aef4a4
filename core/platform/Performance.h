#pragma once
// Named duration measurements for diagnostic builds: start a key, end it, and
// the elapsed time is logged. Shipped code carries no calls.

#include <string>

namespace Orvandel::Diagnostics {

class Performance {
 public:
  static void StartExecution(const std::string& key);
  static void EndExecution(const std::string& key);
};

}  // namespace Orvandel::Diagnostics
