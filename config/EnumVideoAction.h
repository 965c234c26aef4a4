#pragma once
// The stages of a rewarded video, as its callers report them. Only a finished
// video becomes an analytics event, which carries the member's name.

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumVideoAction : int32_t {
  request = 0,
  fill = 1,
  offered = 2,
  declined = 3,
  played = 4,
  exit = 5,
  finished = 6,
};

template <>
struct EnumNames<EnumVideoAction> {
  static constexpr auto entries = EnumTable<EnumVideoAction::finished>({
      {EnumVideoAction::request, "request"},
      {EnumVideoAction::fill, "fill"},
      {EnumVideoAction::offered, "offered"},
      {EnumVideoAction::declined, "declined"},
      {EnumVideoAction::played, "played"},
      {EnumVideoAction::exit, "exit"},
      {EnumVideoAction::finished, "finished"},
  });
};

}  // namespace Quenthal
