// The named tuning values of progression gates, fighters and PvP.

#include <fmt/format.h>

#include <string_view>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/PvpTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"

namespace PMBindings {
namespace {

using namespace Tuning;

}  // namespace

// ---- Progression gates and hero rules

int32_t PM_RemoteParameters::QUICKFIGHT_UNLOCK_AT_LEVEL() { return Read(Progression::QUICKFIGHT_UNLOCK_AT_LEVEL); }
// The gate of the valley itself, apart from the gates of its single parts below. It defaults to
// 10, the same as the potions, but no order between these keys is enforced: a part's level can be
// set below the valley's.
int32_t PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL() { return Read(Progression::HEROVALLEY_UNLOCK_AT_LEVEL); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_POTIONS() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_POTIONS); }
// Reads the potions' key, so the colosseum and the potions share one level, 10 by default. Moving
// HERO_VALLEY_UNLOCK_LEVEL_POTIONS remotely moves both; giving the colosseum a level of its own
// takes a new descriptor.
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_COLOSSEUM() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_POTIONS); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS); }
// Not the same value as LEVEL_REQUIRED_SURVIVAL_TOWER: the two have separate keys and different
// defaults, 60 here and 10 there, so they can't be swapped for each other.
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE() { return Read(Progression::HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE); }
int32_t PM_RemoteParameters::SKINS_UNLOCK_AT_LEVEL() { return Read(Progression::SKINS_UNLOCK_AT_LEVEL); }
int32_t PM_RemoteParameters::CLANS_INVITATION_AT_LEVEL() { return Read(Progression::CLANS_INVITATION_AT_LEVEL); }
// Holds a level and nothing more; whether events run at all is the separate
// SPECIAL_EVENTS_ENABLED.
int32_t PM_RemoteParameters::SPECIAL_EVENTS_UNLOCK_AT_LEVEL() { return Read(Progression::SPECIAL_EVENTS_UNLOCK_AT_LEVEL); }
int32_t PM_RemoteParameters::LEVEL_REQUIRED_GUILDS() { return Read(Progression::LEVEL_REQUIRED_GUILDS); }
int32_t PM_RemoteParameters::LEVEL_REQUIRED_SURVIVAL_TOWER() { return Read(Progression::LEVEL_REQUIRED_SURVIVAL_TOWER); }

// Answers the level just before the first hardcore one: the default key value 900 gives 899. A
// caller that compares with this result therefore tests for greater than, not for greater or
// equal.
int32_t PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() {
  // Held at the bottom of the range instead of wrapping round.
  const int32_t level = Read(Progression::HARDCORE_MODE_FROM_LEVEL);
  // INT32_MIN - 1 does not fit in an int32_t, and signed overflow is undefined behaviour in C++,
  // so that single value is returned as it is.
  return level == INT32_MIN ? level : level - 1;
}

// Unlike HARDCORE_MODE_FROM_LEVEL, nothing is subtracted: a key value of 60 answers 60.
int32_t PM_RemoteParameters::SHOWHARDMODEINFOFROMLVL() { return Read(Progression::SHOWHARDMODEINFOFROMLVL); }

// STORY_MODE_DAILY_FIGHTS_LIMIT adds the VIP level's extra fights: it is
// defined with the VIP manager, in screens/engagement/vip/VipStoryFights.cpp.

int32_t PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB() {
  // Calls the named value, not its descriptor, so the VIP extra is part of the sum; reading the
  // descriptor directly would lose it. The key holds an addition, not a total: with both defaults
  // at 1000 a subscriber gets 2000 plus the VIP extra.
  return STORY_MODE_DAILY_FIGHTS_LIMIT() + Read(Progression::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB);
}

