#pragma once
// The motion the crafting panels share (the enchanting screen, the mythic
// forge), around the mask sweep (ScreenMaskSweep, its trails running out as
// their cycle ends). In: the close button and the mask come on, the mask
// sweeps in, the screen's parts move in from MaskSeconds, then the mask goes
// and the top bar shows its currencies. Out: the top bar hides, the parts
// leave at once, the mask sweeps back from OutMaskAt and the screen's
// HidePopup runs at the sweep's end.
//
// Rules it keeps:
//   - The entrance holds a back-key level of its own and gives it back at
//     its end (or when this object goes), so nothing closes the screen
//     mid-entrance, and with it the levels its request held (its opener's);
//     the exit leaves the key to the controller's HidePopup.
//   - A new run replaces one still going (its end never runs); a run stops,
//     end and all, when this object goes.
//   - Every part may be missing from the template; what is missing is skipped.
// On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/ScreenMaskSweep.h"
#include "screens/inventory/MotionRows.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {

class MaskedPanelTweens : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;

  // The screen's parts move in once the mask covers the screen.
  static constexpr float MaskSeconds = ScreenMaskSweep::Seconds;
  static constexpr float OutMaskAt = ScreenMaskSweep::OutMaskAt;

  // ---- Set by the template ----
  Anchor buttonClose;
  Anchor containerScreenMask;
  ::Engine::Handle<::Engine::ParticleSystem> particlesMaskA, particlesMaskB;

  // In or out; the popup manager asks for In once the screen is shown.
  void TweenScreen(EnumTweenDirection direction);

 protected:
  // `entranceHolder` names the entrance's back-key level.
  explicit MaskedPanelTweens(const char* entranceHolder) : entranceHolder_(entranceHolder) {}

  virtual void InPopup(std::function<void()> onComplete) = 0;
  virtual void OutPopup(std::function<void()> onComplete) = 0;
  // The controller's HidePopup, when it is still there.
  virtual void HideScreen() = 0;
  // The screen's own steps: once the entrance's level is held; at the
  // entrance's end, before that level is given back; before the exit plays.
  virtual void EntranceBegins() {}
  virtual void EntranceEnds() {}
  virtual void ExitBegins() {}

  // The mask at its hidden place, the close button raised and shrunk; both off.
  void HideMaskAndClose(float maskHiddenX, float closeHiddenY, float closeHiddenScale);
  // The entrance's start (the mask sweeping to `maskShownX`), for the
  // screen to add its parts to; FinishEntrance plays it.
  MotionRows StartEntrance(float maskShownX);
  void FinishEntrance(MotionRows& rows, std::function<void()> onComplete);
  // The exit's start, for the screen to add its parts to; FinishExit adds
  // the mask's sweep back to `maskHiddenX` and plays it.
  MotionRows StartExit();
  void FinishExit(MotionRows& rows, float maskHiddenX, std::function<void()> onComplete);

  static void SetActive(::Engine::Transform* t, bool active);
  static void SetScale(::Engine::Transform* t, float scale);

 private:
  ScreenMaskSweep Sweep() const;
  void Play(MotionRows& rows, std::function<void()> onComplete);
  const char* entranceHolder_;
  ::Engine::Sequence run_;
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
