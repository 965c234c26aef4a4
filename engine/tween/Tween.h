#pragma once
// Handles to running tweens. A handle is cheap to copy; every copy controls
// the same tween, and a handle stays safe to use after its tween has ended
// or been killed (its calls then do nothing). Settings are chained:
//
//   Tweens::LocalMoveY(t, 58, 0.3f).SetEase(Ease::OutBack).SetId("InPopup").OnComplete(done);
//
// Settings are made before the tween runs (and before it joins a sequence).

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

namespace Engine {

template <class Self>
class TweenControls {
 public:
  using Callback = std::function<void()>;

  // Text, number or object id, used by the Tweens look-ups (kill, complete,
  // is-tweening, pause, play).
  Self& SetId(TweenId id) { return Set([&](auto& c) { c.SetId(std::move(id)); }); }
  // The object the tween animates: kill and pause by target find it, and the
  // tween stops, without callbacks, once the object is destroyed.
  Self& SetTarget(Object* target) {
    return Set([&](auto& c) { c.SetTarget(target); });
  }
  Self& SetEase(Ease ease) { return Set([&](auto& c) { c.ease = ease; }); }
  // Back curves: how far they overshoot (1.70158 by default).
  Self& SetEase(Ease ease, float overshoot) {
    return Set([&](auto& c) {
      c.ease = ease;
      c.easeParams.overshoot = overshoot;
    });
  }
  // Elastic curves: amplitude and period.
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Set([&](auto& c) {
      c.ease = ease;
      c.easeParams.amplitude = amplitude;
      c.easeParams.period = period;
    });
  }
  // Seconds to wait before the first pass (not repeated by loops).
  Self& SetDelay(float seconds) { return Set([&](auto& c) { c.delay = seconds > 0 ? seconds : 0; }); }
  // Number of passes; -1 loops forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](auto& c) {
      c.loops = loops < 0 ? -1 : loops;
      c.loopType = type;
    });
  }
  // Whether the tween is killed when it completes (yes by default). A tween
  // kept alive can still be found by id after its end.
  Self& SetAutoKill(bool autoKill = true) { return Set([&](auto& c) { c.autoKill = autoKill; }); }
  // true: runs on unscaled time, so it plays while the time scale is 0.
  Self& SetUpdate(bool ignoreTimeScale) { return Set([&](auto& c) { c.ignoreTimeScale = ignoreTimeScale; }); }
  // The end value is an amount to add to the start value.
  Self& SetRelative(bool relative = true) { return Set([&](auto& c) { c.relative = relative; }); }
  // Runs from the given end value to the current one; the target takes the
  // given value at once. With `relative`, the given value is added to the
  // current one.
  Self& From(bool relative = false) { return Set([&](auto& c) { c.ApplyFrom(relative); }); }
  // Rounds the values shown to whole numbers.
  Self& SetSnapping(bool snapping = true) { return Set([&](auto& c) { c.snapping = snapping; }); }

  // The first time the tween starts running (after its delay).
  Self& OnStart(Callback f) { return Set([&](auto& c) { c.Callbacks().onStart = std::move(f); }); }
  // When it starts playing, and again whenever it is played after a pause.
  Self& OnPlay(Callback f) { return Set([&](auto& c) { c.Callbacks().onPlay = std::move(f); }); }
  // Every time it shows a new value.
  Self& OnUpdate(Callback f) { return Set([&](auto& c) { c.Callbacks().onUpdate = std::move(f); }); }
  // At the end of every pass.
  Self& OnStepComplete(Callback f) { return Set([&](auto& c) { c.Callbacks().onStepComplete = std::move(f); }); }
  // At the end of the last pass (never for endless loops).
  Self& OnComplete(Callback f) { return Set([&](auto& c) { c.Callbacks().onComplete = std::move(f); }); }
  // When it is killed, also by its own end (auto-kill).
  Self& OnKill(Callback f) { return Set([&](auto& c) { c.Callbacks().onKill = std::move(f); }); }

  Self& Play() { return Set([](auto& c) { c.Play(); }); }
  Self& Pause() { return Set([](auto& c) { c.Pause(); }); }
  // Jumps to the end, running the completion (does nothing for endless loops).
  void Complete() { Set([](auto& c) { c.Complete(); }); }
  // Stops it for good; with `complete`, jumps to its end first.
  void Kill(bool complete = false) { Set([&](auto& c) { c.Kill(complete); }); }

  bool IsActive() const { return core_ && core_->IsActive(); }
  bool IsPlaying() const { return core_ && core_->IsActive() && core_->playing && !core_->complete; }
  bool IsComplete() const { return core_ && core_->complete; }
  // Seconds of one pass, or of all passes and the delay (-1 for endless loops).
  float Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    if (!includeLoops) return static_cast<float>(core_->Duration());
    const double full = core_->FullDuration();
    return full == detail::TweenCore::kForever ? -1.0f : static_cast<float>(full - core_->delay);
  }
  // Seconds run, delay not counted.
  float Elapsed() const { return core_ ? static_cast<float>(std::max(0.0, core_->total - core_->delay)) : 0.0f; }
  int CompletedLoops() const { return core_ ? static_cast<int>(core_->completedLoops) : 0; }
  explicit operator bool() const { return core_ != nullptr; }

  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  template <class F>
  Self& Set(F&& change) {
    if (core_) change(*core_);
    return static_cast<Self&>(*this);
  }

  std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace Engine
