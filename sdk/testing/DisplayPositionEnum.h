#pragma once
// Where a tester counter sits on the screen, and the names its remote
// parameters give the places by ("TLEFT" ... "BRIGHT").

#include <array>
#include <optional>
#include <string_view>

namespace PM {

enum class DisplayPositionEnum {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

inline constexpr std::array<std::string_view, 9> DisplayPositionMemberNames{
    "TopLeft", "TopCenter", "TopRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "BottomLeft", "BottomCenter",
    "BottomRight"};
// The remote parameters' names, in the members' order.
inline constexpr std::array<std::string_view, 9> DisplayPositionRemoteNames{
    "TLEFT", "TCENTER", "TRIGHT", "MLEFT", "MCENTER", "MRIGHT", "BLEFT", "BCENTER", "BRIGHT"};
static_assert(DisplayPositionMemberNames.size() == static_cast<size_t>(DisplayPositionEnum::BottomRight) + 1);
static_assert(DisplayPositionRemoteNames.size() == DisplayPositionMemberNames.size());

inline std::string_view DisplayPositionName(DisplayPositionEnum position) {
  const auto index = static_cast<size_t>(position);
  return index < DisplayPositionMemberNames.size() ? DisplayPositionMemberNames[index] : std::string_view("?");
}

// The place a remote name (already upper-cased) gives; none for any other text.
inline std::optional<DisplayPositionEnum> DisplayPositionFromRemoteName(std::string_view upperCased) {
  for (size_t i = 0; i < DisplayPositionRemoteNames.size(); ++i)
    if (DisplayPositionRemoteNames[i] == upperCased) return static_cast<DisplayPositionEnum>(i);
  return std::nullopt;
}

}  // namespace PM
