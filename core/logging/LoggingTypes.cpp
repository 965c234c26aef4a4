/*
 * Registers the logging interfaces, the default configuration and the two outputs, once per run. A
 * flag guarded by a mutex turns repeated calls into no-ops, and a callback enrolled with the
 * run-wide state clears that flag so the next call registers everything again.
 */
#include "core/logging/LoggingTypes.h"

#include <mutex>

#include "core/logging/EngineConsoleOutput.h"
#include "core/logging/ILoggerOutput.h"
#include "core/logging/ILoggerOutputConfig.h"
#include "core/logging/ILoggerOutputConfigLoader.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/RunWide.h"

namespace Orvandel::FilteredLogger {
namespace {
// A logger may be made on any thread; the run-wide reset takes the
// registrations back, and with them this.
std::mutex registering;
bool registered = false;
// The comma expression yields true whatever Enrol returns; the constant exists so that enrolment
// happens during static initialization.
[[maybe_unused]] const bool enrolled = (Engine::RunWideState::Enrol([] {
                                          std::lock_guard lock(registering);
                                          registered = false;
                                        }),
                                        true);
}  // namespace

void RegisterLoggingTypes() {
  // Held until the last registration is done, so a second thread that finds the flag set also
  // finds all the types in place.
  std::lock_guard lock(registering);
  if (registered) return;
  registered = true;
  TypeRegistry::Register<ILoggerOutput>("Orvandel.FilteredLogger.ILoggerOutput").Interface();
  TypeRegistry::Register<ILoggerOutputConfig>("Orvandel.FilteredLogger.ILoggerOutputConfig").Interface();
  TypeRegistry::Register<ILoggerOutputConfigLoader>("Orvandel.FilteredLogger.ILoggerOutputConfigLoader").Interface();
  TypeRegistry::Register<DefaultOutputConfig>("Orvandel.FilteredLogger.DefaultOutputConfig")
      .Implements<ILoggerOutputConfig>();
  // Both outputs were named without the leading namespace word before.
  TypeRegistry::Register<EngineConsoleOutput>("Orvandel.FilteredLogger.EngineConsoleOutput")
      .FormerlyKnownAs("FilteredLogger.EngineConsoleOutput")
      .Implements<ILoggerOutput>();
  // The former name lets a configuration that still stores "FilteredLogger.ConsoleOutput" resolve
  // to this type.
  TypeRegistry::Register<ConsoleOutput>("Orvandel.FilteredLogger.ConsoleOutput")
      .FormerlyKnownAs("FilteredLogger.ConsoleOutput")
      .Implements<ILoggerOutput>();
}

}  // namespace Orvandel::FilteredLogger
