#pragma once
// The info popup: a title, a body and one button whose caption and action the
// caller gives, plus a close button. Its opener switches the touch input off
// and locks the back key before queueing; the entrance end gives both back.
//
// Rules it keeps:
//   - While the back key is locked neither button does anything (the OK
//     action does not run).
//   - OK runs the caller's action, then closes; close and the back key close
//     without it.
//   - The exit holds one back-key lock from its start to the popup's hide; it
//     leaves the touch input as it is.
// Main thread.

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/generic/GenericPopupTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class InfoPopupController;

class InfoPopupTweens final : public GenericPopupTweens {
 public:
  ::Engine::Handle<InfoPopupController> popupController;

  // In ends with input on and one back-key unlock (the opener's lock), Out
  // with the controller's HidePopup; then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class InfoPopupController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template's builder ----
  ::Engine::Handle<InfoPopupTweens> tweensController;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonOk;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> titleLabel;
  ::Engine::Handle<Label> bodyLabel;
  ::Engine::Handle<Label> buttonLabel;

  Action buttonAction;

  // The texts are shown as given, without key lookup.
  void Setup(const std::string& titleText, const std::string& bodyText, const std::string& buttonText,
             Action action);
  void OkButton();
  void CloseButton();
  // The back key's action.
  void InitiateHidePopup();
  void InitiateHidePopup(Action callback);
  void SetupBack();
  void HidePopup();
  void FinishSetup() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Action okHandler_;
  Action closeHandler_;
  Action backAction_;
  // Held from the start of the exit animation to its end.
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal
