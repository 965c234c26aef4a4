// The item details screen's action states: the looks of the use, upgrade,
// ingot upgrade, evolve and smelt buttons and the rules that pick them at
// set-up and after an action, the evolve and smelt value panels, the refresh
// after an action, the button bindings and closing.

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ScreenParts.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;

// Dark green edge for the price figures on a green button; the gold upgrade price and both prices
// of the ingot upgrade share it.
constexpr Color kPriceOutline = Color::FromBytes(19, 64, 36, 255);
// Mid grey for the card picture on a greyed smelt button. The evolve cards take the disabled
// outline colour instead, so the two greyed panels are not tinted alike.
constexpr Color kSmeltCardDisabled = Color::FromBytes(130, 130, 130, 255);

using ScreenParts::Show;

// Sets text and outline together, so a label that changes look cannot keep the outline of the look
// before. An empty handle is skipped, which lets the callers below pass their parts unchecked.
void Colour(const ::Engine::Handle<ItemDetailsPopupController::Label>& label, Color text, Color outline) {
  if (auto* l = label.Get()) {
    l->SetColor(text);
    l->SetOutlineColor(outline);
  }
}
void Disabled(const ::Engine::Handle<ItemDetailsPopupController::Label>& label) {
  Colour(label, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
}
// Greying a button or currency icon is done by swapping in its BW picture, not by tinting, so each
// change of look has to name the picture for both states.
template <class S>
void Picture(const ::Engine::Handle<S>& sprite, const char* name) {
  if (auto* s = sprite.Get()) s->SetSprite(name);
}
template <class S>
void Tint(const ::Engine::Handle<S>& sprite, Color colour) {
  if (auto* s = sprite.Get()) s->SetColor(colour);
}
// Turns the tap on or off without touching the look; a greyed button still answers taps unless
// this is called too.
void Click(const ::Engine::Handle<::Engine::UIItem>& button, bool enabled) {
  if (auto* b = button.Get()) b->SetEnabled(enabled);
}

// A save without the counter reads as 0, which is below both thresholds used here (2 for upgrades,
// 3 for evolving), so a new player is offered neither at set-up.
int32_t TutorialCounter() {
  return VARNSaveLoadManager::Instance().GetIntFromCore(ItemDetailsPopupController::ChestOpenedKey, 0);
}

// A level alone is enough: quantity 0 with level 3 is owned, while quantity 0 with level 0 is not.
bool Owned(const JsonEntity_Item& entry) { return entry.ItemQuantity > 0 || entry.ItemLevel > 0; }

}  // namespace

// ---- Button looks ------------------------------------------------------------------------

