/*
 * Fills the forge's list from the shared state, keeps one entry selected and takes it through a
 * two-tap forge. ItemSelect copies the entry's requirement row, and the later steps (toasts,
 * requirement view, spent resources) read that copy. TryToForgeItem asks the state for a status at
 * every tap, then either raises the confirmation pad or calls ForgeItem. ForgeItem changes the
 * state first and plays the animation afterwards, holding input meanwhile. ForgeItemSuccess ends
 * the run and, like the refusal path, releases input through GiveInputBack.
 */
#include "screens/crafting/UIMythicItemsController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/MythicForgePopupTweens.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIMythicForgeItemRequirement.h"
#include "screens/crafting/UIMythicForgePriceController.h"
#include "screens/crafting/UIMythicItemForgeTweens.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using C = EnumClass;

constexpr std::array<C, 8> kClassOrder = {C::WeaponShield, C::Archer,  C::Mage,    C::Assassin,
                                          C::Spearman,     C::Reaper,  C::Paladin, C::Shinobi};

// The position in the order above, so WeaponShield is 0 and Shinobi 7. A class missing from the
// order gets 8 and sorts after all the others.
size_t ClassRank(C heroClass) {
  const auto at = std::find(kClassOrder.begin(), kClassOrder.end(), heroClass);
  return static_cast<size_t>(at - kClassOrder.begin());
}

// Does nothing for an unset handle or a component that is gone, so optional template parts need no
// check by the caller.
template <class T>
void SetShown(const ::Engine::Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

MythicForgePopupTweens* ScreenTweensOf(const ::Engine::Handle<MythicForgePopupController>& screen) {
  MythicForgePopupController* forge = screen.Get();
  return forge ? forge->tweensController.Get() : nullptr;
}

// Null when the tables are not loaded or the type has no row. The pointer leads into the table's
// own storage, so ItemSelect copies the row rather than keep the pointer.
const MythicRequirement* RequirementOf(EnumItemType type) {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  if (!items) return nullptr;
  const auto found = items->allMythicRequirements.find(type);
  return found == items->allMythicRequirements.end() ? nullptr : &found->second;
}

}  // namespace

// Adds the instance number to a tween id, so that killing this list's tweens by name leaves
// another instance's alone.
std::string UIMythicItemsController::InstanceId(const char* id) const {
  return std::string(id) + std::to_string(GetInstanceID());
}

void UIMythicItemsController::Awake() {
  // The first icon sits half an icon length in, at 55 for the default 110. It is worked out again
  // here because the template may set another length.
  scrollElementsInitialHorizontalPosition = scrollElementHorizontalLength / 2;
  // Nothing is selected at the start, so the anvil, the pad and the forge button begin hidden;
  // ItemSelect brings up the anvil and the button.
  SetShown(itemAnvil, false);
  for (const auto* part : {&spriteButtonCreateBackgroundPad, &spriteButtonCreateMask}) SetShown(*part, false);
  SetShown(labelTextCreateConfirmation, false);
  if (auto* button = buttonForge.Get()) button->GetGameObject()->SetActive(false);
}

void UIMythicItemsController::OnEnable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMythicItemsController::*)()> buttons[] = {
      {&buttonForge, &UIMythicItemsController::TryToForgeItem}};
  ::Engine::BindClicks(this, buttons, true);
}

void UIMythicItemsController::OnDisable() {
  // Must list the same pairs as OnEnable, or a click bound there would stay bound.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMythicItemsController::*)()> buttons[] = {
      {&buttonForge, &UIMythicItemsController::TryToForgeItem}};
  ::Engine::BindClicks(this, buttons, false);
}

// ---- The list -------------------------------------------------------------------------------

