#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {

LogCapture::LogCapture() {
  previous_ = Engine::Debug::SetSink([this](Engine::LogType, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Engine::Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace Quenthal::Testing
