#pragma once
// One tile of the wheel screen's token offers: a number of green tokens for
// diamonds (standard) or red tokens for rubies (premium), its price and
// quantity read from the remote offer lists by the tile's index. Buying takes
// two taps: the first raises the confirmation (and lowers any other raised
// tile of its row), the second spends the price, adds the tokens, closes the
// panel and flies the tokens to the screen's counter; the back key and the
// touch input stay taken until they land.
// Main thread.

#include <cstdint>
#include <vector>

#include "config/tuning/Tunable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/engagement/wheel/TwoStepConfirmation.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIObjectPositionToTextMesh;
class WheelOfFortunePopupController;

class UISpinTokensOffer final : public ::Engine::Behaviour {
 public:
  enum class TokenOfferType : int32_t { Standard = 0, Premium = 1 };
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;
  static constexpr const char* ConfirmationKind = "ButtonCreate";
  static constexpr float PadRestY = 6, PadRaisedY = 25;
  static constexpr float MessageSeconds = 2.5f;
  static constexpr int32_t OffersPerRow = 4;

  TokenOfferType currentTokenOfferType = TokenOfferType::Standard;
  int32_t tokensOfferId = 0;
  Ref<WheelOfFortunePopupController> wheelOfFortunePopupController;
  Ref<Label> labelItemTitle;
  Ref<::Engine::Sprite> spriteTokensQuantityIcon;
  Ref<Label> labelTokensQuantity;
  Ref<::Engine::Sprite> spriteOfferIcon1, spriteOfferIcon2, spriteOfferIcon3, spriteOfferIcon4, spriteOfferIcon4_2;
  Ref<::Engine::UIItem> buttonBuy;
  Ref<::Engine::Sprite> spriteButtonBuyBackground, spriteButtonBuyCurrencyIcon;
  Ref<Label> labelButtonBuy;
  Ref<::Engine::Sprite> spriteButtonBuyBackgroundPad;
  Ref<Label> labelTextBuyConfirmation;
  Ref<::Engine::Sprite> spriteButtonBuyMask;
  Ref<::Engine::GameObject> containerBackgroundOfferStandard, containerBackgroundOfferPremium,
      containerBackgroundOfferQuantityStandard, containerBackgroundOfferQuantityPremium;
  Ref<UIObjectPositionToTextMesh> labelButtonBuyPosToTm, labelTokensQuantityPosToTm;
  bool isBuyButtonConfirmationActive = false;
  int32_t priceOffer = 0;
  int32_t tokensQuantity = 0;

  void Setup(TokenOfferType offerType, int32_t offerId);
  void TryToBuy();
  void TweenButtonBuyConfirmationToActive();
  void TweenButtonBuyConfirmationToNormal();
  void PreparButtoneBuyConfirmationElements();
  void ResetButtonBuyConfirmationElements();
  void CheckForOtherReadyToBuyOffers();
  void SetupOfferTile();
  void SetupBuyButton();
  void TokensBought();

  // A remote offer list: its first four whole numbers, or the built-in list
  // whole (with one error line) when it has fewer or a piece that is no number.
  static std::vector<int32_t> OfferValues(const PMBindings::Tuning::TextTunable& tunable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Premium() const { return currentTokenOfferType == TokenOfferType::Premium; }
  int64_t Wallet() const;
  TwoStepConfirmation Confirmation() const;
  void BindButtons(bool bind);

  ::Engine::LockToken purchaseLock_;
  ::Engine::LockToken purchaseInput_;
};

}  // namespace Quenthal