std::vector<std::shared_ptr<JsonEntity_Item>> UIMythicItemsController::OrderedItemsToForge() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return {};
  std::vector<std::shared_ptr<JsonEntity_Item>> entries = shared->GetItemsToForge();
  // Class decides first and the type's id only inside a class: an Archer entry with id 5 comes
  // before a Mage entry with id 1. Being stable, the sort leaves full ties in the state's order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const size_t ra = ClassRank(a->ItemClass), rb = ClassRank(b->ItemClass);
    if (ra != rb) return ra < rb;
    return SharedManager::GetItemTypeId(a->Type) < SharedManager::GetItemTypeId(b->Type);
  });
  return entries;
}

float UIMythicItemsController::ContentLengthFor(size_t n) const {
  // Without this an empty list would get a negative length, -59.9 with the default sizes.
  if (n == 0) return 0;
  const auto count = static_cast<float>(n);
  // The result equals the last icon's x: three icons give 330 + 9.8 - 55 = 284.8, which is also 55
  // + 2 * 114.9.
  return count * scrollElementHorizontalLength + (count - 1) * scrollElementSeparator -
         scrollElementHorizontalLength / 2;
}

void UIMythicItemsController::PopulateScroll(bool refresh) {
  ItemIconManager* pool = ItemIconManager::Instance();
  if (refresh) {
    // Icons go back before new ones are taken, so the rebuild can use them again. The slots are
    // cleared with them, as their handles would otherwise point at returned icons.
    if (pool) pool->DisableAllIcons();
    mythicItemsSlots.clear();
    if (auto* area = scrollArea.Get()) area->SetValueWithoutEvent(0);
  }
  const auto entries = OrderedItemsToForge();
  SetShown(labelTextNoMythicItemAvailable, entries.empty());
  ::Engine::UIItem* scrollButton = nullptr;
  if (auto* area = scrollArea.Get()) scrollButton = area->backgroundUIItem.Get();
  float x = scrollElementsInitialHorizontalPosition;
  for (const auto& entry : entries) {
    // A missing pool is treated like an exhausted one: the loop stops at the first entry that gets
    // no icon.
    ItemIcon* icon = pool ? pool->GetFreeItemIcon(containerMythicItemsParent.Get()) : nullptr;
    if (!icon) {
      ::Orvandel::Log::Warning("Mythic forge: the icon pool ran out; the list is cut short");
      break;
    }
    icon->GetTransform()->SetLocalPosition({x, 0, 0});
    // With the default sizes the icons land at 55, 169.9, 284.8 and so on.
    x += scrollElementHorizontalLength + scrollElementSeparator;
    mythicItemsSlots.emplace_back(icon);
    icon->Setup(*entry, IconScale, true, false, scrollButton, true, true, false, false, false, true, false, false,
                true);
    icon->EnableButton(true);
  }
  // Counts the icons placed, not the entries, so a list cut short does not scroll into empty
  // space.
  if (auto* area = scrollArea.Get()) area->SetContentLength(ContentLengthFor(mythicItemsSlots.size()));
}

// ---- Selection ------------------------------------------------------------------------------

