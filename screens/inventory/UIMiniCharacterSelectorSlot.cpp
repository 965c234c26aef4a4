/*
 * Runs one class button: its look, its tap and the hand-over of the selection from the slot that
 * held it. Setup applies the starting look at once, whereas an accepted tap in TryToSelect fades
 * the old slot out and this one in, refreshes the item list and stores the class. The selection
 * lives in the row's currentlySelectedSlot, which the selecting methods overwrite. look_ holds the
 * running look animation, and the Set and Tween methods kill it before they apply another look.
 */
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Ease = ::Engine::Ease;
using Color = ::Engine::Color;
using Label = ::Orvandel::Localization::TextMeshOutline;

template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (component) component->GetGameObject()->SetActive(shown);
}

void Tint(const ::Engine::Handle<::Engine::Sprite>& sprite, Color color) {
  if (sprite) sprite->SetColor(color);
}

void Fade(const ::Engine::Handle<::Engine::SlicedSprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

}  // namespace

// One table serves both directions, so what OnEnable binds is exactly what OnDisable unbinds.
void UIMiniCharacterSelectorSlot::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMiniCharacterSelectorSlot::*)()> buttons[] = {
      {&buttonSelect, &UIMiniCharacterSelectorSlot::TryToSelect}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIMiniCharacterSelectorSlot::OnEnable() { BindButtons(true); }

void UIMiniCharacterSelectorSlot::OnDisable() { BindButtons(false); }

void UIMiniCharacterSelectorSlot::Setup(EnumClass characterClass, bool isSelectedOnStart, bool isCharacterUnlocked) {
  // The optional parts are hidden first so that each branch below only has to show what its state
  // needs, whatever the template had visible.
  Show(labelClassName, false);
  Show(spriteBackgroundSelected, false);
  Show(spriteBackgroundLocked, false);
  currentClassInSlot = characterClass;
  if (auto* label = labelClassName.Get()) label->SetTextDirectly(CharactersManager::GetCharacterClassName(characterClass));
  if (auto* icon = spriteClassIcon.Get())
    icon->SetSprite(UIMiniCharacterSelectorController::GetClassIconSpriteName(characterClass));
  // Selection is tested before the lock, so a saved hero that is locked now still gets the
  // selected look and state.
  if (isSelectedOnStart) {
    SetAsSelected();
  } else if (isCharacterUnlocked) {
    SetAsUnselected();
  } else {
    currentSlotState = SlotState::Locked;
    Tint(spriteClassIcon, Color::white());
    Show(spriteBackgroundLocked, true);
  }
  // Activated last, so an inactive copy first appears with its final look.
  GetGameObject()->SetActive(true);
}

bool UIMiniCharacterSelectorSlot::IsSelectedSlot() const {
  const UIMiniCharacterSelectorController* row = characterSelectorController.Get();
  return row && row->currentlySelectedSlot.Get() == this;
}

void UIMiniCharacterSelectorSlot::TryToSelect() {
  if (currentSlotState == SlotState::Locked) {
    SharedManager::ShowMessage(LockedMessage, LockedMessageSeconds);
    return;
  }
  // A slot that is fading out keeps the Selected state until its animation completes, so a tap on
  // it during the fade is refused here too.
  if (currentSlotState == SlotState::Selected) return;
  UIMiniCharacterSelectorController* row = characterSelectorController.Get();
  UIEnchantedItemsController* items = row ? row->enchantedItemsController.Get() : nullptr;
  UIEnchantmentController* screen = enchantmentController.Get();
  // No list to rebuild is a list that is not ready.
  if (!items || !items->isScrollPopulated || IsSelectedSlot()) return;
  // The selection does not change while a book or an item on the stone platforms is still moving.
  if (screen && (screen->IsAnyStonePlatformBookTweening() || screen->IsStonePlatformItemTweening())) return;

  if (screen) screen->DeactivateBookPlatforms(nullptr);
  // Read before TweenAsSelected, which puts this slot in its place. It is empty when no slot
  // started selected, and then there is nothing to fade out or reset.
  if (UIMiniCharacterSelectorSlot* previous = row->currentlySelectedSlot.Get()) {
    previous->TweenAsUnselected();
    // A selected item is told about the change of hero; without one the screen's information is
    // set up again directly.
    if (UIEnchantedItem* item = items->currentlySelectedItem.Get())
      item->OnCharacterChange();
    else if (screen)
      screen->SetupInformations();
  }
  TweenAsSelected();
  // Comes after TweenAsSelected, so anything that reads currentlySelectedSlot during the refresh
  // finds the new hero.
  items->RefreshItems();
  // Stored as a class id, the form InstantiateButtons compares with its list on the next set-up.
  UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(SharedManager::GetClassId(currentClassInSlot));
}

void UIMiniCharacterSelectorSlot::PlaceName(float alpha) {
  if (Label* label = labelClassName.Get()) {
    // Fading out moves the name up to NameRiseY, so its resting position is restored before it is
    // shown again.
    label->GetTransform()->SetLocalPosition({0, NameY, NameZ});
    label->SetAlpha(alpha);
  }
}

void UIMiniCharacterSelectorSlot::SetAsSelected() {
  // A fade left running would keep writing alpha and colour over the look set here.
  look_.Kill();
  currentSlotState = SlotState::Selected;
  if (auto* row = characterSelectorController.Get()) row->currentlySelectedSlot = this;
  PlaceName(1);
  Fade(spriteBackgroundSelected, 1);
  Tint(spriteClassIcon, UIConstants::colorUIButtonGreenLabel);
  Show(labelClassName, true);
  Show(spriteBackgroundSelected, true);
}

void UIMiniCharacterSelectorSlot::SetAsUnselected() {
  look_.Kill();
  currentSlotState = SlotState::Unselected;
  Show(labelClassName, false);
  Show(spriteBackgroundSelected, false);
  Tint(spriteClassIcon, UIConstants::colorUIButtonYellowLabel);
}

void UIMiniCharacterSelectorSlot::TweenAsSelected() {
  look_.Kill();
  currentSlotState = SlotState::Selected;
  if (auto* row = characterSelectorController.Get()) row->currentlySelectedSlot = this;
  // Name and background are made transparent before they are activated; otherwise they could flash
  // at full strength before the fade.
  PlaceName(0);
  Fade(spriteBackgroundSelected, 0);
  Show(labelClassName, true);
  Show(spriteBackgroundSelected, true);
  look_ = ::Engine::Tweens::NewSequence();
  look_.Join(SpriteAlphaTween(spriteBackgroundSelected, 1, FadeSeconds).SetEase(Ease::InOutSine))
      .Join(LabelAlphaTween(labelClassName, 1, FadeSeconds).SetEase(Ease::InOutSine))
      .Join(SpriteColorTween(spriteClassIcon, UIConstants::colorUIButtonGreenLabel, FadeSeconds)
                .SetEase(Ease::InOutSine));
  look_.SetTarget(this);
}

void UIMiniCharacterSelectorSlot::TweenAsUnselected() {
  look_.Kill();
  // Starts from the full look, so a fade-in cut short jumps to alpha 1 before fading away.
  PlaceName(1);
  Fade(spriteBackgroundSelected, 1);
  look_ = ::Engine::Tweens::NewSequence();
  look_.Join(SpriteAlphaTween(spriteBackgroundSelected, 0, FadeSeconds).SetEase(Ease::InOutSine))
      .Join(LabelAlphaTween(labelClassName, 0, FadeSeconds).SetEase(Ease::InOutSine));
  // Only the move needs the label's transform, so it is added only when there is a label.
  if (Label* label = labelClassName.Get())
    look_.Join(::Engine::Tweens::LocalMoveY(label->GetTransform(), NameRiseY, NameRiseSeconds).SetEase(Ease::OutQuart));
  look_.Join(
      SpriteColorTween(spriteClassIcon, UIConstants::colorUIButtonYellowLabel, FadeSeconds).SetEase(Ease::InOutSine));
  ::Engine::Handle<UIMiniCharacterSelectorSlot> self(this);
  look_.SetTarget(this).OnComplete([self] {
    // The row can destroy its slots while a fade runs, so the callback goes through a handle and
    // stops if the slot is gone. Only here does the slot become Unselected and open to taps again.
    if (!self) return;
    Show(self->labelClassName, false);
    Show(self->spriteBackgroundSelected, false);
    self->currentSlotState = SlotState::Unselected;
  });
}

}  // namespace Quenthal
