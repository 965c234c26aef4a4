/*
 * Answers what each event bonus costs, how far it is levelled and what it is worth, by combining
 * two lazily loaded static records. The settings are parsed on the first call of bonusesSettings
 * and then kept; the levels are read from the save on the first call that needs them.
 * EventBonusesInfo::Level decides which bonuses have levels, and the queries and AddLevel rest on
 * its null result for the others. A purchase goes through AddLevel, which changes the record in
 * memory and then writes it out with SaveLevels.
 */
#include "screens/events/Event_BonusesManager.h"

#include <fmt/format.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/EnumClass.h"
#include "balance/utils/CharactersManager.h"
#include "config/tuning/ModesTunables.h"
#include "config/tuning/Tunable.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

size_t Index(Enum_Bonus bonus) { return static_cast<size_t>(bonus); }
// Guards Index, which casts without checking. With nine bonuses the values 0 to 8 pass, while -1
// or 9 is refused before it can index the entries array.
bool InRange(Enum_Bonus bonus) {
  const int index = static_cast<int>(bonus);
  return index >= 0 && index < static_cast<int>(Event_BonusesManager::BonusCount);
}

// The saved keys, in the order they are written.
struct LevelKey {
  const char* key;
  Enum_Bonus bonus;
};
constexpr LevelKey kLevelKeys[] = {
    {"DamageLvl", Enum_Bonus::Damage},
    {"HPLvl", Enum_Bonus::HP},
    {"RageLvl", Enum_Bonus::Rage},
    {"ImmuneToIncomingDmgLvl", Enum_Bonus::ImmuneToHits},
    {"MovementSpeedLvl", Enum_Bonus::MovementSpeed},
    {"MultishotLvl", Enum_Bonus::Multishot},
    {"MultiBlowLvl", Enum_Bonus::MultiBlow},
};

}  // namespace

// Parse stores the member called Names[i] in entries[i], and Of reads entries by the enum's value.
// A name moved here without the same move in Enum_Bonus would give one bonus the price and values
// of another.
const std::array<const char*, EventBonusCount> EventBonusesSettings::Names{
    "common_Damage",   "common_HP",        "rare_movement_speed", "epic_multishot", "epic2_multi_blow",
    "rare_immune_to_incoming_dmg", "rare_rage", "common_Chest", "epic3_shinobi"};

// ---- settings ----------------------------------------------------------------------------------

const EventBonus& EventBonusesSettings::Of(Enum_Bonus bonus) const {
  // Static, so the reference returned for a value outside the enum stays valid after the call.
  static const EventBonus none{};
  return InRange(bonus) ? entries[Index(bonus)] : none;
}

EventBonusesSettings EventBonusesSettings::Parse(const std::string& text) {
  EventBonusesSettings settings;
  const auto read = ::Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) {
    ::Engine::Debug::LogWarning("Event bonuses: the bonus settings are not a JSON object; every bonus keeps its defaults.");
    return settings;
  }
  bool wrong = false;
  // A member of the wrong kind keeps its default; the document says so once.
  const auto readInt = [&wrong](const ::Engine::JsonValue& entry, const char* key, int32_t& field) {
    // An absent key keeps its default silently; only a key that is present with the wrong kind of
    // value raises the warning.
    if (const ::Engine::JsonValue* v = entry.Find(key)) {
      if (auto n = v->GetInt()) field = *n;
      else wrong = true;
    }
  };
  for (size_t i = 0; i < EventBonusCount; ++i) {
    const ::Engine::JsonValue* entry = read.value.Find(Names[i]);
    // A bonus the document leaves out keeps the EventBonus defaults: cost 1, one level and a value
    // of 0 per level.
    if (!entry) continue;
    if (!entry->IsObject()) {
      wrong = true;
      continue;
    }
    EventBonus& bonus = settings.entries[i];
    readInt(*entry, "cost", bonus.cost);
    readInt(*entry, "maxLevel", bonus.maxLevel);
    readInt(*entry, "type", bonus.type);
    if (const ::Engine::JsonValue* v = entry->Find("valuePerLevel")) {
      if (auto f = v->GetFloat()) bonus.valuePerLevel = *f;
      else wrong = true;
    }
  }
  if (wrong)
    ::Engine::Debug::LogWarning("Event bonuses: some bonus settings do not read; those keep their defaults.");
  return settings;
}

std::string Event_BonusesManager::RetrieveResourcesData(const std::string& fileName) {
  return ::Engine::Resources::LoadText(std::string(SettingsFolder) + fileName).value_or("");
}

const Event_BonusesManager::BonusesSettings& Event_BonusesManager::bonusesSettings() {
  // The flag is set whatever Parse returned, so a text that fails to parse is neither read again
  // nor warned about on each query. The built-in file is consulted only when the remote text is
  // empty.
  if (!settingsRead_) {
    std::string text = PMBindings::Tuning::Read(PMBindings::Tuning::Modes::BONUSES_REMOTE_SETTINGS);
    if (text.empty()) text = RetrieveResourcesData(SettingsFile);
    settings_ = BonusesSettings::Parse(text);
    settingsRead_ = true;
  }
  return settings_;
}

// ---- levels ------------------------------------------------------------------------------------

