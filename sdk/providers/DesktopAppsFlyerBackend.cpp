/*
 * Passes each event to an output function chosen at construction.
 */
#include "sdk/providers/DesktopAppsFlyerBackend.h"

#include <utility>

#include "core/logging/Log.h"

namespace PM {

namespace {

void WriteToLog(const std::string& eventName, const PropertyMap& values) {
  ::Orvandel::Log::Info("AppsFlyer event " + eventName + " " + values.ToCompactJson());
}

}  // namespace

// An empty output is replaced by the log writer, so LogEvent can call `output_` without checking
// it.
DesktopAppsFlyerBackend::DesktopAppsFlyerBackend(Output output)
    : output_(output ? std::move(output) : Output(WriteToLog)) {}

void DesktopAppsFlyerBackend::LogEvent(const std::string& eventName, const PropertyMap& values) {
  output_(eventName, values);
}

}  // namespace PM
