#pragma once
// The information screen of the event menu: the event's terms, titled
// "ID_EVENT_TERMS" for the category "terms" (other categories keep the
// template's title). Its animation dims the screen with its own overlay; the
// entrance's end switches the input on, gives back the level its request
// held and clears the first-entry flag "firstEntryPvp" in the cloud save.
// It does not listen to the event's day changes. Main thread.

#include <string>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class EventInfoPopupController;

class EventInfoPopupTweens final : public ScreenTweens {
 public:
  static constexpr const char* FirstEntryKey = "firstEntryPvp";
  static constexpr float HiddenScale = 0.7f;

  // ---- set by the template ----
  ::Engine::Handle<EventInfoPopupController> controller;
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f;
  float sPosContainer = 500;
  float ePosContainer = 0;

  void PrepareScreen();
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 protected:
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

class EventInfoPopupController final : public ScreenController<EventInfoPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using Callback = ScreenTweens::Callback;
  static constexpr float HideSeconds = 0.35f;

  // ---- set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<Label> titleLabel;

  std::string category;

  void Setup(const std::string& category);
  void SetupBackButton() override;
  void InitiateHidePopup() { InitiateHidePopup({}); }
  void InitiateHidePopup(Callback callback);
  void HidePopup();

 protected:
  void OnDestroy() override { closeLock_.Release(); }

 private:
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