int32_t* EventBonusesInfo::Level(Enum_Bonus bonus) {
  switch (bonus) {
    case Enum_Bonus::Damage: return &DamageLvl;
    case Enum_Bonus::HP: return &HPLvl;
    case Enum_Bonus::MovementSpeed: return &MovementSpeedLvl;
    case Enum_Bonus::Multishot: return &MultishotLvl;
    case Enum_Bonus::MultiBlow: return &MultiBlowLvl;
    case Enum_Bonus::ImmuneToHits: return &ImmuneToIncomingDmgLvl;
    case Enum_Bonus::Rage: return &RageLvl;
    // Null is how the rest of the class recognises a bonus without levels. A new levelled bonus
    // needs a case here as well as a row in kLevelKeys, or it would not be saved.
    default: return nullptr;
  }
}

std::string EventBonusesInfo::ToJson() const {
  ::Engine::JsonValue record = ::Engine::JsonValue::MakeObject();
  // Level is not const because it hands out a writable pointer, so a const record has to go
  // through a copy. The dereference is sound because kLevelKeys lists only bonuses that Level
  // knows.
  EventBonusesInfo copy = *this;
  for (const LevelKey& level : kLevelKeys) record.Set(level.key, *copy.Level(level.bonus));
  return record.ToJson();
}

void Event_BonusesManager::Awake() {
  EnsureLevelsLoaded();
}

void Event_BonusesManager::EnsureLevelsLoaded() {
  if (!bonusesInfo.isReady) LoadLevels();
}

void Event_BonusesManager::LoadLevels() {
  // An empty text means nothing to read: the levels in memory stay as they are and are only marked
  // ready. Otherwise a fresh record replaces them whole, so no earlier level survives a reload.
  const std::string text = VARNSaveLoadManager::Instance().GetStringFromCore(SaveKey, "");
  savedUnread_ = false;
  if (!text.empty()) {
    BonusesInfo fresh;
    const auto read = ::Engine::JsonReader::Parse(text);
    if (!read || !read.value.IsObject()) {
      savedUnread_ = true;
      ::Engine::Debug::LogWarning(fmt::format(
          "Event bonuses: the saved \"{}\" is not a JSON object; every level reads 0 and the saved text is kept.",
          SaveKey));
    } else {
      bool wrong = false;
      for (const LevelKey& level : kLevelKeys) {
        const ::Engine::JsonValue* v = read.value.Find(level.key);
        // A missing key leaves that level at 0 without a warning.
        if (!v) continue;
        if (auto n = v->GetInt()) *fresh.Level(level.bonus) = *n;
        else wrong = true;
      }
      if (wrong)
        ::Engine::Debug::LogWarning(
            fmt::format("Event bonuses: some levels of the saved \"{}\" do not read; those read 0.", SaveKey));
    }
    bonusesInfo = fresh;
  }
  // Set last and on each path, because the assignment from fresh has just cleared it. Without it
  // EnsureLevelsLoaded would reload on each query and drop levels not yet saved.
  bonusesInfo.isReady = true;
}

void Event_BonusesManager::SaveLevels() {
  // Saving before the first load would otherwise write seven zeros over the player's levels.
  EnsureLevelsLoaded();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Levels that did not read stay as they were stored: an empty record over them would lose them for good.
  if (!savedUnread_) save.SetStringFromCore(SaveKey, bonusesInfo.ToJson());
  // Runs even when the levels were withheld, so other values waiting in the save facade are still
  // written.
  save.Save();
}

// ---- queries -----------------------------------------------------------------------------------

bool Event_BonusesManager::Levelled(Enum_Bonus bonus) { return bonusesInfo.Level(bonus) != nullptr; }

int32_t Event_BonusesManager::GetCost(Enum_Bonus bonus) {
  // The range check comes first because Of would answer an unknown bonus with the default cost of
  // 1, not 0.
  return InRange(bonus) ? bonusesSettings().Of(bonus).cost : 0;
}

int32_t Event_BonusesManager::MaxLevel(Enum_Bonus bonus) {
  return Levelled(bonus) ? bonusesSettings().Of(bonus).maxLevel : 0;
}

int32_t Event_BonusesManager::GetBonusLevel(Enum_Bonus bonus) {
  EnsureLevelsLoaded();
  const int32_t* level = bonusesInfo.Level(bonus);
  return level ? *level : 0;
}

bool Event_BonusesManager::IsMaxLevelReached(Enum_Bonus bonus) {
  if (bonus == Enum_Bonus::Shinobi) return CharactersManager::CheckIfClassIsUnlocked(EnumClass::Shinobi);
  // Without this check the Chest would count as complete, since its level and its highest level
  // are both 0 and 0 >= 0 holds.
  if (!Levelled(bonus)) return false;
  return GetBonusLevel(bonus) >= MaxLevel(bonus);
}

float Event_BonusesManager::GetBonusValue(Enum_Bonus bonus, int32_t offset) {
  if (!Levelled(bonus)) return 0;
  // The overloads differ in argument order: this one takes a bonus and an offset, the one it calls
  // takes an absolute level first. With 0.1 per level and level 2, offset 0 gives 0.2 and offset 1
  // gives 0.3.
  return GetBonusValue(GetBonusLevel(bonus) + offset, bonus);
}

float Event_BonusesManager::GetBonusValue(int32_t level, Enum_Bonus bonus) {
  if (!Levelled(bonus)) return 0;
  return bonusesSettings().Of(bonus).valuePerLevel * static_cast<float>(level);
}

void Event_BonusesManager::AddLevel(Enum_Bonus bonus) {
  // Has to precede the increment: a later load would replace the record and lose the new level.
  // Payment is not handled here.
  EnsureLevelsLoaded();
  int32_t* level = bonusesInfo.Level(bonus);
  if (!level) return;
  ++*level;
  if (bonus == Enum_Bonus::Damage || bonus == Enum_Bonus::HP) isDirty = true;
  SaveLevels();
}

}  // namespace Quenthal
