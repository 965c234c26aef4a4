#pragma once
// The game's typed reader of the plug-in manager's remote parameters. Each
// read names a key and a default written at the call site, and answers the
// default when the key is absent, its text empty or not of the type:
//   - int: blanks around, one leading sign, decimal digits, 32-bit range;
//   - float: commas read as decimal points, then the invariant number form
//     (so "0,25" is 0.25 and "1,000.5" fails; "(2)" and "2-" are -2);
//   - bool: "true" or "false" in any letter case ("TRUE"/"FALSE" is the
//     document's form), blanks and NULs around allowed; "1" and "yes" fail;
//   - string: the text as it is; "" counts as missing.
// Nothing is cached: every read asks the plug-in manager again, so a new
// document counts from the next read. Keys are views handed to the plug-in
// manager as they are, so a read of a literal key builds no string for it.
// Main thread only.
//
// A tuning value is declared once, as a descriptor of key, default and
// variant rule in its group's header under config/tuning/, and read through
// Tuning::Read (config/tuning/Tunable.h). The named values below stay for
// their callers; each reads its group's descriptors.
//
// A/B groups: players are split once into group A or B, kept on the device
// under "ab_user_test_type" (1 A, 2 B) and, while A/B tests are on, in the
// cloud save, where the cloud's group wins once the save is ready (at most
// once per run; a changed group reloads the game on the next frame). While
// "_GAME_USE_AB_TESTS" is on, a group-B player reads key + "___B" first and
// falls back to the plain key when that text is empty or does not convert.
// The run's group state is forgotten when the module core is reset.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector2.h"

namespace PMBindings {

class PM_RemoteParameters {
 public:
  using HolidaysType = DownloadAssetsManagerSpace::HolidaysType;

  static constexpr const char* VariantSuffix = "___B";

  // The switches of the group logic, always read without the variant.
  static constexpr const char* UseABTestsKey = "_GAME_USE_AB_TESTS";
  static constexpr const char* ABTestsBPercentKey = "_GAME_AB_TESTS_B_PERCENT";
  static constexpr const char* TransferAllToAKey = "_GAME_AB_TESTS_TRANSFER_ALL_TO_A";
  static constexpr const char* TransferAllToBKey = "_GAME_AB_TESTS_TRANSFER_ALL_TO_B";
  // The stored group, same key on the device and in the cloud save.
  static constexpr const char* ABUserTestTypeKey = "ab_user_test_type";
  static constexpr int32_t NoGroup = -1;
  static constexpr int32_t GroupA = 1;
  static constexpr int32_t GroupB = 2;
  // Device keys other features write once the player has played: a player
  // holding any of them before a group was stored stays in group A.
  static constexpr std::array<const char*, 4> PlayedBeforeKeys = {
      "justAddedSpecialOfferId", "ddaModificator", "currently_selected_pvp_realtime_class",
      "currentTutorialEntryStep"};

  // A key's text; empty when the key or the document is missing.
  using Source = std::function<std::string(const std::string& key)>;
  // Texts in place of the plug-in manager's remote document (tests; the
  // plug-in manager's fake in tests/support is the fuller stand-in). An empty
  // source puts the plug-in manager back.
  static void SetSource(Source source);

  // ---- Reads with the group-B variant ----
  static int32_t GET_REMOTE_PARAMETER_INT(std::string_view key, int32_t defaultValue);
  static float GET_REMOTE_PARAMETER_FLOAT(std::string_view key, float defaultValue);
  static bool GET_REMOTE_PARAMETER_BOOL(std::string_view key, bool defaultValue);
  static std::string GET_REMOTE_PARAMETER_STRING(std::string_view key, std::string_view defaultValue);

