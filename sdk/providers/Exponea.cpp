/*
 * Forwards identification, events and parameters to one shared backend, held in a function-local
 * static that is built at its first use. Backend() fills an empty slot with the desktop one, which
 * is how a null given to SetBackend takes effect: at the next call.
 */
#include "sdk/providers/Exponea.h"

#include "sdk/providers/DesktopExponeaBackend.h"

namespace PM {

namespace {

std::shared_ptr<IExponeaBackend>& InstalledBackend() {
  static std::shared_ptr<IExponeaBackend> backend;
  return backend;
}

}  // namespace

void Exponea::Identify(const std::string& playerId) { Backend().Identify(playerId); }

void Exponea::TrackEvent(const std::string& eventName, const PropertyMap& properties) {
  Backend().TrackEvent(eventName, properties);
}

void Exponea::UpdateExponeaParemeters(const PropertyMap* parameters) {
  if (!parameters) return;
  Backend().UpdateParameters(*parameters);
}

::Engine::Event<>& Exponea::UpdateExponeaParametersEvent() {
  static ::Engine::Event<> event;
  return event;
}

void Exponea::SetBackend(std::shared_ptr<IExponeaBackend> backend) { InstalledBackend() = std::move(backend); }

// The reference is to an object the slot shares, so it should not be kept across a SetBackend
// call.
IExponeaBackend& Exponea::Backend() {
  auto& backend = InstalledBackend();
  if (!backend) backend = std::make_shared<DesktopExponeaBackend>();
  return *backend;
}

}  // namespace PM
