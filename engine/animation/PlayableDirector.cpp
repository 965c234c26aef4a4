/*
 * Moves a playhead along a timeline and calls the markers it passes. AdvanceAnimation turns a time
 * step into one or more spans, and Fire calls the markers in a span. A span leaves out its start
 * unless it is inclusive, so a marker on the border of two steps is called once. fromStart_
 * carries that choice from Play, Stop and SetTime to the next advance. Play, Pause and Stop change
 * the state before raising their events, so handlers see the new one.
 */
#include "engine/animation/PlayableDirector.h"

#include <exception>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Bounds the work of one frame when a looping timeline is much shorter than the step.
constexpr int kMaxPassesPerFrame = 64;
}

PlayableDirector::PlayableDirector() { AnimationSystem::Install(Runtime::Require()).Register(*this, *this); }

void PlayableDirector::Start() {
  if (playOnAwake_ && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::OnDisable() {
  // Set directly, so Paused is not raised; the time is kept for a later Play or Resume.
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Play() {
  if (!asset_) return;
  // Not set when coming from a pause, or a marker at the paused time would be called a second
  // time.
  if (state_ == PlayState::Stopped) fromStart_ = true;
  state_ = PlayState::Playing;
  Played.Raise(this);
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  Paused.Raise(this);
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
  if (state_ == PlayState::Stopped) return;
  state_ = PlayState::Stopped;
  time_ = 0;
  fromStart_ = true;
  Stopped.Raise(this);
}

void PlayableDirector::SetTime(double seconds) {
  time_ = seconds < 0 ? 0 : seconds;
  fromStart_ = true;
}

void PlayableDirector::AdvanceAnimation(float dt) {
  if (state_ != PlayState::Playing || !asset_) return;
  const double duration = asset_->Duration();
  const double from = time_;
  double to = from + dt;
  const bool inclusive = fromStart_;
  fromStart_ = false;
  // A looping timeline without length has no end to wrap at, so its time simply runs on.
  if (to < duration || (wrapMode_ == DirectorWrapMode::Loop && duration <= 0)) {
    time_ = to;
    Fire(from, to, inclusive);
    return;
  }
  switch (wrapMode_) {
    case DirectorWrapMode::Hold:
      // The state stays Playing. Later steps cover the empty span from duration to duration, so
      // the last markers are not called again.
      time_ = duration;
      Fire(from, duration, inclusive);
      break;
    case DirectorWrapMode::None:
      time_ = duration;
      Fire(from, duration, inclusive);
      // A marker handler may have restarted or stopped it already.
      if (state_ == PlayState::Playing && time_ >= duration) Stop();
      break;
    case DirectorWrapMode::Loop: {
      Fire(from, duration, inclusive);
      double rest = to - duration;
      int passes = 0;
      // With duration 1, time 0.5 and a step of 2.75, rest starts at 2.25: the tail 0.5..1 has
      // fired, two full passes follow, and the time ends at 0.25.
      while (rest >= duration && ++passes < kMaxPassesPerFrame) {
        if (state_ != PlayState::Playing) return;
        Fire(0, duration, true);
        rest -= duration;
      }
      // The pass limit was reached: the time still owed is dropped rather than carried into the
      // next frame.
      if (rest >= duration) rest = 0;
      // A handler may have stopped or paused the director; writing time_ now would undo the rewind
      // of Stop.
      if (state_ != PlayState::Playing) return;
      time_ = rest;
      Fire(0, rest, true);
      break;
    }
  }
}

void PlayableDirector::Fire(double from, double to, bool inclusive) {
  // Copy: handlers may change the asset.
  std::vector<AnimationEvent> due;
  for (const AnimationEvent& m : asset_->Markers())
    if ((m.time > from || (inclusive && m.time == from)) && m.time <= to) due.push_back(m);
  GameObject* object = GetGameObject();
  for (const AnimationEvent& m : due) {
    Guarded("timeline marker", [&] {
      MarkerReached.Raise(this, m);
      if (auto* receiver = object ? object->GetComponent<AnimationEventReceiver>() : nullptr) receiver->Send(m);
    });
  }
}

}  // namespace Engine
