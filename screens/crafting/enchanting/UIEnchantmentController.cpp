/*
 * Keeps the enchanting panel in step with two inputs, the selected row and the table's chosen
 * tome. SetupInformations picks one of four panel states (no item, maximum level, no tome yet,
 * ready to act) and, for the states with buttons, SetEnchantmentButtons recomputes prices and the
 * two isAvailable flags. The tap handlers trust those flags, so a change of row, tome or balance
 * needs a new setup before the next tap. A confirmed tap goes to SharedManager with
 * EnchantmentSuccess or DisenchantmentSuccess as its callback, and these update the tome amounts,
 * start the table's effect and make the row refresh.
 */
#include "screens/crafting/enchanting/UIEnchantmentController.h"

#include <string>
#include <utility>

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "screens/engagement/wheel/TwoStepConfirmation.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Book = EnchantmentBookType;

void SetShown(const ::Engine::Handle<::Engine::UIItem>& item, bool shown) { ::Engine::SetActive(item, shown); }

template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  ::Engine::SetActive(part, shown);
}

// Moves the button sideways only. The callers pass 0 to centre a button that stands alone, or
// DisenchantX and EnchantX (-82 and 82) to set the two side by side.
void PlaceX(const ::Engine::Handle<::Engine::UIItem>& button, float x) {
  if (button) ::Engine::SetLocalX(button->GetTransform(), x);
}

// Changes the looks alone: an unaffordable button stays clickable, because its tap must still
// reach the operation in SharedManager.
void Style(const UIEnchantmentController::SpriteRef& background, const UIEnchantmentController::LabelRef& caption,
           bool affordable) {
  if (background) background->SetSprite(affordable ? "buttonSlicedBigGreen" : "buttonSlicedBigBW");
  if (auto* label = caption.Get()) {
    label->SetColor(affordable ? UIConstants::colorUIButtonGreenLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(affordable ? UIConstants::colorUIButtonGreenLabelOutline
                                      : UIConstants::colorUILabelOutlineDisabled);
  }
}

// Gives the element's name for the log lines. The switch has no default, so a compiler that checks
// enum switches can point out an element added later.
const char* ElementName(EnchantmentType type) {
  switch (type) {
    case EnchantmentType::Lightning: return "Lightning";
    case EnchantmentType::Poison: return "Poison";
    case EnchantmentType::Fire: return "Fire";
    case EnchantmentType::Ice: return "Ice";
    case EnchantmentType::None: break;
  }
  return "None";
}

void PlaceIcons(const ::Engine::Handle<UIObjectPositionToTextMesh>& placer) {
  if (placer) placer->SetSpritePosition(false, true);
}

}  // namespace

// ---- Names and colours --------------------------------------------------------------------

::Engine::Color UIEnchantmentController::GetColorReferencedToBookType(EnchantmentBookType bookType) {
  // Electricity and None share the default, so a caller gets a usable colour even while no tome is
  // chosen.
  switch (bookType) {
    case Book::Ice: return UIConstants::colorLabelBookOfIce;
    case Book::Toxicity: return UIConstants::colorLabelBookOfToxicity;
    case Book::Fire: return UIConstants::colorLabelBookOfFire;
    default: return UIConstants::colorLabelBookOfElectricity;
  }
}

// The result becomes part of text keys: a Fire tome on a weapon gives ID_ENCHANT_DESC_WEAPON_FIRE.
// A changed spelling here needs the same change in the keys, and Poison's keys say TOXICITY.
const char* UIEnchantmentController::BookKeyName(EnchantmentBookType bookType) {
  switch (bookType) {
    case Book::Ice: return "ICE";
    case Book::Electricity: return "ELECTRICITY";
    case Book::Toxicity: return "TOXICITY";
    case Book::Fire: return "FIRE";
    case Book::None: break;
  }
  return "";
}

