/*
 * Runs the shop's entrance and exit as sequences held in two handles, screen_ for the screen and
 * indicator_ for the scroll-position marks, so that a new run can kill the old one. TweenIn ends
 * in AfterIn, which over the hub waits for the shortcut row before it gives the entrance locks
 * back and shows the indicator. TweenOut hides the indicator first, builds the exit in that hide's
 * completion, and ends by calling HidePopup on the shop controller. PrepareScreen has to come
 * before the first entrance, because TweenIn moves the button and list from wherever they stand.
 */
#include "screens/shop/ShopPopupTweens.h"

#include <utility>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopScrollPosition.h"
#include "screens/shop/UIShopShortcutButtonsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Location = ShopPopupController::PopupLocation;

constexpr float kIn = UIConstants::tweenTimeIn, kOut = UIConstants::tweenTimeOut;
// Local x of the close button; only PrepareScreen sets it, since the tweens move y alone.
constexpr float kCloseX = 43;
// The indicator: the background's step, then the thumb's on a show; the
// thumb's then the background's on a hide, each alpha quicker than its scale.
constexpr float kShowBackgroundSeconds = 0.15f, kShowThumbSeconds = 0.2f;
constexpr float kHideAlphaSeconds = 0.1f, kHideScaleSeconds = 0.15f;

::Engine::Transform* TransformOf(const ::Engine::Handle<::Engine::Sprite>& sprite) {
  return sprite ? sprite->GetTransform() : nullptr;
}

// One indicator sprite's alpha and width together.
void IndicatorStep(::Engine::Sequence& sequence, float at, const ::Engine::Handle<::Engine::Sprite>& sprite,
                   float alpha, float alphaSeconds, float scaleX, float scaleSeconds) {
  // A missing sprite adds nothing, which shortens the sequence; HideScrollPosition pads its own
  // length for that reason.
  if (!sprite) return;
  sequence.Insert(at, SpriteAlphaTween(sprite, alpha, alphaSeconds).SetEase(Ease::InOutSine));
  // OutBack runs slightly past its target before settling, so the width overshoots while the alpha
  // does not.
  sequence.Insert(at, Tweens::ScaleX(sprite->GetTransform(), scaleX, scaleSeconds).SetEase(Ease::OutBack));
}

}  // namespace

void ShopPopupTweens::PrepareScreen() {
  if (::Engine::Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    close->SetLocalPosition({kCloseX, sPosButtonClose, close->LocalPosition().z});
    close->SetLocalScale({HiddenCloseScale, HiddenCloseScale, HiddenCloseScale});
  }
  if (::Engine::Transform* list = containerShopItems.Get())
    list->SetLocalPosition({0, sPosContainerShopItems, list->LocalPosition().z});
  for (const auto* sprite : {&spriteScrollPositionBackground, &spriteScrollPositionThumb})
    if (*sprite) (*sprite)->SetAlpha(0);
  // Only the first show widens the background from half: HideScrollPosition leaves it at width 0,
  // so later shows start from there.
  if (::Engine::Transform* background = TransformOf(spriteScrollPositionBackground))
    background->SetLocalScale({0.5f, 1, 1});
  if (::Engine::Transform* thumb = TransformOf(spriteScrollPositionThumb)) thumb->SetLocalScale({0, 1, 1});
  if (spriteBackground) spriteBackground->SetAlpha(0);
}

// The sequences' completions capture this object, so neither may be left running once it is gone.
void ShopPopupTweens::OnDestroy() {
  screen_.Kill();
  indicator_.Kill();
}

bool ShopPopupTweens::TouchesVipBadge() const {
  const ShopPopupController* shop = shopPopupController.Get();
  // With no controller linked the answer is true, so the badge is then handled as in an ordinary
  // shop.
  return !shop || (shop->cause != EnumShopCause::Hud_skip_tokens && shop->cause != EnumShopCause::No_skip_tokens);
}

void ShopPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) TweenIn();
  else TweenOut();
}

// ---- In -----------------------------------------------------------------------------------

