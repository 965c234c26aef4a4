#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// How many tweens ahead of the walk each stage of fetching runs.
constexpr size_t kFetchLines = 12, kFetchReferents = 8, kFetchChildren = 4;

}  // namespace

TweenSystem::~TweenSystem() {
  for (const auto& t : tweens_) {
    index_.Unlink(*t);
    t->system_ = nullptr;
    if (!t->nested_) t->Release();
  }
}

void TweenSystem::Add(const std::shared_ptr<detail::TweenCore>& tween) {
  const TimeState& time = runtime_.GetTime();
  tween->createdFrame = runtime_.InFrame() ? time.frameCount : -1;
  tween->system_ = this;
  tween->order_ = nextOrder_++;
  tweens_.push_back(tween);
  if (tween->active_ && !tween->nested_) index_.Link(*tween);
}

void TweenSystem::Left(detail::TweenCore& tween) {
  index_.Unlink(tween);
  left_ = true;
}

void TweenSystem::OnTweens() {
  const TimeState& time = runtime_.GetTime();
  const double scaled = time.deltaTime;
  const double unscaled = time.unscaledDeltaTime;
  const int64_t frame = time.frameCount;
  // Tweens added meanwhile wait for the next frame; the list may grow (and
  // move) while callbacks run, the tweens themselves stay where they are.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The walk is bound by memory: a tween's lines are fetched a few turns
    // before its turn, then what they point at, then what that points at.
    if (i + kFetchLines < count) tweens_[i + kFetchLines]->PrefetchLines();
    if (i + kFetchReferents < count) tweens_[i + kFetchReferents]->Prefetch(1);
    if (i + kFetchChildren < count) tweens_[i + kFetchChildren]->Prefetch(2);
    detail::TweenCore* t = tweens_[i].get();
    if (!t->active_ || t->nested_ || !t->playing || t->createdFrame == frame) continue;
    t->Advance(t->ignoreTimeScale ? unscaled : scaled);
  }
  if (left_) Compact();
}

void TweenSystem::Compact() {
  // Runs between frames' passes, when no tween callback is running, so
  // killed tweens can let go of their callbacks here.
  left_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) {
    if (t->active_ && !t->nested_) return false;
    t->system_ = nullptr;
    if (!t->nested_) t->Release();  // a sequence lets go of its own
    return true;
  });
}

int TweenSystem::ForEach(const TweenId& key, const std::function<void(detail::TweenCore&)>& action) {
  // Over a copy of the matches: actions run callbacks, which may add, kill
  // or re-key tweens. The tweens stay alive: only Compact lets them go.
  if (found_.size() <= depth_) found_.emplace_back();
  std::vector<detail::TweenCore*>& found = found_[depth_];
  found.clear();
  index_.Find(key, found);
  ++depth_;
  for (detail::TweenCore* t : found)
    if (t->active_) action(*t);
  --depth_;
  return static_cast<int>(found.size());
}

int TweenSystem::ForEachActive(const std::function<void(detail::TweenCore&)>& action) {
  // Counted first: the answer is how many were live when asked. Tweens
  // added by the actions are not visited; a tween never becomes live again.
  const size_t count = tweens_.size();
  int live = 0;
  for (size_t i = 0; i < count; ++i)
    if (tweens_[i]->active_ && !tweens_[i]->nested_) ++live;
  for (size_t i = 0; i < count; ++i) {
    detail::TweenCore* t = tweens_[i].get();
    if (t->active_ && !t->nested_) action(*t);
  }
  return live;
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenSystem::PausePlaying() {
  std::vector<std::shared_ptr<detail::TweenCore>> paused;
  // Pausing runs no callback, so the list cannot change under the walk.
  for (const auto& t : tweens_) {
    if (!t->active_ || t->nested_ || !t->playing || t->complete) continue;
    t->Pause();
    paused.push_back(t);
  }
  return paused;
}

int TweenSystem::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return t->active_ && !t->nested_; }));
}

}  // namespace Engine
