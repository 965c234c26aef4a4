#pragma once
// Registration of the logging types with the type registry: the outputs by
// their full names ("Orvandel.FilteredLogger.EngineConsoleOutput") and the
// interfaces that output kinds and configuration loaders implement.

namespace Orvandel::FilteredLogger {

// Safe to call more than once; the filtered logger calls it when it is made.
void RegisterLoggingTypes();

}  // namespace Orvandel::FilteredLogger
