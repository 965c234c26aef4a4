#pragma once
// The wheel of fortune screen's motion: the hidden pose, the entrance (the
// backdrop darkens, the close button, the wheel and the wheel-type buttons
// spring in) and the exit, the two token counters' show and hide, and the
// token offers panel sliding in and out over its dimmer.
//
// Rules it keeps:
//   - the entrance ends by giving back the levels its request held, then the
//     counters show;
//   - the exit ends with the screen's HidePopup;
//   - opening or closing the offers panel is refused while the back key is
//     held or the touch input is off, and holds both until it has ended.
// Main thread.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class WheelOfFortunePopupController;

class WheelOfFortunePopupTweens final : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = std::function<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  static constexpr const char* ShowGreenId = "ShowCurrencyTokensGreen";
  static constexpr const char* ShowRedId = "ShowCurrencyTokensRed";
  static constexpr float OffersHiddenY = 500;
  static constexpr float OffersZ = -8.2f;

  // ---- Set by the template ----
  Ref<WheelOfFortunePopupController> wheelOfFortunePopupController;
  Ref<::Engine::Transform> buttonClose, buttonWheelStandard, buttonWheelPremium;
  Ref<::Engine::Sprite> spriteBackground;
  Ref<::Engine::Transform> containerWheelOfFortune;
  Ref<::Engine::Sprite> spriteBackgroundCurrencyTokensGreen, spriteIconCurrencyTokensGreen,
      spriteIconCurrencyPlusSignTokensGreen;
  Ref<Label> labelCurrencyTokensGreen;
  Ref<::Engine::Sprite> spriteBackgroundCurrencyTokensRed, spriteIconCurrencyTokensRed,
      spriteIconCurrencyPlusSignTokensRed;
  Ref<Label> labelCurrencyTokensRed;
  Ref<::Engine::Sprite> spriteTokenOffersDimmer;
  Ref<::Engine::Transform> containerTokenOffers;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosButtonWheelType = -660, ePosButtonWheelType = -540.7f;
  float sPosContainerWheelOfFortune = 610, ePosContainerWheelOfFortune = 0;

  // The hidden pose (run once by the builder).
  void PrepareScreen();
  void TweenScreen(EnumTweenDirection direction);
  void ShowVipOffers();
  void HideVipOffers(Action onComplete);
  void InPopup(Action callback);
  void OutPopup(Action callback);
  void ShowCurrencyTokensGreen();
  void HideCurrencyTokensGreen();
  void ShowCurrencyTokensRed();
  void HideCurrencyTokensRed();
  // The steps of the panel's moves, for a sequence to join or append.
  ::Engine::Tween TweenDimmerAlpha(float alpha, Action onComplete);
  ::Engine::Tween InContainerOfferVipPoints(Action onComplete);
  ::Engine::Tween OutContainerOfferVipPoints(Action onComplete);

  // Whether a panel move may start now.
  static bool PanelMayMove();

 private:
  struct Counter {
    Ref<::Engine::Sprite> background, icon, plus;
    Ref<Label> amount;
  };
  Counter Green() const;
  Counter Red() const;
  static void ShowCounter(const Counter& counter, const char* id);
  static void HideCounter(const Counter& counter, const char* id);

  ::Engine::LockToken panelLock_;
  ::Engine::LockToken panelInput_;
};

}  // namespace Quenthal
