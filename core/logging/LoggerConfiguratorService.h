#pragma once
#include "core/AsyncCoreService.h"
#include "core/logging/ILoggerConfiguratorService.h"

namespace Orvandel::FilteredLoggerConfigurator {

// Publishes the loaded "logger" section as the core's LoggerConfigurator.
// Its start completes at once and does not touch the logger, which reads the
// section itself when it is first used.
class LoggerConfiguratorService : public ::Orvandel::AsyncCoreService, public ::Orvandel::Logging::ILoggerConfiguratorService {
 public:
  std::shared_ptr<::Orvandel::FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() override;

 protected:
  void OnInitialize(std::function<void(bool)> done) override { done(true); }
  void OnDeinitialize(std::function<void()> done) override { done(); }
};

}  // namespace Orvandel::FilteredLoggerConfigurator
