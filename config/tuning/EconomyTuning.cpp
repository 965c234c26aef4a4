// The named tuning values of chests and their timers, the shop, offers and
// prices, and the wallet caps.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/TuningReads.h"
#include "engine/math/Mathf.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace PMBindings {
namespace {

using Quenthal::BonusType;
using Quenthal::EnumSkills;
using Tuning::Bool;
using Tuning::Float;
using Tuning::Int;

constexpr const char* kChestsSagaDefault =
    "0,0,0,16,0,1,0,0,1,0,0,15,0,0,1,0,0,0,16,0,0,0,0,1,0,1,0,0,0,0,16,0,0,0,0,1,0,0,1,0,16,0,0,1,0,0,1,0,0,0,0,"
    "14,0,0,1,0,0,0,1,0,0,16,0,1,0,1,0,0,0,0,16,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,0,0,0,0,1,0,0,1,0,0,0,16,0,0,0,0,"
    "1,0,1,0,0,16,0,1,0,0,0,0,1,0,0,16,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,0,0,0,1,0,16,0,0,1,0,1,0,0,0,0,1,0,0,0,0,"
    "1,0,0,14,0,0,0,0,16,0,0,1,0,0,0,0,1,0,0,1,0,16,0,1,0,0,0,0,1,0,1,0,0,0,0,14,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,"
    "0,0,0,0,1,0,0,1,0,16,0,1,0,0,0,0,1,0,16,0,0,0,0,14,0,0,0,0,1,0,0,16,0";

constexpr const char* kSponsorChestTimeKey = "_GAME_SPONSOR_CHEST_TIME";
constexpr const char* kSponsorChestTimeDefault = "0;3600;14400;28800;43200";
constexpr const char* kFirstSponsorChestKey = "FirstSponsorChest";

// The refill ramp of the first chests, one step per chest added.
constexpr const char* kChestAddedKey = "ChestAdded";
constexpr const char* kNormalChestTimeKey = "_GAME_NORMAL_CHEST_TIME";
constexpr const char* kNormalChestTimeDefault = "0;1800;20;20;20;20;50;60;120;180;300;600;1200;1800;2700;3600;7200";

constexpr const char* kSparkingKey = "_GAME_CHEST_RESTORE_TIME_SPARKING";
constexpr int32_t kSparkingDefault = 43200;

struct RefillPair {
  int32_t rampFactor;
  const char* key;  // of the time after the ramp, and of the _MAX time unless it names its own
  int32_t defaultTime;
  const char* maxKey;
  int32_t maxDefaultTime;
  std::optional<EnumSkills> skill;  // the chest skill that shortens the time
  BonusType vipReduction;           // minutes off per point
};

constexpr RefillPair kLevel1{1, "_GAME_FREE_PACK_RESTORE_TIME_LEVEL_1", 7200, "_GAME_FREE_PACK_RESTORE_TIME_LEVEL_1",
                             7200, EnumSkills::NormalChestOpenTimeReduction, BonusType::ReductionChestTimeNormal};
constexpr RefillPair kLevel2{3, "_GAME_FREE_PACK_RESTORE_TIME_LEVEL_2", 21600, "_GAME_FREE_PACK_RESTORE_TIME_LEVEL_2",
                             21600, EnumSkills::BigChestOpenTimeReduction, BonusType::ReductionChestTimeBig};
constexpr RefillPair kSparking{6, kSparkingKey, kSparkingDefault, kSparkingKey, kSparkingDefault, std::nullopt,
                               BonusType::ReductionChestTimeBossSparkingGrand};
constexpr RefillPair kGrand{6, "_GAME_CHEST_RESTORE_TIME_GRAND", 43200, kSparkingKey, kSparkingDefault, std::nullopt,
                            BonusType::ReductionChestTimeBossSparkingGrand};
constexpr RefillPair kBoss{3, "_GAME_CHEST_RESTORE_TIME_BOSS", 21600, "_GAME_CHEST_RESTORE_TIME_BOSS", 21600,
                           std::nullopt, BonusType::ReductionChestTimeBossSparkingGrand};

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

int32_t MaxRefillTime(const RefillPair& pair, const char* key, int32_t defaultTime) {
  int64_t time = Int(key, defaultTime);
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
  const std::vector<int32_t> ramp = Tuning::SemicolonIntList(kNormalChestTimeKey, kNormalChestTimeDefault);
  if (added < static_cast<int64_t>(ramp.size()))
    return Engine::Mathf::SaturateToInt(static_cast<int64_t>(ramp[static_cast<size_t>(added)]) * pair.rampFactor);
  return MaxRefillTime(pair, pair.key, pair.defaultTime);
}

int32_t MaxRefillTime(const RefillPair& pair) { return MaxRefillTime(pair, pair.maxKey, pair.maxDefaultTime); }

}  // namespace

