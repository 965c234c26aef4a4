/*
 * Turns an item's level and rarity into gold, diamond and part costs, and converts parts into
 * ingots and back. The three upgrade costs share one path: LevelCurve combines the rarity's curve
 * with the tier's divider, then the caller rounds, applies its floor and, for gold and diamonds,
 * the skill discounts. The ingot methods rest on IngotsProduct instead, which multiplies evolve
 * costs up the rarity order. Tables, skills, remote parameters and wallet are read at each call
 * and nothing is cached, so a changed row counts from the next call.
 */
#include "balance/calculator/UpgradeCosts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "balance/calculator/CalculatorObject.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CentralState.h"
#include "config/CurrentSource.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace Quenthal {
namespace {

using PMBindings::PM_RemoteParameters;

// The cost curves are single precision through and through.
static_assert(std::is_same_v<decltype(std::pow(1.0f, 1.0f)), float>);

constexpr int kLeastParts = 2;
constexpr int kLeastCost = 1;

bool HasRow(EnumItemRarity rarity) {
  return rarity >= EnumItemRarity::Common && rarity <= EnumItemRarity::Mythic;
}

// Steps by the underlying integer, so the rarities must be consecutive. IngotsProduct stops below
// its target, which keeps the result from passing Mythic.
EnumItemRarity Next(EnumItemRarity rarity) { return static_cast<EnumItemRarity>(static_cast<int>(rarity) + 1); }

int SaturatingInt(int64_t value) { return BalanceMath::SaturatingToInt(static_cast<double>(value)); }

// The player's skill bonus; none while no skill allocation exists. The
// class-bound skills count for the WeaponShield class.
float SkillBonus(EnumSkills skill, bool forClass) {
  const SkillsManager* skills = SkillsManager::Instance();
  if (!skills) return 0;
  return forClass ? skills->GetSkillBonus(skill, EnumClass::WeaponShield) : skills->GetSkillBonus(skill);
}

// The remote level limit and surcharge of a rarity; false for rarities
// without a surcharge.
bool SurchargeOf(EnumItemRarity rarity, int& limit, float& percentage) {
  const char* name = nullptr;
  switch (rarity) {
    case EnumItemRarity::Common: name = "Common", limit = 80; break;
    case EnumItemRarity::Rare: name = "Rare", limit = 60; break;
    case EnumItemRarity::Epic: name = "Epic", limit = 40; break;
    default: return false;
  }
  // The built-in limit set above doubles as the fallback of the remote lookup, for example 80
  // under UpgradeCostLevelLimitCommon.
  limit = PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(fmt::format("UpgradeCostLevelLimit{}", name), limit);
  percentage = PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(
      fmt::format("UpgradeCostPercentageChangeAfterLimit{}", name), UpgradeCosts::DefaultPercentageChangeAfterLimit);
  return true;
}

// The skill reductions of a gold or diamond cost, each truncated.
int WithSkills(int cost) {
  // The discounts multiply rather than add, and each result is cut to an integer before the next.
  // With a GoodSeller bonus of 25 and an UpgradeCostReduction of 1000, a cost of 101 becomes
  // 75.75, cut to 75, then 67.5, cut to 67.
  cost = BalanceMath::Trunc(static_cast<float>(cost) * (1.0f + SkillBonus(EnumSkills::GoodSeller, true) * -0.01f));
  const float reduction = SkillBonus(EnumSkills::UpgradeCostReduction, false);
  return BalanceMath::Trunc(static_cast<float>(cost) * (1.0f + reduction * -0.0001f));
}

}  // namespace

UpgradeCosts* UpgradeCosts::Instance() { return CalculatorComponent<UpgradeCosts>(); }