  // The variant read with the given suffix; the reads above and the named
  // values pass "___B". The plain value answers for group A, with A/B tests
  // off, and when the variant text does not convert.
  static int32_t CheckVariant(std::string_view key, int32_t defaultValue, std::string_view variant);
  static float CheckVariant(std::string_view key, float defaultValue, std::string_view variant);
  static bool CheckVariant(std::string_view key, bool defaultValue, std::string_view variant);
  static std::string CheckVariant(std::string_view key, const std::string& defaultValue, std::string_view variant);
  // A literal default is text, not a bool.
  static std::string CheckVariant(std::string_view key, const char* defaultValue, std::string_view variant) {
    return CheckVariant(key, std::string(defaultValue), variant);
  }

  // ---- Plain reads: the key alone, whatever the group ----
  static int32_t GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, int32_t defaultValue);
  static float GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, float defaultValue);
  static bool GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, bool defaultValue);
  static std::string GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, const std::string& defaultValue);
  static std::string GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, const char* defaultValue) {
    return GET_REMOTE_PARAMETER_NO_VARIANT(key, std::string(defaultValue));
  }

  // The variant string read whose default is the plug-in manager's local
  // parameter: the variant, the remote text, the local text, "".
  static std::string GET_PARAMETER_STRING(const std::string& key);

  // ---- The A/B group ----
  // The group, drawn, adopted or reconciled with the cloud save as needed.
  static bool IsAB_B_User();
  // Forces the group on the device (no disk write, no cloud write).
  static void SetIsAB_B_User(bool value);
  // The group as it stands, without drawing or reconciling.
  static bool IsAB_B_User_Raw();
  // "_GAME_USE_AB_TESTS"; true unless it reads false.
  static bool USE_AB_TESTS();
  // "_GAME_AB_TESTS_B_PERCENT", the chance (0 to 1) of a new player to be in
  // group B; 0.5 by default.
  static float AB_TESTS_B_PERCENT();

  // ---- Named tuning values ----
  // Each reads the descriptor of the same name in its group's header
  // (config/tuning/<Group>Tunables.h) with the variant rule, so group B reads
  // the "___B" variant first; a few compute on top, as noted. Keys are kept
  // as the remote document spells them, odd ones included.

  // -- Progression gates and hero rules (config/tuning/ProgressionTuning.cpp)
  static int32_t QUICKFIGHT_UNLOCK_AT_LEVEL();
  static int32_t HEROVALLEY_UNLOCK_AT_LEVEL();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_POTIONS();
  // The colosseum opens with the potions: it has no key of its own.
  static int32_t HERO_VALLEY_UNLOCK_COLOSSEUM();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER();
  static int32_t HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE();
  static int32_t SKINS_UNLOCK_AT_LEVEL();
  static int32_t CLANS_INVITATION_AT_LEVEL();
  static int32_t SPECIAL_EVENTS_UNLOCK_AT_LEVEL();
  static int32_t LEVEL_REQUIRED_GUILDS();
  static int32_t LEVEL_REQUIRED_SURVIVAL_TOWER();
  // The key's value minus 1: story levels above the result are hardcore.
  static int32_t HARDCORE_MODE_FROM_LEVEL();
  static int32_t SHOWHARDMODEINFOFROMLVL();
  // The key's value plus the VIP bonus (truncated; 0 without a VIP manager).
  static int32_t STORY_MODE_DAILY_FIGHTS_LIMIT();
  // STORY_MODE_DAILY_FIGHTS_LIMIT plus the key's value.
  static int32_t STORY_MODE_DAILY_FIGHTS_LIMIT_SUB();
  static bool DIAMONDS_ON_ARENA_LEVELS();
  static bool USE_ONLY_ONE_CHARACTER();
  static bool DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY();
  static int32_t BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER();
  static bool ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED();
  static int32_t GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER();
  static int32_t TUTORIAL_SKILLS_COUNT_REMAINDER();
  static int32_t TIME_TO_GENERATE_ENEMIES();
  static int32_t MAX_STAMINA();
  static int32_t STAMINA_RESTORE_TIME();
  static int32_t STAMINA_COST_TO_START_PVP();
  static int32_t STAMINA_COST_TO_START_LEVEL();
  static int32_t STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED();
  static int32_t LESS_STAMINA_PER_STARS();
  static int32_t STAMINA_COST_TO_START_BOSS();

  // -- Fighters and fight modes
  static bool IS_AUTOPLAY_MODE_ENABLED();
  static bool NO_HURT_ANIMATIONS();
  static float ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION();
  static float CHARACTER_MAX_POSSIBLE_STATS_HP();
  static float CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE();
  static int32_t SKILL_LEVEL_LIMIT__DMG();
  static int32_t SKILL_LEVEL_LIMIT__HEALTH();
  // The key holds a whole percentage; the factor is that / 100.
  static float BLOCK_DAMAGE_REDUCTION();
  static int32_t MYTHICSKILL_ASSASSIN_SHURIKENS();
  static int32_t MYTHICSKILL_REAPER_SPIKES();
  static int32_t HARDCORE_MODE_LEVEL_THRESHOLD();
  static int32_t HARDCORE_BASE_LEVEL_TRANSITION();
  static float ENEMIES_POWER_HARDCORE_DMG();
  static float ENEMIES_POWER_HARDCORE_HP();
  static int32_t PATH_OF_GODS_USE_SPECIAL_RULE();
  static float REALTIME_PVP_DAMAGE_REDUCTION();
  static float PVP_HP_MULTIPLIER();
  static float PVP_XP_PERCENT_PER_WIN();
  static float SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER();
  static float SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER();
  // Reads the Skillsinger health key with a default of its own (0.3): the
  // document has no cooldown key, so a health factor set there counts for
  // both.
  static float SPECIAL_EVENT_SKILLSINGER_CD_DECREASE();
  static float SPECIAL_EVENT_SUMO_CD_DECREASE();
  static float SURVIVAL_TOWER_HP_MULTIPLIER();
  static float SURVIVAL_TOWER_XP_PERCENT_PER_WIN();
  static float CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION();

  // -- PvP, matchmaking and leagues
  static float PVP_MODIFICATOR_PER_WIN_STREAK();
  static float PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD();
  static float PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE();
  static int32_t PVP_OPPONENTS_POOL();
  static int32_t PVP_OPPONENTS_POOL_MIN();
  // The level window of asynchronous PvP opponents in percent, "above;below"
  // ("10;20"). A text without two whole numbers in front gives (10, 20) and
  // a warning.
  static Engine::Vector2 PVP_LEVEL_MATCHING_OPPONENTS();
  static bool MATCHMAKING_PVP_VS_BOT_ONLY();
  static int32_t MATCHMAKING_MAX_AVAILABLE_PING();
  static bool PVP_GAMES_LIMIT_ENABLED();
  static bool PVP_GAMES_LIMIT_ONLY_WINS();
  static int32_t PVP_GAMES_LIMIT_BASE();
  static int32_t PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE();
  static int32_t PVP_GAMES_LIMIT_MAX();
  static int32_t POG_GAMES_LIMIT_BASE();
  static int32_t POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE();
  static int32_t POG_GAMES_LIMIT_MAX();
  // JSON: diamonds by trophy threshold, thresholds as member names.
  static std::string REWARDS_FOR_RESETTING_TROPHIES();

  // -- Chests and chest timers (config/tuning/EconomyTuning.cpp); times in
  //    seconds. A remote list with a piece that is no whole number reads as
  //    the built-in list, with a warning; an index past the end of a list
  //    takes its last entry.
  // The chest type (EnumChestType) of each step of the chest saga, 240 steps.
  static std::vector<int32_t> CHESTS_SAGA();
  static bool CHAMPIONS_CHEST_ENABLED();
  static int32_t CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK();
  static int32_t CHAMPIONS_CHEST_RESTORE_TIME();
  // The refill time of the sponsor chest at the tutorial's sponsor-chest
  // stage. The first chest is free once: the first read in the first stages
  // clears the cloud flag "FirstSponsorChest".
  static int32_t SPONSOR_CHEST_TIME();
  static int32_t SPONSOR_CHEST_CHANCE_MODIFIERS(int32_t index);
  static int32_t MAX_LEVEL_PER_CHEST_REWARD_GOLD();
  static int32_t MAX_LEVEL_PER_CHEST_REWARD_DIAMOND();
  static int32_t MAX_LEVEL_PER_CHEST_REWARD_ITEM();
  static int32_t MAX_GOLD_FROM_CHEST();
  static bool SKINS_ENABLED();
  static int32_t CHEST_TIME_REDUCTION_FOR_AD();
  // The key holds a whole number, answered as a float.
  static float BIG_CHEST_CHANCE();
  static int32_t SMALL_PACK_COST();
  static int32_t BIG_PACK_COST();
  static int32_t BOSS_PACK_COST();
  static int32_t SPARKING_PACK_COST();
  static int32_t GRAND_PACK_COST();
  static std::string ARMORY_PACKS_PRICES();
  // Chest refill times. While the player has had fewer chests than the
  // ramp "_GAME_NORMAL_CHEST_TIME" has steps (counted by the cloud int
  // "ChestAdded"), the ramp's step times the pair's factor (1, 3, 6, 6, 3);
  // after it the _MAX time of the pair's own key. The _MAX time takes off
  // the chest skill (normal and big chests only), the subscription's share
  // and a minute per point of the VIP reduction. Grand's _MAX reads the
  // Sparking key, its ramp fallback the Grand key.
  static int32_t FREE_PACK_RESTORE_TIME_LEVEL1();
  static int32_t FREE_PACK_RESTORE_TIME_LEVEL1_MAX();
  static int32_t FREE_PACK_RESTORE_TIME_LEVEL2();
  static int32_t FREE_PACK_RESTORE_TIME_LEVEL2_MAX();
  static int32_t CHEST_RESTORE_TIME_SPARKING();
  static int32_t CHEST_RESTORE_TIME_SPARKING_MAX();
  static int32_t CHEST_RESTORE_TIME_GRAND();
  static int32_t CHEST_RESTORE_TIME_GRAND_MAX();
  static int32_t CHEST_RESTORE_TIME_BOSS();
  static int32_t CHEST_RESTORE_TIME_BOSS_MAX();

  // -- Potions and crafting resources (config/tuning/ItemsTuning.cpp). Each
  //    list has the length its readers index: one that is no list of whole
  //    numbers, or is too short, reads as the built-in list, and the entries
  //    past that length are ignored; each with a warning.
  // The brewed count and the bonus in thousandths of passive levels 1 to
  // 10; ten entries each.
  static std::vector<int32_t> CONSUMABLE_ITEMS_NEEDED_PER_LEVEL();
  static std::vector<int32_t> CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL();
  // Base, step per 60 levels and cap of the drop chance, in thousandths;
  // three entries each.
  static std::vector<int32_t> RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS();
  static std::vector<int32_t> RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS();
  // Pairs of (drops today, percent of the chance kept); an even length.
  static std::vector<int32_t> RESOURCE_PROBABILITY_MODIFIERS_ARENA();
  static float RESOURCES_DROP_HARDCORE_MODIFIER();
  static float RESOURCE_PROBABILITY_WORLD_BOSS();
  static float DIRECTDEAL_CHANCE_FOR_WING();

  // -- Shop, offers and prices
  // JSON documents, parsed by their managers by member name.
  static std::string DIRECT_DEALS_PARAMS();
  static int32_t DIRECT_DEALS_TIME();
  static std::string FRIEND_SHOP_PARAMS();
  // 17 numbers split at ",", read as floats by the wheel manager.
  static std::string DIAMOND_WHEEL_PARAMS();
  static std::string RUBY_WHEEL_PARAMS();
  static std::string SPECIAL_OFFER_EVENT_PARAMS();
  static bool SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES();
  static int32_t DOUBLE_OFFER_TIME();
  static int32_t WELCOME_OFFER_SECONDS();
  static int32_t WELCOME_OFFER_DIAMONDS();
  static int32_t WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY();
  static int32_t WELCOME_OFFER_CHEAPER_GOLD_INSTANT();
  static int32_t WELCOME_OFFER_CHEAPEST_GOLD();
  static int32_t WELCOME_OFFER_CHEAPEST_DIAMONDS();
  static int32_t SMART_OFFER_DIAMONDS();
  static int32_t INGAME_TIME_TO_NEXT_OFFER();
  static int32_t SPECIAL_OFFER_TIME_SECONDS();
  static int32_t SKIN_VALUE_IN_DIAMONDS();
  static int32_t SKIN_RANDOM_RUBIES_PRICE();
  // ";"-lists of the three boosts, split by the boosts screen.
  static std::string BOOSTS_PRICES();
  static std::string BOOSTS_VALUES();
  static std::vector<int32_t> TOKENS_SHOP_QUANTITIES_STANDARD();
  static std::vector<int32_t> TOKENS_SHOP_QUANTITIES_PREMIUM();
  static std::vector<int32_t> TOKENS_SHOP_PRICES_STANDARD();
  static std::vector<int32_t> TOKENS_SHOP_PRICES_PREMIUM();
  static int32_t SWAP_INVENTORY_COST();
  static int32_t RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS();
  // Below 1 the active skills reset at once, free and unconfirmed.
  static int32_t RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS();
  static int32_t RESTART_SKILLS_PRICE();
  static int32_t TWO_HAND_CHARACTER_PRICE();
  static std::vector<int32_t> CHARACTERS_COST_AND_TYPE();
  static float INGOTS_QUANTITI_FOR_GOLD();

  // -- Wallet caps and entry rewards
  static int32_t MAX_CAP_DIAMONDS();
  static int32_t MAX_CAP_RUBIES();
  static float MAX_CAP_GOLD();
  // The key holds a whole number, answered as a float.
  static float MAX_CAP_SKIP_TOKENS();
  // Days after the first entry with an entry reward, and the diamonds of
  // each, position by position.
  static std::vector<int32_t> GEMS_FOR_ENTRY_DAYS();
  static std::vector<int32_t> GEMS_FOR_ENTRY_VALUE();
  static int32_t BACK_DAY3_REWARD_GOLD();
  static int32_t BACK_DAY7_REWARD_DIAMONDS();
  static bool IS_BACK_DAY3_REWARD_ENABLED();
  static bool IS_BACK_DAY7_REWARD_ENABLED();

  // -- Special events, survival tower, rankings, holidays
  //    (config/tuning/ModesTuning.cpp)
  static bool SPECIAL_EVENTS_ENABLED();
  static int32_t SPECIAL_EVENTS_MAX_ID();
  static int32_t SPECIAL_EVENT_TICKETS_LIMIT();
  static int32_t SPECIAL_EVENT_TICKETS_PER_COLLECT();
  static int32_t SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS();
  // The enemy class of each tower floor, 0 to 5. A text with a piece that
  // is no whole number gives the built-in queue and a warning.
  static std::vector<int32_t> SURVIVAL_TOWER_CLASS_QUEUE();
  static int32_t SURVIVAL_TOWER_FEE();
  static int32_t SURVIVAL_TOWER_FEE_GOLD();
  static int32_t SURVIVAL_TOWER_RESTORE_TIME();
  static int32_t LEADERBOARDS_RECORDS();
  static int32_t LEADERBOARDS_AVATAR_CACHE();
  // A number outside the themes reads as none.
  static HolidaysType HOLIDAYS_TYPE();
  static int32_t HOPA_REWARD_CHEST_1();
  static int32_t HOPA_REWARD_DIAMONDS_1();
  static int32_t HOPA_REWARD_DIAMONDS_2();
  static int32_t HOPA_REWARD_DIAMONDS_3();
  static int32_t HOPA_REWARD_CHEST_2();
  static bool CHRISTMAS_MENU();

  // -- Clans and friends
  static int32_t CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER();
  // The price of a paid clan boss fight. The first boss system reads it
  // flat; later ones derive it from the raid reward of the clan's boss
  // level and the paid fights left, rounded down to 5s below 50, else 10s.
  // Without a clan there is no boss to price by, so the flat price answers;
  // a divider of 0 or below reads as 2.
  static int32_t CLAN_BOSS_FIGHT_DIAMOND_COST();
  // ";"-list of raid diamond rewards, from the key of the boss system.
  static std::string CLAN_BOSS_REWARDS_DIAMONDS();
  // The list that key falls back to, for the same boss system.
  static std::string CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT();
  // The realm is written with at least two digits: realm 7 reads "..._07".
  static bool CLAN_WARS_DEACTIVATED(int32_t realm);
  static int32_t CREATE_CLAN_PRICE_DIAMONDS();
  static int32_t CREATE_CLAN_PRICE_GOLD();
  static int32_t TEAM_MAX_POWER();
  static int32_t MAX_CLAN_MEMBERS_AMOUNT();
  // 0 or below switches the joining reward off.
  static int32_t JOIN_TO_CLAN_BRIBE();
  static int32_t CLAN_STATUE_BASE_AVG_HITS();
  static float CLAN_STATUE_1_STAR_THRESHOLD();
  static float CLAN_STATUE_2_STAR_THRESHOLD();
  static int32_t MAX_FRIENDS();
  static int32_t VIP_LEVEL_IN_AVATAR_LIMIT();
  // Clan invitations from the profile card.
  static bool MAILBOX_INVITING_ENABLE();

  // -- Advertising and free rewards
  // The key has no leading underscore.
  static bool MENU_ADS_ENABLED();
  static int32_t INTERSTITIALS_FREQUENCY();
  static int32_t ADS_RESTORE_TIME();
  static int32_t ADS_LIMIT();
  static int32_t ADS_LIMIT_NO_PAYERS();
  static int32_t ADS_LIMIT_SHOP_PER_DAY();
  static int32_t ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS();
  static int32_t LIMITED_ADS_UNTIL_LEVEL();
  static int32_t LIMITED_ADS_UNTIL_LEVEL_HI_TIER();
  static int32_t LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL();
  static int32_t LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER();
  // ","-list of country codes.
  static std::string TOP_TIER_COUNTRY();
  static bool FREE_DIAMONDS_ENABLED();
  static int32_t REWARD_VIDEO_DIAMONDS_TIER_1();
  static int32_t REWARD_VIDEO_DIAMONDS_TIER_2();
  static int32_t REWARD_FACEBOOK();
  static int32_t REWARD_RATE();
  static bool RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED();

  // -- App services, notifications and realms
  static bool USE_DAY_CHANGE_FROM_SERVER();
  // UTC date-time text; empty while no maintenance is announced.
  static std::string MAINTENANCE_TIME_UNTIL_UTC();
  static bool FORCE_REPLACE_NO_INTERNET();
  // Shown literally, not a text key.
  static std::string MAINTEANANCE_MESSAGE();
  static bool IS_CHECKING_NEWEST_VERSION_ENABLED();
  static bool NOTIFICATIONS_ENABLED();
  static bool ENTRY_NOTIFICATIONS_ENABLED();
  static bool VIP_NOTIFICATIONS_ENABLED();
  static bool SAFE_RATE_ME_POPUP();
  static bool DOWNLOAD_FAILD_POPUP();
  static bool TOUCH_EFFECT_IN_MAIN_MENU();
  static bool NO_VOICE_OVER();
  static bool ENABLE_PROFILE_CHANGE();
  static bool IS_REDEEM_CODES_ENABLED();
  static std::string PHOTON_APP_ID();
  static bool OPLUX_CHECK_REWARD();
  static bool ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS();
  static bool ENABLED_PAID_REALM_CHANGE();
  static bool ENABLE_REALM_PROTECTION();
  // Seconds.
  static int32_t REALM_PROTECTION_TIME();
  // Seconds from the cloud's "START_GAME" time; -1 means always.
  static int32_t TIME_TO_REALM_CHANGE();
};

}  // namespace PMBindings
