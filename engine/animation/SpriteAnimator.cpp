/*
 * Turns elapsed time into the frames of a sprite clip. AdvanceAnimation adds to clipTime_, which
 * counts in frames, and walks step_ up to its whole part. FrameOfStep maps the growing step to a
 * frame index by the clip's wrap mode, and Show publishes the sprite and calls the frame's event.
 * PlayFromFrame and SetFrame set both counters together, so the next advance goes on from the
 * frame shown. Handlers run inside Show, so the walk checks after each step that its clip still
 * plays.
 */
#include "engine/animation/SpriteAnimator.h"

#include <cmath>
#include <exception>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
constexpr long long kMaxFramesPerUpdate = 256;
}

SpriteAnimator::SpriteAnimator() { AnimationSystem::Install(Runtime::Require()).Register(*this, *this); }

void SpriteAnimator::AddClip(SpriteAnimationClip clip) {
  for (auto& existing : clips_) {
    if (existing.name == clip.name) {
      // Replaced in place, so current_ keeps pointing at the clip of the same name.
      existing = std::move(clip);
      return;
    }
  }
  // The first clip added becomes the default unless a name was set before.
  if (defaultClip_.empty()) defaultClip_ = clip.name;
  clips_.push_back(std::move(clip));
}

const SpriteAnimationClip* SpriteAnimator::GetClipByName(const std::string& name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const SpriteAnimationClip* SpriteAnimator::CurrentClip() const {
  return current_ >= 0 && current_ < static_cast<int>(clips_.size()) ? &clips_[current_] : nullptr;
}

void SpriteAnimator::Start() {
  if (playAutomatically_ && !playing_ && !defaultClip_.empty()) Play(defaultClip_);
}

bool SpriteAnimator::Play() {
  if (const SpriteAnimationClip* c = CurrentClip()) return Play(c->name);
  return Play(defaultClip_);
}

bool SpriteAnimator::Play(const std::string& name) { return PlayFromFrame(name, 0); }

bool SpriteAnimator::PlayFromFrame(const std::string& name, int frame) {
  const SpriteAnimationClip* clip = GetClipByName(name);
  if (!clip || clip->frames.empty()) return false;
  // Kept as an index because adding clips can move the vector's storage. The subtraction is valid
  // since GetClipByName returns a pointer into clips_.
  current_ = static_cast<int>(clip - clips_.data());
  const int count = static_cast<int>(clip->frames.size());
  frame = frame < 0 ? 0 : (frame >= count ? count - 1 : frame);
  fps_ = clip->fps;
  playing_ = true;
  paused_ = false;
  // A step below the frame count maps to itself in each wrap mode, so a frame index can serve as
  // the starting step.
  step_ = frame;
  clipTime_ = frame;
  frame_ = -1;  // entering the first frame shows it and calls its event
  Show(*clip, FrameOfStep(*clip, step_), true);
  return true;
}

// The last sprite stays on show, and AnimationCompleted is not raised.
void SpriteAnimator::Stop() { playing_ = false; }

bool SpriteAnimator::IsPlaying(const std::string& name) const {
  const SpriteAnimationClip* c = CurrentClip();
  return IsPlaying() && c && c->name == name;
}

void SpriteAnimator::SetFrame(int frame, bool triggerEvent) {
  const SpriteAnimationClip* clip = CurrentClip();
  if (!clip || clip->frames.empty()) return;
  const int count = static_cast<int>(clip->frames.size());
  frame = frame < 0 ? 0 : (frame >= count ? count - 1 : frame);
  // playing_ is left alone: a running clip goes on from this frame, a stopped one stays stopped.
  step_ = frame;
  clipTime_ = frame;
  Show(*clip, frame, triggerEvent);
}

// Needs a clip with at least one frame, because n is used as a divisor; both callers check this
// first.
int SpriteAnimator::FrameOfStep(const SpriteAnimationClip& clip, long long step) const {
  const long long n = static_cast<long long>(clip.frames.size());
  switch (clip.wrapMode) {
    case SpriteWrapMode::Loop: return static_cast<int>(step % n);
    case SpriteWrapMode::LoopSection: {
      // Clamped to the last frame at most, so that n - start below is at least 1.
      const long long start = clip.loopStart < 0 ? 0 : (clip.loopStart >= n ? n - 1 : clip.loopStart);
      if (step < start) return static_cast<int>(step);
      // With 5 frames and start 2, steps 0 to 4 show themselves, then 5, 6, 7 give 2, 3, 4 and
      // step 8 gives 2 again.
      return static_cast<int>(start + (step - start) % (n - start));
    }
    case SpriteWrapMode::Once: return static_cast<int>(step < n ? step : n - 1);
    case SpriteWrapMode::PingPong: {
      // A single frame would make the period 0 and the modulo below a division by zero.
      if (n == 1) return 0;
      // The end frames are not doubled: 4 frames have period 6 and show 0 1 2 3 2 1, then 0 again.
      const long long period = 2 * n - 2;
      const long long m = step % period;
      return static_cast<int>(m < n ? m : period - m);
    }
  }
  return 0;
}

void SpriteAnimator::AdvanceAnimation(float dt) {
  if (!playing_ || paused_) return;
  const SpriteAnimationClip* clip = CurrentClip();
  // Written as a negation so that a NaN rate is refused along with zero and negative ones.
  if (!clip || clip->frames.empty() || !(fps_ > 0)) return;
  const int clipIndex = current_;
  clipTime_ += static_cast<double>(dt) * fps_;
  const long long n = static_cast<long long>(clip->frames.size());
  const bool once = clip->wrapMode == SpriteWrapMode::Once;
  long long target = static_cast<long long>(std::floor(clipTime_));
  if (once && target > n - 1) target = n - 1;
  // After a long stall only the latest frames are entered. With step_ at 10 and target at 1000,
  // step_ jumps to 744, and the events of the frames before are dropped.
  if (target - step_ > kMaxFramesPerUpdate) step_ = target - kMaxFramesPerUpdate;
  while (step_ < target) {
    ++step_;
    Show(*clip, FrameOfStep(*clip, step_), true);
    // A handler may have played another clip or stopped this one.
    if (!playing_ || current_ != clipIndex || CurrentClip() != clip) return;
  }
  // Completion waits until the last frame has had its full time: 4 frames at 10 fps enter frame 3
  // at 0.3 s but complete at 0.4 s.
  if (once && clipTime_ >= static_cast<double>(n)) {
    // Cleared before the event, so a handler that plays a clip again is not overruled.
    playing_ = false;
    AnimationCompleted.Raise(this, *clip);
  }
}

void SpriteAnimator::Show(const SpriteAnimationClip& clip, int frame, bool triggerEvent) {
  const SpriteAnimationFrame& f = clip.frames[frame];
  frame_ = frame;
  // Neighbouring frames may share a sprite; listeners then hear nothing, though the frame's event
  // can still fire.
  if (f.spriteName != spriteName_) {
    spriteName_ = f.spriteName;
    SpriteChanged.Raise(spriteName_);
  }
  if (!triggerEvent || (!f.triggerEvent && f.eventName.empty())) return;
  // Handlers may change the clip list; keep what the named call needs.
  AnimationEvent e;
  // Uses the clip's own rate, not one set by SetClipFps: frame 6 of a 12 fps clip gives 0.5.
  e.time = clip.fps > 0 ? static_cast<float>(frame) / clip.fps : 0.0f;
  e.functionName = f.eventName;
  e.intParameter = f.eventInt;
  e.floatParameter = f.eventFloat;
  e.stringParameter = clip.name;
  AnimationEventTriggered.Raise(this, clip, frame);
  // A frame with only triggerEvent set ends here, having raised just the indexed event.
  if (e.functionName.empty()) return;
  GameObject* object = GetGameObject();
  if (!object) return;
  if (auto* receiver = object->GetComponent<AnimationEventReceiver>())
    Guarded("sprite frame event", [&] { receiver->Send(e); });
}

}  // namespace Engine