// With these rows the rarities differ only in the gold multiplier and the tiers only in the gold
// divider. Gold therefore steps up at a tier border: the Common base is 2.5 * 11 / 1.8 = 15.3 at
// level 10 and 2.5 * 12 / 1.7 = 17.6 at level 11, before the power.
UpgradeCosts::UpgradeCosts() {
  using R = EnumItemRarity;
  // (multiplier, power) of the part, gold and diamond curves.
  baseItemsCost = {
      {R::Common, {{2, 1.1f}, {2.5f, 1.6f}, {1, 1.3f}}},    {R::Rare, {{2, 1.1f}, {2.5f, 1.6f}, {1, 1.3f}}},
      {R::Epic, {{2, 1.1f}, {8, 1.6f}, {1, 1.3f}}},         {R::Legendary, {{2, 1.1f}, {16, 1.6f}, {1, 1.3f}}},
      {R::Mythic, {{2, 1.1f}, {32, 1.6f}, {1, 1.3f}}},
  };
  using T = EnumItemTiers;
  // Part, gold and diamond dividers.
  baseItemsUpgradeCostDividers = {
      {T::Tier1, {1.8f, 1.8f, 2}}, {T::Tier2, {1.8f, 1.7f, 2}}, {T::Tier3, {1.8f, 1.6f, 2}},
      {T::Tier4, {1.8f, 1.5f, 2}}, {T::Tier5, {1.8f, 1.4f, 2}}, {T::Tier6, {1.8f, 1.3f, 2}},
      {T::Tier7, {1.8f, 1.2f, 2}},
  };
  // Multiplied by IngotsProduct, these give 1, 5, 20, 60 and 120 ingots per item from Common to
  // Mythic. Mythic's own 2 enters no product; only GetEvolveCostParts returns it.
  evolveCost = {{R::Common, 5}, {R::Rare, 4}, {R::Epic, 3}, {R::Legendary, 2}, {R::Mythic, 2}};
}

ValuesBaseItemModifiers UpgradeCosts::GetBaseItemsModifiers(EnumItemRarity itemRarity,
                                                            EnumBaseItemsCost modifierType) const {
  const auto row = baseItemsCost.find(itemRarity);
  if (row == baseItemsCost.end()) return {};
  switch (modifierType) {
    case EnumBaseItemsCost::Gold: return row->second.gold;
    case EnumBaseItemsCost::Diamond: return row->second.diamonds;
    default: return row->second.itemQuantity;
  }
}

ValuesBaseItemUpgradeCostDividers UpgradeCosts::GetBaseItemsUpgradeCostDividers(EnumItemTiers itemTier) const {
  const auto row = baseItemsUpgradeCostDividers.find(itemTier);
  return row == baseItemsUpgradeCostDividers.end() ? ValuesBaseItemUpgradeCostDividers{} : row->second;
}

EnumItemTiers UpgradeCosts::GetItemTierEnum(int level) {
  // Without this cap level 71 would give 7, which has no row. Below it, level 10 gives 9 / 10 = 0,
  // 11 gives 1 and 60 gives 5.
  if (level > 60) return EnumItemTiers::Tier7;
  return static_cast<EnumItemTiers>((level - 1) / 10);
}

int UpgradeCosts::MRound(float value, float rounder) { return BalanceMath::MRound(value, rounder); }

std::optional<float> UpgradeCosts::LevelCurve(int level, EnumItemRarity rarity, EnumBaseItemsCost curve,
                                              int tier) const {
  const auto costs = baseItemsCost.find(rarity);
  const auto dividers = baseItemsUpgradeCostDividers.find(static_cast<EnumItemTiers>(tier));
  // Both rows are checked before any arithmetic, because an absent divider would otherwise read as
  // 0. The empty result lets each caller answer with its own floor.
  if (costs == baseItemsCost.end() || dividers == baseItemsUpgradeCostDividers.end()) {
    Engine::Debug::LogError(fmt::format("UpgradeCosts: no cost row for rarity {} at tier {} (level {}).",
                                        static_cast<int>(rarity), tier, level));
    return std::nullopt;
  }
  const ValuesBaseItemModifiers modifiers = GetBaseItemsModifiers(rarity, curve);
  const ValuesBaseItemUpgradeCostDividers& d = dividers->second;
  const float divider = curve == EnumBaseItemsCost::Gold      ? d.gold
                        : curve == EnumBaseItemsCost::Diamond ? d.diamonds
                                                              : d.itemQuantity;
  // Common gold at level 1 is (2.5 * 2 / 1.8) ^ 1.6, about 5.13, which GetUpgradeCostGold rounds
  // up to 6.
  return std::pow(modifiers.multiplier * static_cast<float>(level + 1) / divider, modifiers.power);
}

