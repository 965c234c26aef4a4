#pragma once
// Plays sprite clips on an object. The animator only decides which frame
// shows: the sprite renderer reads CurrentSpriteName() or listens to
// SpriteChanged. Frame events fire on entering a frame, each frame passed
// once even when one update skips several; by index through
// AnimationEventTriggered, and by name through the object's
// AnimationEventReceiver.

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/SpriteAnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {

class SpriteAnimator final : public Behaviour, public AnimationTicker {
 public:
  SpriteAnimator();

  // Adds or replaces the clip of that name.
  void AddClip(SpriteAnimationClip clip);
  const SpriteAnimationClip* GetClipByName(const std::string& name) const;
  const std::string& DefaultClipName() const { return defaultClip_; }
  void SetDefaultClipName(std::string name) { defaultClip_ = std::move(name); }
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
  bool UseUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool value) { unscaled_ = value; }

  // Plays the default (or current) clip, or the named one from its first
  // frame. Playing the clip that plays already restarts it. False without
  // such a clip.
  bool Play();
  bool Play(const std::string& name);
  bool PlayFromFrame(const std::string& name, int frame);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool Paused() const { return paused_; }
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPlaying(const std::string& name) const;

  const SpriteAnimationClip* CurrentClip() const;
  int CurrentFrame() const { return frame_; }
  const std::string& CurrentSpriteName() const { return spriteName_; }
  // Shows a frame of the current clip without playing.
  void SetFrame(int frame, bool triggerEvent = false);
  // Frames per second of the current clip; setting overrides it until the
  // next Play.
  float ClipFps() const { return fps_; }
  void SetClipFps(float fps) { fps_ = fps; }

  Event<SpriteAnimator*, const SpriteAnimationClip&, int> AnimationEventTriggered;
  Event<SpriteAnimator*, const SpriteAnimationClip&> AnimationCompleted;
  Event<const std::string&> SpriteChanged;

  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return unscaled_; }

 protected:
  void Start() override;

 private:
  int FrameOfStep(const SpriteAnimationClip& clip, long long step) const;
  void Show(const SpriteAnimationClip& clip, int frame, bool triggerEvent);

  std::vector<SpriteAnimationClip> clips_;
  std::string defaultClip_;
  int current_ = -1;
  bool playAutomatically_ = true;
  bool unscaled_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double clipTime_ = 0;  // in frames since the clip started
  long long step_ = 0;   // whole frames entered
  float fps_ = 0;
  int frame_ = -1;
  std::string spriteName_;
};

}  // namespace Engine
