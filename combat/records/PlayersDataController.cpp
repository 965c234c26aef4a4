/*
 * The helmet, outfit and body look-ups ask the menu hero of a class first and turn to the roster
 * save when there is none or it has no answer. They share one parsed copy of the save, held in
 * SavedRecords, while SetOutfit reads a copy of its own to change and write back. Powers live in
 * classPower, loaded on first use; a measured power goes through SetClassPower, which updates the
 * list, the stored total, the achievement and the saved text together.
 */
#include "combat/records/PlayersDataController.h"

#include <limits>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/RosterSave.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The data-set class id is the position in classPower; GetPower also passes the same id to
// InitFromSave as the save id.
size_t ClassIndex(EnumClass heroClass) { return static_cast<size_t>(Converters::GetIdInJSONByClass(heroClass)); }

bool IsRecordOf(const Engine::JsonValue& record, EnumClass heroClass) {
  return RosterSave::RecordClass(record) == static_cast<int32_t>(heroClass);
}

// The roster save parsed, for the readers that only look; parsed again only
// when its text changed (a hero row asks for every class's body, outfit and
// helmet, and a parse each time cost milliseconds). Null for an unreadable save.
const Engine::JsonValue* SavedRecords(std::string_view reader) {
  // These statics outlive the call: the last text, its parsed form, and the scope and write count
  // at which the text was last fetched.
  static std::string parsedText;
  static std::optional<Engine::JsonValue> parsed;
  static bool read = false;
  static uint64_t readInScope = 0;
  static uint64_t readAtWrite = 0;
  // Scope 0 means no OneRosterRead lives, so the text is fetched on every call, though it is still
  // parsed only when it differs.
  const uint64_t scope = PlayersDataController::OneRosterRead::Scope();
  // Inside one scope the text is read once, unless the game wrote the roster since.
  if (read && scope != 0 && scope == readInScope && RosterSave::Writes() == readAtWrite)
    return parsed ? &*parsed : nullptr;
  // Both marks are taken before the text is fetched, and also when the parse below is skipped, so
  // later calls in this scope can return early.
  readInScope = scope;
  readAtWrite = RosterSave::Writes();
  std::string text = RosterSave::StoredText();
  if (!read || text != parsedText) {
    parsed = RosterSave::Parse(text, reader);
    parsedText = std::move(text);
    // An unreadable save is parsed (and its fault logged) again by each reader.
    read = parsed.has_value();
  }
  // The pointer leads into the static copy, which a later call may replace; use it at once and
  // don't keep it across a roster write.
  return parsed ? &*parsed : nullptr;
}

// The first saved record of the class; none in an unreadable save.
std::optional<Engine::JsonValue> FirstSavedRecord(EnumClass heroClass, std::string_view reader) {
  // The record is returned as a copy, so a caller may change it (GetJsonWithOutfit does) without
  // touching the shared parsed save.
  const Engine::JsonValue* records = SavedRecords(reader);
  if (!records) return std::nullopt;
  for (const Engine::JsonValue& record : records->Items())
    if (IsRecordOf(record, heroClass)) return record;
  return std::nullopt;
}

// Saved numbers occur both bare and as strings: SetOutfit itself writes "Outfit" as a number and
// "Skeleton" as text. Anything else, or text that does not parse, gives the fallback.
int32_t IntOf(const Engine::JsonValue& value, int32_t fallback) {
  if (value.IsNumber()) return value.AsInt(fallback);
  if (value.IsString()) return Engine::ParseInt(value.AsString()).value_or(fallback);
  return fallback;
}

// The whole list is written as one text, so classPower must already hold the other classes' values
// when this runs.
void WriteClassPower() {
  Save().SetStringFromCore(PlayersDataController::ClassPowerKey,
                           VARNUtils::ToCommaString(std::span<const float>(PlayersDataController::classPower)));
}

}  // namespace

std::vector<IMenuHero*> PlayersDataController::MenuHeroesNow() {
  return MenuHeroes ? MenuHeroes() : std::vector<IMenuHero*>{};
}

IMenuHero* PlayersDataController::MenuHeroOf(EnumClass heroClass) {
  for (IMenuHero* hero : MenuHeroesNow())
    if (hero && hero->HeroClass() == heroClass) return hero;
  return nullptr;
}

// ---- helmet, outfit, body ----

