/*
 * Shows one spin token offer and sells it in two taps. Setup picks the look, price and quantity
 * from the offer's type and its index in the tuning lists; the first tap on the buy button checks
 * the wallet and raises the confirmation, the second checks again, takes the price and credits the
 * tokens. From there the back button and UI input are held until the flying tokens land, or
 * released at once when nothing can fly. Within a row of offers, raising one confirmation lowers
 * the others.
 */
#include "screens/engagement/wheel/UISpinTokensOffer.h"

#include <fmt/format.h>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "config/EnumCause.h"
#include "config/EnumNames.h"
#include "config/EnumRewardSource.h"
#include "config/TextNumbers.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ShopTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Shop = PMBindings::Tuning::Shop;

void SetSprite(const ::Engine::Handle<::Engine::Sprite>& sprite, const char* name) {
  if (auto* s = sprite.Get()) s->SetSprite(name);
}

void Show(const ::Engine::Handle<::Engine::Sprite>& sprite, bool shown) {
  if (auto* s = sprite.Get()) s->GetGameObject()->SetActive(shown);
}

void Show(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Turns a comma-separated tuning text into numbers, one per offer. A list that is longer than the
// row is accepted as it is; one that is too short or does not parse gives way to the built-in
// list.
std::vector<int32_t> UISpinTokensOffer::OfferValues(const PMBindings::Tuning::TextTunable& tunable) {
  // Read quietly: the one error line below says what was wrong.
  const auto quiet = [](std::string_view text) -> std::optional<std::vector<int32_t>> {
    std::vector<int32_t> values;
    for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
      const std::optional<int32_t> value = TextNumbers::ParseListInt(piece);
      // One bad piece rejects the whole list. Dropping just that piece would move each later
      // number one offer to the left and sell at the neighbour's price.
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    return values;
  };
  const std::string text = PMBindings::Tuning::Read(tunable);
  std::optional<std::vector<int32_t>> values = quiet(text);
  if (!values || values->size() < OffersPerRow) {
    ::Orvandel::Log::Error(fmt::format("UISpinTokensOffer: \"{}\" holds fewer than {} whole numbers (\"{}\"); the "
                                       "built-in list is used",
                                       tunable.key, OffersPerRow, text));
    values = quiet(tunable.defaultValue);
  }
  // The zeros are reached only when the built-in text does not parse either. Its length is not
  // checked here, which is why Setup tests the index before it reads.
  return values.value_or(std::vector<int32_t>(OffersPerRow, 0));
}

// ---- Set-up ----------------------------------------------------------------------------------

void UISpinTokensOffer::Setup(TokenOfferType offerType, int32_t offerId) {
  currentTokenOfferType = offerType;
  tokensOfferId = offerId;
  const ::Engine::Handle<::Engine::Sprite> pictures[] = {spriteOfferIcon1, spriteOfferIcon2, spriteOfferIcon3,
                                                         spriteOfferIcon4};
  // All pictures are hidden first and a single one is shown further down, so a tile set up a
  // second time does not keep its former picture.
  for (const auto& picture : pictures) Show(picture, false);

  const bool premium = Premium();
  SetSprite(spriteOfferIcon1, premium ? "spinTokensRed1" : "spinTokensGreen1");
  SetSprite(spriteOfferIcon2, premium ? "spinTokensRed2" : "spinTokensGreen2");
  SetSprite(spriteOfferIcon3, premium ? "spinTokensRed3" : "spinTokensGreen3");
  // The fourth picture is made of two sprites, the third size together with the second. The second
  // sprite is not in the list above, so Setup changes its image but not its visibility.
  SetSprite(spriteOfferIcon4, premium ? "spinTokensRed3" : "spinTokensGreen3");
  SetSprite(spriteOfferIcon4_2, premium ? "spinTokensRed2" : "spinTokensGreen2");
  // A negative id becomes a huge index here, so the one comparison with the size catches both
  // ends: such an offer gets price 0, quantity 0 and no picture.
  const auto index = static_cast<size_t>(offerId);
  const std::vector<int32_t> prices =
      OfferValues(premium ? Shop::TOKENS_SHOP_PRICES_PREMIUM : Shop::TOKENS_SHOP_PRICES_STANDARD);
  const std::vector<int32_t> quantities =
      OfferValues(premium ? Shop::TOKENS_SHOP_QUANTITIES_PREMIUM : Shop::TOKENS_SHOP_QUANTITIES_STANDARD);
  priceOffer = index < prices.size() ? prices[index] : 0;
  tokensQuantity = index < quantities.size() ? quantities[index] : 0;

  SetupOfferTile();
  SetupBuyButton();
  if (index < std::size(pictures)) Show(pictures[index], true);
  if (auto* label = labelTokensQuantity.Get()) label->SetTextDirectly(std::to_string(tokensQuantity));
  if (auto* label = labelButtonBuy.Get()) label->SetTextDirectly(std::to_string(priceOffer));
  // The id counts from 0 and the title keys from 1, so premium offer 2 shows the third picture and
  // asks for ID_TOKENSOFFER_PREMIUM_3.
  if (auto* label = labelItemTitle.Get())
    label->SetText(fmt::format("ID_TOKENSOFFER_{}_{}", premium ? "PREMIUM" : "STANDARD", offerId + 1));
  // The placers run last, when both labels already hold their new numbers.
  if (auto* placer = labelTokensQuantityPosToTm.Get()) placer->SetSpritePosition(false, false);
  if (auto* placer = labelButtonBuyPosToTm.Get()) placer->SetSpritePosition(false, false);
}

// Both sets of backgrounds are switched each time, so a tile that changes its type does not show
// the two on top of each other.
void UISpinTokensOffer::SetupOfferTile() {
  const bool premium = Premium();
  Show(containerBackgroundOfferStandard, !premium);
  Show(containerBackgroundOfferQuantityStandard, !premium);
  Show(containerBackgroundOfferPremium, premium);
  Show(containerBackgroundOfferQuantityPremium, premium);
}

// The price and the confirmation text share the label colour, while the pad that slides out behind
// the button takes the colour of the price's outline.
void UISpinTokensOffer::SetupBuyButton() {
  const bool premium = Premium();
  SetSprite(spriteButtonBuyBackground, premium ? "buttonSlicedBigRed" : "buttonSlicedBigGreen");
  SetSprite(spriteButtonBuyCurrencyIcon, premium ? "iconCurrencyRuby" : "iconCurrencyDiamond");
  SetSprite(spriteTokensQuantityIcon, premium ? "spinTokensRedSide" : "spinTokensGreenSide");
  const ::Engine::Color label = premium ? UIConstants::colorUIButtonRedLabel : UIConstants::colorUIButtonGreenLabel;
  const ::Engine::Color outline =
      premium ? UIConstants::colorUIButtonRedLabelOutline : UIConstants::colorUIButtonGreenLabelOutline;
  if (auto* price = labelButtonBuy.Get()) {
    price->SetColor(label);
    price->SetOutlineColor(outline);
  }
  if (auto* confirmation = labelTextBuyConfirmation.Get()) confirmation->SetColor(label);
  if (auto* pad = spriteButtonBuyBackgroundPad.Get()) pad->SetColor(outline);
}

// ---- Binding ---------------------------------------------------------------------------------

void UISpinTokensOffer::BindButtons(bool bind) {
  // Binding and unbinding go through the same table, so a button added here is also released in
  // OnDisable.
  const std::pair<const Ref<::Engine::UIItem>*, void (UISpinTokensOffer::*)()> buttons[] = {
      {&buttonBuy, &UISpinTokensOffer::TryToBuy}};
  ::Engine::BindClicks(this, buttons, bind);
}

// An offer that was hidden with its confirmation raised comes back at rest and needs two taps
// again. The flag has to be cleared along with the parts, or the first tap would buy without
// asking.
void UISpinTokensOffer::OnEnable() {
  BindButtons(true);
  PreparButtoneBuyConfirmationElements();
  isBuyButtonConfirmationActive = false;
}

void UISpinTokensOffer::OnDisable() { BindButtons(false); }

// ---- Buying ----------------------------------------------------------------------------------

int64_t UISpinTokensOffer::Wallet() const {
  const SharedManager* shared = SharedManager::Instance();
  // Without the shared state the wallet counts as empty, so an offer with a price above 0 stops at
  // the first check.
  if (!shared) return 0;
  return Premium() ? shared->Rubies() : shared->Diamonds();
}

// The flag decides which tap this is. The first tap spends nothing: it either reports the missing
// currency or raises the confirmation; the second one pays.
void UISpinTokensOffer::TryToBuy() {
  const bool premium = Premium();
  if (!isBuyButtonConfirmationActive) {
    if (Wallet() < priceOffer) {
      SharedManager::ShowMessage(VARNPopupManager::Localized(premium ? "ID_NO_RUBIES_TITLE" : "ID_NO_DIAMONDS_TITLE"),
                                 MessageSeconds);
      return;
    }
    TweenButtonBuyConfirmationToActive();
    CheckForOtherReadyToBuyOffers();
    return;
  }
  // The wallet may have changed since the first tap.
  if (Wallet() < priceOffer) return;
  // This clears the flag before anything is paid, so a further tap counts as a first tap again and
  // cannot buy a second time by itself.
  TweenButtonBuyConfirmationToNormal();
  const EnumCurrencyType currency = premium ? EnumCurrencyType::Rubies : EnumCurrencyType::Diamonds;
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment(std::string("spin_tokens_") + (premium ? "Premium" : "Standard"), priceOffer,
                                std::string(EnumName(EnumCause::add_spin_tokens)), tokensQuantity, currency);
  const std::string source(EnumName(EnumRewardSource::_));
  WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  if (SharedManager* shared = SharedManager::Instance()) {
    if (premium)
      shared->SetRubies(static_cast<int32_t>(shared->Rubies() - priceOffer), source, true);
    else
      shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) - priceOffer, source, true);
  }
  // The tokens are credited right away, not when the animation lands, so the purchase is complete
  // even if the flight is cut short. With 3 tokens and a quantity of 10 the counter goes to 13
  // here.
  if (premium)
    wheel->SetrubyTokens(wheel->rubyTokens() + tokensQuantity);
  else
    wheel->SetdiamondTokens(wheel->diamondTokens() + tokensQuantity);

  WheelOfFortunePopupController* screen = wheelOfFortunePopupController.Get();
  if (screen) {
    screen->SetTokensQuantity();
    screen->HideTokensOffers();
  }
  // Both holds must be taken before the flight is chosen: each way out below ends in TokensBought,
  // which releases them, and a hold taken after that call would stay.
  purchaseLock_ = VARNBackButtonManager::Hold("UISpinTokensOffer: purchase", true);
  purchaseInput_ = SharedManager::HoldUiInputOff("UISpinTokensOffer: purchase");

  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIn = hud ? hud->currencyAnimationManager.Get() : nullptr;
  ::Engine::Sprite* counter = screen ? (premium ? screen->spriteCurrencyIconTokensRed : screen->spriteCurrencyIconTokensGreen).Get()
                                     : nullptr;
  ::Engine::Sprite* from = spriteTokensQuantityIcon.Get();
  // Without the animation manager, the target counter or the starting icon there is no landing to
  // wait for, so the holds are released directly; otherwise input would stay off.
  if (!flyIn || !counter || !from) return TokensBought();
  const auto landed = CurrencyAnimationManager::Action::Bind(this, &UISpinTokensOffer::TokensBought);
  if (premium)
    flyIn->StartSpinTokensRedAnimation(from->GetTransform(), counter->GetTransform(), tokensQuantity, 0, {}, landed, {});
  else
    flyIn->StartSpinTokensGreenAnimation(from->GetTransform(), counter->GetTransform(), tokensQuantity, 0, {}, landed,
                                         {});
}

