#pragma once
// The player's experience: the XP of the current save slot, stored on the
// device ("Quenthal_Save_XP_" and the slot), and the level it reaches in the
// built-in table of cumulative thresholds
// ("DefaultJSON/default_json_xp_per_level"), read when the component starts.
// It remembers the highest level ever written ("Quenthal_ReachedLevel") and
// raises events when the XP or the level changes. The newest one is Instance
// and the rules' player level; it is cleared when destroyed. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/constants/PlayerLevel.h"
#include "config/CurrentSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class XPLevelManager : public ::Engine::Behaviour,
                       public ::Engine::SceneSingleton<XPLevelManager>,
                       private IPlayerLevel {
 public:
  static constexpr const char* TablePath = "DefaultJSON/default_json_xp_per_level";

  XPLevelManager() { CurrentSource<IPlayerLevel>::Set(*this); }
  ~XPLevelManager() override { CurrentSource<IPlayerLevel>::Clear(*this); }

  // XP from the previous level to each level; entry 0 is 0.
  std::vector<int32_t> requiredXP;
  // The cumulative threshold of each level, index = level.
  std::vector<int32_t> requiredOverallXP;
  // The highest level: the number of table entries - 1.
  int32_t maxLevel = 0;

  // Raised when the XP is loaded or set (not by SetXPWitoutUIUpdate).
  ::Engine::Event<> OnXPChanged;
  // Raised whenever the level is written through SetLevel, even unchanged.
  ::Engine::Event<> OnLevelChanged;
  // Raised by SetXP with the new level when the level rose.
  ::Engine::Event<int32_t> OnLevelIncreased;

  // The current XP, loaded from the current slot on the first read.
  int32_t XP();
  // Sets the XP and raises OnXPChanged; nothing is stored.
  void SetXP(int32_t value);
  int32_t Level() const { return _level; }
  // Sets the level, raises the stored highest level when exceeded, raises
  // OnLevelChanged.
  void SetLevel(int32_t value);
  // The stored highest level.
  static int32_t MaxLvlReached();

  // Reloads XP and level of the current slot (the central state does after
  // it loads a save).
  void LoadLevelXPFromSave();
  // The stored XP of a save slot, default 0.
  static int32_t LoadXP(int32_t slot);
  // The level of an XP value: maxLevel once its threshold is reached.
  int32_t GetLevel(int32_t xp) const;
  // XP missing to the next level; -1 at the highest level.
  int32_t XPToLevel(int32_t xp) const;
  // The cumulative threshold of a level (0 outside the table).
  int32_t GetXPOnLevel(int32_t level) const;
  // Progress within the level of xp, 0 to 1; 1 at the highest level.
  float GetXPPercent(int32_t xp) const;
  // Sets the XP without events; save stores it under the current slot; update
  // level sets the level without event and leaves the highest level alone.
  void SetXPWitoutUIUpdate(int32_t value, bool save, bool updateLevel);
  // Sets the XP with OnXPChanged; update level writes the level (with its
  // events) and raises OnLevelIncreased when it rose.
  void SetXP(int32_t value, bool save, bool updateLevel);
  void AddXP(int32_t value, bool save, bool updateLevel);

  // The level of xp by the current model's table, or by the built-in one when
  // there is no model (a fight scene builds heroes without the hub).
  static int32_t LevelOfXP(int32_t xp);
  // The thresholds of a table text: keys "0", "1", ... without gaps, values
  // numbers or numeric texts. Reading stops at the first missing or
  // unreadable key (logged); an unreadable text gives none (logged).
  static std::vector<int32_t> ReadTable(const std::string& text);

 protected:
  void Start() override;

 private:
  int32_t PlayerLevel() const override { return _level; }
  void StoreXP() const;

  // -1 until loaded.
  int32_t _xp = -1;
  int32_t _level = 0;
  NeighbourEntry<void()> loadEntry_{SharedManagerNeighbours::LoadLevelXPFromSave, [this] { LoadLevelXPFromSave(); }};
};

}  // namespace Quenthal
