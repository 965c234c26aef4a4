/*
 * Turns taps on the tome platforms and the three buttons into enchant and disenchant requests for
 * the selected row. The row is looked up again on each tap through SelectedRow, while the picked
 * tome and the two confirmation flags are kept in the panel. A tap changes that state first and
 * then calls SetupInformations, which draws buttons, labels and prices from it. A confirmed tap
 * goes on to Enchant or Disenchant, which hand SharedManager a callback that refreshes the row and
 * the tome counts.
 */
#include "screens/crafting/UIEnchantmentController.h"

#include <string>
#include <utility>

#include "combat/records/EnchantmentsManager.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/UIEnchantedItemsController.h"
#include "screens/crafting/UIStonePlatform.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Gives the word used in the log lines; a value outside the named elements also ends as "None".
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

// Does nothing when the popup has no instance, so a late callback may call it after the screen is
// gone.
void RefreshTomeCounts() {
  if (EnchantmentsPopupController* screen = EnchantmentsPopupController::Instance()) screen->SetBooksAmount();
}

}  // namespace

// Enchant and upgrade share one handler, since TryToEnchant tells them apart by the row's level.
// Binding and unbinding go through the same table, so a button added here is covered by both
// OnEnable and OnDisable.
void UIEnchantmentController::BindButtons(bool bind) {
  using Self = UIEnchantmentController;
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&buttonEnchant, &Self::TryToEnchant},
      {&buttonUpgrade, &Self::TryToEnchant},
      {&buttonDisenchant, &Self::TryToDisenchant}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIEnchantmentController::OnEnable() { BindButtons(true); }

void UIEnchantmentController::OnDisable() { BindButtons(false); }

// Null both when the list is gone and when no row is selected; callers treat the two alike.
UIEnchantedItem* UIEnchantmentController::SelectedRow() const {
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  return list ? list->currentlySelectedItem.Get() : nullptr;
}

// A level below 1 counts as not enchanted whatever the type holds. A Fire row at level 2 takes
// only the Fire tome; at level 0 it takes any.
bool UIEnchantmentController::Fits(const UIEnchantedItem& row, EnchantmentType book) {
  return row.enchantmentLevel < 1 || row.enchantmentType == EnchantmentType::None || row.enchantmentType == book;
}

bool UIEnchantmentController::IsAnyStonePlatformBookTweening() const {
  if (anyStonePlatformBookTweening) return true;
  for (const auto& platform : bookPlatforms)
    if (platform && platform->isTweening) return true;
  return false;
}

// The item platform is reached through the list, so without a list only the forced flag can report
// a move.
bool UIEnchantmentController::IsStonePlatformItemTweening() const {
  if (stonePlatformItemTweening) return true;
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  const UIStonePlatform* platform = list ? list->itemStonePlatform.Get() : nullptr;
  return platform && platform->isTweening;
}

void UIEnchantmentController::DeactivateBookPlatforms(UIEnchantedItem* nextItem) {
  // Counts only the calls that lower everything, not the ones made for a new row.
  if (!nextItem) ++platformDeactivations_;
  for (const auto& handle : bookPlatforms) {
    UIStonePlatform* platform = handle.Get();
    if (!platform || !platform->isActive) continue;
    // Going to a Fire row at level 3, a raised Ice platform goes down and a raised Fire one stays
    // up with its tome still picked.
    if (nextItem && Fits(*nextItem, platform->enchantmentType)) continue;
    platform->DeactivatePlatform();
    // The pick is dropped together with its own platform; lowering another platform leaves it
    // alone.
    if (selectedBook == platform->enchantmentType) selectedBook = EnchantmentType::None;
  }
}

// Clears the flags only; the button labels keep the confirmation text until SetupInformations
// runs.
void UIEnchantmentController::DeactivateButtonsConfirmationsState() {
  isEnchantConfirmationActive = false;
  isDisenchantConfirmationActive = false;
}

