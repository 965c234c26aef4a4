/*
 * Keeps the player's talisman records in step with the save, the gold and the heroes who wear
 * them. The table kEntries, indexed by type, drives loading, saving, the skill statistics and the
 * queries, which reach the records through RecordOf. LoadTalismans comes first: it converts older
 * saves, gives the records their types and fills their statistics. Upgrading, equipping and
 * unequipping change one record, write all of them and set isDirty; SaveCharactersIfDirty later
 * carries the change to the hub heroes.
 */
#include "state/TalismansManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/RecordText.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using Tuning = PMBindings::PM_RemoteParameters;

constexpr const char* kPricesKey = "_GAME_TALISMAN_UPGRADE_COSTS";
// The index is the level upgraded from. Upgrades below the level limit use entries 0 to 8, 10000
// to 400000; entry 9 is still read as the next price reported once level 9 is reached.
constexpr const char* kDefaultPrices = "10000,50000,100000,150000,200000,250000,300000,350000,400000,450000,500000";

// Per type, in type order: where the record is saved, where older versions
// kept it, its skill and the built-in file of the skill's statistics.
struct TalismanEntry {
  TalismanType type;
  const char* saveKey;
  const char* oldSaveKey;
  EnumSkillType skill;
  // A resource path without a file extension, as Resources::LoadText receives it.
  const char* skillFile;
};

// The row order is more than layout: EntryOf and ReadRecords index by it, and the queries by class
// return the first match in it.
constexpr TalismanEntry kEntries[] = {
    {TalismanType::Ice, "p_talismanIce", "talismanIce", EnumSkillType::A_GlacialCube,
     "JSONs/Talismans/Skills/json_skill_a_glacial_cube"},
    {TalismanType::Scorpion, "p_talismanScorpion", "talismanScorpion", EnumSkillType::A_Pull,
     "JSONs/Talismans/Skills/json_skill_a_pull"},
    {TalismanType::Necromancy, "p_talismanNecromancy", "talismanNecromancy", EnumSkillType::A_ZombieFall,
     "JSONs/Talismans/Skills/json_skill_a_zombie_fall"},
    {TalismanType::Spinning, "p_talismanSpinning", "talismanSpinning", EnumSkillType::A_SpinningAxe,
     "JSONs/Talismans/Skills/json_skill_a_spinning_axe"},
    {TalismanType::Bats, "p_talismanBats", "talismanBats", EnumSkillType::A_BatsRush,
     "JSONs/Talismans/Skills/json_skill_a_bats_rush"},
    {TalismanType::Fury, "p_talismanFury", "talismanFury", EnumSkillType::A_Fury,
     "JSONs/Talismans/Skills/json_skill_a_fury"},
    {TalismanType::Heal, "p_talismanHeal", "talismanHeal", EnumSkillType::A_Heal,
     "JSONs/Talismans/Skills/json_skill_a_heal"},
    {TalismanType::Earthquake, "p_talismanEarthquake", "talismanEarthquake", EnumSkillType::A_Earthquake,
     "JSONs/Talismans/Skills/json_skill_a_earthquake"},
};
constexpr int32_t kTalismans = static_cast<int32_t>(TalismanType::Count);
// A type added before Count without a row here stops the build. RecordOf has no such check and
// needs its own case.
static_assert(std::size(kEntries) == static_cast<size_t>(kTalismans));
// Compares each row's type with its position at compile time, so two swapped rows cannot load one
// talisman's save into another's record.
constexpr bool EntriesInTypeOrder() {
  for (int32_t i = 0; i < kTalismans; ++i)
    if (kEntries[i].type != static_cast<TalismanType>(i)) return false;
  return true;
}
static_assert(EntriesInTypeOrder());

// Ice to Fury are one group of the save, Heal and Earthquake, added later,
// another; each group is asked about by its first key alone.
constexpr int32_t kFirstGroupEnd = static_cast<int32_t>(TalismanType::Heal);

