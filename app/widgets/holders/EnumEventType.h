#pragma once
// Analytics event kinds the game names by value. Only the boost kinds are
// sent by value, and the by-value overload of EventsManager records nothing;
// the named events carry their text themselves.

#include <cstdint>

namespace Quenthal {

enum class EnumEventType : int32_t {
  BOOST_1 = 24,
  BOOST_2 = 25,
  BOOST_3 = 26,
  VIDEO_BOOST = 49,
  GEMS_USED_BOOST_1 = 58,
  GEMS_USED_BOOST_2 = 59,
  GEMS_USED_BOOST_3 = 60,
};

}  // namespace Quenthal
