#include "core/logging/EngineConsole.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "core/logging/Log.h"

namespace Orvandel {
namespace {

struct ConsoleState {
  std::mutex mutex;
  bool routing = false;
  Engine::Debug::Sink previous;
};

// Never destroyed: worker threads may still write at exit.
ConsoleState& State() {
  alignas(ConsoleState) static unsigned char storage[sizeof(ConsoleState)];
  static ConsoleState* state = std::construct_at(reinterpret_cast<ConsoleState*>(storage));
  return *state;
}

const char* Prefix(Engine::LogType type) {
  switch (type) {
    case Engine::LogType::Info: return "info";
    case Engine::LogType::Warning: return "warning";
    case Engine::LogType::Error: return "error";
    case Engine::LogType::Exception: return "exception";
  }
  return "log";
}

void FromEngine(Engine::LogType type, std::string_view message) {
  FilteredLogger::LogCategories categories(std::vector<std::string>{"Engine"});
  Severity severity = Severity::Info;
  if (type == Engine::LogType::Warning) severity = Severity::Warning;
  if (type == Engine::LogType::Error || type == Engine::LogType::Exception) severity = Severity::Error;
  if (auto* logger = Log::Logger()) {
    logger->Log(FilteredLogger::LogMessage::Text(message), FilteredLogger::Logger::DefaultPriority, severity,
                categories);
  } else {
    EngineConsole::Write(type, message);
  }
}

}  // namespace

void EngineConsole::Write(Engine::LogType type, std::string_view message, const Engine::Object*) {
  auto& s = State();
  Engine::Debug::Sink previous;
  {
    std::lock_guard lock(s.mutex);
    if (!s.routing) {
      // Not routed: the engine's own log is the console.
      previous = nullptr;
    } else {
      previous = s.previous;
      if (!previous) {
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
        return;
      }
    }
  }
  if (previous) previous(type, message);
  else Engine::Debug::Write(type, message);
}

void EngineConsole::RouteEngineLogIntoLog() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.routing) return;
  s.previous = Engine::Debug::SetSink(&FromEngine);
  s.routing = true;
}

void EngineConsole::StopRoutingEngineLog() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.routing) return;
  Engine::Debug::SetSink(std::move(s.previous));
  s.previous = nullptr;
  s.routing = false;
}

bool EngineConsole::IsRoutingEngineLog() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.routing;
}

}  // namespace Orvandel