const char* UIEnchantmentController::BookSpriteName(EnchantmentBookType bookType) {
  switch (bookType) {
    case Book::Ice: return "bookOfIce";
    case Book::Electricity: return "bookOfElectricity";
    case Book::Toxicity: return "bookOfToxicity";
    case Book::Fire: return "bookOfFire";
    case Book::None: break;
  }
  return "";
}

// ---- Life cycle ---------------------------------------------------------------------------

void UIEnchantmentController::BindButtons(bool bind) {
  using Self = UIEnchantmentController;
  // One table serves both binding and unbinding, so a button added here is also released in
  // OnDisable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&buttonEnchant, &Self::TryToEnchantUpgrade}, {&buttonDisenchant, &Self::TryToDisenchant}};
  ::Engine::BindClicks(this, buttons, bind);
}

// A confirmation left raised when the panel was disabled still has its flag set; the rebuild
// lowers or prepares it once it reaches SetEnchantmentButtons.
void UIEnchantmentController::OnEnable() {
  BindButtons(true);
  SetupInformations();
}

// The pulse is ended by its id, since LoopScaleBookSelection starts nothing while a tween with
// that id is running.
void UIEnchantmentController::OnDisable() {
  BindButtons(false);
  ::Engine::Tweens::Kill(BookSelectionId);
}

// Read anew on each call and not cached, so the row can differ between a tap and the callback that
// answers it. Null means no list or no selection, and the callers check for it.
UIEnchantedItem* UIEnchantmentController::SelectedRow() const {
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  return list ? list->currentlySelectedItem.Get() : nullptr;
}

// None stands both for a missing table and for a table with no tome chosen.
EnchantmentBookType UIEnchantmentController::SelectedBook() const {
  const UIEnchantmentsTable* table = enchantmentsTable.Get();
  return table ? table->currentlySelectedBook : Book::None;
}

// ---- Refresh ------------------------------------------------------------------------------

void UIEnchantmentController::SetupInformations() {
  // These labels are hidden first so that each branch below only has to show its own. The
  // description label is not among them: the branches set it themselves.
  for (const LabelRef* label : {&labelTextSelectItem, &labelTextSelectBook, &labelEnchantUpgradeValue1,
                                &labelEnchantUpgradeValue2, &labelEnchantInfoTwoLine, &labelLevelMax})
    SetShown(*label, false);
  UIEnchantedItem* row = SelectedRow();
  if (!row) {
    SetShown(labelEnchantDesc, false);
    SetShown(buttonDisenchant, false);
    SetShown(buttonEnchant, false);
    SetShown(labelTextSelectItem, true);
    HighlightSelectedBook();
    ::Engine::Tweens::Kill(BookSelectionId);
    return;
  }
  const int32_t level = row->currentEnchantmentLevel;
  // The maximum depends on the item's type, so it is looked up for the row and not held as a
  // constant.
  if (level >= SharedManager::EnchantmentMaxLevel(row->itemData.Type)) {
    SetShown(labelEnchantDesc, true);
    SetShown(labelLevelMax, true);
    SetEnchantmentButtons(false);
    HighlightSelectedBook();
    return;
  }
  if (level >= 1) {
    // An enchanted item can only be upgraded with its own element, so its tome is chosen for the
    // player. The isPlatformActive test keeps a repeated refresh from selecting it again. This has
    // to come before the button setup below, because SetEnchantButton checks the stock of the
    // table's chosen tome.
    const Book own = EnchantmentsManager::TranslateEnchantmentTypeToBookType(row->currentEnchantmentType);
    for (const auto& handle : stonePlatformsBooks)
      if (UIStonePlatform* platform = handle.Get();
          platform && platform->currentBookType == own && !platform->isPlatformActive)
        platform->SelectBook(true);
  } else if (SelectedBook() == Book::None) {
    // An item without an enchantment and with no tome chosen has no price or effect to show yet,
    // so the panel asks for a tome and lets the platforms pulse.
    SetShown(labelEnchantDesc, false);
    SetShown(buttonDisenchant, false);
    SetShown(buttonEnchant, false);
    SetShown(labelTextSelectItem, false);
    SetShown(labelTextSelectBook, true);
    LoopScaleBookSelection();
    // With level 0 and no tome this call only empties the labels' parameter lists and returns,
    // which drops the values of the item shown before.
    SetItemEnchantmentParameters();
    HighlightSelectedBook();
    return;
  }
  SetEnchantmentButtons(false);
  SetShown(labelEnchantDesc, true);
  SetShown(labelTextSelectItem, false);
  SetShown(labelTextSelectBook, false);
  ::Engine::Tweens::Kill(BookSelectionId);
  // Fill shows each value label it writes, so this brings back just the ones this item needs out
  // of those hidden at the top.
  SetItemEnchantmentParameters();
  HighlightSelectedBook();
}

