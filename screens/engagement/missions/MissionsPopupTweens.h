#pragma once
// The missions screen's motion. In: the panel rises from below at 0.7 of
// its size while the backdrop darkens; its end gives back the opener's
// back-key level. Out: the panel sinks and shrinks, the backdrop clears, and
// the screen hides. The tab change lays three covers over the list, its
// scroll bar and the count-down, switches the tab under them at 0.2 s and
// lifts them by 0.4 s.
// Every part may be missing from the template; what is missing is skipped.
// On unscaled time. Main thread.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class MissionsPopupController;

class MissionsPopupTweens final : public ScreenTweens {
 public:
  static constexpr float BackdropAlpha = 0.85f;
  static constexpr float BackdropSeconds = 0.4f;
  static constexpr float HiddenScale = 0.7f;
  static constexpr float CoverSeconds = 0.2f;

  // ---- Set by the template ----
  ::Engine::Handle<MissionsPopupController> missionsPopupController;
  ::Engine::Handle<::Engine::Transform> containerMissions;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteScrollsCover, spriteScrollbarsCover, spriteTimerCover;
  float sPosContainerPopup = 600;
  float ePosContainerPopup = 0;

  // From its start until its end.
  bool isChangingTab = false;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void TweenScrollCover(std::function<void()> scrollChange, std::function<void()> completion);
  void PrepareScreen();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  ::Engine::Sequence run_;
  ::Engine::Sequence cover_;
};

}  // namespace Quenthal
