/*
 * Hands out the output loader's shared section as it stands at the call, null when none is loaded.
 */
#include "core/logging/LoggerConfiguratorService.h"

#include "core/logging/LoggerConfiguratorOutputLoader.h"

namespace Orvandel::FilteredLoggerConfigurator {

std::shared_ptr<::Orvandel::FilteredLogger::ILoggerOutputConfig> LoggerConfiguratorService::LoggerOutputConfig() {
  return LoggerConfiguratorOutputLoader::ConfigNode();
}

}  // namespace Orvandel::FilteredLoggerConfigurator