// Passing true hides both buttons whatever is selected. Passing false works out their place, price
// and visibility from the row's level; without a row the buttons stay as they are.
void UIEnchantmentController::SetEnchantmentButtons(bool deactivateButtons) {
  if (deactivateButtons) {
    SetShown(buttonEnchant, false);
    SetShown(buttonDisenchant, false);
    return;
  }
  const UIEnchantedItem* row = SelectedRow();
  if (!row) return;
  const int32_t level = row->currentEnchantmentLevel;
  // With a maximum of 5, level 0 shows the enchant button alone at 0, level 3 shows disenchant at
  // -82 and enchant at 82, and level 5 shows disenchant alone at 0.
  bool showEnchant = false, showDisenchant = false;
  if (level < SharedManager::EnchantmentMaxLevel(row->itemData.Type)) {
    // A raised confirmation is tweened down only if its button is on screen; otherwise the parts
    // are prepared without that tween. The test sees the visibility from before this refresh,
    // because the SetShown calls come at the end of the method.
    if (isEnchantButtonConfirmationActive && buttonEnchant && buttonEnchant->GetGameObject()->ActiveInHierarchy())
      TweenButtonEnchantConfirmationToNormal();
    else
      PreparButtonEnchantConfirmationElements();
    if (level < 1) {
      PlaceX(buttonEnchant, 0);
    } else {
      // The same choice for the disenchant button, needed only here, where both buttons stand side
      // by side.
      if (isDisenchantButtonConfirmationActive && buttonDisenchant &&
          buttonDisenchant->GetGameObject()->ActiveInHierarchy())
        TweenButtonDisenchantConfirmationToNormal();
      else
        PreparButtonDisenchantConfirmationElements();
      PlaceX(buttonDisenchant, DisenchantX);
      PlaceX(buttonEnchant, EnchantX);
      SetDisenchantButton();
      showDisenchant = true;
    }
    SetEnchantButton();
    showEnchant = true;
  } else {
    PlaceX(buttonDisenchant, 0);
    SetDisenchantButton();
    showDisenchant = true;
  }
  SetShown(buttonEnchant, showEnchant);
  SetShown(buttonDisenchant, showDisenchant);
}

// A stock equal to the cost is enough. None gives false, so without a chosen tome the enchant
// button counts as unaffordable.
bool UIEnchantmentController::CheckForBooksAmount(EnchantmentType enchantmentType, int32_t tomeCost) {
  const EnchantmentsManager& tomes = EnchantmentsManager::Instance();
  switch (enchantmentType) {
    case EnchantmentType::Lightning: return tomes.lightningTomCount() >= tomeCost;
    case EnchantmentType::Poison: return tomes.poisonTomCount() >= tomeCost;
    case EnchantmentType::Fire: return tomes.fireTomCount() >= tomeCost;
    case EnchantmentType::Ice: return tomes.iceTomCount() >= tomeCost;
    case EnchantmentType::None: break;
  }
  return false;
}

