#pragma once
// The potion cauldron screen's motion: the hidden pose, the entrance (the
// screen mask sweeps in, ScreenMaskSweep, then the close button and the
// recipes spring in while the resources panel's toggle button fades up) and
// the exit (the same backwards, the mask sweeping out last).
//
// Rules it keeps:
//   - the entrance ends with the mask hidden, the resources panel opened
//     when the player left it open, and the back-key level the opener
//     took given back;
//   - the exit first closes the resources panel without changing the
//     remembered choice, and ends with the screen's HidePopup.
// On unscaled time. Main thread.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/ScreenMaskSweep.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PotionsCreationPopupController;
class UICollectedResources;

class PotionsCreationPopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = std::function<void()>;
  static constexpr float MaskHiddenX = ScreenMaskSweep::HiddenX, MaskSeconds = ScreenMaskSweep::Seconds;

  // ---- Set by the template ----
  ::Engine::Handle<PotionsCreationPopupController> potionsCreationPopupController;
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerPotionsRecipes, containerScreenMask,
      containerButtonCollectedResources;
  ::Engine::Handle<::Engine::Sprite> spriteButtonCollectedResourcesBg, spriteButtonCollectedResourcesIcon;
  ::Engine::Handle<Label> labelButtonCollectedResources;
  ::Engine::Handle<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosPotionsRecipes = -362, ePosPotionsRecipes = 203.6f;

  void TweenScreen(EnumTweenDirection direction);
  // The hidden pose (run when the screen is made).
  void PrepareScreen();
  void InPopup(Action onComplete);
  void OutPopup(Action onComplete);
  void InContainerScreenMask();
  void OutContainerScreenMask();
  void InButtonClose();
  void OutButtonClose();
  void InContainerPotionsRecipes();
  void OutContainerPotionsRecipes();
  void InButtonCollectedResources();
  void OutButtonCollectedResources();
  void SeqInButtonCloseStarted();
  void SeqInContainerPotionsRecipesStarted();
  void SeqOutButtonCloseFinished();
  void SeqOutContainerPotionsRecipesFinished();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The mask's sweep, its trails' emission stopped as they run out.
  ScreenMaskSweep Sweep() const;
  // The main sequence the In and Out steps add to.
  ::Engine::Sequence main_;
  ::Engine::Sequence toggle_;
  bool showResourcesPending_ = false;
};

}  // namespace Quenthal
