/*
 * Creates the one process-wide logger on first use and covers the calls that find none. The
 * header's inline calls reach it through Logger(), which comes to Create only while instance_ is
 * null. If that yields null, entries go through WriteDirect, unfiltered, and configuration changes
 * are dropped.
 */
#include "core/logging/Log.h"

#include <mutex>
#include <memory>

#include "core/logging/EngineConsole.h"

namespace Orvandel {

std::atomic<FilteredLogger::Logger*> Log::instance_{nullptr};
std::atomic<bool> Log::isConstructing_{false};

namespace {
thread_local bool constructingOnThisThread = false;
}

FilteredLogger::Logger* Log::Create() {
  // Must come before the lock: a constructor that logs would otherwise lock the mutex its own
  // thread holds. The flag is per thread, so other threads wait for the finished logger instead of
  // getting null.
  if (constructingOnThisThread) return nullptr;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  // Another thread may have finished the logger while this one waited.
  if (auto* logger = instance_.load(std::memory_order_acquire)) return logger;
  // Lives for the whole process and is never destroyed, so that worker
  // threads still running at exit can log safely.
  alignas(FilteredLogger::Logger) static unsigned char storage[sizeof(FilteredLogger::Logger)];
  isConstructing_.store(true, std::memory_order_release);
  constructingOnThisThread = true;
  FilteredLogger::Logger* logger = nullptr;
  try {
    logger = std::construct_at(reinterpret_cast<FilteredLogger::Logger*>(storage));
  } catch (...) {
    constructingOnThisThread = false;
    isConstructing_.store(false, std::memory_order_release);
    EngineConsole::Error("The logger could not be created.");
    // instance_ is still null, so the next use tries again.
    return nullptr;
  }
  constructingOnThisThread = false;
  // Published only once fully built; the release pairs with the acquire load in Logger().
  instance_.store(logger, std::memory_order_release);
  isConstructing_.store(false, std::memory_order_release);
  return logger;
}

void Log::ReloadOnNextUse() {
  // Reads instance_ directly so that a reload never creates the logger.
  if (auto* logger = instance_.load(std::memory_order_acquire)) logger->ReloadSectionsOnNextUse();
}

void Log::WriteDirect(Severity severity, const FilteredLogger::LogMessage& message) {
  Engine::LogType type = Engine::LogType::Info;
  if (severity == Severity::Warning) type = Engine::LogType::Warning;
  if (severity == Severity::Error) type = Engine::LogType::Error;
  try {
    EngineConsole::Write(type, message.Build());
  } catch (...) {
  }
}

bool Log::CanDisplay(const FilteredLogger::ILoggerOutputConfig* config, uint32_t priority, Severity severity,
                     const Loc& caller) {
  auto* logger = Logger();
  // Without a logger WriteDirect writes everything, so the answer is yes.
  if (!logger) return true;
  FilteredLogger::LogCategories categories(caller);
  if (!config) return logger->CanDisplayLog(priority, severity, categories);
  return logger->CanDisplayLog(logger->FindEntry(config), priority, severity, categories);
}

void Log::AddConfig(std::shared_ptr<FilteredLogger::ILoggerOutputConfig> config) {
  if (auto* logger = Logger()) logger->AddConfig(std::move(config));
}

void Log::RemoveConfig(const std::shared_ptr<FilteredLogger::ILoggerOutputConfig>& config) {
  if (auto* logger = Logger()) logger->RemoveConfig(config);
}

bool Log::AutogenerateCategories() {
  auto* logger = Logger();
  return logger && logger->AutogenerateCategories();
}

void Log::SetAutogenerateCategories(bool value) {
  if (auto* logger = Logger()) logger->SetAutogenerateCategories(value);
}

}  // namespace Orvandel