// Looks the row up by position. Count (8) or a negative value gives null, so callers must test the
// result.
const TalismanEntry* EntryOf(TalismanType type) {
  const auto index = static_cast<int32_t>(type);
  return index >= 0 && index < kTalismans ? &kEntries[index] : nullptr;
}

// The hub shows the three heroes of the party.
constexpr int32_t kHubHeroViews = 3;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The data service holds the key with some text other than "null".
bool Present(const char* key) {
  // Without a data service the key counts as absent. The text "null" does too, being also the
  // default that ReadRecords takes for no record.
  auto* data = Orvandel::Core::Data();
  return data && data->ContainsPropertyKey(key) && Save().GetStringFromCore(key, "null") != "null";
}

// A missing flag reads as 0, and a stored number other than 1 also counts as not set.
bool Flag(const char* key) { return Save().GetIntFromCore(key, 0) == 1; }
void SetFlag(const char* key, bool value) { Save().SetIntFromCore(key, value ? 1 : 0); }

// The statistic of the skill file's key, with its change per level from the
// file's upgrade object (none there: no change).
void AppendStatistic(std::vector<TalismanSkill>& lines, const Engine::JsonValue& file, const char* key,
                     const char* label, const char* increaseKey, float sign, const char* path) {
  // A file without the key simply yields no line, so a skill lists only the statistics it has; a
  // value that is no number is logged as well.
  const Engine::JsonValue* base = file.Find(key);
  if (!base) return;
  const std::optional<float> baseValue = RecordText::Float(*base);
  if (!baseValue) {
    Engine::Debug::LogError(
        fmt::format("TalismansManager: \"{}\" in the skill file \"{}\" is no number; the line is left out", key, path));
    return;
  }
  // Stays 0 when the upgrade object or its key is missing. The sign turns a stored decrease into a
  // negative change: "CD" 12 with "CD_Decrease_Value" 0.5 and sign -1 gives base 12, difference
  // -0.5.
  float difference = 0;
  if (const Engine::JsonValue* upgrade = file.Find("IncreasePerUpgrade"); upgrade && upgrade->IsObject()) {
    if (const Engine::JsonValue* increase = upgrade->Find(increaseKey)) {
      if (const std::optional<float> value = RecordText::Float(*increase))
        difference = sign * *value;
      else
        Engine::Debug::LogError(fmt::format(
            "TalismansManager: \"{}\" in the skill file \"{}\" is no number; the line does not change with the level",
            increaseKey, path));
    }
  }
  lines.push_back({label, *baseValue, difference});
}

}  // namespace

TalismansManager* TalismansManager::Instance() {
  return FindOrCreate([] { return ::Engine::GameObject::SurvivingComponent<TalismansManager>("TalismansManager"); });
}

void TalismansManager::Awake() { ClaimInstance(); }

// Casting const away is sound here: this overload runs on a non-const manager, and the record is
// one of its own members.
Talisman* TalismansManager::RecordOf(TalismanType type) {
  return const_cast<Talisman*>(static_cast<const TalismansManager*>(this)->RecordOf(type));
}

// The one link from a type to its field. The loops over kEntries dereference the result untested,
// so each row of the table needs a case here.
const Talisman* TalismansManager::RecordOf(TalismanType type) const {
  switch (type) {
    case TalismanType::Ice: return &ice;
    case TalismanType::Scorpion: return &scorpion;
    case TalismanType::Necromancy: return &necromancy;
    case TalismanType::Spinning: return &spinning;
    case TalismanType::Bats: return &bats;
    case TalismanType::Fury: return &fury;
    case TalismanType::Heal: return &heal;
    case TalismanType::Earthquake: return &earthquake;
    case TalismanType::Count: break;
  }
  return nullptr;
}

// ---------------------------------------------------------------- loading and saving

