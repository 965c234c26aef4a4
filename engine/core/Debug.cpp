#include "engine/core/Debug.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/ConsoleBuffer.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"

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
// A sink that is a plain function (the framework's) is called without the
// lock or a copy of the sink: a function never goes away.
using PlainSink = void (*)(LogType, std::string_view);
std::atomic<PlainSink> plainSink{nullptr};
// Set while Write hands a line to its sink, whose output may come back
// through NotifyLogMessage: the line has been raised once already.
thread_local bool writingLine = false;

template <class SinkFn>
void HandToSink(const SinkFn& sink, LogType type, std::string_view message) {
  const bool outer = std::exchange(writingLine, true);
  sink(type, message);
  writingLine = outer;
}

void Raise(LogType type, std::string_view message, std::string_view stackTrace) {
  Runtime* runtime = Runtime::Current();
  if (runtime && !runtime->MainThread().IsMainThread()) {
    runtime->MainThread().Post([type, message = std::string(message), stackTrace = std::string(stackTrace)] {
      Debug::LogMessageReceived().Raise(message, stackTrace, type);
    });
    return;
  }
  auto& event = Debug::LogMessageReceived();
  if (!event.Empty()) event.Raise(std::string(message), std::string(stackTrace), type);
}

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
  if (!writingLine) Raise(type, message, {});
  WriteLine(type, message);
}

void Debug::WriteLine(LogType type, std::string_view message) {
  if (hasSink.load(std::memory_order_acquire)) {
    if (const PlainSink plain = plainSink.load(std::memory_order_acquire)) {
      HandToSink(plain, type, message);
      return;
    }
    Sink sink;
    {
      std::lock_guard lock(SinkMutex());
      sink = CurrentSink();
    }
    if (sink) {
      HandToSink(sink, type, message);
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
  std::string what;
  try {
    if (error) std::rethrow_exception(error);
    what = "unknown failure";
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "non-standard exception";
  }
  const std::string text = std::string(where) + ": " + what;
  if (!writingLine) Raise(LogType::Exception, what, where);
  WriteLine(LogType::Exception, text);
}

Debug::LogMessageEvent& Debug::LogMessageReceived() {
  // Never destroyed: objects that log while the program ends may outlive
  // any static.
  alignas(LogMessageEvent) static unsigned char storage[sizeof(LogMessageEvent)];
  static LogMessageEvent* event = std::construct_at(reinterpret_cast<LogMessageEvent*>(storage));
  return *event;
}

void Debug::NotifyLogMessage(LogType type, std::string_view message, std::string_view stackTrace) {
  if (!writingLine) Raise(type, message, stackTrace);
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  auto old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  const PlainSink* plain = CurrentSink().target<PlainSink>();
  plainSink.store(plain ? *plain : nullptr, std::memory_order_release);
  hasSink.store(static_cast<bool>(CurrentSink()), std::memory_order_release);
  return old;
}

}  // namespace Engine
