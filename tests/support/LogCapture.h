#pragma once
// Captures the engine's log lines for the life of the object.

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Quenthal::Testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> lines_;
  Engine::Debug::Sink previous_;
};

}  // namespace Quenthal::Testing
