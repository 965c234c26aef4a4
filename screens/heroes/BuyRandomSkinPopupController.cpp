/*
 * Shows the random outfit offer as a sliding panel and closes it again after a purchase or a back
 * press. Setup keeps the buy action, writes the price and builds the skin rows, while the tween
 * class moves, scales and fades the panel. A close starts in InitiateHidePopup, which takes the
 * back-key lock and plays the out tween; the tween's completion calls HidePopup, which hides the
 * popup and gives the lock back. The tweens reach the popup through buyRandomSkinPopupController,
 * so that handle must be set for an animated close to finish.
 */
#include "screens/heroes/BuyRandomSkinPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/heroes/UISkinButton.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

}  // namespace

// ---- Animation -------------------------------------------------------------------------

void BuyRandomSkinPopupTweens::PreparePopup() {
  ::Engine::Transform* t = container.Get();
  if (!t) return;
  t->GetGameObject()->SetActive(false);
  // Just y changes, so the panel keeps its laid-out x and z. With the default fields it waits at y
  // 516.32 and InPopup later brings it down 500 units to 16.32.
  const ::Engine::Vector3 at = t->LocalPosition();
  t->SetLocalPosition({at.x, sPosContainerLeagueInformations, at.z});
  t->SetLocalScale({0.7f, 0.7f, 1});
}

void BuyRandomSkinPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // The two directions exclude each other, so the callback is moved from at most once.
  if (direction == EnumTweenDirection::In) InPopup(std::move(callback));
  if (direction == EnumTweenDirection::Out) OutPopup(std::move(callback));
}

void BuyRandomSkinPopupTweens::SeqInContainerLeagueInformationsStarted() {
  if (::Engine::Transform* t = container.Get()) t->GetGameObject()->SetActive(true);
}

void BuyRandomSkinPopupTweens::SeqOutContainerLeagueInformationsFinished() {
  if (::Engine::Transform* t = container.Get()) t->GetGameObject()->SetActive(false);
}

void BuyRandomSkinPopupTweens::InPopup(Callback callback) {
  // A slide still running is stopped first; otherwise an in and an out tween would pull the same
  // panel in opposite directions.
  run_.Kill();
  isTweening = true;
  SeqInContainerLeagueInformationsStarted();
  run_ = Tweens::NewSequence();
  if (::Engine::Transform* t = container.Get()) {
    run_.Join(Tweens::LocalMoveY(t, ePosContainerLeagueInformations, 0.4f).SetEase(Ease::OutBack));
    run_.Join(Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, 0.4f).SetEase(Ease::OutBack));
  }
  if (overlay) run_.Join(SpriteAlphaTween(overlay, overlayAlpha, 0.4f).SetEase(Ease::OutBack));
  // An empty call as long as the tweens keeps the sequence at 0.4 seconds even when both the
  // container and the overlay are missing, so the completion does not come early.
  run_.Insert(0, Tweens::DelayedCall(0.4f, [] {}, true));
  const ::Engine::Handle<BuyRandomSkinPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self, callback] {
    if (BuyRandomSkinPopupTweens* tweens = self.Get()) tweens->isTweening = false;
    callback.InvokeIfSet();
    VARNSaveLoadManager::Instance().SetBoolFromCore("firstEntryPvp", false);
  });
}

void BuyRandomSkinPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  if (::Engine::Transform* t = container.Get()) {
    run_.Join(Tweens::LocalMoveY(t, sPosContainerLeagueInformations, 0.3f).SetEase(Ease::OutQuad));
    run_.Join(Tweens::Scale(t, ::Engine::Vector3{0.7f, 0.7f, 1}, 0.3f).SetEase(Ease::OutQuad));
  }
  if (overlay) run_.Join(SpriteAlphaTween(overlay, 0, 0.3f).SetEase(Ease::OutQuad));
  run_.Insert(0, Tweens::DelayedCall(0.3f, [] {}, true));
  const ::Engine::Handle<BuyRandomSkinPopupTweens> self(this);
  // The popup is hidden before the caller's callback runs, so the callback finds the close already
  // under way. If this component has gone by then, neither step happens.
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self, callback] {
    BuyRandomSkinPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (BuyRandomSkinPopupController* popup = tweens->buyRandomSkinPopupController.Get()) popup->HidePopup();
    callback.InvokeIfSet();
  });
}

void BuyRandomSkinPopupTweens::InNextButton(Callback callback) {
  Tweens::NewSequence().SetUpdate(true).OnComplete([callback] { callback.InvokeIfSet(); });
}

// ---- The popup -------------------------------------------------------------------------

void BuyRandomSkinPopupController::OnEnable() {
  if (auto* b = buttonBuy.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &BuyRandomSkinPopupController::BuyClick));
}

void BuyRandomSkinPopupController::OnDisable() {
  // The binding names the same object and method as the one added in OnEnable, which is how the
  // entry to remove is found.
  if (auto* b = buttonBuy.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &BuyRandomSkinPopupController::BuyClick));
}

void BuyRandomSkinPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   ::Engine::Delegate<void()>::Bind(this, &BuyRandomSkinPopupController::InitiateHidePopup));
}

void BuyRandomSkinPopupController::Setup(const UISkinDataList& skins, const std::string& price,
                                         ::Engine::Delegate<void()> action) {
  clickAction = std::move(action);
  if (!popupController) popupController = GetComponent<PopupController>();
  // The popup calls this hook once it has added its own back action, so SetupBack puts the tweened
  // close on top of it.
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &BuyRandomSkinPopupController::SetupBack);
  if (auto* label = priceLabel.Get()) label->SetTextDirectly(price);
  float y = scrollElementsInitialVerticalPosition;
  for (const UISkinData& skin : skins) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(containerSkinTemplate, containerSkinsParent.Get());
    UISkinButton* row = copy ? copy->GetComponent<UISkinButton>() : nullptr;
    // A template that cannot be created or has no UISkinButton ends the loop, since the remaining
    // rows use the same template. The rows built so far stay.
    if (!row) {
      if (copy) ::Engine::Object::Destroy(copy);
      break;
    }
    copy->SetName("SkinRow" + std::to_string(skinsButtons.size()));
    copy->SetActive(true);
    copy->GetTransform()->SetLocalPosition({0, y, 0});
    // Rows run downwards: with the defaults they sit at y -30, -64, -98 and so on.
    y -= scrollElementVerticalOffset;
    skinsButtons.emplace_back(row);
    row->Setup(skin);
  }
  // Counts the rows really built, not the skins passed in, plus 20 units of margin. Three rows
  // give 34 * 3 + 20 = 122.
  contentLength = scrollElementVerticalOffset * static_cast<float>(skinsButtons.size()) + 20;
  if (auto* scroll = scrollArea.Get()) scroll->SetContentLength(contentLength);
}

void BuyRandomSkinPopupController::BuyClick() {
  // The action runs before the close starts, while the popup is still on screen.
  clickAction.InvokeIfSet();
  InitiateHidePopup();
}

void BuyRandomSkinPopupController::InitiateHidePopup() {
  // The lock taken on the next line also makes this check refuse a second close while the out
  // tween plays.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closingLock_ = VARNBackButtonManager::Hold("random skin: closing");
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (BuyRandomSkinPopupTweens* tweens = tweensController.Get())
    tweens->TweenPopup(BuyRandomSkinPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void BuyRandomSkinPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, 0.35f, false);
  // Assigning an empty token gives back the hold taken in InitiateHidePopup, after the popup has
  // been told to hide.
  closingLock_ = {};
}

}  // namespace Quenthal
