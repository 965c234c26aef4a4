/*
 * Turns the player's overall XP into levels by a table of rising thresholds, and keeps both in
 * step with the save and the listeners. Start reads the table and then loads the saved XP, from
 * which the level is always derived; the level itself is not stored, apart from the highest one
 * reached. Setters differ in whether they save, recompute the level and raise events. LevelOfXP
 * also answers without a running model, from a built-in table.
 */
#include "screens/hub/XPLevelManager.h"

#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/records/RecordText.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"

namespace Quenthal {
namespace {

// A missing resource becomes an empty text, which ReadTable logs and answers with an empty table.
std::string BuiltInTableText() { return Engine::Resources::LoadText(XPLevelManager::TablePath).value_or(""); }

// The table levels are read against when no model runs; built-in, read once.
const std::vector<int32_t>& BuiltInThresholds() {
  static const std::vector<int32_t> thresholds = XPLevelManager::ReadTable(BuiltInTableText());
  return thresholds;
}

// The index of the last threshold reached. With thresholds 0, 100 and 250, 99 XP is level 0, 100
// is level 1, and 250 or more is level 2.
int32_t LevelIn(const std::vector<int32_t>& thresholds, int32_t xp) {
  if (thresholds.empty()) return 0;
  const auto top = static_cast<int32_t>(thresholds.size()) - 1;
  // Tested apart, because the loop compares with the next entry and the top level has none.
  if (xp >= thresholds[static_cast<size_t>(top)]) return top;
  for (int32_t i = 0; i < top; ++i)
    if (thresholds[static_cast<size_t>(i)] <= xp && xp < thresholds[static_cast<size_t>(i) + 1]) return i;
  // Below the first threshold (a table not starting at 0, or negative XP).
  return 0;
}

VARNSaveLoadManager& Store() { return VARNSaveLoadManager::Instance(); }

}  // namespace

std::vector<int32_t> XPLevelManager::ReadTable(const std::string& text) {
  std::vector<int32_t> thresholds;
  auto parsed = Engine::JsonReader::Parse(text);
  if (!parsed.ok || !parsed.value.IsObject()) {
    ::Orvandel::Log::Error("XPLevelManager: the experience table is missing or no JSON object");
    return thresholds;
  }
  const size_t entries = parsed.value.Size();
  for (size_t level = 0; level < entries; ++level) {
    // Levels are looked up by key, so their order in the text does not matter. With keys "0", "1"
    // and "3", "2" is missing and the table ends at level 1.
    const Engine::JsonValue* value = parsed.value.Find(std::to_string(level));
    const std::optional<int32_t> threshold = value ? RecordText::Int(*value) : std::nullopt;
    if (!threshold) {
      ::Orvandel::Log::Error("XPLevelManager: the experience table has no readable level " + std::to_string(level) +
                             "; it ends at level " + std::to_string(static_cast<int64_t>(level) - 1));
      // Skipping the gap instead would shift all later thresholds, as the index is the level.
      break;
    }
    thresholds.push_back(*threshold);
  }
  return thresholds;
}

void XPLevelManager::Start() {
  requiredOverallXP = ReadTable(BuiltInTableText());
  requiredXP.assign(requiredOverallXP.size(), 0);
  // The step from the level before: overall 0, 100, 250 gives 0, 100, 150.
  for (size_t i = 1; i < requiredOverallXP.size(); ++i) requiredXP[i] = requiredOverallXP[i] - requiredOverallXP[i - 1];
  maxLevel = requiredOverallXP.empty() ? 0 : static_cast<int32_t>(requiredOverallXP.size()) - 1;
  // Last, because the level is computed from the table filled above.
  LoadLevelXPFromSave();
}

int32_t XPLevelManager::XP() {
  // -1 marks XP not loaded yet; the first read loads it and raises the event, but leaves the level
  // alone.
  if (_xp == -1) {
    _xp = LoadXP(VARNConstants::CurrentPlayerSaveID);
    OnXPChanged.Raise();
  }
  return _xp;
}

void XPLevelManager::SetXP(int32_t value) {
  _xp = value;
  OnXPChanged.Raise();
}

void XPLevelManager::SetLevel(int32_t value) {
  _level = value;
  // The stored highest level only rises here; a drop in level leaves it as it is.
  if (MaxLvlReached() < value) Store().SetInt(std::string(VARNConstants::Quenthal_ReachedLevel()), value);
  OnLevelChanged.Raise();
}

int32_t XPLevelManager::MaxLvlReached() {
  return Store().GetInt(std::string(VARNConstants::Quenthal_ReachedLevel()), 0);
}

void XPLevelManager::LoadLevelXPFromSave() {
  SetXP(LoadXP(VARNConstants::CurrentPlayerSaveID));
  SetLevel(GetLevel(_xp));
}

int32_t XPLevelManager::LoadXP(int32_t slot) { return Store().GetInt(VARNConstants::Quenthal_Save_XP(slot), 0); }

int32_t XPLevelManager::GetLevel(int32_t xp) const { return LevelIn(requiredOverallXP, xp); }

// With thresholds 0, 100 and 250, 120 XP leaves 130 to go. The answer is -1 at the top level, and
// for an empty table too, where level and maxLevel are both 0 and no entry is read.
int32_t XPLevelManager::XPToLevel(int32_t xp) const {
  const int32_t level = GetLevel(xp);
  if (level >= maxLevel) return -1;
  return requiredOverallXP[static_cast<size_t>(level) + 1] - xp;
}

int32_t XPLevelManager::GetXPOnLevel(int32_t level) const {
  if (level < 0 || level >= static_cast<int32_t>(requiredOverallXP.size())) return 0;
  return requiredOverallXP[static_cast<size_t>(level)];
}

float XPLevelManager::GetXPPercent(int32_t xp) const {
  const int32_t level = GetLevel(xp);
  if (level >= maxLevel) return 1;
  const auto from = static_cast<float>(requiredOverallXP[static_cast<size_t>(level)]);
  const auto to = static_cast<float>(requiredOverallXP[static_cast<size_t>(level) + 1]);
  // Only XP below the first threshold lands on a level it has not reached.
  if (to <= from) return 0;
  // With thresholds 100 and 250, 175 XP gives 75 / 150 = 0.5.
  return (static_cast<float>(xp) - from) / (to - from);
}

// Raises no event, and by writing _level directly also leaves the stored highest level untouched.
void XPLevelManager::SetXPWitoutUIUpdate(int32_t value, bool save, bool updateLevel) {
  _xp = value;
  if (save) StoreXP();
  if (updateLevel) _level = GetLevel(_xp);
}

void XPLevelManager::SetXP(int32_t value, bool save, bool updateLevel) {
  SetXP(value);
  if (save) StoreXP();
  if (!updateLevel) return;
  const int32_t before = _level;
  SetLevel(GetLevel(_xp));
  // Raised once with the final level, even when several were gained: from 0 to 2 it reports 2.
  if (_level > before) OnLevelIncreased.Raise(_level);
}

// Adds to XP() rather than _xp, so that unloaded XP is read from the save first and its -1 mark is
// not counted in.
void XPLevelManager::AddXP(int32_t value, bool save, bool updateLevel) {
  // Saturating: a sum past the int range would wrap to a negative XP.
  SetXP(Engine::Mathf::SaturateToInt(static_cast<int64_t>(XP()) + value), save, updateLevel);
}

int32_t XPLevelManager::LevelOfXP(int32_t xp) {
  // A model whose table is still empty, as before Start, is passed over for the built-in one.
  if (const XPLevelManager* model = Instance(); model && !model->requiredOverallXP.empty()) return model->GetLevel(xp);
  return LevelIn(BuiltInThresholds(), xp);
}

void XPLevelManager::StoreXP() const {
  Store().SetInt(VARNConstants::Quenthal_Save_XP(VARNConstants::CurrentPlayerSaveID), _xp);
}

}  // namespace Quenthal
