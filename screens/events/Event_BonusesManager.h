#pragma once
// The heroic challenge's bonuses: seven levelled fighter bonuses, an instant
// chest and the Shinobi unlock, bought with the shared event currency. Their
// prices, highest levels and values per level come from the remote document
// "_GAME_BONUSES_REMOTE_SETTINGS", else the built-in "JSONs/json_bonuses_settings",
// read once per run; the bought levels are a JSON object under "EventBonuses"
// of the save facade.
//
// Rules it keeps:
//   - every query that reads a level loads the levels first, so a save never
//     writes an empty record over levels that were not read yet;
//   - a document or saved levels that do not read keep the defaults of what
//     does not read, with one warning; saved levels that do not read are
//     never overwritten (the text stays for a later fix);
//   - values outside the enumeration give 0 or false.
// The component sits on the surviving shared object; while it lives it
// answers the fighters' bonus queries. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/EnumEventBonus.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

inline constexpr size_t EventBonusCount = 9;

// One purchase's entry of the document.
struct EventBonus {
  int32_t cost = 1;
  int32_t maxLevel = 1;
  float valuePerLevel = 0;
  // For "common_Chest": the EnumChestType it opens.
  int32_t type = 0;
};
// The nine entries, in Enum_Bonus order.
struct EventBonusesSettings {
  std::array<EventBonus, EventBonusCount> entries{};
  // The document's member name of each entry, in Enum_Bonus order.
  static const std::array<const char*, EventBonusCount> Names;
  const EventBonus& Of(Enum_Bonus bonus) const;
  // A text that is no JSON object gives all defaults and a warning.
  static EventBonusesSettings Parse(const std::string& text);
};
// The saved levels.
struct EventBonusesInfo {
  int32_t DamageLvl = 0, HPLvl = 0, RageLvl = 0, ImmuneToIncomingDmgLvl = 0, MovementSpeedLvl = 0, MultishotLvl = 0,
          MultiBlowLvl = 0;
  // Not saved: the levels have been loaded.
  bool isReady = false;
  // The level of a levelled bonus; null for Chest, Shinobi and other values.
  int32_t* Level(Enum_Bonus bonus);
  // The seven keys in their saved order.
  std::string ToJson() const;
};

class Event_BonusesManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<Event_BonusesManager> {
 public:
  static constexpr size_t BonusCount = EventBonusCount;
  static constexpr const char* RemoteSettingsKey = "_GAME_BONUSES_REMOTE_SETTINGS";
  static constexpr const char* SettingsFolder = "JSONs/";
  static constexpr const char* SettingsFile = "json_bonuses_settings";
  static constexpr const char* SaveKey = "EventBonuses";
  // The Shinobi widget's text, before and after the unlock.
  static constexpr const char* ShinobiUnlockKey = "ID_EVENT_BONUS_SHINOBI_UNLOCK";

  using Bonus = EventBonus;
  using BonusesSettings = EventBonusesSettings;
  using BonusesInfo = EventBonusesInfo;

  static Event_BonusesManager* instance() { return Instance(); }

  // Raised after every purchase: the shop's widgets redraw.
  static inline ::Engine::Event<> RefreshBonuses;
  static inline BonusesInfo bonusesInfo;
  // A Damage or HP level was bought since the hub heroes were last rebuilt.
  static inline bool isDirty = false;

  // The parsed document, read on first use.
  static const BonusesSettings& bonusesSettings();
  // The text of a built-in resource in "JSONs/"; empty when there is none.
  static std::string RetrieveResourcesData(const std::string& fileName);

  static int32_t GetCost(Enum_Bonus bonus);
  // 0 for Chest and Shinobi.
  static int32_t MaxLevel(Enum_Bonus bonus);
  static int32_t GetBonusLevel(Enum_Bonus bonus);
  // Levelled: at the highest level; Shinobi: unlocked; Chest: never.
  static bool IsMaxLevelReached(Enum_Bonus bonus);
  // valuePerLevel × (level + offset): offset 0 now, 1 after the next purchase.
  static float GetBonusValue(Enum_Bonus bonus, int32_t offset);
  static float GetBonusValue(int32_t level, Enum_Bonus bonus);
  // One level more (no upper check), Damage and HP mark the heroes dirty; saved.
  static void AddLevel(Enum_Bonus bonus);

  // Reads "EventBonuses" when not loaded yet.
  static void EnsureLevelsLoaded();
  static void LoadLevels();
  static void SaveLevels();

 protected:
  void Awake() override;

 private:
  static bool Levelled(Enum_Bonus bonus);
  static inline bool settingsRead_ = false;
  static inline BonusesSettings settings_;
  // The saved text did not read: it is kept rather than overwritten.
  static inline bool savedUnread_ = false;
  static inline ::Engine::RunWide runWide_{RefreshBonuses, bonusesInfo, isDirty, settingsRead_, settings_,
                                           savedUnread_};

  NeighbourEntry<int32_t(Enum_Bonus)> levelEntry_{FighterNeighbours::EventBonusLevel,
                                                  [](Enum_Bonus bonus) { return GetBonusLevel(bonus); }};
  NeighbourEntry<float(int32_t, Enum_Bonus)> valueEntry_{
      FighterNeighbours::EventBonusValue, [](int32_t level, Enum_Bonus bonus) { return GetBonusValue(level, bonus); }};
};

}  // namespace Quenthal
