/*
 * Builds an enlarged copy of a tapped chest card, moves it into the focus layer and later takes it
 * away again. The controller prepares the copy and its boxes, then hands a start and a done
 * callback to FocusItem of the tweens, which runs them within one sequence; Unfocus takes the same
 * route with callbacks of its own. The callbacks hold and release the back key and switch the
 * copy's buy button. The way out moves the parts remembered from the way in and destroys the copy,
 * so In has to come first. Delayed callbacks keep handles and test them, since the objects can be
 * gone by then.
 */
#include "screens/shop/UIShopItemFocusController.h"

#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Object.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

::Engine::Tween BackgroundTo(::Engine::SlicedSprite* bg, float alpha, float seconds) {
  ::Engine::Handle<::Engine::SlicedSprite> held(bg);
  // The tween reads and writes through a handle, so a sprite destroyed halfway reads as 0 and is
  // no longer written.
  return Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
                    [held](float a) {
                      if (auto* b = held.Get()) b->SetAlpha(a);
                    },
                    alpha, seconds)
      .SetEase(Ease::InOutSine);
}

}  // namespace

// ---- the tweens -------------------------------------------------------------------------------

void UIShopItemFocusTweens::PlayChestParticles(EnumChestType chest) {
  for (const ChestParticles& pair : chestParticles)
    for (::Engine::ParticleSystem* ps : {pair.focus.Get(), pair.glow.Get()}) {
      if (!ps) continue;
      // A chest type without a pair here ends with every listed system stopped and its live
      // particles cleared.
      if (pair.chest == chest)
        ps->Play();
      else
        ps->Stop(true, ::Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

// Puts the layer in the state the In sequence starts from: background at alpha 0, box at y 145 and
// scale 0.7, all hidden. It runs on enable and again at the end of each way out, so the next focus
// doesn't start from leftover values.
void UIShopItemFocusTweens::PrepareLayer() {
  ::Engine::SetActive(containerItemFocus, false);
  if (auto* bg = spriteBackground.Get()) {
    bg->SetAlpha(0);
    bg->GetGameObject()->SetActive(false);
  }
  if (::Engine::Transform* box = containerChestInformations.Get()) {
    box->GetGameObject()->SetActive(false);
    box->SetLocalPosition({0, sPosContainerChestInformations, 0});
    box->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
}

// The pointers may be null, and the steps of a missing part are left out. With In, the background
// fades from 0 to 0.2 s, the card and icon start at 0.2, the box and particles at 0.6, and
// onComplete runs at 1.0. Both ways out move the parts within 0.1 s and finish at 0.2.
void UIShopItemFocusTweens::FocusItem(FocusMode mode, ::Engine::Transform* item, ::Engine::Transform* buyContent,
                                      Step onStart, Step onComplete) {
  currentFocusMode = mode;
  // One sequence runs at a time: a new call stops the one before, so the two don't pull the same
  // transforms in different directions.
  sequence_.Kill();
  ::Engine::Sequence s = Tweens::NewSequence();
  ::Engine::Transform* box = containerChestInformations.Get();
  ::Engine::SlicedSprite* bg = spriteBackground.Get();
  if (mode == FocusMode::In) {
    // Kept for the way out, whose calls pass null for both pointers.
    focusedItem = item;
    containerTweenContentButtonBuy = buyContent;
    ::Engine::SetActive(containerItemFocus, true);
    if (bg) bg->GetGameObject()->SetActive(true);
    if (box) box->GetGameObject()->SetActive(true);
    s.InsertCallback(0, std::move(onStart));
    if (bg) s.Insert(0, BackgroundTo(bg, 0.95f, 0.2f));
    // This tween runs beside the sequence, not in it, so it needs its own SetUpdate and isn't
    // stopped by killing sequence_.
    if (buyContent) Tweens::Scale(buyContent, 1.0f, 0.5f).SetEase(Ease::InOutBack).SetUpdate(true);
    if (item) {
      s.Insert(0.2f, Tweens::LocalMove(item, {0, 0, 0}, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
      s.Insert(0.2f, Tweens::Scale(item, 1.2f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    }
    if (::Engine::Transform* icon = focusedItemIcon.Get()) {
      s.Insert(0.2f, Tweens::LocalMoveY(icon, -30, 0.3f).SetEase(Ease::OutQuint));
      ::Engine::Handle<::Engine::Transform> held(icon);
      // The pulse repeats without end, so it is started from a callback instead of being inserted
      // as a step of fixed length. Its id lets the way out stop it, and OnKill then eases the icon
      // from whatever scale it had back to 1.
      s.InsertCallback(0.2f, [held] {
        ::Engine::Transform* t = held.Get();
        if (!t) return;
        Tweens::Scale(t, Vector3{1.1f, 1.1f, 1}, 2)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, ::Engine::LoopType::Yoyo)
            .SetId(std::string(LoopedScaleId))
            .OnKill([held] {
              if (::Engine::Transform* back = held.Get()) Tweens::Scale(back, 1.0f, 0.2f).SetEase(Ease::InOutQuad);
            });
      });
    }
    if (::Engine::Transform* particles = focusedItemParticleContainer.Get())
      s.Insert(0.2f, Tweens::LocalMoveY(particles, 30, 0.3f).SetEase(Ease::OutQuint));
    ::Engine::Handle<UIShopItemFocusTweens> self(this);
    s.InsertCallback(0.6f, [self] {
      UIShopItemFocusTweens* t = self.Get();
      if (!t) return;
      ::Engine::SetActive(t->containerParticles, true);
      // The chest type comes from the controller's copy, as FocusItem is given only transforms.
      const UIShopItemFocusController* focus = UIShopItemFocusController::Instance();
      if (const UIShopItemChest* copy = focus ? focus->focusedShopItemChest.Get() : nullptr)
        t->PlayChestParticles(copy->chestType);
    });
    if (box) {
      s.Insert(0.6f, Tweens::LocalMoveY(box, ePosContainerChestInformations, UIConstants::tweenTimeIn)
                         .SetEase(UIConstants::tweenEaseIn));
      s.Insert(0.6f, Tweens::Scale(box, 1.0f, 0.2f).SetEase(UIConstants::tweenEaseIn));
    }
    s.InsertCallback(1.0f, std::move(onComplete));
  } else {
    // Stopped by id, because the pulse isn't part of the sequence killed above.
    Tweens::Kill(std::string(LoopedScaleId));
    if (mode == FocusMode::OutToOriginalPos)
      if (const UIShopItemsController* list = UIShopItemsController::Instance()) {
        const UIShopItemFocusController* focus = UIShopItemFocusController::Instance();
        const UIShopItemChest* copy = focus ? focus->focusedShopItemChest.Get() : nullptr;
        // The target is looked up now, by shop item id, and not remembered from the tap, so the
        // copy returns to where its card stands at this moment.
        for (const auto& card : list->itemsChest)
          if (copy && card && card->shopItemId == copy->shopItemId) {
            const Vector3 at = card->GetTransform()->Position();
            posFocusedItemOriginal = {at.x, at.y, 0};
          }
      }
    ::Engine::SetActive(containerParticles, false);
    s.InsertCallback(0, std::move(onStart));
    if (::Engine::Transform* t = focusedItem.Get()) {
      // Leaving the screen is a local move to y -370. Going back uses a world move, because the
      // card's position was read in world space and the card need not share the copy's parent.
      if (mode == FocusMode::OutOfScreen)
        s.Insert(0, Tweens::LocalMoveY(t, OutOfScreenY, 0.1f).SetEase(UIConstants::tweenEaseOut));
      else
        s.Insert(0, Tweens::Move(t, posFocusedItemOriginal, 0.1f).SetEase(UIConstants::tweenEaseOut));
      s.Insert(0, Tweens::Scale(t, 1.0f, 0.1f).SetEase(UIConstants::tweenEaseOut));
    }
    // Undoes the offsets of -30 and 30 given on the way in.
    for (::Engine::Transform* part : {focusedItemIcon.Get(), focusedItemParticleContainer.Get()})
      if (part) s.Insert(0, Tweens::LocalMoveY(part, 0, 0.1f).SetEase(UIConstants::tweenEaseOut));
    if (box) {
      s.Insert(0, Tweens::LocalMoveY(box, sPosContainerChestInformations, 0.1f).SetEase(UIConstants::tweenEaseOut));
      s.Insert(0, Tweens::Scale(box, 0.7f, 0.1f).SetEase(UIConstants::tweenEaseOut));
    }
    if (bg) s.Insert(0, BackgroundTo(bg, 0, 0.2f));
    ::Engine::Handle<UIShopItemFocusTweens> self(this);
    // Set at 0.2 s, when the background fade, the longest step, is over. The layer is reset and
    // the copy destroyed before done runs, and done runs even if the tweens object no longer
    // exists.
    s.InsertCallback(0.2f, [self, done = std::move(onComplete)] {
      if (UIShopItemFocusTweens* t = self.Get()) {
        t->PrepareLayer();
        if (::Engine::Transform* copy = t->focusedItem.Get()) {
          copy->GetGameObject()->SetActive(false);
          ::Engine::Object::Destroy(copy->GetGameObject());
        }
      }
      if (done) done();
    });
  }
  s.SetUpdate(true).SetTarget(GetGameObject());
  // Kept so that the next FocusItem can kill it.
  sequence_ = s;
}

// ---- the controller ---------------------------------------------------------------------------

void UIShopItemFocusController::OnEnable() {
  const auto unfocus = ::Engine::Delegate<void()>::Bind(this, &UIShopItemFocusController::UnfocusToCard);
  if (::Engine::UIItem* button = buttonUnfocus.Get()) {
    // Hidden until the done callback of a focus shows it, so there is nothing to tap while the
    // card is still moving in.
    button->GetGameObject()->SetActive(false);
    // Removing first keeps a single registration if the object is enabled again.
    button->OnClick.Remove(unfocus);
    button->OnClick.Add(unfocus);
  }
}

void UIShopItemFocusController::OnDisable() {
  if (::Engine::UIItem* button = buttonUnfocus.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UIShopItemFocusController::UnfocusToCard));
}

void UIShopItemFocusController::SetMode(bool focused) {
  if (ShopPopupController* shop = popupController.Get())
    shop->currentPopupMode = focused ? ShopPopupController::PopupMode::ItemFocus : ShopPopupController::PopupMode::Scroll;
}

// The copy is created from the chest template, filled from the card's values, and moved by the
// tweens; the card itself is only read.
void UIShopItemFocusController::FocusOnItem(::Engine::GameObject* item, ShopItemType type, const std::string& title,
                                            int32_t rare, int32_t epic, int32_t legendary) {
  SetMode(true);
  currentShopItemType = type;
  if (UIVipProgressMini* vip = UIVipProgressMini::Instance()) vip->HideInShop();
  const UIShopItemChest* card = item ? item->GetComponent<UIShopItemChest>() : nullptr;
  // For a type other than a chest, the mode is already ItemFocus and the VIP progress hidden;
  // Unfocus sees the stored type and undoes both without an animation.
  if (type != ShopItemType::Chest || !card) return;

  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(UIShopItemsController::ChestTemplate, parentItemFocus.Get());
  if (!copy) return;
  // Stays inactive until the start callback shows it, by which time it is set up and lies over the
  // tapped card.
  copy->SetActive(false);
  copy->GetTransform()->SetPosition(item->GetTransform()->Position());
  ::Engine::SetLocalZ(copy->GetTransform(), 0);
  focusedItem = copy;
  UIShopItemChest* chest = copy->GetComponent<UIShopItemChest>();
  focusedShopItemChest = chest;
  if (chest) {
    chest->isFocused = true;
    chest->Setup(card->shopItemId, card->priceVirtualCurrency, card->chestType, card->isShopVariant, card->purchased);
  }
  if (auto* label = labelTitle.Get()) label->SetTextDirectly(title);

  const std::pair<::Engine::GameObject*, int32_t> boxes[] = {{containerGuaranteedItemsQuantityRare.Get(), rare},
                                                             {containerGuaranteedItemsQuantityEpic.Get(), epic},
                                                             {containerGuaranteedItemsQuantityLegendary.Get(), legendary}};
  std::vector<::Engine::GameObject*> shown;
  // The boxes are reused from chest to chest, so each is hidden first and only those with a count
  // above 0 come back.
  for (const auto& [box, count] : boxes) {
    if (!box) continue;
    box->SetActive(false);
    if (count > 0) shown.push_back(box);
  }
  // Centres the row with 140 between neighbours: three boxes stand at -140, 0 and 140, two at -70
  // and 70, one at 0. The empty check keeps the unsigned size from wrapping below zero.
  const float first = -BoxSpacing * static_cast<float>(shown.size() - (shown.empty() ? 0 : 1));
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetActive(true);
    shown[i]->GetTransform()->SetLocalPosition({first + 2 * BoxSpacing * static_cast<float>(i), 0, 0});
  }
  if (auto* l = labelGuaranteedItemsQuantityRare.Get()) l->SetTextDirectly(std::to_string(rare) + "x");
  if (auto* l = labelGuaranteedItemsQuantityEpic.Get()) l->SetTextDirectly(std::to_string(epic) + "x");
  if (auto* l = labelGuaranteedItemsQuantityLegendary.Get()) l->SetTextDirectly(std::to_string(legendary) + "x");

  UIShopItemFocusTweens* tweens = focusTweens.Get();
  ::Engine::Handle<UIShopItemFocusController> self(this);
  ::Engine::Handle<UIShopItemChest> held(chest);
  // Takes the back key and turns the buy button off for the whole move; done gives both back and
  // only then offers the unfocus button.
  auto start = [self, held] {
    UIShopItemFocusController* c = self.Get();
    if (!c) return;
    c->backKey_ = VARNBackButtonManager::Hold("item focus: the card is enlarged", true);
    if (UIShopItemChest* copyCard = held.Get()) {
      copyCard->DisableBuyButton();
      copyCard->PrepareItemFocus();
      copyCard->GetGameObject()->SetActive(true);
    }
  };
  auto done = [self, held] {
    UIShopItemFocusController* c = self.Get();
    if (!c) return;
    c->backKey_.Release();
    if (UIShopItemChest* copyCard = held.Get()) copyCard->EnableBuyButton();
    ::Engine::SetActive(c->buttonUnfocus, true);
  };
  // Without the tweens both callbacks run straight away, which leaves the same locks, buttons and
  // mode as the animated way.
  if (!tweens) {
    start();
    done();
    return;
  }
  // Set before FocusItem, which reads them while building the sequence. Null replaces a part left
  // from an earlier chest.
  tweens->focusedItemIcon = chest && chest->spriteChest ? chest->spriteChest->GetTransform() : nullptr;
  tweens->focusedItemParticleContainer =
      chest && chest->containerParticles ? chest->containerParticles->GetTransform() : nullptr;
  tweens->FocusItem(UIShopItemFocusTweens::FocusMode::In, copy->GetTransform(),
                    chest ? chest->containerTweenContentButtonBuy.Get() : nullptr, start, done);
}

// The mode returns to Scroll only in done, so the shop counts as focused until the copy is gone.
void UIShopItemFocusController::Unfocus(bool hideOutOfScreen) {
  ::Engine::SetActive(buttonUnfocus, false);
  if (UIVipProgressMini* vip = UIVipProgressMini::Instance()) vip->ShowInShop();
  // Only a chest is ever enlarged: anything else has nothing to send back and scrolls again at once.
  if (currentShopItemType != ShopItemType::Chest || !focusedItem) {
    SetMode(false);
    return;
  }
  UIShopItemFocusTweens* tweens = focusTweens.Get();
  ::Engine::Handle<UIShopItemFocusController> self(this);
  auto start = [self] {
    UIShopItemFocusController* c = self.Get();
    if (!c) return;
    // Goes into the same member as the token of focusing, so it takes that one's place if the way
    // in was cut short before its done.
    c->backKey_ = VARNBackButtonManager::Hold("item focus: the card goes back", true);
    if (UIShopItemChest* copyCard = c->focusedShopItemChest.Get()) copyCard->DisableBuyButton();
  };
  auto done = [self] {
    UIShopItemFocusController* c = self.Get();
    if (!c) return;
    c->SetMode(false);
    c->backKey_.Release();
  };
  // The copy is normally destroyed by the tweens' last step, so without them it has to be done
  // here.
  if (!tweens) {
    start();
    if (::Engine::GameObject* copy = focusedItem.Get()) ::Engine::Object::Destroy(copy);
    done();
    return;
  }
  tweens->FocusItem(hideOutOfScreen ? UIShopItemFocusTweens::FocusMode::OutOfScreen
                                    : UIShopItemFocusTweens::FocusMode::OutToOriginalPos,
                    nullptr, nullptr, start, done);
}

}  // namespace Quenthal