void TalismansManager::ReadRecords(int32_t first, int32_t last, bool oldKeys) {
  // Only the records in the half-open range are touched; the others keep what they held, which
  // LoadTalismans relies on when the second group is absent.
  for (int32_t i = first; i < last; ++i) {
    const TalismanEntry& entry = kEntries[i];
    const char* key = oldKeys ? entry.oldSaveKey : entry.saveKey;
    const std::string stored = Save().GetStringFromCore(key, "null");
    Talisman& record = *RecordOf(entry.type);
    std::optional<Talisman> read = stored == "null" ? std::nullopt : Talisman::FromJSON(stored);
    if (!read && stored != "null")
      Engine::Debug::LogError(
          fmt::format("TalismansManager: the stored {} does not read; it starts locked: {}", key, stored));
    if (read) {
      // Replaces the whole record, including the type and the statistics, which is why types are
      // checked and statistics built after reading.
      record = *read;
      if (record.level < LevelRange.min || record.level > LevelRange.max) {
        const int32_t used = record.level < LevelRange.min ? LevelRange.min : LevelRange.max;
        Engine::Debug::LogError(fmt::format("TalismansManager: the stored {} has level {}, outside {} to {}; {} is used",
                                            key, record.level, LevelRange.min, LevelRange.max, used));
        // Only the record in memory is corrected; a stored level 12 becomes 9 here and reaches the
        // save with the next SaveAllTalismans.
        record.level = used;
      }
    } else {
      // A record that is not there (or no longer reads) starts anew, as the
      // talisman of its place.
      record = Talisman{};
      record.type = entry.type;
    }
  }
}

void TalismansManager::SaveAllTalismans() {
  // Writes only the new keys. As all records go out together, both group keys that LoadTalismans
  // asks for exist after one call.
  for (const TalismanEntry& entry : kEntries) Save().SetStringFromCore(entry.saveKey, RecordOf(entry.type)->ToJSON());
}

void TalismansManager::LoadTalismans() {
  // Reads the first group and, when its first key is there, the second;
  // answers the end of the types read.
  const auto readGroups = [this](bool oldKeys, const char* secondGroupKey) {
    // With oldKeys the records come from the old names, but SaveAllTalismans writes the new ones;
    // reading and then saving is the whole move between keys.
    ReadRecords(0, kFirstGroupEnd, oldKeys);
    // Answers 6 when Heal's key is absent, so takeOff leaves the two unread records alone.
    if (!Present(secondGroupKey)) return kFirstGroupEnd;
    ReadRecords(kFirstGroupEnd, kTalismans, oldKeys);
    return kTalismans;
  };
  const auto takeOff = [this](int32_t readEnd, EnumClass playerClass) {
    // Goes through all records read instead of stopping at the first match, so the class ends up
    // with none of them. EnumClass::Count marks a talisman nobody wears.
    for (int32_t i = 0; i < readEnd; ++i)
      if (Talisman& record = *RecordOf(kEntries[i].type); record.playerClass == playerClass)
        record.playerClass = EnumClass::Count;
  };
  const auto typesByField = [this](int32_t first, int32_t last) {
    // Sets the type alone; level and wearer stay as read.
    for (int32_t i = first; i < last; ++i) RecordOf(kEntries[i].type)->type = kEntries[i].type;
  };

  // The oldest saves: the Paladin came without talismans.
  if (Save().GetBoolFromCore(ConvertFlagKey, true) && Present(kEntries[0].oldSaveKey)) {
    // The save that follows creates the new keys, so an oldest save also passes the Shinobi step
    // in the same load. In the reverse order that step would find no new key, and the flags would
    // then close it for good.
    takeOff(readGroups(true, kEntries[kFirstGroupEnd].oldSaveKey), EnumClass::Paladin);
    SaveAllTalismans();
  }
  // The next ones: likewise the Shinobi.
  if (Save().GetBoolFromCore(ConvertFlagV2Key, true) && Present(kEntries[0].saveKey)) {
    takeOff(readGroups(false, kEntries[kFirstGroupEnd].saveKey), EnumClass::Shinobi);
    SaveAllTalismans();
  }

  // Reads again even after a conversion, so converted and current saves take the same path from
  // here on.
  if (Present(kEntries[0].saveKey)) {
    ReadRecords(0, kFirstGroupEnd, false);
    // Scorpion's type stands for its whole group: if it does not match its place, all six types
    // are set from the table. Heal does the same for the second group.
    if (scorpion.type != TalismanType::Scorpion) typesByField(0, kFirstGroupEnd);
    if (Present(kEntries[kFirstGroupEnd].saveKey)) {
      ReadRecords(kFirstGroupEnd, kTalismans, false);
      if (heal.type != TalismanType::Heal) typesByField(kFirstGroupEnd, kTalismans);
    } else {
      // A save with only the first group: Heal and Earthquake get their types and are written, so
      // the next load finds their key.
      typesByField(kFirstGroupEnd, kTalismans);
      SaveAllTalismans();
    }
  } else {
    // A new player.
    typesByField(0, kTalismans);
    SaveAllTalismans();
  }

  // Both conversions are behind this save now; the flags are written once.
  for (const char* flag : {ConvertFlagKey, ConvertFlagV2Key})
    if (Save().GetBoolFromCore(flag, true)) Save().SetBoolFromCore(flag, false);
  // Has to follow the last ReadRecords, which would overwrite the statistics. The achievement
  // likewise needs the final levels.
  PrepareSkillsInTalismans();
  ReportUpgradeAchievement();
  loaded_ = true;
}

