#include "engine/core/Debug.h"

#include <atomic>
#include <mutex>

#include "engine/core/ConsoleBuffer.h"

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
// Lets a line without a sink skip the lock.
std::atomic<bool> hasSink{false};

std::string_view Head(LogType type) {
  switch (type) {
    case LogType::Info: return "[info] ";
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    case LogType::Exception: return "[exception] ";
  }
  return "[log] ";
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  if (hasSink.load(std::memory_order_acquire)) {
    Sink sink;
    {
      std::lock_guard lock(SinkMutex());
      sink = CurrentSink();
    }
    if (sink) {
      sink(type, message);
      return;
    }
  }
  WriteToConsole(type, message);
}

void Debug::WriteToConsole(LogType type, std::string_view message) {
  ConsoleBuffer::StandardError().WriteLine(Head(type), message,
                                           type == LogType::Error || type == LogType::Exception);
}

void Debug::Flush() { ConsoleBuffer::FlushAll(); }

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
  hasSink.store(static_cast<bool>(CurrentSink()), std::memory_order_release);
  return old;
}

}  // namespace Engine
