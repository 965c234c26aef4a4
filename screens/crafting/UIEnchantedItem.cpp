/*
 * Runs one row of the enchanting list along three paths that share itemData and the current type,
 * level and slot state. Setup copies a record into the row and derives ownership, selectability
 * and texts from it. TryToSelect moves the row between selected and unselected and keeps the list,
 * the stone platform and the panel in step. After an operation, ItemRefreshEnchanted or
 * ItemRefreshDisenchanted chains a show sequence, a fresh Setup, a hide sequence and
 * FinishOperation, which saves.
 */
#include "screens/crafting/UIEnchantedItem.h"

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/EnchantmentsManager.h"
#include "config/tuning/FightsTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Label = UIEnchantedItem::Label;

// Start times in the sequences below line up with this length: a fade inserted at 0.35 ends at
// 0.55, where EnchantedSetupAt fires. Changing it alone moves the ends of the fades away from the
// callbacks.
constexpr float kFade = 0.2f;
constexpr float kHiddenIconScale = 0.7f;

void Alpha(const ::Engine::Handle<Label>& label, float alpha) {
  if (label) label->SetAlpha(alpha);
}
template <class S>
void Alpha(const ::Engine::Handle<S>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

// Takes finished text, unlike the SetText calls in this file, which pass a localization key.
void Text(const ::Engine::Handle<Label>& label, const std::string& text) {
  if (label) label->SetTextDirectly(text);
}

::Engine::Tween LabelFade(const ::Engine::Handle<Label>& label, float alpha) {
  return LabelAlphaTween(label, alpha, kFade).SetEase(Ease::InOutSine);
}
template <class S>
::Engine::Tween SpriteFade(const ::Engine::Handle<S>& sprite, float alpha) {
  // The handle is rewrapped as one to the base sprite type, which lets the sliced mask and the
  // plain icon share this helper.
  return SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(sprite.Get()), alpha, kFade).SetEase(Ease::InOutSine);
}

// The upper-case tome name of the element ("ICE", "ELECTRICITY", "TOXICITY", "FIRE").
const char* BookName(EnchantmentType type) {
  // None gives an empty string, so callers test IsElement before they append the result to a key.
  switch (EnchantmentsManager::TranslateEnchantmentTypeToBookType(type)) {
    case EnchantmentBookType::Ice: return "ICE";
    case EnchantmentBookType::Electricity: return "ELECTRICITY";
    case EnchantmentBookType::Toxicity: return "TOXICITY";
    case EnchantmentBookType::Fire: return "FIRE";
    case EnchantmentBookType::None: break;
  }
  return "";
}

// The inventory's record of the row's item as it is now; the row's copy without one.
JsonEntity_Item CurrentRecord(const JsonEntity_Item& item) {
  // The lookup is empty without a SharedManager or without a match. The flash callbacks need it
  // because itemData still holds the record passed to the last Setup.
  const SharedManager* state = SharedManager::Instance();
  const std::shared_ptr<JsonEntity_Item> entry = state ? state->GetEntityFromInventory(item) : nullptr;
  return entry ? *entry : item;
}

// Naming the four elements, rather than testing for "not None", also turns away a value outside
// the enum.
bool IsElement(EnchantmentType type) {
  return type == EnchantmentType::Lightning || type == EnchantmentType::Poison || type == EnchantmentType::Fire ||
         type == EnchantmentType::Ice;
}

}  // namespace

// ---- Texts --------------------------------------------------------------------------------

std::string UIEnchantedItem::ElementSprite(EnchantmentType type) {
  // Without a default label, a compiler that warns about switches can point here when an element
  // is added; until it gets a case, it yields the empty string.
  switch (type) {
    case EnchantmentType::Lightning: return "enchantElectricity";
    case EnchantmentType::Poison: return "enchantToxicity";
    case EnchantmentType::Fire: return "enchantFire";
    case EnchantmentType::Ice: return "enchantIce";
    case EnchantmentType::None: break;
  }
  return "";
}

