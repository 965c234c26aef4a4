#pragma once
// The free rewards popup: the current cycle's four rewards as four slots,
// collected, available, coming or (the whole cycle) waiting for the next
// server day, and the available one collected by watching a rewarded video.
// Made from its template at every opening, destroyed when hidden.
//
// Rules it keeps:
//   - only the available slot's watch button is ever active, and only while
//     a video can be shown; without one the popup asks again every 5 s;
//   - the step is advanced and saved before its reward is granted, so a
//     grant cut short never gives the same step twice;
//   - a cancelled or failed video grants nothing and moves nothing.
// Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/IncentiveReward.h"
#include "screens/fight_entry/PanelPopupTweens.h"

namespace Quenthal {
class PopupController;
}

namespace Quenthal::IncentiveRewards {

class FreeRewardsPopupController;

// The panel moves from its hidden height to its shown one at 0.7 and full
// size, holding the back key while it enters.
class FreeRewardsPopupTweens final : public PanelPopupTweens<FreeRewardsPopupController> {
 public:
  FreeRewardsPopupTweens() {
    sPosContainer = 516.32f;
    ePosContainer = 16.32f;
  }
};

class FreeRewardsPopupController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* PopupName = "FreeRewards";
  static constexpr const char* ResetLabelKey = "ID_FREE_REWARDS_RESET_IN";

  enum class SlotState : int32_t { Collected = 0, Available = 1, Coming = 2, Waiting = 3 };

  // One slot, as the template lays it out.
  struct FreeReward {
    ::Engine::Handle<::Engine::Sprite> bgSprite;
    ::Engine::Handle<::Engine::UIItem> collectActive;
    ::Engine::Handle<::Engine::GameObject> collectDeactivate;
    ::Engine::Handle<::Engine::GameObject> collectedObject;
    ::Engine::Handle<Label> nameLabel;
    ::Engine::Handle<::Engine::GameObject> Currency_Container;
    ::Engine::Handle<::Engine::Sprite> CurrencySprite;
    ::Engine::Handle<::Engine::GameObject> Chest_Container;
    ::Engine::Handle<::Engine::Sprite> ChestSprite;
    ::Engine::Handle<::Engine::GameObject> Item_Container;
    std::array<::Engine::Handle<::Engine::Sprite>, 3> ItemSprite;
    ::Engine::Handle<::Engine::GameObject> Skill_Container;
    ::Engine::Handle<::Engine::Sprite> SkillSprite;
  };

  // ---- Set by the template's builder ----
  // 0 background collected/available, 1 background coming/waiting, 2 name
  // collected, 3 its outline, 4 outline available/coming, 5 name coming or
  // waiting, 6 its outline.
  std::vector<::Engine::Color> colors;
  ::Engine::Handle<FreeRewardsPopupTweens> tweensController;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<Label> resetIn_Label;
  FreeReward freeReward1, freeReward2, freeReward3, freeReward4;

  // The resolved rewards of the current cycle, refreshed at every set-up.
  std::vector<IncentiveReward> incentiveReward;
  bool isVideoAvailable = false;
  float timeDecrease = 0;
  float timeDecrease2 = 0;

  void Setup();
  void SetupRewards();
  void OnClick_Collect();
  void InitiateHidePopup(Action callback = {});
  void HidePopup(Action callback = {});
  void SetupBack();
  // Grants the current step's reward of the last resolved list.
  void GiveReward();
  // Reads the video availability again and redraws the watch buttons.
  void CheckVideo();

  SlotState StateOf(int32_t slot) const;
  FreeReward& SlotAt(int32_t slot);
  // The reset label's parameter for the seconds left today; unchanged below 1 s.
  void SetupWaitingForUnlockTimer(float seconds);

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DrawSlot(int32_t slot);
  void DrawVideoButtons(int32_t slot);
  void OnVideo(bool watched);
  void ClaimFinished();
  void BindButtons(bool bind);
  ::Engine::Color ColorAt(size_t index) const;

  Action backAction_;
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal::IncentiveRewards

namespace Quenthal {
using IncentiveRewards::FreeRewardsPopupController;
using IncentiveRewards::FreeRewardsPopupTweens;
}  // namespace Quenthal
