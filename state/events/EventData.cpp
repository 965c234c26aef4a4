/*
 * Turns the event state into JSON text in the save and back, correcting what it reads on the way.
 * SaveData first condenses the node states into their text form and then writes the whole record;
 * LoadData parses that record and rebuilds the node states from the text. Reading starts from a
 * default object and overwrites only what the record holds, so older or partial saves still load.
 * AddCurrency ends in a forced save.
 */
#include "state/events/EventData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;

// Levels are saved under the perk's name, not its number, so a renamed perk no longer finds its
// saved level and reads as 0.
std::string PerkKey(size_t i) { return fmt::format("perk_{}", EnumName(static_cast<EnumPerkType>(i))); }

JsonValue IntList(const std::vector<int32_t>& list) {
  JsonValue out = JsonValue::MakeArray();
  for (int32_t v : list) out.Append(v);
  return out;
}

void ReadInt(const JsonValue& r, const char* key, int32_t& field) {
  // The field's present value is the fallback, so a missing key keeps the default.
  if (const JsonValue* v = r.Find(key)) field = v->AsInt(field);
}
void ReadLong(const JsonValue& r, const char* key, int64_t& field) {
  if (const JsonValue* v = r.Find(key)) field = v->AsInt64(field);
}
void ReadList(const JsonValue& r, const char* key, std::vector<int32_t>& field) {
  const JsonValue* v = r.Find(key);
  // Anything but an array keeps the default list, while an array replaces it even when empty.
  // Items that give no integer are skipped, so the list can come out shorter.
  if (!v || !v->IsArray()) return;
  field.clear();
  for (const JsonValue& item : v->Items())
    if (auto n = item.GetInt()) field.push_back(*n);
}

bool Saved(int32_t state) {
  return state == static_cast<int32_t>(Node_State::Active) || state == static_cast<int32_t>(Node_State::Passed);
}

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits 32 bits: "12x", "+5" and an empty text are
  // refused, "-1" is accepted.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

JsonValue CharacterSettings::ToJson() const {
  JsonValue r = JsonValue::MakeObject();
  r.Set("heroClass", heroClass);
  r.Set("skeleton", skeleton);
  r.Set("outfit", outfit);
  r.Set("armor", armor);
  r.Set("helmet", helmet);
  r.Set("weapon", weapon);
  r.Set("additionalGear", additionalGear);
  r.Set("DMG", DMG);
  r.Set("HP", HP);
  r.Set("perksQueue", IntList(perksQueue));
  r.Set("perksEQueue", IntList(perksEQueue));
  for (size_t i = 0; i < kPerks; ++i) r.Set(PerkKey(i), perkLevels[i]);
  r.Set("reducingDifficultyOfLevels", reducingDifficultyOfLevels);
  return r;
}

CharacterSettings CharacterSettings::FromJson(const JsonValue& r) {
  CharacterSettings c;
  if (!r.IsObject()) return c;
  ReadInt(r, "heroClass", c.heroClass);
  // A class number outside the enum becomes "no hero", so HasHero is true only for a number below
  // Count.
  if (c.heroClass < 0 || c.heroClass > kNoHero) c.heroClass = kNoHero;
  ReadInt(r, "skeleton", c.skeleton);
  ReadInt(r, "outfit", c.outfit);
  ReadInt(r, "armor", c.armor);
  ReadInt(r, "helmet", c.helmet);
  ReadInt(r, "weapon", c.weapon);
  ReadInt(r, "additionalGear", c.additionalGear);
  ReadLong(r, "DMG", c.DMG);
  ReadLong(r, "HP", c.HP);
  ReadList(r, "perksQueue", c.perksQueue);
  ReadList(r, "perksEQueue", c.perksEQueue);
  for (size_t i = 0; i < kPerks; ++i) {
    if (const JsonValue* v = r.Find(PerkKey(i))) c.perkLevels[i] = std::max(0, v->AsInt(0));
  }
  // Held between 0 and 1: a saved 1.5 reads as 1.
  if (const JsonValue* v = r.Find("reducingDifficultyOfLevels"))
    c.reducingDifficultyOfLevels = std::clamp(v->AsFloat(0), 0.0f, 1.0f);
  return c;
}