void UIEnchantmentController::SetEnchantButton() {
  const UIEnchantedItem* row = SelectedRow();
  if (!row) return;
  const int32_t level = row->currentEnchantmentLevel;
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Costs are asked for by the level the item has now and pay for the step to the next one: at
  // level 2 the price is that of reaching level 3.
  const int32_t tomeCost = model.GetEnchantCostInTom(level);
  const int32_t goldCost = model.GetEnchantCostInGold(level);
  const SharedManager* state = SharedManager::Instance();
  const Book selected = SelectedBook();
  // Both the tomes and the gold must suffice, and a missing game state counts as not affordable.
  // The stock is checked for the chosen tome, which for an enchanted item is the one
  // SetupInformations selected. TryToEnchantUpgrade reads the stored result and does not work it
  // out again.
  isAvailableEnchant = CheckForBooksAmount(EnchantmentsManager::TranslateBookTypeToEnchantmentType(selected), tomeCost) &&
                       state && state->Gold() >= static_cast<float>(goldCost);
  Style(spriteButtonEnchantBg, labelButtonEnchant, isAvailableEnchant);
  // An unenchanted item shows the chosen tome as its price, an enchanted one the tome of its own
  // element, whatever the table says.
  const Book shown = level < 1 ? selected : EnchantmentsManager::TranslateEnchantmentTypeToBookType(row->currentEnchantmentType);
  if (spriteEnchantResourceBook) spriteEnchantResourceBook->SetSprite(BookSpriteName(shown));
  // The caption is given as a text key, while the amounts below are finished strings and go in
  // through SetTextDirectly.
  if (auto* caption = labelButtonEnchant.Get()) caption->SetText(level < 1 ? "ID_ENCHANT" : "ID_UPGRADE");
  if (auto* amount = labelEnchantResourceBook.Get()) {
    amount->SetColor(GetColorReferencedToBookType(shown));
    amount->SetTextDirectly("-" + std::to_string(tomeCost));
  }
  if (auto* price = labelEnchantResourceCurrency.Get()) price->SetTextDirectly("-" + VARNExtensions::KiloFormat(goldCost));
  // The placers run after both amounts are written, so that they meet the new text and not the
  // last one.
  PlaceIcons(enchantResourceBookPosToTm);
  PlaceIcons(enchantResourceCurrencyPosToTm);
}

// Takes diamonds and gives tomes back, hence the minus before the cost and the plus before the
// tomes. Both amounts follow from the row's level, so this has to run again after an upgrade.
void UIEnchantmentController::SetDisenchantButton() {
  const UIEnchantedItem* row = SelectedRow();
  if (!row) return;
  const int32_t level = row->currentEnchantmentLevel;
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  const int32_t cost = model.GetDisenchantCostInDiamonds(level);
  const SharedManager* state = SharedManager::Instance();
  isAvailableDisenchant = state && state->Diamonds() >= cost;
  Style(spriteButtonDisenchantBg, labelButtonDisenchant, isAvailableDisenchant);
  const Book own = EnchantmentsManager::TranslateEnchantmentTypeToBookType(row->currentEnchantmentType);
  if (spriteDisenchantResourceBook) spriteDisenchantResourceBook->SetSprite(BookSpriteName(own));
  if (auto* amount = labelDisenchantResourceBook.Get()) {
    amount->SetColor(GetColorReferencedToBookType(own));
    amount->SetTextDirectly("+" + std::to_string(model.GetInvestedTomsInItem(level)));
  }
  if (auto* price = labelDisenchantResourceCurrency.Get()) price->SetTextDirectly("-" + VARNExtensions::KiloFormat(cost));
  PlaceIcons(disenchantResourceBookPosToTm);
  PlaceIcons(disenchantResourceCurrencyPosToTm);
}

