#pragma once
// A screen motion's sequence built row by row from parts that may be
// missing from the template: a row of a missing part is skipped. Rows join
// at the sequence's start (after their own delay) or are inserted at a time.

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

class MotionRows {
 public:
  using Ease = ::Engine::Ease;
  using Tweens = ::Engine::Tweens;

  MotionRows() : sequence_(Tweens::NewSequence()) {}

  MotionRows& MoveX(::Engine::Transform* t, float x, float seconds, Ease ease, float delay = 0) {
    if (t) sequence_.Join(Tweens::LocalMoveX(t, x, seconds).SetEase(ease).SetDelay(delay));
    return *this;
  }
  MotionRows& MoveY(::Engine::Transform* t, float y, float seconds, Ease ease, float delay = 0) {
    if (t) sequence_.Join(Tweens::LocalMoveY(t, y, seconds).SetEase(ease).SetDelay(delay));
    return *this;
  }
  MotionRows& Scale(::Engine::Transform* t, float scale, float seconds, Ease ease) {
    if (t) sequence_.Join(Tweens::Scale(t, scale, seconds).SetEase(ease));
    return *this;
  }
  MotionRows& MoveYAt(float at, ::Engine::Transform* t, float y, float seconds, Ease ease) {
    if (t) sequence_.Insert(at, Tweens::LocalMoveY(t, y, seconds).SetEase(ease));
    return *this;
  }
  MotionRows& ScaleAt(float at, ::Engine::Transform* t, float scale, float seconds, Ease ease) {
    if (t) sequence_.Insert(at, Tweens::Scale(t, scale, seconds).SetEase(ease));
    return *this;
  }
  MotionRows& Join(const ::Engine::Tween& tween) {
    sequence_.Join(tween);
    return *this;
  }
  MotionRows& Insert(float at, const ::Engine::Tween& tween) {
    sequence_.Insert(at, tween);
    return *this;
  }
  ::Engine::Sequence& Sequence() { return sequence_; }

 private:
  ::Engine::Sequence sequence_;
};

}  // namespace Quenthal
