#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace Engine::detail {

bool SequenceCore::CanChange() const {
  if (!active || started || nested || total > 0) {
    Debug::LogWarning("Tween sequence: a sequence that is running, nested or killed cannot change");
    return false;
  }
  return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) return false;
  if (!CanChange()) return false;
  if (tween.get() == this || tween->nested || !tween->active || tween->started || tween->total > 0) {
    Debug::LogWarning("Tween sequence: only a new tween that is in no other sequence can join");
    return false;
  }
  if (tween->loops < 0) {
    Debug::LogWarning("Tween sequence: an endless loop inside a sequence runs once");
    tween->loops = 1;
  }
  tween->nested = true;
  return true;
}

void SequenceCore::Place(Entry entry) {
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                             [](double start, const Entry& e) { return start < e.start; });
  duration_ = std::max(duration_, entry.start + entry.length);
  entries_.insert(at, std::move(entry));
}

void SequenceCore::Shift(double by) {
  for (auto& e : entries_) e.start += by;
  duration_ += by;
  lastInsert_ += by;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  Place({lastInsert_, tween, nullptr, tween->FullDuration()});
  return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  at = NonNegative(at);
  lastInsert_ = at;
  Place({at, tween, nullptr, tween->FullDuration()});
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  const double length = tween->FullDuration();
  Shift(length);
  lastInsert_ = 0;
  Place({0, tween, nullptr, length});
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange()) return false;
  lastInsert_ = duration_;
  duration_ += NonNegative(seconds);
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (!CanChange()) return false;
  Shift(NonNegative(seconds));
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  if (!CanChange()) return false;
  lastInsert_ = duration_;
  Place({duration_, nullptr, std::move(callback), 0});
  return true;
}

bool SequenceCore::PrependCallback(std::function<void()> callback) {
  if (!CanChange()) return false;
  Place({0, nullptr, std::move(callback), 0});
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanChange()) return false;
  at = NonNegative(at);
  Place({at, nullptr, std::move(callback), 0});
  return true;
}

double SequenceCore::EasedPosition(double raw) const {
  if (ease == Ease::Linear || duration_ <= 0) return raw;
  const double eased = duration_ * Easing::Evaluate(ease, static_cast<float>(raw / duration_), easeParams);
  return std::clamp(eased, 0.0, duration_);
}

void SequenceCore::Release() {
  TweenCore::Release();
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& e : entries)
    if (e.tween) e.tween->Release();
}

void SequenceCore::GotoTotal(double to, bool fire) {
  if (to < total) {
    // Wound back by a parent: return every child to its start, then replay
    // silently up to the new time.
    if (started) ApplyTo(0, false);
    started = false;
    total = 0;
    loop_ = 0;
    completedLoops = 0;
    complete = false;
    fromPassStart_ = true;
    if (to > 0) WalkForward(to, false);
    return;
  }
  WalkForward(to, fire);
}

void SequenceCore::WalkForward(double to, bool fire) {
  const double full = FullDuration();
  total = std::min(to, full);
  if (total < delay) return;
  if (!started) {
    started = true;
    fromPassStart_ = true;
    if (fire && !Fire(onStart)) return;
  }
  const int n = EffectiveLoops();
  const double d = duration_;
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
  const bool yoyo = loopType == LoopType::Yoyo;
  if (loop - loop_ > kMaxPassesPerStep) {
    const int64_t skipped = (loop - loop_ - kMaxPassesPerStep) / 2 * 2;  // keeps the direction
    loop_ += skipped;
    completedLoops += skipped;
  }
  while (loop_ < loop) {
    // Finish the pass shown, then turn round (back and forth) or wind back to
    // the start (restart).
    const bool backwards = yoyo && (loop_ % 2) == 1;
    if (!ApplyTo(backwards ? 0 : d, fire)) return;
    ++completedLoops;
    if (fire && !Fire(onStepComplete)) return;
    ++loop_;
    if (!yoyo) {
      if (!ApplyTo(0, false)) return;
      fromPassStart_ = true;
    }
  }
  const bool backwards = yoyo && (loop % 2) == 1;
  if (!ApplyTo(EasedPosition(backwards ? d - position : position), fire)) return;
  if (fire && !Fire(onUpdate)) return;
  if (!atEnd) {
    complete = false;
    return;
  }
  if (completedLoops < n) {
    completedLoops = n;
    if (fire && !Fire(onStepComplete)) return;
  }
  if (!complete) {
    complete = true;
    if (fire) Fire(onComplete);
  }
}

bool SequenceCore::ApplyTo(double position, bool fire) {
  const double from = shown_;
  shown_ = position;
  if (position >= from) {
    const bool inclusive = fromPassStart_;
    fromPassStart_ = false;
    // Index loop: callbacks cannot change a running sequence, but stay safe.
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.start > position) break;
      if (!e.tween) {
        const bool reached = inclusive ? e.start >= from : e.start > from;
        if (reached && fire && !Fire(e.callback)) return false;
        continue;
      }
      if (e.start + e.length < from) continue;  // passed before: already at its end
      e.tween->GotoTotal(std::min(position - e.start, e.length), fire);
      if (!active) return false;
    }
    return active;
  }
  for (size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    if (e.start > from) continue;  // not reached in this pass
    if (!e.tween) {
      if (fire && e.start >= position && e.start < from && !Fire(e.callback)) return false;
      continue;
    }
    if (e.start + e.length < position) continue;  // still past its end
    e.tween->GotoTotal(position - e.start, false);
    if (!active) return false;
  }
  return active;
}

}  // namespace Engine::detail
