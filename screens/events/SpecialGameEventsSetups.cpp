// The special events' fight set-ups (balance/constants/SpecialGameEventsManager.h):
// the forced fighters and opponents of each event type, scaled to the
// player's party, and the generated Survival and Skillsinger opponents.

#include <cmath>
#include <string>
#include <vector>

#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/CurrentFight.h"
#include "config/EnumNames.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/TuningReads.h"
#include "core/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/text/DateTime.h"
#include "screens/hub/IntroSceneManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;
using ::Engine::JsonValue;

namespace {

// A record's integer field, written as a number or as decimal text.
int32_t IntField(const JsonValue& record, std::string_view key) {
  // A missing field and text that is not a whole number both read as 0, so the caller cannot tell
  // them from a real 0.
  const JsonValue* value = record.Find(key);
  if (!value) return 0;
  if (value->IsString()) return Tuning::WholeNumber(value->AsString()).value_or(0);
  return value->AsInt();
}

// Callers calculate in double. The value is narrowed to float only here, when it is stored.
void SetStat(JsonValue& record, std::string_view key, double value) { record.Set(key, JsonValue(static_cast<float>(value))); }

// Gives a null value when the record cannot be loaded. Callers test IsObject before they write
// stats into it.
JsonValue BuiltInRecord(const std::string& path) {
  std::optional<JsonValue> record = GameUtils::LoadCharacterRecord(path);
  return record ? std::move(*record) : JsonValue();
}

// A random element of the list, taken out of it.
int32_t TakeRandom(std::vector<int32_t>& pool) {
  // The upper bound of Range is exclusive, so every index from 0 to size - 1 can come up. The pool
  // must not be empty. Because the value is removed, repeated calls on one pool give different
  // values.
  const auto at = static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(pool.size())));
  const int32_t value = pool[at];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  return value;
}

// Turns the sides around: the boss is the forced player record and the player's own heroes are the
// enemies.
void SetupBossControl(const SpecialEventParty& party) {
  std::vector<int32_t> bosses{1, 2, 3, 4, 5, 6};
  const int32_t bossId = TakeRandom(bosses);
  SpecialGameEventsManager::CurrentSpecialGameEvent_BossControl_BossId = bossId;
  JsonValue boss = BuiltInRecord("JSONs/ControlBosses/json_controlBoss_" + std::to_string(bossId));
  if (boss.IsObject()) {
    // The boss's HP is the party's highest damage times a tuned factor, and its damage is the
    // highest HP over a tuned divider. With damage 120 and factor 10 it has 1200 HP; with HP 500
    // and divider 8 it deals 62, since 62.5 is rounded down. A divider of 0 gives 0 damage instead
    // of a division by zero.
    SetStat(boss, "HP", std::floor(double{party.damage} * Tuning::Read(Tuning::Fights::SPECIAL_EVENT_BOSS_CONTROL_HP)));
    const int32_t dmgDivider = Tuning::Read(Tuning::Fights::SPECIAL_EVENT_BOSS_CONTROL_DMG);
    SetStat(boss, "DMG", dmgDivider == 0 ? 0.0 : std::floor(double{party.maxHP} / dmgDivider));
    SetStat(boss, "AttackSpeed", double{party.attackSpeed} * 0.75);
    SetStat(boss, "MovementSpeed", double{party.movementSpeed} * 0.75);
  }
  CurrentFight::ForcedPlayerJSON = std::move(boss);
  CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
  // The player's own heroes oppose the boss; a locked hub slot sends the
  // first hero's record again, so there are always three.
  const auto record = [&](EnumClass heroClass) { return party.recordOfClass ? party.recordOfClass(heroClass) : JsonValue(); };
  // The first slot is used without looking at its unlocked flag, as it also fills in for the
  // others. With slot 1 unlocked and slot 2 locked the enemies are first, second, first.
  const JsonValue first = record(party.hubClasses[0]);
  CurrentFight::ForcedEnemiesJSON.Append(first);
  for (size_t slot = 1; slot < 3; ++slot)
    CurrentFight::ForcedEnemiesJSON.Append(party.hubUnlocked[slot] ? record(party.hubClasses[slot]) : first);
}

