#pragma once
// The VIP benefits screen's motion and its level indicators: the start
// look set when the screen is made, the in sequence (1.3 s, the back key
// given back once at 1.1 s), the out sequence (0.55 s, then the screen
// hides), the wings, the slots and indicators with the screen, the preview
// steps with their column staggers, and the offers panel with its dimmer.
//
// Rules it keeps:
//   - one preview step at a time (previewLevelsTweening);
//   - the offers panel opens or closes only while the back key is free and
//     the UI input is on; each transition locks the key and switches the
//     input off, and gives both back once when it ends.
// Main thread; unscaled time.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIProgressBar;
}  // namespace Engine

namespace Quenthal {

class VipBenefitsPopupController;

class VipBenefitsPopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  static constexpr float sPosContainerBanner = 583, ePosContainerBanner = 234;
  static constexpr float sPosContainerFlag = 349, ePosContainerFlag = 0;
  static constexpr float offsetHorizLevelIndicators = 10;
  static constexpr float benefitSlotDelayStep = 0.01f;
  static constexpr float InLength = 1.3f, InUnlockAt = 1.1f, OutLength = 0.55f;

  // ---- Set by the template ----
  ::Engine::Handle<VipBenefitsPopupController> vipBenefitsPopupController;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerBanner, containerFlag;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFlagBottomLeft, spriteFlagBottomRight;
  ::Engine::Handle<::Engine::Sprite> spriteWingL[4], spriteWingR[4];
  ::Engine::Handle<::Engine::GameObject> containerProgressBar;
  ::Engine::Handle<::Engine::SlicedSprite> spriteVipPointsProgressBg, spriteVipPointsProgressThumb;
  ::Engine::Handle<::Engine::UIProgressBar> progressBarVipPoints;
  ::Engine::Handle<Label> labelVipProgress, labelTextVipBenefits;
  ::Engine::Handle<::Engine::SlicedSprite> spriteVipLoginBonusBg;
  ::Engine::Handle<Label> labelVipLoginBonus;
  ::Engine::Handle<::Engine::SlicedSprite> spriteVipLoginBonusDimmer;
  ::Engine::Handle<Label> labelVipBenefitsLevel;
  ::Engine::Handle<::Engine::Sprite> spriteButtonVipBenefitsLeft, spriteButtonVipBenefitsRight;
  // The flag's small arrows do what the big ones do, so they show and hide
  // with them: no lit arrow that leads nowhere.
  ::Engine::Handle<::Engine::Sprite> spriteFlagArrowLeft, spriteFlagArrowRight;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonGetVipPointsBg;
  ::Engine::Handle<Label> labelButtonGetVipPoints;
  ::Engine::Handle<::Engine::ParticleSystem> psBadgeWanderingSparks;
  ::Engine::Handle<::Engine::Transform> containerLevelIndicators;
  ::Engine::Handle<::Engine::Sprite> spriteLevelIndicatorTemplate, spriteLevelIndicatorCurrentlyPreviewd;
  ::Engine::Handle<::Engine::SlicedSprite> spriteVipPointsDimmer;
  ::Engine::Handle<::Engine::Transform> containerOfferVipPoints;

  // ---- State ----
  std::vector<::Engine::Handle<::Engine::Sprite>> levelIndicators;
  bool previewLevelsTweening = false;
  float benefitSlotDelayCumulative = 0;

  void TweenScreen(EnumTweenDirection direction);
  void PrepareScreen();
  void InPopup(std::function<void()> callback);
  void OutPopup(std::function<void()> callback);
  void RotateWings(bool rotateIn);
  void ShowBenefitSlots();
  void HideBenefitSlots();
  void ShowLevelIndicators();
  void HideLevelIndicators();

  // Level indicators and the bar.
  void SpawnLevelIndicators();
  void SetLevelIndicatorPos(int32_t index, float finalPosition);
  void SetCurrentLevelIndicator(bool isInit);
  void RefreshProgressBar();
  // The x of indicator i of n.
  static float IndicatorX(int32_t index, int32_t count);

  // Preview steps.
  void IncreaseVipPreviewLevel();
  void DecreaseVipPreviewLevel();
  void IncreaseVipPreviewLevelFinish();
  void DecreaseVipPreviewLevelFinish();
  void HideBenefitsLeftColumn(bool hideFromTop, Action actionOnComplete = {});
  void HideBenefitsRightColumn(bool hideFromTop, Action actionOnComplete = {});
  void ShowBenefitsLeftColumn(bool hideFromTop, Action actionOnComplete = {});
  void ShowBenefitsRightColumn(bool hideFromTop, Action actionOnComplete = {});
  void PunchScaleWings(bool fromBottom);
  void CheckCurrentLevelLabelColor();

  // The offers panel.
  void ShowVipOffers();
  void HideVipOffers();
  void TweenDimmerAlpha(float alpha, bool useJoin, std::function<void()> actionOnComplete);
  void InContainerOfferVipPoints(std::function<void()> actionOnComplete);
  void OutContainerOfferVipPoints(std::function<void()> actionOnComplete);
  bool OffersShown() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  VipBenefitsPopupController* Screen() const { return vipBenefitsPopupController.Get(); }
  void Column(bool left, bool show, bool fromTop, Action actionOnComplete);
  void MoveMarker();
  void ReleaseOffersTransition();
  bool OffersRequestAllowed() const;
  ::Engine::Sequence screen_;
  ::Engine::LockToken offersInputOff_, offersBackKey_;
};

}  // namespace Quenthal
