#pragma once
// The heroic challenge's settings document: the map generator's chances, the
// rewards and opponents of each node mode, the event hero's base values and
// its perk table. It comes from the remote settings or the built-in
// "JSONs/json_events"; a key that is missing keeps its default, and numbers
// are held to ranges that keep the map and the fights finite (a negative
// count, an endless opponent list, a relief beyond the whole fight).
// Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumPerkType.h"
#include "engine/json/JsonValue.h"
#include "state/events/Event_Mode.h"

namespace Quenthal {

// One perk's price and growth: its value at level n is valuePerLevel * n.
struct EventPerk {
  int32_t cost = 1;
  int32_t maxLevel = 1;
  float valuePerLevel = 0;
};

// One EventPerk per perk type, read from "perk_" and the type's name.
struct EventUpgrades {
  static constexpr size_t kPerks = static_cast<size_t>(EnumPerkType::Count);
  std::array<EventPerk, kPerks> perks{};

  // Null for Count, RandomEnchantment and anything outside the perks.
  const EventPerk* Get(EnumPerkType type) const;
  EventPerk* Get(EnumPerkType type);
};

// The pay, opponents and perks of one node mode; step counts from 0.
struct EventMode {
  int64_t rewardBase = 5;
  float rewardIncrease = 0.01f;
  float baseEnemyDmg = 50;
  float baseEnemyHp = 1000;
  float baseEnemyDmgIncrease = 0.1f;
  float baseEnemyHpIncrease = 0.1f;
  int32_t botLevel = 2;
  int32_t opponents = 1;
  int64_t victoryCondition = 3;
  float victoryConditionIncrease = 0.01f;
  float opponentsIncrease = 0;
  int32_t opponentsMax = 8;
  float perkChance = 0.003f;
  float perkIncrease = 0.003f;

  // rewardBase * (1 + rewardIncrease * step), truncated.
  int64_t Reward(int32_t step) const;
  // opponents * (1 + opponentsIncrease * step) truncated, at most opponentsMax.
  int32_t Opponents(int32_t step) const;
};

struct EventModes {
  EventMode mediumFight, bossFight, multiFight, survivalTower, dragonFight, easyFight, rewardCrystals,
      rewardEventCurrency;

  // Null for a value that is no mode.
  const EventMode* ForMode(Event_Mode mode) const;
  const EventMode* ForMode(int32_t mode) const { return ForMode(static_cast<Event_Mode>(mode)); }
};

struct EventManagerSettings {
  int32_t line1Chance = 50;
  int32_t line2Chance = 40;
  int32_t alternativeDivision = 60;
  int32_t removingPaths = 25;
  int32_t addingPaths = 15;
  bool duplicatesPerLevel = false;
  int32_t rewardChance = 15;
  int32_t rewardLimit = 5;
  std::vector<int32_t> eventCurrencyPackQuantity{10, 20, 50};
  bool resetAvailable = true;
  int32_t resetPrice = 2000;
  int32_t addtionalCurrency = 0;
  float reducingDifficultyOfLevels = 0.01f;
  std::vector<int64_t> baseDMG{50};
  std::vector<int64_t> baseHP{1000};
  int32_t sharedCurrencyDistance = 6;
  EventUpgrades upgrades;
  EventModes modes;

  // The entry at the class's value, or the first one past the end.
  int64_t GetBaseDMG(EnumClass heroClass) const;
  int64_t GetBaseHP(EnumClass heroClass) const;

  // The defaults overlaid with the keys of the text; text that is not a JSON
  // object gives the defaults, with one error line.
  static EventManagerSettings Parse(std::string_view text);
  static EventManagerSettings FromJson(const ::Engine::JsonValue& document);
};

}  // namespace Quenthal
