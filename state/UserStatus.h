#pragma once
// The presence sent to the game server and read back in profiles (by name
// in any case, or by number).

#include <cstdint>
#include <string_view>

#include "config/EnumNames.h"

namespace OPLUX {

enum class UserStatus : int32_t { Busy = 0, Active = 1, Offline = 2, Playing = 3, Waiting = 4 };

// The text the server takes under "Us": the member's name in lower case.
constexpr std::string_view UserStatusWireName(UserStatus status) {
  switch (status) {
    case UserStatus::Busy: return "busy";
    case UserStatus::Active: return "active";
    case UserStatus::Offline: return "offline";
    case UserStatus::Playing: return "playing";
    case UserStatus::Waiting: return "waiting";
  }
  return {};
}

}  // namespace OPLUX

template <>
struct Quenthal::EnumNames<OPLUX::UserStatus> {
  using S = OPLUX::UserStatus;
  static constexpr auto entries = EnumTable<S::Waiting>({
      {S::Busy, "Busy"},
      {S::Active, "Active"},
      {S::Offline, "Offline"},
      {S::Playing, "Playing"},
      {S::Waiting, "Waiting"},
  });
};
