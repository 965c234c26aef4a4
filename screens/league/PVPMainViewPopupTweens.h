#pragma once
// The PvP league screen's motion. In: the woven backdrop, then (the top bar
// hidden and the hub sliding out) the close button and the league panel
// drop in, the content is filled (FinishSetup) while the party row rises,
// and the Fight button bursts in with its glow, rays and a camera shake,
// followed by the fights left (or the reset count-down); its end gives the
// back key and the touch input back and runs the first-visit tutorial.
// Out: everything goes back to its start, the hub slides in, the top bar
// comes back, the backdrop clears and the screen hides.
// Every part may be missing from the template; what is missing is skipped.
// On unscaled time. Main thread.

#include <vector>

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

class PVPMainViewPopupController;
class UIWovenBackgroundController;

class PVPMainViewPopupTweens final : public ScreenTweens {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;
  static constexpr float HiddenScale = 0.7f;
  static constexpr const char* InButtonFightId = "InButtonFight";

  // ---- Set by the template ----
  ::Engine::Handle<PVPMainViewPopupController> pvpMainViewPopupController;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<UIWovenBackgroundController> wovenBackgroundController;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerLeagueInformations, containerTeamFormation, buttonFight,
      containerRemainingFights;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonFightBackground, spriteButtonFightOutline,
      spriteButtonFightMask, spriteButtonFightMaskOutline, spriteButtonGamesLimitBg;
  ::Engine::Handle<Label> labelFight, labelRemainingFights, labelRemainingFightsTitle, labelRemainingFightsTimer;
  std::vector<::Engine::Handle<::Engine::Sprite>> spritesRemainigFights;
  ::Engine::Handle<::Engine::ParticleSystem> psWanderingSparksAbove, psGlowBelow, psInsideRaysBelow,
      psExplodeSparksAbove, psWanderingSparksOutsideAbove;
  float sPosContainerLeagueInformations = 530;
  float ePosContainerLeagueInformations = 0;
  float sPosButtonClose = 40, ePosButtonClose = -36;
  float sPosContainerTeamFormation = -115, ePosContainerTeamFormation = 106;
  float sPosButtonFight = -130, ePosButtonFight = 111;
  float sPosContainerRemainingFights = -200, ePosContainerRemainingFights = 0;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  void PrepareScreen();
  void ShakeCamera(int shakeLevel);
  void SetTutorial();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool FightsLeft() const;
  ::Engine::Sequence run_;
  ::Engine::Sequence fight_;
  bool prepared_ = false;
};

}  // namespace Quenthal