void ShopPopupTweens::TweenIn() {
  screen_.Kill();
  // An exit may still be waiting inside the indicator's hide, whose completion builds it. Killing
  // screen_ alone would let that exit start over the new entrance.
  indicator_.Kill();
  const ShopPopupController* shop = shopPopupController.Get();
  const bool overHub = shop && shop->currentPopupLocation == Location::MainMenu;
  if (overHub)
    if (UIBackgroundLight* light = UIBackgroundLight::Instance()) light->BackgroundIn();
  if (TouchesVipBadge())
    if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->ShowInShop();

  ::Engine::Sequence in = Tweens::NewSequence();
  // When the close button and the list start. Over the hub that is 0; over another screen with a
  // dimmer it is kIn, so the dimming finishes first and the entrance lasts 2 * kIn.
  float partsAt = 0;
  if (!overHub && spriteBackground) {
    ::Engine::SetActive(spriteBackground, true);
    in.Insert(0, SpriteAlphaTween(spriteBackground, DimmerAlpha, kIn).SetEase(Ease::InOutSine));
    partsAt = kIn;
  }
  // Both start past the screen's edge, so they may show at once.
  if (::Engine::Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(true);
    in.Insert(partsAt, Tweens::LocalMoveY(close, ePosButtonClose, kIn).SetEase(UIConstants::tweenEaseIn));
    in.Insert(partsAt, Tweens::Scale(close, 1, kIn).SetEase(UIConstants::tweenEaseIn));
  }
  if (::Engine::Transform* list = containerShopItems.Get()) {
    list->GetGameObject()->SetActive(true);
    in.Insert(partsAt, Tweens::LocalMoveY(list, ePosContainerShopItems, kIn).SetEase(Ease::OutCubic));
  }
  for (const auto& item : shopItems) {
    ::Engine::Transform* card = item.Get();
    if (!card) continue;
    // Cards are put back to the small scale on each entrance, as newly built ones have not been
    // through an exit. Their pop starts at 0, not partsAt, so behind a dimmer they are full size
    // by the time the list moves.
    card->SetLocalScale({HiddenCardScale, HiddenCardScale, 1});
    in.Insert(0, Tweens::Scale(card, 1, kIn).SetEase(UIConstants::tweenEaseIn));
  }
  in.OnComplete([this] { AfterIn(); });
  in.SetTarget(this).SetUpdate(true);
  screen_ = in;
}

void ShopPopupTweens::AfterIn() {
  if (UIShopBannersController* banners = bannersController.Get()) banners->setupCompleted = true;
  if (UIShopScrollPosition* indicator = scrollPosition.Get()) indicator->SetStartingPosition();
  // The last steps of the entrance, kept in one place because they run either at once or after the
  // shortcut row has risen.
  const auto done = [this] {
    if (auto* popup = GetComponentInParent<PopupController>()) popup->ReleaseEntranceLocks();
    ShowScrollPosition();
  };
  const ShopPopupController* shop = shopPopupController.Get();
  UIShopShortcutButtonsController* row = shortcutButtonsController.Get();
  if (row && shop && shop->currentPopupLocation == Location::MainMenu) {
    ::Engine::Handle<ShopPopupTweens> self = this;
    // done holds a bare pointer to this object, and the row may call back after it is destroyed.
    // The handle is tested first, so a late callback does nothing.
    row->ShowRow([self, done] {
      if (self) done();
    });
    return;
  }
  done();
}

void ShopPopupTweens::RefreshShortcutButtons() {
  if (UIShopShortcutButtonsController* row = shortcutButtonsController.Get()) row->SetButtons(true);
}

// ---- Out ----------------------------------------------------------------------------------

