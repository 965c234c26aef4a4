#include "sdk/providers/DesktopExponeaBackend.h"

#include <algorithm>
#include <string_view>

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
  PropertyMap merged;
  merged.Reserve(properties.Size() + customer_.Size());
  for (const auto& [key, value] : properties) merged.Append(key, value);
  const size_t own = merged.Size();
  RefreshSessionParameters();
  Exponea::UpdateExponeaParametersEvent().Raise();
  // Room for every customer parameter before the keys are viewed: no append
  // may move them afterwards.
  merged.Reserve(own + customer_.Size());
  // The event's own keys, sorted once, so that each customer parameter is a
  // binary search and nothing is allocated once the scratch list has grown.
  // Ordered by length first: most keys differ in it, and their long shared
  // beginnings ("warrior_", "helmet_") are then seldom compared.
  const auto shorter = [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  ownKeys_.clear();
  for (const auto& entry : merged) ownKeys_.push_back(entry.first);
  std::sort(ownKeys_.begin(), ownKeys_.end(), shorter);
  for (const auto& [key, value] : customer_)
    if (!std::binary_search(ownKeys_.begin(), ownKeys_.end(), std::string_view(key), shorter))
      merged.Append(key, value);
  ownKeys_.clear();
  output_(eventName, merged);
}

void DesktopExponeaBackend::UpdateParameters(const PropertyMap& parameters) {
  customer_.SetAll(parameters);
}

}  // namespace PM
