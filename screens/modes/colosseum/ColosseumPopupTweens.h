#pragma once
// The colosseum screen's motion. In: the top bar hides, a mask sweeps in
// with its sparks while the close button and the main container arrive;
// then the content is filled (the screen's FinishSetup) and the fight
// button bursts in with its reveal layers, sparks and a camera shake,
// followed by the remaining-fights caption. Its end gives back the back-key
// level the opener's request held and switches the touch input on. Out
// stops the in-sequence by its id, so a close during it never runs its end;
// everything goes back, the mask sweeps off and the screen hides. Parts the
// template lacks are skipped. On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ColosseumPopupController;

class ColosseumPopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* InButtonFightId = "InButtonFight";
  static constexpr float MaskOffX = 1310, MaskInX = -40;
  static constexpr float HiddenScale = 0.7f;
  static constexpr float ButtonRevealScale = 1.3f;
  // When the in-sequence fills the screen and reveals the fight button.
  static constexpr float FinishSetupAt = 0.9f;
  static constexpr float InEnd = 2.15f;
  static constexpr float OutEnd = 0.8f;

  // ---- Set by the template ----
  ::Engine::Handle<ColosseumPopupController> popupController;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<::Engine::Transform> buttonClose, container, containerScreenMask;
  ::Engine::Handle<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  float sPosContainer = 600, ePosContainer = 69;
  float sPosButtonClose = 40, ePosButtonClose = -36;
  ::Engine::Handle<::Engine::Transform> buttonFight;
  float sPosButtonFight = -130, ePosButtonFight = 89;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonFightBackground, spriteButtonFightOutline,
      spriteButtonFightMask, spriteButtonFightMaskOutline;
  ::Engine::Handle<::Engine::Sprite> spriteButtonFightDiamond;
  ::Engine::Handle<Label> labelFight, labelFight2, labelFight3;
  ::Engine::Handle<::Engine::ParticleSystem> psExplodeSparksAbove, psWanderingSparksOutsideAbove;
  ::Engine::Handle<Label> labelRemainingFights;

  // The creation's placing of every part, before the screen shows.
  void PrepareScreen();
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void ShakeCamera(int level);
  static void PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* particles, float speed);
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* particles, float endSpeed);

 protected:
  void OnDestroy() override;

 private:
  void InSequence(Callback callback);
  void OutSequence(Callback callback);
  ::Engine::Sequence run_;
};

}  // namespace Quenthal
