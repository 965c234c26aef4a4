#pragma once
// The mythic forge's motion. In: a dark mask sweeps in from the right (its
// two particle systems streaming), then the close button and the list drop
// into place and the resources button fades and scales in; at the end the
// top bar shows its currencies and the resources panel opens again when the
// player left it open. Out: the parts leave, the mask sweeps back and the
// screen's HidePopup runs. Also the anvil's shadows and the forge button.
//
// Rules it keeps:
//   - The in sequence holds a back-key level of its own and gives it back
//     at its end (or when this object goes); the out sequence leaves the key
//     to the controller's HidePopup.
//   - Closing hides the resources panel without changing the stored choice.
//   - Every part may be missing from the template; what is missing is skipped.
// Particle systems are driven as state. On unscaled time. Main thread.

#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MythicForgePopupController;

class MythicForgePopupTweens final : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static constexpr float MaskSeconds = 0.5f;
  static constexpr float MaskHiddenX = 1310;
  static constexpr float CloseHiddenY = 40, CloseShownY = -39;
  static constexpr float ListHiddenY = 250, ListShownY = -75;
  static constexpr float ForgeButtonHiddenY = -104;
  static constexpr float HiddenScale = 0.7f;
  static constexpr float ShadowSeconds = 0.4f;
  static constexpr float OutParticlesAt = 0.1f;

  // ---- Set by the template ----
  ::Engine::Handle<MythicForgePopupController> controller;
  Anchor containerScreenMask;
  ::Engine::Handle<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  Anchor buttonClose;
  Anchor containerList;
  Anchor buttonForge;
  float ePosButtonForge = 0;
  ::Engine::Handle<::Engine::Sprite> spriteResourcesBackground, spriteResourcesIcon;
  ::Engine::Handle<Label> labelResources;
  // The anvil's shadows with the alpha each had when made.
  std::vector<std::pair<::Engine::Handle<::Engine::Sprite>, float>> spritesAnvilItemShadowDefaultAlpha;

  void TweenScreen(EnumTweenDirection direction);
  void PrepareScreen();
  void ToggleAnvilItemShadow(bool enable);
  void ShowForgeButton();
  void HideForgeButton();

 protected:
  void Awake() override;

 private:
  void InPopup(std::function<void()> onComplete);
  void OutPopup(std::function<void()> onComplete);
  void PlayParticles(bool play, bool loop, float speed1, float speed2);
  ::Engine::Sequence run_;
  ::Engine::Sequence forgeButton_;
  ::Engine::LockToken entranceLock_;
  // The modes map's level from the tap that opened the forge.
  ::Engine::LockToken openingLock_;
  bool prepared_ = false;
};

}  // namespace Quenthal