void UIMythicItemsController::ItemSelect(const ItemIcon::ItemBasicInfo& itemBasicInfo) {
  // The caller passes the item's description, not an icon, so the matching list icon is looked up;
  // the first match wins.
  ItemIcon* chosen = nullptr;
  for (const auto& handle : mythicItemsSlots)
    if (ItemIcon* icon = handle.Get(); icon && icon->itemBasicInfo == itemBasicInfo) {
      chosen = icon;
      break;
    }
  // An item that is not in the list leaves the current selection and all views as they are.
  if (!chosen) return;
  // The old outline goes off before the new one comes on further down, so choosing the same entry
  // again still ends with it outlined.
  if (ItemIcon* previous = currentlySelectedItem.Get()) previous->DeactivateSelectionOutline();
  currentlySelectedItem = chosen;
  if (const MythicRequirement* requirement = RequirementOf(itemBasicInfo.itemType)) mythicRequirements = *requirement;

  // The anvil has an icon of its own that is set up from the same entity; the chosen icon keeps
  // its place in the list.
  if (ItemIcon* anvil = itemAnvil.Get(); anvil && chosen->jsonEntity)
    anvil->Setup(*chosen->jsonEntity, 1, true, true, nullptr, true, true, false, false, false, true, true, false,
                 true);
  if (MythicForgePopupTweens* tweens = ScreenTweensOf(mythicForgePopupController)) {
    tweens->ToggleAnvilItemShadow(true);
    tweens->ShowForgeButton();
  }
  if (auto* price = mythicForgePriceController.Get()) {
    price->SetupResources(itemBasicInfo.itemType);
    price->Show();
  }
  if (auto* requirement = mythicForgeItemRequirement.Get()) {
    requirement->Setup(itemBasicInfo.itemType, itemBasicInfo.itemClass, mythicRequirements.legendaryLevelNeeded);
    requirement->Show();
  }
  chosen->ActivateSelectionOutline();
  // A raised pad was meant for the entry selected before. Lowering it makes the next tap a first
  // tap again.
  if (isForgeButtonConfirmationActive) TweenButtonForgeConfirmationToNormal();
  const SharedManager* shared = SharedManager::Instance();
  // Affects the look only. A grey button still takes taps, and TryToForgeItem then toasts the
  // reason.
  StyleForgeButton(shared &&
                   shared->IsMythicItemCreatable(itemBasicInfo.itemType, itemBasicInfo.itemClass) ==
                       SharedManager::MythicCreatable);
}

void UIMythicItemsController::ItemDeselect() {
  // Every step checks its own target, so the call also works when nothing is selected.
  if (ItemIcon* current = currentlySelectedItem.Get()) current->DeactivateSelectionOutline();
  currentlySelectedItem = nullptr;
  if (ItemIcon* anvil = itemAnvil.Get()) anvil->TweenHide();
  if (MythicForgePopupTweens* tweens = ScreenTweensOf(mythicForgePopupController)) {
    tweens->ToggleAnvilItemShadow(false);
    tweens->HideForgeButton();
  }
  if (auto* price = mythicForgePriceController.Get()) price->Hide();
  if (auto* requirement = mythicForgeItemRequirement.Get()) requirement->Hide();
  if (isForgeButtonConfirmationActive) TweenButtonForgeConfirmationToNormal();
}

