#include "core/logging/LoggingTypes.h"

#include <mutex>

#include "core/logging/EngineConsoleOutput.h"
#include "core/logging/ILoggerOutput.h"
#include "core/logging/ILoggerOutputConfig.h"
#include "core/logging/ILoggerOutputConfigLoader.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::FilteredLogger {

void RegisterLoggingTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    TypeRegistry::Register<ILoggerOutput>("Orvandel.FilteredLogger.ILoggerOutput").Interface();
    TypeRegistry::Register<ILoggerOutputConfig>("Orvandel.FilteredLogger.ILoggerOutputConfig").Interface();
    TypeRegistry::Register<ILoggerOutputConfigLoader>("Orvandel.FilteredLogger.ILoggerOutputConfigLoader").Interface();
    TypeRegistry::Register<DefaultOutputConfig>("Orvandel.FilteredLogger.DefaultOutputConfig")
        .Implements<ILoggerOutputConfig>();
    // Both outputs were named without the leading namespace word before.
    TypeRegistry::Register<EngineConsoleOutput>("Orvandel.FilteredLogger.EngineConsoleOutput")
        .FormerlyKnownAs("FilteredLogger.EngineConsoleOutput")
        .Implements<ILoggerOutput>();
    TypeRegistry::Register<ConsoleOutput>("Orvandel.FilteredLogger.ConsoleOutput")
        .FormerlyKnownAs("FilteredLogger.ConsoleOutput")
        .Implements<ILoggerOutput>();
  });
}

}  // namespace Orvandel::FilteredLogger
