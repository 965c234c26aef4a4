#pragma once
// The collected potions, opened from the pre-fight boosts screen while no
// potion is chosen for the fight: the brewed-potions list, every kind shown
// (held ones first). Choosing a potion stores it on the boosts screen and
// closes this one; once it has hidden, the boosts screen brings in the
// chosen potion's badge. Made at each opening, destroyed when hidden.
//
// Rules it keeps:
//   - A close while the back key is locked does nothing; a close holds one
//     back-key level until HidePopup, or until the screen goes.
//   - Closing without a choice leaves the boosts screen's potion button.
// Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class PotionsCollectedPopupController;
class UICreatedPotionsController;

class PotionsCollectedPopupTweens final : public ScreenTweens {
 public:
  static constexpr float BackgroundAlphaShown = 0.85f;
  static constexpr float ScaleWaiting = 0.8f, ScaleLeaving = 0.7f;

  // ---- Set by the template ----
  ::Engine::Handle<PotionsCollectedPopupController> potionsCollectedPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerCreatedPotions;
  float sPosContainerPotions = 494;
  float ePosContainerPotions = 0;

  // In gives back the request's back-key level at its end; Out ends with
  // the controller's HidePopup.
  void TweenScreen(EnumTweenDirection direction);
  // The container hidden where it waits.
  void PrepareScreen();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ::Engine::Sequence run_;
};

class PotionsCollectedPopupController final : public ScreenController<PotionsCollectedPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UICreatedPotionsController> createdPotionsController;
  // The frame's close button, which closes through the screen's exit.
  ::Engine::Handle<::Engine::UIItem> buttonClose;

  // The back action hooked, then the list filled.
  void Setup();
  void SetupBack();
  // The back key, the close button and a chosen potion.
  void InitiateHidePopup();
  // The end of the exit.
  void HidePopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
