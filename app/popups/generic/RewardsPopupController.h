#pragma once
// The rewards-list popup: a row of reward icons, one per currency and per
// item resource won, under an optional title, with one OK button. It only
// shows: granting what it lists is the caller's, done before asking for it,
// so a popup that never shows (the queue emptied, the game closed) loses
// nothing. Icons come from the hub's icon pool, are laid out centred on
// x = 0 and go back to the pool when the popup hides.
//
// Rules it keeps:
//   - Amounts below 1 are not shown; currencies without an icon here are
//     skipped.
//   - The entrance and the exit each switch the touch input off and take one
//     back-key lock; the entrance end and the exit end give them back.
//   - While the back key is locked the OK button and the back key do nothing;
//     otherwise the OK action runs as the exit starts, not after it.
// Main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/generic/GenericPopupTweens.h"
#include "app/popups/generic/RewardAmounts.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemStatEnums.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class ItemIconCurrency;
class ItemIconResource;
class RewardsPopupController;


class RewardsPopupTweens final : public GenericPopupTweens {
 public:
  ::Engine::Handle<RewardsPopupController> popupController;

  // Input off and one back-key lock first, either way. In ends with the
  // controller's FinishSetup, Out with its HidePopup; then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class RewardsPopupController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template's builder ----
  ::Engine::Handle<RewardsPopupTweens> tweensController;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonOk;
  ::Engine::Handle<Label> infoLabel;
  ::Engine::Handle<Label> titleLabel;
  ::Engine::Handle<::Engine::Transform> containerIcons;
  // Template path of the event and shared currency icon.
  std::string eventCurrencyTemplate;

  // ---- State ----
  Action buttonAction;
  ::Engine::Handle<ItemIconCurrency> itemIconCurrency;
  ::Engine::Handle<ItemIconResource> itemIconResources;
  std::vector<::Engine::Handle<::Engine::Transform>> allIcons;
  std::vector<::Engine::Vector3> allPositions;
  float scalePercentageIcon = 0.5f;

  // Builds and lays out the icons. An empty title keeps the template's.
  void Setup(const CurrencyAmounts& currency, const ResourceAmounts& resources, const std::string& title,
             Action action);
  void OkButton();
  // The back key's action.
  void InitiateHidePopup();
  void InitiateHidePopup(Action callback);
  void SetupBack();
  // The back-key lock and input switch of a running animation, given back
  // at its end or with the popup.
  void HoldDuringAnimation(::Engine::LockToken backKey, ::Engine::LockToken input);
  // Entrance end: input on, the animation's lock given back.
  void FinishSetup();
  // Exit end: icons back to the pool, the base hidden, input on, one unlock.
  void HidePopup();

  // Local positions of n icons in a centred row; sets scalePercentageIcon.
  std::vector<::Engine::Vector3> GetEndPositionsForIcons(int32_t n);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddIcon(::Engine::GameObject* icon);

  void ReleaseAnimationLocks();

  Action okHandler_;
  Action backAction_;
  ::Engine::LockToken animationBackKey_;
  ::Engine::LockToken animationInput_;
};

}  // namespace Quenthal