int UpgradeCosts::GetUpgradeCostParts(int level, EnumItemRarity itemRarity, int itemTier) const {
  const int tier = itemTier >= 0 ? itemTier : static_cast<int>(GetItemTierEnum(level));
  const std::optional<float> x = LevelCurve(level, itemRarity, EnumBaseItemsCost::ItemQuantity, tier);
  if (!x) return kLeastParts;
  // Common at level 10 gives 12.22 ^ 1.1, about 15.7, rounded to 15. At level 1 it gives about
  // 2.4, which rounds to 0 and is raised to 2.
  return std::max(MRound(*x, 5.0f), kLeastParts);
}

int UpgradeCosts::GetEvolveCostParts(int, EnumItemRarity itemRarity, int) const {
  const auto row = evolveCost.find(itemRarity);
  if (row == evolveCost.end()) {
    Engine::Debug::LogError(fmt::format("UpgradeCosts: no evolve cost for rarity {}.", static_cast<int>(itemRarity)));
    return 0;
  }
  return row->second;
}

int UpgradeCosts::GetUpgradeCostGold(int level, EnumItemRarity itemRarity, bool withSkill, int,
                                     bool withModifier) const {
  const std::optional<float> x =
      LevelCurve(level, itemRarity, EnumBaseItemsCost::Gold, static_cast<int>(GetItemTierEnum(level)));
  if (!x) return kLeastCost;
  int cost = std::max(Engine::Mathf::CeilToInt(*x), kLeastCost);
  int limit = 0;
  float percentage = 0;
  // The order of the tests matters: SurchargeOf fills limit before level is compared with it. With
  // the default 0.05, an item 10 levels past its limit pays half its cost on top, so 1000 becomes
  // 1500.
  if (withModifier && SurchargeOf(itemRarity, limit, percentage) && level > limit) {
    const float surcharge = percentage * static_cast<float>(level - limit) * static_cast<float>(cost);
    // Both terms can be near the int maximum, so they are added in 64 bits and only then clamped.
    cost = SaturatingInt(int64_t{cost} + Engine::Mathf::CeilToInt(surcharge));
  }
  return withSkill ? WithSkills(cost) : cost;
}

int UpgradeCosts::GetUpgradeCostDiamonds(int level, EnumItemRarity itemRarity, bool withSkill, int) const {
  const std::optional<float> x =
      LevelCurve(level, itemRarity, EnumBaseItemsCost::Diamond, static_cast<int>(GetItemTierEnum(level)));
  if (!x) return kLeastCost;
  const int cost = std::max(Engine::Mathf::CeilToInt(*x), kLeastCost);
  return withSkill ? WithSkills(cost) : cost;
}

int64_t UpgradeCosts::IngotsProduct(EnumItemRarity itemRarity) const {
  if (!HasRow(itemRarity)) return 0;
  int64_t product = 1;
  // Common never enters the loop and keeps the product 1. A missing row counts as 0, which makes
  // every rarity above it worth 0.
  for (auto below = EnumItemRarity::Common; below < itemRarity; below = Next(below)) {
    const auto row = evolveCost.find(below);
    // Document values stay small; the clamp only keeps a wild one defined.
    const int64_t cost = row == evolveCost.end() ? 0 : row->second;
    // With both factors within 2^31 in magnitude the product stays within 2^62, so the
    // multiplication cannot overflow before the clamp.
    product = std::clamp<int64_t>(product * cost, -(int64_t{1} << 31), int64_t{1} << 31);
  }
  return product;
}

int UpgradeCosts::GetIngotsPerItem(EnumItemRarity itemRarity) const {
  // The clamp in IngotsProduct allows 2^31, one more than an int holds, so the value still needs
  // saturating.
  return HasRow(itemRarity) ? SaturatingInt(IngotsProduct(itemRarity)) : 1;
}

