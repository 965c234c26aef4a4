#pragma once
// The ended league's motion. In: the Next button (still at its hidden
// height) and the panel show, the overlay darkens and the panel drops in;
// its end asks for the standings and marks the PvP screen's first visit as
// done. Next: the button rises in and gives back one back-key level. Out:
// both go back to their start heights and sizes and the overlay clears; its
// end closes the screen. Parts the template lacks are skipped.
// On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class PVPLastLeaguePopupController;

class PVPLastLeaguePopupTweens final : public ScreenTweens {
 public:
  static constexpr float HiddenScale = 0.7f;
  static constexpr float overlayAlpha = 0.75f;
  static constexpr float sPosButtonClose = -391, ePosButtonClose = -248;
  static constexpr float sPosContainerLeagueInformations = 516.32f, ePosContainerLeagueInformations = 16.32f;

  // ---- Set by the template ----
  ::Engine::Handle<PVPLastLeaguePopupController> pvpLastLeaguePopupController;
  ::Engine::Handle<::Engine::Transform> containerLeagueInformations, buttonClose;
  ::Engine::Handle<::Engine::Sprite> overlay;

  void PrepareScreen();
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void TweenNextButton(Callback callback = {});

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  ::Engine::Sequence run_;
  ::Engine::Sequence next_;
};

}  // namespace Quenthal
