// The fight events of the analytics layer: "level_start", "level_end",
// "level_end_unit", "boss_end" and "real_time_pvp". The start and end maps
// are kept, so the end events and every unit event describe the whole fight;
// their property names are distinct, so merging never meets a name twice.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "balance/skills/SkillsManager.h"
#include "config/CurrentSource.h"
#include "config/EnumNames.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/GameType.h"
#include "config/analytics/AnalyticsSources.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/text/GeneralFormat.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXRequests.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Record = ExponeaManager::Record;

// The classes of the per-class "level_start" properties, in the order they
// are written: the argument index of the class's item record and its entry
// in the position and skin records.
struct ClassProperties {
  std::string_view prefix;
  size_t items;
  size_t slot;
};
constexpr std::array<ClassProperties, 7> kClasses{{
    {"warrior", 0, 0},
    {"archer", 1, 1},
    {"mage", 2, 2},
    {"spearman", 4, 3},
    {"assassin", 3, 4},
    {"reaper", 5, 5},
    {"paladin", 6, 6},
}};
// Positions and skins are sent for the first six classes only.
constexpr size_t kClassesWithPlace = 6;
constexpr size_t kClassSlots = 8;
constexpr size_t kStartItemEntries = 18;
constexpr size_t kUnitItemEntries = 12;
constexpr size_t kUnitAbilityEntries = 4;
constexpr float kNoAiLevel = -1;

std::string PropertyName(std::string_view prefix, std::string_view suffix) {
  std::string name(prefix);
  name += suffix;
  return name;
}

// A short record is the caller's mistake: say so once per record.
void CheckLength(size_t size, size_t expected, std::string_view what, std::string_view whose = {}) {
  if (size >= expected) return;
  Orvandel::Log::Error([&] {
    return "Analytics: " + std::string(what) + std::string(whose) + " holds " + std::to_string(size) + " entries instead of " +
           std::to_string(expected) + "; the properties of the missing entries are left out";
  });
}

bool Holds(const Record& record, std::initializer_list<size_t> entries) {
  for (size_t entry : entries)
    if (entry >= record.size()) return false;
  return true;
}

double Number(const PropertyValue& value) {
  if (const auto* v = value.Int32()) return *v;
  if (const auto* v = value.Int64()) return static_cast<double>(*v);
  if (const auto* v = value.Float()) return *v;
  return 0;
}

// A value as text, the way it reads when joined into a sentence.
std::string Text(const PropertyValue& value) {
  if (const auto* v = value.Int32()) return std::to_string(*v);
  if (const auto* v = value.Int64()) return std::to_string(*v);
  if (const auto* v = value.Float()) return Engine::FloatToText(*v);
  if (const auto* v = value.Bool()) return *v ? "True" : "False";
  if (const auto* v = value.Text()) return *v;
  return {};
}

// The tutorial's tracks; a game without the tutorial plays no tutorial fights.
bool FightAndInventoryFinished() { return TutorialProgress::IsFightAndInventoryFinished(); }
bool IsEntryFight() {
  const ITutorialFights* tutorial = CurrentSource<ITutorialFights>::Get();
  return tutorial && tutorial->IsEntryFight();
}
bool IsThirdFight() {
  const ITutorialFights* tutorial = CurrentSource<ITutorialFights>::Get();
  return tutorial && tutorial->IsThirdFight();
}

PropertyValue LevelNumber(GameType game_mode) {
  if (game_mode != GameType::ArenaBattle) return nullptr;
  if (FightAndInventoryFinished()) {
    const SharedManager* state = SharedManager::Instance();
    return state ? PropertyValue(state->CurrentArenaLevel()) : PropertyValue();
  }
  if (IsEntryFight()) return -7;
  return SharedManager::GetCurrentTutorialLevel();
}

void WriteClassItems(PropertyMap& map, std::string_view prefix, const Record& record) {
  CheckLength(record.size(), kStartItemEntries, PropertyName(prefix, " item record"));
  if (Holds(record, {1, 4, 7, 10}))
    map.Set(PropertyName(prefix, "_items_level"),
            static_cast<int32_t>(Number(record[1]) + Number(record[4]) + Number(record[7]) + Number(record[10])));
  if (Holds(record, {2})) map.Set(PropertyName(prefix, "_dmg"), record[2]);
  if (Holds(record, {5, 8, 11})) {
    float hp = 0;
    for (size_t entry : {5, 8, 11}) hp += static_cast<float>(Number(record[entry]));
    map.Set(PropertyName(prefix, "_hp"), hp);
  }
  if (Holds(record, {12})) map.Set(PropertyName(prefix, "_talisman"), record[12]);
  if (Holds(record, {13})) map.Set(PropertyName(prefix, "_talisman_level"), record[13]);
  if (Holds(record, {14, 15, 16, 17}))
    map.Set(PropertyName(prefix, "_item_quantity"), "weapon: " + Text(record[14]) + " - offhand: " + Text(record[15]) +
                                                " - helmet: " + Text(record[16]) + " - armor: " + Text(record[17]));
}

