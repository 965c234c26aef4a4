#pragma once
// A source of output configurations that the filtered logger finds at
// construction among the registered types.

#include <memory>

#include "core/logging/ILoggerOutputConfig.h"
#include "engine/core/Event.h"

namespace Orvandel::FilteredLogger {

class ILoggerOutputConfigLoader {
 public:
  using ConfigPtr = std::shared_ptr<ILoggerOutputConfig>;
  virtual ~ILoggerOutputConfigLoader() = default;
  // Raised with the new and the old configuration when the loaded one changes.
  virtual Engine::Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() = 0;
  virtual bool AutogenerateCategories() const = 0;
  virtual ConfigPtr Load() = 0;
};

}  // namespace Orvandel::FilteredLogger