std::string UIEnchantedItem::ElementNameKey(EnchantmentType type) {
  const char* book = BookName(type);
  // The test keeps None from returning the bare prefix, which would then be looked up as a key.
  // With the book name FIRE the result is ID_ENCHANT_NAME_FIRE.
  return IsElement(type) ? std::string("ID_ENCHANT_NAME_") + book : std::string();
}

// Callers write the opening colour tag and its # themselves, and they test IsElement first because
// an empty result would make a tag with no colour.
std::string UIEnchantedItem::ElementColourHex(EnchantmentType type) {
  switch (type) {
    case EnchantmentType::Lightning: return std::string(UIConstants::colorLabelBookOfElectricityHex);
    case EnchantmentType::Poison: return std::string(UIConstants::colorLabelBookOfToxicityHex);
    case EnchantmentType::Fire: return std::string(UIConstants::colorLabelBookOfFireHex);
    case EnchantmentType::Ice: return std::string(UIConstants::colorLabelBookOfIceHex);
    case EnchantmentType::None: break;
  }
  return "";
}

::Engine::Color UIEnchantedItem::ElementMask(EnchantmentType type) {
  // A type without an element gets the dark mask of the disenchant flash, so the caller has a
  // colour to paint in each case.
  switch (type) {
    case EnchantmentType::Lightning: return MaskLightning;
    case EnchantmentType::Poison: return MaskPoison;
    case EnchantmentType::Fire: return MaskFire;
    case EnchantmentType::Ice: return MaskIce;
    case EnchantmentType::None: break;
  }
  return MaskDisenchanted;
}

// Expects a fraction: 0.125 shows as 12.5% and 0.2 as 20%, since the format keeps at most three
// decimals and drops trailing zeros.
std::string UIEnchantedItem::PercentValue(float fraction) {
  return std::string(ValueColour) + ::Engine::FormatSingle(fraction * 100.0f, "0.###") + "%" + CloseColour;
}

// For figures already in their own unit, such as ticksTimeBase: 2.5 stays 2.5.
std::string UIEnchantedItem::PlainValue(float value) {
  return std::string(ValueColour) + ::Engine::FormatSingle(value, "0.###") + CloseColour;
}

std::string UIEnchantedItem::LevelText(EnumItemType itemType, int32_t level) {
  // The limit depends on the item type. With a limit of 10, level 9 takes ValueColour, while 10
  // and above take LimitColour.
  const char* colour = level < SharedManager::EnchantmentMaxLevel(itemType) ? ValueColour : LimitColour;
  return std::string(colour) + LocalText("ID_LVL") + " " + std::to_string(level) + CloseColour;
}

// Returns localization keys, which Setup passes through LocalText. The class matters only for
// weapons and additional gear; one without its own case gets the sword or the shield. An item type
// not named here falls to the armor key, so a new type would show as armor with no error.
std::string UIEnchantedItem::GetItemName(EnumClass heroClass, EnumItemType itemType) {
  using C = EnumClass;
  switch (itemType) {
    case EnumItemType::Helmet: return "ID_ITEM_HELMET";
    case EnumItemType::Weapon:
      switch (heroClass) {
        case C::Spearman: return "ID_WEAPON_SPEAR";
        case C::Reaper: return "ID_WEAPON_SCYTHE";
        case C::Assassin: return "ID_WEAPON_DAGGERS";
        case C::Archer: return "ID_WEAPON_BOW";
        case C::Mage: return "ID_WEAPON_STAFF";
        case C::Shinobi: return "ID_WEAPON_SHINOBIGATANA";
        default: return "ID_WEAPON_SWORD";
      }
    case EnumItemType::AdditionalGear:
      switch (heroClass) {
        case C::Reaper: return "ID_ITEM_SKULL";
        case C::Assassin: return "ID_ITEM_FLASK";
        case C::Archer: return "ID_ITEM_QUIVER";
        case C::Mage: return "ID_ITEM_BOOK";
        case C::Shinobi: return "ID_ITEM_TANTO";
        default: return "ID_ITEM_SHIELD";
      }
    default: return "ID_ITEM_ARMOR";
  }
}

