#pragma once
// The state machine behind every tween and sequence. Game code never sees
// it: it holds Tween and Sequence handles, and the tween system owns the
// running root tweens.
//
// Time model: `total` is the time since the tween started, delay and every
// pass included, and the tween shows what belongs at that time. A root tween
// moves it forward by the frame time; a sequence moves its children to the
// time of the sequence minus their place on its timeline, forward or back.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace Engine::detail {

// Times given by callers: negative and NaN read as 0.
inline double NonNegative(double seconds) { return seconds > 0 ? seconds : 0; }

class TweenCore {
 public:
  static constexpr double kForever = std::numeric_limits<double>::infinity();
  // Passes walked (callbacks run) in one step at most; a pass far shorter
  // than a frame skips the rest rather than hang the frame.
  static constexpr int64_t kMaxPassesPerStep = 1000;

  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings ---
  TweenId id;
  Handle<Object> target;
  bool hasTarget = false;
  Ease ease = DefaultEase;
  EaseParams easeParams;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool relative = false;
  bool snapping = false;
  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

  // --- state ---
  bool active = true;     // false once killed
  bool playing = true;
  bool started = false;   // the delay has passed once and OnStart has run
  bool complete = false;
  bool nested = false;    // part of a sequence, driven by it
  bool playedOnce = false;
  double total = 0;
  int64_t completedLoops = 0;
  int64_t createdFrame = -1;  // frame it was created in, when made during a frame

  // Length of one pass.
  virtual double Duration() const = 0;
  virtual bool IsSequence() const { return false; }
  // Passes that will run: at least 1; endless (-1) when it loops forever and
  // a pass takes time.
  int EffectiveLoops() const;
  // Delay plus every pass; kForever for endless loops.
  double FullDuration() const;
  bool TargetGone() const { return hasTarget && !target.Get(); }

  // Moves to a time (see above). `fire`: run callbacks (false while a parent
  // winds back). Negative times mean "before the start".
  virtual void GotoTotal(double to, bool fire);

  // Root tweens: one frame's worth of time.
  void Advance(double dt);
  void Play();
  void Pause();
  void Complete();
  void Kill(bool completeFirst);
  // Kill without callbacks: the target is gone, so callbacks that touch it
  // must not run.
  void KillSilently() { active = false; }

  // Applies the start values at once (tweens that run from a value to the
  // current one show the start before they run).
  virtual void ApplyFrom(bool /*isRelative*/) {}
  // Takes the start values from the target (the first time the tween runs).
  virtual void Capture() {}
  // Drops the callbacks, getters and setters of a finished tween, so what
  // they hold (often a handle to the tween itself) is freed. Only while
  // none of them runs.
  virtual void Release();

 protected:
  TweenCore() = default;
  // Shows the eased share of a pass; `loop` counts passes for incremental loops.
  virtual void Render(float /*easedShare*/, int64_t /*loop*/) {}
  void RenderAt(double position, int64_t loop);
  // Runs a callback (when set), reporting what it throws; true while the
  // tween is still alive afterwards.
  bool Fire(const std::function<void()>& callback);

  bool updating_ = false;
  bool pendingComplete_ = false;
  bool pendingKill_ = false;
};

// A stretch of time with nothing to show: delayed calls.
class IntervalCore final : public TweenCore {
 public:
  explicit IntervalCore(double duration) : duration_(NonNegative(duration)) { ease = Ease::Linear; }
  double Duration() const override { return duration_; }

 private:
  double duration_;
};

}  // namespace Engine::detail