EnumItemRarity PlayersDataController::GetHelmetRarity(EnumClass heroClass, bool ignoreMythic) {
  // Count stands for "nothing found yet" all the way through: a menu hero without a helmet leaves
  // it in place, and the save is then asked.
  EnumItemRarity rarity = EnumItemRarity::Count;
  if (IMenuHero* hero = MenuHeroOf(heroClass)) rarity = hero->WornRarity(EnumItemType::Helmet);
  if (rarity == EnumItemRarity::Count) {
    if (const Engine::JsonValue* records = SavedRecords("PlayersDataController.GetHelmetRarity")) {
      for (const Engine::JsonValue& record : records->Items()) {
        if (!IsRecordOf(record, heroClass)) continue;
        const Engine::JsonValue* items = record.Find("Items");
        // A record of the class with no items ends the search with nothing found, which becomes
        // Common below.
        if (!items || !items->IsArray() || items->Empty()) {
          rarity = EnumItemRarity::Count;
          break;
        }
        // There is no break, so the last helmet listed decides; a rarity that can't be read counts
        // as Count.
        for (const Engine::JsonValue& item : items->Items())
          if (IntOf(item["Type"], -1) == static_cast<int32_t>(EnumItemType::Helmet))
            rarity = static_cast<EnumItemRarity>(IntOf(item["Rarity"], static_cast<int32_t>(EnumItemRarity::Count)));
      }
    }
  }
  if (rarity == EnumItemRarity::Count) return EnumItemRarity::Common;
  if (rarity == EnumItemRarity::Mythic && ignoreMythic) return EnumItemRarity::Legendary;
  return rarity;
}

void PlayersDataController::SetOutfit(EnumClass heroClass, int32_t outfitId, EnumRase race) {
  // Read anew and not taken from SavedRecords, whose copy is const and shared. An unreadable save
  // returns here, before anything could be written over it.
  std::optional<Engine::JsonValue> records = RosterSave::Read("PlayersDataController.SetOutfit");
  if (!records) return;
  for (Engine::JsonValue& record : *records->MutableItems()) {
    if (!IsRecordOf(record, heroClass)) continue;
    record.Set("Outfit", Engine::JsonValue(outfitId));
    record.Set("Skeleton",
               Engine::JsonValue(std::to_string(static_cast<int32_t>(Converters::ToEnumSkeleton(heroClass, race)))));
    RosterSave::Write(*records);
    return;
  }
}

int32_t PlayersDataController::GetOutfit(EnumClass heroClass) {
  // An outfit of -1 on the figure means it has none, so the saved record is asked instead of
  // returning -1.
  if (IMenuHero* hero = MenuHeroOf(heroClass); hero && hero->HeroOutfitID() != -1) return hero->HeroOutfitID();
  std::optional<Engine::JsonValue> record = FirstSavedRecord(heroClass, "PlayersDataController.GetOutfit");
  if (!record || !record->Has("Outfit")) return 0;
  const int32_t outfit = IntOf((*record)["Outfit"], 0);
  return outfit == -1 ? 0 : outfit;
}

Engine::JsonValue PlayersDataController::GetJsonWithOutfit(EnumClass heroClass, int32_t outfitId, EnumRase race) {
  std::optional<Engine::JsonValue> record = FirstSavedRecord(heroClass, "PlayersDataController.GetJsonWithOutfit");
  if (!record) {
    // With no saved record the class's default record is loaded from the resources by its
    // lower-case short prefix. If that isn't a JSON object, an empty one is used, so the result
    // still carries the outfit and body set below.
    const std::string path = "DefaultJSON/default_json_save_player_" +
                             Engine::ToLowerInvariant(Converters::ClassToShortPrefix(heroClass));
    Engine::JsonReadResult parsed = Engine::JsonReader::Parse(Engine::Resources::LoadText(path).value_or(""));
    record = parsed && parsed.value.IsObject() ? std::move(parsed.value) : Engine::JsonValue::MakeObject();
  }
  record->Set("Outfit", Engine::JsonValue(outfitId));
  record->Set("Skeleton", Engine::JsonValue(static_cast<int32_t>(Converters::ToEnumSkeleton(heroClass, race))));
  return std::move(*record);
}

