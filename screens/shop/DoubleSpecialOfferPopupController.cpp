/*
 * Sets up one diamond-pack card as a double offer, slides the popup in and out, and closes it.
 * Setup instantiates the card and fills it from the shop's parsed data. The close button and the
 * back action both lead to InitiateHidePopup, which holds the back-button lock and starts the exit
 * motion; the end of that motion calls HidePopup, which hides the popup and releases the lock. The
 * tweens object keeps its current sequence in running, so starting another or destroying the
 * object can kill it. The two classes find each other through handles, and each handles the other
 * being absent.
 */
#include "screens/shop/DoubleSpecialOfferPopupController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "balance/loader/ShopDataHandler.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopItemDiamondPack.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

::Engine::Tween Alpha(::Engine::SlicedSprite* sprite, float end, float seconds) {
  ::Engine::Handle<::Engine::SlicedSprite> h(sprite);
  // Getter and setter both hold a handle instead of the raw pointer, because the tween can outlast
  // the sprite. Once the sprite is gone the getter yields 0 and the setter does nothing. WithAlpha
  // starts from the current colour, so only the alpha moves.
  return Tweens::To([h] { return h ? h->GetColor().a : 0.f; },
                    [h](float a) {
                      if (h) h->SetColor(h->GetColor().WithAlpha(a));
                    },
                    end, seconds);
}

}  // namespace

// ---- Motion ---------------------------------------------------------------------------------

void DoubleSpecialOfferPopupTweens::Awake() { PrepareScreen(); }

// The sequence works on transforms and calls back into this object, so it ends with it.
void DoubleSpecialOfferPopupTweens::OnDestroy() { running.Kill(); }