// With Fire chosen, the platforms of the other tomes get 0.5 and Fire's own gets 0. With nothing
// chosen all of them get 0, so no tome stands back while the player still has to pick.
void UIEnchantmentController::HighlightSelectedBook() {
  const Book selected = SelectedBook();
  for (const auto& handle : stonePlatformsBooks) {
    UIStonePlatform* platform = handle.Get();
    if (!platform) continue;
    if (selected != Book::None && platform->currentBookType != selected)
      platform->TweenBwBook(0.5f, 0.3f);
    else
      platform->TweenBwBook(0, 0.2f);
  }
}

// The platforms share one tween id, so a single test covers them all. Without it each refresh
// during the pulse would start the platforms' loops again.
void UIEnchantmentController::LoopScaleBookSelection() {
  if (::Engine::Tweens::IsTweening(BookSelectionId, true)) return;
  for (const auto& handle : stonePlatformsBooks)
    if (UIStonePlatform* platform = handle.Get()) platform->LoopScaleBookSelection();
}

// ---- Platforms ----------------------------------------------------------------------------

void UIEnchantmentController::DeactivateBookPlatforms(UIEnchantedItem* nextItem) {
  for (const auto& handle : stonePlatformsBooks) {
    UIStonePlatform* platform = handle.Get();
    if (!platform || !platform->isPlatformActive) continue;
    // Only active platforms get this far. With no next item, or one not enchanted, each of them is
    // deselected; with an enchanted one only those of another element are. Going to an Ice item of
    // level 2, an active Fire platform is deselected and an active Ice platform stays as it is.
    if (!nextItem || nextItem->currentEnchantmentLevel < 1)
      platform->DeselectBook(false);
    else if (EnchantmentsManager::TranslateBookTypeToEnchantmentType(platform->currentBookType) !=
             nextItem->currentEnchantmentType)
      platform->DeselectBook(true);
  }
}

bool UIEnchantmentController::IsAnyStonePlatformBookTweening() const {
  for (const auto& platform : stonePlatformsBooks)
    if (platform && platform->IsTweening()) return true;
  return false;
}

// A missing item platform counts as standing still.
bool UIEnchantmentController::IsStonePlatformItemTweening() const {
  return stonePlatformItem && stonePlatformItem->IsTweening();
}

// ---- Buttons ------------------------------------------------------------------------------

void UIEnchantmentController::DeactivateButtonsConfirmationsState() {
  // A hidden button is passed over and keeps its flag; when SetEnchantmentButtons next prepares
  // that button, the flag is cleared there.
  if (buttonDisenchant && buttonDisenchant->GetGameObject()->ActiveInHierarchy() && isDisenchantButtonConfirmationActive)
    TweenButtonDisenchantConfirmationToNormal();
  if (buttonEnchant && buttonEnchant->GetGameObject()->ActiveInHierarchy() && isEnchantButtonConfirmationActive)
    TweenButtonEnchantConfirmationToNormal();
}

// The row's part follows the current selection, while the table's part holds back both buttons
// whichever row is selected.
bool UIEnchantmentController::IsOperationPlaying() const {
  const UIEnchantedItem* row = SelectedRow();
  const UIEnchantmentsTable* table = enchantmentsTable.Get();
  return (row && row->IsRefreshing()) || (table && table->IsPlaying());
}

void UIEnchantmentController::TryToEnchantUpgrade() {
  UIEnchantedItem* row = SelectedRow();
  // Until the row shows the new level its price would be the last one: a paid
  // operation waits for the one before it.
  if (!row || IsOperationPlaying()) return;
  // When affordable, the first tap raises the confirmation and returns, and the second finds the
  // flag set and falls through to the operation. An unaffordable tap skips all this and leaves the
  // other button's confirmation alone.
  if (isAvailableEnchant) {
    if (isDisenchantButtonConfirmationActive) TweenButtonDisenchantConfirmationToNormal();
    if (!isEnchantButtonConfirmationActive) {
      TweenButtonEnchantConfirmationToActive();
      return;
    }
  }
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // Nothing on the panel changes here: the confirmation stays raised until EnchantmentSuccess
  // lowers it. The tome is read at this tap, not at the one that raised the confirmation.
  state->EnchantCurrentItem(row->itemData, EnchantmentsManager::TranslateBookTypeToEnchantmentType(SelectedBook()),
                            SharedManager::ItemAction::Bind(this, &UIEnchantmentController::EnchantmentSuccess));
}

