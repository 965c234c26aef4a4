#pragma once
#include <memory>

#include "core/ICoreService.h"
#include "core/logging/ILoggerOutputConfig.h"

namespace Orvandel::Logging {

// The log configuration of the running system, as a core service.
class ILoggerConfiguratorService : public virtual ::Orvandel::ICoreService {
 public:
  virtual std::shared_ptr<::Orvandel::FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() = 0;
};

}  // namespace Orvandel::Logging
