#pragma once
// The pre-fight summary's motion: the entrance (background, arena block,
// party block, then the Fight button's flare with its sparks and a camera
// shake), the exit, the refill-information panel that opens inside the
// chest-token box, and the camera shakes. It holds no game rules: the
// entrance hands back to the summary at its callback point, the exit at its
// end.
//
// Rules it keeps:
//   - The whole entrance is one sequence with the id "InButtonFight"; the
//     exit kills it without completion, so the button leaves from wherever
//     the entrance left it.
//   - One refill-panel sequence at a time: a toggle tap, an open or a close
//     while one runs is ignored; only a forced close cuts a running opening
//     short ("ShowRefillInfo" killed without completion).
//   - The refill buttons take taps only once the opening is over.
//   - Every sequence is tied to this component: one destroyed mid-run stops
//     without its callbacks. A shake always puts the camera back at the pose
//     it rested at when the screen was made.
// All on unscaled time. Main thread.

#include <array>
#include <cstdint>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class SummaryEnemiesPopupController;

class SummaryEnemiesPopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using H = ::Engine::Handle<T>;

  // Ids of the running entrance and of the refill panel's opening.
  static constexpr const char* kInButtonFightId = "InButtonFight";
  static constexpr const char* kShowRefillInfoId = "ShowRefillInfo";
  // The chest-token box's background, closed and open.
  static constexpr float kChestTokensBgWidth = 612;
  static constexpr float kChestTokensBgClosedHeight = 212;
  static constexpr float kChestTokensBgOpenHeight = 496;
  // The panel's runs, to their last callback.
  static constexpr float kShowRefillInfoTime = 0.8f;
  static constexpr float kHideRefillInfoTime = 0.65f;

  // ---- Set by the template's builder ----------------------------------------------
  H<SummaryEnemiesPopupController> summaryEnemiesPopupController;
  // Kept as the template sets it, else the main camera, else the UI camera
  // that draws this screen.
  H<::Engine::Camera> camera;
  H<::Engine::Sprite> spriteBackground;
  H<::Engine::Transform> buttonClose, containerArenaInformations, containerTeamFormation, buttonFight;
  // Skip ×1 first.
  std::array<H<::Engine::Transform>, 2> buttonSkipFight;
  H<::Engine::SlicedSprite> spriteButtonFightBackground, spriteButtonFightInfoBackground, spriteButtonFightOutline,
      spriteButtonFightMask, spriteButtonFightMaskOutline;
  H<Label> labelFight, labelInfo;
  H<::Engine::GameObject> infoContainer;
  H<::Engine::ParticleSystem> psWanderingSparksAbove, psGlowBelow, psInsideRaysBelow, psExplodeSparksAbove,
      psWanderingSparksOutsideAbove;
  H<::Engine::UIItem> buttonToggleRefillInfo;
  H<::Engine::SlicedSprite> spriteButtonToggleRefillInfoBgBlue;
  H<Label> labelTextButtonToggleRefillInfo;
  H<::Engine::SlicedSprite> spriteChestTokensBg, spriteChestTokenBaseDimmer;
  H<::Engine::GameObject> containerChestTokens, containerChestTokensBase, containerChestTokensRefill;
  H<Label> labelTextRefillMultiplier;
  // The video refill offer, as the summary fills it, and a dimmer over its button.
  H<::Engine::Sprite> spriteChestTokenVideoAd;
  H<Label> labelBoostMultiplierVideoAd, labelAdditionalTokensVideoAd;
  H<::Engine::UIItem> buttonRefillVideoAd;
  H<::Engine::Sprite> spriteButtonRefillVideoAdDimmer, spriteButtonRefillBgVideoAd;
  H<Label> labelButtonRefillVideoAd;
  H<::Engine::Sprite> spriteButtonRefillIconVideoAd;
  H<Label> labelAvailableAdRefills;
  // The diamond refill offer and its dimmer.
  H<::Engine::Sprite> spriteChestTokenDiamonds;
  H<Label> labelBoostMultiplierDiamonds, labelAdditionalTokensDiamonds;
  H<::Engine::UIItem> buttonRefillDiamonds;
  H<::Engine::Sprite> spriteButtonRefillDiamondsDimmer, spriteButtonRefillBgDiamonds;
  H<Label> labelButtonRefillDiamonds;
  H<::Engine::Sprite> spriteButtonRefillIconDiamonds;
  H<Label> labelAvailableDiamondsRefills;

  // ---- Layout: local y out of and on the screen (the template may override them) ----
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerArenaInformations = 480, ePosContainerArenaInformations = 86;
  float sPosContainerTeamFormation = -115, ePosContainerTeamFormation = 106;
  float sPosButtonFight = -130, ePosButtonFight = 90;

  // ---- State ----------------------------------------------------------------------------
  bool isTweeningRefillInfo = false;
  bool isRefillInfoActive = false;

  // In holds the back key for its run; its callback point gives back its own
  // lock and the presenting step's, shows the top bar's currencies after the
  // first tier, runs `callback` and the summary's tutorial prompts. Out
  // hides the bar's currencies, then the summary's HidePopup and `callback`.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void InPopup(Callback callback);
  void OutPopup(Callback callback);

  // Steps of the sequences: each adds its tweens to `sequence`.
  void InBackground(::Engine::Sequence& sequence);
  void InButtonClose(::Engine::Sequence& sequence);
  void InContainerArenaInformations(::Engine::Sequence& sequence);
  void InContainerTeamFormation(::Engine::Sequence& sequence);
  void InButtonFight(::Engine::Sequence& sequence);
  void OutButtonClose(::Engine::Sequence& sequence);
  void OutContainerArenaInformations(::Engine::Sequence& sequence);
  void OutContainerTeamFormation(::Engine::Sequence& sequence);
  void OutButtonFight(::Engine::Sequence& sequence);
  void OutBackground(::Engine::Sequence& sequence);
  void SeqInButtonCloseStarted();
  void SeqInContainerArenaInformationsStarted();
  void SeqInContainerTeamFormationStarted();
  void SeqInButtonFightStarted();
  void SeqOutButtonCloseFinished();
  void SeqOutContainerArenaInformationsFinished();
  void SeqOutContainerTeamFormationFinished();
  void SeqOutButtonFightFinished();

  // Everything at its start: blocks hidden and out of place, the Fight
  // button's layers clear. Run when the screen is made.
  void PrepareScreen();
  // The refill panel closed, its parts clear. When made and at every opening.
  void PrepareRefillInfo();

  void ToggleRefillInfo();
  void ShowRefillInfo();
  // `force` cuts a running opening short and always closes.
  void HideRefillInfo(bool force);
  void ShowRefillInfoFinished();
  void HideRefillInfoFinished();

  // Levels 2 to 4 shake harder in turn; any other level gently.
  void ShakeCamera(int shakeLevel);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Prepare();
  void BindToggle(bool on);

  bool prepared_ = false;
  ::Engine::LockToken entryLock_;
  Callback toggleHandler_;
  ::Engine::Vector3 cameraRestPosition_;
  float cameraRestRotation_ = 0;
};

}  // namespace Quenthal