// One to three generated opponents, one for each unlocked hub slot, with the first always present.
// Slot 0 has to be generated first, because id 0 draws new bodies and asks for a reload of the
// random records. The ids give strengths of 0.5, 0.55 and 0.6.
void SetupSkillsinger(const SpecialEventParty& party) {
  CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
  CurrentFight::ForcedEnemiesJSON.Append(SpecialGameEventsManager::SpecialEvent_Survival_GetEnemyJSON(0, true, party));
  for (int32_t slot = 1; slot < 3; ++slot)
    if (party.hubUnlocked[static_cast<size_t>(slot)])
      CurrentFight::ForcedEnemiesJSON.Append(SpecialGameEventsManager::SpecialEvent_Survival_GetEnemyJSON(slot, true, party));
}

// Queues five different bosses out of seven, each stronger than the one before.
void SetupBossKiller(const SpecialEventParty& party) {
  CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
  std::vector<int32_t> pool{1, 2, 3, 4, 5, 6, 7};
  const int32_t d = Tuning::Read(Tuning::Fights::SPECIAL_EVENT_BOSS_KILLER_DMG);
  const int32_t h = Tuning::Read(Tuning::Fights::SPECIAL_EVENT_BOSS_KILLER_HP);
  for (int32_t k = 0; k < 5; ++k) {
    JsonValue boss = BuiltInRecord("JSONs/BossKiller/json_bossKiller_" + std::to_string(TakeRandom(pool)));
    if (boss.IsObject()) {
      // The first boss has 0.85 of the base strength, the second exactly 1.0 and the fifth 1.45.
      // The factor applies to HP and damage only, not to the stats below.
      const double m = 1.0 + 0.15 * (k - 1);
      // Rounding happens before the factor, so the result can have a fraction: a base of 301
      // becomes 255.85 for the first boss.
      SetStat(boss, "HP", std::floor(double{party.damage} * h) * m);
      SetStat(boss, "DMG", (d == 0 ? 0.0 : std::floor(double{party.maxHP} / d)) * m);
      boss.Set("MAX_HP", JsonValue(100));
      SetStat(boss, "AttackSpeed", party.attackSpeed);
      SetStat(boss, "MovementSpeed", party.movementSpeed);
      // Speeds are copied in full above, but stun, life steal and cooldown are cut to three
      // quarters and regeneration to half of the party's best.
      SetStat(boss, "StunChance", double{party.stunChance} * 0.75);
      SetStat(boss, "LifeSteal", double{party.lifeSteal} * 0.75);
      SetStat(boss, "CD", double{party.cdReduction} * 0.75);
      SetStat(boss, "HPRegen", double{party.hpRegen} * 0.5);
    }
    // Appended even when the record did not load, so the list always has five entries.
    CurrentFight::ForcedEnemiesJSON.Append(std::move(boss));
  }
}

