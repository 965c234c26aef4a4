#pragma once
// The highlight of one element a tutorial step points at: a hand or an arrow
// on one of its sides, an optional glow, and a lock that also greys the
// element out. It only draws: the element's own button and touches are left
// alone. For now it keeps what it was asked to show and logs it; debt: the
// indicators, glow, lock sprite and their animations come with the tutorial
// itself. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

enum class EnumIndicatorType : int32_t { None = 0, Hand = 1, Arrow = 2 };
enum class EnumIndicatorSide : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class EnumIndicatorTweenType : int32_t { None = 0, Point = 1, Swipe = 2 };

class UITutorialElement : public ::Engine::Behaviour {
 public:
  // A full highlight is on.
  bool isActive = false;
  // The last full highlight's indicator, glow, transition and delay.
  EnumIndicatorType currentIndicator = EnumIndicatorType::None;
  EnumIndicatorSide currentIndicatorSide = EnumIndicatorSide::Left;
  EnumIndicatorTweenType currentIndicatorTweenType = EnumIndicatorTweenType::None;
  bool useGlow = false;
  bool useTransition = false;
  float currentDelay = 0;
  // The lock is shown and the element greyed out.
  bool useLock = false;

  // The lock only: shown and greyed with true, hidden and the colour back
  // with false. The highlight is left as it is.
  void Activate(bool useLock);
  // The full highlight: the indicator at that side of the element with its
  // tween, the glow and the lock; useTransition brings the element in front
  // while it lasts; delay holds the indicator back.
  void Activate(EnumIndicatorType indicatorType, EnumIndicatorSide indicatorSide,
                EnumIndicatorTweenType indicatorTweenType, bool useGlow, bool useLock, bool useTransition,
                float delay);
  // Switches the highlight off.
  void Deactivate();
};

}  // namespace Quenthal
