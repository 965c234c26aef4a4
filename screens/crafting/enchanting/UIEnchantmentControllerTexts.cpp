// The enchanting panel's description and value texts: what the enchantment
// of the selected item (or of the chosen tome, for an item not enchanted
// yet) is, and what it does now and at the next level. Weapons tell the
// damage the enchantment deals; the other items a primary stat, a damage
// reduction and a cast chance or a tick-time cut.

#include <string>
#include <vector>

#include "balance/constants/UIConstants.h"
#include "combat/records/EnchantmentsManager.h"
#include "config/tuning/FightsTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/text/NumberFormat.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"

namespace Quenthal {
namespace {

using LabelRef = UIEnchantmentController::LabelRef;
using Book = EnchantmentBookType;

// Returns the digits without a leading #, which the caller adds when it builds the colour tag.
std::string HexOf(Book book) {
  switch (book) {
    case Book::Ice: return std::string(UIConstants::colorLabelBookOfIceHex);
    case Book::Electricity: return std::string(UIConstants::colorLabelBookOfElectricityHex);
    case Book::Toxicity: return std::string(UIConstants::colorLabelBookOfToxicityHex);
    case Book::Fire: return std::string(UIConstants::colorLabelBookOfFireHex);
    case Book::None: break;
  }
  return "";
}

// The key with empty parameters, then each one by index, and the label shown.
void Fill(const LabelRef& label, const std::string& key, const std::vector<std::string>& parameters) {
  // A missing label is passed over. A filled one is also switched on, which is how only the labels
  // of the current case return after SetupInformations has hidden them all.
  auto* l = label.Get();
  if (!l) return;
  const std::vector<std::string> none;
  l->SetText(key, &none);
  for (size_t n = 0; n < parameters.size(); ++n) l->SetParameter(static_cast<int>(n), parameters[n]);
  ::Engine::SetActive(label, true);
}

}  // namespace

void UIEnchantmentController::SetItemEnchantmentParameters() {
  // Emptied before the early returns below, so that a label does not keep the values of the item
  // shown before.
  for (const LabelRef* label :
       {&labelEnchantDesc, &labelEnchantUpgradeValue1, &labelEnchantUpgradeValue2, &labelEnchantInfoTwoLine})
    if (auto* l = label->Get()) l->SetParametersList({});
  const UIEnchantedItem* row = enchantedItemsController ? enchantedItemsController->currentlySelectedItem.Get() : nullptr;
  if (!row) return;
  const int32_t L = row->currentEnchantmentLevel;
  const Book selected = enchantmentsTable ? enchantmentsTable->currentlySelectedBook : Book::None;
  if (L == 0 && selected == Book::None) return;

  // From level 1 on the item's own element decides and the chosen tome is ignored; at level 0 the
  // tome stands for the enchantment the player would get.
  const EnchantmentType T =
      L >= 1 ? row->currentEnchantmentType : EnchantmentsManager::TranslateBookTypeToEnchantmentType(selected);
  const Book book = EnchantmentsManager::TranslateEnchantmentTypeToBookType(T);
  const std::string name = BookKeyName(book);
  const std::string open = "<color=#" + HexOf(book) + ">";
  const std::string close = "</color>";
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  const Enchantment* record = model.RecordOf(T);
  // Stands in when the model has no record for the element. E is a reference, so this object has
  // to live as long as E is used.
  const Enchantment none;
  const Enchantment& E = record ? *record : none;
  // Takes a number already in percent, which is why the callers multiply fractions by 100: 0.125
  // goes in as 12.5 and reads 12.5%. At most three decimals are shown, without trailing zeros.
  const auto P = [](float x) {
    return std::string(UIEnchantedItem::ValueColour) + ::Engine::FormatSingle(x, "0.###") + "%" +
           UIEnchantedItem::CloseColour;
  };
  const auto N = [](float x) { return UIEnchantedItem::PlainValue(x); };
  const bool weapon = row->itemData.Type == EnumItemType::Weapon;

  Fill(labelEnchantDesc, (weapon ? "ID_ENCHANT_DESC_WEAPON_" : "ID_ENCHANT_DESC_OTHER_") + name, {open, close});

  // A weapon not enchanted yet shows the base values of the effect, with no comparison. Lightning
  // and Ice give chance and damage on two labels, Poison puts damage and tick time on the first,
  // and Fire fits into the single two-line label.
  if (weapon && L == 0) {
    switch (T) {
      case EnchantmentType::Lightning:
      case EnchantmentType::Ice:
        Fill(labelEnchantUpgradeValue1, "ID_ENCHANT_DESC_EFFECT_WEAPON_" + name + "_1", {P(100 * E.chanceToCastBase)});
        Fill(labelEnchantUpgradeValue2, "ID_ENCHANT_DESC_EFFECT_WEAPON_" + name + "_2",
             {open, close, P(100 * E.percentOfDamageBase)});
        break;
      case EnchantmentType::Poison:
        Fill(labelEnchantUpgradeValue1, "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_1",
             {open, close, P(100 * E.percentOfDamageBase), N(E.ticksTimeBase)});
        // The weakness comes from the fight tunables and not from the element's record, so it is
        // the same for any weapon.
        Fill(labelEnchantUpgradeValue2, "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_2",
             {P(100 * PMBindings::Tuning::Read(PMBindings::Tuning::Fights::ENCHANTMENTS_POISON_WEAKNESS_MODIFIER))});
        break;
      default:
        Fill(labelEnchantInfoTwoLine, "ID_ENCHANT_DESC_EFFECT_WEAPON_FIRE",
             {open, close, P(100 * E.percentOfDamageBase), N(E.ticksTimeBase)});
        break;
    }
    return;
  }
  if (weapon) {
    // Now and next: with D at 0.2 and a step of 0.05 the text gets 20% and 25%. SetupInformations
    // does not come here at the maximum level, so there is a next level to show.
    const float D = model.GetCurrentDamageFromEnchant(T, L);
    Fill(labelEnchantUpgradeValue1, "ID_ENCHANT_UPGRADE_WEAPON_" + name + "_1",
         {open, close, P(100 * D), P(100 * (D + E.percentOfDamageIncreasePerLevel))});
    return;
  }
  const float K = model.GetCurrentCastChanceFromEnchant(T, L);
  const float M = model.GetCurrentTimeReductionFromEnchant(T, L);
  // Lightning and Ice have a cast chance, shown as a percentage; the other elements show the
  // tick-time value instead.
  const bool castChance = T == EnchantmentType::Lightning || T == EnchantmentType::Ice;
  if (L == 0) {
    // Fire's text has no primary stat, so it takes two parameters where the others take three. The
    // order must match the places in the text.
    if (T == EnchantmentType::Fire)
      Fill(labelEnchantInfoTwoLine, "ID_ENCHANT_DESC_EFFECT_OTHER_FIRE", {P(100 * E.damageReductionBase), N(M)});
    else
      Fill(labelEnchantInfoTwoLine, "ID_ENCHANT_DESC_EFFECT_OTHER_" + name,
           {P(100 * E.primaryStatBase), P(100 * E.damageReductionBase), castChance ? P(100 * K) : N(M)});
    return;
  }
  // The reduction is the second value of the returned pair, a fraction like the step added to it
  // for the next level.
  const float R = model.GetDamageReduction(T, L, false).second;
  Fill(labelEnchantUpgradeValue1, "ID_ENCHANT_UPGRADE_OTHER_" + name + "_1",
       {P(100 * R), P(100 * (R + E.damageReductionIncreasedPerLevel))});
  // The tick-time cut grows with the level, so its step is added, not subtracted: a cut of 0.5
  // with a step of 0.25 shows 0.5 and then 0.75. Unlike the cast chance it is not multiplied by
  // 100.
  if (castChance)
    Fill(labelEnchantUpgradeValue2, "ID_ENCHANT_UPGRADE_OTHER_" + name + "_2",
         {open, close, P(100 * K), P(100 * (K + E.chanceToCastIncreasePerLevel))});
  else
    Fill(labelEnchantUpgradeValue2, "ID_ENCHANT_UPGRADE_OTHER_" + name + "_2",
         {open, close, N(M), N(M + E.ticksTimeDecreasedPerLevel)});
}

}  // namespace Quenthal
