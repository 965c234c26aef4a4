/*
 * Builds a timeline sorted by start time and plays it by moving child tweens to their own local
 * times. Edits are accepted only before anything has run; they place entries or stretch the
 * length. Playback goes from GotoTotal to WalkForward, which splits the time into passes, and on
 * to ApplyTo, which moves from the position last shown to the new one. The position last shown
 * decides which callbacks were crossed. A false from ApplyTo means the sequence was killed, and
 * the walk stops.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Prefetch.h"

namespace Engine::detail {

bool SequenceCore::CanChange() const {
  // total is checked beside started because a sequence waiting out its delay has moved on in time
  // while started is still false.
  if (!IsActive() || started || IsNested() || total > 0) {
    Debug::LogWarning("Tween sequence: a sequence that is running, nested or killed cannot change");
    return false;
  }
  return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) return false;
  if (!CanChange()) return false;
  if (tween.get() == this || tween->IsNested() || !tween->IsActive() || tween->started || tween->total > 0) {
    Debug::LogWarning("Tween sequence: only a new tween that is in no other sequence can join");
    return false;
  }
  // An endless child would have an infinite length: a later append would start at infinity, and
  // prepending it would shift every entry there.
  if (tween->loops < 0) {
    Debug::LogWarning("Tween sequence: an endless loop inside a sequence runs once");
    tween->loops = 1;
  }
  tween->MakeNested();
  return true;
}

void SequenceCore::Place(const Entry& entry) {
  // upper_bound lands behind entries with the same start, so ties keep the order added. Playback
  // stops at the first start beyond its position and relies on this sorting.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                             [](double start, const Entry& e) { return start < e.start; });
  duration_ = std::max(duration_, entry.start + entry.length);
  entries_.insert(at, entry);
}

void SequenceCore::Place(double start, const std::shared_ptr<TweenCore>& tween) {
  children_.push_back(tween);
  Place({start, tween->FullDuration(), tween.get(), 0});
}

void SequenceCore::PlaceCall(double start, std::function<void()> callback) {
  calls_.push_back(std::move(callback));
  Place({start, 0, nullptr, static_cast<uint32_t>(calls_.size() - 1)});
}

void SequenceCore::Shift(double by) {
  for (auto& e : entries_) e.start += by;
  duration_ += by;
  lastInsert_ += by;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  // lastInsert_ stays put, so several joins share one start. In a new sequence, after a 1 s append
  // and a 3 s join, the next append starts at 3.
  Place(lastInsert_, tween);
  return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  at = NonNegative(at);
  lastInsert_ = at;
  Place(at, tween);
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  if (!Adopt(tween)) return false;
  Shift(tween->FullDuration());
  lastInsert_ = 0;
  Place(0, tween);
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
  PlaceCall(duration_, std::move(callback));
  return true;
}

bool SequenceCore::PrependCallback(std::function<void()> callback) {
  if (!CanChange()) return false;
  PlaceCall(0, std::move(callback));
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanChange()) return false;
  at = NonNegative(at);
  PlaceCall(at, std::move(callback));
  return true;
}

double SequenceCore::EasedPosition(double raw) const {
  if (ease == Ease::Linear || duration_ <= 0) return raw;
  const double eased = duration_ * Easing::Evaluate(ease, static_cast<float>(raw / duration_), easeParams);
  // Back and elastic curves can leave 0..1; the clamp keeps the position on the timeline, so 2.2
  // in a 2 s pass becomes 2.
  return std::clamp(eased, 0.0, duration_);
}

void SequenceCore::Release() {
  TweenCore::Release();
  // Moved out first: what the children and callbacks hold may reach back here.
  auto children = std::move(children_);
  auto calls = std::move(calls_);
  children_.clear();
  calls_.clear();
  // The entries hold plain pointers to the children, so they are emptied before the local owners
  // let go.
  entries_.clear();
  for (auto& child : children) child->Release();
}

void SequenceCore::PrefetchParts(int step) const {
  if (step == 1) {
    Engine::Prefetch(entries_.data(), entries_.size() * sizeof(Entry));
    return;
  }
  // The entries are in by now: fetch the children the next step reaches
  // (their targets are most often the ones their neighbours fetch). A step
  // that ends a pass winds every child back, so near the end all are fetched.
  const double ahead = shown_ + kPrefetchSeconds;
  const bool wraps = ahead >= duration_;
  for (const Entry& e : entries_) {
    if (!wraps && e.start > ahead) break;
    if (e.tween && (wraps || e.start + e.length >= shown_)) e.tween->PrefetchLines();
  }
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
    if (fire && !Fire(&TweenCallbacks::onStart)) return;
  }
  const int n = EffectiveLoops();
  const double d = duration_;
  const auto [loop, position, atEnd] = PassAt(full);
  const bool yoyo = loopType == LoopType::Yoyo;
  if (loop - loop_ > kMaxPassesPerStep) {
    // With 1501 passes due from pass 0, 501 / 2 * 2 skips 500 and leaves 1001. An even skip keeps
    // loop_ odd or even as it was, which yoyo reads as direction.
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
    if (fire && !Fire(&TweenCallbacks::onStepComplete)) return;
    ++loop_;
    if (!yoyo) {
      if (!ApplyTo(0, false)) return;
      // Moving to the end cleared this flag; unless it is set again, callbacks at time 0 would run
      // in the first pass only.
      fromPassStart_ = true;
    }
  }
  const bool backwards = yoyo && (loop % 2) == 1;
  if (!ApplyTo(EasedPosition(backwards ? d - position : position), fire)) return;
  if (fire && !Fire(&TweenCallbacks::onUpdate)) return;
  if (!atEnd) {
    complete = false;
    return;
  }
  // PassAt reports the end as pass n - 1, so the loop above does not finish the last pass: of 3
  // passes it ends two, and the third is counted here.
  if (completedLoops < n) {
    completedLoops = n;
    if (fire && !Fire(&TweenCallbacks::onStepComplete)) return;
  }
  if (!complete) {
    complete = true;
    if (fire) Fire(&TweenCallbacks::onComplete);
  }
}

bool SequenceCore::ApplyTo(double position, bool fire) {
  const double from = shown_;
  shown_ = position;
  if (position >= from) {
    // A callback runs when its start lies after from and up to position, so one on a step boundary
    // runs once. At a pass start from itself counts too, or a callback at 0 would be missed.
    const bool inclusive = fromPassStart_;
    fromPassStart_ = false;
    // Index loop: callbacks cannot change a running sequence, but stay safe.
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.start > position) break;
      if (!e.tween) {
        const bool reached = inclusive ? e.start >= from : e.start > from;
        if (reached && fire && !Fire(calls_[e.call])) return false;
        continue;
      }
      if (e.start + e.length < from) continue;  // passed before: already at its end
      e.tween->GotoTotal(std::min(position - e.start, e.length), fire);
      if (!IsActive()) return false;
    }
    return IsActive();
  }
  // Later entries are wound back first, so where two children drive the same value, the earlier
  // one writes last.
  for (size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    if (e.start > from) continue;  // not reached in this pass
    if (!e.tween) {
      // Takes starts from position up to but not including from: a callback at the very end ran on
      // the way out, and one at 0 runs here, not again when the next pass leaves 0.
      if (fire && e.start >= position && e.start < from && !Fire(calls_[e.call])) return false;
      continue;
    }
    if (e.start + e.length < position) continue;  // still past its end
    e.tween->GotoTotal(position - e.start, false);
    if (!IsActive()) return false;
  }
  return IsActive();
}

}  // namespace Engine::detail
