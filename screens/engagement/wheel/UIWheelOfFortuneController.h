#pragma once
// The wheel of fortune's main panel: the wheel in its standard or premium
// skin with the skin's feathers, the two buttons that switch the wheel, the
// spin button (price, or the day's free spin on the standard wheel) with its
// second-tap confirmation, and the bet toggle. A tap on spin spends the free
// spin at once, or opens the token offers when the tokens fall short, or asks
// for the second tap that spends the tokens; the reward strip then draws,
// grants and turns.
//
// Rules it keeps:
//   - the bet goes back to 1 whenever a wheel is shown or switched and
//     before every free spin;
//   - only the animated switches store the chosen wheel
//     ("WheelOfFortuneLastType" in the device preferences);
//   - a bet change or a switch lowers a raised confirmation.
// Main thread.

#include <cstdint>
#include <vector>

#include "config/analytics/WheelType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"
#include "screens/engagement/wheel/TwoStepConfirmation.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIObjectPositionToTextMesh;
class UIWheelOfFortuneRewardsController;
class WheelOfFortunePopupController;

class UIWheelOfFortuneController final : public ::Engine::Behaviour {
 public:
  using WheelType = ::Quenthal::WheelType;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = std::function<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  static constexpr const char* LastTypeKey = "WheelOfFortuneLastType";
  static constexpr const char* ConfirmationKind = "ButtonSpin";
  static constexpr float PadRestY = 15, PadRaisedY = 35, BetRestY = 29, BetRaisedY = 43;
  static constexpr ::Engine::Color BetBlueLabel = ::Engine::Color::FromBytes(208, 239, 255, 255);
  static constexpr ::Engine::Color BetBlueOutline = ::Engine::Color::FromBytes(42, 30, 83, 255);
  static constexpr ::Engine::Color BetOrangeLabel = ::Engine::Color::FromBytes(255, 240, 208, 255);
  static constexpr ::Engine::Color BetOrangeOutline = ::Engine::Color::FromBytes(83, 30, 30, 255);

  WheelType currentWheelType = WheelType::Standard;
  bool isWheelTypeBeingChanged = false;
  int32_t spinCost = 1;
  std::vector<int64_t> allowedBetLevels{1, 2, 3, 5, 10, 20, 50, 100};
  bool isSpinButtonConfirmationActive = false;
  std::vector<float> spritesDecorFeathersDefaultRot;

  // ---- Set by the template ----
  Ref<::Engine::UIItem> buttonSpin;
  Ref<::Engine::GameObject> containerPrice;
  Ref<Label> labelSpinPrice;
  Ref<::Engine::Sprite> spriteIconSpinCurrency;
  Ref<UIObjectPositionToTextMesh> labelSpinPricePosToTm;
  Ref<Label> labelTextFreeSpin;
  Ref<::Engine::Sprite> spriteButtonSpinBackgroundPad;
  Ref<Label> labelTextSpinConfirmation;
  Ref<::Engine::Sprite> spriteButtonSpinMask;
  Ref<::Engine::Transform> containerToggleBet;
  Ref<::Engine::UIItem> buttonToggleBet;
  Ref<::Engine::Sprite> spriteToggleBetBackground;
  Ref<Label> labelCurrentBet;
  Ref<::Engine::Sprite> spriteIconBetCurrency;
  Ref<UIObjectPositionToTextMesh> labelCurrentBetPosToTm;
  Ref<::Engine::UIItem> buttonWheelTypeStandard, buttonWheelTypePremium;
  std::vector<Ref<::Engine::Sprite>> spritesWheelTypeStandard, spritesWheelTypePremium;
  std::vector<Ref<::Engine::Sprite>> spritesSlicedWheelTypeStandard, spritesSlicedWheelTypePremium;
  std::vector<Ref<::Engine::Sprite>> spritesDecorFeathersStandardL, spritesDecorFeathersStandardR,
      spritesDecorFeathersPremiumL, spritesDecorFeathersPremiumR;
  Ref<WheelOfFortunePopupController> popupController;
  Ref<UIWheelOfFortuneRewardsController> rewardsController;

  // The resting angles of the standard left feathers, in the scene (run once
  // by the builder, once the feathers stand where they rest).
  void RecordFeatherAngles();

  void PrepareWheel();
  void TryToSpin();
  void ToggleBet();
  void TweenWheelTypeToStandard();
  void TweenWheelTypeToPremium();
  void SetWheelTypeToStandard();
  void SetWheelTypeToPremium();
  void ResetBet();
  void SetupSpinCost();
  void SpinFinished();
  void RefreshRewardsQuantities();
  void HideFeathers(WheelType feathersType, Action onComplete);
  void ShowFeathers(WheelType feathersType, Action onComplete);
  void TweenButtonSpinConfirmationToActive();
  void TweenButtonSpinConfirmationToNormal();
  void PreparButtonSpinConfirmationElements();
  void ResetButtonSpinConfirmationElements();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  void SetWheelTypeInstantly(WheelType shown);
  void StartSpin();
  // The rewards slid out and the shown wheel's slid in, the type buttons swapped.
  void SwapRewards();
  void ShowBet(bool blue);
  TwoStepConfirmation Confirmation() const;
  const std::vector<Ref<::Engine::Sprite>>& FeathersL(WheelType type) const;
  const std::vector<Ref<::Engine::Sprite>>& FeathersR(WheelType type) const;
};

}  // namespace Quenthal