void TalismansManager::PrepareSkillsInTalismans() {
  for (const TalismanEntry& entry : kEntries) {
    Talisman& record = *RecordOf(entry.type);
    // Built afresh from the file, so a second load does not list them twice.
    record.talismanSkills.clear();
    const std::optional<std::string> text = Engine::Resources::LoadText(entry.skillFile);
    const Engine::JsonReadResult parsed = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
    if (!parsed || !parsed.value.IsObject()) {
      Engine::Debug::LogError(fmt::format(
          "TalismansManager: the skill file \"{}\" is missing or no JSON object; the talisman shows no statistics",
          entry.skillFile));
      // Skips only this talisman; its statistics stay empty and the remaining files are still
      // read.
      continue;
    }
    const Engine::JsonValue& file = parsed.value;
    auto& lines = record.talismanSkills;
    // The calls set the order of the lines. Cooldown is the one statistic that shrinks with the
    // level, hence the -1.
    AppendStatistic(lines, file, "CD", "ID_TALISMAN_SKILL_STAT_COOLDOWN", "CD_Decrease_Value", -1, entry.skillFile);
    AppendStatistic(lines, file, "Time", "ID_TALISMAN_SKILL_STAT_DURATION", "Time_Increase_Value", 1,
                    entry.skillFile);
    AppendStatistic(lines, file, "DamagePercent", "ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT",
                    "DamagePercent_Increase_Value", 1, entry.skillFile);
    // Only Heal's file is asked for "HealPercent"; the key in another skill's file has no effect.
    if (entry.type == TalismanType::Heal)
      AppendStatistic(lines, file, "HealPercent", "ID_TALISMAN_SKILL_STAT_HEALPERCENT", "HealPercent_Increase_Value",
                      1, entry.skillFile);
  }
}

void TalismansManager::ReportUpgradeAchievement() const {
  // Sends the total over all talismans, not the single step, so the same call serves after a load
  // and after an upgrade.
  SharedManagerNeighbours::SetAchievementProgress.IfPresent(SharedManagerNeighbours::UpgradeTalismanToAchievement,
                                                            GetSumOfUpgradesOnTalismans());
}

// ---------------------------------------------------------------- upgrading

