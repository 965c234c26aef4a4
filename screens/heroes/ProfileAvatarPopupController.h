#pragma once
// The avatar picker: a dark overlay and a panel holding the avatar grid
// (ProfileAvatarsGrid.h), which rises in after the overlay and sinks out
// with it. The opener holds the back key; the entrance's end gives it back
// and shows the smiley. A close button, the back key or a chosen avatar
// starts the exit, which holds the key until the popup hides. Made from its
// template at every opening, destroyed when hidden; `instance` is the one
// made last, null once it is gone. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PopupController;
class ProfileAvatarPopupController;
class UIProfileAvatarsController;

class ProfileAvatarPopupTweens final : public ScreenTweens {
 public:
  static constexpr float OverlayAlpha = 0.85f;
  static constexpr float HiddenScale = 0.7f;

  ::Engine::Handle<ProfileAvatarPopupController> profileAvatarPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerAvatars;
  // The panel's local height outside and inside the screen.
  float sPosContainerAvatars = 545;
  float ePosContainerAvatars = 15;

  // Puts the panel outside, small, and the overlay clear; the template's
  // builder runs it once the parts are linked.
  void PrepareScreen();
  // In: overlay, then the panel; ends with TweenInFinished and the opener's
  // back key given back. Out: hides a showing toast at once, sinks the
  // panel and clears the overlay; ends with HidePopup.
  void TweenScreen(EnumTweenDirection direction);

 protected:
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

class ProfileAvatarPopupController final : public ScreenController<ProfileAvatarPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  static ProfileAvatarPopupController* instance;

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIProfileAvatarsController> avatarsController;
  std::vector<::Engine::Handle<::Engine::UIItem>> buttonsClose;
  // Shown only while the screen is fully in.
  ::Engine::Handle<::Engine::GameObject> smiley;

  void Setup();
  void SetupBack();
  // Ignored while the back key is locked (the entrance, the exit).
  void InitiateHidePopup();
  void TweenInFinished();
  void HidePopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  Action backAction_;
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal
