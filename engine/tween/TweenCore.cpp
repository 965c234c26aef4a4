#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Guarded.h"

namespace Engine::detail {

int TweenCore::EffectiveLoops() const {
  if (loops == 0) return 1;
  if (loops < 0) return Duration() > 0 ? -1 : 1;
  return loops;
}

double TweenCore::FullDuration() const {
  const int n = EffectiveLoops();
  if (n < 0) return kForever;
  return static_cast<double>(delay) + Duration() * n;
}

bool TweenCore::Fire(const std::function<void()>& callback) {
  if (callback) Guarded("tween callback", callback);
  return active;
}

void TweenCore::RenderAt(double position, int64_t loop) {
  if (TargetGone()) return;
  const double d = Duration();
  if (loopType == LoopType::Yoyo && (loop % 2) == 1) position = d - position;
  const float share = d > 0 ? static_cast<float>(position / d) : 1.0f;
  Render(Easing::Evaluate(ease, share, easeParams), loop);
}

void TweenCore::GotoTotal(double to, bool fire) {
  const double full = FullDuration();
  if (to < 0 || to < delay) {
    // Before the start (a parent wound back past it): show the start.
    if (started) RenderAt(0, 0);
    total = std::max(to, 0.0);
    completedLoops = 0;
    complete = false;
    return;
  }
  const bool forward = to >= total;
  total = std::min(to, full);
  if (!started) {
    started = true;
    Capture();
    if (fire && !Fire(onStart)) return;
  }
  const int n = EffectiveLoops();
  const double d = Duration();
  const bool atEnd = n >= 0 && total >= full;
  int64_t loop = 0;
  double position = 0;
  if (atEnd) {
    loop = n - 1;
    position = d;
  } else if (d > 0) {
    const double t = total - delay;
    loop = static_cast<int64_t>(std::min(std::floor(t / d), 1e15));
    position = t - static_cast<double>(loop) * d;
  }
  const int64_t done = atEnd ? n : loop;
  const int64_t newlyDone = done - completedLoops;
  completedLoops = done;
  RenderAt(position, loop);
  if (!active) return;
  if (fire && !Fire(onUpdate)) return;
  if (fire && forward)
    for (int64_t i = 0; i < std::min(newlyDone, kMaxPassesPerStep); ++i)
      if (!Fire(onStepComplete)) return;
  if (!atEnd) {
    complete = false;
  } else if (!complete) {
    complete = true;
    if (fire) Fire(onComplete);
  }
}

void TweenCore::Release() {
  onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::Advance(double dt) {
  if (!active || !playing || complete || nested) return;
  if (TargetGone()) {
    KillSilently();
    return;
  }
  updating_ = true;
  if (!playedOnce) {
    playedOnce = true;
    if (!Fire(onPlay)) {
      updating_ = false;
      return;
    }
  }
  GotoTotal(total + dt, true);
  updating_ = false;
  if (!active) return;
  if (pendingComplete_) {
    pendingComplete_ = false;
    Complete();
  }
  if (pendingKill_) {
    pendingKill_ = false;
    Kill(false);
    return;
  }
  if (active && complete && autoKill) Kill(false);
}

void TweenCore::Play() {
  if (!active || nested || playing) return;
  playing = true;
  if (playedOnce) Fire(onPlay);
}

void TweenCore::Pause() {
  if (!active || nested) return;
  playing = false;
}

void TweenCore::Complete() {
  if (!active || nested || complete) return;
  if (EffectiveLoops() < 0) return;  // an endless loop has no end to go to
  if (updating_) {
    pendingComplete_ = true;
    return;
  }
  if (TargetGone()) {
    KillSilently();
    return;
  }
  updating_ = true;
  GotoTotal(FullDuration(), true);
  updating_ = false;
  if (pendingKill_) {
    pendingKill_ = false;
    Kill(false);
    return;
  }
  if (active && complete && autoKill) Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
  if (!active || nested) return;
  if (updating_ && completeFirst) {
    // Asked from one of its own callbacks: complete once this step is done.
    pendingComplete_ = true;
    pendingKill_ = true;
    return;
  }
  if (updating_) {
    // The running step sees `active` turn false and stops where it is.
    active = false;
    Fire(onKill);
    return;
  }
  if (completeFirst) Complete();
  if (!active) return;
  active = false;
  if (!TargetGone()) Fire(onKill);
}

}  // namespace Engine::detail
