// The named tuning values of chests and their timers, the shop, offers and
// prices, and the wallet caps.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/TuningReads.h"
#include "config/tuning/WalletTunables.h"
#include "engine/math/Mathf.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace PMBindings {
namespace {

using Quenthal::BonusType;
using Quenthal::EnumSkills;
using namespace Tuning;

constexpr const char* kFirstSponsorChestKey = "FirstSponsorChest";
// The count of chests added, which walks the refill ramp.
constexpr const char* kChestAddedKey = "ChestAdded";

struct RefillPair {
  int32_t rampFactor;
  const Tunable<int32_t>* time;     // after the ramp
  const Tunable<int32_t>* maxTime;  // the _MAX time
  std::optional<EnumSkills> skill;  // the chest skill that shortens the time
  BonusType vipReduction;           // minutes off per point
};

constexpr RefillPair kLevel1{1, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_1, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_1,
                             EnumSkills::NormalChestOpenTimeReduction, BonusType::ReductionChestTimeNormal};
constexpr RefillPair kLevel2{3, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_2, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_2,
                             EnumSkills::BigChestOpenTimeReduction, BonusType::ReductionChestTimeBig};
constexpr RefillPair kSparking{6, &Chests::CHEST_RESTORE_TIME_SPARKING, &Chests::CHEST_RESTORE_TIME_SPARKING,
                               std::nullopt, BonusType::ReductionChestTimeBossSparkingGrand};
// Grand's _MAX time reads the Sparking key.
constexpr RefillPair kGrand{6, &Chests::CHEST_RESTORE_TIME_GRAND, &Chests::CHEST_RESTORE_TIME_SPARKING, std::nullopt,
                            BonusType::ReductionChestTimeBossSparkingGrand};
constexpr RefillPair kBoss{3, &Chests::CHEST_RESTORE_TIME_BOSS, &Chests::CHEST_RESTORE_TIME_BOSS, std::nullopt,
                           BonusType::ReductionChestTimeBossSparkingGrand};

float SkillBonus(EnumSkills skill) {
  const auto* skills = Quenthal::SkillsManager::Instance();
  return skills ? skills->GetSkillBonus(skill) : 0.0f;
}

// Reading the VIP manager must not create one from a tuning read; a missing
// one, or a level without the benefit, takes nothing off.
float VipBonus(BonusType kind) {
  const Quenthal::VipManager* vip = Quenthal::VipManager::Current();
  if (!vip) return 0.0f;
  auto entry = vip->bonuses.find(kind);
  return entry == vip->bonuses.end() ? 0.0f : entry->second;
}

int32_t MaxRefillTime(const RefillPair& pair, const Tunable<int32_t>& value) {
  int64_t time = Read(value);
  if (pair.skill) time -= Quenthal::BalanceMath::Trunc(SkillBonus(*pair.skill));
  // Outside the shop's scenes there is no subscription to count.
  const Quenthal::ShopManager* shop = Quenthal::ShopManager::Instance();
  const float share = shop ? shop->subscriptionChestTimeReductionPercentage : 0.0f;
  if (share > 0) time = Quenthal::BalanceMath::Trunc((1.0f - share) * static_cast<float>(time));
  time -= 60 * static_cast<int64_t>(Quenthal::BalanceMath::Trunc(VipBonus(pair.vipReduction)));
  return Engine::Mathf::SaturateToInt(time);
}

int32_t RefillTime(const RefillPair& pair) {
  // A count below 0 can only come from a damaged save: no chest added yet.
  const int64_t added = std::max(0, Quenthal::VARNSaveLoadManager::Instance().GetIntFromCore(kChestAddedKey, 0));
  const std::vector<int32_t> ramp = SemicolonIntList(Chests::NORMAL_CHEST_TIME);
  if (added < static_cast<int64_t>(ramp.size()))
    return Engine::Mathf::SaturateToInt(static_cast<int64_t>(ramp[static_cast<size_t>(added)]) * pair.rampFactor);
  return MaxRefillTime(pair, *pair.time);
}

int32_t MaxRefillTime(const RefillPair& pair) { return MaxRefillTime(pair, *pair.maxTime); }

}  // namespace

// ---- Chests and chest timers

std::vector<int32_t> PM_RemoteParameters::CHESTS_SAGA() { return CommaIntList(Chests::CHESTS_SAGA); }
bool PM_RemoteParameters::CHAMPIONS_CHEST_ENABLED() { return Read(Chests::CHAMPIONS_CHEST_ENABLED); }
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK() { return Read(Chests::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK); }
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_RESTORE_TIME() { return Read(Chests::CHAMPIONS_CHEST_RESTORE_TIME); }

