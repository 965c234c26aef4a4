#pragma once
// The heroic challenge's saved state: the event week it belongs to, the
// ticket period of the last extra grant, the current step, the event
// currency, the event hero and the node states. It is JSON under
// "event_data" in the cloud-mirrored save (format beside it in README.md).
//
// Rules it keeps:
//   - only Active and Passed node states are saved or taken back from a
//     save; the others follow from currentStep;
//   - the event currency is changed through AddCurrency, which saturates
//     and saves, so no caller can forget the save;
//   - the generated map (nodeData) is never saved: it is rebuilt from the
//     week's seeds.
// Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumPerkType.h"
#include "engine/json/JsonValue.h"
#include "state/events/Node_State.h"

namespace Quenthal {

struct Nodes;

// The event hero: the class (Count while none is chosen), the look of the
// player's own hero of that class, the item rarities, base values, the
// week's perk orders and the bought perk levels.
struct CharacterSettings {
  static constexpr int32_t kNoHero = static_cast<int32_t>(EnumClass::Count);
  static constexpr size_t kPerks = static_cast<size_t>(EnumPerkType::Count);

  int32_t heroClass = kNoHero;
  int32_t skeleton = 0;
  int32_t outfit = 0;
  int32_t armor = 1;
  int32_t helmet = 1;
  int32_t weapon = 1;
  int32_t additionalGear = 1;
  int64_t DMG = 50;
  int64_t HP = 1000;
  std::vector<int32_t> perksQueue{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  std::vector<int32_t> perksEQueue{0, 1, 2, 3};
  // perk_Damage ... perk_Rage, by EnumPerkType value.
  std::array<int32_t, kPerks> perkLevels{};
  float reducingDifficultyOfLevels = 0;

  bool HasHero() const { return heroClass != kNoHero; }

  ::Engine::JsonValue ToJson() const;
  static CharacterSettings FromJson(const ::Engine::JsonValue& record);
};

struct EventManagerData {
  static constexpr const char* SaveKey = "event_data";

  int32_t weekID = 0;
  int32_t dayID = 0;
  int32_t currentStep = 0;
  int64_t currency = 0;
  CharacterSettings characterSettings;
  std::string nodeStatesString;

  // Not saved: the generated steps, by step, and the node states by key
  // (level + 10 * step).
  std::vector<std::shared_ptr<Nodes>> nodeData;
  std::map<int32_t, int32_t> nodeStates{{0, static_cast<int32_t>(Node_State::Active)}};

  // The node state entries worth saving: Active and Passed.
  std::map<int32_t, int32_t> GetNodeStates() const;
  // Writes nodeStatesString and the state under "event_data"; with
  // forceSave the cloud container is saved too.
  void SaveData(bool forceSave);
  // Replaces this state with the saved one (saving this one first when
  // nothing is stored yet).
  void LoadData();

  // Adds to the event currency, held within int64, and saves.
  void AddCurrency(int64_t amount);

  ::Engine::JsonValue ToJson() const;
  static EventManagerData FromJson(const ::Engine::JsonValue& record);
  // The "key:state,key:state" text; malformed pairs and states other than
  // Active and Passed are dropped, a repeated key keeps its last state.
  static std::string NodeStatesText(const std::map<int32_t, int32_t>& states);
  static std::map<int32_t, int32_t> ParseNodeStates(const std::string& text);
};

}  // namespace Quenthal