const std::vector<int32_t>& TalismansManager::PricesList() {
  if (!pricesRead_) {
    // Set before reading, so a list that fails to read is not tried again: it stays empty and
    // every upgrade costs PriceBeyondTheList.
    pricesRead_ = true;
    const std::string text = Tuning::GET_REMOTE_PARAMETER_STRING(kPricesKey, kDefaultPrices);
    // An unreadable list (logged by the reader) prices every upgrade beyond it.
    pricesList = VARNUtils::CommaStringToIntList(text).value_or(std::vector<int32_t>{});
  }
  return pricesList;
}

int32_t TalismansManager::GetUpgradeCostInGold(int32_t currentLevel) {
  const std::vector<int32_t>& prices = PricesList();
  // Clamping first keeps a negative level from turning into a huge index. With the default list
  // level 0 costs 10000 and level 8 costs 400000; from level 11 on the fallback of 500000 applies.
  const auto level = static_cast<size_t>(std::max(currentLevel, 0));
  return level < prices.size() ? prices[level] : PriceBeyondTheList;
}

// Goes by the level of the talisman handed in, while UpgradeTalisman looks up the manager's record
// of its type. Without a SharedManager the gold counts as 0.
bool TalismansManager::IsUpgradeTalismanAvailable(const Talisman& talisman) {
  const SharedManager* shared = SharedManager::Instance();
  const float gold = shared ? shared->Gold() : 0.0f;
  return gold >= static_cast<float>(GetUpgradeCostInGold(talisman.level)) && talisman.level < TalismansLevelLimit;
}

bool TalismansManager::IsUpgradeTalismanAvailable(TalismanType type) {
  const Talisman* record = RecordOf(type);
  return record && IsUpgradeTalismanAvailable(*record);
}

bool TalismansManager::UpgradeTalisman(const Talisman& talisman) {
  Talisman* record = RecordOf(talisman.type);
  if (!record) {
    Engine::Debug::LogError(fmt::format("TalismansManager.UpgradeTalisman: {} is no talisman; nothing is paid",
                                        static_cast<int32_t>(talisman.type)));
    return false;
  }
  SharedManager* shared = SharedManager::Instance();
  // Taken before the level rises, because the payment and its report below both need the price of
  // the old level.
  const int32_t price = GetUpgradeCostInGold(record->level);
  if (!shared || shared->Gold() < static_cast<float>(price)) {
    Engine::Debug::LogError("TODO information popup (not enaught gold)");
    return false;
  }
  // Asked after the gold, so at the limit a player short of the next listed price gets the gold
  // message instead. Both checks come before the payment, and a refusal changes nothing.
  if (record->level >= TalismansLevelLimit) {
    Engine::Debug::LogError("TODO information popup (talisman reched max level)");
    return false;
  }
  shared->SetGold(shared->Gold() - static_cast<float>(price), "_", true);
  // Must precede the save and the achievement report, which both read the record.
  record->level += 1;
  SaveAllTalismans();
  ReportUpgradeAchievement();

  const std::string name(EnumName(record->type));
  SharedManagerNeighbours::ReportVirtualPayment.IfPresent("Talisman", price, name, 1,
                                                          static_cast<int32_t>(EnumCurrencyType::Gold));
  // The level as the screens show it (from 1), and what the next step costs.
  SharedManagerNeighbours::ReportTalismanUpgrade.IfPresent(name, record->level + 1,
                                                           GetUpgradeCostInGold(record->level));
  // The heroes are not rebuilt here; the mark waits for SaveCharactersIfDirty, so several changes
  // share one rebuild.
  isDirty = true;
  return true;
}

// ---------------------------------------------------------------- wearing

