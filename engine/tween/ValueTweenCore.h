#pragma once
// A tween of one value read and written through a getter and a setter.
// Besides the plain "from start to end" it covers:
//  - relative ends (end = start + given) and runs from a value to the current one;
//  - additive ("blendable") tweens, which add their change to whatever the
//    value is, so several can move one value at once;
//  - shaped tweens (punch, shake): start + an offset curve that ends at 0.

#include <utility>

#include "engine/core/StdFunction.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace Engine::detail {

template <class T>
class ValueTweenCore final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Shape = std::function<T(float)>;

  ValueTweenCore(Getter getter, Setter setter, T end, double duration)
      : TweenCore(duration), setter_(std::move(setter)), getter_(std::move(getter)), endArg_(end) {}

  // Adds its change to the current value instead of setting it.
  void MakeAdditive() { additive_ = true; }
  // start + shape(share); the shape's value at 1 should be 0.
  void SetShape(Shape shape) {
    shape_ = std::move(shape);
    shaped_ = static_cast<bool>(shape_);
  }

  void Capture() override {
    // A target gone before a parent sequence reached this tween: nothing to read.
    if (captured_ || TargetGone()) return;
    captured_ = true;
    if (additive_) {
      start_ = T{};
      change_ = endArg_;
      last_ = T{};
      return;
    }
    const T current = getter_();
    if (shaped_) {
      start_ = current;
      return;
    }
    const T given = relative ? TweenAdd(current, endArg_) : endArg_;
    if (from_) {
      start_ = given;
      change_ = TweenSub(current, given);
    } else {
      start_ = current;
      change_ = TweenSub(given, current);
    }
  }

  void ApplyFrom(bool isRelative) override {
    if (captured_ || additive_ || shaped_) return;
    from_ = true;
    relative = isRelative;
    Capture();
    if (!TargetGone()) Set(start_);
  }

  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    shape_ = nullptr;
  }

 protected:
  void Render(float share, int64_t loop) override {
    T value;
    if (shaped_) {
      value = TweenAdd(start_, shape_(share));
    } else {
      const float k = loopType == LoopType::Incremental ? static_cast<float>(loop) + share : share;
      value = TweenMulAdd(start_, change_, k);
    }
    if (additive_) {
      const T delta = TweenSub(value, last_);
      last_ = value;
      Set(TweenAdd(getter_(), delta));
      return;
    }
    Set(value);
  }

 private:
  void Set(T value) {
    if (snapping) value = TweenSnap(value);
    setter_(value);
  }

  // What each step reads, on the line after the base's.
  Setter setter_;
  T start_{};
  T change_{};
  bool captured_ = false;
  bool from_ = false;
  bool additive_ = false;
  bool shaped_ = false;
  Shape shape_;
  Getter getter_;
  T last_{};
  T endArg_;
};

}  // namespace Engine::detail
