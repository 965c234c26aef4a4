// The named tuning values of modes, clans, advertising and app services.

#include <fmt/format.h>

#include <algorithm>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/TuningReads.h"
#include "engine/math/Mathf.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/RequestManager.h"

namespace PMBindings {
namespace {

using Tuning::Bool;
using Tuning::Float;
using Tuning::Int;

constexpr const char* kTowerQueueKey = "_GAME_SURVIVAL_TOWER_CLASS_QUEUE";
// 112 floors, classes 0 (WeaponShield) to 5 (Mage).
constexpr const char* kTowerQueueDefault =
    "0,1,2,3,4,5,2,4,0,5,1,3,4,5,1,3,2,0,5,3,4,0,2,1,3,4,5,1,2,0,1,4,2,0,3,5,1,0,2,5,4,3,0,1,2,3,4,5,2,4,0,5,1,3,4,5,"
    "1,3,2,0,5,3,4,0,2,1,3,4,5,1,2,0,1,4,2,0,3,5,0,1,2,3,4,5,2,4,0,5,1,3,4,5,1,3,2,0,5,3,4,0,1,2,3,4,5,0,3,2,4,5,0,1";
constexpr const char* kClanBossCostKey = "_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST";
constexpr float kClanBossCostDivider = 2.0f;

}  // namespace

// ---- Special events, survival tower, rankings, holidays

bool PM_RemoteParameters::SPECIAL_EVENTS_ENABLED() { return Bool("_GAME_SPECIAL_EVENTS_ENABLED", true); }
int32_t PM_RemoteParameters::SPECIAL_EVENTS_MAX_ID() { return Int("_GAME_SPECIAL_EVENTS_MAX_ID", 4); }
int32_t PM_RemoteParameters::SPECIAL_EVENT_TICKETS_LIMIT() { return Int("_GAME_SPECIALEVENTS_TICKETS_LIMIT", 5); }
int32_t PM_RemoteParameters::SPECIAL_EVENT_TICKETS_PER_COLLECT() { return Int("_GAME_SPECIALEVENTS_TICKETS_PER_COLLECT", 5); }
int32_t PM_RemoteParameters::SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS() { return Int("_GAME_SPECIALEVENTS_ENTRY_COST_IN_DIAMONDS", 100); }

PM_RemoteParameters::HolidaysType PM_RemoteParameters::HOLIDAYS_TYPE() {
  switch (Int("_GAME_HOLIDAYS_TYPE", 0)) {
    case 1: return HolidaysType::christmas;
    case 2: return HolidaysType::easter;
    default: return HolidaysType::none;
  }
}

std::vector<int32_t> PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE() {
  return Tuning::CommaIntList(kTowerQueueKey, kTowerQueueDefault);
}

int32_t PM_RemoteParameters::SURVIVAL_TOWER_FEE() { return Int("_GAME_SURVIVAL_TOWER_FEE", 200); }
int32_t PM_RemoteParameters::SURVIVAL_TOWER_FEE_GOLD() { return Int("_GAME_SURVIVAL_TOWER_FEE_GOLD", 50000); }
int32_t PM_RemoteParameters::SURVIVAL_TOWER_RESTORE_TIME() { return Int("_GAME_SURVIVAL_TOWER_RESTORE_TIME", 86400); }
int32_t PM_RemoteParameters::LEADERBOARDS_RECORDS() { return Int("_GAME_LEADERBOARDS_RECORDS", 100); }
int32_t PM_RemoteParameters::LEADERBOARDS_AVATAR_CACHE() { return Int("_GAME_LEADERBOARDS_AVATAR_CACHE", 25); }
bool PM_RemoteParameters::CHRISTMAS_MENU() { return Bool("_GAME_CHRISTMAS_MENU", false); }

// ---- Clans and friends

int32_t PM_RemoteParameters::CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER() { return Int("_GAME_CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER", 400); }

int32_t PM_RemoteParameters::CLAN_BOSS_FIGHT_DIAMOND_COST() {
  const auto& clan = Quenthal::ClanManager::myClan;
  if (Quenthal::RequestManager::bossSystemVersion() == 0 || !clan) return Int(kClanBossCostKey, 50);
  const int32_t diamonds = Quenthal::ClanViewRaidsController::getRaidDataRewards(clan->Boss.level).diamonds;
  const int64_t multiplier = std::max<int64_t>(1, 6 - 2 * static_cast<int64_t>(clan->paidFightsLeft));
  float divider = Float("_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER", kClanBossCostDivider);
  // A divider of 0 or below would make the price infinite or negative.
  if (!(divider > 0)) divider = kClanBossCostDivider;
  const int64_t cost = multiplier * Engine::Mathf::ToInt(static_cast<float>(diamonds) / divider);
  const int64_t step = cost >= 50 ? 10 : 5;
  return Engine::Mathf::SaturateToInt(cost / step * step);
}

std::string PM_RemoteParameters::CLAN_BOSS_REWARDS_DIAMONDS() {
  const char* key = Quenthal::RequestManager::bossSystemVersion() != 0 ? "_GAME_CLAN_BOSS_REWARDS_DIAMONDS_V2"
                                                                        : "_GAME_CLAN_BOSS_REWARDS_DIAMONDS";
  return GET_REMOTE_PARAMETER_STRING(key, CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT());
}

std::string PM_RemoteParameters::CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT() {
  return Quenthal::RequestManager::bossSystemVersion() != 0 ? "100;102;104;106;108" : "100;105;110;115;120";
}

bool PM_RemoteParameters::CLAN_WARS_DEACTIVATED(int32_t realm) {
  return Bool(fmt::format("_GAME_CLAN_WARS_DEACTIVATED_{:02}", realm), false);
}

int32_t PM_RemoteParameters::CREATE_CLAN_PRICE_DIAMONDS() { return Int("_GAME_CREATE_CLAN_PRICE_DIAMONDS", 1000); }
int32_t PM_RemoteParameters::CREATE_CLAN_PRICE_GOLD() { return Int("_GAME_CREATE_CLAN_PRICE_GOLD", 50000); }
int32_t PM_RemoteParameters::TEAM_MAX_POWER() { return Int("_GAME_TEAM_MAX_POWER", 50000); }
int32_t PM_RemoteParameters::MAX_CLAN_MEMBERS_AMOUNT() { return Int("_GAME_MAX_CLAN_MEMBERS_AMOUNT", 50); }
int32_t PM_RemoteParameters::JOIN_TO_CLAN_BRIBE() { return Int("_GAME_JOIN_TO_CLAN_BRIBE", 200); }
int32_t PM_RemoteParameters::CLAN_STATUE_BASE_AVG_HITS() { return Int("_GAME_CLAN_STATUE_BASE_AVG_HITS", 700); }
float PM_RemoteParameters::CLAN_STATUE_1_STAR_THRESHOLD() { return Float("_GAME_CLAN_STATUE_1_STAR_THRESHOLD", 0.9f); }
float PM_RemoteParameters::CLAN_STATUE_2_STAR_THRESHOLD() { return Float("_GAME_CLAN_STATUE_2_STAR_THRESHOLD", 0.6f); }
int32_t PM_RemoteParameters::MAX_FRIENDS() { return Int("_GAME_MAX_FRIENDS", 50); }
int32_t PM_RemoteParameters::VIP_LEVEL_IN_AVATAR_LIMIT() { return Int("_GAME_VIP_LEVEL_IN_AVATAR_LIMIT", 5); }

// ---- Advertising and free rewards

bool PM_RemoteParameters::MENU_ADS_ENABLED() { return Bool("GAME_MENU_ADS_ENABLED", true); }
int32_t PM_RemoteParameters::INTERSTITIALS_FREQUENCY() { return Int("_GAME_FREQUENCY_OF_INTERSTITIALS", 10); }
int32_t PM_RemoteParameters::ADS_RESTORE_TIME() { return Int("_GAME_ADS_RESTORE_TIME", 43200); }
int32_t PM_RemoteParameters::ADS_LIMIT() { return Int("_GAME_ADS_LIMIT", 10); }
int32_t PM_RemoteParameters::ADS_LIMIT_NO_PAYERS() { return Int("_GAME_ADS_LIMIT_NO_PAYERS", 15); }
int32_t PM_RemoteParameters::ADS_LIMIT_SHOP_PER_DAY() { return Int("_GAME_ADS_LIMIT_SHOP_PER_DAY", 20); }
int32_t PM_RemoteParameters::ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS() { return Int("_GAME_ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS", 50); }
int32_t PM_RemoteParameters::LIMITED_ADS_UNTIL_LEVEL() { return Int("_GAME_LIMITED_ADS_UNTIL_LEVEL", 20); }
int32_t PM_RemoteParameters::LIMITED_ADS_UNTIL_LEVEL_HI_TIER() { return Int("_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER", 40); }
int32_t PM_RemoteParameters::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL() { return Int("_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL", 20); }
int32_t PM_RemoteParameters::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER() { return Int("_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER", 40); }

std::string PM_RemoteParameters::TOP_TIER_COUNTRY() {
  // FR is listed twice in the shipped list; kept as it stands.
  return GET_REMOTE_PARAMETER_STRING("_GAME_TOP_TIER_COUNTRIES", "DE,US,FR,AU,CH,AT,NZ,LB,SA,FR,BE,SE,NL,DK");
}

bool PM_RemoteParameters::FREE_DIAMONDS_ENABLED() { return Bool("_GAME_BRIBES_ENABLED", false); }
int32_t PM_RemoteParameters::REWARD_VIDEO_DIAMONDS_TIER_1() { return Int("_GAME_REWARD_VIDEOFORCOINS_TIER_1", 5); }
int32_t PM_RemoteParameters::REWARD_VIDEO_DIAMONDS_TIER_2() { return Int("_GAME_REWARD_VIDEOFORCOINS_TIER_2", 10); }
int32_t PM_RemoteParameters::REWARD_FACEBOOK() { return Int("_GAME_REWARD_FACEBOOK", 10); }
int32_t PM_RemoteParameters::REWARD_RATE() { return Int("_GAME_REWARD_RATE", 0); }
bool PM_RemoteParameters::RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED() { return Bool("_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED", false); }

// ---- App services, notifications and realms

bool PM_RemoteParameters::USE_DAY_CHANGE_FROM_SERVER() { return Bool("_GAME_USE_DAY_CHANGE_FROM_SERVER", true); }
std::string PM_RemoteParameters::MAINTENANCE_TIME_UNTIL_UTC() { return GET_REMOTE_PARAMETER_STRING("_GAME_MAINTENANCE_TIME_UNTIL_UTC", ""); }
bool PM_RemoteParameters::IS_CHECKING_NEWEST_VERSION_ENABLED() { return Bool("_GAME_IS_CHECKING_NEWEST_VERSION_ENABLED", true); }
bool PM_RemoteParameters::NOTIFICATIONS_ENABLED() { return Bool("_GAME_NOTIFICATIONS_ENABLED", true); }
bool PM_RemoteParameters::ENTRY_NOTIFICATIONS_ENABLED() { return Bool("_GAME_ENTRY_NOTIFICATIONS_ENABLED", true); }
bool PM_RemoteParameters::VIP_NOTIFICATIONS_ENABLED() { return Bool("_GAME_VIP_NOTIFICATIONS_ENABLED", true); }
bool PM_RemoteParameters::SAFE_RATE_ME_POPUP() { return Bool("_GAME_SAFE_RATE_ME_POPUP_ENABLED", true); }
bool PM_RemoteParameters::DOWNLOAD_FAILD_POPUP() { return Bool("_GAME_DOWNLOAD_FAILD_POPUP", true); }
bool PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU() { return Bool("_GAME_TOUCH_EFFECT_IN_MAIN_MENU", true); }
bool PM_RemoteParameters::NO_VOICE_OVER() { return Bool("_GAME_NO_VOICE_OVER", false); }
bool PM_RemoteParameters::ENABLE_PROFILE_CHANGE() { return Bool("_GAME_ENABLE_PROFILE_CHANGE", false); }
bool PM_RemoteParameters::IS_REDEEM_CODES_ENABLED() { return Bool("_GAME_IS_REDEEM_CODES_ENABLED", false); }
std::string PM_RemoteParameters::PHOTON_APP_ID() { return GET_REMOTE_PARAMETER_STRING("_GAME_PHOTON_APP_ID", "3f0c9e7a-52b1-4d86-a0e4-7c19b2f6d835"); }
bool PM_RemoteParameters::OPLUX_CHECK_REWARD() { return Bool("_GAME_OPLUX_CHECK_REWARD", false); }
bool PM_RemoteParameters::ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS() { return Bool("_GAME_ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS", true); }
bool PM_RemoteParameters::ENABLED_PAID_REALM_CHANGE() { return Bool("_GAME_ENABLED_PAID_REALM_CHANGE", true); }
bool PM_RemoteParameters::ENABLE_REALM_PROTECTION() { return Bool("_GAME_ENABLE_REALM_PROTECTION", false); }
int32_t PM_RemoteParameters::REALM_PROTECTION_TIME() { return Int("_GAME_REALM_PROTECTION_TIME", 7776000); }
int32_t PM_RemoteParameters::TIME_TO_REALM_CHANGE() { return Int("_GAME_TIME_TO_REALM_CHANGE", -1); }

}  // namespace PMBindings
