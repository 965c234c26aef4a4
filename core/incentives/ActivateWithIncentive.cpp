/*
 * Switches the component's own game object on or off by comparing the incentive's current
 * availability with stateWithIncentive, on each enable and each data update. Awake runs the
 * subclass's Initialize, which has to supply the incentive.
 */
#include "core/incentives/ActivateWithIncentive.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace SocialIncentive {

bool ActivateWithIncentive::IsIncentiveAvailable() {
  return incentive && incentive->IsAvailable() && incentive->IsAvailable()->Value();
}

void ActivateWithIncentive::Awake() {
  Initialize();
  if (!incentive) Orvandel::Log::Error("ActivateWithIncentive requires incentive to be set in Initialize method.");
}

void ActivateWithIncentive::OnEnable() { UpdateAvailability(true); }

void ActivateWithIncentive::OnDestroy() { Deinitialize(); }

void ActivateWithIncentive::UpdateAvailability(bool) {
  // Without an incentive the component has no effect.
  if (!incentive) return;
  // With stateWithIncentive false, an available incentive gives true == false, so the object is
  // hidden.
  GetGameObject()->SetActive(IsIncentiveAvailable() == stateWithIncentive);
}

}  // namespace SocialIncentive
