// The named tuning values of modes, clans, advertising and app services.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/AdsTunables.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/ModesTunables.h"
#include "config/tuning/ServicesTunables.h"
#include "config/tuning/TuningReads.h"

namespace PMBindings {
namespace {

using namespace Tuning;

}  // namespace

// ---- Special events, survival tower, rankings, holidays

bool PM_RemoteParameters::SPECIAL_EVENTS_ENABLED() { return Read(Modes::SPECIAL_EVENTS_ENABLED); }
// The Modes:: qualifier is needed: inside a member of PM_RemoteParameters the bare name finds this
// function, not the descriptor. The id is read without looking at SPECIAL_EVENTS_ENABLED, so it
// still answers 4 by default while events are switched off, and a caller has to ask for both.
int32_t PM_RemoteParameters::SPECIAL_EVENTS_MAX_ID() { return Read(Modes::SPECIAL_EVENTS_MAX_ID); }
int32_t PM_RemoteParameters::SPECIAL_EVENT_TICKETS_LIMIT() { return Read(Modes::SPECIAL_EVENT_TICKETS_LIMIT); }
// Limit and collect size come from separate keys, and nothing here relates them. Both default to
// 5, so one collect equals the whole limit; keeping a collect within the limit is the caller's
// part.
int32_t PM_RemoteParameters::SPECIAL_EVENT_TICKETS_PER_COLLECT() { return Read(Modes::SPECIAL_EVENT_TICKETS_PER_COLLECT); }
// The remote number is passed on as it is: a zero or negative price would reach the caller
// unchanged.
int32_t PM_RemoteParameters::SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS() { return Read(Modes::SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS); }

// The number is mapped case by case instead of being cast, so a remote value without an
// enumerator, such as 7 or -1, never becomes a HolidaysType that other switches don't know. A new
// theme needs its own case here as well as its enumerator; until then its number reads as none.
PM_RemoteParameters::HolidaysType PM_RemoteParameters::HOLIDAYS_TYPE() {
  switch (Read(Modes::HOLIDAYS_TYPE)) {
    case 1: return HolidaysType::christmas;
    case 2: return HolidaysType::easter;
    // 0 has no case of its own and lands here together with the unknown numbers.
    default: return HolidaysType::none;
  }
}

// Returns a new vector by value on each call, so a loop over floors does better to keep the result
// than to call this per floor. The length follows the text of the key: index it by the returned
// size, not by the floor count of the default text.
std::vector<int32_t> PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE() { return CommaIntList(Modes::SURVIVAL_TOWER_CLASS_QUEUE); }

int32_t PM_RemoteParameters::SURVIVAL_TOWER_FEE() { return Read(Modes::SURVIVAL_TOWER_FEE); }
// The gold fee is a key of its own, not a conversion of SURVIVAL_TOWER_FEE: changing 200 there
// leaves 50000 here as it was.
int32_t PM_RemoteParameters::SURVIVAL_TOWER_FEE_GOLD() { return Read(Modes::SURVIVAL_TOWER_FEE_GOLD); }
int32_t PM_RemoteParameters::SURVIVAL_TOWER_RESTORE_TIME() { return Read(Modes::SURVIVAL_TOWER_RESTORE_TIME); }
int32_t PM_RemoteParameters::LEADERBOARDS_RECORDS() { return Read(Modes::LEADERBOARDS_RECORDS); }
// Read apart from LEADERBOARDS_RECORDS: by default 25 against 100 records, and raising the records
// does not raise this number with them.
int32_t PM_RemoteParameters::LEADERBOARDS_AVATAR_CACHE() { return Read(Modes::LEADERBOARDS_AVATAR_CACHE); }
// The chest values are plain numbers here, not EnumChestType: the caller converts them and has to
// cope with a number the enum lacks. With the defaults the bands in declaration order give chest
// 1, 50, 100 and 150 diamonds, then chest 3.
int32_t PM_RemoteParameters::HOPA_REWARD_CHEST_1() { return Read(Modes::HOPA_REWARD_CHEST_1); }
int32_t PM_RemoteParameters::HOPA_REWARD_DIAMONDS_1() { return Read(Modes::HOPA_REWARD_DIAMONDS_1); }
int32_t PM_RemoteParameters::HOPA_REWARD_DIAMONDS_2() { return Read(Modes::HOPA_REWARD_DIAMONDS_2); }
int32_t PM_RemoteParameters::HOPA_REWARD_DIAMONDS_3() { return Read(Modes::HOPA_REWARD_DIAMONDS_3); }
int32_t PM_RemoteParameters::HOPA_REWARD_CHEST_2() { return Read(Modes::HOPA_REWARD_CHEST_2); }

// Independent of HOLIDAYS_TYPE: a holiday type of 1 does not turn this on, and turning this on
// leaves the type at its own value.
bool PM_RemoteParameters::CHRISTMAS_MENU() { return Read(Modes::CHRISTMAS_MENU); }

// ---- Clans and friends

int32_t PM_RemoteParameters::CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER() { return Read(Clans::CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER); }

// CLAN_BOSS_FIGHT_DIAMOND_COST and the clan boss rewards read the player's
// clan: they are defined with the clans, in screens/clans/ClanBossPrices.cpp.

bool PM_RemoteParameters::CLAN_WARS_DEACTIVATED(int32_t realm) {
  // One key per realm: made here, so it has no descriptor.
  return GET_REMOTE_PARAMETER_BOOL(fmt::format("_GAME_CLAN_WARS_DEACTIVATED_{:02}", realm), false);
}

// The default of this and the other clan values is set in ClansTunables.h; a change of default
// belongs there, since these functions hold no numbers of their own. The diamond and gold prices
// are two independent keys.
int32_t PM_RemoteParameters::CREATE_CLAN_PRICE_DIAMONDS() { return Read(Clans::CREATE_CLAN_PRICE_DIAMONDS); }
int32_t PM_RemoteParameters::CREATE_CLAN_PRICE_GOLD() { return Read(Clans::CREATE_CLAN_PRICE_GOLD); }
int32_t PM_RemoteParameters::TEAM_MAX_POWER() { return Read(Clans::TEAM_MAX_POWER); }
int32_t PM_RemoteParameters::MAX_CLAN_MEMBERS_AMOUNT() { return Read(Clans::MAX_CLAN_MEMBERS_AMOUNT); }
int32_t PM_RemoteParameters::JOIN_TO_CLAN_BRIBE() { return Read(Clans::JOIN_TO_CLAN_BRIBE); }
int32_t PM_RemoteParameters::CLAN_STATUE_BASE_AVG_HITS() { return Read(Clans::CLAN_STATUE_BASE_AVG_HITS); }
// The return type should repeat the descriptor's type. An int32_t here would still compile for a
// float value, but would silently cut 0.5 to 0.
float PM_RemoteParameters::CLAN_STATUE_1_STAR_THRESHOLD() { return Read(Clans::CLAN_STATUE_1_STAR_THRESHOLD); }
// Not compared with the one-star threshold: that the two stand in a sensible order depends on the
// remote values.
float PM_RemoteParameters::CLAN_STATUE_2_STAR_THRESHOLD() { return Read(Clans::CLAN_STATUE_2_STAR_THRESHOLD); }
int32_t PM_RemoteParameters::MAX_FRIENDS() { return Read(Clans::MAX_FRIENDS); }
int32_t PM_RemoteParameters::VIP_LEVEL_IN_AVATAR_LIMIT() { return Read(Clans::VIP_LEVEL_IN_AVATAR_LIMIT); }
bool PM_RemoteParameters::MAILBOX_INVITING_ENABLE() { return Read(Clans::MAILBOX_INVITING_ENABLE); }

// ---- Advertising and free rewards

bool PM_RemoteParameters::MENU_ADS_ENABLED() { return Read(Ads::MENU_ADS_ENABLED); }
int32_t PM_RemoteParameters::INTERSTITIALS_FREQUENCY() { return Read(Ads::INTERSTITIALS_FREQUENCY); }
int32_t PM_RemoteParameters::ADS_RESTORE_TIME() { return Read(Ads::ADS_RESTORE_TIME); }
int32_t PM_RemoteParameters::ADS_LIMIT() { return Read(Ads::ADS_LIMIT); }
// This function does not look at the player. Whoever applies the limit decides between this value
// and ADS_LIMIT; the same holds for the two daily shop limits below.
int32_t PM_RemoteParameters::ADS_LIMIT_NO_PAYERS() { return Read(Ads::ADS_LIMIT_NO_PAYERS); }
int32_t PM_RemoteParameters::ADS_LIMIT_SHOP_PER_DAY() { return Read(Ads::ADS_LIMIT_SHOP_PER_DAY); }
int32_t PM_RemoteParameters::ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS() { return Read(Ads::ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS); }
int32_t PM_RemoteParameters::LIMITED_ADS_UNTIL_LEVEL() { return Read(Ads::LIMITED_ADS_UNTIL_LEVEL); }
// As with the ad limits, the choice between the plain and the HI_TIER level is made by the caller;
// neither function consults TOP_TIER_COUNTRY.
int32_t PM_RemoteParameters::LIMITED_ADS_UNTIL_LEVEL_HI_TIER() { return Read(Ads::LIMITED_ADS_UNTIL_LEVEL_HI_TIER); }
int32_t PM_RemoteParameters::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL() { return Read(Ads::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL); }
int32_t PM_RemoteParameters::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER() { return Read(Ads::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER); }

// The text is handed over unparsed, unlike SURVIVAL_TOWER_CLASS_QUEUE, so any splitting or
// comparing is up to the caller.
std::string PM_RemoteParameters::TOP_TIER_COUNTRY() { return Read(Ads::TOP_TIER_COUNTRY); }

bool PM_RemoteParameters::FREE_DIAMONDS_ENABLED() { return Read(Ads::FREE_DIAMONDS_ENABLED); }
// The reward amounts are not tied to FREE_DIAMONDS_ENABLED: they keep their values while that flag
// is off, so the flag has to be checked separately.
int32_t PM_RemoteParameters::REWARD_VIDEO_DIAMONDS_TIER_1() { return Read(Ads::REWARD_VIDEO_DIAMONDS_TIER_1); }
int32_t PM_RemoteParameters::REWARD_VIDEO_DIAMONDS_TIER_2() { return Read(Ads::REWARD_VIDEO_DIAMONDS_TIER_2); }
int32_t PM_RemoteParameters::REWARD_FACEBOOK() { return Read(Ads::REWARD_FACEBOOK); }
int32_t PM_RemoteParameters::REWARD_RATE() { return Read(Ads::REWARD_RATE); }
bool PM_RemoteParameters::RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED() { return Read(Ads::RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED); }

// ---- App services, notifications and realms

bool PM_RemoteParameters::USE_DAY_CHANGE_FROM_SERVER() { return Read(Services::USE_DAY_CHANGE_FROM_SERVER); }
// Answers the raw text, with no parsing into a time. The caller has to handle text that is empty
// or not a valid time.
std::string PM_RemoteParameters::MAINTENANCE_TIME_UNTIL_UTC() { return Read(Services::MAINTENANCE_TIME_UNTIL_UTC); }
bool PM_RemoteParameters::FORCE_REPLACE_NO_INTERNET() { return Read(Services::FORCE_REPLACE_NO_INTERNET); }
std::string PM_RemoteParameters::MAINTEANANCE_MESSAGE() { return Read(Services::MAINTEANANCE_MESSAGE); }
bool PM_RemoteParameters::IS_CHECKING_NEWEST_VERSION_ENABLED() { return Read(Services::IS_CHECKING_NEWEST_VERSION_ENABLED); }
bool PM_RemoteParameters::NOTIFICATIONS_ENABLED() { return Read(Services::NOTIFICATIONS_ENABLED); }
// Each notification flag stands alone: this one and the VIP one can be true while
// NOTIFICATIONS_ENABLED is false, so a caller that wants a master switch combines them itself.
bool PM_RemoteParameters::ENTRY_NOTIFICATIONS_ENABLED() { return Read(Services::ENTRY_NOTIFICATIONS_ENABLED); }
bool PM_RemoteParameters::VIP_NOTIFICATIONS_ENABLED() { return Read(Services::VIP_NOTIFICATIONS_ENABLED); }
bool PM_RemoteParameters::SAFE_RATE_ME_POPUP() { return Read(Services::SAFE_RATE_ME_POPUP); }
bool PM_RemoteParameters::DOWNLOAD_FAILD_POPUP() { return Read(Services::DOWNLOAD_FAILD_POPUP); }
bool PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU() { return Read(Services::TOUCH_EFFECT_IN_MAIN_MENU); }
bool PM_RemoteParameters::NO_VOICE_OVER() { return Read(Services::NO_VOICE_OVER); }
bool PM_RemoteParameters::ENABLE_PROFILE_CHANGE() { return Read(Services::ENABLE_PROFILE_CHANGE); }
bool PM_RemoteParameters::IS_REDEEM_CODES_ENABLED() { return Read(Services::IS_REDEEM_CODES_ENABLED); }
std::string PM_RemoteParameters::PHOTON_APP_ID() { return Read(Services::PHOTON_APP_ID); }
bool PM_RemoteParameters::OPLUX_CHECK_REWARD() { return Read(Services::OPLUX_CHECK_REWARD); }
bool PM_RemoteParameters::ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS() { return Read(Services::ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS); }
bool PM_RemoteParameters::ENABLED_PAID_REALM_CHANGE() { return Read(Services::ENABLED_PAID_REALM_CHANGE); }
bool PM_RemoteParameters::ENABLE_REALM_PROTECTION() { return Read(Services::ENABLE_REALM_PROTECTION); }
// Read without regard to ENABLE_REALM_PROTECTION: a non-zero time does not mean that protection is
// on.
int32_t PM_RemoteParameters::REALM_PROTECTION_TIME() { return Read(Services::REALM_PROTECTION_TIME); }
int32_t PM_RemoteParameters::TIME_TO_REALM_CHANGE() { return Read(Services::TIME_TO_REALM_CHANGE); }

}  // namespace PMBindings
