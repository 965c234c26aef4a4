#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

TweenSystem::~TweenSystem() {
  for (const auto& t : tweens_)
    if (!t->nested) t->Release();
}

void TweenSystem::Add(const std::shared_ptr<detail::TweenCore>& tween) {
  const TimeState& time = runtime_.GetTime();
  tween->createdFrame = runtime_.InFrame() ? time.frameCount : -1;
  tweens_.push_back(tween);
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
    detail::TweenCore* t = tweens_[i].get();
    if (!t->active || t->nested || !t->playing || t->createdFrame == frame) continue;
    t->Advance(t->ignoreTimeScale ? unscaled : scaled);
  }
  Compact();
}

void TweenSystem::Compact() {
  // Runs between frames' passes, when no tween callback is running, so
  // killed tweens can let go of their callbacks here.
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) {
    if (t->nested) return true;
    if (t->active) return false;
    t->Release();
    return true;
  });
}

bool TweenSystem::Matches(const detail::TweenCore& tween, const TweenId& key) {
  if (key.GetKind() == TweenId::Kind::Object) {
    if (tween.id == key) return true;
    return tween.hasTarget && tween.target.Get() == key.GetObject();
  }
  return !key.IsEmpty() && tween.id == key;
}

int TweenSystem::ForEach(const TweenId& key, const std::function<void(detail::TweenCore&)>& action) {
  // Over a snapshot: actions run callbacks, which may add tweens.
  std::vector<std::shared_ptr<detail::TweenCore>> snapshot;
  for (const auto& t : tweens_)
    if (t->active && !t->nested && Matches(*t, key)) snapshot.push_back(t);
  for (const auto& t : snapshot)
    if (t->active) action(*t);
  return static_cast<int>(snapshot.size());
}

int TweenSystem::ForEachActive(const std::function<void(detail::TweenCore&)>& action) {
  std::vector<std::shared_ptr<detail::TweenCore>> snapshot;
  for (const auto& t : tweens_)
    if (t->active && !t->nested) snapshot.push_back(t);
  for (const auto& t : snapshot)
    if (t->active) action(*t);
  return static_cast<int>(snapshot.size());
}

int TweenSystem::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return t->active && !t->nested; }));
}

}  // namespace Engine
