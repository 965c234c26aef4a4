#pragma once
// One entry of a league ranking as the game server lists it; the central
// state keeps the league's entries for the old PvP's opponent search.

#include <cstdint>
#include <optional>
#include <string>

#include "config/EnumNames.h"

namespace OPLUX {

struct Ranking {
  enum class PlayerPlatform : int32_t { Unknown = 0, IOS = 1, Android = 2, Amazon = 3, Windows = 4, Facebook = 5 };

  std::string id;
  std::optional<int64_t> userLevel;
  // The entry is the player's own.
  bool isUser = false;
};

}  // namespace OPLUX

template <>
struct Quenthal::EnumNames<OPLUX::Ranking::PlayerPlatform> {
  using P = OPLUX::Ranking::PlayerPlatform;
  static constexpr auto entries = EnumTable<P::Facebook>({
      {P::Unknown, "Unknown"},
      {P::IOS, "IOS"},
      {P::Android, "Android"},
      {P::Amazon, "Amazon"},
      {P::Windows, "Windows"},
      {P::Facebook, "Facebook"},
  });
};
