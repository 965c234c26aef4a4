#pragma once
// The state machine behind every tween and sequence. Game code never sees
// it: it holds Tween and Sequence handles, and the tween system owns the
// running root tweens.
//
// Time model: `total` is the time since the tween started, delay and every
// pass included, and the tween shows what belongs at that time. A root tween
// moves it forward by the frame time; a sequence moves its children to the
// time of the sequence minus their place on its timeline, forward or back.
//
// Layout: a frame over thousands of tweens is bound by memory, so a tween
// starts on a cache line, the fields a step reads fill its first two lines,
// and what few tweens use (callbacks, look-up links) lives in blocks of its
// own, made only for the tweens that have them.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/StdFunction.h"
#include "engine/math/BuiltinMath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace Engine {
class TweenSystem;
}

namespace Engine::detail {

class TweenIndex;

// Times given by callers: negative and NaN read as 0.
inline double NonNegative(double seconds) { return seconds > 0 ? seconds : 0; }

struct TweenCallbacks {
  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
};

class alignas(64) TweenCore {
 public:
  static constexpr double kForever = std::numeric_limits<double>::infinity();
  // Passes walked (callbacks run) in one step at most; a pass far shorter
  // than a frame skips the rest rather than hang the frame.
  static constexpr int64_t kMaxPassesPerStep = 1000;
  // Bytes of a target fetched ahead: enough for a transform's values.
  static constexpr size_t kTargetBytes = 192;

  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // False once killed.
  bool IsActive() const { return active_; }
  // Part of a sequence, driven by it.
  bool IsNested() const { return nested_; }
  // Hands the tween to a sequence: it leaves the running root tweens.
  void MakeNested();

  // Text, number or object id for the look-ups; an empty id is found by none.
  const TweenId& Id() const;
  void SetId(TweenId id);
  // The object animated: found by it, and stopped when it is destroyed.
  void SetTarget(Object* target);
  bool TargetGone() const { return hasTarget_ && !target_.Get(); }

  // The callbacks, made on first use.
  TweenCallbacks& Callbacks();

  // Length of one pass.
  double Duration() const { return duration_; }
  virtual bool IsSequence() const { return false; }
  // Passes that will run: at least 1; endless (-1) when it loops forever and
  // a pass takes time.
  int EffectiveLoops() const {
    if (loops == 0) return 1;
    if (loops < 0) return duration_ > 0 ? -1 : 1;
    return loops;
  }
  // Delay plus every pass; kForever for endless loops.
  double FullDuration() const {
    const int n = EffectiveLoops();
    return n < 0 ? kForever : static_cast<double>(delay) + duration_ * n;
  }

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
  void KillSilently() { End(); }

  // Starts fetching what a step will read beyond the tween's own lines:
  // step 1, what its own lines point at; step 2, what those point at. The
  // frame walk calls it a few tweens ahead, once the step before has had
  // time to arrive; it changes nothing. Inline, so that a plain tween costs
  // the walk no call.
  void Prefetch(int step) const {
    if (hasParts_)
      PrefetchParts(step);
    else if (step == 1 && hasTarget_)
      target_.Prefetch(kTargetBytes);
  }
  // The tween's own two lines and the first of its class's.
  void PrefetchLines() const {
    const char* at = reinterpret_cast<const char*>(this);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
  }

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
  // `hasParts`: the class fetches through PrefetchParts.
  explicit TweenCore(double duration = 0, bool hasParts = false)
      : duration_(NonNegative(duration)), hasParts_(hasParts) {}
  // Shows the eased share of a pass; `loop` counts passes for incremental loops.
  virtual void Render(float /*easedShare*/, int64_t /*loop*/) {}
  void RenderAt(double position, int64_t loop);
  // What a class that owns more than its own lines (a sequence's children)
  // fetches instead of the above; such a class is made with `hasParts`.
  virtual void PrefetchParts(int /*step*/) const {}
  // Where a time past the delay falls: the pass and the time into it. At the
  // end of a finite run it is the last pass, at its end.
  struct PassPoint {
    int64_t loop = 0;
    double position = 0;
    bool atEnd = false;
  };
  PassPoint PassAt(double full) const {
    const int n = EffectiveLoops();
    const double d = duration_;
    if (n >= 0 && total >= full) return {n - 1, d, true};
    if (d <= 0) return {};
    const double t = total - delay;
    // Past the delay t is not negative, and the cast's truncation is the
    // floor: cheaper, on the step's longest chain.
    const double passes = t / d;
    const double whole = passes >= 0 ? passes : BuiltinMath::Floor(passes);
    const auto loop = static_cast<int64_t>(1e15 < whole ? 1e15 : whole);
    return {loop, t - static_cast<double>(loop) * d, false};
  }
  // Runs a callback (when set), reporting what it throws; true while the
  // tween is still alive afterwards.
  bool Fire(std::function<void()> TweenCallbacks::*which) {
    return callbacks_ && callbacks_.get()->*which ? Fire(callbacks_.get()->*which) : active_;
  }
  bool Fire(const std::function<void()>& callback);

 private:
  friend class TweenIndex;
  friend class ::Engine::TweenSystem;

  // Marks the tween killed; it leaves the look-ups at once and the system's
  // list after the pass.
  void End();
  // Out of and back into the system's look-ups, around a change of id or
  // target (only a live root of a system is in them).
  void LeaveIndex();
  void JoinIndex();

  // What the look-ups need, made for tweens with an id or a target.
  struct IndexLink {
    TweenCore* previous = nullptr;
    TweenCore* next = nullptr;
    bool linked = false;
  };
  struct Lookup {
    TweenId id;
    size_t idHash = 0;  // the id's hash in the index, kept while linked
    int targetKey = 0;  // the target's instance id
    IndexLink idLink, targetLink;
  };
  Lookup& Lookups();

 public:
  // Data, by cache line (see the layout note above): the first line holds
  // what the frame walk and every step read, the second what a step reads
  // of the target and callbacks. The fields of a derived class start on the
  // third.
  // --- line 1: time and state ---
  double total = 0;

 protected:
  double duration_;

 public:
  int64_t createdFrame = -1;  // frame it was created in, when made during a frame
  int64_t completedLoops = 0;
  float delay = 0;
  int loops = 1;  // -1: forever
  Ease ease = DefaultEase;
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool started = false;   // the delay has passed once and OnStart has run
  bool complete = false;
  bool playedOnce = false;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool relative = false;
  bool snapping = false;

 protected:
  bool updating_ = false;
  bool pendingComplete_ = false;
  bool pendingKill_ = false;

 private:
  bool active_ = true;
  bool nested_ = false;
  bool hasTarget_ : 1 = false;
  bool hasParts_ : 1 = false;  // see PrefetchParts

  // --- line 2: target, callbacks, membership ---
  Handle<Object> target_;
  std::unique_ptr<TweenCallbacks> callbacks_;
  TweenSystem* system_ = nullptr;   // while it is in a system's list
  std::unique_ptr<Lookup> lookup_;  // with an id or a target only

 public:
  EaseParams easeParams;

 private:
  // Place in the system's list, compared as a serial number (wraps).
  uint32_t order_ = 0;
};

// A stretch of time with nothing to show: delayed calls.
class IntervalCore final : public TweenCore {
 public:
  explicit IntervalCore(double duration) : TweenCore(duration) { ease = Ease::Linear; }
};

}  // namespace Engine::detail