void UIEnchantmentController::TryToDisenchant() {
  UIEnchantedItem* row = SelectedRow();
  if (!row || IsOperationPlaying()) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // Shared by the unaffordable and the confirmed path. It captures by reference, which holds
  // because it is called only before this method returns.
  const auto disenchant = [&] {
    state->DisenchantCurrentItem(row->itemData,
                                 SharedManager::ItemAction::Bind(this, &UIEnchantmentController::DisenchantmentSuccess));
  };
  // Leaves before the enchant confirmation is touched, so an unaffordable tap does not lower it.
  if (!isAvailableDisenchant) return disenchant();
  if (isEnchantButtonConfirmationActive) TweenButtonEnchantConfirmationToNormal();
  if (!isDisenchantButtonConfirmationActive) return TweenButtonDisenchantConfirmationToActive();
  disenchant();
}

// Has to run before the row refreshes, because it takes the old level: a row still at level 2 is
// logged as 3, with the gold price asked for level 2.
void UIEnchantmentController::LogEnchant(const UIEnchantedItem& row, EnchantmentType type) const {
  const int32_t level = row.currentEnchantmentLevel;
  ::Engine::Debug::Log("Enchant: " + std::string(EnumName(row.itemData.ItemClass)) + " " +
                       std::string(EnumName(row.itemData.Type)) + " " + ElementName(type) + " " +
                       std::to_string(level + 1) + " for " +
                       std::to_string(EnchantmentsManager::Instance().GetEnchantCostInGold(level)));
}

void UIEnchantmentController::EnchantmentSuccess() {
  // The element is fixed now, since the player may choose another tome before the lightning
  // strikes and the refresh uses this value.
  const EnchantmentType used = EnchantmentsManager::TranslateBookTypeToEnchantmentType(SelectedBook());
  if (const UIEnchantedItem* row = SelectedRow()) LogEnchant(*row, used);
  if (auto* screen = enchantmentsPopupController.Get()) screen->SetBooksAmount();
  TweenButtonEnchantConfirmationToNormal();
  UIEnchantmentsTable* table = enchantmentsTable.Get();
  ::Engine::Handle<UIEnchantedItemsController> list = enchantedItemsController;
  // Captures copies of the list's handle and the element instead of this, so it does not need the
  // panel when it runs later. Without a list or a selected row it does nothing.
  const auto refresh = [list, used] {
    // The row selected when the lightning strikes, not the one tapped.
    if (UIEnchantedItem* row = list ? list->currentlySelectedItem.Get() : nullptr) row->ItemRefreshEnchanted(used);
  };
  // Without a table there is no strike to wait for, so the row is refreshed at once.
  if (table)
    table->StartEnchant(refresh);
  else
    refresh();
}

void UIEnchantmentController::DisenchantmentSuccess() {
  // Logged before the row is refreshed, while it still holds the element and level that were
  // removed.
  if (const UIEnchantedItem* row = SelectedRow())
    ::Engine::Debug::Log("Disenchant: " + std::string(EnumName(row->itemData.ItemClass)) + " " +
                         std::string(EnumName(row->itemData.Type)) + " " +
                         ElementName(row->currentEnchantmentType) + " " +
                         std::to_string(row->currentEnchantmentLevel));
  if (auto* screen = enchantmentsPopupController.Get()) screen->SetBooksAmount();
  TweenButtonDisenchantConfirmationToNormal();
  if (auto* table = enchantmentsTable.Get()) table->PlayDisenchantedParticles();
  // Null is passed on purpose: the row still has its old level at this point, and passing it would
  // keep the platform of its own element active.
  DeactivateBookPlatforms(nullptr);
  if (UIEnchantedItem* row = SelectedRow()) row->ItemRefreshDisenchanted();
}