int32_t PM_RemoteParameters::SPONSOR_CHEST_TIME() {
  using Stage = Quenthal::EnumTutorialSponsorChest;
  const std::vector<int32_t> times = SemicolonIntList(Chests::SPONSOR_CHEST_TIME);
  const Quenthal::TutorialManager* tutorial = Quenthal::TutorialManager::Instance();
  const Stage stage = tutorial ? tutorial->currentTutorialSponsorChest : Stage::None;
  int64_t index = static_cast<int64_t>(times.size()) - 1;
  switch (stage) {
    case Stage::None:
    case Stage::FirstChest: {
      auto& save = Quenthal::VARNSaveLoadManager::Instance();
      const bool first = save.GetBoolFromCore(kFirstSponsorChestKey, true);
      if (first) save.SetBoolFromCore(kFirstSponsorChestKey, false);
      index = first ? 0 : 1;
      break;
    }
    case Stage::SecondChest: index = 1; break;
    case Stage::ThirdChest: index = 2; break;
    case Stage::FourthChest: index = 3; break;
    default: break;
  }
  return EntryAt(times, index);
}

int32_t PM_RemoteParameters::SPONSOR_CHEST_CHANCE_MODIFIERS(int32_t index) {
  return EntryAt(SemicolonIntList(Chests::SPONSOR_CHEST_CHANCE_MODIFIERS), index);
}

int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_GOLD() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_GOLD); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_ITEM() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_ITEM); }
int32_t PM_RemoteParameters::MAX_GOLD_FROM_CHEST() { return Read(Chests::MAX_GOLD_FROM_CHEST); }
bool PM_RemoteParameters::SKINS_ENABLED() { return Read(Chests::SKINS_ENABLED); }
int32_t PM_RemoteParameters::CHEST_TIME_REDUCTION_FOR_AD() { return Read(Chests::CHEST_TIME_REDUCTION_FOR_AD); }
float PM_RemoteParameters::BIG_CHEST_CHANCE() { return static_cast<float>(Read(Chests::BIG_CHEST_CHANCE)); }
int32_t PM_RemoteParameters::SMALL_PACK_COST() { return Read(Chests::SMALL_PACK_COST); }
int32_t PM_RemoteParameters::BIG_PACK_COST() { return Read(Chests::BIG_PACK_COST); }
int32_t PM_RemoteParameters::BOSS_PACK_COST() { return Read(Chests::BOSS_PACK_COST); }
int32_t PM_RemoteParameters::SPARKING_PACK_COST() { return Read(Chests::SPARKING_PACK_COST); }
int32_t PM_RemoteParameters::GRAND_PACK_COST() { return Read(Chests::GRAND_PACK_COST); }
std::string PM_RemoteParameters::ARMORY_PACKS_PRICES() { return Read(Chests::ARMORY_PACKS_PRICES); }

