/*
 * Supplies two hero prices in rubies from the remote parameters, 40 and 50 being the defaults
 * passed along, and publishes the newest instance through instance_; the setup and lifecycle hooks
 * do nothing.
 */
#include "config/PluginManagerBinding.h"

#include "config/PM_RemoteParameters.h"

namespace Quenthal {

PluginManagerBinding::PluginManagerBinding() { instance_ = this; }

PluginManagerBinding::~PluginManagerBinding() {
  // An older copy destroyed after a newer one was built must not clear the newer one's
  // registration.
  if (instance_ == this) instance_ = nullptr;
}

int32_t PluginManagerBinding::GetCostPaladinInRubies() {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_COST_PALADIN_IN_RUBIES", 40);
}

int32_t PluginManagerBinding::GetCostShinobiInRubies() {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_COST_SHINOBI_IN_RUBIES", 50);
}

void PluginManagerBinding::SetupCoreEvents() {}
void PluginManagerBinding::HandleIfNewTickets() {}
void PluginManagerBinding::SetupIaps() {}
void PluginManagerBinding::Awake() {}
void PluginManagerBinding::Start() {}
void PluginManagerBinding::OnEnable() {}
void PluginManagerBinding::OnDisable() {}
void PluginManagerBinding::OnDestroy() {}

}  // namespace Quenthal