void ItemDetailsPopupController::ActivateButtonUse() {
  // Set together with the look, so the flag and the picture agree. The button's click stays as it
  // is in both states.
  useOffered_ = true;
  Picture(spriteButtonUseBackground, "buttonSlicedBigYellow");
  if (auto* label = labelTextUse.Get()) label->SetText("ID_USE");
  Colour(labelTextUse, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
}

// labelUseUnchanged wins over locked: with it the caption stays as it stands and the button just
// goes grey. Otherwise locked picks the text, so (true, false) reads ID_LOCKED and (false, false)
// reads ID_ALREADY_USED.
void ItemDetailsPopupController::DeactivateButtonUse(bool locked, bool labelUseUnchanged) {
  useOffered_ = false;
  Picture(spriteButtonUseBackground, "buttonSlicedBigBW");
  if (!labelUseUnchanged)
    if (auto* label = labelTextUse.Get()) label->SetText(locked ? "ID_LOCKED" : "ID_ALREADY_USED");
  Disabled(labelTextUse);
}

void ItemDetailsPopupController::ActivateButtonUpgrade() {
  // Refresh reads this flag after the buttons are settled to choose how the upgrade effects are
  // drawn, so it has to change along with the look.
  isActiveButtonUpgrade = true;
  Picture(spriteButtonUpgradeBackground, "buttonSlicedBigGreen");
  Picture(spriteUpgradeCurrencyIcon, "iconCurrencyGold");
  Colour(labelTextUpgrade, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
  Colour(labelUpgradePrice, UIConstants::colorUIOrange, kPriceOutline);
}

// Mirror of ActivateButtonUpgrade: each part set there is set here too, since a kept screen goes
// from one look to the other and a part left out would keep its old colours.
void ItemDetailsPopupController::DeactivateButtonUpgrade() {
  isActiveButtonUpgrade = false;
  Picture(spriteButtonUpgradeBackground, "buttonSlicedBigBW");
  Picture(spriteUpgradeCurrencyIcon, "iconCurrencyGoldBW");
  Disabled(labelTextUpgrade);
  Disabled(labelUpgradePrice);
}

// This upgrade is paid in gold and ingots, so there are two icons and two prices to keep in step
// with the flag.
void ItemDetailsPopupController::ActivateButtonUpgradeExtended() {
  isActiveButtonUpgradeExtended = true;
  Picture(spriteButtonUpgradeExtendedBackground, "buttonSlicedBigGreen");
  Picture(spriteUpgradeExtendedCurrencyIconGold, "iconCurrencyGold");
  Picture(spriteUpgradeExtendedCurrencyIconIngots, "iconCurrencyIngot");
  Colour(labelTextUpgradeExtended, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
  Colour(labelUpgradeExtendedPriceGold, UIConstants::colorUIOrange, kPriceOutline);
  Colour(labelUpgradeExtendedPriceIngots, UIConstants::colorUIOrange, kPriceOutline);
}

void ItemDetailsPopupController::DeactivateButtonUpgradeExtended() {
  isActiveButtonUpgradeExtended = false;
  Picture(spriteButtonUpgradeExtendedBackground, "buttonSlicedBigBW");
  Picture(spriteUpgradeExtendedCurrencyIconGold, "iconCurrencyGoldBW");
  Picture(spriteUpgradeExtendedCurrencyIconIngots, "iconCurrencyIngotBW");
  Disabled(labelTextUpgradeExtended);
  Disabled(labelUpgradeExtendedPriceGold);
  Disabled(labelUpgradeExtendedPriceIngots);
}

void ItemDetailsPopupController::ActivateButtonEvolve() {
  // Has to come before SetupEvolveInformations at the end, which reads the flag to decide between
  // all full batches and a single one.
  isActiveButtonEvolve = true;
  Show(buttonEvolve, true);
  Click(buttonEvolve, true);
  // Undoes what a mythic item may have left on a kept screen: the maximum rarity label shown and
  // the values hidden.
  Show(labelMaxRarity, false);
  Show(containerEvolveValues, true);
  Picture(spriteButtonEvolveBackground, "buttonSlicedBigYellow");
  Tint(spriteButtonEvolveBackgroundPad, UIConstants::colorUIButtonYellowLabelOutline);
  Colour(labelTextEvolve, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
  Colour(labelEvolveCardFrom, Color::white(), Color::black());
  Colour(labelEvolveCardTo, Color::white(), Color::black());
  Tint(spriteEvolveCardIconFrom, Color::white());
  Tint(spriteEvolveCardIconTo, Color::white());
  Tint(spriteEvolveArrow, Color::white());
  SetupEvolveInformations();
}

void ItemDetailsPopupController::DeactivateButtonEvolve() {
  // Cleared first, so that SetupEvolveInformations below falls back to the figures of one batch.
  isActiveButtonEvolve = false;
  // With no entity the item counts as not mythic here; the value panel is then shown but not
  // refilled, as SetupEvolveInformations returns at once.
  const bool mythic = jsonEntity && jsonEntity->Rarity == EnumItemRarity::Mythic;
  if (mythic) {
    Show(labelMaxRarity, true);
    Disabled(labelMaxRarity);
    Show(containerEvolveValues, false);
  } else {
    // An item below Mythic passes a tap on (it tells why it cannot evolve);
    // a kept screen may come from a mythic item whose click was off.
    Show(labelMaxRarity, false);
    Show(containerEvolveValues, true);
  }
  // For a mythic item there is nothing to evolve to, so the tap is switched off altogether; below
  // that the grey button still takes taps.
  Click(buttonEvolve, !mythic);
  Picture(spriteButtonEvolveBackground, "buttonSlicedBigBW");
  Tint(spriteButtonEvolveBackgroundPad, UIConstants::colorUILabelOutlineDisabled);
  Disabled(labelTextEvolve);
  Disabled(labelEvolveCardFrom);
  Disabled(labelEvolveCardTo);
  Tint(spriteEvolveCardIconFrom, UIConstants::colorUILabelOutlineDisabled);
  Tint(spriteEvolveCardIconTo, UIConstants::colorUILabelOutlineDisabled);
  Tint(spriteEvolveArrow, UIConstants::colorUILabelDisabled);
  SetupEvolveInformations();
}

// total means the whole item is smelted, not just spare parts; red instead of yellow marks that
// case. SetupConvertState decides which one applies.
void ItemDetailsPopupController::ActivateButtonConvert(bool total) {
  isActiveButtonConvert = true;
  const Color outline = total ? UIConstants::colorUIButtonRedLabelOutline : UIConstants::colorUIButtonYellowLabelOutline;
  const Color text = total ? UIConstants::colorUIButtonRedLabel : UIConstants::colorUIButtonYellowLabel;
  Picture(spriteButtonConvertBackground, total ? "buttonSlicedBigRed" : "buttonSlicedBigYellow");
  Tint(spriteButtonConvertBackgroundPad, outline);
  Colour(labelTextConvert, text, outline);
  Colour(labelConvertPrice, text, outline);
  Picture(spriteConvertCurrencyIcon, "iconCurrencyGold");
  Colour(labelConvertCardFrom, Color::white(), Color::black());
  Colour(labelConvertIngotTo, Color::white(), Color::black());
  Tint(spriteConvertCardIconFrom, Color::white());
  Tint(spriteConvertArrow, Color::white());
  Picture(spriteConvertIngotIconTo, "iconCurrencyIngot");
  // Comes last because it may replace convertCostsParts, which the choice of this look was based
  // on.
  SetupConvertInformations();
}

void ItemDetailsPopupController::DeactivateButtonConvert() {
  isActiveButtonConvert = false;
  Picture(spriteButtonConvertBackground, "buttonSlicedBigBW");
  Tint(spriteButtonConvertBackgroundPad, UIConstants::colorUILabelOutlineDisabled);
  Disabled(labelTextConvert);
  Disabled(labelConvertPrice);
  Disabled(labelConvertCardFrom);
  Disabled(labelConvertIngotTo);
  Picture(spriteConvertCurrencyIcon, "iconCurrencyGoldBW");
  Tint(spriteConvertCardIconFrom, kSmeltCardDisabled);
  Tint(spriteConvertArrow, UIConstants::colorUILabelDisabled);
  Picture(spriteConvertIngotIconTo, "iconCurrencyIngotBW");
  // The figures are filled in for a greyed button as well, so the player still sees price and
  // gain.
  SetupConvertInformations();
}

// ---- Which actions are offered -----------------------------------------------------------

void ItemDetailsPopupController::SetupStatesAtSetup() {
  // Needs jsonEntity to be set already; it is dereferenced without a test here and in the evolve
  // and convert rules below.
  const JsonEntity_Item& entry = *jsonEntity;
  const int64_t parts = entry.ItemQuantity;
  // The order of tests matters. An equipped item reads as already used even if its class has left
  // the party, and a class outside the party greys the button without a new caption. After that a
  // part or a level is enough: quantity 0 with level 2 can be used, quantity 0 with level 0 shows
  // ID_LOCKED.
  if (entry.IsEquiped)
    DeactivateButtonUse(false, false);
  else if (!CharactersManager::CheckIfClassIsInParty(entry.ItemClass))
    DeactivateButtonUse(false, true);
  else if (parts > 0)
    ActivateButtonUse();
  else if (entry.ItemLevel < 1)
    DeactivateButtonUse(true, false);
  else
    ActivateButtonUse();

  const int32_t tutorial = TutorialCounter();
  const SharedManager* shared = SharedManager::Instance();
  // Without the shared state the ingots count as too few. Gold plays no part in how either upgrade
  // button looks here.
  const bool ingotsCover = shared && shared->ingots() >= upgradeExtendedPriceIngots;
  const auto extendedByIngots = [&] {
    if (ingotsCover) ActivateButtonUpgradeExtended();
    else DeactivateButtonUpgradeExtended();
  };
  // Before tutorial step 2 neither upgrade is offered, whatever parts and ingots the player has.
  if (tutorial < 2) {
    DeactivateButtonUpgrade();
    DeactivateButtonUpgradeExtended();
  } else if (parts < upgradeCostParts) {
    // Too few parts rule out the plain upgrade, but ingots can stand in for them on an owned item.
    // With 3 parts against a cost of 5, and ingots 20 against a price of 12, just the ingot button
    // lights up.
    DeactivateButtonUpgrade();
    if (ingotsCover && Owned(entry)) ActivateButtonUpgradeExtended();
    else DeactivateButtonUpgradeExtended();
  } else if (tutorial != 2 || VARNSaveLoadManager::Instance().GetBoolFromCore(UpgradeDoneKey, false) ||
             InventoryPopupControllerNew::IsOpen()) {
    // The first upgrade is taught from the inventory: only there is it offered.
    ActivateButtonUpgrade();
    // The parts suffice in this branch, so the ingot button depends on the ingots alone.
    extendedByIngots();
  } else {
    // Reached at step 2 while the first upgrade is still to be done and the inventory is closed.
    DeactivateButtonUpgrade();
    DeactivateButtonUpgradeExtended();
  }
  // Evolving has its own tutorial threshold, so it is settled apart from the upgrade branches
  // above.
  SetupEvolveState();
}

void ItemDetailsPopupController::SetupEvolveState() {
  const JsonEntity_Item& entry = *jsonEntity;
  // One part is left out of the count before the comparison: with a cost of 5, a quantity of 6
  // passes and 5 does not.
  if (entry.Rarity == EnumItemRarity::Mythic || TutorialCounter() < 3 || entry.ItemQuantity - 1 < evolveCostParts) {
    DeactivateButtonEvolve();
    return;
  }
  // The entry one rarity up must have a quantity or a level of its own; if it is missing or both
  // are 0, the button stays grey.
  const JsonEntity_Item* next = jsonEntityHigherRarityTier.get();
  if (next && (next->ItemQuantity != 0 || next->ItemLevel != 0))
    ActivateButtonEvolve();
  else
    DeactivateButtonEvolve();
}

void ItemDetailsPopupController::SetupConvertState() {
  const auto* costs = UpgradeCosts::Instance();
  const SharedManager* shared = SharedManager::Instance();
  // Prices and gold are both needed to judge an offer, so without either one the button is greyed.
  if (!costs || !shared) {
    DeactivateButtonConvert();
    return;
  }
  const JsonEntity_Item& entry = *jsonEntity;
  const double gold = shared->Gold();
  // Spare parts are tried before the whole item. With enough gold, quantity 4 gives the yellow
  // button, quantity 1 at level 2 the red one, and quantity 1 at level 0 neither. The prices are
  // read here before the chosen method gets to change convertCostsParts.
  if (gold >= static_cast<double>(costs->GetCostConversionToIngots(entry, convertCostsParts, false)) &&
      entry.ItemQuantity > 1)
    ActivateButtonConvert(false);
  else if (entry.ItemLevel >= 1 &&
           gold >= static_cast<double>(costs->GetCostConversionToIngots(entry, convertCostsParts, true)))
    ActivateButtonConvert(true);
  else
    DeactivateButtonConvert();
}

// ---- Value panels ------------------------------------------------------------------------

void ItemDetailsPopupController::SetupEvolveInformations() {
  // Mythic has to leave before the step to the next rarity, as there is no card above it.
  if (!jsonEntity || jsonEntity->Rarity == EnumItemRarity::Mythic) return;
  const EnumItemRarity rarity = jsonEntity->Rarity;
  // Relies on the rarity values following each other in rank order without gaps.
  const auto nextRarity = static_cast<EnumItemRarity>(static_cast<int>(rarity) + 1);
  if (auto* from = spriteEvolveCardIconFrom.Get()) from->SetSprite(GetCardNameByRarity(rarity));
  if (auto* to = spriteEvolveCardIconTo.Get()) to->SetSprite(GetCardNameByRarity(nextRarity));
  const int64_t cost = evolveCostParts;
  // One batch is the default, used when the button is grey.
  int64_t given = cost, gained = 1;
  // Counts full batches; integer division drops the rest. With 12 parts and a cost of 5, gained is
  // 2 and given is 10, so the labels read -10 and +2. The test on cost also keeps the division
  // away from zero.
  if (isActiveButtonEvolve && cost > 0) {
    gained = jsonEntity->ItemQuantity / cost;
    given = cost * gained;
  }
  if (auto* label = labelEvolveCardFrom.Get()) label->SetTextDirectly("-" + std::to_string(given));
  if (auto* label = labelEvolveCardTo.Get()) label->SetTextDirectly("+" + std::to_string(gained));
  // Also when not offered: a tap passed on evolves one batch, and its flow
  // must count this item's parts, not the last item's.
  if (auto* tweens = tweensController.Get())
    tweens->PrepareEvolve(given, gained, GetCardNameByRarity(rarity), GetCardNameByRarity(nextRarity));
}

void ItemDetailsPopupController::SetupConvertInformations() {
  if (!jsonEntity) return;
  const JsonEntity_Item& entry = *jsonEntity;
  const auto* costs = UpgradeCosts::Instance();
  // First the price for spare parts; the branch for a quantity of 1 or less replaces it further
  // down.
  int64_t cost = costs ? costs->GetCostConversionToIngots(entry, convertCostsParts, false) : 0;
  // An equipped item shows its values even when quantity and level are both 0.
  const bool shown = Owned(entry) || entry.IsEquiped;
  Show(containerConvertValues, shown);
  Show(labelConvertLocked, !shown);
  if (!shown) Disabled(labelConvertLocked);
  // The caption moves up to 15.7 to make room for the price row and drops to 2 when the row is
  // hidden.
  if (auto* caption = labelTextConvert.Get())
    caption->GetTransform()->SetLocalPosition({0, shown ? 15.7f : 2.0f, -5});
  Show(labelConvertPrice, shown);
  Show(spriteConvertCurrencyIcon, shown);
  // With no spare part left, the panel describes smelting the whole item. The count must be
  // replaced before the price is asked for, since the price is worked out from it.
  if (entry.ItemQuantity <= 1 && costs) {
    convertCostsParts = costs->GetTotalItemQuantity(entry);
    cost = costs->GetCostConversionToIngots(entry, convertCostsParts, true);
  }
  // A count of -1 becomes 0 before it reaches the gain and the label, which would otherwise read
  // "--1".
  if (convertCostsParts == -1) convertCostsParts = 0;
  // Worked out from the final count, after both corrections above, so the gain matches the number
  // on the card.
  convertIngotsGain = costs ? costs->GetIngotsFromItemQuantity(convertCostsParts, entry.Rarity, false) : 0;
  if (auto* card = spriteConvertCardIconFrom.Get()) card->SetSprite(GetCardNameByRarity(entry.Rarity));
  if (auto* label = labelConvertCardFrom.Get()) label->SetTextDirectly("-" + std::to_string(convertCostsParts));
  if (auto* label = labelConvertIngotTo.Get()) label->SetTextDirectly("+" + std::to_string(convertIngotsGain));
  if (auto* label = labelConvertPrice.Get()) label->SetTextDirectly(::Engine::FormatInt64(cost, "N0"));
  if (auto* helper = labelConvertPricePosToTm.Get()) helper->SetSpritePosition(false, false);
}

// ---- Refresh after an action -------------------------------------------------------------

void ItemDetailsPopupController::Refresh() {
  // Does nothing before an item is set, unlike the set-up, which takes the entity for granted.
  if (!jsonEntity) return;
  const JsonEntity_Item& entry = *jsonEntity;
  // Costs and prices come first because the rules below compare parts and ingots against them, and
  // an action may have changed the level.
  ComputeCosts();
  ComputePrices(entry);
  const auto parsed = entry.Data ? ItemStats::CreateFromJSON(*entry.Data, false, false, -1) : std::nullopt;
  // An entry without data, or data that does not parse, keeps the stats from before.
  if (parsed) itemStat = *parsed;

  // Plainer rules than at set-up: the upgrade buttons skip the tutorial and ownership tests, and
  // the use button never takes the ID_LOCKED caption. SetupEvolveState still checks the tutorial
  // counter.
  if (entry.ItemQuantity >= upgradeCostParts) ActivateButtonUpgrade();
  else DeactivateButtonUpgrade();
  const SharedManager* shared = SharedManager::Instance();
  if (shared && shared->ingots() >= upgradeExtendedPriceIngots) ActivateButtonUpgradeExtended();
  else DeactivateButtonUpgradeExtended();
  if (entry.IsEquiped)
    DeactivateButtonUse(false, false);
  else if (!CharactersManager::CheckIfClassIsInParty(entry.ItemClass))
    DeactivateButtonUse(false, true);
  else
    ActivateButtonUse();
  SetupEvolveState();
  SetupConvertState();

  // Runs after itemStat is replaced, so the rows are built from the new stats.
  SetupItemStatistics();
  WritePriceLabels();
  // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
  if (auto* level = labelCurrentItemLevel.Get()) level->SetText("ID_LEVEL_LONG_X", std::to_string(entry.ItemLevel + 1));
  // Follows the flag the upgrade rule above has just set, so this has to stay below it.
  if (isActiveButtonUpgrade)
    SetupUpgradeEffects(false);
  else
    RefreshUpgradeEffects();
  ItemIconManager::RefreshAllIcons();
  // The screen can be open without an inventory behind it; then there are no badges to bring up to
  // date.
  if (auto* inventory = InventoryPopupControllerNew::Instance())
    if (auto* slots = inventory->slotsController.Get()) slots->SetUpgradeAvailableBadges();
}

// ---- Bindings and closing ----------------------------------------------------------------

void ItemDetailsPopupController::OnEnable() { BindHandlers(true); }

// Undoes OnEnable, so a kept screen that is switched off and on again does not run each handler
// twice per tap.
void ItemDetailsPopupController::OnDisable() { BindHandlers(false); }

// One list serves both directions, so a button added here is also released. The delegates are
// built anew on each call; removal relies on one bound to the same object and method counting as
// equal.
void ItemDetailsPopupController::BindHandlers(bool bind) {
  using Action = ::Engine::Delegate<void()>;
  const auto hook = [bind](const Button& button, Action action) {
    ::Engine::UIItem* b = button.Get();
    // A layout without one of these buttons is accepted; the others are still bound.
    if (!b) return;
    if (bind)
      b->OnClick.Add(action);
    else
      b->OnClick.Remove(action);
  };
  hook(buttonEvolve, Action::Bind(this, &ItemDetailsPopupController::TryToEvolve));
  hook(buttonUpgrade, Action::Bind(this, &ItemDetailsPopupController::TryToUpgrade));
  hook(buttonUse, Action::Bind(this, &ItemDetailsPopupController::TryToUse));
  hook(buttonMoreOptionsToggle, Action::Bind(this, &ItemDetailsPopupController::MoreOptionsToggle));
  hook(buttonConvert, Action::Bind(this, &ItemDetailsPopupController::TryToConvert));
  hook(buttonUpgradeExtended, Action::Bind(this, &ItemDetailsPopupController::TryToUpgradeExtended));
  hook(buttonToggleSelection, Action::Bind(this, &ItemDetailsPopupController::TryToToggleSelection));
  // The two mythic tooltip buttons are the animation class's to bind.
}

void ItemDetailsPopupController::SetupBack() {
  // Kept by the popup, which takes it off the stack as it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(),
                                   ::Engine::Delegate<void()>::Bind(this, &ItemDetailsPopupController::InitiateHidePopup));
}

void ItemDetailsPopupController::InitiateHidePopup() {
  // While a lock is held the request is dropped. The lock taken just below makes a second tap on
  // close, or the back key, stop here during the exit.
  VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  if (back && back->isLocked()) return;
  // Without the one-shot exemption: nothing this close queues would spend it.
  closeLock_ = VARNBackButtonManager::Hold("popup ItemDetails: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // The parts' exit and the run that ends in the hide are started separately, so the popup still
  // closes when there is no tweens controller.
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out);
  // The exit lasts the shared screen time and ends in the hide.
  closeRun_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::Out, [this] { HidePopup(); });
}

void ItemDetailsPopupController::HidePopup() {
  // The lock is let go after the hide is asked for, and also when the popup is gone, so the back
  // key does not stay blocked.
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  closeLock_.Release();
}

}  // namespace Quenthal
