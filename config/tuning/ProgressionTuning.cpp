// The named tuning values of progression gates, fighters and PvP.

#include <fmt/format.h>

#include <string_view>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "screens/engagement/vip/VipManager.h"

namespace PMBindings {
namespace {

using Tuning::Bool;
using Tuning::Float;
using Tuning::Int;
using Tuning::WholeNumber;

constexpr const char* kLevelMatchingKey = "_PVP_LEVEL_MATCHING_OPPONENTS";
constexpr const char* kLevelMatchingDefault = "10;20";
constexpr const char* kRewardsForResettingTrophiesDefault =
    R"({"1000":100,"1500":250,"2000":500,"3000":1000,"4000":1500,"5000":2000,"10000":2500})";

}  // namespace

// ---- Progression gates and hero rules

int32_t PM_RemoteParameters::QUICKFIGHT_UNLOCK_AT_LEVEL() { return Int("_GAME_QUICKFIGHT_UNLOCK_AT_LEVEL", 4); }
int32_t PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL() { return Int("_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", 10); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_POTIONS() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS", 10); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_COLOSSEUM() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS", 10); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS", 20); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS", 40); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS", 60); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER", 60); }
int32_t PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE() { return Int("_GAME_HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE", 120); }
int32_t PM_RemoteParameters::SKINS_UNLOCK_AT_LEVEL() { return Int("_GAME_SKINS_UNLOCK_AT_LEVEL", 5); }
int32_t PM_RemoteParameters::CLANS_INVITATION_AT_LEVEL() { return Int("_GAME_CLANS_INVITATION_AT_LEVEL", 13); }
int32_t PM_RemoteParameters::SPECIAL_EVENTS_UNLOCK_AT_LEVEL() { return Int("_GAME_SPECIAL_EVENTS_UNLOCK_AT_LEVEL", 14); }
int32_t PM_RemoteParameters::LEVEL_REQUIRED_GUILDS() { return Int("_GAME_LEVEL_REQUIRED_GUILDS", 20); }
int32_t PM_RemoteParameters::LEVEL_REQUIRED_SURVIVAL_TOWER() { return Int("_GAME_LEVEL_REQUIRED_SURVIVAL_TOWER", 10); }

int32_t PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() {
  // Held at the bottom of the range instead of wrapping round.
  const int32_t level = Int("_GAME_HARDCORE_MODE_FROM_LEVEL", 900);
  return level == INT32_MIN ? level : level - 1;
}

int32_t PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT() {
  int32_t bonus = 0;
  // Asking for the VIP manager must not create one from a tuning read; a
  // missing one has no bonus either way.
  if (const Quenthal::VipManager* vip = Quenthal::VipManager::Current()) {
    auto entry = vip->bonuses.find(Quenthal::BonusType::StoryModeDailyFightLimit);
    if (entry != vip->bonuses.end()) bonus = Engine::Mathf::ToInt(entry->second);
  }
  return bonus + Int("_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT", 1000);
}

int32_t PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB() {
  return STORY_MODE_DAILY_FIGHTS_LIMIT() + Int("_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB", 1000);
}

bool PM_RemoteParameters::DIAMONDS_ON_ARENA_LEVELS() { return Bool("_GAME_DIAMONDS_ON_ARENA_LEVELS", false); }
bool PM_RemoteParameters::USE_ONLY_ONE_CHARACTER() { return Bool("_GAME_ONE_CHARACTER_CHOSE", true); }
bool PM_RemoteParameters::DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY() { return Bool("_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY", true); }
int32_t PM_RemoteParameters::BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER() { return Int("_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER", 10); }
bool PM_RemoteParameters::ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED() { return Bool("_GAME_ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED", true); }
int32_t PM_RemoteParameters::GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER() { return Int("_GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER", 10); }
int32_t PM_RemoteParameters::TUTORIAL_SKILLS_COUNT_REMAINDER() { return Int("_GAME_TUTORIAL_SKILLS_COUNT_REMAINDER", 2); }
int32_t PM_RemoteParameters::TIME_TO_GENERATE_ENEMIES() { return Int("_GAME_TIME_TO_GENERATE_ENEMIES", 300); }
int32_t PM_RemoteParameters::MAX_STAMINA() { return Int("_GAME_MAX_STAMINA", 50); }
int32_t PM_RemoteParameters::STAMINA_RESTORE_TIME() { return Int("_GAME_STAMINA_RESTORE_TIME", 60); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_PVP() { return Int("_GAME_STAMINA_COST_TO_START_PVP", 10); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_LEVEL() { return Int("_GAME_STAMINA_COST_TO_START_LEVEL", 15); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED() { return Int("_GAME_STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED", 10); }
int32_t PM_RemoteParameters::LESS_STAMINA_PER_STARS() { return Int("_GAME_LESS_STAMINA_PER_STARS", 5); }
int32_t PM_RemoteParameters::STAMINA_COST_TO_START_BOSS() { return Int("_GAME_STAMINA_COST_TO_START_BOSS", 20); }

// ---- Fighters and fight modes

bool PM_RemoteParameters::IS_AUTOPLAY_MODE_ENABLED() { return Bool("_GAME_IS_AUTOPLAY_MODE_ENABLED", true); }
bool PM_RemoteParameters::NO_HURT_ANIMATIONS() { return Bool("_GAME_NO_HURT_ANIMATIONS", true); }
float PM_RemoteParameters::ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION() { return Float("_GAME_ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION", 0.25f); }
float PM_RemoteParameters::CHARACTER_MAX_POSSIBLE_STATS_HP() { return Float("_GAME_CHARACTER_MAX_POSSIBLE_STATS_HP", 75000000.0f); }
float PM_RemoteParameters::CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE() { return Float("_GAME_CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE", 10000000.0f); }
int32_t PM_RemoteParameters::SKILL_LEVEL_LIMIT__DMG() { return Int("_GAME_SKILL_LEVEL_LIMIT__DMG", 500); }
int32_t PM_RemoteParameters::SKILL_LEVEL_LIMIT__HEALTH() { return Int("_GAME_SKILL_LEVEL_LIMIT__HEALTH", 2500); }
float PM_RemoteParameters::BLOCK_DAMAGE_REDUCTION() { return static_cast<float>(Int("_GAME_BLOCK_DAMAGE_REDUCTION", 15)) / 100.0f; }
int32_t PM_RemoteParameters::MYTHICSKILL_ASSASSIN_SHURIKENS() { return Int("_GAME_MYTHICSKILL_ASSASSIN_SHURIKENS", 6); }
int32_t PM_RemoteParameters::MYTHICSKILL_REAPER_SPIKES() { return Int("_GAME_MYTHICSKILL_REAPER_SPIKES", 3); }
int32_t PM_RemoteParameters::HARDCORE_MODE_LEVEL_THRESHOLD() { return Int("_GAME_HARDCORE_MODE_LEVEL_THRESHOLD", 60); }
int32_t PM_RemoteParameters::HARDCORE_BASE_LEVEL_TRANSITION() { return Int("_GAME_HARDCORE_BASE_LEVEL_TRANSITION", 60); }
float PM_RemoteParameters::ENEMIES_POWER_HARDCORE_DMG() { return Float("_GAME_ENEMIES_POWER_HARDCORE_DMG", 0.0002f); }
float PM_RemoteParameters::ENEMIES_POWER_HARDCORE_HP() { return Float("_GAME_ENEMIES_POWER_HARDCORE_HP", 0.0002f); }
int32_t PM_RemoteParameters::PATH_OF_GODS_USE_SPECIAL_RULE() { return Int("_GAME_PATH_OF_GODS_USE_SPECIAL_RULE", 1); }
float PM_RemoteParameters::REALTIME_PVP_DAMAGE_REDUCTION() { return Float("_GAME_REALTIME_PVP_DAMAGE_REDUCTION", 0.4f); }
float PM_RemoteParameters::PVP_HP_MULTIPLIER() { return Float("_GAME_PVP_HP_MULTIPLIER", 1.0f); }
float PM_RemoteParameters::PVP_XP_PERCENT_PER_WIN() { return Float("_GAME_PVP_XP_PERCENT_PER_WIN", 0.05f); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER() { return Float("_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 1.5f); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER() { return Float("_GAME_SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER", 1.75f); }
float PM_RemoteParameters::SPECIAL_EVENT_SKILLSINGER_CD_DECREASE() { return Float("_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 0.3f); }
float PM_RemoteParameters::SPECIAL_EVENT_SUMO_CD_DECREASE() { return Float("_GAME_SPECIAL_EVENT_SUMO_CD_DECREASE", 0.5f); }
float PM_RemoteParameters::SURVIVAL_TOWER_HP_MULTIPLIER() { return Float("_GAME_SURVIVAL_TOWER_HP_MULTIPLIER", 1.0f); }
float PM_RemoteParameters::SURVIVAL_TOWER_XP_PERCENT_PER_WIN() { return Float("_GAME_SURVIVAL_TOWER_XP_PERCENT_PER_WIN", 0.15f); }
float PM_RemoteParameters::CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION() { return Float("_GAME_CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION", 0.2f); }

// ---- PvP, matchmaking and leagues

float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK() { return Float("_GAME_PVP_MODIFICATOR_PER_WIN_STREAK", 0.05f); }
float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD() { return Float("_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD", 1.5f); }
float PM_RemoteParameters::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE() { return Float("_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE", 10.0f); }
int32_t PM_RemoteParameters::PVP_OPPONENTS_POOL() { return Int("_GAME_PVP_OPPONENTS_POOL", 15); }
int32_t PM_RemoteParameters::PVP_OPPONENTS_POOL_MIN() { return Int("_GAME_PVP_OPPONENTS_POOL_MIN", 15); }

Engine::Vector2 PM_RemoteParameters::PVP_LEVEL_MATCHING_OPPONENTS() {
  const std::string text = GET_REMOTE_PARAMETER_STRING(kLevelMatchingKey, kLevelMatchingDefault);
  const std::string_view view = text;
  const size_t split = view.find(';');
  if (split != std::string_view::npos) {
    // Parts after the second are not read.
    const size_t end = view.find(';', split + 1);
    const auto above = WholeNumber(view.substr(0, split));
    const auto below = WholeNumber(view.substr(split + 1, end == std::string_view::npos ? end : end - split - 1));
    if (above && below) return {static_cast<float>(*above), static_cast<float>(*below)};
  }
  Engine::Debug::LogWarning(fmt::format(
      "PM_RemoteParameters: \"{}\" is \"{}\", not two whole numbers split by \";\"; the window {} is used.",
      kLevelMatchingKey, text, kLevelMatchingDefault));
  return {10.0f, 20.0f};
}

bool PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY() { return Bool("_GAME_MATCHMAKING_PVP_VS_BOT_ONLY", true); }
int32_t PM_RemoteParameters::MATCHMAKING_MAX_AVAILABLE_PING() { return Int("_GAME_MAX_AVAILABLE_PING", 100); }
bool PM_RemoteParameters::PVP_GAMES_LIMIT_ENABLED() { return Bool("_GAME_PVP_GAMES_LIMIT_ENABLED", true); }
bool PM_RemoteParameters::PVP_GAMES_LIMIT_ONLY_WINS() { return Bool("_GAME_PVP_GAMES_LIMIT_ONLY_WINS", false); }
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_BASE() { return Int("_GAME_PVP_GAMES_LIMIT_BASE", 50); }
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE() { return Int("_GAME_PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE", 10); }
int32_t PM_RemoteParameters::PVP_GAMES_LIMIT_MAX() { return Int("_GAME_PVP_GAMES_LIMIT_MAX", 50); }
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_BASE() { return Int("_GAME_POG_GAMES_LIMIT_BASE", 3); }
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE() { return Int("_GAME_POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE", 1); }
int32_t PM_RemoteParameters::POG_GAMES_LIMIT_MAX() { return Int("_GAME_POG_GAMES_LIMIT_MAX", 3); }

std::string PM_RemoteParameters::REWARDS_FOR_RESETTING_TROPHIES() {
  return GET_REMOTE_PARAMETER_STRING("_GAME_REWARDS_FOR_RESETTING_TROPHIES", kRewardsForResettingTrophiesDefault);
}

}  // namespace PMBindings
