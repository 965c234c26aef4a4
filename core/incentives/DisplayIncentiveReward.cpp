/*
 * Finds a label in Awake, then lets the subclass supply the incentive, and copies the reward text
 * into the label on each enable.
 */
#include "core/incentives/DisplayIncentiveReward.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace SocialIncentive {

using Orvandel::UI::Internal::ILabel;

ILabel* DisplayIncentiveReward::Label() const { return dynamic_cast<ILabel*>(label.Get()); }

void DisplayIncentiveReward::Awake() {
  if (!Label()) {
    // A component that is set but is no label is dropped; the first label on the same object takes
    // its place.
    label = nullptr;
    for (auto* component : GetGameObject()->GetComponents<::Engine::Component>())
      if (dynamic_cast<ILabel*>(component)) {
        label = component;
        break;
      }
    if (!Label()) {
      Orvandel::Log::Error("DisplayIncentiveReward requires ILabel component. Initialization fail.");
      // Initialize is skipped here while OnDestroy still calls Deinitialize, so a subclass's
      // Deinitialize must cope with that.
      return;
    }
  }
  Initialize();
  if (!incentive) Orvandel::Log::Error("DisplayIncentiveReward requires incentive to be set in Initialize method.");
}

void DisplayIncentiveReward::OnEnable() { UpdateRewardLabel(); }

void DisplayIncentiveReward::OnDestroy() { Deinitialize(); }

void DisplayIncentiveReward::UpdateRewardLabel() {
  ILabel* target = Label();
  if (!target || !incentive) return;
  target->SetTextDirectly(incentive->RewardText());
}

}  // namespace SocialIncentive