// ---- Chests and chest timers

std::vector<int32_t> PM_RemoteParameters::CHESTS_SAGA() { return Tuning::CommaIntList("_GAME_CHESTS_SAGA", kChestsSagaDefault); }
bool PM_RemoteParameters::CHAMPIONS_CHEST_ENABLED() { return Bool("_GAME_CHAMPIONS_CHEST_ENABLED", true); }
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK() { return Int("_GAME_CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK", 10); }
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_RESTORE_TIME() { return Int("_GAME_CHAMPIONS_CHEST_RESTORE_TIME", 86400); }

int32_t PM_RemoteParameters::SPONSOR_CHEST_TIME() {
  using Stage = Quenthal::EnumTutorialSponsorChest;
  const std::vector<int32_t> times = Tuning::SemicolonIntList(kSponsorChestTimeKey, kSponsorChestTimeDefault);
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
  return Tuning::EntryAt(times, index);
}

int32_t PM_RemoteParameters::SPONSOR_CHEST_CHANCE_MODIFIERS(int32_t index) {
  return Tuning::EntryAt(Tuning::SemicolonIntList("_GAME_SPONSOR_CHEST_CHANCE_MODIFIERS", "30;40;50;75"), index);
}

int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_GOLD() { return Int("_GAME_MAX_LEVEL_PER_CHEST_REWARD_GOLD", 60); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND() { return Int("_GAME_MAX_LEVEL_PER_CHEST_REWARD_DIAMOND", 40); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_ITEM() { return Int("_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEM", 40); }
int32_t PM_RemoteParameters::MAX_GOLD_FROM_CHEST() { return Int("_GAME_MAX_GOLD_FROM_CHEST", 24000); }
bool PM_RemoteParameters::SKINS_ENABLED() { return Bool("_GAME_SKINS_ENABLED", true); }
int32_t PM_RemoteParameters::CHEST_TIME_REDUCTION_FOR_AD() { return Int("_GAME_CHEST_TIME_REDUCTION_FOR_AD", 3600); }
float PM_RemoteParameters::BIG_CHEST_CHANCE() { return static_cast<float>(Int("_GAME_BIG_CHEST_CHANCE_IN_PVP", 30)); }
int32_t PM_RemoteParameters::SMALL_PACK_COST() { return Int("_GAME_SMALL_PACK_COST", 30); }
int32_t PM_RemoteParameters::BIG_PACK_COST() { return Int("_GAME_BIG_PACK_COST", 60); }
int32_t PM_RemoteParameters::BOSS_PACK_COST() { return Int("_GAME_BOSS_PACK_COST", 60); }
int32_t PM_RemoteParameters::SPARKING_PACK_COST() { return Int("_GAME_SPARKING_PACK_COST", 120); }
int32_t PM_RemoteParameters::GRAND_PACK_COST() { return Int("_GAME_GRAND_PACK_COST", 120); }
std::string PM_RemoteParameters::ARMORY_PACKS_PRICES() { return GET_REMOTE_PARAMETER_STRING("_GAME_ARMORY_PACKS_PRICES", "200;2500;50;250"); }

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

std::string PM_RemoteParameters::DIRECT_DEALS_PARAMS() {
  return GET_REMOTE_PARAMETER_STRING(
      "_GAME_DIRECT_DEALS_PARAMS",
      R"({"chanceForLegendary":30,"itemsQuantityCommonModifier":3.0,"itemsQuantityRareModifier":3.0,)"
      R"("itemsQuantityEpicModifier":2.0,"itemsQuantityLegendaryModifier":2.0,"priceInGoldChanceCommon":100,)"
      R"("priceInGoldChanceRare":100,"priceInGoldChanceEpic":50,"priceInGoldChanceLegendary":20,)"
      R"("priceInGoldSlotCommon":500,"priceInDiamondSlotCommon":25,"priceInGoldSlotRare":2000,)"
      R"("priceInDiamondSlotRare":100,"priceInGoldSlotEpic":4500,"priceInDiamondSlotEpic":200,)"
      R"("priceInGoldSlotLegendary":25000,"priceInDiamondSlotLegendary":500,"skinChance":30,)"
      R"("skinCostInDiamonds":150,"skinAmount":2,"priceInDiamondSlotResource":600,"priceInDiamondSlotBook":600,)"
      R"("resourceAmount":6,"booksAmount":3})");
}

int32_t PM_RemoteParameters::DIRECT_DEALS_TIME() { return Int("_GAME_DIRECT_DEALS_TIME", 86400); }

std::string PM_RemoteParameters::FRIEND_SHOP_PARAMS() {
  return GET_REMOTE_PARAMETER_STRING(
      "_GAME_FRIEND_SHOP_PARAMS",
      R"({"goldModifier":5,"goldPrice":25,"ticketAmount":1,"ticketPrice":25,"chestType":5,"chestPrice":100})");
}

std::string PM_RemoteParameters::DIAMOND_WHEEL_PARAMS() {
  return GET_REMOTE_PARAMETER_STRING("_GAME_DIAMOND_WHEEL_PARAMS",
                                     "5.0,5.0,4.0,3.0,30.0,3.0,1.0,1.0,1.0,1.0,1.0,3.0,1.0,200.0,150.0,1.0,1.0");
}

std::string PM_RemoteParameters::RUBY_WHEEL_PARAMS() {
  return GET_REMOTE_PARAMETER_STRING("_GAME_RUBY_WHEEL_PARAMS",
                                     "30.0,30.0,25.0,150.0,420.0,15.0,6.0,6.0,5,5,5,3,10,1000,500,50.0,4.0");
}

std::string PM_RemoteParameters::SPECIAL_OFFER_EVENT_PARAMS() {
  return GET_REMOTE_PARAMETER_STRING(
      "_GAME_SPECIAL_OFFER_EVENT_PARAMS",
      R"({"id":3,"iterator":-1,"graphicId":3,"maxTime":259200,"idSpecialOfferSpender1":23,)"
      R"("idSpecialOfferSpender2":24,"idSpecialOfferSpender3":25,"idSpecialOfferSpender4":26,)"
      R"("idSpecialOfferSpender5":27})");
}

bool PM_RemoteParameters::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES() { return Bool("_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES", true); }
int32_t PM_RemoteParameters::DOUBLE_OFFER_TIME() { return Int("_GAME_DOUBLE_OFFER_TIME", 120); }
int32_t PM_RemoteParameters::WELCOME_OFFER_SECONDS() { return Int("_GAME_WELCOME_OFFER_SECONDS", 86400); }
int32_t PM_RemoteParameters::WELCOME_OFFER_DIAMONDS() { return Int("_GAME_WELCOME_OFFER_DIAMONDS", 3000); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY() { return Int("_GAME_WELCOME_OFFER_CHEAPER_DIAMONDS", 300); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_GOLD_INSTANT() { return Int("_GAME_WELCOME_OFFER_CHEAPER_GOLD_INSTANT", 5000); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_GOLD() { return Int("_GAME_WELCOME_OFFER_CHEAPEST_GOLD", 5000); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_DIAMONDS() { return Int("_GAME_WELCOME_OFFER_CHEAPEST_DIAMONDS", 300); }
int32_t PM_RemoteParameters::SMART_OFFER_DIAMONDS() { return Int("_GAME_SMART_OFFER_DIAMONDS", 550); }
int32_t PM_RemoteParameters::INGAME_TIME_TO_NEXT_OFFER() { return Int("_GAME_INGAME_TIME_TO_NEXT_OFFER", 1800); }
int32_t PM_RemoteParameters::SPECIAL_OFFER_TIME_SECONDS() { return Int("_GAME_SPECIAL_OFFER_TIME_SECONDS", 7200); }
int32_t PM_RemoteParameters::SKIN_VALUE_IN_DIAMONDS() { return Int("_GAME_SKIN_VALUE_IN_DIAMONDS", 50); }
int32_t PM_RemoteParameters::SKIN_RANDOM_RUBIES_PRICE() { return Int("_GAME_SKIN_RANDOM_RUBIES_PRICE", 10); }
std::string PM_RemoteParameters::BOOSTS_PRICES() { return GET_REMOTE_PARAMETER_STRING("_GAME_BOOSTS_PRICES", "25;50;100"); }
std::string PM_RemoteParameters::BOOSTS_VALUES() { return GET_REMOTE_PARAMETER_STRING("_GAME_BOOSTS_VALUES", "20;35;75"); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_STANDARD() { return Tuning::CommaIntList("_GAME_TOKENS_SHOP_QUANTITIES_STANDARD", "1,3,9,20"); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_PREMIUM() { return Tuning::CommaIntList("_GAME_TOKENS_SHOP_QUANTITIES_PREMIUM", "1,3,9,20"); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_STANDARD() { return Tuning::CommaIntList("_GAME_TOKENS_SHOP_PRICES_STANDARD", "100,300,900,2000"); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_PREMIUM() { return Tuning::CommaIntList("_GAME_TOKENS_SHOP_PRICES_PREMIUM", "1,3,9,20"); }
int32_t PM_RemoteParameters::SWAP_INVENTORY_COST() { return Int("_GAME_SWAP_INVENTORY_COST", 1000); }
int32_t PM_RemoteParameters::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS() { return Int("_GAME_RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS", 250); }
int32_t PM_RemoteParameters::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS() { return Int("_GAME_RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS", 0); }
int32_t PM_RemoteParameters::RESTART_SKILLS_PRICE() { return Int("_GAME_RESTART_SKILLS_PRICE", 50); }
int32_t PM_RemoteParameters::TWO_HAND_CHARACTER_PRICE() { return Int("_GAME_TWO_HAND_CHARACTER_PRICE", 1900); }

std::vector<int32_t> PM_RemoteParameters::CHARACTERS_COST_AND_TYPE() {
  return Tuning::CommaIntList("_GAME_CHARACTERS_COST_AND_TYPE", "1000,1,1000,1,1000,1,1000,1,1000,1,5000,0");
}

float PM_RemoteParameters::INGOTS_QUANTITI_FOR_GOLD() { return Float("_GAME_INGOTS_QUANTITI_FOR_GOLD", 1.75f); }

// ---- Wallet caps and entry rewards

int32_t PM_RemoteParameters::MAX_CAP_DIAMONDS() { return Int("_GAME_MAX_CAP_DIAMONDS", 20000000); }
int32_t PM_RemoteParameters::MAX_CAP_RUBIES() { return Int("_GAME_MAX_CAP_RUBIES", 100000); }
float PM_RemoteParameters::MAX_CAP_GOLD() { return Float("_GAME_MAX_CAP_GOLD", 10000000000.0f); }
float PM_RemoteParameters::MAX_CAP_SKIP_TOKENS() { return static_cast<float>(Int("_GAME_MAX_CAP_SKIP_TOKENS", 1000000)); }
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_DAYS() { return Tuning::SemicolonIntList("_GAME_GEMS_FOR_ENTRY_DAYS", "3;7;14"); }
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_VALUE() { return Tuning::SemicolonIntList("_GAME_GEMS_FOR_ENTRY_VALUE", "25;50;100"); }
int32_t PM_RemoteParameters::BACK_DAY3_REWARD_GOLD() { return Int("_GAME_BACK_DAY3_REWARD_GOLD", 5000); }
int32_t PM_RemoteParameters::BACK_DAY7_REWARD_DIAMONDS() { return Int("_GAME_BACK_DAY7_REWARD_DIAMONDS", 250); }
bool PM_RemoteParameters::IS_BACK_DAY3_REWARD_ENABLED() { return Bool("_GAME_IS_BACK_DAY3_REWARD_ENABLED", false); }
bool PM_RemoteParameters::IS_BACK_DAY7_REWARD_ENABLED() { return Bool("_GAME_IS_BACK_DAY7_REWARD_ENABLED", false); }

}  // namespace PMBindings
