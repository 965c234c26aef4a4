#pragma once
// The looks of a scene change: kinds ending in In cover the screen, those
// ending in Out uncover it. A value outside Wait..BackgroundOut acts as Skip.

#include <cstdint>

namespace Quenthal {

enum class TransitionType : int32_t {
  Skip = 0,
  Wait = 1,
  BlackIn = 2,
  BlackOut = 3,
  WhiteIn = 4,
  WhiteOut = 5,
  CurtainIn = 6,
  CurtainOut = 7,
  LeftRightCurtainIn = 8,
  LeftRightCurtainOut = 9,
  BackgroundIn = 10,
  BackgroundOut = 11,
  Count = 12,
};

}  // namespace Quenthal