int64_t UpgradeCosts::GetTotalItemQuantity(const JsonEntity_Item& itemForConvert) const {
  int64_t invested = -1;
  const auto costs = baseItemsCost.find(itemForConvert.Rarity);
  if (itemForConvert.ItemLevel >= 1 && costs != baseItemsCost.end()) {
    const ValuesBaseItemModifiers curve = costs->second.itemQuantity;
    invested = 0;
    // Each level's term uses the level itself and its own tier, so it differs
    // from the part cost of the level below at the tier borders.
    for (int k = itemForConvert.ItemLevel; k >= 1; --k) {
      const float divider = GetBaseItemsUpgradeCostDividers(GetItemTierEnum(k)).itemQuantity;
      const float x = std::pow(curve.multiplier * static_cast<float>(k) / divider, curve.power);
      // For Common at level 2 both terms are under 2.5 and round to 0, so each counts 2; 4 less 1
      // plus 10 spare parts gives 13.
      invested += std::max(MRound(x, 5.0f), kLeastParts);
    }
    invested -= 1;
  } else if (itemForConvert.ItemLevel >= 1) {
    Engine::Debug::LogError(fmt::format("UpgradeCosts: no part curve for rarity {}.",
                                        static_cast<int>(itemForConvert.Rarity)));
  }
  return invested + itemForConvert.ItemQuantity;
}

int64_t UpgradeCosts::GetCostConversionToIngots(const JsonEntity_Item& itemForConvert, int64_t& itemQuantity,
                                                bool total) const {
  const int perItem = GetIngotsPerItem(itemForConvert.Rarity);
  const int64_t quantity = total ? GetTotalItemQuantity(itemForConvert)
                                 : itemForConvert.ItemQuantity - (itemForConvert.ItemLevel == 0 ? 1 : 0);
  itemQuantity = quantity;
  // Ingots one gold buys.
  const float rate = PM_RemoteParameters::INGOTS_QUANTITI_FOR_GOLD() /
                     (1.0f + SkillBonus(EnumSkills::GoodSmelter, true) * -0.0001f);
  int64_t ingots = quantity * perItem;
  int64_t price = BalanceMath::TruncToLong(static_cast<float>(ingots) / rate);

  const ICentralState* wallet = CurrentSource<ICentralState>::Get();
  const float gold = wallet ? wallet->Gold() : 0.0f;
  // A wallet short of the whole price buys what it can, whole items only.
  if (!total && gold >= static_cast<float>(perItem) / rate) {
    if (gold < static_cast<float>(price)) {
      ingots = BalanceMath::TruncToLong(rate * gold);
      price = BalanceMath::TruncToLong(static_cast<float>(ingots) / rate);
    }
    // An evolve cost of 0 makes items worth no ingots: none are covered.
    itemQuantity = perItem == 0 ? 0 : ingots / perItem;
  }
  return std::max<int64_t>(price, 1);
}

int64_t UpgradeCosts::GetItemQuantityFromIngots(EnumItemRarity itemRarity) const {
  // Uses the product rather than GetIngotsPerItem, which answers 1 for an unknown rarity and would
  // let ingots buy it.
  const int64_t product = IngotsProduct(itemRarity);
  const ICentralState* wallet = CurrentSource<ICentralState>::Get();
  // An evolve cost of 0 makes every item free to count: answer none.
  if (product == 0 || !wallet) return 0;
  return wallet->IngotsBalance() / product;
}

int64_t UpgradeCosts::GetIngotsFromItemQuantity(int64_t itemQuantity, EnumItemRarity itemRarity,
                                                bool withoutModifier) const {
  const int64_t ingots = itemQuantity * IngotsProduct(itemRarity);
  // The exact integer is returned before any float conversion: 10 Epic parts are 200 ingots here
  // and 170 after the default modifier of 0.85.
  if (withoutModifier) return ingots;
  const float modifier = PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(IngotsModifierPerConversionKey,
                                                                         DefaultIngotsModifierPerConversion);
  return BalanceMath::TruncToLong(static_cast<float>(ingots) * modifier);
}

}  // namespace Quenthal
