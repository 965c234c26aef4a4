#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}
const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "log";
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(type, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

void Debug::LogException(const std::exception_ptr& error, std::string_view where) {
  std::string text(where);
  try {
    if (error) std::rethrow_exception(error);
    text += ": unknown failure";
  } catch (const std::exception& e) {
    text += ": ";
    text += e.what();
  } catch (...) {
    text += ": non-standard exception";
  }
  Write(LogType::Exception, text);
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  auto old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace Engine