EnumSkeleton PlayersDataController::GetSkeletonType(EnumClass heroClass) {
  if (IMenuHero* hero = MenuHeroOf(heroClass); hero && hero->HeroBody() != EnumSkeleton::Count)
    return hero->HeroBody();
  // The loop runs to the end, so the last record of the class wins, unlike FirstSavedRecord. The
  // human body is used only when no record of the class was found.
  std::optional<EnumSkeleton> body;
  if (const Engine::JsonValue* records = SavedRecords("PlayersDataController.GetSkeletonType"))
    for (const Engine::JsonValue& record : records->Items())
      if (IsRecordOf(record, heroClass))
        body = static_cast<EnumSkeleton>(IntOf(record["Skeleton"], static_cast<int32_t>(EnumSkeleton::Count)));
  return body.value_or(Converters::ToEnumSkeleton(heroClass, EnumRase::Human));
}

// ---- power ----

void PlayersDataController::LoadClassPower() {
  // An entry that does not parse becomes 0 instead of being dropped, so the entries after it keep
  // their class positions.
  classPower.clear();
  for (const std::string& piece :
       VARNUtils::CommaStringToStringList(Save().GetStringFromCore(ClassPowerKey, DefaultClassPower)))
    classPower.push_back(VARNUtils::ParseFloat(piece).value_or(0.0f));
  if (classPower.size() < 8) classPower.push_back(0);
}

float PlayersDataController::totalPower() { return Save().GetFloatFromCore(TotalPowerKey, DefaultTotalPower); }

void PlayersDataController::SettotalPower(float power) { Save().SetFloatFromCore(TotalPowerKey, power); }

void PlayersDataController::SetClassPower(EnumClass heroClass, float power) {
  if (!CharactersManager::CheckIfClassIsUnlocked(heroClass)) return;
  const size_t index = ClassIndex(heroClass);
  // The saved list must be loaded before the store: growing an empty list would write zeros over
  // the other classes' saved powers.
  if (classPower.empty()) LoadClassPower();
  // GetPower passes through here for every menu hero on each call; this exit keeps unchanged
  // powers from writing to the save.
  if (index < classPower.size() && classPower[index] == power) return;
  // Missing positions are filled with 0: with 8 entries and index 9 the list grows to 10 and entry
  // 8 reads 0.
  if (index >= classPower.size()) classPower.resize(index + 1, 0.0f);
  classPower[index] = power;
  // Summed afresh from the list, so replacing a class's power can't count it twice.
  float total = 0;
  for (float entry : classPower) total += entry;
  SettotalPower(total);
  const float saved = totalPower();
  // 2147483648 is the first float above the int32_t range, and casting it or more would be
  // undefined. A total of 3000000000 is therefore reported as 2147483647.
  const int32_t progress = saved >= 2147483648.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(saved);
  ReachPowerOverall.IfPresent(progress);
  WriteClassPower();
}

float PlayersDataController::GetPower() {
  if (classPower.empty()) LoadClassPower();
  for (IMenuHero* hero : MenuHeroesNow())
    if (hero) SetClassPower(hero->HeroClass(), hero->HeroPower());
  // Summed from the list, not read from TotalPower, whose default of 300 would show before any
  // power was stored.
  float total = 0;
  for (float entry : classPower) total += entry;
  return total;
}

float PlayersDataController::GetPower(EnumClass heroClass) {
  if (!CharactersManager::isInitialized || !CharactersManager::CheckIfClassIsUnlocked(heroClass)) return 0;
  if (classPower.empty()) LoadClassPower();
  // The list is fetched once and used for both the recording and the measuring below.
  const std::vector<IMenuHero*> heroes = MenuHeroesNow();
  for (IMenuHero* hero : heroes)
    if (hero && hero->HeroClass() == heroClass) SetClassPower(heroClass, hero->HeroPower());
  const size_t index = ClassIndex(heroClass);
  float result = index < classPower.size() ? classPower[index] : 0.0f;
  IMenuHero* first = heroes.empty() ? nullptr : heroes.front();
  // 0 counts as "never measured", so a class whose measurement gives 0 is measured again on the
  // next call.
  if (result > 0 || !first) return result;
  // Never measured: the first figure shows the class for a moment.
  const EnumClass shown = first->HeroClass();
  // The figure's own class was noted first, because this rebuild replaces it. The power is read
  // and stored before the second rebuild turns the figure back from its saved record.
  first->InitFromSave(Converters::GetIdInJSONByClass(heroClass));
  result = first->HeroPower();
  SetClassPower(heroClass, result);
  first->InitFromSave(Converters::GetIdInJSONByClass(shown));
  first->ShowShadow(true);
  // Reached only after a measurement; the other paths store powers without this save.
  Save().Save();
  return result;
}

}  // namespace Quenthal
