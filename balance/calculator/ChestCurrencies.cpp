// What an opened chest holds besides its items (gold, diamonds, skip tokens,
// skins, a resource, books) and the expected amounts the chest screens show.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/ChestRewardLevels.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CentralState.h"
#include "config/CurrentSource.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "engine/random/Random.h"

namespace Quenthal::GMCalculator {

namespace {

using Remote = PMBindings::PM_RemoteParameters;
using PMBindings::Tuning::Read;
namespace Tune = PMBindings::Tuning::Chests;

// Until this is true, the gold roll and its preview answer the tutorial amount, while diamonds and
// skip tokens answer 0. Skins, the resource and books don't check it.
bool TutorialFinished() { return TutorialProgress::IsFightAndInventoryFinished(); }

// Without a shared state the tutorial chests answer 0 gold.
int32_t TutorialChestGold() {
  const ICentralState* shared = CurrentSource<ICentralState>::Get();
  return shared ? shared->GoldInTutorialChests() : 0;
}

// A plain factor, so 1.0 leaves the gold unchanged when no shared state exists. The roll applies
// it and the preview doesn't.
float ClanGoldFactor() {
  const ICentralState* shared = CurrentSource<ICentralState>::Get();
  return shared ? shared->Clan_IncreaseGoldGained() : 1.0f;
}

// Unlocks skip tokens, skins, the resource and books. The gold and card bonuses read
// StoryManager::StoryLevel() instead.
int32_t StoryLevelForRewards() { return StoryManager::LastPassedLevelMain_ForRewards(); }

// A chance test: a real in [0, 1] at most the percentage over 100.
bool Passes(float draw, float percent) { return !(draw > percent / 100.0f); }

// Rounds up, so 10.2 gives 11, and leaves a result too large for an int to the saturating
// conversion.
int32_t Ceil(float value) { return BalanceMath::SaturatingToInt(std::ceil(static_cast<double>(value))); }

// The next multiple of `step` above a non-negative amount (50 gives 55 for
// 5), as the integer division gives it.
int32_t NextMultipleAbove(int32_t amount, int32_t step) {
  // An exact multiple still moves up a full step, and 0 gives the step itself. The sum is made in
  // 64 bits because an amount near the int maximum plus the step would overflow before std::min
  // could cap it.
  const int64_t next = static_cast<int64_t>(amount) / step * step + step;
  return static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

// A draw from lo to hi inclusive. Remote values can put the low end above
// the high end; the amount is then the low end.
int32_t DrawBetween(int32_t lo, int32_t hi) {
  // This also keeps a reversed range away from Range, whose integer form leaves out its upper end,
  // hence hi + 1 below.
  if (lo > hi) return lo;
  return ::Engine::Random::Range(lo, hi + 1);
}

// The amount with the shop, VIP and story gold bonuses.
float WithGoldBonuses(float amount) {
  // The shop bonus is a fraction and the VIP bonus a percentage; they add up before the story
  // percentage multiplies. With shop 0.5, VIP 20 and story 10, an amount of 100 becomes 1.7 * 100
  // * 1.1 = 187.
  const float shop = RewardBonuses::SubscriptionGoldDrop();
  const float vip = RewardBonuses::VipPercent(BonusType::AdditionalGoldPercentage);
  const float story = StoryManager::GetGoldBonus(StoryManager::StoryLevel());
  return (shop + 1.0f + vip * 0.01f) * amount * (story * 0.01f + 1.0f);
}

// Chest gold scales with what upgrading a common item costs at the reward level, so a change to
// the upgrade costs moves chest gold too.
int32_t BaseGold(int32_t rewardLevel) {
  return UpgradeCosts::Instance()->GetUpgradeCostGold(rewardLevel, EnumItemRarity::Common, false, -1, false);
}

// The diamond counterpart: the upgrade cost in diamonds is the base for both the roll and the
// preview.
int32_t BaseDiamonds(int32_t rewardLevel) {
  return UpgradeCosts::Instance()->GetUpgradeCostDiamonds(rewardLevel, EnumItemRarity::Common, false, -1);
}

// The chests that may hand out the player's first skin.
bool GivesFirstSkin(EnumChestType chestType) {
  // A chest type outside this list gives no skin at all while the first one is still due.
  switch (chestType) {
    case EnumChestType::Regular:
    case EnumChestType::Big:
    case EnumChestType::Grand:
    case EnumChestType::Sparking:
    case EnumChestType::Boss: return true;
    default: return false;
  }
}

}  // namespace

// Answers a percentage, multiplied by a remote factor in hardcore mode. The result isn't capped:
// at 100 or more, Passes succeeds on every draw. A currency other than diamonds or skip tokens
// gets the gold chance.
float Chests::GetChestCurrencyChances(EnumChestType chestType, EnumCurrencyType currencyType, bool isHardcoreMode) {
  const ValuesCurrencyChances& chances = GetChestData(chestType).currencyChances;
  switch (currencyType) {
    case EnumCurrencyType::Diamonds:
      return isHardcoreMode ? chances.diamonds * Read(Tune::HARDCORE_DIAMONDS_CHANCES_MODIFICATOR)
                            : chances.diamonds;
    case EnumCurrencyType::SkipTokens:
      return isHardcoreMode ? chances.skiptokens * Read(Tune::HARDCORE_SKIP_TOKENS_CHANCES_MODIFICATOR)
                            : chances.skiptokens;
    default:
      return isHardcoreMode
                 ? chances.gold * Read(Tune::HARDCORE_GOLD_CHANCES_MODIFICATOR)
                 : chances.gold;
  }
}

// Rolls the chance first, then an amount between two ends derived from the upgrade cost, and adds
// the bonuses last. Each call draws anew, so two calls for one chest can differ.
int Chests::GetGold(int playerLevel, EnumChestType chestType) {
  const int32_t level = ChestRewardLevels::Gold(playerLevel);
  const int32_t minGold = Read(Tune::MIN_GOLD_FROM_CHEST);
  if (!TutorialFinished()) return TutorialChestGold();

  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  // Hardcore is judged by the adjusted reward level, not by the player's own level.
  const bool hardcore = level > Remote::HARDCORE_MODE_FROM_LEVEL();
  if (!Passes(draw, GetChestCurrencyChances(chestType, EnumCurrencyType::Gold, hardcore))) return 0;

  const float modifier = GetChestData(chestType).currenciesModifiers.goldModifier;
  const auto base = static_cast<float>(BaseGold(level));
  const ValuesCurrencyDividers& dividers = GetCurrencyDividers(EnumCurrencyType::Gold);
  const int32_t maxGold = Remote::MAX_GOLD_FROM_CHEST();

  // The larger divider gives the low end. With base 100, modifier 1 and dividers 2 and 1, the low
  // end is 50 raised to 55 and the high end 100 raised to 105.
  int32_t lo = NextMultipleAbove(Ceil(modifier * (base / dividers.min)), 5);
  // The minimum is applied before the maximum, so the maximum wins if remote values cross. A
  // minimum above the high end makes DrawBetween answer the low end.
  if (lo <= minGold) lo = minGold;
  if (lo > maxGold) lo = maxGold;
  int32_t hi = NextMultipleAbove(Ceil(modifier * (base / dividers.max)), 15);
  if (hi <= 50) hi = 50;
  if (hi > maxGold) hi = maxGold;

  int64_t amount = DrawBetween(lo, hi);
  const int32_t threshold = Read(Tune::CHEST_ADDITIONAL_GOLD_THRESHOLD);
  // The extra gold counts from the player's own level and is added after the cap, so the total may
  // exceed maxGold. With threshold 100 and 5 per level, level 110 adds 50.
  if (Read(Tune::IGNORE_MAX_GOLD_FROM_CHEST) && playerLevel > threshold) {
    const int32_t perLevel = Read(Tune::CHEST_ADDITIONAL_GOLD_VALUE);
    amount += static_cast<int64_t>(perLevel) * (static_cast<int64_t>(playerLevel) - threshold);
  }
  // Bonuses also come after the cap, and the fraction is dropped once, at the end.
  return BalanceMath::Trunc(WithGoldBonuses(static_cast<float>(amount)) * ClanGoldFactor());
}

// Follows the gold roll's order, but with fixed bounds and no shop, VIP, story or clan bonus.
int Chests::GetDiamonds(int playerLevel, EnumChestType chestType) {
  const int32_t level =
      ChestRewardLevels::Diamonds(playerLevel, Tune::HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS.defaultValue);
  if (!TutorialFinished()) return 0;

  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  const bool hardcore = level > Remote::HARDCORE_MODE_FROM_LEVEL();
  if (!Passes(draw, GetChestCurrencyChances(chestType, EnumCurrencyType::Diamonds, hardcore))) return 0;

  const float modifier = GetChestData(chestType).currenciesModifiers.diamondModifier;
  const auto base = static_cast<float>(BaseDiamonds(level));
  const ValuesCurrencyDividers& dividers = GetCurrencyDividers(EnumCurrencyType::Diamonds);

  // With base 100, modifier 1 and dividers 4 and 2, the ends are 25 raised to 30 and 50 raised to
  // 55. The clamps keep the result between 5 and 100.
  const int32_t lo = std::clamp(NextMultipleAbove(Ceil(modifier * (base / dividers.min)), 5), 5, 100);
  const int32_t hi = std::clamp(NextMultipleAbove(Ceil(modifier * (base / dividers.max)), 5), 10, 100);
  return DrawBetween(lo, hi);
}

// Needs story level 60 or more. The chance decides between nothing and a fixed remote count, which
// doesn't grow with level.
int Chests::GetSkipTokens(int playerLevel, EnumChestType chestType) {
  if (!TutorialFinished() || StoryLevelForRewards() <= 59) return 0;
  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  // The unadjusted level decides hardcore here.
  const bool hardcore = playerLevel > Remote::HARDCORE_MODE_FROM_LEVEL();
  if (!Passes(draw, GetChestCurrencyChances(chestType, EnumCurrencyType::SkipTokens, hardcore))) return 0;
  return Read(Tune::SKIP_TOKENS_IN_CHESTS);
}

// This call can write to the save, so it must run once per opened chest and not to show a preview.
int Chests::GetSkinCountInChest(EnumChestType chestType) {
  if (!Remote::SKINS_ENABLED() || StoryLevelForRewards() < Remote::SKINS_UNLOCK_AT_LEVEL()) return 0;
  auto& save = VARNSaveLoadManager::Instance();
  // 1 until the first skin has come out of a chest.
  if (save.GetIntFromCoreOP(FirstSkinKey, 1) == 1) {
    // The key stays at 1 here, so the first skin remains due for a later chest.
    if (!GivesFirstSkin(chestType)) return 0;
    // Clearing the key sends the next call to the ordinary chance below.
    save.SetIntFromCoreOP(FirstSkinKey, 0);
    return 1;
  }
  // Drawn before the forced case is checked, so a random number is used up either way.
  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  if (forceGuaranteedSkinOnly) return 50;
  const ValuesChestData& data = GetChestData(chestType);
  return Passes(draw, data.chanceForSkin) ? data.skinsInChest : 0;
}

// Answers 1 or 0. BigItems has its own chance only when purchased; otherwise it uses the plain
// one.
int Chests::GetResourcesInChest(EnumChestType chestType, bool purchased) {
  if (StoryLevelForRewards() < Remote::HERO_VALLEY_UNLOCK_LEVEL_POTIONS()) return 0;
  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  float percent = 0;
  if (purchased && chestType == EnumChestType::BigItems)
    percent = Read(Tune::CHEST_CHANCE_FOR_RESOURCE_BIGITEMS);
  else if (purchased)
    percent = Read(Tune::CHEST_CHANCE_FOR_RESOURCE_PURCHASED);
  else
    percent = Read(Tune::CHEST_CHANCE_FOR_RESOURCE);
  return Passes(draw, percent) ? 1 : 0;
}

// Chooses its chance as the resource roll does, but has its own unlock level, and a success gives
// the quantity for the current tower floor.
int Chests::GetBooksInChest(EnumChestType chestType, bool purchased) {
  if (StoryLevelForRewards() < Remote::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS()) return 0;
  const float draw = ::Engine::Random::Range(0.0f, 1.0f);
  float percent = 0;
  if (purchased && chestType == EnumChestType::BigItems)
    percent = Read(Tune::CHEST_CHANCE_FOR_BOOK_BIGITEMS);
  else if (purchased)
    percent = Read(Tune::CHEST_CHANCE_FOR_BOOK_PURCHASED);
  else
    percent = Read(Tune::CHEST_CHANCE_FOR_BOOK);
  return Passes(draw, percent) ? GetBookQuantity() : 0;
}

// The last step whose fromFloor is reached wins, so BookQuantities must stay in rising floor
// order. Below all steps the first entry's count applies, and without a tower manager the floor
// counts as 0.
int Chests::GetBookQuantity() {
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  const int32_t floor = tower ? tower->currentFloor() : 0;
  int books = BookQuantities[0].books;
  for (const BookStep& step : BookQuantities)
    if (floor >= step.fromFloor) books = step.books;
  return books;
}

// Answers an amount of gold, not a chance: the high end of the roll with its bonuses, without any
// draw. The clan factor and the extra gold per level are left out.
int Chests::GetGoldProbability(int playerLevel, EnumChestType chestType) {
  const int32_t level = ChestRewardLevels::Gold(playerLevel);
  if (!TutorialFinished()) return TutorialChestGold();
  const float modifier = GetChestData(chestType).currenciesModifiers.goldModifier;
  const auto base = static_cast<float>(BaseGold(level));
  // Truncated where the roll takes the ceiling.
  int32_t hi = NextMultipleAbove(BalanceMath::Trunc(modifier * (base / GetCurrencyDividers(EnumCurrencyType::Gold).max)), 15);
  if (hi <= 50) hi = 50;
  // The cap comes before the bonuses, so the amount shown can be higher than it.
  if (hi >= PreviewGoldCap + 2) hi = PreviewGoldCap;
  return BalanceMath::Trunc(WithGoldBonuses(static_cast<float>(hi)));
}

// The high end of the diamond roll, without a chance test. It matches the roll's high end as long
// as both defaults lead to the same reward level.
int Chests::GetDiamondsProbability(int playerLevel, EnumChestType chestType) {
  const int32_t level =
      ChestRewardLevels::Diamonds(playerLevel, Tune::HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS_PREVIEW.defaultValue);
  if (!TutorialFinished()) return 0;
  const float modifier = GetChestData(chestType).currenciesModifiers.diamondModifier;
  const auto base = static_cast<float>(BaseDiamonds(level));
  const int32_t hi = Ceil(modifier * (base / GetCurrencyDividers(EnumCurrencyType::Diamonds).max));
  return std::clamp(NextMultipleAbove(hi, 5), 10, 100);
}

// An expected card total built as one product and truncated once. With a base of 10, 0.1 per level
// at level 10, a modifier of 1 and 2 items, it gives 10 * 2 * 2 = 40 before bonuses. League and
// shop are fractions; VIP, story and heroes are percentages.
int Chests::GetCardsProbability(EnumChestType chestType, int arenaLevel) {
  const auto level = static_cast<float>(ChestRewardLevels::Cards(arenaLevel));
  const ValuesItemStatistics& weapon = Items::Instance()->statisticsWeapon.at(EnumItemRarity::Common);
  const ValuesItemData& itemData = GetChesItemData(chestType);
  const float league = RewardBonuses::BestLeague();
  const float shop = RewardBonuses::SubscriptionItemDrop();
  const float vip = RewardBonuses::VipPercent(BonusType::AdditionalItemsPercentage);
  const float story = StoryManager::GetItemsBonus(StoryManager::StoryLevel());
  const auto heroes = static_cast<float>(Items::Instance()->GetBonusFromCharacters());
  return BalanceMath::Trunc(weapon.baseQuantityMax * (league + 1.0f) * (weapon.quantityModifierPerLevel * level + 1.0f) *
                            itemData.itemsQuantityModifier * static_cast<float>(itemData.itemsCount) *
                            (shop + 1.0f + vip * 0.01f) * (story * 0.01f + 1.0f) * (heroes * 0.01f + 1.0f));
}

}  // namespace Quenthal::GMCalculator