int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL1() { return RefillTime(kLevel1); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL1_MAX() { return MaxRefillTime(kLevel1); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL2() { return RefillTime(kLevel2); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL2_MAX() { return MaxRefillTime(kLevel2); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_SPARKING() { return RefillTime(kSparking); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_SPARKING_MAX() { return MaxRefillTime(kSparking); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_GRAND() { return RefillTime(kGrand); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_GRAND_MAX() { return MaxRefillTime(kGrand); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_BOSS() { return RefillTime(kBoss); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_BOSS_MAX() { return MaxRefillTime(kBoss); }

// ---- Shop, offers and prices

std::string PM_RemoteParameters::DIRECT_DEALS_PARAMS() { return Read(Shop::DIRECT_DEALS_PARAMS); }

int32_t PM_RemoteParameters::DIRECT_DEALS_TIME() { return Read(Shop::DIRECT_DEALS_TIME); }

std::string PM_RemoteParameters::FRIEND_SHOP_PARAMS() { return Read(Shop::FRIEND_SHOP_PARAMS); }

std::string PM_RemoteParameters::DIAMOND_WHEEL_PARAMS() { return Read(Shop::DIAMOND_WHEEL_PARAMS); }

std::string PM_RemoteParameters::RUBY_WHEEL_PARAMS() { return Read(Shop::RUBY_WHEEL_PARAMS); }

std::string PM_RemoteParameters::SPECIAL_OFFER_EVENT_PARAMS() { return Read(Shop::SPECIAL_OFFER_EVENT_PARAMS); }

bool PM_RemoteParameters::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES() { return Read(Shop::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES); }
int32_t PM_RemoteParameters::DOUBLE_OFFER_TIME() { return Read(Shop::DOUBLE_OFFER_TIME); }
int32_t PM_RemoteParameters::WELCOME_OFFER_SECONDS() { return Read(Shop::WELCOME_OFFER_SECONDS); }
int32_t PM_RemoteParameters::WELCOME_OFFER_DIAMONDS() { return Read(Shop::WELCOME_OFFER_DIAMONDS); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY() { return Read(Shop::WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_GOLD_INSTANT() { return Read(Shop::WELCOME_OFFER_CHEAPER_GOLD_INSTANT); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_GOLD() { return Read(Shop::WELCOME_OFFER_CHEAPEST_GOLD); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_DIAMONDS() { return Read(Shop::WELCOME_OFFER_CHEAPEST_DIAMONDS); }
int32_t PM_RemoteParameters::SMART_OFFER_DIAMONDS() { return Read(Shop::SMART_OFFER_DIAMONDS); }
int32_t PM_RemoteParameters::INGAME_TIME_TO_NEXT_OFFER() { return Read(Shop::INGAME_TIME_TO_NEXT_OFFER); }
int32_t PM_RemoteParameters::SPECIAL_OFFER_TIME_SECONDS() { return Read(Shop::SPECIAL_OFFER_TIME_SECONDS); }
int32_t PM_RemoteParameters::SKIN_VALUE_IN_DIAMONDS() { return Read(Shop::SKIN_VALUE_IN_DIAMONDS); }
int32_t PM_RemoteParameters::SKIN_RANDOM_RUBIES_PRICE() { return Read(Shop::SKIN_RANDOM_RUBIES_PRICE); }
std::string PM_RemoteParameters::BOOSTS_PRICES() { return Read(Shop::BOOSTS_PRICES); }
std::string PM_RemoteParameters::BOOSTS_VALUES() { return Read(Shop::BOOSTS_VALUES); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_STANDARD() { return CommaIntList(Shop::TOKENS_SHOP_QUANTITIES_STANDARD); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_PREMIUM() { return CommaIntList(Shop::TOKENS_SHOP_QUANTITIES_PREMIUM); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_STANDARD() { return CommaIntList(Shop::TOKENS_SHOP_PRICES_STANDARD); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_PREMIUM() { return CommaIntList(Shop::TOKENS_SHOP_PRICES_PREMIUM); }
int32_t PM_RemoteParameters::SWAP_INVENTORY_COST() { return Read(Shop::SWAP_INVENTORY_COST); }
int32_t PM_RemoteParameters::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS() { return Read(Shop::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS); }
int32_t PM_RemoteParameters::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS() { return Read(Shop::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS); }
int32_t PM_RemoteParameters::RESTART_SKILLS_PRICE() { return Read(Shop::RESTART_SKILLS_PRICE); }
int32_t PM_RemoteParameters::TWO_HAND_CHARACTER_PRICE() { return Read(Shop::TWO_HAND_CHARACTER_PRICE); }

std::vector<int32_t> PM_RemoteParameters::CHARACTERS_COST_AND_TYPE() { return CommaIntList(Shop::CHARACTERS_COST_AND_TYPE); }

float PM_RemoteParameters::INGOTS_QUANTITI_FOR_GOLD() { return Read(Shop::INGOTS_QUANTITI_FOR_GOLD); }

// ---- Wallet caps and entry rewards

int32_t PM_RemoteParameters::MAX_CAP_DIAMONDS() { return Read(Wallet::MAX_CAP_DIAMONDS); }
int32_t PM_RemoteParameters::MAX_CAP_RUBIES() { return Read(Wallet::MAX_CAP_RUBIES); }
float PM_RemoteParameters::MAX_CAP_GOLD() { return Read(Wallet::MAX_CAP_GOLD); }
float PM_RemoteParameters::MAX_CAP_SKIP_TOKENS() { return static_cast<float>(Read(Wallet::MAX_CAP_SKIP_TOKENS)); }
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_DAYS() { return SemicolonIntList(Wallet::GEMS_FOR_ENTRY_DAYS); }
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_VALUE() { return SemicolonIntList(Wallet::GEMS_FOR_ENTRY_VALUE); }
int32_t PM_RemoteParameters::BACK_DAY3_REWARD_GOLD() { return Read(Wallet::BACK_DAY3_REWARD_GOLD); }
int32_t PM_RemoteParameters::BACK_DAY7_REWARD_DIAMONDS() { return Read(Wallet::BACK_DAY7_REWARD_DIAMONDS); }
bool PM_RemoteParameters::IS_BACK_DAY3_REWARD_ENABLED() { return Read(Wallet::IS_BACK_DAY3_REWARD_ENABLED); }
bool PM_RemoteParameters::IS_BACK_DAY7_REWARD_ENABLED() { return Read(Wallet::IS_BACK_DAY7_REWARD_ENABLED); }

}  // namespace PMBindings
