#pragma once
// Plays a timeline: play, pause, resume, stop, time and duration. Markers
// call their handlers (the object's AnimationEventReceiver, and the
// MarkerReached event) once per pass over their time. At the end the
// director holds the last moment, loops, or stops, as its wrap mode says.

#include <memory>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {

enum class DirectorWrapMode { Hold, Loop, None };
enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector final : public Behaviour, public AnimationTicker {
 public:
  PlayableDirector();

  const std::shared_ptr<TimelineAsset>& Asset() const { return asset_; }
  void SetAsset(std::shared_ptr<TimelineAsset> asset) { asset_ = std::move(asset); }
  DirectorWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(DirectorWrapMode mode) { wrapMode_ = mode; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  bool UseUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool value) { unscaled_ = value; }

  // From a stop, plays from the current time (0 unless set), markers at that
  // very time included; while paused, resumes.
  void Play();
  void Pause();
  void Resume();
  // Stops and rewinds.
  void Stop();
  PlayState State() const { return state_; }
  double Time() const { return time_; }
  // Jumps without calling the markers in between.
  void SetTime(double seconds);
  double Duration() const { return asset_ ? asset_->Duration() : 0.0; }

  Event<PlayableDirector*> Played;
  Event<PlayableDirector*> Paused;
  Event<PlayableDirector*> Stopped;
  Event<PlayableDirector*, const AnimationEvent&> MarkerReached;

  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return unscaled_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Fire(double from, double to, bool inclusive);

  std::shared_ptr<TimelineAsset> asset_;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
  PlayState state_ = PlayState::Stopped;
  double time_ = 0;
  bool playOnAwake_ = false;
  bool unscaled_ = false;
  bool fromStart_ = true;
};

}  // namespace Engine
