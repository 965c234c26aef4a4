/*
 * Lets a test query the recorded lines by fragment, type or whole message; Clear starts afresh
 * while recording goes on.
 */
#pragma once
// Records the lines that reach the engine's log while it lives.

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Quenthal::Testing {

class LogCapture {
 public:
  struct Line {
    Engine::LogType type;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  // The installed sink holds this object's address, and a copy would restore the previous sink a
  // second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  bool Contains(const std::string& fragment) const;
  size_t Count(Engine::LogType type) const;
  size_t Count(Engine::LogType type, const std::string& message) const;

 private:
  std::vector<Line> lines_;
  Engine::Debug::Sink previous_;
};

}  // namespace Quenthal::Testing
