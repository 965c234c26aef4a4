#pragma once
// The filtered logger: receives every entry of Log and writes it to each
// configured output that accepts it (severity mask, categories, priority).
// Until a loader adds a configuration, a built-in one writes every entry to
// the engine console.
//
// Configurations are added and removed on the main thread; logging may happen
// on any thread while the list is not changing.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/CategoryConfig.h"
#include "core/logging/ILoggerOutput.h"
#include "core/logging/ILoggerOutputConfig.h"
#include "core/logging/ILoggerOutputConfigLoader.h"
#include "core/logging/LogCategories.h"
#include "core/logging/MessageArgs.h"
#include "core/logging/Severity.h"
#include "engine/core/LifetimeGuard.h"

namespace Engine {
class Object;
}

namespace Orvandel::FilteredLogger {

// The text of an entry: a ready message, a builder called only for an
// output that takes the entry (once per such output), or format arguments.
class LogMessage {
 public:
  static LogMessage Text(std::string_view text) {
    LogMessage m;
    m.text_ = text;
    return m;
  }
  template <class F>
  static LogMessage Builder(const F& builder) {
    LogMessage m;
    m.object_ = &builder;
    m.build_ = [](const void* f) -> std::string { return std::string((*static_cast<const F*>(f))()); };
    return m;
  }
  // Any other value, converted to text only when written.
  template <class T>
  static LogMessage Value(const T& value) {
    LogMessage m;
    m.object_ = &value;
    m.build_ = [](const void* v) -> std::string { return ValueToText(*static_cast<const T*>(v)); };
    return m;
  }
  static LogMessage Format(const MessageArgs& args) {
    LogMessage m;
    m.args_ = &args;
    return m;
  }

  std::string Build() const;
  // The same text, added to the end of `out`.
  void BuildInto(std::string& out) const;
  // A ready message is written as it stands, without a copy.
  bool IsReady() const { return !args_ && !build_; }
  std::string_view ReadyText() const { return text_; }

 private:
  std::string_view text_;
  const void* object_ = nullptr;
  std::string (*build_)(const void*) = nullptr;
  const MessageArgs* args_ = nullptr;
};

struct OutputConfiguration {
  std::shared_ptr<ILoggerOutputConfig> config;
  std::shared_ptr<ILoggerOutput> output;
  std::vector<CategoryConfig> sortedCategories;
};

class Logger {
 public:
  static constexpr uint32_t DefaultPriority = 0;
  static constexpr const char* logClassName = "Orvandel.Log";
  static constexpr const char* loggerClassName = "Orvandel.FilteredLogger.Logger";

  // Finds the loaders among the registered types.
  Logger();
  // With the given loaders only.
  explicit Logger(std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders);
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void Log(const LogMessage& message, uint32_t priority, Severity severity, LogCategories& categories,
           const Engine::Object* context = nullptr);
  void LogFormat(const MessageArgs& args, uint32_t priority, Severity severity, LogCategories& categories,
                 const Engine::Object* context = nullptr) {
    Log(LogMessage::Format(args), priority, severity, categories, context);
  }

  // Against DefaultOutputConfiguration (none yet: true).
  bool CanDisplayLog(uint32_t priority, Severity severity, LogCategories& categories);
  // Against one entry (none: true).
  bool CanDisplayLog(const OutputConfiguration* entry, uint32_t priority, Severity severity,
                     LogCategories& categories);
  // The entry holding this configuration, or null.
  const OutputConfiguration* FindEntry(const ILoggerOutputConfig* config) const;

  void AddConfig(std::shared_ptr<ILoggerOutputConfig> config);
  void RemoveConfig(const std::shared_ptr<ILoggerOutputConfig>& config);

  // Null until the first AddConfig or RemoveConfig.
  const OutputConfiguration* DefaultOutputConfiguration() const { return defaultEntry_.get(); }
  const std::vector<std::shared_ptr<OutputConfiguration>>& OutputConfigurations() const {
    return outputConfigurations_;
  }
  bool AutogenerateCategories() const { return autogenerateCategories_; }
  void SetAutogenerateCategories(bool value) { autogenerateCategories_ = value; }
  // The loaders' sections are read again at the next use, as when the logger
  // was made: a core started anew brings its own document.
  void ReloadSectionsOnNextUse() { reloadPending_.store(true, std::memory_order_release); }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  struct LoaderEntry {
    std::shared_ptr<ILoggerOutputConfigLoader> loader;
    Engine::Delegate<void(ILoggerOutputConfigLoader::ConfigPtr, ILoggerOutputConfigLoader::ConfigPtr)> handler;
  };

  std::shared_ptr<OutputConfiguration> ProcessConfig(std::shared_ptr<ILoggerOutputConfig> config);
  void ChooseDefault();
  void ReloadIfPending();
  void LoadOutputsConfigs(std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders);
  void OnLoaderConfigChanged(ILoggerOutputConfigLoader::ConfigPtr newConfig,
                             ILoggerOutputConfigLoader::ConfigPtr oldConfig);

  std::shared_ptr<OutputConfiguration> builtInOutputConfiguration_;
  std::vector<std::shared_ptr<OutputConfiguration>> outputConfigurations_;
  std::shared_ptr<OutputConfiguration> defaultEntry_;
  std::vector<LoaderEntry> loaders_;
  bool autogenerateCategories_ = false;
  std::atomic<bool> reloadPending_{false};

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::FilteredLogger
