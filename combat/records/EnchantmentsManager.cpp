#include "combat/records/EnchantmentsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/tuning/EnchantmentsTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"

namespace Quenthal {

EnchantmentsManager& EnchantmentsManager::Instance() {
  static EnchantmentsManager manager;
  return manager;
}

EnchantmentsManager::StatValue EnchantmentsManager::GetPrimaryStat(EnchantmentType) const {
  return {EnumItemStat::DamagePercentReduction, 0.0f};
}

EnchantmentsManager::StatValue EnchantmentsManager::GetDamageReduction(EnchantmentType, int, bool) const {
  return {EnumItemStat::DamagePercentReduction, 0.0f};
}

EnchantmentParameters EnchantmentsManager::GetParametersFromEnchantment(EnchantmentPiece weapon,
                                                                      EnchantmentPiece armor,
                                                                      EnchantmentPiece helmet,
                                                                      EnchantmentPiece gear) const {
  if (parametersOverride) return parametersOverride(weapon, armor, helmet, gear);
  EnchantmentParameters parameters;
  if (weapon.type == EnchantmentType::None) return parameters;
  if (weapon.level >= 1) parameters.damageModifier = DamageModifierPerWeaponLevel * static_cast<float>(weapon.level);
  int pieceLevels = 0;
  for (const EnchantmentPiece& piece : {armor, helmet, gear})
    if (piece.type == weapon.type) pieceLevels += std::max(piece.level, 0);
  switch (weapon.type) {
    case EnchantmentType::Lightning:
    case EnchantmentType::Ice:
      parameters.castChance =
          std::min(1.0f, BaseCastChance + CastChancePerPieceLevel * static_cast<float>(pieceLevels));
      break;
    case EnchantmentType::Poison:
    case EnchantmentType::Fire:
      parameters.ticksTime =
          std::max(LeastTicksTime, BaseTicksTime - TicksTimeCutPerPieceLevel * static_cast<float>(pieceLevels));
      break;
    default:
      return EnchantmentParameters{};
  }
  return parameters;
}

namespace {

namespace Tuning = PMBindings::Tuning;

int Entry(const Tuning::TextTunable& list, int64_t index) {
  return Tuning::EntryAt(Tuning::CommaIntList(list), index);
}

const char* TomKey(EnchantmentType element) {
  switch (element) {
    case EnchantmentType::Lightning: return "lightningTomCount";
    case EnchantmentType::Poison: return "poisonTomCount";
    case EnchantmentType::Fire: return "fireTomCount";
    case EnchantmentType::Ice: return "iceTomCount";
    default: return nullptr;
  }
}

}  // namespace

int EnchantmentsManager::GetEnchantCostInGold(int currentLevelEnchant) const {
  return Entry(Tuning::Enchantments::ENCHANT_COSTS_IN_GOLD, currentLevelEnchant);
}

int EnchantmentsManager::GetEnchantCostInTom(int currentLevelEnchant) const {
  return Entry(Tuning::Enchantments::ENCHANT_COSTS_IN_TOMS, currentLevelEnchant);
}

int EnchantmentsManager::GetDisenchantCostInDiamonds(int currentLevelEnchant) const {
  if (currentLevelEnchant < 1) {
    ::Engine::Debug::Log("Unexpected Enchant Level: " + std::to_string(currentLevelEnchant));
    return 0;
  }
  return Entry(Tuning::Enchantments::DISENCHANT_COSTS_IN_DIAMONDS, currentLevelEnchant - 1);
}

int EnchantmentsManager::GetInvestedTomsInItem(int currentLevelEnchant) const {
  const std::vector<int32_t> prices = Tuning::CommaIntList(Tuning::Enchantments::ENCHANT_COSTS_IN_TOMS);
  const int levels = std::min<int>(currentLevelEnchant, static_cast<int>(prices.size()) - 1);
  int64_t invested = 0;
  for (int i = 0; i < levels; ++i) invested += prices[static_cast<size_t>(i)];
  return static_cast<int>(std::min<int64_t>(invested, std::numeric_limits<int32_t>::max()));
}

int EnchantmentsManager::TomCount(EnchantmentType element) const {
  const char* key = TomKey(element);
  return key ? VARNSaveLoadManager::Instance().GetIntFromCore(key, 0) : 0;
}

void EnchantmentsManager::SetTomCount(EnchantmentType element, int count) {
  if (const char* key = TomKey(element)) VARNSaveLoadManager::Instance().SetIntFromCore(key, count);
}

int EnchantmentsManager::lightningTomCount() const { return TomCount(EnchantmentType::Lightning); }
void EnchantmentsManager::SetlightningTomCount(int count) { SetTomCount(EnchantmentType::Lightning, count); }
int EnchantmentsManager::poisonTomCount() const { return TomCount(EnchantmentType::Poison); }
void EnchantmentsManager::SetpoisonTomCount(int count) { SetTomCount(EnchantmentType::Poison, count); }
int EnchantmentsManager::fireTomCount() const { return TomCount(EnchantmentType::Fire); }
void EnchantmentsManager::SetfireTomCount(int count) { SetTomCount(EnchantmentType::Fire, count); }
int EnchantmentsManager::iceTomCount() const { return TomCount(EnchantmentType::Ice); }
void EnchantmentsManager::SeticeTomCount(int count) { SetTomCount(EnchantmentType::Ice, count); }

}  // namespace Quenthal
