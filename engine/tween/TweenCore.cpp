#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/tween/TweenSystem.h"

namespace Engine::detail {

// Two cache lines exactly: a field added here moves every derived class's
// hot fields onto another line (see the layout note in the header).
static_assert(sizeof(TweenCore) == 128);

TweenCore::~TweenCore() {
  assert((!lookup_ || (!lookup_->idLink.linked && !lookup_->targetLink.linked)) && "a dying tween is still indexed");
}

bool TweenCore::Fire(const std::function<void()>& callback) {
  if (callback) Guarded("tween callback", callback);
  return active_;
}

TweenCallbacks& TweenCore::Callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
  return *callbacks_;
}

void TweenCore::LeaveIndex() {
  if (system_) system_->Index().Unlink(*this);
}

void TweenCore::JoinIndex() {
  if (system_ && active_ && !nested_) system_->Index().Link(*this);
}

TweenCore::Lookup& TweenCore::Lookups() {
  if (!lookup_) lookup_ = std::make_unique<Lookup>();
  return *lookup_;
}

const TweenId& TweenCore::Id() const {
  static const TweenId none;
  return lookup_ ? lookup_->id : none;
}

void TweenCore::SetId(TweenId id) {
  if (!lookup_ && id.IsEmpty()) return;
  LeaveIndex();
  Lookups().id = std::move(id);
  JoinIndex();
}

void TweenCore::SetTarget(Object* target) {
  LeaveIndex();
  target_ = Handle<Object>(target);
  hasTarget_ = target != nullptr;
  if (target || lookup_) Lookups().targetKey = target ? target->GetInstanceID() : 0;
  JoinIndex();
}

void TweenCore::End() {
  if (!active_) return;
  active_ = false;
  if (system_) system_->Left(*this);
}

void TweenCore::MakeNested() {
  if (nested_) return;
  nested_ = true;
  if (system_) system_->Left(*this);
}

// Inline: the frame step of every plain tween runs through it.
inline void TweenCore::RenderAt(double position, int64_t loop) {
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
    if (fire && !Fire(&TweenCallbacks::onStart)) return;
  }
  const int n = EffectiveLoops();
  const auto [loop, position, atEnd] = PassAt(full);
  const int64_t done = atEnd ? n : loop;
  const int64_t newlyDone = done - completedLoops;
  completedLoops = done;
  RenderAt(position, loop);
  if (!active_) return;
  if (fire && !Fire(&TweenCallbacks::onUpdate)) return;
  if (fire && forward)
    for (int64_t i = 0; i < std::min(newlyDone, kMaxPassesPerStep); ++i)
      if (!Fire(&TweenCallbacks::onStepComplete)) return;
  if (!atEnd) {
    complete = false;
  } else if (!complete) {
    complete = true;
    if (fire) Fire(&TweenCallbacks::onComplete);
  }
}

void TweenCore::Release() { callbacks_.reset(); }

void TweenCore::Advance(double dt) {
  if (!active_ || !playing || complete || nested_) return;
  if (TargetGone()) {
    KillSilently();
    return;
  }
  updating_ = true;
  if (!playedOnce) {
    playedOnce = true;
    if (!Fire(&TweenCallbacks::onPlay)) {
      updating_ = false;
      return;
    }
  }
  GotoTotal(total + dt, true);
  updating_ = false;
  if (!active_) return;
  if (pendingComplete_) {
    pendingComplete_ = false;
    Complete();
  }
  if (pendingKill_) {
    pendingKill_ = false;
    Kill(false);
    return;
  }
  if (active_ && complete && autoKill) Kill(false);
}

void TweenCore::Play() {
  if (!active_ || nested_ || playing) return;
  playing = true;
  if (playedOnce) Fire(&TweenCallbacks::onPlay);
}

void TweenCore::Pause() {
  if (!active_ || nested_) return;
  playing = false;
}

void TweenCore::Complete() {
  if (!active_ || nested_ || complete) return;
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
  if (active_ && complete && autoKill) Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
  if (!active_ || nested_) return;
  if (updating_ && completeFirst) {
    // Asked from one of its own callbacks: complete once this step is done.
    pendingComplete_ = true;
    pendingKill_ = true;
    return;
  }
  if (updating_) {
    // The running step sees `active_` turn false and stops where it is.
    End();
    Fire(&TweenCallbacks::onKill);
    return;
  }
  if (completeFirst) Complete();
  if (!active_) return;
  End();
  // The target's life is asked only when there is a callback to guard: for
  // most tweens a kill then reads nothing beyond the tween itself.
  if (callbacks_ && callbacks_->onKill && !TargetGone()) Fire(callbacks_->onKill);
}

}  // namespace Engine::detail
