/*
 * Checks what the remote settings return for given document texts: their keys, defaults, types,
 * group B variants and the values computed from them. The tests write texts into the fake's
 * document and call the static properties, which see the change on the next call. A large table
 * covers the settings that can be checked one key at a time, while separate tests cover odd keys,
 * parsed lists and windows, and prices that depend on VIP or clan state. The group flag and that
 * game state outlive a single test, so the fixtures put them back in a fixed order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "combat/records/Enemies.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "screens/clans/ClanManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of Vector2. Without it a failed window comparison would not show readable coordinates.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace Engine

namespace {

using PMBindings::PM_RemoteParameters;
using P = PM_RemoteParameters;
using Value = std::variant<int32_t, float, bool, std::string>;

// The plug-in manager's remote texts, with no clan and no VIP manager unless
// a test makes them.
class Tuning : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a test that stopped while the group B flag was on does
  // not pass it to the next one.
  void TearDown() override {
    P::SetIsAB_B_User(false);
    Engine::RunWideState::Reset();
  }

  Quenthal::Testing::RemoteParametersFake plugins;
  // An alias of the fake's own texts, so an assignment here changes what the next property call
  // reads. It must stay declared after plugins, because members are initialised in the order of
  // declaration.
  Quenthal::Testing::RemoteParametersFake::Document& document = plugins.remote;
};

// Compares the type first and the value second. A property that returned the float 4 where the
// table has the int 4 fails here, even though the numbers are equal.
void ExpectValue(const Value& actual, const Value& expected) {
  // The assertion returns from this function on a mismatch, which keeps std::get below from
  // throwing on the wrong alternative.
  ASSERT_EQ(actual.index(), expected.index()) << "the property has another type";
  // Floats are compared with a small tolerance, since some are computed, such as 0.2 from the text
  // "20". The other types must match exactly.
  if (const float* f = std::get_if<float>(&expected))
    EXPECT_FLOAT_EQ(std::get<float>(actual), *f);
  else
    EXPECT_TRUE(actual == expected) << "got " << std::visit([](const auto& v) { return ::testing::PrintToString(v); }, actual)
                                    << ", expected " << std::visit([](const auto& v) { return ::testing::PrintToString(v); }, expected);
}

// One property with its expectations. The same text and expected value serve twice, once under the
// plain key and once under the variant key.
struct Row {
  const char* name;
  // A std::string rather than a char pointer, so that the test can append the variant suffix with
  // +.
  std::string key;
  Value byDefault;
  const char* text;  // put under the key
  // Not always the plain conversion of the text: HARDCORE_MODE_FROM_LEVEL turns "500" into 499,
  // BLOCK_DAMAGE_REDUCTION turns "20" into 0.2, and STORY_MODE_DAILY_FIGHTS_LIMIT_SUB turns "5"
  // into 1005.
  Value fromText;
  // Calls the property anew each time, so one row can be read before and after the document
  // changes.
  std::function<Value()> read;
};

// NAME serves both as the label, through #NAME, and as the property to call, so the two cannot
// drift apart. The literal's own type picks the alternative in Value: a float property needs 1.0f,
// as 1 would be an int and fail the type check. Expected strings are wrapped in S because a char
// pointer can also convert to bool.
#define ROW(NAME, KEY, DEFAULT, TEXT, FROM_TEXT) \
  Row { #NAME, KEY, Value{DEFAULT}, TEXT, Value{FROM_TEXT}, [] { return Value{P::NAME()}; } }
using S = std::string;

// Every named property with its key, type and default as the design lists
// them. Two pairs share a key on purpose: the colosseum opens with the
// potions, and the Skillsinger cooldown factor reads the Skillsinger health
// key with a default of its own.
std::vector<Row> Rows() {
  // In each row the expected value from the text differs from the default, so a property that
  // ignored its key would fail; keep that when adding rows. HOLIDAYS_TYPE needs a cast to int32_t
  // and CLAN_WARS_DEACTIVATED takes a realm number, so these two are written as a Row by hand
  // instead of through the macro. Decimal texts appear with a point and with a comma, as in
  // "0.001" and "0,003", since both are accepted.
  return {
      // Progression gates and hero rules
      ROW(QUICKFIGHT_UNLOCK_AT_LEVEL, "_GAME_QUICKFIGHT_UNLOCK_AT_LEVEL", 4, "7", 7),
      ROW(HEROVALLEY_UNLOCK_AT_LEVEL, "_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", 10, "12", 12),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_POTIONS, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS", 10, "30", 30),
      ROW(HERO_VALLEY_UNLOCK_COLOSSEUM, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS", 10, "30", 30),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS", 20, "21", 21),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS", 40, "41", 41),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS", 60, "61", 61),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER", 60, "62", 62),
      ROW(HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE, "_GAME_HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE", 120, "90", 90),
      ROW(SKINS_UNLOCK_AT_LEVEL, "_GAME_SKINS_UNLOCK_AT_LEVEL", 5, "6", 6),
      ROW(CLANS_INVITATION_AT_LEVEL, "_GAME_CLANS_INVITATION_AT_LEVEL", 13, "3", 3),
      ROW(SPECIAL_EVENTS_UNLOCK_AT_LEVEL, "_GAME_SPECIAL_EVENTS_UNLOCK_AT_LEVEL", 14, "15", 15),
      ROW(LEVEL_REQUIRED_GUILDS, "_GAME_LEVEL_REQUIRED_GUILDS", 20, "22", 22),
      ROW(LEVEL_REQUIRED_SURVIVAL_TOWER, "_GAME_LEVEL_REQUIRED_SURVIVAL_TOWER", 10, "11", 11),
      ROW(HARDCORE_MODE_FROM_LEVEL, "_GAME_HARDCORE_MODE_FROM_LEVEL", 899, "500", 499),
      ROW(SHOWHARDMODEINFOFROMLVL, "_GAME_SHOWHARDMODEINFOFROMLVL", 60, "120", 120),
      ROW(STORY_MODE_DAILY_FIGHTS_LIMIT, "_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT", 1000, "30", 30),
      ROW(STORY_MODE_DAILY_FIGHTS_LIMIT_SUB, "_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB", 2000, "5", 1005),
      ROW(DIAMONDS_ON_ARENA_LEVELS, "_GAME_DIAMONDS_ON_ARENA_LEVELS", false, "TRUE", true),
      ROW(USE_ONLY_ONE_CHARACTER, "_GAME_ONE_CHARACTER_CHOSE", true, "FALSE", false),
      ROW(DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY, "_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY", true, "false", false),
      ROW(BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER, "_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER", 10, "25", 25),
      ROW(ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED, "_GAME_ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED", true, "FALSE", false),
      ROW(GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER, "_GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER", 10, "4", 4),
      ROW(TUTORIAL_SKILLS_COUNT_REMAINDER, "_GAME_TUTORIAL_SKILLS_COUNT_REMAINDER", 2, "3", 3),
      ROW(TIME_TO_GENERATE_ENEMIES, "_GAME_TIME_TO_GENERATE_ENEMIES", 300, "60", 60),
      ROW(MAX_STAMINA, "_GAME_MAX_STAMINA", 50, "80", 80),
      ROW(STAMINA_RESTORE_TIME, "_GAME_STAMINA_RESTORE_TIME", 60, "90", 90),
      ROW(STAMINA_COST_TO_START_PVP, "_GAME_STAMINA_COST_TO_START_PVP", 10, "12", 12),
      ROW(STAMINA_COST_TO_START_LEVEL, "_GAME_STAMINA_COST_TO_START_LEVEL", 15, "16", 16),
      ROW(STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED, "_GAME_STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED", 10, "8", 8),
      ROW(LESS_STAMINA_PER_STARS, "_GAME_LESS_STAMINA_PER_STARS", 5, "2", 2),
      ROW(STAMINA_COST_TO_START_BOSS, "_GAME_STAMINA_COST_TO_START_BOSS", 20, "25", 25),
      // Fighters and fight modes
      ROW(IS_AUTOPLAY_MODE_ENABLED, "_GAME_IS_AUTOPLAY_MODE_ENABLED", true, "FALSE", false),
      ROW(NO_HURT_ANIMATIONS, "_GAME_NO_HURT_ANIMATIONS", true, "FALSE", false),
      ROW(ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION, "_GAME_ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION", 0.25f, "0,5", 0.5f),
      ROW(CHARACTER_MAX_POSSIBLE_STATS_HP, "_GAME_CHARACTER_MAX_POSSIBLE_STATS_HP", 75000000.0f, "1e8", 1e8f),
      ROW(CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE, "_GAME_CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE", 10000000.0f, "500", 500.0f),
      ROW(SKILL_LEVEL_LIMIT__DMG, "_GAME_SKILL_LEVEL_LIMIT__DMG", 500, "600", 600),
      ROW(SKILL_LEVEL_LIMIT__HEALTH, "_GAME_SKILL_LEVEL_LIMIT__HEALTH", 2500, "3000", 3000),
      ROW(BLOCK_DAMAGE_REDUCTION, "_GAME_BLOCK_DAMAGE_REDUCTION", 0.15f, "20", 0.2f),
      ROW(MYTHICSKILL_ASSASSIN_SHURIKENS, "_GAME_MYTHICSKILL_ASSASSIN_SHURIKENS", 6, "8", 8),
      ROW(MYTHICSKILL_REAPER_SPIKES, "_GAME_MYTHICSKILL_REAPER_SPIKES", 3, "4", 4),
      ROW(HARDCORE_MODE_LEVEL_THRESHOLD, "_GAME_HARDCORE_MODE_LEVEL_THRESHOLD", 60, "70", 70),
      ROW(HARDCORE_BASE_LEVEL_TRANSITION, "_GAME_HARDCORE_BASE_LEVEL_TRANSITION", 60, "50", 50),
      ROW(ENEMIES_POWER_HARDCORE_DMG, "_GAME_ENEMIES_POWER_HARDCORE_DMG", 0.0002f, "0.001", 0.001f),
      ROW(ENEMIES_POWER_HARDCORE_HP, "_GAME_ENEMIES_POWER_HARDCORE_HP", 0.0002f, "0,003", 0.003f),
      ROW(PATH_OF_GODS_USE_SPECIAL_RULE, "_GAME_PATH_OF_GODS_USE_SPECIAL_RULE", 1, "0", 0),
      ROW(REALTIME_PVP_DAMAGE_REDUCTION, "_GAME_REALTIME_PVP_DAMAGE_REDUCTION", 0.4f, "0.6", 0.6f),
      ROW(PVP_HP_MULTIPLIER, "_GAME_PVP_HP_MULTIPLIER", 1.0f, "2", 2.0f),
      ROW(PVP_XP_PERCENT_PER_WIN, "_GAME_PVP_XP_PERCENT_PER_WIN", 0.05f, "0.1", 0.1f),
      ROW(SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER, "_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 1.5f, "2", 2.0f),
      ROW(SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER, "_GAME_SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER", 1.75f, "3", 3.0f),
      ROW(SPECIAL_EVENT_SKILLSINGER_CD_DECREASE, "_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 0.3f, "2", 2.0f),
      ROW(SPECIAL_EVENT_SUMO_CD_DECREASE, "_GAME_SPECIAL_EVENT_SUMO_CD_DECREASE", 0.5f, "0.7", 0.7f),
      ROW(SURVIVAL_TOWER_HP_MULTIPLIER, "_GAME_SURVIVAL_TOWER_HP_MULTIPLIER", 1.0f, "1.5", 1.5f),
      ROW(SURVIVAL_TOWER_XP_PERCENT_PER_WIN, "_GAME_SURVIVAL_TOWER_XP_PERCENT_PER_WIN", 0.15f, "0.2", 0.2f),
      ROW(CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION, "_GAME_CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION", 0.2f, "0.3", 0.3f),
      // PvP, matchmaking and leagues
      ROW(PVP_MODIFICATOR_PER_WIN_STREAK, "_GAME_PVP_MODIFICATOR_PER_WIN_STREAK", 0.05f, "0.1", 0.1f),
      ROW(PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD, "_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD", 1.5f, "2", 2.0f),
      ROW(PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE, "_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE", 10.0f, "5", 5.0f),
      ROW(PVP_OPPONENTS_POOL, "_GAME_PVP_OPPONENTS_POOL", 15, "20", 20),
      ROW(PVP_OPPONENTS_POOL_MIN, "_GAME_PVP_OPPONENTS_POOL_MIN", 15, "5", 5),
      ROW(MATCHMAKING_PVP_VS_BOT_ONLY, "_GAME_MATCHMAKING_PVP_VS_BOT_ONLY", true, "FALSE", false),
      ROW(MATCHMAKING_MAX_AVAILABLE_PING, "_GAME_MAX_AVAILABLE_PING", 100, "150", 150),
      ROW(PVP_GAMES_LIMIT_ENABLED, "_GAME_PVP_GAMES_LIMIT_ENABLED", true, "FALSE", false),
      ROW(PVP_GAMES_LIMIT_ONLY_WINS, "_GAME_PVP_GAMES_LIMIT_ONLY_WINS", false, "TRUE", true),
      ROW(PVP_GAMES_LIMIT_BASE, "_GAME_PVP_GAMES_LIMIT_BASE", 50, "40", 40),
      ROW(PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE, "_GAME_PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE", 10, "5", 5),
      ROW(PVP_GAMES_LIMIT_MAX, "_GAME_PVP_GAMES_LIMIT_MAX", 50, "70", 70),
      ROW(POG_GAMES_LIMIT_BASE, "_GAME_POG_GAMES_LIMIT_BASE", 3, "4", 4),
      ROW(POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE, "_GAME_POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE", 1, "2", 2),
      ROW(POG_GAMES_LIMIT_MAX, "_GAME_POG_GAMES_LIMIT_MAX", 3, "5", 5),
      ROW(REWARDS_FOR_RESETTING_TROPHIES, "_GAME_REWARDS_FOR_RESETTING_TROPHIES",
          S(R"({"1000":100,"1500":250,"2000":500,"3000":1000,"4000":1500,"5000":2000,"10000":2500})"),
          R"({"500":10})", S(R"({"500":10})")),
      // Special events, survival tower, rankings and holidays
      ROW(SPECIAL_EVENTS_ENABLED, "_GAME_SPECIAL_EVENTS_ENABLED", true, "FALSE", false),
      ROW(SPECIAL_EVENTS_MAX_ID, "_GAME_SPECIAL_EVENTS_MAX_ID", 4, "6", 6),
      ROW(SPECIAL_EVENT_TICKETS_LIMIT, "_GAME_SPECIALEVENTS_TICKETS_LIMIT", 5, "8", 8),
      ROW(SPECIAL_EVENT_TICKETS_PER_COLLECT, "_GAME_SPECIALEVENTS_TICKETS_PER_COLLECT", 5, "3", 3),
      ROW(SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS, "_GAME_SPECIALEVENTS_ENTRY_COST_IN_DIAMONDS", 100, "150", 150),
      ROW(SURVIVAL_TOWER_FEE, "_GAME_SURVIVAL_TOWER_FEE", 200, "250", 250),
      ROW(SURVIVAL_TOWER_FEE_GOLD, "_GAME_SURVIVAL_TOWER_FEE_GOLD", 50000, "1000", 1000),
      ROW(SURVIVAL_TOWER_RESTORE_TIME, "_GAME_SURVIVAL_TOWER_RESTORE_TIME", 86400, "3600", 3600),
      ROW(LEADERBOARDS_RECORDS, "_GAME_LEADERBOARDS_RECORDS", 100, "50", 50),
      ROW(LEADERBOARDS_AVATAR_CACHE, "_GAME_LEADERBOARDS_AVATAR_CACHE", 25, "10", 10),
      Row{"HOLIDAYS_TYPE", "_GAME_HOLIDAYS_TYPE", Value{0}, "2", Value{2},
          [] { return Value{static_cast<int32_t>(P::HOLIDAYS_TYPE())}; }},
      ROW(CHRISTMAS_MENU, "_GAME_CHRISTMAS_MENU", false, "TRUE", true),
      // Clans and friends (the boss fight price: no clan, so the flat one)
      ROW(CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER, "_GAME_CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER", 400, "500", 500),
      ROW(CLAN_BOSS_FIGHT_DIAMOND_COST, "_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST", 50, "60", 60),
      ROW(CLAN_BOSS_REWARDS_DIAMONDS, "_GAME_CLAN_BOSS_REWARDS_DIAMONDS_V2", S("100;102;104;106;108"), "1;2;3;4;5",
          S("1;2;3;4;5")),
      Row{"CLAN_WARS_DEACTIVATED(7)", "_GAME_CLAN_WARS_DEACTIVATED_07", Value{false}, "TRUE", Value{true},
          [] { return Value{P::CLAN_WARS_DEACTIVATED(7)}; }},
      ROW(CREATE_CLAN_PRICE_DIAMONDS, "_GAME_CREATE_CLAN_PRICE_DIAMONDS", 1000, "900", 900),
      ROW(CREATE_CLAN_PRICE_GOLD, "_GAME_CREATE_CLAN_PRICE_GOLD", 50000, "40000", 40000),
      ROW(TEAM_MAX_POWER, "_GAME_TEAM_MAX_POWER", 50000, "60000", 60000),
      ROW(MAX_CLAN_MEMBERS_AMOUNT, "_GAME_MAX_CLAN_MEMBERS_AMOUNT", 50, "30", 30),
      ROW(JOIN_TO_CLAN_BRIBE, "_GAME_JOIN_TO_CLAN_BRIBE", 200, "0", 0),
      ROW(CLAN_STATUE_BASE_AVG_HITS, "_GAME_CLAN_STATUE_BASE_AVG_HITS", 700, "800", 800),
      ROW(CLAN_STATUE_1_STAR_THRESHOLD, "_GAME_CLAN_STATUE_1_STAR_THRESHOLD", 0.9f, "0.8", 0.8f),
      ROW(CLAN_STATUE_2_STAR_THRESHOLD, "_GAME_CLAN_STATUE_2_STAR_THRESHOLD", 0.6f, "0.5", 0.5f),
      ROW(MAX_FRIENDS, "_GAME_MAX_FRIENDS", 50, "100", 100),
      ROW(VIP_LEVEL_IN_AVATAR_LIMIT, "_GAME_VIP_LEVEL_IN_AVATAR_LIMIT", 5, "3", 3),
      // Advertising and free rewards
      ROW(MENU_ADS_ENABLED, "GAME_MENU_ADS_ENABLED", true, "FALSE", false),
      ROW(INTERSTITIALS_FREQUENCY, "_GAME_FREQUENCY_OF_INTERSTITIALS", 10, "4", 4),
      ROW(ADS_RESTORE_TIME, "_GAME_ADS_RESTORE_TIME", 43200, "3600", 3600),
      ROW(ADS_LIMIT, "_GAME_ADS_LIMIT", 10, "12", 12),
      ROW(ADS_LIMIT_NO_PAYERS, "_GAME_ADS_LIMIT_NO_PAYERS", 15, "16", 16),
      ROW(ADS_LIMIT_SHOP_PER_DAY, "_GAME_ADS_LIMIT_SHOP_PER_DAY", 20, "21", 21),
      ROW(ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS, "_GAME_ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS", 50, "51", 51),
      ROW(LIMITED_ADS_UNTIL_LEVEL, "_GAME_LIMITED_ADS_UNTIL_LEVEL", 20, "25", 25),
      ROW(LIMITED_ADS_UNTIL_LEVEL_HI_TIER, "_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER", 40, "45", 45),
      ROW(LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL, "_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL", 20, "26", 26),
      ROW(LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER, "_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER", 40,
          "46", 46),
      ROW(TOP_TIER_COUNTRY, "_GAME_TOP_TIER_COUNTRIES", S("DE,US,FR,AU,CH,AT,NZ,LB,SA,FR,BE,SE,NL,DK"), "PL,CZ",
          S("PL,CZ")),
      ROW(FREE_DIAMONDS_ENABLED, "_GAME_BRIBES_ENABLED", false, "TRUE", true),
      ROW(REWARD_VIDEO_DIAMONDS_TIER_1, "_GAME_REWARD_VIDEOFORCOINS_TIER_1", 5, "6", 6),
      ROW(REWARD_VIDEO_DIAMONDS_TIER_2, "_GAME_REWARD_VIDEOFORCOINS_TIER_2", 10, "11", 11),
      ROW(REWARD_FACEBOOK, "_GAME_REWARD_FACEBOOK", 10, "15", 15),
      ROW(REWARD_RATE, "_GAME_REWARD_RATE", 0, "5", 5),
      ROW(RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED, "_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED", false, "TRUE", true),
      // App services, notifications and realms
      ROW(USE_DAY_CHANGE_FROM_SERVER, "_GAME_USE_DAY_CHANGE_FROM_SERVER", true, "FALSE", false),
      ROW(MAINTENANCE_TIME_UNTIL_UTC, "_GAME_MAINTENANCE_TIME_UNTIL_UTC", S(""), "2026-12-28 06:00:00",
          S("2026-12-28 06:00:00")),
      ROW(FORCE_REPLACE_NO_INTERNET, "_GAME_FORCE_REPLACE_NO_INTERNET", false, "TRUE", true),
      ROW(MAINTEANANCE_MESSAGE, "_GAME_MAINTEANANCE_MESSAGE", S("The server is under maintenance, please come back later."),
          "Back at noon", S("Back at noon")),
      ROW(IS_CHECKING_NEWEST_VERSION_ENABLED, "_GAME_IS_CHECKING_NEWEST_VERSION_ENABLED", true, "FALSE", false),
      ROW(NOTIFICATIONS_ENABLED, "_GAME_NOTIFICATIONS_ENABLED", true, "FALSE", false),
      ROW(ENTRY_NOTIFICATIONS_ENABLED, "_GAME_ENTRY_NOTIFICATIONS_ENABLED", true, "FALSE", false),
      ROW(VIP_NOTIFICATIONS_ENABLED, "_GAME_VIP_NOTIFICATIONS_ENABLED", true, "FALSE", false),
      ROW(SAFE_RATE_ME_POPUP, "_GAME_SAFE_RATE_ME_POPUP_ENABLED", true, "FALSE", false),
      ROW(DOWNLOAD_FAILD_POPUP, "_GAME_DOWNLOAD_FAILD_POPUP", true, "FALSE", false),
      ROW(TOUCH_EFFECT_IN_MAIN_MENU, "_GAME_TOUCH_EFFECT_IN_MAIN_MENU", true, "FALSE", false),
      ROW(NO_VOICE_OVER, "_GAME_NO_VOICE_OVER", false, "TRUE", true),
      ROW(ENABLE_PROFILE_CHANGE, "_GAME_ENABLE_PROFILE_CHANGE", false, "TRUE", true),
      ROW(IS_REDEEM_CODES_ENABLED, "_GAME_IS_REDEEM_CODES_ENABLED", false, "TRUE", true),
      ROW(PHOTON_APP_ID, "_GAME_PHOTON_APP_ID", S("3f0c9e7a-52b1-4d86-a0e4-7c19b2f6d835"), "another-app", S("another-app")),
      ROW(OPLUX_CHECK_REWARD, "_GAME_OPLUX_CHECK_REWARD", false, "TRUE", true),
      ROW(ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS, "_GAME_ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS", true, "FALSE", false),
      ROW(ENABLED_PAID_REALM_CHANGE, "_GAME_ENABLED_PAID_REALM_CHANGE", true, "FALSE", false),
      ROW(ENABLE_REALM_PROTECTION, "_GAME_ENABLE_REALM_PROTECTION", false, "TRUE", true),
      ROW(REALM_PROTECTION_TIME, "_GAME_REALM_PROTECTION_TIME", 7776000, "86400", 86400),
      ROW(TIME_TO_REALM_CHANGE, "_GAME_TIME_TO_REALM_CHANGE", -1, "600", 600),
      // Chests (the computed refill times and the lists are tested with the economy)
      ROW(CHAMPIONS_CHEST_ENABLED, "_GAME_CHAMPIONS_CHEST_ENABLED", true, "FALSE", false),
      ROW(CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK, "_GAME_CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK", 10, "7", 7),
      ROW(CHAMPIONS_CHEST_RESTORE_TIME, "_GAME_CHAMPIONS_CHEST_RESTORE_TIME", 86400, "3600", 3600),
      ROW(MAX_LEVEL_PER_CHEST_REWARD_GOLD, "_GAME_MAX_LEVEL_PER_CHEST_REWARD_GOLD", 60, "70", 70),
      ROW(MAX_LEVEL_PER_CHEST_REWARD_DIAMOND, "_GAME_MAX_LEVEL_PER_CHEST_REWARD_DIAMOND", 40, "45", 45),
      ROW(MAX_LEVEL_PER_CHEST_REWARD_ITEM, "_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEM", 40, "50", 50),
      ROW(MAX_GOLD_FROM_CHEST, "_GAME_MAX_GOLD_FROM_CHEST", 24000, "30000", 30000),
      ROW(SKINS_ENABLED, "_GAME_SKINS_ENABLED", true, "FALSE", false),
      ROW(CHEST_TIME_REDUCTION_FOR_AD, "_GAME_CHEST_TIME_REDUCTION_FOR_AD", 3600, "1800", 1800),
      ROW(BIG_CHEST_CHANCE, "_GAME_BIG_CHEST_CHANCE_IN_PVP", 30.0f, "45", 45.0f),
      ROW(SMALL_PACK_COST, "_GAME_SMALL_PACK_COST", 30, "31", 31),
      ROW(BIG_PACK_COST, "_GAME_BIG_PACK_COST", 60, "61", 61),
      ROW(BOSS_PACK_COST, "_GAME_BOSS_PACK_COST", 60, "62", 62),
      ROW(SPARKING_PACK_COST, "_GAME_SPARKING_PACK_COST", 120, "121", 121),
      ROW(GRAND_PACK_COST, "_GAME_GRAND_PACK_COST", 120, "122", 122),
      ROW(ARMORY_PACKS_PRICES, "_GAME_ARMORY_PACKS_PRICES", S("200;2500;50;250"), "1;2;3;4", S("1;2;3;4")),
      // Shop, offers and prices
      ROW(DIRECT_DEALS_TIME, "_GAME_DIRECT_DEALS_TIME", 86400, "43200", 43200),
      ROW(DIAMOND_WHEEL_PARAMS, "_GAME_DIAMOND_WHEEL_PARAMS",
          S("5.0,5.0,4.0,3.0,30.0,3.0,1.0,1.0,1.0,1.0,1.0,3.0,1.0,200.0,150.0,1.0,1.0"), "1,2", S("1,2")),
      ROW(RUBY_WHEEL_PARAMS, "_GAME_RUBY_WHEEL_PARAMS",
          S("30.0,30.0,25.0,150.0,420.0,15.0,6.0,6.0,5,5,5,3,10,1000,500,50.0,4.0"), "3,4", S("3,4")),
      ROW(SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES, "_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES", true,
          "FALSE", false),
      ROW(DOUBLE_OFFER_TIME, "_GAME_DOUBLE_OFFER_TIME", 120, "60", 60),
      ROW(WELCOME_OFFER_SECONDS, "_GAME_WELCOME_OFFER_SECONDS", 86400, "7200", 7200),
      ROW(WELCOME_OFFER_DIAMONDS, "_GAME_WELCOME_OFFER_DIAMONDS", 3000, "2000", 2000),
      ROW(WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY, "_GAME_WELCOME_OFFER_CHEAPER_DIAMONDS", 300, "200", 200),
      ROW(WELCOME_OFFER_CHEAPER_GOLD_INSTANT, "_GAME_WELCOME_OFFER_CHEAPER_GOLD_INSTANT", 5000, "4000", 4000),
      ROW(WELCOME_OFFER_CHEAPEST_GOLD, "_GAME_WELCOME_OFFER_CHEAPEST_GOLD", 5000, "4500", 4500),
      ROW(WELCOME_OFFER_CHEAPEST_DIAMONDS, "_GAME_WELCOME_OFFER_CHEAPEST_DIAMONDS", 300, "250", 250),
      ROW(SMART_OFFER_DIAMONDS, "_GAME_SMART_OFFER_DIAMONDS", 550, "500", 500),
      ROW(INGAME_TIME_TO_NEXT_OFFER, "_GAME_INGAME_TIME_TO_NEXT_OFFER", 1800, "900", 900),
      ROW(SPECIAL_OFFER_TIME_SECONDS, "_GAME_SPECIAL_OFFER_TIME_SECONDS", 7200, "3600", 3600),
      ROW(SKIN_VALUE_IN_DIAMONDS, "_GAME_SKIN_VALUE_IN_DIAMONDS", 50, "75", 75),
      ROW(SKIN_RANDOM_RUBIES_PRICE, "_GAME_SKIN_RANDOM_RUBIES_PRICE", 10, "12", 12),
      ROW(BOOSTS_PRICES, "_GAME_BOOSTS_PRICES", S("25;50;100"), "1;2;3", S("1;2;3")),
      ROW(BOOSTS_VALUES, "_GAME_BOOSTS_VALUES", S("20;35;75"), "4;5;6", S("4;5;6")),
      ROW(SWAP_INVENTORY_COST, "_GAME_SWAP_INVENTORY_COST", 1000, "900", 900),
      ROW(RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS, "_GAME_RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS", 250, "200", 200),
      ROW(RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS, "_GAME_RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS", 0, "100", 100),
      ROW(RESTART_SKILLS_PRICE, "_GAME_RESTART_SKILLS_PRICE", 50, "40", 40),
      ROW(TWO_HAND_CHARACTER_PRICE, "_GAME_TWO_HAND_CHARACTER_PRICE", 1900, "1500", 1500),
      ROW(INGOTS_QUANTITI_FOR_GOLD, "_GAME_INGOTS_QUANTITI_FOR_GOLD", 1.75f, "2,5", 2.5f),
      // Wallet caps and entry rewards
      ROW(MAX_CAP_DIAMONDS, "_GAME_MAX_CAP_DIAMONDS", 20000000, "1000", 1000),
      ROW(MAX_CAP_RUBIES, "_GAME_MAX_CAP_RUBIES", 100000, "500", 500),
      ROW(MAX_CAP_GOLD, "_GAME_MAX_CAP_GOLD", 10000000000.0f, "1e6", 1000000.0f),
      ROW(MAX_CAP_SKIP_TOKENS, "_GAME_MAX_CAP_SKIP_TOKENS", 1000000.0f, "20", 20.0f),
      ROW(BACK_DAY3_REWARD_GOLD, "_GAME_BACK_DAY3_REWARD_GOLD", 5000, "6000", 6000),
      ROW(BACK_DAY7_REWARD_DIAMONDS, "_GAME_BACK_DAY7_REWARD_DIAMONDS", 250, "300", 300),
      ROW(IS_BACK_DAY3_REWARD_ENABLED, "_GAME_IS_BACK_DAY3_REWARD_ENABLED", false, "TRUE", true),
      ROW(IS_BACK_DAY7_REWARD_ENABLED, "_GAME_IS_BACK_DAY7_REWARD_ENABLED", false, "TRUE", true),
  };
}

// Takes each row through three documents: an empty one, one with the plain key, and one with just
// the variant key. MAX_STAMINA, for example, gives 50, then 80, then 80 again as group B.
TEST_F(Tuning, EveryPropertyReadsItsKeyWithItsDefaultAndGroupBsVariant) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    // The row before leaves its variant entry behind, so each row starts from an empty document.
    document.clear();
    ExpectValue(row.read(), row.byDefault);
    // The group B flag is still off here, so this read shows the plain key working by itself.
    document[row.key] = row.text;
    ExpectValue(row.read(), row.fromText);
    // Group B with only the variant present reads it too.
    document = {{row.key + P::VariantSuffix, row.text}};
    // The plain entry has been replaced by now, so the expected value can come only from the
    // variant key. If the suffix were not applied, the default would come back instead.
    P::SetIsAB_B_User(true);
    ExpectValue(row.read(), row.fromText);
    // Switched off again so that the next row's plain read is made outside group B.
    P::SetIsAB_B_User(false);
  }
}

// Each text below would change the result if its key were the one read, so getting the default
// back proves that the property uses another spelling. Correcting a key in the code to the more
// regular form would break these checks.
TEST_F(Tuning, OddKeysAreReadAsTheDocumentSpellsThem) {
  // Near-miss spellings of the odd keys change nothing.
  document = {{"_GAME_MENU_ADS_ENABLED", "FALSE"},
              {"_GAME_GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER", "1"},
              {"_GAME_PVP_LEVEL_MATCHING_OPPONENTS", "1;2"},
              {"_GAME_HERO_VALLEY_UNLOCK_COLOSSEUM", "99"},
              {"_GAME_SPECIAL_EVENT_SKILLSINGER_CD_DECREASE", "9"},
              {"_GAME_CLAN_WARS_DEACTIVATED_7", "TRUE"}};
  // The key that counts is GAME_MENU_ADS_ENABLED, without the leading underscore.
  EXPECT_TRUE(P::MENU_ADS_ENABLED());
  // The real key starts with _GAMES_, not with _GAME_GAMES_.
  EXPECT_EQ(P::GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER(), 10);
  // The window is read from _PVP_LEVEL_MATCHING_OPPONENTS, which has no _GAME part, so "1;2" is
  // not seen and the default stays.
  EXPECT_EQ(P::PVP_LEVEL_MATCHING_OPPONENTS(), Engine::Vector2(10, 20));
  // This gate has no key of its own. It follows _GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS, which is
  // absent here, so 99 has no effect.
  EXPECT_EQ(P::HERO_VALLEY_UNLOCK_COLOSSEUM(), 10);
  // The factor is read from the HP multiplier's key, so the 9 under its own name is ignored.
  // Setting the HP multiplier remotely therefore changes this factor as well.
  EXPECT_FLOAT_EQ(P::SPECIAL_EVENT_SKILLSINGER_CD_DECREASE(), 0.3f);
  // A realm below ten is padded to two digits: realm 7 reads the key ending in _07, and the one
  // ending in _7 is not found.
  EXPECT_FALSE(P::CLAN_WARS_DEACTIVATED(7));
  // Realms of two digits and more are written as they are.
  document = {{"_GAME_CLAN_WARS_DEACTIVATED_12", "TRUE"}, {"_GAME_CLAN_WARS_DEACTIVATED_123", "TRUE"}};
  EXPECT_TRUE(P::CLAN_WARS_DEACTIVATED(12));
  EXPECT_TRUE(P::CLAN_WARS_DEACTIVATED(123));
  // Realm 1 reads the key ending in _01. The entries for 12 and 123 begin with the same digit but
  // must not count for it.
  EXPECT_FALSE(P::CLAN_WARS_DEACTIVATED(1));
}

TEST_F(Tuning, BlockReductionIsAWholePercentage) {
  // The text is a percentage read as a whole number and then divided by 100. "7.5" and "7,5" are
  // not whole numbers, so the default of 15 applies and gives 0.15; cutting them to 7 would give
  // 0.07. The ends of the range, 0 and 100, give exactly 0 and 1.
  for (const auto& [text, factor] : std::vector<std::pair<const char*, float>>{
           {"15", 0.15f}, {"7.5", 0.15f}, {"7,5", 0.15f}, {"0", 0.0f}, {"100", 1.0f}}) {
    document["_GAME_BLOCK_DAMAGE_REDUCTION"] = text;
    EXPECT_FLOAT_EQ(P::BLOCK_DAMAGE_REDUCTION(), factor) << text;
  }
}

TEST_F(Tuning, StoryLimitsAddTheWholeVipBonus) {
  // Created before the manager is asked for. As a local it is also gone before TearDown resets the
  // run-wide state, the same order that BossFightPrice keeps by hand.
  Engine::TestHost host;
  Quenthal::VipManager* vip = Quenthal::VipManager::Instance();
  EXPECT_EQ(P::STORY_MODE_DAILY_FIGHTS_LIMIT(), 1000) << "the bonus is 0 before the VIP data comes";
  // Only the whole part of the bonus counts: 2.9 adds 2, so the limits become 1002 and 2002.
  // Rounding to the nearest number would give 1003.
  vip->bonuses[Quenthal::BonusType::StoryModeDailyFightLimit] = 2.9f;
  EXPECT_EQ(P::STORY_MODE_DAILY_FIGHTS_LIMIT(), 1002);
  EXPECT_EQ(P::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB(), 2002);
  // A level without the benefit (a data set with fewer kinds) adds nothing.
  vip->bonuses.clear();
  // Getting 1000 again also shows that the bonus is looked up on each call and not kept from the
  // earlier reads.
  EXPECT_EQ(P::STORY_MODE_DAILY_FIGHTS_LIMIT(), 1000);
}

// The text is two whole numbers with a semicolon between them. If either is missing or not whole,
// the entire default window of 10 to 20 is used, never a mix of one parsed and one default number.
TEST_F(Tuning, LevelWindowNeedsTwoWholeNumbers) {
  struct Case {
    const char* text;  // null: absent
    Engine::Vector2 window;
    // Separates the two ways to the default window: an absent text is normal and stays quiet,
    // while a text that cannot be read must be reported.
    bool warns;
  };
  // Spaces around the numbers are accepted, and so is a second number below the first, as in 5 and
  // -3: the reader does not check their order. Parts after the second are ignored even when they
  // are not numbers, so "5;30;x" still gives 5 and 30. A comma does not separate, which leaves
  // "5,30" without a second number.
  const Case cases[] = {
      {nullptr, {10, 20}, false}, {"", {10, 20}, false},     {"5;30", {5, 30}, false}, {" 5 ; -3 ", {5, -3}, false},
      {"5;30;7", {5, 30}, false}, {"5;30;x", {5, 30}, false}, {"5", {10, 20}, true},    {"5;", {10, 20}, true},
      {"a;3", {10, 20}, true},    {"5;3.5", {10, 20}, true},  {"5,30", {10, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "absent");
    document.clear();
    // The null case leaves the key out of the document altogether.
    if (c.text) document["_PVP_LEVEL_MATCHING_OPPONENTS"] = c.text;
    // A new capture for each case, opened just before the read, so that warnings of earlier cases
    // are not counted.
    Quenthal::Testing::LogCapture log;
    EXPECT_EQ(P::PVP_LEVEL_MATCHING_OPPONENTS(), c.window);
    // The count is exact, so a reader that warned once for each bad number instead of once for
    // each text would fail.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warns ? 1u : 0u);
  }
}

TEST_F(Tuning, TowerQueueIsAListOfClasses) {
  // Read while the document is still empty, so this is the built-in queue. It serves below as the
  // expected fallback for texts that cannot be read.
  const std::vector<int32_t> shipped = P::SURVIVAL_TOWER_CLASS_QUEUE();
  // Stops the test on a wrong size, since the checks that follow index up to 111 and would run
  // past a shorter list.
  ASSERT_EQ(shipped.size(), 112u);
  // Sample cells of the shipped queue.
  EXPECT_EQ(shipped[0], 0);
  EXPECT_EQ(shipped[5], 5);
  EXPECT_EQ(shipped[36], 1);
  EXPECT_EQ(shipped[55], 5);
  EXPECT_EQ(shipped[78], 0);
  EXPECT_EQ(shipped[100], 1);
  EXPECT_EQ(shipped[111], 1);

  // The space before the 3 is accepted, and the given list replaces the built-in queue completely:
  // three entries, not 112.
  document["_GAME_SURVIVAL_TOWER_CLASS_QUEUE"] = "2, 3,5";
  EXPECT_EQ(P::SURVIVAL_TOWER_CLASS_QUEUE(), (std::vector<int32_t>{2, 3, 5}));
  // One bad element rejects the whole list. "3,,2" does not become 3 and 2, and "1,x" does not
  // keep its 1. "1;2" fails because the semicolon, which separates other lists, does not separate
  // this one.
  for (const char* bad : {"3,,2", "1,x", "1;2"}) {
    SCOPED_TRACE(bad);
    document["_GAME_SURVIVAL_TOWER_CLASS_QUEUE"] = bad;
    Quenthal::Testing::LogCapture log;
    EXPECT_EQ(P::SURVIVAL_TOWER_CLASS_QUEUE(), shipped);
    // One warning for each rejected text, however many elements it has.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  }
}

// The boss fight price of the later boss systems, from the raid reward of the
// clan's boss level.
class BossFightPrice : public Tuning {
 protected:
  // The host is created before the enemy records are used. The reward of 75 is odd on purpose for
  // the cases: divided by 2 it gives 37, which shows that the remainder is dropped.
  void SetUp() override {
    Tuning::SetUp();
    host = std::make_unique<Engine::TestHost>();
    Quenthal::GMCalculator::Enemies::Instance()->raidDataPerLevel[3].diamonds = 75;
  }
  // Undoes SetUp in reverse order: the host goes first, and the base class resets the run-wide
  // state after it.
  void TearDown() override {
    host.reset();
    Tuning::TearDown();
  }
  // Puts the player into a new clan with the given boss level and paid fights. The clan is held in
  // a static member, so a further call replaces the one before, and a table of cases can run
  // within one test.
  void JoinClan(int32_t bossLevel, int32_t paidFightsLeft) {
    auto clan = std::make_shared<OPLUX::Clan>();
    // emplace creates the boss in the new clan and returns it, so its level can be set in the same
    // statement.
    clan->Boss.emplace().level = bossLevel;
    clan->paidFightsLeft = paidFightsLeft;
    Quenthal::ClanManager::myClan = clan;
  }
  // Held by pointer so that it can be created after the base SetUp and destroyed before the base
  // TearDown; a plain member would live longer than both.
  std::unique_ptr<Engine::TestHost> host;
};

// The price is the raid reward of the boss level divided by the divider, times a factor that grows
// as paid fights are used up, and then rounded down. In these cases the factor is 6, 4 and 2 with
// 0, 1 and 2 fights left, and 1 with 3 left.
TEST_F(BossFightPrice, FollowsTheRaidRewardAndThePaidFightsLeft) {
  struct Case {
    int32_t bossLevel, paidFightsLeft;
    // Divides the raid reward before the factor is applied. When absent, zero, negative or not a
    // number, 2 is used, which also rules out a division by zero.
    const char* divider;  // null: absent
    int32_t price;
  };
  // Rounding goes down, not to the nearest step: with divider 4 the price is 75 / 4 = 18, which
  // becomes 15 although 20 is nearer. The smaller results 37 and 18 go to steps of five; those
  // from 50 upwards go to steps of ten. The order of the steps matters too: 75 / 2 gives 37 before
  // the factor, so two fights left cost 74 and then 70, where doubling first would give 75.
  const Case cases[] = {
      {3, 2, nullptr, 70},  // 2 x 37 = 74, to tens
      {3, 3, nullptr, 35},  // the factor is at least 1: 37, to fives
      {3, 0, nullptr, 220}, // 6 x 37 = 222
      {5, 1, nullptr, 240}, // 4 x 60
      {3, 2, "3", 50},      // 2 x 25 = 50 rounds to tens
      {3, 3, "4", 15},      // 18, to fives
      {3, 2, "0", 70},      // no divider of 0 or below: 2
      {3, 2, "-1", 70},
      {3, 2, "x", 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.bossLevel << ", " << c.paidFightsLeft << " left, divider "
                                    << (c.divider ? c.divider : "absent"));
    // Removes the divider of the case before, so that a case without one gets the default.
    document.clear();
    if (c.divider) document["_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER"] = c.divider;
    JoinClan(c.bossLevel, c.paidFightsLeft);
    EXPECT_EQ(P::CLAN_BOSS_FIGHT_DIAMOND_COST(), c.price);
  }
}

// Walks one player through the conditions in turn, changing a single thing at each step, so each
// result shows which condition decides between the flat and the computed price.
TEST_F(BossFightPrice, TheFirstBossSystemAndThePlayerWithoutAClanPayTheFlatPrice) {
  // 65 differs both from the default of 50 and from the computed 70, so each result below names
  // its source.
  document = {{"_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST", "65"}};
  EXPECT_EQ(P::CLAN_BOSS_FIGHT_DIAMOND_COST(), 65) << "no clan";
  JoinClan(3, 2);
  // With a clan the flat price is ignored even though it is still in the document: 75 / 2 = 37,
  // times 2 is 74, down to 70.
  EXPECT_EQ(P::CLAN_BOSS_FIGHT_DIAMOND_COST(), 70);
  // The version is enough to bring back the flat price, although the clan and its boss are still
  // there.
  document["_GAME_BOSS_VERSION"] = "0";
  EXPECT_EQ(P::CLAN_BOSS_FIGHT_DIAMOND_COST(), 65);
  // Without the text the flat price falls back to its own default of 50, not to the computed
  // price.
  document.erase("_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST");
  EXPECT_EQ(P::CLAN_BOSS_FIGHT_DIAMOND_COST(), 50);
  // The rewards list follows the boss system too.
  EXPECT_EQ(P::CLAN_BOSS_REWARDS_DIAMONDS(), "100;105;110;115;120");
  // Under version 0 the list comes from the key without _V2 and has a default of its own,
  // 100;105;110;115;120. The table above reads the _V2 key with no version set, where the default
  // is 100;102;104;106;108. A change to one list does not reach players on the other system.
  document["_GAME_CLAN_BOSS_REWARDS_DIAMONDS"] = "1;2";
  EXPECT_EQ(P::CLAN_BOSS_REWARDS_DIAMONDS(), "1;2");
}

}  // namespace
