/*
 * Sells VIP points for rubies in one of three packs, with a two-tap purchase. The first tap arms
 * the button, raises its confirmation and disarms the other offers on the screen; the second
 * checks the balance again and buys. Setup has to run before a tap, as it stores the price, points
 * and offer number that the purchase uses. The armed flag decides what a tap means, while the
 * tweens under two ids merely show it.
 */
#include "screens/engagement/vip/UIVipPointsOffer.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/types/EnumCurrencyType.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Source = EnumVipCurrencySource;
using Action = ::Engine::Delegate<void()>;

template <class T>
void SetShown(const ::Engine::Handle<T>& h, bool shown) {
  if (T* c = h.Get()) c->GetGameObject()->SetActive(shown);
}
void SetShown(const ::Engine::Handle<::Engine::GameObject>& h, bool shown) {
  if (auto* o = h.Get()) o->SetActive(shown);
}

// Without a manager the balance reads 0, below each pack's price, so no purchase can start.
int32_t Rubies() {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->Rubies() : 0;
}

}  // namespace

// The object's id is appended so that killing a tween by name stops this offer's tween and leaves
// the same animation on its neighbours running.
std::string UIVipPointsOffer::InstanceId(const char* id) const {
  return std::string(id) + std::to_string(GetGameObject()->GetInstanceID());
}

void UIVipPointsOffer::OnEnable() {
  // Paired with the removal in OnDisable. A handler left bound twice would run twice per tap,
  // arming and buying at once.
  if (auto* b = buttonBuy.Get()) b->OnClick += Action::Bind(this, &UIVipPointsOffer::TryToBuy);
  // An offer closed while armed comes back at rest, so its next tap asks for confirmation again.
  PreparButtoneBuyConfirmationElements();
  isBuyButtonConfirmationActive = false;
}

void UIVipPointsOffer::OnDisable() {
  if (auto* b = buttonBuy.Get()) b->OnClick -= Action::Bind(this, &UIVipPointsOffer::TryToBuy);
}

void UIVipPointsOffer::Setup(int32_t offerId) {
  const VipManager* vip = VipManager::Current();
  const VipPointCurrency rates = vip ? vip->vipPointCurrency : VipPointCurrency{};
  struct Pack {
    int32_t price, points;
    Source source;
    bool wings, sparkles;
  };
  // Indexed by offerId, which runs from 0 to 2; the prices are fixed here, while the points come
  // from the manager's rates.
  const Pack packs[3] = {{1, rates.vipPointsForRubies1, Source::VipPointOffer1, false, false},
                         {5, rates.vipPointsForRubies5, Source::VipPointOffer2, true, false},
                         {50, rates.vipPointsForRubies50, Source::VipPointOffer3, true, true}};
  if (offerId >= 0 && offerId < 3) {
    const Pack& pack = packs[offerId];
    vipOfferId = offerId;
    priceOffer = pack.price;
    vipPoints = pack.points;
    if (Label* quantity = labelVipPointsQuantity.Get()) quantity->SetTextDirectly(std::to_string(vipPoints));
    if (Label* price = labelButtonBuy.Get()) price->SetTextDirectly(std::to_string(priceOffer));
    if (UIVipPointsSource* marker = vipPointsSource.Get()) marker->SetSource(pack.source);
    SetShown(containerVipPointsBadgeMainWings, pack.wings);
    SetShown(containerParticles, pack.sparkles);
  }
  // The text keys count from 1, so offer 0 is titled by ID_VIPOFFER_NAME_1.
  if (Label* title = labelItemTitle.Get()) title->SetText("ID_VIPOFFER_NAME_" + std::to_string(offerId + 1));
  if (auto* keep = labelVipPointsQuantityPosToTm.Get()) keep->SetSpritePosition(false, true);
  if (auto* keep = labelButtonBuyPosToTm.Get()) keep->SetSpritePosition(false, true);
}

void UIVipPointsOffer::TryToBuy() {
  if (!isBuyButtonConfirmationActive) {
    if (Rubies() < priceOffer) {
      SharedManager::ShowMessage(LocalText("ID_NO_RUBIES_TITLE"), NoRubiesMessageTime);
      return;
    }
    TweenButtonBuyConfirmationToActive();
    CheckForOtherReadyToBuyOffers();
    return;
  }
  // Rubies may have been spent since the first tap, so the balance is compared again; if it is
  // short, the tap does nothing and the offer stays armed.
  if (Rubies() < priceOffer) return;
  Buy();
}

void UIVipPointsOffer::Buy() {
  // Disarming comes first, so a further tap asks for confirmation again instead of buying a second
  // time.
  TweenButtonBuyConfirmationToNormal();
  SharedManager* shared = SharedManager::Instance();
  if (shared) shared->SetRubies(shared->Rubies() - priceOffer, "_", true);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment("vip_points", priceOffer, "add_vip_points", vipPoints, EnumCurrencyType::Rubies);
  if (VipManager* vip = VipManager::Instance()) vip->AddVipPoints(vipPoints);
  Orvandel::Log::Info("VIP offer " + std::to_string(vipOfferId + 1) + ": " + std::to_string(vipPoints) +
                      " points for " + std::to_string(priceOffer) + " rubies");
  const Source sources[3] = {Source::VipPointOffer1, Source::VipPointOffer2, Source::VipPointOffer3};
  // The callback takes its own handle to the screen and does not touch this offer, so it can run
  // after the offer is gone; the screen redraws its data when the badge calls back.
  const ::Engine::Handle<VipBenefitsPopupController> screen = vipBenefitsPopupController;
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance())
    badge->AddPoints(sources[vipOfferId], Action([screen] {
                       if (auto* s = screen.Get()) s->SetData(false);
                     }));
}

