#include "core/logging/EngineConsole.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/Log.h"

namespace Orvandel {
namespace {

struct ConsoleState {
  std::mutex mutex;
  bool routing = false;
  Engine::Debug::Sink previous;
  // Routed with nothing before it: every line goes to the console, no lock needed.
  std::atomic<bool> direct{false};
  const std::vector<std::string> engineCategories{"Engine"};
};

// Never destroyed: worker threads may still write at exit.
ConsoleState& State() {
  alignas(ConsoleState) static unsigned char storage[sizeof(ConsoleState)];
  static ConsoleState* state = std::construct_at(reinterpret_cast<ConsoleState*>(storage));
  return *state;
}

void FromEngine(Engine::LogType type, std::string_view message) {
  FilteredLogger::LogCategories categories(&State().engineCategories);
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
  if (s.direct.load(std::memory_order_acquire)) {
    Engine::Debug::NotifyLogMessage(type, message);
    Engine::Debug::WriteToConsole(type, message);
    return;
  }
  Engine::Debug::Sink previous;
  bool routing = false;
  {
    std::lock_guard lock(s.mutex);
    routing = s.routing;
    // Not routed: the engine's own log is the console.
    if (routing) previous = s.previous;
  }
  if (!routing) {
    Engine::Debug::Write(type, message);
    return;
  }
  // Lines past Debug::Write are raised here; Write raises its own. Raised
  // outside the lock: a handler may log.
  Engine::Debug::NotifyLogMessage(type, message);
  if (previous) previous(type, message);
  else Engine::Debug::WriteToConsole(type, message);
}

void EngineConsole::RouteEngineLogIntoLog() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.routing) return;
  s.previous = Engine::Debug::SetSink(&FromEngine);
  s.routing = true;
  s.direct.store(!s.previous, std::memory_order_release);
}

void EngineConsole::StopRoutingEngineLog() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.routing) return;
  s.direct.store(false, std::memory_order_release);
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