bool PM_RemoteParameters::DIAMONDS_ON_ARENA_LEVELS() { return Read(Progression::DIAMONDS_ON_ARENA_LEVELS); }
// The remote key is _GAME_ONE_CHARACTER_CHOSE, so a search for this function's name among the
// remote keys finds nothing.
bool PM_RemoteParameters::USE_ONLY_ONE_CHARACTER() { return Read(Progression::USE_ONLY_ONE_CHARACTER); }
bool PM_RemoteParameters::DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY() { return Read(Progression::DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY); }
int32_t PM_RemoteParameters::BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER() { return Read(Progression::BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER); }
bool PM_RemoteParameters::ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED() { return Read(Progression::ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED); }
// This key begins with _GAMES_BOOSTED, without the separate _GAME_ prefix its neighbours carry.
// The spelling is what the lookup goes by, so it must not be adjusted to match them.
int32_t PM_RemoteParameters::GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER() { return Read(Progression::GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER); }
int32_t PM_RemoteParameters::TUTORIAL_SKILLS_COUNT_REMAINDER() { return Read(Progression::TUTORIAL_SKILLS_COUNT_REMAINDER); }
int32_t PM_RemoteParameters::TIME_TO_GENERATE_ENEMIES() { return Read(Progression::TIME_TO_GENERATE_ENEMIES); }
// The costs below are separate keys and are not checked against this maximum. With the defaults, a
// full 50 pays for three new levels at 15, leaving 5, or for two bosses at 20, leaving 10.
int32_t PM_RemoteParameters::MAX_STAMINA() { return Read(Progression::MAX_STAMINA); }
int32_t PM_RemoteParameters::STAMINA_RESTORE_TIME() { return Read(Progression::STAMINA_RESTORE_TIME); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_PVP() { return Read(Progression::STAMINA_COST_TO_START_PVP); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_LEVEL() { return Read(Progression::STAMINA_COST_TO_START_LEVEL); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED() { return Read(Progression::STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED); }
// Only the reduction itself, 5 by default. The level costs above are returned without it, so the
// caller subtracts it and sees to it that the result does not fall below zero.
int32_t PM_RemoteParameters::LESS_STAMINA_PER_STARS() { return Read(Progression::LESS_STAMINA_PER_STARS); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_BOSS() { return Read(Progression::STAMINA_COST_TO_START_BOSS); }

// ---- Fighters and fight modes

bool PM_RemoteParameters::IS_AUTOPLAY_MODE_ENABLED() { return Read(Fights::IS_AUTOPLAY_MODE_ENABLED); }
bool PM_RemoteParameters::NO_HURT_ANIMATIONS() { return Read(Fights::NO_HURT_ANIMATIONS); }
// Returned on the scale the key uses; there is no division by 100 as in BLOCK_DAMAGE_REDUCTION.
float PM_RemoteParameters::ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION() { return Read(Fights::ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION); }
float PM_RemoteParameters::CHARACTER_MAX_POSSIBLE_STATS_HP() { return Read(Fights::CHARACTER_MAX_POSSIBLE_STATS_HP); }
float PM_RemoteParameters::CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE() { return Read(Fights::CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE); }
int32_t PM_RemoteParameters::SKILL_LEVEL_LIMIT__DMG() { return Read(Fights::SKILL_LEVEL_LIMIT__DMG); }
int32_t PM_RemoteParameters::SKILL_LEVEL_LIMIT__HEALTH() { return Read(Fights::SKILL_LEVEL_LIMIT__HEALTH); }
// The key holds a percentage and callers get a fraction: 25 becomes 0.25. Dividing by a float
// keeps the fraction, where a whole-number division would give 0 for anything below 100. Callers
// must not divide again. The result is not limited to 0..1: a key of 150 answers 1.5.
float PM_RemoteParameters::BLOCK_DAMAGE_REDUCTION() { return static_cast<float>(Read(Fights::BLOCK_DAMAGE_REDUCTION)) / 100.0f; }
int32_t PM_RemoteParameters::MYTHICSKILL_ASSASSIN_SHURIKENS() { return Read(Fights::MYTHICSKILL_ASSASSIN_SHURIKENS); }
int32_t PM_RemoteParameters::MYTHICSKILL_REAPER_SPIKES() { return Read(Fights::MYTHICSKILL_REAPER_SPIKES); }
// Comes from its own key and is not lowered by one, so it does not follow changes to
// HARDCORE_MODE_FROM_LEVEL.
int32_t PM_RemoteParameters::HARDCORE_MODE_LEVEL_THRESHOLD() { return Read(Fights::HARDCORE_MODE_LEVEL_THRESHOLD); }
int32_t PM_RemoteParameters::HARDCORE_BASE_LEVEL_TRANSITION() { return Read(Fights::HARDCORE_BASE_LEVEL_TRANSITION); }
float PM_RemoteParameters::ENEMIES_POWER_HARDCORE_DMG() { return Read(Fights::ENEMIES_POWER_HARDCORE_DMG); }
float PM_RemoteParameters::ENEMIES_POWER_HARDCORE_HP() { return Read(Fights::ENEMIES_POWER_HARDCORE_HP); }
// A number, not a bool, despite its flag-like name: used directly as a condition, any non-zero
// value, negative ones included, counts as true.
int32_t PM_RemoteParameters::PATH_OF_GODS_USE_SPECIAL_RULE() { return Read(Fights::PATH_OF_GODS_USE_SPECIAL_RULE); }
float PM_RemoteParameters::REALTIME_PVP_DAMAGE_REDUCTION() { return Read(Fights::REALTIME_PVP_DAMAGE_REDUCTION); }
float PM_RemoteParameters::PVP_HP_MULTIPLIER() { return Read(Fights::PVP_HP_MULTIPLIER); }
float PM_RemoteParameters::PVP_XP_PERCENT_PER_WIN() { return Read(Fights::PVP_XP_PERCENT_PER_WIN); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER() { return Read(Fights::SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER() { return Read(Fights::SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_CD_DECREASE() { return Read(Fights::SPECIAL_EVENT_SKILLSINGER_CD_DECREASE); }
float PM_RemoteParameters::SPECIAL_EVENT_SUMO_CD_DECREASE() { return Read(Fights::SPECIAL_EVENT_SUMO_CD_DECREASE); }
float PM_RemoteParameters::SURVIVAL_TOWER_HP_MULTIPLIER() { return Read(Fights::SURVIVAL_TOWER_HP_MULTIPLIER); }
float PM_RemoteParameters::SURVIVAL_TOWER_XP_PERCENT_PER_WIN() { return Read(Fights::SURVIVAL_TOWER_XP_PERCENT_PER_WIN); }
float PM_RemoteParameters::CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION() { return Read(Fights::CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION); }

// ---- PvP, matchmaking and leagues

float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK() { return Read(Pvp::PVP_MODIFICATOR_PER_WIN_STREAK); }
float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD() { return Read(Pvp::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD); }
// A separate key from the _UD value above; this function doesn't know which kind of loss took
// place, so the caller chooses between the two.
float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE() { return Read(Pvp::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE); }
int32_t PM_RemoteParameters::PVP_OPPONENTS_POOL() { return Read(Pvp::PVP_OPPONENTS_POOL); }
// Not held at or below PVP_OPPONENTS_POOL: the two keys are read independently.
int32_t PM_RemoteParameters::PVP_OPPONENTS_POOL_MIN() { return Read(Pvp::PVP_OPPONENTS_POOL_MIN); }

// Turns text such as "15;30" into a pair, the first number as the first component. Text without a
// ";" (empty text included), or with a part that is not a whole number, falls through to the
// warning and the built-in window, so the caller gets a usable pair in each case.
Engine::Vector2 PM_RemoteParameters::PVP_LEVEL_MATCHING_OPPONENTS() {
  const std::string text = Read(Pvp::PVP_LEVEL_MATCHING_OPPONENTS);
  // The view points into text, which therefore has to stay alive and unchanged until the parsing
  // is done.
  const std::string_view view = text;
  const size_t split = view.find(';');
  if (split != std::string_view::npos) {
    // Parts after the second are not read.
    const size_t end = view.find(';', split + 1);
    const auto above = WholeNumber(view.substr(0, split));
    // The third argument to trace is "15;30;5": split is 2 and end is 5, so the second part starts
    // at 3 and has 5 - 2 - 1 = 2 characters, "30". Without a second ";" the count is npos, which
    // takes the rest. When the text ends right after the first ";", the start equals the length,
    // which substr allows: it gives an empty view and does not throw.
    const auto below = WholeNumber(view.substr(split + 1, end == std::string_view::npos ? end : end - split - 1));
    // Tests whether both parts were parsed, not whether they are non-zero, so a 0 is accepted as a
    // bound. Both must succeed: one good number is not combined with a default for the other.
    if (above && below) return {static_cast<float>(*above), static_cast<float>(*below)};
  }
  // Reached on each call while the key stays malformed, so the warning repeats with each read.
  Engine::Debug::LogWarning(fmt::format(
      "PM_RemoteParameters: \"{}\" is \"{}\", not two whole numbers split by \";\"; the window {} is used.",
      Pvp::PVP_LEVEL_MATCHING_OPPONENTS.key, text, Pvp::PVP_LEVEL_MATCHING_OPPONENTS.defaultValue));
  // These numbers have to agree with the descriptor's default text, because the warning above
  // names that text as the window in use. Change both together.
  return {10.0f, 20.0f};
}

bool PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY() { return Read(Pvp::MATCHMAKING_PVP_VS_BOT_ONLY); }
int32_t PM_RemoteParameters::MATCHMAKING_MAX_AVAILABLE_PING() { return Read(Pvp::MATCHMAKING_MAX_AVAILABLE_PING); }
bool PM_RemoteParameters::PVP_GAMES_LIMIT_ENABLED() { return Read(Pvp::PVP_GAMES_LIMIT_ENABLED); }
bool PM_RemoteParameters::PVP_GAMES_LIMIT_ONLY_WINS() { return Read(Pvp::PVP_GAMES_LIMIT_ONLY_WINS); }
// The limit is not put together here: base, increase and maximum are returned as separate numbers,
// and the two flags above don't alter them. The caller does the sum, applies the maximum and
// checks PVP_GAMES_LIMIT_ENABLED.
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_BASE() { return Read(Pvp::PVP_GAMES_LIMIT_BASE); }
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE() { return Read(Pvp::PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE); }
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_MAX() { return Read(Pvp::PVP_GAMES_LIMIT_MAX); }
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_BASE() { return Read(Pvp::POG_GAMES_LIMIT_BASE); }
// The step's name speaks of 60 levels where the PvP one speaks of 10, so code that works out one
// limit can't be reused for the other without changing the divisor.
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE() { return Read(Pvp::POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE); }
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_MAX() { return Read(Pvp::POG_GAMES_LIMIT_MAX); }

// Passed on as raw text, without the parsing and fallback that PVP_LEVEL_MATCHING_OPPONENTS has;
// malformed text has to be handled where it is read.
std::string PM_RemoteParameters::REWARDS_FOR_RESETTING_TROPHIES() { return Read(Pvp::REWARDS_FOR_RESETTING_TROPHIES); }

}  // namespace PMBindings