void UIMythicItemsController::StyleForgeButton(bool active) {
  if (auto* background = spriteButtonForgeBackground.Get())
    background->SetSprite(active ? "buttonSlicedBigGreen" : "buttonSlicedBigBW");
  if (Label* label = labelButtonForge.Get()) {
    label->SetColor(active ? UIConstants::colorUIButtonGreenLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(active ? UIConstants::colorUIButtonGreenLabelOutline
                                  : UIConstants::colorUILabelOutlineDisabled);
  }
}

// ---- Forging --------------------------------------------------------------------------------

bool UIMythicItemsController::ToastRefusal(int32_t status) const {
  // The level in the toast comes from the row copied by ItemSelect, so it belongs to the selected
  // entry.
  switch (status) {
    case SharedManager::MythicResourcesShort:
      SharedManager::ShowMessage(LocalText("ID_NOT_ENOUGH_RESOURCES"), ToastSeconds);
      return true;
    case SharedManager::MythicLegendaryLevelShort:
      SharedManager::ShowMessage(
          VARNPopupManager::LocalizedFormat("ID_LEGENDARY_ITEM_LEVEL", std::to_string(mythicRequirements.legendaryLevelNeeded)),
          ToastSeconds);
      return true;
    case SharedManager::MythicDiamondsShort:
      SharedManager::ShowMessage(LocalText("ID_NO_DIAMONDS_AVAILABLE_TITLE"), ToastSeconds);
      return true;
    // Reached by MythicCreatable and by any status without a case of its own; callers read false
    // as no toast shown.
    default: return false;
  }
}

void UIMythicItemsController::TryToForgeItem() {
  const ItemIcon* selected = currentlySelectedItem.Get();
  const SharedManager* shared = SharedManager::Instance();
  if (!selected || !shared) return;
  // Asked at each tap and not remembered from the selection, because what the player holds may
  // have changed between the two taps.
  const int32_t status = shared->IsMythicItemCreatable(selected->itemType, selected->itemClass);
  if (ToastRefusal(status)) return;
  if (isForgeButtonConfirmationActive)
    ForgeItem();
  else
    TweenButtonForgeConfirmationToActive();
}

void UIMythicItemsController::ForgeItem() {
  ItemIcon* selected = currentlySelectedItem.Get();
  SharedManager* shared = SharedManager::Instance();
  if (!selected || !shared) return;
  const ::Engine::UIManager* ui = ::Engine::UIManager::Instance();
  // If input is already off, someone else holds it: no hold is taken, inputDisabled stays false
  // and GiveInputBack later releases nothing.
  if (!ui || ui->InputEnabled()) {
    inputDisabled = true;
    inputOff_ = SharedManager::HoldUiInputOff("Mythic forge: forging");
    backKey_ = VARNBackButtonManager::Hold("Mythic forge: forging", false);
  }
  TweenButtonForgeConfirmationToNormal();
  const EnumItemType type = selected->itemType;
  const EnumClass heroClass = selected->itemClass;
  shared->CreateMythicItem(type, heroClass, true);

  // The state checks again and may refuse; then nothing was spent or made.
  const auto mythic = shared->GetEntityFromInventory(EnumItemRarity::Mythic, type, heroClass);
  // The outcome is read back from the inventory; a missing entry or one at level 0 counts as not
  // forged.
  if (!mythic || mythic->ItemLevel == 0) {
    ::Orvandel::Log::Info(std::string("Mythic forge: forging refused for ") + std::string(EnumName(heroClass)) + " " +
                          std::string(EnumName(type)));
    // The animation will not run on this path, so the hold has to end here or the screen would
    // stay locked.
    GiveInputBack();
    // The status is asked for anew to name the reason. If it gives none, the general message is
    // shown, so the player gets an answer in any case.
    if (!ToastRefusal(shared->IsMythicItemCreatable(type, heroClass)))
      SharedManager::ShowMessage(LocalText("ID_NOT_ENOUGH_RESOURCES"), ToastSeconds);
    return;
  }
  ::Orvandel::Log::Info(std::string("Mythic forge: forged ") + std::string(EnumName(heroClass)) + " " +
                        std::string(EnumName(type)));
  selected->DeactivateSelectionOutline();
  if (auto* panel = collectedResources.Get()) panel->SetData(mythicRequirements.itemRecipe);
  if (MythicForgePopupTweens* tweens = ScreenTweensOf(mythicForgePopupController)) tweens->HideForgeButton();
  ::Engine::Handle<UIMythicItemsController> self(this);
  // Without an animation the success step runs at once, as it is what gives input back. With one,
  // the handle lets the completion arrive after this list is gone.
  if (auto* animation = mythicItemForgeTweens.Get())
    animation->PlayForgeAnimation([self] {
      if (auto* list = self.Get()) list->ForgeItemSuccess();
    });
  else
    ForgeItemSuccess();
}

void UIMythicItemsController::ForgeItemSuccess() {
  // The selection lasts until the animation ends; the button was hidden when the forge began, the
  // anvil and the views during the timeline.
  currentlySelectedItem = nullptr;
  GiveInputBack();
}

void UIMythicItemsController::GiveInputBack() {
  // The flag is read and cleared in one step, so the locks are released once for each hold, and a
  // call without a hold does nothing.
  if (!std::exchange(inputDisabled, false)) return;
  inputOff_.Release();
  backKey_.Release();
}

// ---- Confirmation pad -----------------------------------------------------------------------

void UIMythicItemsController::TweenButtonForgeConfirmationToActive() {
  isForgeButtonConfirmationActive = true;
  ::Engine::SlicedSprite* pad = spriteButtonCreateBackgroundPad.Get();
  Label* text = labelTextCreateConfirmation.Get();
  ::Engine::SlicedSprite* mask = spriteButtonCreateMask.Get();
  // A lowering may still be running, and its completion would hide the pad that is about to rise.
  // Both ids are killed before anything is shown.
  Tweens::Kill(InstanceId(ConfirmationId));
  Tweens::Kill(InstanceId(ConfirmationAlphaId));
  ::Engine::Sequence raise = Tweens::NewSequence();
  if (pad) {
    pad->GetGameObject()->SetActive(true);
    ::Engine::SetLocalY(pad->GetTransform(), PadDownY);
    // The pad rises from 5 to 21, always starting at the bottom even if a lowering was stopped
    // halfway.
    raise.Join(Tweens::LocalMoveY(pad->GetTransform(), PadUpY, 0.2f).SetEase(Ease::OutQuart));
  }
  if (text) {
    text->GetGameObject()->SetActive(true);
    text->SetAlpha(0);
    raise.Join(LabelAlphaTween(text, 1, 0.1f).SetEase(Ease::InOutSine));
  }
  raise.SetId(InstanceId(ConfirmationId)).SetUpdate(true).SetTarget(this);
  if (mask) {
    mask->GetGameObject()->SetActive(true);
    mask->SetAlpha(0);
    ::Engine::SetLocalZ(mask->GetTransform(), -0.01f);
    const ::Engine::Handle<::Engine::Sprite> handle(mask);
    // The mask pulses from 0 to 0.7 and back in 0.8 s and repeats until killed. It therefore has a
    // sequence and an id of its own, apart from the rise, which ends by itself.
    Tweens::NewSequence()
        .Append(SpriteAlphaTween(handle, 0.7f, 0.4f).SetEase(Ease::InOutSine))
        .Append(SpriteAlphaTween(handle, 0, 0.4f).SetEase(Ease::InOutSine))
        .SetLoops(-1)
        .SetId(InstanceId(ConfirmationAlphaId))
        .SetUpdate(true)
        .SetTarget(this);
  }
}

void UIMythicItemsController::TweenButtonForgeConfirmationToNormal() {
  // Cleared at the start and not at the end of the lowering, so a tap during it counts as a first
  // tap and raises the pad again.
  isForgeButtonConfirmationActive = false;
  Tweens::Kill(InstanceId(ConfirmationAlphaId));
  Tweens::Kill(InstanceId(ConfirmationId));
  ::Engine::SlicedSprite* pad = spriteButtonCreateBackgroundPad.Get();
  Label* text = labelTextCreateConfirmation.Get();
  ::Engine::SlicedSprite* mask = spriteButtonCreateMask.Get();
  ::Engine::Sequence lower = Tweens::NewSequence();
  // The text fades for 0.1 s, then the pad drops for 0.2 s with the mask fading alongside, 0.3 s
  // in all. A missing part is left out and the rest still runs.
  if (text) lower.Append(LabelAlphaTween(text, 0, 0.1f));
  if (pad) lower.Append(Tweens::LocalMoveY(pad->GetTransform(), PadDownY, 0.2f).SetEase(Ease::OutQuart));
  if (mask) lower.Join(SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(mask), 0, 0.1f));
  const ::Engine::Handle<::Engine::SlicedSprite> padHandle(pad), maskHandle(mask);
  const ::Engine::Handle<Label> textHandle(text);
  // The parts are switched off after the motion, so it can be seen. This takes the rise's id,
  // which lets a new raise cancel the hiding; the handles cover parts destroyed meanwhile.
  lower.SetId(InstanceId(ConfirmationId)).SetUpdate(true).SetTarget(this).OnComplete([padHandle, maskHandle, textHandle] {
    SetShown(padHandle, false);
    SetShown(maskHandle, false);
    SetShown(textHandle, false);
  });
}

}  // namespace Quenthal