std::map<int32_t, int32_t> EventManagerData::GetNodeStates() const {
  std::map<int32_t, int32_t> kept;
  for (const auto& [key, state] : nodeStates)
    if (Saved(state)) kept.emplace(key, state);
  return kept;
}

std::string EventManagerData::NodeStatesText(const std::map<int32_t, int32_t>& states) {
  std::string text;
  for (const auto& [key, state] : states) {
    if (!text.empty()) text += ',';
    // The map is walked in key order, so equal states give equal text. Key 12, for instance, is
    // level 2 of step 1.
    text += fmt::format("{}:{}", key, state);
  }
  return text;
}

std::map<int32_t, int32_t> EventManagerData::ParseNodeStates(const std::string& text) {
  // Split at both separators, empty parts dropped, then taken in pairs.
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t cut = rest.find_first_of(":,");
    std::string_view part = rest.substr(0, cut);
    if (!part.empty()) parts.push_back(part);
    // Must leave before the line below: npos + 1 wraps to 0, nothing would be removed and the loop
    // would never end.
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  std::map<int32_t, int32_t> states;
  // A last part without a partner is ignored: "0:1,12" yields only the pair 0 and 1.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    const auto key = ParseInt(parts[i]);
    const auto state = ParseInt(parts[i + 1]);
    if (!key || !state || *key < 0) continue;
    // Only what a save may hold is taken back; the rest follows from the step.
    if (!Saved(*state)) {
      // Erasing, not just skipping, lets the last entry for a key win even when its state is one
      // that is not kept.
      states.erase(*key);
      continue;
    }
    states[*key] = *state;
  }
  return states;
}

JsonValue EventManagerData::ToJson() const {
  JsonValue r = JsonValue::MakeObject();
  r.Set("weekID", weekID);
  r.Set("dayID", dayID);
  r.Set("currentStep", currentStep);
  r.Set("currency", currency);
  r.Set("characterSettings", characterSettings.ToJson());
  r.Set("nodeStatesString", nodeStatesString);
  return r;
}

EventManagerData EventManagerData::FromJson(const JsonValue& r) {
  EventManagerData d;
  if (!r.IsObject()) return d;
  ReadInt(r, "weekID", d.weekID);
  ReadInt(r, "dayID", d.dayID);
  ReadInt(r, "currentStep", d.currentStep);
  d.currentStep = std::max(0, d.currentStep);
  ReadLong(r, "currency", d.currency);
  if (const JsonValue* c = r.Find("characterSettings")) d.characterSettings = CharacterSettings::FromJson(*c);
  if (const JsonValue* v = r.Find("nodeStatesString")) d.nodeStatesString = v->AsString();
  // Replaces the default map entirely, including its entry for key 0.
  d.nodeStates = ParseNodeStates(d.nodeStatesString);
  return d;
}

void EventManagerData::SaveData(bool forceSave) {
  // ToJson writes nodeStatesString as it stands, so it has to be refreshed from nodeStates first
  // or the save would hold old states.
  nodeStatesString = NodeStatesText(GetNodeStates());
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetStringFromCore(SaveKey, ToJson().ToJson());
  if (forceSave) save.Save();
}

void EventManagerData::LoadData() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // On a first start the present state is stored, so the read below finds a record instead of
  // taking the damaged-save path. Loading replaces the whole object, so nodeData is empty
  // afterwards and has to be generated again.
  if (save.GetStringFromCore(SaveKey, "").empty()) SaveData(true);
  const std::string text = save.GetStringFromCore(SaveKey, "");
  auto read = ::Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) {
    // A damaged save starts the week afresh rather than stopping the scene.
    ::Engine::Debug::LogError(fmt::format("Event: the saved \"{}\" is not a JSON object; a fresh state is used.",
                                          SaveKey));
    *this = EventManagerData{};
    return;
  }
  *this = FromJson(read.value);
}

void EventManagerData::AddCurrency(int64_t amount) {
  // The limits are compared by subtraction because the sum itself could overflow. With currency at
  // most - 5 and an amount of 10, most - 10 is smaller, so the result is most. A negative amount
  // may take the currency below 0.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  constexpr int64_t least = std::numeric_limits<int64_t>::min();
  if (amount > 0 && currency > most - amount)
    currency = most;
  else if (amount < 0 && currency < least - amount)
    currency = least;
  else
    currency += amount;
  SaveData(true);
}

}  // namespace Quenthal
