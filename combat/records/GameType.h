/*
 * Numbers the kinds of fight and pairs each with its name for lookup through EnumNames.
 */
#pragma once
// The kind of the current fight. Analytics report it by member name.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class GameType : int {
  ArenaBattle = 0,
  QuickMatch = 1,
  ClanFight = 2,
  Dummy = 3,
  RaidBoss = 4,
  SpecialGameEvent = 5,
  WorldBoss = 6,
  SurvivalTower = 7,
  Competitive = 8,
  ClanWars = 9,
  // One past the last kind: 10 for the kinds 0 to 9. A new kind goes before it and moves it up.
  Count = 10,
};

template <>
struct EnumNames<GameType> {
  // Count closes the table as its last member and has an entry too, so a new kind needs a line
  // here as well.
  static constexpr auto entries = EnumTable<GameType::Count>({
      {GameType::ArenaBattle, "ArenaBattle"},
      {GameType::QuickMatch, "QuickMatch"},
      {GameType::ClanFight, "ClanFight"},
      {GameType::Dummy, "Dummy"},
      {GameType::RaidBoss, "RaidBoss"},
      {GameType::SpecialGameEvent, "SpecialGameEvent"},
      {GameType::WorldBoss, "WorldBoss"},
      {GameType::SurvivalTower, "SurvivalTower"},
      {GameType::Competitive, "Competitive"},
      {GameType::ClanWars, "ClanWars"},
      {GameType::Count, "Count"},
  });
};

}  // namespace Quenthal
