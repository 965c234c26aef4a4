#pragma once
// Records the lines that reach the engine console while it lives, and sets
// the exception policy to reporting (or raising) for the test.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/utility/Exceptions.h"
#include "core/utility/SmartProperty.h"
#include "engine/core/Debug.h"

namespace Orvandel::Testing {

class LogCapture {
 public:
  struct Line {
    Engine::LogType type;
    std::string message;
  };

  LogCapture() {
    previous_ = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view message) {
      lines_.push_back({type, std::string(message)});
    });
  }
  ~LogCapture() { Engine::Debug::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  size_t Count(Engine::LogType type, const std::string& message) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
      return l.type == type && l.message == message;
    }));
  }
  size_t Count(Engine::LogType type) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.type == type; }));
  }
  bool Contains(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.message.find(part) != std::string::npos; });
  }

 private:
  Engine::Debug::Sink previous_;
  std::vector<Line> lines_;
};

// The exception policy for one test: raise or only report.
inline void SetThrowExceptions(bool raise) {
  Exceptions::Initialize(std::make_shared<SmartProperty<std::string>>(raise ? "true" : "false"));
}

}  // namespace Orvandel::Testing
