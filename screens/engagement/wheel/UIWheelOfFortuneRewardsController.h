#pragma once
// The wheel's turning ring with its eight reward slots, the pointer and the
// two decorative rings. It lays out the shown wheel's slots, slides them out
// and in around a wheel switch, and runs a spin: the draw and grant through
// the wheel manager first, then nine full turns backwards that land the drawn
// slot under the pointer (a random offset of less than half a slot, taken back
// by the centring), the reward popup and the analytics event. The back key and
// the touch input stay taken from the spin's start until the reward popup is
// hidden.
//
// Geometry: slot n sits at local z angle -45 n on the ring; a ring at angle
// 45 n (mod 360) has slot n under the pointer, which stands at angle 0.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIWheelOfFortuneController;
class UIWheelOfFortuneRewardIndicator;
class UIWheelOfFortuneRewardSlot;
struct RewardClaimPopupRequest;

class UIWheelOfFortuneRewardsController final : public ::Engine::Behaviour {
 public:
  enum class RotationPhase : int32_t { Stopped = 0, Start = 1, Mid = 2, Finish = 3 };
  using Action = std::function<void()>;
  static constexpr float slotAngleOffset = 45.0f;
  static constexpr int32_t SlotCount = 8;
  static constexpr const char* SlotNamePrefix = "Container - Reward Slot - ";

  RotationPhase currentRotationPhase = RotationPhase::Stopped;
  std::vector<::Engine::Handle<UIWheelOfFortuneRewardSlot>> rewardSlots;
  WheelOfFortuneManager::Slot drawnRewardData;
  int32_t randomlySelectedSlot = 0;
  int32_t lastSpinSlotId = 0;
  float designatedSlotRandomAngleOffsetPrev = 0;

  // ---- Set by the template ----
  ::Engine::Handle<UIWheelOfFortuneController> wheelOfFortuneController;
  ::Engine::Handle<UIWheelOfFortuneRewardIndicator> rewardIndicator;
  ::Engine::Handle<::Engine::Transform> containerContent, tDecorCenter, tDecorMiddle;
  // The slot template's path; each copy is made from it.
  std::string rewardSlotTemplate;
  ::Engine::Handle<::Engine::Transform> parentRewardSlots;

  // The eight slot views, copied from the template (run once by the builder).
  void InstantiateRewardSlots();
  void SetupRewards(bool hideReward);
  void RefreshQuantities();
  void HideRewards(Action onStart, Action onComplete);
  void ShowRewards(Action onStart, Action onComplete);
  void ExecuteSpin(Action onComplete);
  void CenterToDrawedSlot();
  void DisplayReward();
  void OnRewardHide();

  // The reward popup's request for a slot of `quantity`; false for a kind
  // that has no popup reward type.
  static bool RewardPopupRequestOf(const WheelOfFortuneManager::Slot& slot, int64_t quantity,
                                   RewardClaimPopupRequest& request);
  // What the analytics event names as the slot's reward item.
  static std::string AnalyticsRewardItem(const WheelOfFortuneManager::Slot& slot);
  // Whether the spin still holds the back key and the input.
  bool HoldsInput() const { return spinLock_.IsHeld() || spinInput_.IsHeld(); }

 private:
  const WheelOfFortuneManager::Wheel& ShownWheel() const;
  bool PremiumShown() const;
  void SetPhase(RotationPhase phase) { currentRotationPhase = phase; }
  void SpinEnded(const Action& onComplete);
  void SlideRewards(bool show, Action onStart, Action onComplete);

  ::Engine::LockToken spinLock_;
  ::Engine::LockToken spinInput_;
};

}  // namespace Quenthal