// The parts one after the other, with room for `more` entries after them.
PropertyMap Merge(std::initializer_list<const PropertyMap*> parts, size_t more = 0) {
  PropertyMap merged;
  size_t size = more;
  for (const PropertyMap* part : parts) size += part->Size();
  merged.Reserve(size);
  for (const PropertyMap* part : parts)
    for (const auto& [key, value] : *part) merged.Append(key, value);
  return merged;
}

}  // namespace

void ExponeaManager::OnLevelStart(
    GameType game_mode, GameMode game_mode_extension, float ai_level, float enemy_total_hp, float enemy_total_dmg,
    int32_t enemy_count, float player_total_hp, float player_total_dmg, int32_t player_count, int32_t coins_prize,
    int32_t gems_prize, int32_t trophies_prize, int32_t skill_point_prize, const std::optional<Record>& warriorItems,
    const std::optional<Record>& archerItems, const std::optional<Record>& mageItems,
    const std::optional<Record>& assassinItems, const std::optional<Record>& spearmanItems,
    const std::optional<Record>& reaperItems, const std::optional<Record>& paladinItems,
    const std::optional<std::string>& chest_prize, const std::vector<int32_t>& positions,
    const std::vector<std::optional<std::string>>& skins, int32_t bossLevel, int32_t matchmakingBotDiffifulty,
    const std::string& potion) {
  ClearExceptionsHistory();
  PropertyMap& map = levelStartAtributes;
  map.Clear();

  map.Set("game_mode", EnumName(game_mode));
  map.Set("game_mode_extension", EnumName(game_mode_extension));
  map.Set("level_number", LevelNumber(game_mode));
  map.Set("ai_level", ai_level == kNoAiLevel ? PropertyValue() : PropertyValue(ai_level));
  if (CurrentFight::CurrentGameType == GameType::SpecialGameEvent)
    map.Set("special_game_event_type", EnumName(CurrentFight::CurrentSpecialGameEventType));

  const std::array<const std::optional<Record>*, 7> items{&warriorItems,   &archerItems, &mageItems,   &assassinItems,
                                                          &spearmanItems, &reaperItems, &paladinItems};
  for (const ClassProperties& c : kClasses)
    if (*items[c.items]) WriteClassItems(map, c.prefix, **items[c.items]);

  map.Set("enemy_total_hp", enemy_total_hp);
  map.Set("enemy_total_dmg", enemy_total_dmg);
  map.Set("enemy_count", enemy_count);
  map.Set("player_total_hp", player_total_hp);
  map.Set("player_total_dmg", player_total_dmg);
  map.Set("player_count", player_count);
  map.Set("consecutive_attempts", consecutive_attempts());

  const bool inTutorial = game_mode == GameType::ArenaBattle && !FightAndInventoryFinished();
  if (!inTutorial) {
    map.Set("coins_prize", coins_prize);
    map.Set("gems_prize", gems_prize);
    map.Set("trophies_prize", trophies_prize);
    map.Set("skill_point_prize", skill_point_prize);
    map.Set("chest_prize", chest_prize);
  } else {
    // The scripted fights' chests: none for the entry fight, the big one at
    // the third fight.
    if (IsEntryFight())
      map.Set("chest_prize", nullptr);
    else
      map.Set("chest_prize", IsThirdFight() ? "Big" : "Regular");
    for (const char* prize : {"coins_prize", "gems_prize", "trophies_prize", "skill_point_prize"})
      map.Set(prize, nullptr);
  }

  CheckLength(positions.size(), kClassSlots, "the position record");
  CheckLength(skins.size(), kClassSlots, "the skin record");
  for (size_t i = 0; i < kClassesWithPlace; ++i)
    if (kClasses[i].slot < positions.size() && positions[kClasses[i].slot] != 0)
      map.Set(PropertyName(kClasses[i].prefix, "_position"), positions[kClasses[i].slot]);
  for (size_t i = 0; i < kClassesWithPlace; ++i)
    if (kClasses[i].slot < skins.size() && skins[kClasses[i].slot])
      map.Set(PropertyName(kClasses[i].prefix, "_skin"), *skins[kClasses[i].slot]);

  map.Set("used_dmg_boost", CurrentFight::currentBoost);

  const IFightOpponent* fight = CurrentSource<IFightOpponent>::Get();
  if (fight && fight->OpponentIsBoss()) {
    map.Set("boss_hp", enemy_total_hp);
    map.Set("boss_damage", enemy_total_dmg);
    if (bossLevel > 0) map.Set("boss_level", bossLevel);
  }

  map.Set("mm_bot_diff", matchmakingBotDiffifulty);
  if (!potion.empty()) map.Set("potion", potion);
  if (CurrentFight::CurrentGameType == GameType::QuickMatch)
    map.Set("is_old_quick_fight", CurrentFight::IsOldQuickFight);
  if (const IChestTokens* chests = CurrentSource<IChestTokens>::Get())
    map.Set("chest_tokens_boost", chests->ChestTokensBoost());

  TrackEvent("level_start", map);
}