// The instance id differs from row to row, so the kill in OnDestroy stops this row's sequences and
// leaves those of its neighbours running.
std::string UIEnchantedItem::TweenId() const { return "UIEnchantedItem" + std::to_string(GetInstanceID()); }

// ---- Life cycle ---------------------------------------------------------------------------

void UIEnchantedItem::BindButtons(bool bind) {
  // One table serves both binding and unbinding, so a button added here is also released in
  // OnDisable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIEnchantedItem::*)()> buttons[] = {
      {&buttonSelect, &UIEnchantedItem::TryToSelect}};
  ::Engine::BindClicks(this, buttons, bind);
}

// A hide sequence switches these overlays off only in its last callback, so one stopped earlier
// would leave them on.
void UIEnchantedItem::OnEnable() {
  BindButtons(true);
  ::Engine::SetActive(containerEnchantedWith, false);
  ::Engine::SetActive(spriteMask, false);
  ::Engine::SetActive(labelDisenchanted, false);
}

void UIEnchantedItem::OnDisable() { BindButtons(false); }

void UIEnchantedItem::OnDestroy() {
  // The operation is already paid: a flash cut short still writes its save.
  const bool pendingSave = IsRefreshing();
  // The flag above has to be read before this line: once the sequences are killed, IsRefreshing no
  // longer tells that a save was due.
  Tweens::Kill(TweenId());
  if (pendingSave) VARNSaveLoadManager::Instance().Save();
}

// The show sequence's callback creates the hide sequence, so one or the other covers the flash up
// to FinishOperation.
bool UIEnchantedItem::IsRefreshing() const { return show_.IsActive() || hide_.IsActive(); }

// ---- Set-up -------------------------------------------------------------------------------

