/*
 * Builds the table rows for fight starts, fight ends, single heroes, boss results and real-time
 * disconnections. Small helpers set up the scene a row needs (tutorial steps, chest pool,
 * opponent) under the row's root object, while others build the expected property maps from the
 * same fixed numbers. A row's lambda first saves the class-level fight state, then sets its own,
 * then calls the manager. Order matters within a row, because the end and unit events repeat
 * properties kept from an earlier start.
 */
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "balance/skills/SkillsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXRequests.h"
#include "config/CurrentSource.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsEventCase.h"

namespace Quenthal::Testing {

namespace {

using Record = ExponeaManager::Record;
using Step = EnumTutorialFightAndInventoryStep;
using Entry = EnumTutorialEntryStep;
using Match = TarvoskCloud::Matchmaking::MatchData;

// The fight's class-level state, put back when a row is done with it.
class FightStatics {
 public:
  // Copies the state as it is at construction, so a row must create this object before its first
  // assignment to any of these statics. Only the fields listed here are covered; the attempt
  // counters that some rows set on ExponeaManager are not among them.
  FightStatics()
      : gameType_(GameManager::CurrentGameType),
        eventType_(GameManager::CurrentSpecialGameEventType),
        eventScore_(GameManager::CurrentSpecialGameEventScore),
        boost_(GameManager::currentBoost),
        oldQuickFight_(GameManager::IsOldQuickFight),
        match_(Zuli2Matchmaking::MatchmakingGameConnectionData),
        playerId_(OPLUX::OPLUXRequests::playerID()) {}
  // Runs when the row's lambda ends, also when it is left early. The optional match is copied
  // whole, so if there was no match before the row there is none after it.
  ~FightStatics() {
    GameManager::CurrentGameType = gameType_;
    GameManager::CurrentSpecialGameEventType = eventType_;
    GameManager::CurrentSpecialGameEventScore = eventScore_;
    GameManager::currentBoost = boost_;
    GameManager::IsOldQuickFight = oldQuickFight_;
    Zuli2Matchmaking::MatchmakingGameConnectionData = match_;
    OPLUX::Configuration::SetPlayerId(playerId_);
  }

 private:
  GameType gameType_;
  SpecialGameEventType eventType_;
  int32_t eventScore_;
  int32_t boost_;
  bool oldQuickFight_;
  std::optional<Match> match_;
  std::string playerId_;
};

template <class T>
T* Add(AnalyticsEventContext& context, const char* name) {
  // Every call creates another object under the row's root, even for the same name, so a row calls
  // this once for each manager it needs.
  return Engine::GameObject::Create(name, context.root.GetTransform())->AddComponent<T>();
}

void Tutorial(AnalyticsEventContext& context, Step fightStep, Entry entryStep) {
  // The two steps are separate tracks and the expected level number depends on both. For a story
  // fight EntryFight with FirstFight gives -7, a finished entry track gives -5 for SecondFight and
  // -4 for ThirdFight, and with both finished the arena level is used.
  auto* tutorial = Add<TutorialManager>(context, "TutorialManager");
  tutorial->currentTutorialFightAndInventoryStep = fightStep;
  tutorial->currentTutorialEntryStep = entryStep;
}

// The chests' boost pool as the events read it; the row sets it.
class ChestPoolSource final : public Engine::Behaviour, private IChestTokens {
 public:
  // Registers the object as the current source as soon as it exists and takes it away again on
  // destruction. Rows that never create one expect no chest_tokens_boost property at all, rather
  // than a zero. The interface is inherited privately, so the conversion to it has to happen
  // inside this class.
  ChestPoolSource() { CurrentSource<IChestTokens>::Set(*this); }
  ~ChestPoolSource() override { CurrentSource<IChestTokens>::Clear(*this); }
  int32_t pool = 0;