void ExponeaManager::OnLevelEnd(const std::string& result, int32_t enemy_kills, int32_t player_kills,
                                int32_t level_duration, bool boss_dead, bool isBossLvl, GameType game_mode,
                                bool auto_battle, float worldboss_damageDealt) {
  PropertyMap& map = levelEndAtributes;
  map.Clear();

  map.Set("result", result);
  map.Set("damage_dealt", damage_dealt);
  map.Set("damage_received", damage_received);
  map.Set("enemy_kills", enemy_kills);
  map.Set("player_kills", player_kills);
  map.Set("level_duration", level_duration);
  map.Set("auto_battle", auto_battle);
  // Without the skills manager no point is spent on either skill.
  const SkillsManager* skills = SkillsManager::Instance();
  map.Set("%_damage_level", skills ? skills->GetSkillPointsSpentOnSkill(EnumSkills::PercentageDamageBonus) : 0);
  map.Set("%_health_level", skills ? skills->GetSkillPointsSpentOnSkill(EnumSkills::PercentageHealthPointsBonus) : 0);
  if (isBossLvl) map.Set("boss_dead", boss_dead);
  if (CurrentFight::CurrentGameType == GameType::SpecialGameEvent)
    map.Set("special_game_event_score", CurrentFight::CurrentSpecialGameEventScore);
  if (CurrentFight::CurrentGameType == GameType::WorldBoss) map.Set("worldboss_damageDealt", worldboss_damageDealt);

  // The league points the match was worth to the player. An empty id is no
  // id: it would pick the first player of the match, maybe the opponent.
  const std::string& playerId = OPLUX::OPLUXRequests::playerID();
  if (game_mode == GameType::QuickMatch && Zuli2Matchmaking::MatchmakingGameConnectionData && !playerId.empty()) {
    for (const auto& player : Zuli2Matchmaking::MatchmakingGameConnectionData->players) {
      if (player.id.find(playerId) == std::string::npos) continue;
      map.Set("trophies_result", boss_dead ? player.elo_data.win_points : player.elo_data.lose_points);
      break;
    }
  }

  PropertyMap sent = Merge({&levelStartAtributes, &levelEndAtributes});
  // The end carries the pool as it is now; the units keep the start's.
  if (const IChestTokens* chests = CurrentSource<IChestTokens>::Get())
    sent.Set("chest_tokens_boost", chests->ChestTokensBoost());
  TrackEvent("level_end", sent);
}

void ExponeaManager::OnLevelEndUnit(const std::string& type, bool /*isPlayer: not sent*/, const Record& items,
                                    const Record& abilitis, int32_t char_kills, bool char_killed, float char_damage,
                                    float char_hp, float char_damage_received, float char_damage_dealt) {
  static constexpr std::array<std::string_view, kUnitItemEntries> kItemNames{
      "helmet_value", "helmet_level", "helmet_rarity", "armor_value",   "armor_level",   "armor_rarity",
      "weapon_value", "weapon_level", "weapon_rarity", "offhand_value", "offhand_level", "offhand_rarity"};
  static constexpr std::array<std::string_view, kUnitAbilityEntries> kAbilityNames{
      "ability_primary_count", "ability_primary_level", "ability_secondary_count", "ability_secondary_level"};

  // The unit's own keys are distinct and follow the fight's kept ones, so
  // they go straight after them. The map is kept: every unit of a fight
  // has the same shape, so each one rewrites the last in place.
  PropertyMap& sent = unitEvent_;
  size_t next = 0;
  const auto put = [&](std::string_view key, const PropertyValue& value) { sent.PutAt(next++, key, value); };
  for (const PropertyMap* kept : {&levelStartAtributes, &levelEndAtributes})
    for (const auto& [key, value] : *kept) put(key, value);
  put("type", type);
  CheckLength(items.size(), kUnitItemEntries, "the item record of ", type);
  for (size_t i = 0; i < kItemNames.size() && i < items.size(); ++i) put(kItemNames[i], items[i]);
  CheckLength(abilitis.size(), kUnitAbilityEntries, "the ability record of ", type);
  for (size_t i = 0; i < kAbilityNames.size() && i < abilitis.size(); ++i) put(kAbilityNames[i], abilitis[i]);
  put("char_kills", char_kills);
  put("char_killed", char_killed);
  put("char_damage", char_damage);
  put("char_damage_dealt", char_damage_dealt);
  put("char_hp", char_hp);
  put("char_damage_received", char_damage_received);
  sent.Truncate(next);

  TrackEvent("level_end_unit", sent);
}

void ExponeaManager::OnBossEnd(int32_t player_rank, int32_t damage_dealt, int32_t members_amount) {
  TrackEvent("boss_end", {{"player_rank", player_rank == 0 ? PropertyValue() : PropertyValue(player_rank)},
                          {"%_damage_dealt", damage_dealt},
                          {"attempts_amount", attempts_amount()},
                          {"attempts_amount_free", attempts_amount_free()},
                          {"attempts_amount_paid", attempts_amount_paid()},
                          {"members_amount", members_amount}});
}

void ExponeaManager::OnRealTimePVP(const std::string& action, const std::string& player,
                                   const std::string& message) {
  TrackEvent("real_time_pvp", {{"action", action}, {"player", player}, {"message", message}});
}

}  // namespace Quenthal
