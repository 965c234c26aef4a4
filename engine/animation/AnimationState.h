#pragma once
// The playing state of one clip inside an Animation: time, speed, layer,
// weight, wrap mode and whether it plays. Owned by its Animation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/WrapMode.h"

namespace Engine {

class Animation;

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& Name() const { return name_; }
  const AnimationClip& Clip() const { return *clip_; }
  const std::shared_ptr<AnimationClip>& ClipPointer() const { return clip_; }
  float Length() const { return clip_->Length(); }

  // Seconds since the clip started; loops keep counting past the length.
  // Setting the time jumps without calling the events in between.
  float Time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  float NormalizedTime() const;
  void SetNormalizedTime(float value);
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  float Weight() const { return weight_; }
  void SetWeight(float weight);
  // The state's own wrap mode; Default means the clip's, then the animation's.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Playing. Switching a state off stops it without rewinding.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 private:
  friend class Animation;
  // The player that holds this state: told when the state starts or stops
  // playing, so it walks its playing states alone each frame.
  Animation* owner_ = nullptr;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  double time_ = 0;
  float speed_ = 1;
  int layer_ = 0;
  float weight_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  // Fading towards a weight at a rate per second; stop once faded out.
  bool fading_ = false;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
  bool stopWhenFaded_ = false;
  // The next advance also calls the events at the starting time itself.
  bool eventsFromStart_ = true;
  bool finishing_ = false;  // reached the end of a Once clip this frame
  // Per binding of the clip, its slot in the animation's target cache; good
  // while the clip's bindings revision is the one it was built at.
  std::vector<uint32_t> targetSlots_;
  uint64_t targetSlotsRevision_ = UINT64_MAX;
  // Per binding, the animation's entry for the object it poses (-1: none),
  // good while the tree's shape and the animation's entries stand still.
  std::vector<int32_t> workSlots_;
  uint64_t workSlotsVersion_ = UINT64_MAX;
  uint64_t workSlotsGeneration_ = UINT64_MAX;
};

}  // namespace Engine