void TalismansManager::EquipTalisman(const Talisman& talisman, EnumClass playerClass) {
  Talisman* record = RecordOf(talisman.type);
  if (!record) return;
  if (record->locked()) {
    Engine::Debug::LogError("TODO iformation popup (talisman is locked)");
    return;
  }
  // The former talisman comes off before the new one goes on. The other way round, the search
  // could find the record just put on and clear it. Equipping what the class already wears
  // therefore ends with it still worn.
  if (Talisman* former = GetTalismanByPlayerClass(playerClass)) former->playerClass = EnumClass::Count;
  // A record holds a single class, so overwriting it also takes the talisman from another class
  // that wore it.
  record->playerClass = playerClass;
  SaveAllTalismans();
  isDirty = true;
}

void TalismansManager::UnequipTalisman(const Talisman& talisman) {
  // Whether anyone wears the talisman is not asked: an unlocked one that is already off is saved
  // and marks the change all the same.
  Talisman* record = RecordOf(talisman.type);
  if (!record || record->locked()) return;
  record->playerClass = EnumClass::Count;
  SaveAllTalismans();
  isDirty = true;
}

void TalismansManager::SaveCharactersIfDirty() {
  if (!isDirty) return;
  // Cleared before the rebuild, so a change made while it runs sets the mark again and is picked
  // up by the next call.
  isDirty = false;
  for (int32_t view = 0; view < kHubHeroViews; ++view)
    SharedManagerNeighbours::RebuildHubHeroSkillsAndSave.IfPresent(view);
  // Comes after the loop so that the character save follows the rebuilt skills.
  if (SharedManager* shared = SharedManager::Instance()) shared->TryExecuteCharacterSave();
}

// ---------------------------------------------------------------- queries

Talisman* TalismansManager::GetTalismanByPlayerClass(EnumClass playerClass) {
  // Unworn records hold EnumClass::Count, so asking with that value finds the first talisman
  // nobody wears instead of null.
  for (const TalismanEntry& entry : kEntries)
    if (Talisman* record = RecordOf(entry.type); record->playerClass == playerClass) return record;
  return nullptr;
}

TalismanType TalismansManager::GetTalismanTypeByPlayerClass(EnumClass playerClass) const {
  // Answers with the row's type, not the record's, so the result does not depend on the type field
  // having been loaded.
  for (const TalismanEntry& entry : kEntries)
    if (RecordOf(entry.type)->playerClass == playerClass) return entry.type;
  return TalismanType::Count;
}

EnumSkillType TalismansManager::GetTalismanSkillByPlayer(EnumClass playerClass) const {
  // Goes through the record's own type, which LoadTalismans must have set before the skill is
  // right.
  for (const TalismanEntry& entry : kEntries)
    if (const Talisman* record = RecordOf(entry.type); record->playerClass == playerClass)
      return GetTalismanSkill(record->type);
  return EnumSkillType::Count;
}

int32_t TalismansManager::GetTalismanSkillLevelByPlayer(EnumClass playerClass) const {
  for (const TalismanEntry& entry : kEntries)
    if (const Talisman* record = RecordOf(entry.type); record->playerClass == playerClass) return record->level + 1;
  // The same answer as for a worn talisman at level 0; a caller who must tell the two apart asks
  // GetTalismanTypeByPlayerClass.
  return 1;
}

EnumSkillType TalismansManager::GetTalismanSkill(TalismanType type) {
  const TalismanEntry* entry = EntryOf(type);
  return entry ? entry->skill : EnumSkillType::Count;
}

TalismanType TalismansManager::GetTalismanSkill(EnumSkillType skill) {
  // No skill appears in two rows, so the first match is the only one.
  for (const TalismanEntry& entry : kEntries)
    if (entry.skill == skill) return entry.type;
  return TalismanType::Count;
}

int32_t TalismansManager::GetSumOfUpgradesOnTalismans() const {
  int32_t sum = 0;
  // The floor at 0 keeps a level below 0 from lowering the sum; all eight at level 9 give 72.
  for (const TalismanEntry& entry : kEntries) sum += std::max(RecordOf(entry.type)->level, 0);
  return sum;
}

