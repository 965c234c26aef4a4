#pragma once
// A screen component that shows its own object while an incentive is
// available (or, with stateWithIncentive false, while it is not). A subclass
// sets `incentive` in Initialize and calls OnIncentiveDataUpdate when the
// incentive changes.

#include <memory>

#include "core/incentives/Incentive.h"
#include "engine/core/Behaviour.h"

namespace SocialIncentive {

class ActivateWithIncentive : public ::Engine::Behaviour {
 public:
  std::shared_ptr<Incentive> incentive;
  bool stateWithIncentive = true;

  virtual bool IsIncentiveAvailable();

 protected:
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;

  void OnIncentiveDataUpdate() { UpdateAvailability(true); }
  // The argument is not used: the availability is always read again.
  void UpdateAvailability(bool ignored);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace SocialIncentive
