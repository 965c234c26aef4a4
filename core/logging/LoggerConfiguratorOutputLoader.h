#pragma once
// Hands the "logger" section of the module core's configuration to the
// filtered logger, and tells it when a patch changed the section.

#include <memory>

#include "core/logging/ILoggerOutputConfigLoader.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"

namespace Orvandel::FilteredLoggerConfigurator {

class LoggerConfiguratorOutputLoader : public ::Orvandel::FilteredLogger::ILoggerOutputConfigLoader {
 public:
  ~LoggerConfiguratorOutputLoader() override;

  ::Engine::Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() override { return changed_; }
  bool AutogenerateCategories() const override;
  ConfigPtr Load() override;

  // The section last loaded, shared by the whole process.
  static std::shared_ptr<LoggerConfiguratorConfigNode> ConfigNode();

 private:
  void OnSectionUpdated();

  ::Engine::Event<ConfigPtr, ConfigPtr> changed_;
  ::Engine::Delegate<void()> onUpdated_ = ::Engine::Delegate<void()>::Bind(this, &LoggerConfiguratorOutputLoader::OnSectionUpdated);
};

}  // namespace Orvandel::FilteredLoggerConfigurator