void UIEnchantedItem::SetButtonLook(bool selectable) {
  // Changes the look only. The button stays bound, so a tap on a greyed row still reaches
  // TryToSelect and gets its message.
  if (auto* sprite = spriteButtonSelect.Get())
    sprite->SetSprite(selectable ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (auto* label = labelButtonSelect.Get()) {
    label->SetColor(selectable ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(selectable ? UIConstants::colorUIButtonYellowLabelOutline
                                      : UIConstants::colorUILabelOutlineDisabled);
  }
}

void UIEnchantedItem::Setup(const JsonEntity_Item& record, bool refresh) {
  // Stored first because the card, the level text and the effect texts below read itemData or the
  // values copied from it.
  itemData = record;
  if (auto* label = labelButtonSelect.Get()) label->SetText("ID_SELECT");
  ItemIcon* icon = itemIcon.Get();
  if (icon)
    icon->Setup(itemData, IconScale, true, true, nullptr, true, true, false, false, false, true, false, false, false);
  currentEnchantmentType = itemData.EnchantmentType;
  currentEnchantmentLevel = itemData.EnchantmentLevel;

  using State = ItemIcon::EnumIconState;
  // The card decides ownership, so its state is read after it has been set up with the new item. A
  // row without a card counts as locked.
  const State iconState = icon ? icon->GetCurrentState() : State::Locked;
  isOwned = iconState == State::Normal || iconState == State::Upgrade || iconState == State::UpgradeByIngots;
  // An element opens the row even if the item is not owned: a locked item with Fire is selectable,
  // a locked one with None is Unavailable.
  const bool selectable = isOwned || IsElement(currentEnchantmentType);
  currentSlotState = selectable ? SlotState::Unselected : SlotState::Unavailable;
  SetButtonLook(selectable);

  if (auto* label = labelItemName.Get()) {
    std::string name = LocalText(GetItemName(itemData.ItemClass, itemData.Type));
    // Both conditions count: a record that has an element but level 0 shows the item's name alone.
    if (IsElement(currentEnchantmentType) && currentEnchantmentLevel > 0) name += " / " + LocalText(ElementNameKey(currentEnchantmentType));
    label->SetTextDirectly(name);
  }
  if (currentEnchantmentLevel >= 1)
    SetItemAsEnchanted();
  else
    SetItemAsNotEnchanted();

  // A newly built row ends here, unselected or unavailable, with no overlay touched and no call to
  // the panel.
  if (!refresh) return;
  // Runs in the middle of a flash. The new record's level picks the overlay to hold at full
  // strength: below 1 the disenchanted one, otherwise the element's.
  if (currentEnchantmentLevel < 1)
    PrepareItemDisechantedElements(true);
  else
    PrepareItemEnchantedElements(currentEnchantmentType, true);
  // Replaces the slot state worked out above with Selected and has the panel refresh its
  // information.
  SetAsSelected();
}

// Counterpart of SetItemAsEnchanted: rows are set up again in place, so a widget that one of the
// two switches on must be switched off by the other.
void UIEnchantedItem::SetItemAsNotEnchanted() {
  ::Engine::SetActive(labelNotEnchanted, true);
  ::Engine::SetActive(spriteEnchantmentEmpty, true);
  ::Engine::SetActive(containerEnchantmentInfo, false);
  ::Engine::SetActive(containerLevel, false);
  ::Engine::SetActive(spriteEnchantment, false);
}

void UIEnchantedItem::SetItemAsEnchanted() {
  if (auto* icon = spriteEnchantment.Get()) icon->SetSprite(ElementSprite(currentEnchantmentType));
  Text(labelElementName, IsElement(currentEnchantmentType) ? "<color=#" + ElementColourHex(currentEnchantmentType) + ">" +
                                                          LocalText(ElementNameKey(currentEnchantmentType)) + CloseColour
                                                    : std::string());
  Text(labelLevel, LevelText(itemData.Type, currentEnchantmentLevel));
  ::Engine::SetActive(containerEnchantmentInfo, true);
  ::Engine::SetActive(containerLevel, true);
  ::Engine::SetActive(spriteEnchantment, true);
  ::Engine::SetActive(labelNotEnchanted, false);
  ::Engine::SetActive(spriteEnchantmentEmpty, false);
  ::Engine::SetActive(labelEffect1, false);
  ::Engine::SetActive(labelEffect2, false);
  ::Engine::SetActive(labelEffectTwoLines, false);
  // Has to follow the hiding of the three effect labels, because it switches back on just those
  // that this element and item type use.
  SetItemEnchantmentParameters();
}

void UIEnchantedItem::SetLabelKey(const ::Engine::Handle<Label>& label, const std::string& key,
                                  std::vector<std::string> parameters) {
  // Text and visibility are set together, so an effect label shows only once it has been given its
  // text.
  if (!label) return;
  label->SetText(key, &parameters);
  ::Engine::SetActive(label, true);
}

void UIEnchantedItem::SetItemEnchantmentParameters() {
  // Drops the figures of the previous element, so a label that gets no new text below does not
  // keep old numbers.
  for (auto* label : {&labelDescription, &labelEffect1, &labelEffect2, &labelEffectTwoLines})
    if (auto* l = label->Get()) l->SetParametersList({});
  // The description gets empty strings in the two places where the damage texts pass an opening
  // and a closing colour tag, so it receives no element colour.
  const std::vector<std::string> twoEmpty{"", ""};
  if (!IsElement(currentEnchantmentType)) {
    if (auto* l = labelDescription.Get()) l->SetParametersList(twoEmpty);
    return;
  }
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  const Enchantment* record = model.RecordOf(currentEnchantmentType);
  // Stands in when the manager has no record, so r refers to a real object and the texts show
  // default figures. It must be declared in this scope to live as long as r.
  const Enchantment none;
  const Enchantment& r = record ? *record : none;
  const int32_t level = currentEnchantmentLevel;
  const std::string open = "<color=#" + ElementColourHex(currentEnchantmentType) + ">";
  const std::string close = CloseColour;
  const std::string name = BookName(currentEnchantmentType);
  // Treated as a fraction by PercentValue: 0.15 shows as 15%.
  const float damage = model.GetCurrentDamageFromEnchant(currentEnchantmentType, level);

  // Weapon texts quote damage at the current level, but their cast chance is the record's base
  // value and does not change with the level. Other item types use a separate family of keys and
  // quote damage reduction instead.
  if (itemData.Type == EnumItemType::Weapon) {
    if (auto* l = labelDescription.Get()) l->SetText("ID_ENCHANT_DESC_WEAPON_" + name, &twoEmpty);
    switch (currentEnchantmentType) {
      case EnchantmentType::Lightning:
        SetLabelKey(labelEffect1, "ID_ENCHANT_DESC_EFFECT_WEAPON_ELECTRICITY_1", {PercentValue(r.chanceToCastBase)});
        SetLabelKey(labelEffect2, "ID_ENCHANT_DESC_EFFECT_WEAPON_ELECTRICITY_2", {open, close, PercentValue(damage)});
        break;
      case EnchantmentType::Poison:
        SetLabelKey(labelEffect1, "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_1",
                    {open, close, PercentValue(damage), PlainValue(r.ticksTimeBase)});
        // This figure comes from the tuning table and takes no level, so it reads the same at
        // level 1 and at the limit.
        SetLabelKey(labelEffect2, "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_2",
                    {PercentValue(PMBindings::Tuning::Read(
                        PMBindings::Tuning::Fights::ENCHANTMENTS_POISON_WEAKNESS_MODIFIER))});
        break;
      // Fire fills the single two-line label; labelEffect1 and labelEffect2 stay hidden from
      // SetItemAsEnchanted.
      case EnchantmentType::Fire:
        SetLabelKey(labelEffectTwoLines, "ID_ENCHANT_DESC_EFFECT_WEAPON_FIRE",
                    {open, close, PercentValue(damage), PlainValue(r.ticksTimeBase)});
        break;
      case EnchantmentType::Ice:
        SetLabelKey(labelEffect1, "ID_ENCHANT_DESC_EFFECT_WEAPON_ICE_1", {PercentValue(r.chanceToCastBase)});
        SetLabelKey(labelEffect2, "ID_ENCHANT_DESC_EFFECT_WEAPON_ICE_2", {open, close, PercentValue(damage)});
        break;
      case EnchantmentType::None: break;
    }
    return;
  }

  if (auto* l = labelDescription.Get()) l->SetText("ID_ENCHANT_DESC_OTHER_" + name, &twoEmpty);
  // These three follow the level, while primaryStatBase does not. Each element shows the reduction
  // and one of the other two: the cast chance for Lightning and Ice, tickCut for Poison and Fire.
  const float reduction = model.GetDamageReduction(currentEnchantmentType, level, false).second;
  const float castChance = model.GetCurrentCastChanceFromEnchant(currentEnchantmentType, level);
  const float tickCut = model.GetCurrentTimeReductionFromEnchant(currentEnchantmentType, level);
  switch (currentEnchantmentType) {
    case EnchantmentType::Lightning:
      SetLabelKey(labelEffectTwoLines, "ID_ENCHANT_DESC_EFFECT_OTHER_ELECTRICITY",
                  {PercentValue(r.primaryStatBase), PercentValue(reduction), PercentValue(castChance)});
      break;
    case EnchantmentType::Poison:
      // tickCut is a plain amount, so it goes through PlainValue: 0.5 must read 0.5 and not 50%.
      SetLabelKey(labelEffectTwoLines, "ID_ENCHANT_DESC_EFFECT_OTHER_TOXICITY",
                  {PercentValue(r.primaryStatBase), PercentValue(reduction), PlainValue(tickCut)});
      break;
    case EnchantmentType::Fire:
      SetLabelKey(labelEffectTwoLines, "ID_ENCHANT_DESC_EFFECT_OTHER_FIRE",
                  {PercentValue(reduction), PlainValue(tickCut)});
      break;
    case EnchantmentType::Ice:
      SetLabelKey(labelEffectTwoLines, "ID_ENCHANT_DESC_EFFECT_OTHER_ICE",
                  {PercentValue(r.primaryStatBase), PercentValue(reduction), PercentValue(castChance)});
      break;
    case EnchantmentType::None: break;
  }
}

// ---- Selection ----------------------------------------------------------------------------

void UIEnchantedItem::SetupPlatformIcon(bool afterEnchant) {
  // The platform is reached through the list, and a missing link on the way means there is no card
  // to update.
  UIEnchantedItemsController* list = enchantedItemsController.Get();
  UIStonePlatform* platform = list ? list->itemStonePlatform.Get() : nullptr;
  if (ItemIcon* icon = platform ? platform->itemIcon.Get() : nullptr)
    icon->Setup(itemData, PlatformIconScale, true, true, nullptr, true, true, false, false, false, true, true,
                afterEnchant, false);
}

void UIEnchantedItem::HidePlatform() {
  UIEnchantedItemsController* list = enchantedItemsController.Get();
  UIStonePlatform* platform = list ? list->itemStonePlatform.Get() : nullptr;
  if (!platform) return;
  platform->DeactivatePlatform();
  if (ItemIcon* icon = platform->itemIcon.Get()) icon->TweenHide();
}

void UIEnchantedItem::TryToSelect() {
  // Tested before the tween guard, so the message appears even while a platform is moving.
  if (currentSlotState == SlotState::Unavailable) {
    SharedManager::ShowMessage(LocalText(UnavailableMessage), UnavailableMessageSeconds);
    return;
  }
  UIEnchantmentController* panel = enchantmentController.Get();
  // Keeps a tap from changing the card and the selection halfway through a movement. Without a
  // panel there is nothing to ask, and the tap goes on.
  if (panel && (panel->IsAnyStonePlatformBookTweening() || panel->IsStonePlatformItemTweening())) return;
  UIEnchantedItemsController* list = enchantedItemsController.Get();
  if (currentSlotState == SlotState::Unselected) {
    SetupPlatformIcon(false);
    UIEnchantedItem* previous = list ? list->currentlySelectedItem.Get() : nullptr;
    if (previous && previous != this) {
      // The old row goes first and clears the list's entry, which SetAsSelected then fills with
      // this row. The platform is already up from the old selection, so only the other branch
      // activates it.
      previous->SetAsDeselected(true);
      if (panel) panel->DeactivateBookPlatforms(this);
      SetAsSelected();
    } else {
      SetAsSelected();
      if (UIStonePlatform* platform = list ? list->itemStonePlatform.Get() : nullptr) platform->ActivatePlatform();
    }
    return;
  }
  // Only a selected row gets here, so the tap takes the selection back. SetAsDeselected runs last,
  // which puts its panel refresh after the confirmations and book platforms are reset.
  HidePlatform();
  if (panel) {
    panel->DeactivateButtonsConfirmationsState();
    panel->DeactivateBookPlatforms(nullptr);
  }
  SetAsDeselected(true);
}

// Does not release another selected row; TryToSelect does that beforehand. The list's entry is
// written before SetupInformations, so a panel that looks up the selection finds this row.
void UIEnchantedItem::SetAsSelected() {
  currentSlotState = SlotState::Selected;
  if (auto* list = enchantedItemsController.Get()) list->currentlySelectedItem = this;
  if (auto* label = labelButtonSelect.Get()) label->SetText("ID_DESELECT");
  ::Engine::SetActive(spritePlatform, true);
  ::Engine::SetActive(spriteSelectionOutline, true);
  if (auto* panel = enchantmentController.Get()) {
    panel->DeactivateButtonsConfirmationsState();
    panel->SetupInformations();
  }
}

void UIEnchantedItem::SetAsDeselected(bool updatePanel) {
  currentSlotState = SlotState::Unselected;
  // Cleared only while it still names this row, so a late deselect cannot wipe out a newer
  // selection.
  if (auto* list = enchantedItemsController.Get(); list && list->currentlySelectedItem.Get() == this)
    list->currentlySelectedItem = {};
  if (auto* label = labelButtonSelect.Get()) label->SetText("ID_SELECT");
  ::Engine::SetActive(spritePlatform, false);
  ::Engine::SetActive(spriteSelectionOutline, false);
  if (updatePanel)
    if (auto* panel = enchantmentController.Get()) panel->SetupInformations();
}

// Unlike a tap, this drops the selection without looking at the slot state or at running platform
// tweens.
void UIEnchantedItem::OnCharacterChange() {
  SetAsDeselected(true);
  HidePlatform();
  if (auto* panel = enchantmentController.Get()) panel->DeactivateButtonsConfirmationsState();
}

// ---- After an operation -------------------------------------------------------------------

void UIEnchantedItem::PrepareItemEnchantedElements(EnchantmentType enchantment, bool refresh) {
  // With refresh false this is the starting pose, transparent and with the icon at 0.7. With true
  // it is the end pose of the show sequence, which leaves nothing half faded when Setup runs in
  // mid-flash.
  const float alpha = refresh ? 1.0f : 0.0f;
  if (auto* mask = spriteMask.Get()) mask->SetColor(ElementMask(enchantment).WithAlpha(alpha));
  Alpha(labelEnchantedWithCaption, alpha);
  Alpha(labelEnchantedWithName, alpha);
  Text(labelEnchantedWithName, IsElement(enchantment) ? "<color=#" + ElementColourHex(enchantment) + ">" +
                                                            LocalText(ElementNameKey(enchantment)) + CloseColour
                                                      : std::string());
  if (auto* icon = spriteEnchantedWith.Get()) {
    icon->SetSprite(ElementSprite(enchantment));
    icon->SetAlpha(alpha);
    const float scale = refresh ? 1.0f : kHiddenIconScale;
    icon->GetTransform()->SetLocalScale({scale, scale, 1});
  }
}

void UIEnchantedItem::PrepareItemDisechantedElements(bool refresh) {
  // The same two poses as for the enchanted overlay, without an icon to scale.
  const float alpha = refresh ? 1.0f : 0.0f;
  if (auto* mask = spriteMask.Get()) mask->SetColor(MaskDisenchanted.WithAlpha(alpha));
  Alpha(labelDisenchanted, alpha);
}

void UIEnchantedItem::ShowEnchantedInformations(EnchantmentType enchantment, Completion onComplete) {
  show_.Kill();
  // The transparent pose is set before the objects are switched on, so they do not appear with the
  // alpha left by an earlier flash.
  PrepareItemEnchantedElements(enchantment, false);
  ::Engine::SetActive(containerEnchantedWith, true);
  ::Engine::SetActive(spriteMask, true);
  show_ = Tweens::NewSequence();
  // The steps overlap: mask 0 to 0.2, caption 0.2 to 0.4, name 0.3 to 0.5, icon 0.35 to 0.55. The
  // last one ends at EnchantedSetupAt, so the row's texts change while the mask is opaque.
  show_.Insert(0, SpriteFade(spriteMask, 1))
      .Insert(0.2f, LabelFade(labelEnchantedWithCaption, 1))
      .Insert(0.3f, LabelFade(labelEnchantedWithName, 1))
      .Insert(0.35f, SpriteFade(spriteEnchantedWith, 1));
  if (auto* icon = spriteEnchantedWith.Get())
    show_.Insert(0.35f, Tweens::Scale(icon->GetTransform(), ::Engine::Vector3{1, 1, 1}, kFade).SetEase(Ease::OutBack));
  show_.InsertCallback(EnchantedSetupAt, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  show_.SetId(TweenId()).SetTarget(this);
}

void UIEnchantedItem::HideEnchantedInformations(Completion onComplete) {
  hide_.Kill();
  ::Engine::Handle<UIEnchantedItem> self(this);
  hide_ = Tweens::NewSequence();
  // Nothing moves before 0.7, which leaves the overlay readable. The mask fades from 0.8 to 1.0,
  // ending at EnchantedHideLasts; with the 0.55 of the show sequence the flash takes about 1.55
  // seconds.
  hide_.Insert(0.7f, LabelFade(labelEnchantedWithCaption, 0))
      .Insert(0.7f, LabelFade(labelEnchantedWithName, 0))
      .Insert(0.7f, SpriteFade(spriteEnchantedWith, 0))
      .Insert(0.8f, SpriteFade(spriteMask, 0));
  if (auto* icon = spriteEnchantedWith.Get())
    hide_.Insert(0.7f, Tweens::Scale(icon->GetTransform(), ::Engine::Vector3{kHiddenIconScale, kHiddenIconScale, 1}, kFade)
                           .SetEase(Ease::InOutSine));
  hide_.InsertCallback(EnchantedHideLasts, [self, onComplete = std::move(onComplete)] {
    // The row may be gone by now, so it is reached through the handle; the completion runs either
    // way and makes its own test.
    if (UIEnchantedItem* row = self.Get()) {
      ::Engine::SetActive(row->containerEnchantedWith, false);
      ::Engine::SetActive(row->spriteMask, false);
    }
    if (onComplete) onComplete();
  });
  hide_.SetId(TweenId()).SetTarget(this);
}

void UIEnchantedItem::ShowDisenchantedInformations(Completion onComplete) {
  show_.Kill();
  PrepareItemDisechantedElements(false);
  ::Engine::SetActive(labelDisenchanted, true);
  ::Engine::SetActive(spriteMask, true);
  show_ = Tweens::NewSequence();
  // Mask 0 to 0.2, then label 0.2 to 0.4, which is DisenchantedSetupAt.
  show_.Insert(0, SpriteFade(spriteMask, 1))
      .Insert(0.2f, LabelFade(labelDisenchanted, 1))
      .InsertCallback(DisenchantedSetupAt, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
  show_.SetId(TweenId()).SetTarget(this);
}

void UIEnchantedItem::HideDisenchantedInformations(Completion onComplete) {
  hide_.Kill();
  ::Engine::Handle<UIEnchantedItem> self(this);
  hide_ = Tweens::NewSequence();
  // Label 1.0 to 1.2 and mask 1.1 to 1.3, ending at DisenchantedEndAt; after the 0.4 of the show
  // sequence the flash takes about 1.7 seconds.
  hide_.Insert(1.0f, LabelFade(labelDisenchanted, 0))
      .Insert(1.1f, SpriteFade(spriteMask, 0))
      .InsertCallback(DisenchantedEndAt, [self, onComplete = std::move(onComplete)] {
        if (UIEnchantedItem* row = self.Get()) {
          ::Engine::SetActive(row->labelDisenchanted, false);
          ::Engine::SetActive(row->spriteMask, false);
        }
        if (onComplete) onComplete();
      });
  hide_.SetId(TweenId()).SetTarget(this);
}

// Last step of both flashes. The save waits until here, which is why OnDestroy has to write it
// when a flash is cut short.
void UIEnchantedItem::FinishOperation() {
  SetupPlatformIcon(true);
  VARNSaveLoadManager::Instance().Save();
}

void UIEnchantedItem::ItemRefreshEnchanted(EnchantmentType enchantment) {
  // A hide sequence left from an earlier operation would switch the mask off in the middle of the
  // new flash.
  hide_.Kill();
  ::Engine::Handle<UIEnchantedItem> self(this);
  ShowEnchantedInformations(enchantment, [self] {
    UIEnchantedItem* row = self.Get();
    if (!row) return;
    // The inventory is read only now, so the old level stays on the row for the first 0.55
    // seconds. Setup comes before the hide sequence because it puts the overlay back to full
    // alpha.
    row->Setup(CurrentRecord(row->itemData), true);
    row->HideEnchantedInformations([self] {
      if (UIEnchantedItem* r = self.Get()) r->FinishOperation();
    });
  });
}

void UIEnchantedItem::ItemRefreshDisenchanted() {
  hide_.Kill();
  ::Engine::Handle<UIEnchantedItem> self(this);
  ShowDisenchantedInformations([self] {
    UIEnchantedItem* row = self.Get();
    if (!row) return;
    // Setup keeps the disenchanted overlay up only if the fresh record's level is below 1.
    row->Setup(CurrentRecord(row->itemData), true);
    row->HideDisenchantedInformations([self] {
      if (UIEnchantedItem* r = self.Get()) r->FinishOperation();
    });
  });
}

}  // namespace Quenthal
