#pragma once
// The result banner of a live fight, a component of its scene: a victory
// banner (flags, crown, turning light rays, confetti) or a defeat banner
// (flags, skull, shaking bones) that arrives when Setup is called with the
// outcome, then a next button back to the hub, or through a chest opening
// during the fight tutorial. It plays the menu music and a win or defeat
// sound when it starts, as the outcome stands at that moment.
//
// The fight shows live results in the common result popup, so nothing in
// the game opens this one; it is built by the template
// "VARNPopupRealTimeResults" for whoever sets it up. The next button is not
// guarded: every press runs Click again. The detail animations loop until
// the popup's objects go. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ParticleSystem;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class RealTimeResultsPopupController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* TemplatePath = "VARNPopupRealTimeResults";
  template <class T>
  using H = ::Engine::Handle<T>;
  using Part = H<::Engine::Transform>;

  H<::Engine::UIItem> buttonNext;
  Part containerResult;
  Part containerResultVictory, containerResultDefeat;
  Part spriteDefeatFlagLeft, spriteDefeatFlagRight;
  Part containerSkull, spriteSkull, spriteBoneLeft, spriteBoneRight;
  Part spriteVictoryFlagLeft, spriteVictoryFlagRight;
  Part spriteCrown;
  Part containerLightRays, containerLightRaysBig, containerLightRaysSmall;
  H<::Engine::ParticleSystem> particleConfettiLeft, particleConfettiRight;
  bool isWon = false;
  float sPosContainerResult = -455;
  float midPosContainerResult = 30;
  float sPosButtonOpenChest = -80;
  float ePosButtonOpenChest = 72;

  void Setup(bool won);
  void Click();
  void PrepareScreen();
  void InContainerResultVictory();
  void InContainerResultDefeat();
  void SeqInStartedContainerResultVictory();
  void SeqInStartedContainerResultDefeat();
  void SeqInStartedButtonNext();
  void VictoryBannerDetails();
  void DefeatBannerDetails();
  void PlayVictoryParticles();
  void SeqOutFinishedContainerResultVictory();
  void SeqOutFinishedContainerResultDefeat();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ReturnToHub();
  ::Engine::Sequence banner_;
  ::Engine::Sequence detailsLoop_;
  ::Engine::Tween raysSmallSpin_, raysBigSpin_;
};

}  // namespace Quenthal
