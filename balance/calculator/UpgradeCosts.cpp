#include "balance/calculator/UpgradeCosts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "balance/calculator/BalanceTables.h"
#include "balance/calculator/CalculatorObject.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace Quenthal {
namespace {

// The cost curves are single precision through and through.
static_assert(std::is_same_v<decltype(std::pow(1.0f, 1.0f)), float>);

constexpr int kLeastParts = 2;

bool HasRow(EnumItemRarity rarity) {
  return rarity >= EnumItemRarity::Common && rarity <= EnumItemRarity::Mythic;
}

}  // namespace

UpgradeCosts* UpgradeCosts::Instance() { return CalculatorComponent(instance_); }

EnumItemTiers UpgradeCosts::GetItemTierEnum(int level) {
  if (level > 60) return EnumItemTiers::Tier7;
  return static_cast<EnumItemTiers>((level - 1) / 10);
}

int UpgradeCosts::MRound(float value, float rounder) {
  const auto multiples = static_cast<float>(std::nearbyint(static_cast<double>(value / rounder)));
  return Engine::Mathf::ToInt(multiples * rounder);
}

int UpgradeCosts::GetUpgradeCostParts(int level, EnumItemRarity itemRarity, int itemTier) const {
  const int tier = itemTier >= 0 ? itemTier : static_cast<int>(GetItemTierEnum(level));
  if (!HasRow(itemRarity) || tier > static_cast<int>(EnumItemTiers::Tier7) || tier < 0) {
    Engine::Debug::LogError(fmt::format("UpgradeCosts: no part cost for rarity {} at tier {} (level {}).",
                                        static_cast<int>(itemRarity), tier, level));
    return kLeastParts;
  }
  const IBalanceTables& tables = BalanceTables::Current();
  const ValuesBaseItemModifiers curve = tables.ItemQuantityCurve(itemRarity);
  const float divider = tables.ItemQuantityDivider(static_cast<EnumItemTiers>(tier));
  const float x = std::pow(curve.multiplier * static_cast<float>(level + 1) / divider, curve.power);
  return std::max(MRound(x, 5.0f), kLeastParts);
}

int64_t UpgradeCosts::GetIngotsFromItemQuantity(int64_t itemQuantity, EnumItemRarity itemRarity,
                                                bool withoutModifier) const {
  if (!HasRow(itemRarity)) return 0;
  const IBalanceTables& tables = BalanceTables::Current();
  int64_t ingots = itemQuantity;
  for (auto below = EnumItemRarity::Common; below < itemRarity;
       below = static_cast<EnumItemRarity>(static_cast<int>(below) + 1))
    ingots *= tables.EvolveCost(below);
  if (withoutModifier) return ingots;
  const float modifier = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(
      IngotsModifierPerConversionKey, DefaultIngotsModifierPerConversion);
  return Engine::Mathf::ToLong(static_cast<float>(ingots) * modifier);
}

}  // namespace Quenthal