// ---- Confirmations ------------------------------------------------------------------------

TwoStepConfirmation UIEnchantmentController::EnchantConfirmation() const {
  // Built afresh for each call from the template's handles, so it carries no state between calls;
  // whether the confirmation is raised is known only from the flag. Raised, the pad goes from 5 to
  // 20 and the price row from 40 to 51.
  TwoStepConfirmation c;
  c.pad = spriteButtonEnchantBgPad;
  c.label = labelTextEnchantConfirmation;
  c.mask = spriteButtonEnchantMask;
  c.kind = "ButtonEnchant";
  c.restY = PadRestY;
  c.raisedY = PadRaisedY;
  c.companion = containerEnchantResources ? containerEnchantResources->GetTransform() : nullptr;
  c.companionRestY = PriceRowRestY;
  c.companionRaisedY = PriceRowRaisedY;
  return c;
}

TwoStepConfirmation UIEnchantmentController::DisenchantConfirmation() const {
  // Starts as a copy to share the heights. Every handle and the kind must then be replaced, or the
  // disenchant button would move parts of the enchant button.
  TwoStepConfirmation c = EnchantConfirmation();
  c.pad = spriteButtonDisenchantBgPad;
  c.label = labelTextDisenchantConfirmation;
  c.mask = spriteButtonDisenchantMask;
  c.kind = "ButtonDisenchant";
  c.companion = containerDisenchantResources ? containerDisenchantResources->GetTransform() : nullptr;
  return c;
}

// Clears the flag along with preparing the parts, so the next affordable tap counts as the first
// of two.
void UIEnchantmentController::PreparButtonEnchantConfirmationElements() {
  isEnchantButtonConfirmationActive = false;
  EnchantConfirmation().Prepare(GetGameObject()->GetInstanceID());
}

// Does not lower the disenchant confirmation itself. TryToEnchantUpgrade does so before calling,
// which keeps at most one raised.
void UIEnchantmentController::TweenButtonEnchantConfirmationToActive() {
  EnchantConfirmation().Raise(GetGameObject()->GetInstanceID());
  isEnchantButtonConfirmationActive = true;
}

// Does not look at the flag, so EnchantmentSuccess can call it without checking whether the
// confirmation is raised.
void UIEnchantmentController::TweenButtonEnchantConfirmationToNormal() {
  isEnchantButtonConfirmationActive = false;
  EnchantConfirmation().Lower(GetGameObject()->GetInstanceID());
}

// Works on the parts alone; isEnchantButtonConfirmationActive keeps its value.
void UIEnchantmentController::ResetButtonEnchantConfirmationElements() { EnchantConfirmation().Reset(); }

void UIEnchantmentController::PreparButtonDisenchantConfirmationElements() {
  isDisenchantButtonConfirmationActive = false;
  DisenchantConfirmation().Prepare(GetGameObject()->GetInstanceID());
}

// As with the enchant button, the caller lowers the other confirmation first; here that is
// TryToDisenchant.
void UIEnchantmentController::TweenButtonDisenchantConfirmationToActive() {
  DisenchantConfirmation().Raise(GetGameObject()->GetInstanceID());
  isDisenchantButtonConfirmationActive = true;
}

void UIEnchantmentController::TweenButtonDisenchantConfirmationToNormal() {
  isDisenchantButtonConfirmationActive = false;
  DisenchantConfirmation().Lower(GetGameObject()->GetInstanceID());
}

void UIEnchantmentController::ResetButtonDisenchantConfirmationElements() { DisenchantConfirmation().Reset(); }

}  // namespace Quenthal