void UIEnchantmentController::TryToSelectBook(UIStonePlatform& platform) {
  UIEnchantedItem* row = SelectedRow();
  if (!row || IsAnyStonePlatformBookTweening() || IsStonePlatformItemTweening()) return;
  // A tome that does not fit is ignored before anything changes, so an open confirmation survives
  // the tap.
  if (!Fits(*row, platform.enchantmentType)) return;
  // A confirmation was given for the earlier choice of tome, so a new choice has to be confirmed
  // from the start.
  DeactivateButtonsConfirmationsState();
  if (platform.isActive) {
    platform.DeactivatePlatform();
    selectedBook = EnchantmentType::None;
  } else {
    // The other platforms go down before this one rises, which keeps at most one tome up and
    // selectedBook in step with it.
    for (const auto& other : bookPlatforms)
      if (other && other.Get() != &platform) other->DeactivatePlatform();
    platform.ActivatePlatform();
    selectedBook = platform.enchantmentType;
  }
  // Comes last because it reads the selectedBook and flags set above.
  SetupInformations();
}

void UIEnchantmentController::SetupInformations() {
  ++informationRefreshes_;
  UIEnchantedItem* row = SelectedRow();
  const bool enchanted = row && row->enchantmentLevel > 0;
  // The limit depends on the item's type. Below it an enchanted row shows upgrade and disenchant;
  // at it, disenchant alone.
  const bool atLimit = row && row->enchantmentLevel >= SharedManager::EnchantmentMaxLevel(row->item.Type);
  ::Engine::SetActive(buttonEnchant, row && !enchanted);
  ::Engine::SetActive(buttonUpgrade, enchanted && !atLimit);
  ::Engine::SetActive(buttonDisenchant, enchanted);

  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Enchant and upgrade follow the same flag, so both labels switch together, though at most one
  // of the two buttons is active.
  const auto confirmKey = [](bool confirming, const char* key) { return confirming ? "ID_ENCHANT_CONFIRM" : key; };
  if (auto* l = labelButtonEnchant.Get()) l->SetText(confirmKey(isEnchantConfirmationActive, "ID_ENCHANT_BUTTON"));
  if (auto* l = labelButtonUpgrade.Get()) l->SetText(confirmKey(isEnchantConfirmationActive, "ID_ENCHANT_UPGRADE"));
  if (auto* l = labelButtonDisenchant.Get())
    l->SetText(confirmKey(isDisenchantConfirmationActive, "ID_ENCHANT_DISENCHANT"));

  Label* info = labelInformation.Get();
  if (!info) return;
  // The hints are tested in order: no row, then the level limit, then no tome. Prices appear only
  // once none of them applies.
  if (!row) return info->SetText("ID_ENCHANT_SELECT_ITEM");
  if (atLimit) return info->SetText("ID_ENCHANT_MAX_LEVEL");
  // An enchanted row brings its own element, so its upgrade prices show without a tome being
  // picked.
  const EnchantmentType book = enchanted ? row->enchantmentType : selectedBook;
  if (book == EnchantmentType::None) return info->SetText("ID_ENCHANT_SELECT_TOME");
  // Costs are looked up by the level the row has now: a row at level 2 shows the price of going to
  // level 3. The order of the list matters, as the text takes its parameters by position: gold,
  // tomes, then for an enchanted row the diamonds to disenchant and the tomes invested.
  std::vector<std::string> prices{std::to_string(model.GetEnchantCostInGold(row->enchantmentLevel)),
                                  std::to_string(model.GetEnchantCostInTom(row->enchantmentLevel))};
  if (enchanted) {
    prices.push_back(std::to_string(model.GetDisenchantCostInDiamonds(row->enchantmentLevel)));
    prices.push_back(std::to_string(model.GetInvestedTomsInItem(row->enchantmentLevel)));
    info->SetText("ID_ENCHANT_PRICES_UPGRADE", &prices);
  } else {
    info->SetText("ID_ENCHANT_PRICES", &prices);
  }
}