void UIVipPointsOffer::CheckForOtherReadyToBuyOffers() {
  const VipBenefitsPopupController* screen = vipBenefitsPopupController.Get();
  if (!screen) return;
  // Keeps a single offer armed at a time. The caller is armed already, so it is recognised by its
  // offer number and skipped.
  for (const auto& h : screen->vipPointsOffers)
    if (UIVipPointsOffer* other = h.Get(); other && other->vipOfferId != vipOfferId && other->isBuyButtonConfirmationActive)
      other->TweenButtonBuyConfirmationToNormal();
}

void UIVipPointsOffer::PreparButtoneBuyConfirmationElements() {
  // Running tweens are stopped before the values are written, or they would overwrite them on the
  // next frame. Killing a lowering also drops its completion, which would switch these parts off
  // again.
  Tweens::Kill(InstanceId(ConfirmationId));
  Tweens::Kill(InstanceId(ConfirmationAlphaId));
  if (auto* pad = spriteButtonBuyBackgroundPad.Get()) {
    pad->GetGameObject()->SetActive(true);
    ::Engine::SetLocalY(pad->GetTransform(), PadRestY);
  }
  if (Label* text = labelTextBuyConfirmation.Get()) {
    text->GetGameObject()->SetActive(true);
    // Active but transparent, so the fade can start without another switch.
    text->SetAlpha(0);
  }
  if (auto* mask = spriteButtonBuyMask.Get()) {
    mask->GetGameObject()->SetActive(true);
    mask->SetAlpha(0);
    ::Engine::SetLocalZ(mask->GetTransform(), -0.01f);
  }
}

void UIVipPointsOffer::ResetButtonBuyConfirmationElements() {
  SetShown(spriteButtonBuyBackgroundPad, false);
  SetShown(labelTextBuyConfirmation, false);
  SetShown(spriteButtonBuyMask, false);
}

void UIVipPointsOffer::TweenButtonBuyConfirmationToActive() {
  isBuyButtonConfirmationActive = true;
  // Puts the pad at rest and the text at zero alpha, so the raise starts from the same place even
  // when a lowering was cut short.
  PreparButtoneBuyConfirmationElements();
  ::Engine::Sequence raise = Tweens::NewSequence();
  if (auto* pad = spriteButtonBuyBackgroundPad.Get())
    raise.Join(Tweens::LocalMoveY(pad->GetTransform(), PadRaisedY, 0.2f).SetEase(Ease::OutQuart));
  if (labelTextBuyConfirmation)
    raise.Join(LabelAlphaTween(labelTextBuyConfirmation, 1, 0.1f).SetEase(Ease::InOutSine));
  raise.SetId(InstanceId(ConfirmationId)).SetUpdate(true).SetTarget(this);
  if (spriteButtonBuyMask) {
    const ::Engine::Handle<::Engine::Sprite> mask(spriteButtonBuyMask.Get());
    // The pulse loops without end, 0.4 seconds up and 0.4 down, so it has its own sequence and id;
    // inside the raise it would keep that from finishing.
    Tweens::NewSequence()
        .Append(SpriteAlphaTween(mask, 0.7f, 0.4f).SetEase(Ease::InOutSine))
        .Append(SpriteAlphaTween(mask, 0, 0.4f).SetEase(Ease::InOutSine))
        .SetLoops(-1)
        .SetId(InstanceId(ConfirmationAlphaId))
        .SetUpdate(true)
        .SetTarget(this);
  }
}

void UIVipPointsOffer::TweenButtonBuyConfirmationToNormal() {
  isBuyButtonConfirmationActive = false;
  // The endless pulse has to be stopped here, or it would fight the fade of the mask below.
  Tweens::Kill(InstanceId(ConfirmationAlphaId));
  Tweens::Kill(InstanceId(ConfirmationId));
  ::Engine::Sequence lower = Tweens::NewSequence();
  // With all parts present, the text fades in the first 0.1 seconds, then the pad sinks for 0.2
  // while the mask, joined to that step, clears in 0.1: about 0.3 in total.
  if (labelTextBuyConfirmation)
    lower.Append(LabelAlphaTween(labelTextBuyConfirmation, 0, 0.1f).SetEase(Ease::InOutSine));
  if (auto* pad = spriteButtonBuyBackgroundPad.Get())
    lower.Append(Tweens::LocalMoveY(pad->GetTransform(), PadRestY, 0.2f).SetEase(Ease::OutQuart));
  if (spriteButtonBuyMask)
    lower.Join(SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteButtonBuyMask.Get()), 0, 0.1f)
                   .SetEase(Ease::InOutSine));
  const ::Engine::Handle<UIVipPointsOffer> self(this);
  // The lowering takes the same id as the raise, so arming again kills it before its completion
  // can hide the parts.
  lower.SetId(InstanceId(ConfirmationId)).SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* offer = self.Get()) offer->ResetButtonBuyConfirmationElements();
  });
}

}  // namespace Quenthal
