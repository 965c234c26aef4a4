#pragma once
// The mythic forge's motion, on the crafting panels' mask sweep: behind the
// mask the close button and the list drop into place and the resources
// button fades and scales in; at the end the resources panel opens again
// when the player left it open. The back key, the top bar and the run's
// rules are the sweep's (MaskedPanelTweens). Also the anvil's shadows and
// the forge button.
//
// Rules it keeps:
//   - The modes map's level from the tap that opened the forge is given back
//     at the entrance's end, with the entrance's own.
//   - Closing hides the resources panel without changing the stored choice.

#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/crafting/MaskedPanelTweens.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MythicForgePopupController;

class MythicForgePopupTweens final : public MaskedPanelTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  MythicForgePopupTweens() : MaskedPanelTweens("popup MythicForge: entrance") {}

  static constexpr float MaskHiddenX = ScreenMaskSweep::HiddenX;
  static constexpr float CloseHiddenY = 40, CloseShownY = -39;
  static constexpr float ListHiddenY = 250, ListShownY = -75;
  static constexpr float ForgeButtonHiddenY = -104;
  static constexpr float HiddenScale = 0.7f;
  static constexpr float ShadowSeconds = 0.4f;

  // ---- Set by the template ----
  ::Engine::Handle<MythicForgePopupController> controller;
  Anchor containerList;
  Anchor buttonForge;
  float ePosButtonForge = 0;
  ::Engine::Handle<::Engine::Sprite> spriteResourcesBackground, spriteResourcesIcon;
  ::Engine::Handle<Label> labelResources;
  // The anvil's shadows with the alpha each had when made.
  std::vector<std::pair<::Engine::Handle<::Engine::Sprite>, float>> spritesAnvilItemShadowDefaultAlpha;

  void PrepareScreen();
  void ToggleAnvilItemShadow(bool enable);
  void ShowForgeButton();
  void HideForgeButton();

 protected:
  void Awake() override;
  void InPopup(std::function<void()> onComplete) override;
  void OutPopup(std::function<void()> onComplete) override;
  void HideScreen() override;
  void EntranceEnds() override;
  void ExitBegins() override;

 private:
  ::Engine::Sequence forgeButton_;
  bool prepared_ = false;
};

}  // namespace Quenthal