void ShopPopupTweens::TweenOut() {
  // If the entrance is still running, its AfterIn no longer runs.
  screen_.Kill();
  const ShopPopupController* closing = shopPopupController.Get();
  // The row leaves while the indicator hides; the empty callback means the exit does not wait for
  // it.
  if (closing && closing->currentPopupLocation == Location::MainMenu)
    if (UIShopShortcutButtonsController* row = shortcutButtonsController.Get()) row->HideRow({});
  // The rest of the exit starts when the indicator's hide completes, 0.3 s later, or straight away
  // inside this call if neither indicator sprite is linked.
  HideScrollPosition([this] {
    if (UIShopBannersController* banners = bannersController.Get()) banners->setupCompleted = false;
    if (TouchesVipBadge())
      if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->HideInShop();
    const ShopPopupController* shop = shopPopupController.Get();
    const bool overHub = shop && shop->currentPopupLocation == Location::MainMenu;
    ::Engine::Sequence out = Tweens::NewSequence();
    if (::Engine::Transform* close = buttonClose.Get()) {
      out.Insert(0, Tweens::LocalMoveY(close, sPosButtonClose, kOut).SetEase(UIConstants::tweenEaseOut));
      out.Insert(0, Tweens::Scale(close, HiddenCloseScale, kOut).SetEase(UIConstants::tweenEaseOut));
    }
    if (::Engine::Transform* list = containerShopItems.Get())
      out.Insert(0, Tweens::LocalMoveY(list, sPosContainerShopItems, kOut).SetEase(UIConstants::tweenEaseOut));
    // The dimmer fades over kIn, unlike the other parts, so if kIn is longer than kOut it sets
    // when the exit completes.
    if (!overHub && spriteBackground)
      out.Insert(0, SpriteAlphaTween(spriteBackground, 0, kIn).SetEase(Ease::InOutSine));
    for (const auto& item : shopItems)
      if (::Engine::Transform* card = item.Get())
        out.Insert(0, Tweens::Scale(card, HiddenCardScale, kOut).SetEase(UIConstants::tweenEaseOut));
    // The length holds whichever parts the screen has.
    out.InsertCallback(kOut, [] {});
    out.OnComplete([this, overHub] {
      ::Engine::SetActive(buttonClose, false);
      ::Engine::SetActive(containerShopItems, false);
      if (overHub)
        if (UIBackgroundLight* light = UIBackgroundLight::Instance()) light->BackgroundOut();
      // HidePopup stays last: it ends the showing, and a popup marked DestroyOnHide does not
      // outlive its hide, so nothing here may use members after it.
      if (ShopPopupController* s = shopPopupController.Get()) s->HidePopup();
    });
    out.SetTarget(this).SetUpdate(true);
    screen_ = out;
  });
}

// Killing both runs first matters, because a pending exit would otherwise complete later and call
// HidePopup for a popup that is already hidden. The badge and light checks read the shop's cause
// and location, so those must still be the ones of the showing that ended.
void ShopPopupTweens::EndAfterHide() {
  screen_.Kill();
  indicator_.Kill();
  if (UIShopBannersController* banners = bannersController.Get()) banners->setupCompleted = false;
  // The exit that would have taken the badge away never ran.
  if (TouchesVipBadge())
    if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->HideInShop();
  const ShopPopupController* shop = shopPopupController.Get();
  if (shop && shop->currentPopupLocation == Location::MainMenu)
    if (UIBackgroundLight* light = UIBackgroundLight::Instance()) light->BackgroundOut();
}

// ---- The scroll-position indicator -----------------------------------------------------------

void ShopPopupTweens::ShowScrollPosition() {
  indicator_.Kill();
  ::Engine::Sequence show = Tweens::NewSequence();
  IndicatorStep(show, 0, spriteScrollPositionBackground, ScrollBackgroundAlpha, kShowBackgroundSeconds, 1,
                kShowBackgroundSeconds);
  // The thumb starts as the background's step ends: background from 0 to 0.15 s, thumb from 0.15
  // to 0.35 s.
  IndicatorStep(show, kShowBackgroundSeconds, spriteScrollPositionThumb, 1, kShowThumbSeconds, 1, kShowThumbSeconds);
  // The id is what lets HideScrollPosition stop a show by name.
  show.SetId(ShowScrollPositionId).SetTarget(this).SetUpdate(true);
  indicator_ = show;
}

void ShopPopupTweens::HideScrollPosition(std::function<void()> onComplete) {
  Tweens::Kill(ShowScrollPositionId);
  // This also stops an earlier hide still under way, and its onComplete is dropped with it; only
  // the newest caller's callback runs.
  indicator_.Kill();
  if (!spriteScrollPositionBackground && !spriteScrollPositionThumb) {
    // With nothing to animate the callback runs before this method returns, so a caller must not
    // count on a delay.
    if (onComplete) onComplete();
    return;
  }
  ::Engine::Sequence hide = Tweens::NewSequence();
  IndicatorStep(hide, 0, spriteScrollPositionThumb, 0, kHideAlphaSeconds, 0, kHideScaleSeconds);
  IndicatorStep(hide, kHideScaleSeconds, spriteScrollPositionBackground, 0, kHideAlphaSeconds, 0, kHideScaleSeconds);
  // Holds the length at 2 * 0.15 = 0.3 s whichever sprites exist. With only the thumb linked, the
  // sequence would otherwise end at 0.15 s and the exit would start sooner.
  hide.InsertCallback(2 * kHideScaleSeconds, [] {});
  if (onComplete) hide.OnComplete(std::move(onComplete));
  hide.SetTarget(this).SetUpdate(true);
  indicator_ = hide;
}

}  // namespace Quenthal