// Puts the parts where the entrance starts from. With the default positions the close button waits
// hidden at y 120 and scale 0.7, then travels to y -39 and scale 1; the container waits at y -535
// and scale 0.9, then travels to y 0 and scale 1.2. A part whose handle is empty is skipped.
void DoubleSpecialOfferPopupTweens::PrepareScreen() {
  if (::Engine::Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    close->SetLocalPosition({43, sPosButtonClose, -3.5f});
    close->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  if (::Engine::Transform* container = containerDoubleOffer.Get()) {
    container->SetLocalPosition({0, sPosContainerDoubleOffer, -1});
    container->SetLocalScale({0.9f, 0.9f, 0.9f});
  }
}

// Builds one sequence for the direction and keeps it in running. Each part is inserted at time 0,
// so they all play together and OnComplete comes after the longest of them. Missing parts are left
// out, while the completion callback is set in either case.
void DoubleSpecialOfferPopupTweens::TweenScreen(EnumTweenDirection direction) {
  // The former sequence goes first; otherwise an entrance and an exit could pull the same
  // transforms to different places.
  running.Kill();
  ::Engine::Transform* container = containerDoubleOffer.Get();
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::SlicedSprite* background = spriteBackground.Get();
  ::Engine::Sequence seq = Tweens::NewSequence();
  ::Engine::Handle<DoubleSpecialOfferPopupTweens> self(this);
  // The tweens name only end values, so an entrance starts from wherever PrepareScreen or an
  // earlier motion left the parts.
  if (direction == EnumTweenDirection::In) {
    if (container) container->GetGameObject()->SetActive(true);
    if (background) seq.Insert(0, Alpha(background, 0.85f, UIConstants::tweenTimeIn).SetEase(Ease::InOutSine));
    if (container) {
      seq.Insert(0, Tweens::LocalMoveY(container, ePosContainerDoubleOffer, UIConstants::tweenTimeIn)
                        .SetEase(UIConstants::tweenEaseIn));
      seq.Insert(0, Tweens::Scale(container, 1.2f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    }
    // The close button comes in too: without it a player with no back key could only wait for the offer's end.
    if (close) {
      // PrepareScreen and the end of an exit both leave the button inactive, so it has to be
      // switched on before it can be seen moving.
      close->GetGameObject()->SetActive(true);
      seq.Insert(0, Tweens::LocalMoveY(close, ePosButtonClose, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
      seq.Insert(0, Tweens::Scale(close, 1.f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    }
    // The levels the request handed over go back; no one else's.
    seq.OnComplete([self] {
      if (DoubleSpecialOfferPopupTweens* tweens = self.Get()) tweens->ReleaseEntranceLocks();
    });
  } else {
    if (close) {
      seq.Insert(0, Tweens::LocalMoveY(close, sPosButtonClose, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
      seq.Insert(0, Tweens::Scale(close, 0.7f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
    }
    if (container) {
      seq.Insert(0, Tweens::LocalMoveY(container, sPosContainerDoubleOffer, UIConstants::tweenTimeOut)
                        .SetEase(UIConstants::tweenEaseOut));
      seq.Insert(0, Tweens::Scale(container, 0.7f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
    }
    if (background) seq.Insert(0, Alpha(background, 0, UIConstants::tweenTimeIn).SetEase(Ease::InOutSine));
    // Runs after the exit: the button goes inactive, then the controller hides the popup and gives
    // back its lock. The handle covers this object being destroyed while the sequence plays. The
    // popupController used here is the DoubleSpecialOfferPopupController, not the PopupController
    // that the controller stores under the same name.
    seq.OnComplete([self] {
      DoubleSpecialOfferPopupTweens* tweens = self.Get();
      if (!tweens) return;
      if (::Engine::Transform* b = tweens->buttonClose.Get()) b->GetGameObject()->SetActive(false);
      if (DoubleSpecialOfferPopupController* popup = tweens->popupController.Get()) popup->HidePopup();
    });
  }
  seq.SetUpdate(true).SetTarget(GetGameObject());
  // Kept so that the next TweenScreen call or OnDestroy can kill it.
  running = seq;
}

// Moves the button without activating it; SeqInStartedButtonClose does that. These tweens are not
// part of running, so killing that sequence does not stop them.
void DoubleSpecialOfferPopupTweens::InButtonClose() {
  if (::Engine::Transform* close = buttonClose.Get()) {
    Tweens::LocalMoveY(close, ePosButtonClose, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetTarget(GetGameObject());
    Tweens::Scale(close, 1.f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetTarget(GetGameObject());
  }
}

void DoubleSpecialOfferPopupTweens::SeqInStartedButtonClose() {
  if (::Engine::Transform* close = buttonClose.Get()) close->GetGameObject()->SetActive(true);
}

// The exit in TweenScreen leaves the container active; this call switches it off.
void DoubleSpecialOfferPopupTweens::SeqOutFinishedContainerDoubleOffer() {
  if (::Engine::Transform* container = containerDoubleOffer.Get()) container->GetGameObject()->SetActive(false);
}

// ---- Controller ------------------------------------------------------------------------------

void DoubleSpecialOfferPopupController::Setup(EnumDiamondPackTypes pack, int32_t quantityBefore) {
  // A handle that is already set wins; the lookup on the same object is only the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &DoubleSpecialOfferPopupController::SetupBack);
  diamondPackType = pack;
  previousQuantity = quantityBefore;
  // Outside the shop the card still buys, through a checkout of the popup's own.
  if (!UIShopCheckout::Instance()) UIShopCheckout::EnsureOn(*GetGameObject());

  ::Engine::GameObject* object =
      diamondPackTemplate.empty() ? nullptr : ::Engine::Templates::Instantiate(diamondPackTemplate, diamondPackParent.Get());
  // An empty template or an object without the card component leaves card null. The view is still
  // reported to analytics then, but there is nothing to fill.
  UIShopItemDiamondPack* card = object ? object->GetComponent<UIShopItemDiamondPack>() : nullptr;
  itemDiamondPack = card;
  ShopDataHandler* handler = ShopDataHandler::Instance();
  const ::Engine::JsonValue* packs =
      handler && handler->jsonParsedData ? handler->jsonParsedData->Find("doubleOfferDiamondPacks") : nullptr;
  // The entry is found by the pack's enum name. Without one the enum's own number serves as item
  // id and the quantity is 0.
  const ::Engine::JsonValue* entry = packs ? packs->Find(EnumName(pack)) : nullptr;
  const int32_t itemId = entry ? (*entry)["itemId"].AsInt() : static_cast<int32_t>(pack);
  const int32_t quantity = entry ? (*entry)["quantityDiamondsInPack"].AsInt() : 0;
  // Reports the resolved itemId, which can differ from the number of the pack passed in when the
  // entry names another one.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnOfferInteraction("NewSpecialOfferPopup", "View", "DiamondPack", static_cast<EnumDiamondPackTypes>(itemId));
  if (card) {
    card->Setup(SpecialOfferLocation::NewSpecialOfferPopup, itemId, quantity, false, true, previousQuantity);
    card->GetTransform()->SetLocalPosition({0, 0, 0});
  }
}

void DoubleSpecialOfferPopupController::SetupBack() {
  ::Engine::Handle<DoubleSpecialOfferPopupController> self(this);
  // The delegate is kept in a member, and it captures a handle, so a call after the popup is
  // destroyed does nothing.
  backAction_ = ::Engine::Delegate<void()>([self] {
    if (auto* popup = self.Get()) popup->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// The common way out for the close button and the back action. A request made while the back
// button is locked is dropped, not queued.
void DoubleSpecialOfferPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Held from here until HidePopup releases it, so the lock spans the whole exit motion.
  closeLock_ = VARNBackButtonManager::Hold("popup DoubleSpecialOffer: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // The exit's end runs HidePopup.
  if (DoubleSpecialOfferPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// The last step of closing, reached from the exit's OnComplete, or directly when there is no
// tweens object. The lock is released even if no PopupController was found, so the back button
// does not stay held.
void DoubleSpecialOfferPopupController::HidePopup() {
  ::Engine::Handle<DoubleSpecialOfferPopupController> self(this);
  if (PopupController* popup = popupController.Get())
    popup->Hide({}, true, Ease::InBack, 0.35f, false);
  closeLock_.Release();
}

void DoubleSpecialOfferPopupController::OnEnable() { Bind(true); }
void DoubleSpecialOfferPopupController::OnDisable() { Bind(false); }

void DoubleSpecialOfferPopupController::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  if (::Engine::UIItem* close = buttonClose.Get()) {
    // Removing before adding keeps a single subscription when Bind(true) runs twice; with on
    // false, the removal is all that happens.
    close->OnClick.Remove(D::Bind(this, &DoubleSpecialOfferPopupController::InitiateHidePopup));
    if (on) close->OnClick.Add(D::Bind(this, &DoubleSpecialOfferPopupController::InitiateHidePopup));
  }
}

}  // namespace Quenthal