// Two different story bodies of every class, tiers 1 to 6.
void DrawSurvivalBodies() {
  static constexpr std::array<EnumClass, 8> kOrder{EnumClass::WeaponShield, EnumClass::Mage,     EnumClass::Archer,
                                                   EnumClass::Assassin,     EnumClass::Reaper,   EnumClass::Spearman,
                                                   EnumClass::Paladin,      EnumClass::Shinobi};
  auto& skins = SpecialGameEventsManager::survivalAvailableSkins;
  // Bodies of an earlier run are dropped, so each draw starts from empty lists.
  skins.clear();
  for (EnumClass heroClass : kOrder) {
    std::vector<int32_t>& bodies = skins[heroClass];
    // Draws again until the second body differs from the first. Range(1, 7) gives tiers 1 to 6.
    // The loop ends only if a class has at least two different bodies among those tiers.
    while (bodies.size() < 2) {
      const int32_t body = Converters::SkeletonIDByTierAndClass(::Engine::Random::Range(1, 7), static_cast<int>(heroClass));
      if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- the party

SpecialEventParty SpecialEventParty::FromGame() {
  // Snapshot of the party's best values, which the set-ups take as a parameter instead of asking
  // the game themselves. Without a SharedManager the defaults are returned and both record
  // functions stay empty, which the set-ups check for.
  SpecialEventParty party;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return party;
  party.damage = shared->GetHighestTeamDamage();
  party.maxHP = shared->GetHighestTeamHP();
  party.attackSpeed = shared->GetHighestTeamAttackSpeed();
  party.movementSpeed = shared->GetHighestTeamMovementSpeed();
  party.stunChance = shared->GetHighestTeamStunChance();
  party.lifeSteal = shared->GetHighestTeamLifeSteal();
  party.cdReduction = shared->GetHighestTeamCDReduction();
  party.hpRegen = shared->GetHighestTeamHPRegen();
  for (size_t slot = 0; slot < 3; ++slot) {
    const IMenuHero* hero = shared->PlayerUI[slot].Get();
    // An empty slot takes the first slot's class and counts as locked, so BossControl repeats the
    // first hero there and Skillsinger leaves the slot out.
    party.hubClasses[slot] = hero ? hero->HeroClass() : party.hubClasses[0];
    party.hubUnlocked[slot] = hero && CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass());
  }
  party.recordOfClass = [](EnumClass heroClass) { return SharedManager::GetCharacterJson(heroClass); };
  // The manager is looked up again at each call, because the function is kept and used after this
  // method has returned. If it is gone then, the generator starts from an empty record.
  party.randomRecord = [](bool reload) -> std::optional<JsonValue> {
    SharedManager* state = SharedManager::Instance();
    return state ? state->GetRandomCharacterData(reload) : std::nullopt;
  };
  return party;
}

// ---------------------------------------------------------------- set-ups

bool SpecialGameEventsManager::HasSetup(SpecialGameEventType type) {
  // Only the types SetupSpecialEvent sets up: any other number takes no entry.
  using T = SpecialGameEventType;
  // Has to list the same types as the switch in SetupSpecialEvent. A type added to only one of
  // them is either offered without a fight or has a fight that is not offered.
  switch (type) {
    case T::BossControl:
    case T::Skillsinger:
    case T::BossKiller:
    case T::Survival:
    case T::Sumo:
    case T::ClimbFast: return true;
    default: return false;
  }
}

void SpecialGameEventsManager::StartSpecialEvent(SpecialGameEventType type) {
  // Set before the set-up, because a successful set-up moves straight on through
  // IntroSceneManager.
  CurrentFight::CurrentGameType = GameType::SpecialGameEvent;
  SetupSpecialEvent(type);
}

void SpecialGameEventsManager::SetupSpecialEvent(SpecialGameEventType type) {
  // A type without a fight returns false, and the intro scene is then not continued.
  if (!SetupSpecialEvent(type, SpecialEventParty::FromGame())) return;
  IntroSceneManager::Continue_Static();
}

// Seeds the shared generator with the seconds since midnight before anything is drawn, so 01:30:00
// gives 5400. The type and a score of 0 are written before the switch, which means they change
// even when the type has no fight and the result is false.
bool SpecialGameEventsManager::SetupSpecialEvent(SpecialGameEventType type, const SpecialEventParty& party) {
  ::Engine::Random::InitState(static_cast<int32_t>(::Engine::DateTime::Now().TimeOfDay().TotalSeconds()));
  CurrentFight::CurrentSpecialGameEventType = type;
  CurrentFight::CurrentSpecialGameEventScore = 0;
  switch (type) {
    case SpecialGameEventType::BossControl: SetupBossControl(party); return true;
    case SpecialGameEventType::Skillsinger: SetupSkillsinger(party); return true;
    case SpecialGameEventType::BossKiller: SetupBossKiller(party); return true;
    // No opponent is prepared here. The list starts empty and the enemy id at 0, the id for which
    // SpecialEvent_Survival_GetEnemyJSON begins a new run.
    case SpecialGameEventType::Survival:
      CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
      CurrentSpecialGameEvent_Survival_EnemyId = 0;
      return true;
    case SpecialGameEventType::Sumo:
      CurrentFight::ForcedPlayerJSON = BuiltInRecord("JSONs/SumoChallenge/sumo_player");
      CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
      CurrentFight::ForcedEnemiesJSON.Append(BuiltInRecord("JSONs/SumoChallenge/sumo_enemy"));
      return true;
    // Both sides are loaded from the same record, so the player races an equal.
    case SpecialGameEventType::ClimbFast:
      CurrentFight::ForcedPlayerJSON = BuiltInRecord("JSONs/ClimbFastChallenge/climb_fast_player");
      CurrentFight::ForcedEnemiesJSON = JsonValue::MakeArray();
      CurrentFight::ForcedEnemiesJSON.Append(BuiltInRecord("JSONs/ClimbFastChallenge/climb_fast_player"));
      return true;
    default:
      ::Orvandel::Log::Warning(std::string("Special events: the ") + std::string(EnumName(type)) +
                               " event has no fight; none starts");
      return false;
  }
}

// ---------------------------------------------------------------- generated opponents

JsonValue SpecialGameEventsManager::SpecialEvent_Survival_GetEnemyJSON(int32_t id, bool forceModifier) {
  return SpecialEvent_Survival_GetEnemyJSON(id, forceModifier, SpecialEventParty::FromGame());
}

// Builds one opponent from a random character record, then overwrites its HP, damage and body. The
// id sets the strength, 5 percent of the party's best more for each step, starting at half.
JsonValue SpecialGameEventsManager::SpecialEvent_Survival_GetEnemyJSON(int32_t id, bool forceModifier,
                                                                      const SpecialEventParty& party) {
  // Id 0 marks a new run and draws new bodies. The second test covers a call that starts at
  // another id before bodies were drawn.
  if (id == 0 || survivalAvailableSkins.empty()) DrawSurvivalBodies();
  // The reload is asked for only at id 0, together with the new bodies.
  std::optional<JsonValue> drawn = party.randomRecord ? party.randomRecord(id == 0) : std::nullopt;
  // With no usable record the opponent starts as an empty object, so the stats below still have
  // somewhere to go.
  JsonValue record = drawn && drawn->IsObject() ? std::move(*drawn) : JsonValue::MakeObject();
  // In double, so that 19 x 0.05 + 0.5 is 1.45 and not a hair below.
  const double mod = id * 0.05 + 0.5;
  double hp = 0;
  double dmg = 0;
  // The forced form skips the tuned hit counts. At id 10 the modifier is 1, so damage 200 and HP
  // 1000 give an opponent with 200 HP and 1000 damage. In the other branch, with hit counts of 5
  // and 4, the same party meets 1000 HP and 250 damage.
  if (forceModifier) {
    hp = std::floor(mod * party.damage);
    dmg = std::floor(mod * party.maxHP);
  } else {
    const int32_t hits = Tuning::Read(Tuning::Fights::SPECIAL_EVENT_SURVIVAL_HITS_DMG);
    hp = std::floor(mod * party.damage * Tuning::Read(Tuning::Fights::SPECIAL_EVENT_SURVIVAL_HITS_HP));
    dmg = hits == 0 ? 0.0 : std::floor(mod * party.maxHP / hits);
  }
  // Lower limits for weak or empty parties. With default zero stats the opponent would otherwise
  // have no HP and do no damage.
  hp = std::max(hp, 50.0);
  dmg = std::max(dmg, 10.0);
  SetStat(record, "HP", hp);
  SetStat(record, "DMG", dmg);
  // Written after the limits, so the opponent starts at full health.
  SetStat(record, "MAX_HP", hp);
  const auto heroClass = static_cast<EnumClass>(IntField(record, "Class"));
  // Looked up with find rather than the index operator, which would add an empty entry for an
  // unknown class. A class without drawn bodies keeps the skeleton of its record.
  const auto bodies = survivalAvailableSkins.find(heroClass);
  if (bodies != survivalAvailableSkins.end() && !bodies->second.empty())
    record.Set("Skeleton", JsonValue(bodies->second[static_cast<size_t>(
                               ::Engine::Random::Range(0, static_cast<int32_t>(bodies->second.size())))]));
  return record;
}

// True only for BossKiller. In BossControl the boss is on the player's side, so it does not count
// here.
bool SpecialGameEventsManager::IsVsBoss() {
  return CurrentFight::IsSpecialEvent(SpecialGameEventType::BossKiller);
}

}  // namespace Quenthal
