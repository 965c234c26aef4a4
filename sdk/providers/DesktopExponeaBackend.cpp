#include "sdk/providers/DesktopExponeaBackend.h"

#include <string_view>
#include <unordered_set>

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "sdk/providers/Exponea.h"

namespace PM {

namespace {

void LogThroughPlugins(const std::string& eventName, const PropertyMap& merged) {
  auto* plugins = ::Orvandel::Core::Plugins();
  if (!plugins || !plugins->Tracking()) return;
  plugins->Tracking()->LogEvent(eventName, merged.ToCompactJson());
}

}  // namespace

DesktopExponeaBackend::DesktopExponeaBackend(Output output)
    : output_(output ? std::move(output) : Output(LogThroughPlugins)),
      startRealtime_(::Engine::Time::RealtimeSinceStartup()),
      startGameTime_(::Engine::Time::CurrentTime()) {}

void DesktopExponeaBackend::Identify(const std::string& playerId) {
  playerId_ = playerId;
  Exponea::UpdateExponeaParametersEvent().Raise();
}

void DesktopExponeaBackend::RefreshSessionParameters() {
  customer_.Set("session_duration", ::Engine::Mathf::ToInt(::Engine::Time::RealtimeSinceStartup() - startRealtime_));
  customer_.Set("time_in_game", ::Engine::Mathf::ToInt(::Engine::Time::CurrentTime() - startGameTime_));
  customer_.Set("session_number", int32_t{1});
}

void DesktopExponeaBackend::TrackEvent(const std::string& eventName, const PropertyMap& properties) {
  // Copied first: the handlers of the refresh event may be the caller itself.
  PropertyMap merged = properties;
  RefreshSessionParameters();
  Exponea::UpdateExponeaParametersEvent().Raise();
  merged.Reserve(merged.Size() + customer_.Size());
  // The event's own keys, looked up once each instead of a scan of the event
  // for every customer parameter.
  std::unordered_set<std::string_view> own;
  own.reserve(properties.Size());
  for (const auto& [key, value] : properties) own.insert(key);
  for (const auto& [key, value] : customer_)
    if (!own.contains(key)) merged.Append(key, value);
  output_(eventName, merged);
}

void DesktopExponeaBackend::UpdateParameters(const PropertyMap& parameters) {
  customer_.SetAll(parameters);
}

}  // namespace PM
