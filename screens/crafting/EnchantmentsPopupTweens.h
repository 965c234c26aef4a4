#pragma once
// The enchanting screen's motion. In: a dark mask sweeps in from the right
// (its two particle systems streaming), then the close button, the tome
// counts, the left side (hero picker and item list) and the right bottom
// (the panel) move and scale into place, the mask goes and the top bar
// shows its currencies. Out: the parts leave, the mask sweeps back out and
// the screen's HidePopup runs at 0.8 s.
//
// Rules it keeps:
//   - The in sequence holds a back-key level of its own and gives it back
//     at its end (or when this object goes), so nothing closes the screen
//     mid-entrance; the out sequence leaves the key to the controller's
//     HidePopup.
//   - A new run replaces one still going (its end never runs); a run stops,
//     end and all, when this object goes.
//   - Every part may be missing from the template; what is missing is skipped.
// The particle systems are driven as state (loop and simulation speed).
// On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {

class EnchantmentsPopupController;

class EnchantmentsPopupTweens final : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;

  static constexpr float MaskSeconds = 0.5f;
  // The out sequence: the parts leave at once, the particles start at 0.1 s,
  // the mask moves from 0.3 s and the run ends at 0.8 s.
  static constexpr float OutParticlesAt = 0.1f;
  static constexpr float OutMaskAt = 0.3f;
  static constexpr float OutParticlesStopAt = 0.5f;
  static constexpr float OutEnd = OutMaskAt + MaskSeconds;
  // Particle speeds: looping (two systems), running out in, running out out.
  static constexpr float ParticlesSpeedA = 8, ParticlesSpeedB = 6;
  static constexpr float ParticlesRunOutIn = 8, ParticlesRunOutOut = 12;
  static constexpr float CloseScaleOut = 0.7f, TomesScaleOut = 0.7f, SidesScaleOut = 0.9f;

  // ---- Set by the template ----
  ::Engine::Handle<EnchantmentsPopupController> controller;
  Anchor buttonClose;
  Anchor containerScreenMask;
  Anchor containerTomes;
  Anchor containerLeftSide;
  Anchor containerRightBottom;
  ::Engine::Handle<::Engine::ParticleSystem> particlesMaskA, particlesMaskB;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerTomes = 40, ePosContainerTomes = -40;
  float sPosContainerLeftSide = -305, ePosContainerLeftSide = 196;
  float sPosContainerRightBottom = -80, ePosContainerRightBottom = 120.5f;
  float sPosScreenMask = 1310, ePosScreenMask = 0;

  // In or out; the popup manager asks for In once the screen is shown.
  void TweenScreen(EnumTweenDirection direction);
  // Every part at its hidden place.
  void PrepareScreen();
  void InPopup(std::function<void()> onComplete);
  void OutPopup(std::function<void()> onComplete);

 protected:
  void Awake() override;

 private:
  void PlayParticles(bool loop, float speedA, float speedB);
  ::Engine::Sequence run_;
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
