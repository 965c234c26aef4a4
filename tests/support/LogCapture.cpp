/*
 * Swaps the engine's log sink for one that appends to lines_, and puts the previous sink back on
 * destruction. Lines are not forwarded to that sink meanwhile. Nested captures must end in reverse
 * order, or a sink pointing at a destroyed capture is reinstated.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace Quenthal::Testing {

LogCapture::LogCapture() {
  previous_ = Engine::Debug::SetSink(
      [this](Engine::LogType type, std::string_view line) { lines_.push_back({type, std::string(line)}); });
}

LogCapture::~LogCapture() { Engine::Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.message.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(Engine::LogType type) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.type == type; }));
}

// Compares the whole message, where Contains accepts a fragment.
size_t LogCapture::Count(Engine::LogType type, const std::string& message) const {
  return static_cast<size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const Line& l) { return l.type == type && l.message == message; }));
}

}  // namespace Quenthal::Testing
