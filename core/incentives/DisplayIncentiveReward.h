#pragma once
// A screen component that writes an incentive's reward text ("+10") into a
// label, as literal text, whenever it is enabled. The label is set in the
// scene or found on the same object; a subclass sets `incentive` in
// Initialize.

#include <memory>

#include "core/incentives/Incentive.h"
#include "core/localization/ILabel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace SocialIncentive {

class DisplayIncentiveReward : public ::Engine::Behaviour {
 public:
  std::shared_ptr<Incentive> incentive;
  // A component that implements the label interface.
  ::Engine::Handle<::Engine::Component> label;

  virtual void UpdateRewardLabel();

 protected:
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Orvandel::UI::Internal::ILabel* Label() const;
};

}  // namespace SocialIncentive