 private:
  // Returns the field as it stands at the time of asking, which lets a row change the pool between
  // two events.
  int32_t ChestTokensBoost() const override { return pool; }
};

// Hands the source back so that a row can change the pool later, as WholeFight does; a row with a
// constant pool can ignore the result.
ChestPoolSource* ChestPool(AnalyticsEventContext& context, int32_t pool) {
  auto* source = Add<ChestPoolSource>(context, "ChestManager");
  source->pool = pool;
  return source;
}

// A fight manager whose opponent's rig is, or is not, a boss's.
void Opponent(AnalyticsEventContext& context, bool boss) {
  auto* fight = Add<GameManager>(context, "GameManager");
  auto* enemy = Engine::GameObject::Create("Enemy", context.root.GetTransform());
  auto* rig = enemy->AddComponent<SkeletonController>();
  // The rig type is what makes the opponent a boss. With HumanBoss the story row expects boss_hp,
  // boss_damage and boss_level, while the tutorial entry row uses HumanMale and expects none of
  // them.
  rig->SkeletonType = boss ? Quenthal::EnumSkeleton::HumanBoss : Quenthal::EnumSkeleton::HumanMale;
  auto* fighter = enemy->AddComponent<CharacterBase>();
  fighter->Skeleton = rig;
  fight->Enemy = fighter;
}

// A hero's equipment: weapon, off-hand, helmet, armor (rarity, level, value),
// talisman and its level, the four quantities.
Record Equipment(int32_t firstLevel, std::optional<std::string> talisman) {
  // A hero without a talisman gets level 0 here, and EquipmentProperties expects the same 3 or 0,
  // so both must change together.
  const int32_t talismanLevel = talisman ? 3 : 0;
  // The position of an entry is its meaning. Indices 0 to 11 are four groups of rarity, level and
  // value, 12 and 13 are the talisman and its level, and 14 to 17 are the quantities. ShortRecords
  // cuts the record by these indices. The last quantity does not fit in 32 bits, which checks that
  // it is carried in full.
  return {"Epic",   firstLevel,  55.5f,   "Rare",       firstLevel + 1, 120.25f, "Common",  firstLevel + 2,
          80.5f,    "Legendary", firstLevel + 3, 200.f, PropertyValue(talisman), talismanLevel, int64_t{4},
          int64_t{0}, int64_t{2}, int64_t{5000000000}};
}

// What Equipment(firstLevel, talisman) sends under the class prefix.
PM::PropertyMap EquipmentProperties(const std::string& prefix, int32_t firstLevel,
                                    std::optional<std::string> talisman) {
  // The items level is the sum of the four levels: for firstLevel 10 that is 10 + 11 + 12 + 13 =
  // 46, or 4 * 10 + 6. Damage is the weapon's value alone, 55.5, and health is the sum of the
  // other three, 120.25 + 80.5 + 200 = 400.75. A missing talisman is expected as null with level
  // 0, not left out.
  return {{prefix + "_items_level", 4 * firstLevel + 6},
          {prefix + "_dmg", 55.5f},
          {prefix + "_hp", 400.75f},
          {prefix + "_talisman", PropertyValue(talisman)},
          {prefix + "_talisman_level", talisman ? 3 : 0},
          {prefix + "_item_quantity", "weapon: 4 - offhand: 0 - helmet: 2 - armor: 5000000000"}};
}

// Merges the parts from left to right, so on a repeated key the later part's value holds. The
// parts are listed in the order in which the event is expected to write its properties.
PM::PropertyMap Join(std::initializer_list<PM::PropertyMap> parts) {
  PM::PropertyMap joined;
  for (const auto& part : parts)
    for (const auto& [key, value] : part) joined.Set(key, value);
  return joined;
}

// Parentheses matter here: they give eight zeros, one for each class, whereas braces would give a
// list of the two numbers 8 and 0. A zero means the class has no place, and no position property
// is expected for it.
const std::vector<int32_t> kNoPositions(8, 0);
// Eight empty optionals, one for each class; an empty one yields no skin property.
const std::vector<std::optional<std::string>> kNoSkins(8);

// A fight without class records, places, boss or potion.
void PlainStart(ExponeaManager& manager, GameType type, GameMode mode, float aiLevel, int32_t botDifficulty) {
  // The fixed numbers are the ones PlainTotals and PassedPrizes expect, so all three must be
  // changed together. The empty optionals cover the class records and the chest, and the empty
  // string at the end means no potion, for which no property is expected.
  manager.OnLevelStart(type, mode, aiLevel, 900.f, 45.5f, 3, 1200.f, 60.25f, 2, 150, 4, 0, 1, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, kNoPositions, kNoSkins, 0, botDifficulty, "");
}

PM::PropertyMap PlainTotals(int32_t consecutiveAttempts = -1) {
  // The counts and totals repeat PlainStart's arguments. The default of -1 is the
  // consecutive_attempts value expected in rows that do not set the counter themselves.
  return {{"enemy_total_hp", 900.f},  {"enemy_total_dmg", 45.5f}, {"enemy_count", 3},
          {"player_total_hp", 1200.f}, {"player_total_dmg", 60.25f}, {"player_count", 2},
          {"consecutive_attempts", consecutiveAttempts}};
}

PM::PropertyMap PassedPrizes() {
  // Used by the fights that are not story fights, where the prizes go out just as they were
  // passed. The chest was passed empty and is still expected, as null.
  return {{"coins_prize", 150}, {"gems_prize", 4}, {"trophies_prize", 0}, {"skill_point_prize", 1},
          {"chest_prize", nullptr}};
}

AnalyticsEventCase StoryFightAfterTheTutorial() {
  return {"level_start_story_fight_with_classes_places_boss_and_potion",
          [](AnalyticsEventContext& c) {
            // Comes first in the lambda, so it holds the earlier values before anything is
            // assigned and is destroyed after the locals that follow it.
            FightStatics statics;
            // With both tracks finished the tutorial no longer shapes the fight, so the prizes
            // 150, 4, 0 and 1 and the chest "Regular" arrive as passed instead of being replaced.
            Tutorial(c, Step::Finished, Entry::Finished);
            Add<SharedManager>(c, "SharedManager");
            ChestPool(c, 7);
            // Because the opponent is a boss, the enemy totals 900 and 45.5 are expected a second
            // time as boss_hp and boss_damage. The boss level 4 comes from the call's argument
            // after the skins.
            Opponent(c, true);
            GameManager::CurrentGameType = GameType::ArenaBattle;
            GameManager::currentBoost = 2;
            // Must precede the start call, which reports the counter as consecutive_attempts. Note
            // that the class records passed below follow another order than places and skins: the
            // fourth record is the assassin's and the fifth the spearman's, as the expected levels
            // show with 4 * 20 + 6 = 86 for the assassin and 4 * 30 + 6 = 126 for the spearman.
            ExponeaManager::Setconsecutive_attempts(3);
            // Places and skins in the order warrior, archer, mage, spearman,
            // assassin, reaper, paladin, shinobi.
            c.manager.OnLevelStart(GameType::ArenaBattle, GameMode::SinglePlayer, 2.5f, 900.f, 45.5f, 1, 1200.f,
                                   60.25f, 3, 150, 4, 0, 1, Equipment(10, "Ice"), std::nullopt, std::nullopt,
                                   Equipment(20, std::nullopt), Equipment(30, "Fury"), std::nullopt, Equipment(1, "Heal"),
                                   "Regular", {1, 0, 0, 2, 0, 0, 3, 4},
                                   {"HumanMale", std::nullopt, "OrcMale", std::nullopt, "DrowFemale", std::nullopt,
                                    "UndeadMale", "DemonMale"},
                                   4, 0, "HPBoost");
          },
          {{"level_start",
            Join({{{"game_mode", "ArenaBattle"},
                   {"game_mode_extension", "SinglePlayer"},
                   // No cloud save in this row: the arena level reads its default.
                   {"level_number", 0},
                   {"ai_level", 2.5f}},
                  // Written warrior, archer, mage, spearman, assassin, reaper,
                  // paladin, whatever the order of the arguments.
                  EquipmentProperties("warrior", 10, "Ice"), EquipmentProperties("spearman", 30, "Fury"),
                  EquipmentProperties("assassin", 20, std::nullopt), EquipmentProperties("paladin", 1, "Heal"),
                  {{"enemy_total_hp", 900.f},
                   {"enemy_total_dmg", 45.5f},
                   {"enemy_count", 1},
                   {"player_total_hp", 1200.f},
                   {"player_total_dmg", 60.25f},
                   {"player_count", 3},
                   {"consecutive_attempts", 3},
                   {"coins_prize", 150},
                   {"gems_prize", 4},
                   {"trophies_prize", 0},
                   {"skill_point_prize", 1},
                   {"chest_prize", "Regular"},
                   // Paladin and shinobi have no place or skin property.
                   {"warrior_position", 1},
                   {"spearman_position", 2},
                   {"warrior_skin", "HumanMale"},
                   {"mage_skin", "OrcMale"},
                   {"assassin_skin", "DrowFemale"},
                   {"used_dmg_boost", 2},
                   {"boss_hp", 900.f},
                   {"boss_damage", 45.5f},
                   {"boss_level", 4},
                   {"mm_bot_diff", 0},
                   {"potion", "HPBoost"},
                   {"chest_tokens_boost", 7}}})}}};
}

AnalyticsEventCase TutorialEntryFight() {
  return {"level_start_tutorial_entry_fight",
          [](AnalyticsEventContext& c) {
            FightStatics statics;
            // The entry track is still running, which gives level -7. The prizes passed by
            // PlainStart are dropped in this fight: coins, gems, trophies and skill points are all
            // expected as null, and so is the chest.
            Tutorial(c, Step::FirstFight, Entry::EntryFight);
            Opponent(c, false);
            GameManager::CurrentGameType = GameType::ArenaBattle;
            PlainStart(c.manager, GameType::ArenaBattle, GameMode::SinglePlayer, 6.f, 0);
          },
          {{"level_start", Join({{{"game_mode", "ArenaBattle"},
                                  {"game_mode_extension", "SinglePlayer"},
                                  {"level_number", -7},
                                  {"ai_level", 6.f}},
                                 PlainTotals(),
                                 {{"chest_prize", nullptr},
                                  {"coins_prize", nullptr},
                                  {"gems_prize", nullptr},
                                  {"trophies_prize", nullptr},
                                  {"skill_point_prize", nullptr},
                                  {"used_dmg_boost", 0},
                                  {"mm_bot_diff", 0}}})}}};
}

// A scripted fight after the entry track: its number and its chest.
AnalyticsEventCase TutorialFight(const char* name, Step step, int32_t levelNumber, const char* chest) {
  // The step is captured by value because the lambda runs long after this function has returned.
  // Level number and chest go only into the expected event, so they state what must be derived
  // from the step.
  return {name,
          [step](AnalyticsEventContext& c) {
            FightStatics statics;
            // The entry track has to be finished, otherwise the fight would not be told by its
            // fight step. PlainStart passes no chest, so "Big" or "Regular" can come only from the
            // step, while the other prizes are expected as null.
            Tutorial(c, step, Entry::Finished);
            GameManager::CurrentGameType = GameType::ArenaBattle;
            PlainStart(c.manager, GameType::ArenaBattle, GameMode::SinglePlayer, 6.f, 2);
          },
          {{"level_start", Join({{{"game_mode", "ArenaBattle"},
                                  {"game_mode_extension", "SinglePlayer"},
                                  {"level_number", levelNumber},
                                  {"ai_level", 6.f}},
                                 PlainTotals(),
                                 {{"chest_prize", chest},
                                  {"coins_prize", nullptr},
                                  {"gems_prize", nullptr},
                                  {"trophies_prize", nullptr},
                                  {"skill_point_prize", nullptr},
                                  {"used_dmg_boost", 0},
                                  {"mm_bot_diff", 2}}})}}};
}

AnalyticsEventCase QuickMatchStart() {
  return {"level_start_quick_match_has_no_level_and_its_prizes_as_passed",
          [](AnalyticsEventContext& c) {
            FightStatics statics;
            // The tutorial only shapes story fights.
            Tutorial(c, Step::SecondFight, Entry::EntryFight);
            // For a quick match the level number is null and the old-quick-fight flag is added to
            // the event. The flag is set to true here, and ShortRecords expects it as false, so
            // both values are covered.
            GameManager::CurrentGameType = GameType::QuickMatch;
            GameManager::IsOldQuickFight = true;
            PlainStart(c.manager, GameType::QuickMatch, GameMode::MultiPlayerRealTime, 3.5f, 5);
          },
          {{"level_start", Join({{{"game_mode", "QuickMatch"},
                                  {"game_mode_extension", "MultiPlayerRealTime"},
                                  {"level_number", nullptr},
                                  {"ai_level", 3.5f}},
                                 PlainTotals(), PassedPrizes(),
                                 {{"used_dmg_boost", 0}, {"mm_bot_diff", 5}, {"is_old_quick_fight", true}}})}}};
}

AnalyticsEventCase ClanFightStart() {
  return {"level_start_clan_fight_sends_no_ai_level_and_a_special_event_its_type",
          [](AnalyticsEventContext& c) {
            FightStatics statics;
            // The current type and the type passed to the call differ on purpose of the check:
            // game_mode follows the argument, ClanFight, while the event type BossControl is
            // expected because the current type is SpecialGameEvent.
            GameManager::CurrentGameType = GameType::SpecialGameEvent;
            GameManager::CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
            // An AI level of -1 stands for none and is expected as null; the other rows pass
            // positive levels, which are sent unchanged.
            PlainStart(c.manager, GameType::ClanFight, GameMode::ClanFights, -1.f, 0);
          },
          {{"level_start", Join({{{"game_mode", "ClanFight"},
                                  {"game_mode_extension", "ClanFights"},
                                  {"level_number", nullptr},
                                  {"ai_level", nullptr},
                                  {"special_game_event_type", "BossControl"}},
                                 PlainTotals(), PassedPrizes(), {{"used_dmg_boost", 0}, {"mm_bot_diff", 0}}})}}};
}

// One whole fight: its start, its end and one hero. The chest pool grows
// between start and end.
AnalyticsEventCase WholeFight() {
  // The maps are static and const, so they are built once and never altered. The parts that later
  // events add are joined into new maps.
  static const PM::PropertyMap start = Join({{{"game_mode", "WorldBoss"},
                                              {"game_mode_extension", "SinglePlayer"},
                                              {"level_number", nullptr},
                                              {"ai_level", 1.5f}},
                                             PlainTotals(), PassedPrizes(),
                                             {{"used_dmg_boost", 0}, {"mm_bot_diff", 0}, {"chest_tokens_boost", 5}}});
  // Draws on three sources: the arguments of OnLevelEnd, the manager's two damage fields, and the
  // skill points. The damage skill has 6 points, and the health skill has no entry and is expected
  // as 0.
  static const PM::PropertyMap end{{"result", "Won"},          {"damage_dealt", 3210.5f}, {"damage_received", 640.f},
                                   {"enemy_kills", 1},         {"player_kills", 1},       {"level_duration", 95},
                                   {"auto_battle", true},      {"%_damage_level", 6},     {"%_health_level", 0},
                                   {"boss_dead", true},        {"worldboss_damageDealt", 3000.5f}};
  // Two ability entries are passed as null and expected as null, which differs from a record that
  // is too short, where the properties are absent. Property order is helmet, armor, weapon,
  // off-hand, like the order of the values passed.
  static const PM::PropertyMap unit{{"type", "Mage"},
                                    {"helmet_value", 80.5f},
                                    {"helmet_level", 12},
                                    {"helmet_rarity", "Common"},
                                    {"armor_value", 200.f},
                                    {"armor_level", 13},
                                    {"armor_rarity", "Legendary"},
                                    {"weapon_value", 55.5f},
                                    {"weapon_level", 10},
                                    {"weapon_rarity", "Epic"},
                                    {"offhand_value", 120.25f},
                                    {"offhand_level", 11},
                                    {"offhand_rarity", "Rare"},
                                    {"ability_primary_count", 2},
                                    {"ability_primary_level", 4},
                                    {"ability_secondary_count", nullptr},
                                    {"ability_secondary_level", nullptr},
                                    {"char_kills", 1},
                                    {"char_killed", false},
                                    {"char_damage", 55.5f},
                                    {"char_damage_dealt", 3100.f},
                                    {"char_hp", 1500.f},
                                    {"char_damage_received", 600.5f}};
  PM::PropertyMap endSent = Join({start, end});
  // The end event repeats the start's properties but reads the pool anew, so the 5 becomes 9. The
  // unit event below is joined from start and end without this change and so still expects the 5
  // kept from the start.
  endSent.Set("chest_tokens_boost", 9);
  return {"fight_end_and_unit_carry_the_start_and_the_pool_of_their_moment",
          [](AnalyticsEventContext& c) {
            FightStatics statics;
            ChestPoolSource* pool = ChestPool(c, 5);
            // The skills manager has to exist before the end is reported, since the level
            // percentages are read from its points.
            Add<SkillsManager>(c, "SkillsManager")->skillPointsAdded[EnumSkills::PercentageDamageBonus] = 6;
            GameManager::CurrentGameType = GameType::WorldBoss;
            PlainStart(c.manager, GameType::WorldBoss, GameMode::SinglePlayer, 1.5f, 0);
            // Changed after the start was sent and before the end, which is what separates a value
            // read anew from one that was kept.
            pool->pool = 9;
            // Both damage totals are read from the manager's fields and not passed as arguments,
            // so they must be set before OnLevelEnd.
            c.manager.damage_dealt = 3210.5f;
            c.manager.damage_received = 640.f;
            c.manager.OnLevelEnd("Won", 1, 1, 95, true, true, GameType::WorldBoss, true, 3000.5f);
            // Must follow the start and the end, whose properties it carries. The last four
            // numbers are damage 55.5, health 1500, damage received 600.5 and damage dealt 3100,
            // so dealt comes after received in the call but before it in the event.
            c.manager.OnLevelEndUnit("Mage", true,
                                     {80.5f, 12, "Common", 200.f, 13, "Legendary", 55.5f, 10, "Epic", 120.25f, 11, "Rare"},
                                     {2, 4, nullptr, nullptr}, 1, false, 55.5f, 1500.f, 600.5f, 3100.f);
          },
          {{"level_start", start}, {"level_end", endSent}, {"level_end_unit", Join({start, end, unit})}}};
}

// A quick match's end with the cloud match's points for the player. No
// skills manager exists: the two skill levels are sent as no points spent.
AnalyticsEventCase QuickMatchEnd(const char* name, std::string playerId, bool won,
                                 std::optional<int32_t> trophiesResult) {
  // No start is reported in these rows, so the event holds the end's own properties alone. The
  // world boss arguments are passed as false and 0, and neither boss_dead nor
  // worldboss_damageDealt is expected for a quick match.
  PM::PropertyMap end{{"result", won ? "Won" : "Loss"},
                      {"damage_dealt", 0.f},
                      {"damage_received", 0.f},
                      {"enemy_kills", won ? 0 : 1},
                      {"player_kills", won ? 1 : 0},
                      {"level_duration", 40},
                      {"auto_battle", false},
                      {"%_damage_level", 0},
                      {"%_health_level", 0}};
  // Without an expected result the key is left out entirely, which is a stricter demand than a
  // null value.
  if (trophiesResult) end.Set("trophies_result", *trophiesResult);
  return {name,
          [playerId, won](AnalyticsEventContext& c) {
            FightStatics statics;
            GameManager::CurrentGameType = GameType::QuickMatch;
            // The id is set without the "cloud:" prefix that the match's players carry, so "p42"
            // has to find "cloud:p42". The ids "p77" and "" match no player and give no trophies.
            OPLUX::Configuration::SetPlayerId(playerId);
            Match match;
            // The neighbours guard the comparison: "cloud:p42-b" merely begins with the wanted id,
            // and an opponent stands first in the list. Their points, 30 and 99, would show up if
            // the wrong player were picked. The right one gives 12 for a win and -8 for a loss.
            for (auto [id, win, lose] : {std::tuple{"cloud:opponent-7", 30, -30}, std::tuple{"cloud:p42", 12, -8},
                                         std::tuple{"cloud:p42-b", 99, -99}}) {
              TarvoskCloud::Matchmaking::UserMatchData player;
              player.id = id;
              player.elo_data.win_points = win;
              player.elo_data.lose_points = lose;
              match.players.push_back(player);
            }
            // The match has to be in place before OnLevelEnd, which takes the player's points from
            // it.
            Zuli2Matchmaking::MatchmakingGameConnectionData = match;
            c.manager.OnLevelEnd(won ? "Won" : "Loss", won ? 0 : 1, won ? 1 : 0, 40, won, false,
                                 GameType::QuickMatch, false, 0.f);
          },
          {{"level_end", end}}};
}

AnalyticsEventCase ShortRecords() {
  // A property appears only if all the entries it needs are there. The warrior keeps four levels
  // and values, giving 46, 55.5 and 400.75, but loses the talisman level and the quantities. The
  // mage keeps the weapon's value, so just the damage remains, since the sums of levels and health
  // would lack entries.
  const PM::PropertyMap start = Join({{{"game_mode", "QuickMatch"},
                                       {"game_mode_extension", "MultiPlayer"},
                                       {"level_number", nullptr},
                                       {"ai_level", 2.f},
                                       {"warrior_items_level", 46},
                                       {"warrior_dmg", 55.5f},
                                       {"warrior_hp", 400.75f},
                                       {"warrior_talisman", "Ice"},
                                       {"mage_dmg", 55.5f}},
                                      PlainTotals(), PassedPrizes(),
                                      {{"warrior_position", 1},
                                       {"archer_position", 2},
                                       {"warrior_skin", "HumanMale"},
                                       {"used_dmg_boost", 0},
                                       {"mm_bot_diff", 0},
                                       {"is_old_quick_fight", false}}});
  // No end was reported in this row, so the kept end map is empty.
  const PM::PropertyMap unit{{"type", "Archer"},       {"helmet_value", 80.5f},    {"helmet_level", 12},
                             {"char_kills", 0},        {"char_killed", true},      {"char_damage", 10.f},
                             {"char_damage_dealt", 6.f}, {"char_hp", 100.f},       {"char_damage_received", 5.f}};
  return {"short_records_leave_the_properties_of_their_missing_entries_out",
          [](AnalyticsEventContext& c) {
            FightStatics statics;
            GameManager::CurrentGameType = GameType::QuickMatch;
            Record warrior = Equipment(10, "Ice");
            // Cuts after index 12, so the talisman itself is still sent but its level and the
            // quantities are not.
            warrior.resize(13);  // ends at the talisman
            Record mage = Equipment(1, std::nullopt);
            mage.resize(5);  // ends at the off-hand level
            // Places and skins are shorter than eight here. Two places give the warrior and archer
            // positions, one skin gives the warrior's, and the classes past the end are treated as
            // having none.
            c.manager.OnLevelStart(GameType::QuickMatch, GameMode::MultiPlayer, 2.f, 900.f, 45.5f, 3, 1200.f, 60.25f,
                                   2, 150, 4, 0, 1, warrior, std::nullopt, mage, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt, {1, 2}, {"HumanMale"}, 0, 0, "");
            // Two helmet entries and an empty ability record are passed. The helmet's value and
            // level are expected, while its rarity, the other equipment and the ability properties
            // are absent.
            c.manager.OnLevelEndUnit("Archer", true, {80.5f, 12}, {}, 0, true, 10.f, 100.f, 5.f, 6.f);
          },
          {{"level_start", start}, {"level_end_unit", Join({start, unit})}}};
}

AnalyticsEventCase BossEnd(const char* name, int32_t rank, PropertyValue sentRank) {
  // Rank and sentRank are separate so that a row can state the conversion: rank 0 is expected as
  // null, rank 2 as 2. Only the rank is captured, as the expected value is stored in the row.
  return {name,
          [rank](AnalyticsEventContext& c) {
            // The three attempt counters are class-level and must be set before OnBossEnd, which
            // takes only rank, damage and member count as arguments.
            ExponeaManager::Setattempts_amount(4);
            ExponeaManager::Setattempts_amount_free(3);
            ExponeaManager::Setattempts_amount_paid(1);
            c.manager.OnBossEnd(rank, 15400, 12);
          },
          {{"boss_end",
            {{"player_rank", sentRank},
             {"%_damage_dealt", 15400},
             {"attempts_amount", 4},
             {"attempts_amount_free", 3},
             {"attempts_amount_paid", 1},
             {"members_amount", 12}}}}};
}

}  // namespace

// The order of the rows is part of the test names, which end in the index, so a row inserted in
// the middle renumbers all that follow. The quick match rows run the same match with three player
// ids and both outcomes.
std::vector<AnalyticsEventCase> FightEventCases() {
  return {
      StoryFightAfterTheTutorial(),
      TutorialEntryFight(),
      TutorialFight("level_start_tutorial_third_fight_promises_the_big_chest", Step::ThirdFight, -4, "Big"),
      TutorialFight("level_start_tutorial_second_fight_promises_a_regular_chest", Step::SecondFight, -5, "Regular"),
      QuickMatchStart(),
      ClanFightStart(),
      WholeFight(),
      QuickMatchEnd("level_end_quick_match_won_sends_the_players_win_points", "p42", true, 12),
      QuickMatchEnd("level_end_quick_match_lost_sends_the_players_loss_points", "p42", false, -8),
      QuickMatchEnd("level_end_quick_match_without_the_player_sends_no_trophies", "p77", true, std::nullopt),
      QuickMatchEnd("level_end_quick_match_without_a_player_id_sends_no_trophies", "", true, std::nullopt),
      ShortRecords(),
      BossEnd("boss_end_rank_zero_goes_as_null", 0, nullptr),
      BossEnd("boss_end_rank_as_given", 2, 2),
      {"real_time_pvp_disconnection",
       [](AnalyticsEventContext& c) { c.manager.OnRealTimePVP("Disconnect", "player", "connection lost"); },
       {{"real_time_pvp", {{"action", "Disconnect"}, {"player", "player"}, {"message", "connection lost"}}}}},
  };
}

}  // namespace Quenthal::Testing
