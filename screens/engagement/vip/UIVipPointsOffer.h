#pragma once
// One pack of VIP points for rubies on the VIP benefits screen's offers
// panel: its title, its points and a two-step buy button (a first tap
// raises it and asks for confirmation, a second one buys). Buying spends
// the rubies, reports the spend, adds the points through the VIP manager
// and flies them from this tile into the VIP badge; the screen refreshes
// once the badge has filled. One raised tile per screen.
//
// Rules it keeps:
//   - a first tap without the rubies shows "ID_NO_RUBIES_TITLE" for 2.5 s;
//   - a second tap without the rubies (spent elsewhere meanwhile) does
//     nothing and keeps the button raised.
// Main thread; unscaled time.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class UIObjectPositionToTextMesh;
class UIVipPointsSource;
class VipBenefitsPopupController;

class UIVipPointsOffer final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ConfirmationId = "ButtonCreateConfirmation";
  static constexpr const char* ConfirmationAlphaId = "ButtonCreateConfirmationAlpha";
  static constexpr float PadRestY = 6, PadRaisedY = 25;
  static constexpr float NoRubiesMessageTime = 2.5f;

  int32_t vipOfferId = 0;
  // ---- Set by the template and the screen ----
  ::Engine::Handle<VipBenefitsPopupController> vipBenefitsPopupController;
  ::Engine::Handle<::Engine::GameObject> containerVipPointsBadgeMainWings, containerParticles;
  ::Engine::Handle<Label> labelItemTitle, labelVipPointsQuantity;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelVipPointsQuantityPosToTm, labelButtonBuyPosToTm;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonBuyBackground;
  ::Engine::Handle<Label> labelButtonBuy;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonBuyBackgroundPad;
  ::Engine::Handle<Label> labelTextBuyConfirmation;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonBuyMask;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;

  bool isBuyButtonConfirmationActive = false;
  int32_t priceOffer = 0;
  int32_t vipPoints = 0;

  void Setup(int32_t offerId);
  void TryToBuy();
  void TweenButtonBuyConfirmationToActive();
  void TweenButtonBuyConfirmationToNormal();
  void CheckForOtherReadyToBuyOffers();
  void PreparButtoneBuyConfirmationElements();
  void ResetButtonBuyConfirmationElements();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string InstanceId(const char* id) const;
  void Buy();
};

}  // namespace Quenthal
