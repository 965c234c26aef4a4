#pragma once
// Hands the "logger" section of the module core's configuration to the
// filtered logger, and tells it when a patch changed the section.

#include <memory>

#include "core/logging/ILoggerOutputConfigLoader.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::FilteredLoggerConfigurator {

class LoggerConfiguratorOutputLoader : public ::Orvandel::FilteredLogger::ILoggerOutputConfigLoader {
 public:
  ~LoggerConfiguratorOutputLoader() override;

  ::Engine::Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() override { return changed_; }
  bool AutogenerateCategories() const override;
  ConfigPtr Load() override;

  // The section last loaded, shared by the whole process.
  static std::shared_ptr<LoggerConfiguratorConfigNode> ConfigNode();
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void OnSectionUpdated();

  ::Engine::Event<ConfigPtr, ConfigPtr> changed_;
  // On demand: a binding reads the guard, which is built last.
  ::Engine::Delegate<void()> OnUpdated() {
    return ::Engine::Delegate<void()>::Bind(this, &LoggerConfiguratorOutputLoader::OnSectionUpdated);
  }

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::FilteredLoggerConfigurator
