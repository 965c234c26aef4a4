#pragma once
// The wheel of fortune screen: the wheel view, the green and red token
// counters with their "more tokens" buttons, the close button, and the panel
// of spin-token offers (four standard tiles selling green tokens for
// diamonds, four premium ones selling red tokens for rubies) that slides in
// over a dimmer. While it is open the top bar's currency counters stand in
// front of it; closing gives them back with the full top bar and brings the
// hub in.
//
// Rules it keeps:
//   - the back key first closes the offers panel, then the screen;
//   - closing does nothing while the back key is held or the panel is open;
//   - the offers are made once per screen.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/engagement/wheel/WheelOfFortunePopupTweens.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UISpinTokensOffer;
class UIWheelOfFortuneController;

class WheelOfFortunePopupController final : public ScreenController<WheelOfFortunePopupTweens> {
 public:
  using Label = WheelOfFortunePopupTweens::Label;
  using Action = ::Engine::Delegate<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;
  static constexpr float OfferX[4] = {-255, 0, 255, 510};

  // ---- Set by the template ----
  Ref<PopupController> popupController;
  Ref<UIWheelOfFortuneController> wheelOfFortuneController;
  Ref<::Engine::UIItem> buttonClose;
  Ref<::Engine::Sprite> spriteCurrencyIconTokensGreen, spriteCurrencyIconTokensRed;
  Ref<Label> labelCurrencyTokensGreen, labelCurrencyTokensRed;
  Ref<::Engine::GameObject> containerTokenOffers;
  Ref<::Engine::GameObject> containerStandardOffersParent, containerPremiumOffersParent;
  // The offer tile's template path.
  std::string containerOfferTokensTemplate;
  Ref<::Engine::UIItem> buttonHideTokensOffers;
  Ref<::Engine::UIItem> buttonGetMoreTokensStandard, buttonGetMoreTokensPremium;

  std::vector<Ref<UISpinTokensOffer>> offersTokensStandard, offersTokensPremium;

  void Setup();
  void SetupBack();
  void SetTokensQuantity();
  void ShowTokenStandardOffers();
  void ShowTokenPremiumOffers();
  void HideTokensOffers();
  void InitiateHidePopup();
  void HidePopup();
  void PopulateTokenOffers();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void BindButtons(bool bind);
  void ShowTokenOffers(bool premium);

  Action backAction_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