// Only lifts the two holds. Currency and tokens have changed hands by now, so nothing about the
// purchase itself belongs here.
void UISpinTokensOffer::TokensBought() {
  purchaseLock_.Release();
  purchaseInput_.Release();
}

// ---- The buy confirmation --------------------------------------------------------------------

TwoStepConfirmation UISpinTokensOffer::Confirmation() const {
  // Built anew at each call from the current handles. The companion is left unset because nothing
  // rides along with this pad, and the slide skips it.
  TwoStepConfirmation c;
  c.pad = spriteButtonBuyBackgroundPad;
  c.label = labelTextBuyConfirmation;
  c.mask = spriteButtonBuyMask;
  c.kind = ConfirmationKind;
  c.restY = PadRestY;
  c.raisedY = PadRaisedY;
  return c;
}

void UISpinTokensOffer::PreparButtoneBuyConfirmationElements() {
  // The offers share one kind, so it is the object's instance id that keeps their tweens apart.
  Confirmation().Prepare(GetGameObject()->GetInstanceID());
}

// Hides the parts at once, but neither stops running tweens nor clears the flag.
void UISpinTokensOffer::ResetButtonBuyConfirmationElements() { Confirmation().Reset(); }

void UISpinTokensOffer::TweenButtonBuyConfirmationToActive() {
  // The flag changes as the tween starts, not when it ends, so a tap while the pad still slides
  // already counts as the second one.
  isBuyButtonConfirmationActive = true;
  Confirmation().Raise(GetGameObject()->GetInstanceID());
}

// Also called from another offer of the row, when that one becomes the raised one.
void UISpinTokensOffer::TweenButtonBuyConfirmationToNormal() {
  isBuyButtonConfirmationActive = false;
  Confirmation().Lower(GetGameObject()->GetInstanceID());
}

// Runs after this offer's own flag is set, so it must leave itself out, which it does by the offer
// id; ids therefore have to differ within a row. Offers that are not raised are skipped, since
// lowering them would start a needless tween.
void UISpinTokensOffer::CheckForOtherReadyToBuyOffers() {
  const WheelOfFortunePopupController* screen = wheelOfFortunePopupController.Get();
  if (!screen) return;
  // Only the row of this offer's own type is searched.
  const auto& row = Premium() ? screen->offersTokensPremium : screen->offersTokensStandard;
  for (const auto& handle : row)
    if (UISpinTokensOffer* other = handle.Get();
        other && other->tokensOfferId != tokensOfferId && other->isBuyButtonConfirmationActive)
      other->TweenButtonBuyConfirmationToNormal();
}

}  // namespace Quenthal