void UIEnchantmentController::TryToEnchant() {
  UIEnchantedItem* row = SelectedRow();
  // While the row flashes it still holds the level before the last operation.
  if (!row || row->IsRefreshing() || IsAnyStonePlatformBookTweening() || IsStonePlatformItemTweening()) return;
  // Chosen the same way as in SetupInformations and Enchant; the three must agree, or the tome
  // paid for would differ from the one whose price was shown.
  const EnchantmentType book = row->enchantmentLevel > 0 ? row->enchantmentType : selectedBook;
  if (book == EnchantmentType::None) return;
  // The two confirmations exclude each other: a tap here after a first tap on disenchant starts a
  // new confirmation.
  isDisenchantConfirmationActive = false;
  if (!isEnchantConfirmationActive) {
    isEnchantConfirmationActive = true;
    SetupInformations();
    return;
  }
  // Cleared before the request goes out, so a further operation needs two taps again, whether or
  // not this one succeeds.
  DeactivateButtonsConfirmationsState();
  SetupInformations();
  Enchant(*row);
}

void UIEnchantmentController::TryToDisenchant() {
  UIEnchantedItem* row = SelectedRow();
  // Level 0 has nothing to remove; the other tests match those in TryToEnchant.
  if (!row || row->enchantmentLevel < 1 || row->IsRefreshing() || IsAnyStonePlatformBookTweening() ||
      IsStonePlatformItemTweening())
    return;
  isEnchantConfirmationActive = false;
  if (!isDisenchantConfirmationActive) {
    isDisenchantConfirmationActive = true;
    SetupInformations();
    return;
  }
  DeactivateButtonsConfirmationsState();
  SetupInformations();
  Disenchant(*row);
}

void UIEnchantmentController::Enchant(UIEnchantedItem& row) {
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  const EnchantmentType book = row.enchantmentLevel > 0 ? row.enchantmentType : selectedBook;
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Level and prices are put into the log text now, because the row may hold other values by the
  // time the callback runs.
  const int32_t level = row.enchantmentLevel;
  // Names the level being bought: a row at level 2 logs "level 3" with the price looked up for 2.
  const std::string line = "Enchantments: enchant " + std::string(EnumName(row.item.ItemClass)) + " " +
                           std::string(EnumName(row.item.Type)) + " " + ElementName(book) + " level " +
                           std::to_string(level + 1) + " price " + std::to_string(model.GetEnchantCostInGold(level)) +
                           " gold " + std::to_string(model.GetEnchantCostInTom(level)) + " tomes";
  ::Engine::Handle<UIEnchantedItem> target(&row);
  // The text is logged inside the callback, so a request whose action is never run leaves no line.
  // The book is captured by value, since selectedBook can change in the meantime.
  state->EnchantCurrentItem(row.item, book, SharedManager::ItemAction([target, book, line] {
                              ::Engine::Debug::Log(line);
                              // The row is held by handle and tested here, as the list may have
                              // been rebuilt since the request.
                              if (UIEnchantedItem* r = target.Get()) r->ItemRefreshEnchanted(book);
                              RefreshTomeCounts();
                            }));
}

void UIEnchantmentController::Disenchant(UIEnchantedItem& row) {
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  const int32_t level = row.enchantmentLevel;
  // Unlike the enchant line, this one names the level being removed: a row at level 2 logs "level
  // 2".
  const std::string line = "Enchantments: disenchant " + std::string(EnumName(row.item.ItemClass)) + " " +
                           std::string(EnumName(row.item.Type)) + " " + ElementName(row.enchantmentType) +
                           " level " + std::to_string(level) + " price " +
                           std::to_string(model.GetDisenchantCostInDiamonds(level)) + " diamonds " +
                           std::to_string(model.GetInvestedTomsInItem(level)) + " tomes back";
  ::Engine::Handle<UIEnchantedItem> target(&row);
  ::Engine::Handle<UIEnchantmentController> self(this);
  state->DisenchantCurrentItem(row.item, SharedManager::ItemAction([target, self, line] {
                                 ::Engine::Debug::Log(line);
                                 // The tome platforms stay for a fresh choice.
                                 if (UIEnchantmentController* panel = self.Get()) panel->DeactivateBookPlatforms(nullptr);
                                 if (UIEnchantedItem* r = target.Get()) r->ItemRefreshDisenchanted();
                                 RefreshTomeCounts();
                               }));
}

}  // namespace Quenthal
