/*
 * Puts one reward on a wheel slot and moves it out of and back into sight. SetupReward keeps the
 * slot's data and brings the card of its kind into the visible group, parking the card of the
 * former kind; RefreshQuantity then works from that kept data, so a changed bet needs no new
 * setup. HideReward and ShowReward slide the whole group between HiddenY and 0, and PreapreReward
 * puts it at the hidden end without a tween. Missing handles are skipped, yet the slide callbacks
 * still run, because a caller may be waiting for them.
 */
#include "screens/engagement/wheel/UIWheelOfFortuneRewardSlot.h"

#include <string>
#include <utility>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

using RT = WheelOfFortuneManager::RewardType;

// The bet is read from the manager on each call, so the same slot data gives a new number once
// currentBetMultiplier changes; nothing here keeps the product.
int64_t ShownQuantity(const WheelOfFortuneManager::Slot& slot) {
  return WheelOfFortuneManager::Payout(slot, WheelOfFortuneManager::instance()->currentBetMultiplier);
}

void Play(const ::Engine::Handle<::Engine::ParticleSystem>& system) {
  if (auto* ps = system.Get()) ps->Play();
}

}  // namespace

void UIWheelOfFortuneRewardSlot::Start() {
  if (auto* label = labelSlotId.Get()) {
    label->SetTextDirectly(std::to_string(slotId));
    label->GetGameObject()->SetActive(false);
  }
}

::Engine::GameObject* UIWheelOfFortuneRewardSlot::IconOf(RT type) const {
  ::Engine::Component* card = nullptr;
  switch (type) {
    case RT::Item: card = rewardItemIcon.Get(); break;
    case RT::Resources: card = rewardItemIconResource.Get(); break;
    case RT::Currency: card = rewardItemIconCurrency.Get(); break;
    case RT::Books: card = rewardItemIconBook.Get(); break;
  }
  return card ? card->GetGameObject() : nullptr;
}

::Engine::GameObject* UIWheelOfFortuneRewardSlot::CurrentIcon() const {
  return hasSlotData ? IconOf(currentSlotData.type) : nullptr;
}

void UIWheelOfFortuneRewardSlot::SetupReward(const Slot& slotData, bool hideReward) {
  // Slots of one kind share one card, so a change within the kind only refills it; moving cards
  // between the containers is needed just when the kind differs or nothing was set up before.
  const bool sameKind = hasSlotData && currentSlotData.type == slotData.type;
  if (hasSlotData && !sameKind)
    if (::Engine::GameObject* old = IconOf(currentSlotData.type)) {
      old->SetActive(false);
      // Without this the old card would stay in the sliding group beside the new one.
      if (auto* waiting = containerContent.Get()) old->GetTransform()->SetParent(waiting, false);
    }
  currentSlotData = slotData;
  hasSlotData = true;

  const int64_t q = ShownQuantity(slotData);
  switch (slotData.type) {
    case RT::Item:
      if (auto* icon = rewardItemIcon.Get()) icon->SetupSimple(slotData.itemClass, slotData.itemType, slotData.itemRarity, q);
      break;
    case RT::Resources:
      if (auto* icon = rewardItemIconResource.Get()) icon->Setup(slotData.resourceType, q, 0.45f, false, true);
      break;
    case RT::Currency:
      if (auto* icon = rewardItemIconCurrency.Get()) icon->Setup(slotData.currencyType, q, 0.45f, true, false);
      break;
    case RT::Books:
      if (auto* icon = rewardItemIconBook.Get()) icon->Setup(slotData.bookType, q, 0.45f, true, true);
      break;
  }
  if (::Engine::GameObject* icon = IconOf(slotData.type)) {
    // With hideReward the card is left as it is; ShowReward switches it on when the group comes
    // back in.
    if (!hideReward) icon->SetActive(true);
    if (!sameKind)
      if (auto* group = containerCurrentReward.Get()) {
        icon->GetTransform()->SetParent(group, false);
        icon->GetTransform()->SetLocalPosition({0, 0, GroupZ});
      }
  }
  if (auto* group = containerCurrentReward.Get()) {
    group->SetLocalPosition({0, hideReward ? HiddenY : 0, GroupZ});
    group->GetGameObject()->SetActive(!hideReward);
  }
  // Has to come after currentSlotData is replaced, since it takes kind and amount from there and
  // not from the argument.
  RefreshQuantity();
}

void UIWheelOfFortuneRewardSlot::RefreshQuantity() {
  if (!hasSlotData) return;
  const int64_t q = ShownQuantity(currentSlotData);
  switch (currentSlotData.type) {
    case RT::Item:
      if (auto* icon = rewardItemIcon.Get()) icon->SetQuantity(q, true, true);
      break;
    case RT::Resources:
      if (auto* icon = rewardItemIconResource.Get()) icon->SetQuantity(q, true, true);
      break;
    case RT::Currency:
      if (auto* icon = rewardItemIconCurrency.Get()) icon->SetQuantity(q, true, true);
      break;
    case RT::Books:
      if (auto* icon = rewardItemIconBook.Get()) icon->SetQuantity(q, true, true);
      break;
  }
  PlayGemParticles();
}

void UIWheelOfFortuneRewardSlot::PlayGemParticles() {
  Play(psGemExplodeLight);
  Play(psGemExplodeSparks);
}

void UIWheelOfFortuneRewardSlot::PlayDrawParticles() {
  PlayGemParticles();
  Play(psSlotBottomSparks);
}

void UIWheelOfFortuneRewardSlot::HideReward(float delay, std::function<void()> onComplete) {
  ::Engine::Transform* group = containerCurrentReward.Get();
  if (!group) {
    // With no group there is nothing to slide, so the completion runs at once, without the delay.
    if (onComplete) onComplete();
    return;
  }
  const ::Engine::Handle<::Engine::Transform> held(group);
  ::Engine::Tweens::LocalMoveY(group, HiddenY, 0.15f)
      .SetEase(::Engine::Ease::OutQuart)
      .SetDelay(delay)
      .SetUpdate(true)
      .OnComplete([held, onComplete = std::move(onComplete)] {
        // The group may be destroyed while the tween waits or runs, hence the handle; onComplete
        // runs either way.
        if (auto* g = held.Get()) g->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
      });
}

void UIWheelOfFortuneRewardSlot::ShowReward(float delay, std::function<void()> onComplete) {
  ::Engine::Transform* group = containerCurrentReward.Get();
  if (!group) {
    if (onComplete) onComplete();
    return;
  }
  group->GetGameObject()->SetActive(true);
  // A card set up with hideReward may still be off, so it is switched on together with its group.
  if (::Engine::GameObject* icon = CurrentIcon()) icon->SetActive(true);
  const ::Engine::Handle<UIWheelOfFortuneRewardSlot> self(this);
  ::Engine::Tweens::LocalMoveY(group, 0, 0.2f)
      .SetEase(::Engine::Ease::OutExpo)
      .SetDelay(delay)
      .SetUpdate(true)
      .OnStart([self] {
        // The sparks hang on the tween's start and not on this call, and go through a handle as
        // the view may be gone by then.
        if (auto* slot = self.Get()) slot->PlayGemParticles();
      })
      .OnComplete(std::move(onComplete));
}

void UIWheelOfFortuneRewardSlot::PreapreReward() {
  if (auto* group = containerCurrentReward.Get()) {
    // Leaves the group where HideReward would have ended, so a later ShowReward has the full way
    // to slide.
    group->SetLocalPosition({0, HiddenY, GroupZ});
    group->GetGameObject()->SetActive(false);
  }
}

}  // namespace Quenthal