bool TalismansManager::CheckIfTalismanIsUnlocked(TalismanType type) const {
  const Talisman* record = RecordOf(type);
  // The fallback to Ice also keeps a value such as Count from dereferencing null.
  return !(record ? record : &ice)->locked();
}

bool TalismansManager::CheckIfAnyTalismanIsUnlocked() const {
  return std::any_of(std::begin(kEntries), std::end(kEntries),
                     [this](const TalismanEntry& entry) { return !RecordOf(entry.type)->locked(); });
}

// ---------------------------------------------------------------- granting

void TalismansManager::UnlockTalisman(TalismanType type) {
  Talisman* record = RecordOf(type);
  if (!record) return;
  // A second grant of an owned talisman must not take its paid upgrades.
  if (record->locked()) record->level = 0;
  // Reported on a repeated grant too. justUnlocked is not set on this path; CheckPerfectBoss sets
  // it for Necromancy.
  SharedManagerNeighbours::ReportNewTalisman.IfPresent(std::string(EnumName(type)));
  SaveAllTalismans();
}

void TalismansManager::CheckPerfectBoss() {
  // The boss flags stay set after the grant, so without this return each later call would put an
  // upgraded Necromancy back to level 0.
  if (!necromancy.locked()) return;
  if (!(beastBossPerfect() && undedBossPerfect() && orcBossPerfect() && drowBossPerfect() && demonBossPerfect() &&
        chaosBossPerfect()))
    return;
  necromancy.level = 0;
  SharedManagerNeighbours::ReportNewTalisman.IfPresent(std::string("Necromancy"));
  necromancy.justUnlocked = true;
  SaveAllTalismans();
}

TalismanType TalismansManager::GetJustUnlockedTalismanType() const {
  for (const TalismanEntry& entry : kEntries)
    if (RecordOf(entry.type)->justUnlocked) return RecordOf(entry.type)->type;
  return TalismanType::Count;
}

void TalismansManager::JustUnlockedToFalse() {
  bool any = false;
  for (const TalismanEntry& entry : kEntries) {
    Talisman& record = *RecordOf(entry.type);
    any = any || record.justUnlocked;
    record.justUnlocked = false;
  }
  // With no mark to clear nothing is written, so the call costs no save when repeated.
  if (!any) return;
  SaveAllTalismans();
  // The first Save is the accessor at the top, the second the save manager's own method; no other
  // change here calls it.
  Save().Save();
}

// ---------------------------------------------------------------- perfect bosses

bool TalismansManager::beastBossPerfect() { return Flag("beastBossPerfect"); }
// Setting a flag grants nothing by itself; CheckPerfectBoss has to be called afterwards to look at
// all six.
void TalismansManager::SetbeastBossPerfect(bool value) { SetFlag("beastBossPerfect", value); }
bool TalismansManager::undedBossPerfect() { return Flag("undedBossPerfect"); }
void TalismansManager::SetundedBossPerfect(bool value) { SetFlag("undedBossPerfect", value); }
bool TalismansManager::orcBossPerfect() { return Flag("orcBossPerfect"); }
void TalismansManager::SetorcBossPerfect(bool value) { SetFlag("orcBossPerfect", value); }
bool TalismansManager::drowBossPerfect() { return Flag("drowBossPerfect"); }
void TalismansManager::SetdrowBossPerfect(bool value) { SetFlag("drowBossPerfect", value); }
bool TalismansManager::demonBossPerfect() { return Flag("demonBossPerfect"); }
void TalismansManager::SetdemonBossPerfect(bool value) { SetFlag("demonBossPerfect", value); }
bool TalismansManager::chaosBossPerfect() { return Flag("chaosBossPerfect"); }
void TalismansManager::SetchaosBossPerfect(bool value) { SetFlag("chaosBossPerfect", value); }

}  // namespace Quenthal
