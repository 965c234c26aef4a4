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
  // Built in a kept map, rewritten in place, so a steady stream of events
  // allocates little; an event sent from within a send (by a handler of the
  // refresh event or by the output) gets a map of its own.
  PropertyMap nested;
  const bool outermost = !sending_;
  PropertyMap& merged = outermost ? merged_ : nested;
  sending_ = true;
  struct EndOfSend {
    bool& sending;
    bool outermost;
    ~EndOfSend() {
      if (outermost) sending = false;
    }
  } endOfSend{sending_, outermost};
  // Copied first: the handlers of the refresh event may be the caller itself.
  merged.Reserve(properties.Size() + customer_.Size());
  size_t next = 0;
  for (const auto& [key, value] : properties) merged.PutAt(next++, key, value);
  const size_t own = next;
  RefreshSessionParameters();
  Exponea::UpdateExponeaParametersEvent().Raise();
  // Room for every customer parameter before the keys are viewed: no write
  // may move them afterwards.
  merged.Reserve(own + customer_.Size());
  // The event's own keys, sorted once, so that each customer parameter is a
  // binary search and nothing is allocated once the scratch list has grown.
  // Ordered by length first: most keys differ in it, and their long shared
  // beginnings ("warrior_", "helmet_") are then seldom compared.
  const auto shorter = [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  // (No send can start while the keys are in use.)
  ownKeys_.clear();
  for (size_t i = 0; i < own; ++i) ownKeys_.push_back(merged.Entries()[i].first);
  std::sort(ownKeys_.begin(), ownKeys_.end(), shorter);
  for (const auto& [key, value] : customer_)
    if (!std::binary_search(ownKeys_.begin(), ownKeys_.end(), std::string_view(key), shorter))
      merged.PutAt(next++, key, value);
  ownKeys_.clear();
  merged.Truncate(next);
  output_(eventName, merged);
}

void DesktopExponeaBackend::UpdateParameters(const PropertyMap& parameters) {
  customer_.SetAll(parameters);
}

}  // namespace PM
