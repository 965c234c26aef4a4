#pragma once
// One buy button of the pre-fight boosts screen: a boost of the hero team's
// damage and health for the coming fight, paid by watching a rewarded video
// or by diamonds. Setup fills the button (icon, particles, price or watch-ad
// widgets, value); TryToBuy runs on its press while the button is active.
// The boost is applied as the two boost effects on the hero, so the fight
// sees it the way it sees any other effect. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class BoostsPopupController;

enum class BoostPriceType : int32_t { VirtualCurrency = 0, VideoAd = 1 };

class UIBoostController final : public ::Engine::Behaviour {
 public:
  BoostPriceType currentPriceType = BoostPriceType::VirtualCurrency;
  // The boost factor: 1 + percent / 100.
  float boostByValue = 1;
  // 1, 2 or 3; also the boost level.
  int32_t boostID = 0;
  // The boost in percent, as shown.
  int32_t boostVisualIncrease = 0;
  // In diamonds.
  int32_t boostPrice = 0;
  bool isVideoAdAvailable = false;
  // The buy button was pressed at least once.
  bool clicked = false;

  // Set by the screen's builder.
  ::Engine::Handle<BoostsPopupController> boostsPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteIcon;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelBoostValue;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelPrice;
  ::Engine::Handle<::Engine::Sprite> spriteIconCurrency;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTextWatchAd;
  ::Engine::Handle<::Engine::Sprite> spriteIconWatchAd;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<::Engine::ParticleSystem> particleLvl1;
  ::Engine::Handle<::Engine::ParticleSystem> particleLvl2;
  ::Engine::Handle<::Engine::ParticleSystem> particleLvl3;

  // boostByValue is the boost in percent (20 for +20%).
  void Setup(int32_t boostID, BoostPriceType priceType, int32_t boostByValue, int32_t boostPrice,
             bool isVideoAdAvailable);
  // The video road when the boost is paid by a video that is available, else
  // the diamonds road; either closes the screen once the boost is granted.
  void TryToBuy();
  // value is the boost factor (1.2 for +20%).
  void ApplyBoost(int32_t boostLevel, float value);

  // Horizontal places of the currency icon and the price label for a price
  // of that many digits.
  struct PricePlacement {
    float icon;
    float label;
  };
  static PricePlacement PlacementForDigits(size_t digits);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool PaidByVideo() const { return currentPriceType == BoostPriceType::VideoAd && isVideoAdAvailable; }
  void BuyWithVideo();
  void BuyWithDiamonds();
  void CloseScreen();
};

}  // namespace Quenthal
