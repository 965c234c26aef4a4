#pragma once
// The talisman selection's motion. In: the woven background shows row by
// row; then the HUD moves off, the close button, the title banner and the
// talismans drop in and every button scales in. Out: the parts leave, every
// button scales out, the HUD comes back, the woven background hides row by
// row and the screen's HidePopup runs.
//
// Rules it keeps:
//   - The entrance holds a back-key level until it ends (or this object goes).
//   - Every part may be missing from the template; what is missing is skipped.
// On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class TalismansSelectionPopupController;
class UIWovenBackgroundController;

class TalismansSelectionPopupTweens final : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;

  // ---- Set by the template ----
  ::Engine::Handle<TalismansSelectionPopupController> controller;
  ::Engine::Handle<UIWovenBackgroundController> wovenBackground;
  Anchor buttonClose, containerTitleBanner, containerTalismans;
  float sPosButtonClose = 120, ePosButtonClose = -39;
  float sPosTitleBanner = 372, ePosTitleBanner = 234;
  float sPosTalismans = -790, ePosTalismans = -274;

  void TweenScreen(EnumTweenDirection direction);
  void PrepareScreen();
  void InPopup();
  void OutPopup();

 protected:
  void Awake() override;

 private:
  ::Engine::Sequence run_;
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
