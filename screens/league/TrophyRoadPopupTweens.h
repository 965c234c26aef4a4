#pragma once
// The trophy road's motion: the screen's entrance behind a mask sliding in
// from the right (1.4 s), the Fight button's entrance with its flash,
// sparks and a camera shake, the exit (1.1 s) behind the mask sliding back,
// the season-end tooltip, the season-end toast and the shake the reward
// claims use too.
//
// Rules it keeps:
//   - popupIsTweening is set by the controller around both runs; the
//     season reset waits for a screen that does not animate.
//   - A toast asked for during the entrance waits for its end
//     (showSeasonEndToast); one asked for later shows at once.
//   - While the tooltip is active any new press hides it, the info
//     button's own included, and a show is refused until the hide has
//     ended (0.25 s).
//   - Shake levels 2, 3 and 4 grow stronger and fade out; any other level
//     shakes as level 1.
//   - The camera is chosen once, when the object is created: the content's,
//     else the main camera, else the UI camera drawing this object.
// Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/heroes/TooltipBubble.h"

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

class TrophyRoadPopupController;

class TrophyRoadPopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using H = ::Engine::Handle<T>;
  static constexpr float InSeconds = 1.4f, OutSeconds = 1.1f, FightButtonSeconds = 1.0f;
  static constexpr float MaskHiddenX = 1310;
  static constexpr float SmallScale = 0.7f, FightButtonStartScale = 1.3f;
  // The toast: in from 0.5 s, settled at 0.9 s, out from 2.9 s, gone at 3.2 s.
  static constexpr float ToastInAt = 0.5f, ToastShownAt = 0.9f, ToastOutAt = 2.9f, ToastGoneAt = 3.2f;
  static constexpr const char* ShowTooltipId = "ShowSeasonEndTooltip";
  static constexpr const char* HideTooltipId = "HideSeasonEndTooltip";

  H<TrophyRoadPopupController> trophyRoadPopupController;
  H<::Engine::Transform> buttonClose, containerTrophyRoadInfo, containerCommunity, containerTrophyRoad,
      containerLeaderboards, buttonRankings, containerSelectedCharacter, buttonFight, containerScreenMask;
  // The screen's own full-screen backdrop, filled by the content (may stay
  // empty): it takes over from the mask when the entrance ends and gives the
  // screen back to the mask when the exit starts, so the sweep still reveals
  // whatever the road was opened over.
  H<::Engine::Transform> containerScreenBackdrop;
  H<Label> labelTrophyRoadInfo;
  H<::Engine::SlicedSprite> spriteButtonFightBackground, spriteButtonFightOutline, spriteButtonFightMask,
      spriteButtonFightMaskOutline;
  H<Label> labelFight;
  H<::Engine::ParticleSystem> psWanderingSparksAbove, psGlowBelow, psInsideRaysBelow, psExplodeSparksAbove,
      psWanderingSparksOutsideAbove;
  H<::Engine::Transform> containerTooltipSeasonEnd;
  H<::Engine::SlicedSprite> spriteTooltipSeasonEndBackgroundFrame, spriteTooltipSeasonEndBackgroundInside;
  H<::Engine::Sprite> spriteTooltipSeasonEndArrow;
  H<Label> labelTooltipSeasonEndDesc;
  H<::Engine::Transform> containerSeasonEndToast;
  H<::Engine::ParticleSystem> psSeasonEndToastAppeard;
  H<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  // From the screen's set-up until its entrance ends, and through its exit.
  bool popupIsTweening = false;
  // The season-end toast waits for the end of the entrance.
  bool showSeasonEndToast = false;
  bool tooltipSeasonEndActive = false;
  // Content's choice; otherwise chosen when the object is created.
  H<::Engine::Camera> camera;

  // The Close button's x in its corner, and its start and end y.
  float posXButtonClose = 43;
  float sPosButtonClose = 120, ePosButtonClose = -39;
  float sPosContainerTrophyRoadInfo = 360, ePosContainerTrophyRoadInfo = 275;
  float sPosContainerCommunity = 60, ePosContainerCommunity = -41.3f;
  float sPosContainerTrophyRoad = 450, ePosContainerTrophyRoad = -6;
  float sPosContainerLeaderboards = -112, ePosContainerLeaderboards = 72;
  float sPosContainerSelectedCharacter = -390, ePosContainerSelectedCharacter = -189.7f;
  float sPosButtonFight = -130;
  float sPosContainerSeasonEndToast = 364, ePosContainerSeasonEndToast = 252;

  void TweenScreen(EnumTweenDirection direction);
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  void InButtonFight();
  void PrepareScreen();
  void ShowSeasonEndToast();
  void TooltipSeasonEndShow();
  void TooltipSeasonEndHide();
  void TooltipSeasonEndPrepare();
  void ShakeCamera(int32_t shakeLevel);
  static void PlayParticleWithSetSimulationSpeed(const H<::Engine::ParticleSystem>& effect, float speed);
  static void StopParticleWithQuickFade(const H<::Engine::ParticleSystem>& effect, float speed);

  bool ToastShowing() const { return toast_.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EntranceEnded();
  TooltipBubble Bubble() const;

  ::Engine::Sequence screen_, fightButton_, toast_, shake_;
  ::Engine::Vector3 cameraRestPosition_{};
  float cameraRestRotation_ = 0;
};

}  // namespace Quenthal
