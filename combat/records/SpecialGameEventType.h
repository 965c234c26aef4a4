/*
 * Pairs the event kinds with a compile-time name table, reached through the EnumNames
 * specialization.
 */
#pragma once
// The kinds of special event. Analytics and saves name them by member name.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class SpecialGameEventType : int {
  BossControl = 0,
  Skillsinger = 1,
  BossKiller = 2,
  Survival = 3,
  EvasionMaster = 4,
  Sumo = 5,
  ArcaneMarksman = 6,
  ClimbFast = 7,
  // One past the last event's value, 7; an event added at the end takes 8 and moves this to 9.
  Count = 8,
};

template <>
struct EnumNames<SpecialGameEventType> {
  // Count has a row too, so nine rows are listed for eight events.
  static constexpr auto entries = EnumTable<SpecialGameEventType::Count>({
      {SpecialGameEventType::BossControl, "BossControl"},
      {SpecialGameEventType::Skillsinger, "Skillsinger"},
      {SpecialGameEventType::BossKiller, "BossKiller"},
      {SpecialGameEventType::Survival, "Survival"},
      {SpecialGameEventType::EvasionMaster, "EvasionMaster"},
      {SpecialGameEventType::Sumo, "Sumo"},
      {SpecialGameEventType::ArcaneMarksman, "ArcaneMarksman"},
      {SpecialGameEventType::ClimbFast, "ClimbFast"},
      {SpecialGameEventType::Count, "Count"},
  });
};

}  // namespace Quenthal
