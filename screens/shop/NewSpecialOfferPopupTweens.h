#pragma once
// The special offer popup's motion. In: the card container rises from below
// to its shown height and grows to 1.2 while the background darkens, the
// close button riding down onto the card's corner. Out, plain: the card sinks
// back as the background clears. Out with particles: the card collapses, its
// outline flares and fades, light and spark bursts play with a camera shake,
// and an icon flies into the hub's special-offer button where end bursts
// play. Both outs end in the controller's HidePopup.
//
// Rules it keeps:
//   - Every run is on unscaled time and one run at a time: a new one kills
//     the running one, whose end steps then never run.
//   - A shake puts the camera back where it stood when it started.
// Main thread.

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class NewSpecialOfferPopupController;

class NewSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  void TweenScreen(EnumTweenDirection direction);
  // The shake the flying close plays at its bursts.
  void ShakeCamera();

  ::Engine::Handle<NewSpecialOfferPopupController> popupController;
  // The main camera, else the screen's own UI camera (taken at Awake).
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSpecialOfferOutline;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerSpecialOffer, containerParticlesEnd;
  ::Engine::Handle<::Engine::Sprite> spriteSpecialOfferIcon;
  ::Engine::Handle<::Engine::ParticleSystem> psTrailingSparks, psExplodeLight, psExplodeSparks, psExplodeLightEnd,
      psExplodeSparksEnd;
  ::Engine::Vector2 outlineInitialSize{};
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  float sPosContainerSpecialOffer = -535;
  float ePosContainerSpecialOffer = 0;

  // For tests: the run playing.
  ::Engine::Sequence running;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PrepareScreen();
  void FindCamera();
  void TweenIn();
  // Both outs start alike; the particles' form is the controller's choice.
  void TweenOut(bool withParticles);
  ::Engine::Sequence OutPlain();
  ::Engine::Sequence OutWithParticles();
  void EndRun();
  ::Engine::Tween shakeRotation_, shakePosition_;
  ::Engine::Vector3 cameraRestPosition_{};
  float cameraRestRotation_ = 0;
  bool shaking_ = false;
};

}  // namespace Quenthal
