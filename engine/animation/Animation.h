#pragma once
// Plays named clips on an object and its children: play and cross-fade
// (stopping the same layer or everything), blends, speeds, layers, wrap
// modes, and timed events that call handlers registered on the object
// (AnimationEventReceiver). Each frame, in the animation phase, the playing
// states move on, their curves are blended into the children's local
// transforms, and the events passed are called (each exactly once per pass
// over its time, however far a frame jumps).
//
// Blending: per animated property, higher layers take their weight first and
// lower layers share what is left; within the result the weights are
// normalised, so one clip alone poses fully whatever its weight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PlayMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {

class Transform;

class Animation final : public Behaviour, public AnimationTicker {
 public:
  static constexpr float DefaultFadeLength = 0.3f;

  Animation();

  // Adds (or replaces) a state under the name, the clip's own by default.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  AnimationState* GetState(const std::string& name) const;
  AnimationState* operator[](const std::string& name) const { return GetState(name); }
  // States in the order they were added.
  std::vector<AnimationState*> States() const;

  // The default clip, played by Play() and, when PlayAutomatically, on the
  // first frame.
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip);
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool UseUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool value) { unscaled_ = value; }

  // Plays at full weight at once, stopping the others of its layer (or all).
  // A state that plays already goes on from its time. False without a state
  // of that name.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in over `fadeLength` seconds while the others of its
  // layer (or all) fade out and stop.
  void CrossFade(const std::string& name, float fadeLength = DefaultFadeLength,
                 PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state's weight towards `targetWeight`, leaving the others.
  void Blend(const std::string& name, float targetWeight = 1.0f, float fadeLength = DefaultFadeLength);
  // Stops and rewinds.
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  // Poses the objects at the states' current times now (no events).
  void Sample();

  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;

  // Driven by the animation system.
  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return unscaled_; }

 protected:
  void Start() override;

 private:
  WrapMode Resolve(const AnimationState& state) const;
  void StopState(AnimationState& state);
  void Advance(AnimationState& state, float dt, std::vector<AnimationEvent>& fired);
  void CollectEvents(const AnimationState& state, WrapMode mode, double from, double to, bool inclusive,
                     std::vector<AnimationEvent>& out) const;
  void SampleStates();
  // The slot of the path in the target cache, added on first sight.
  uint32_t TargetSlot(const std::string& path);
  // The slot's object, looked up again once the one found is gone.
  Transform* TargetAt(uint32_t slot);
  void Deliver(const AnimationEvent& event);
  // A state started or stopped playing, or the states changed.
  void PlayingChanged() { playingStale_ = true; }
  // The playing states in the order they were added, rebuilt after a change.
  const std::vector<AnimationState*>& Playing();
  friend class AnimationState;

  std::vector<std::unique_ptr<AnimationState>> states_;
  // A rig holds dozens of clips and plays one or two: the frame walks these.
  std::vector<AnimationState*> playing_;
  bool playingStale_ = true;
  std::shared_ptr<AnimationClip> clip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Once;
  bool unscaled_ = false;
  struct CachedTarget {
    std::string path;
    Handle<Transform> transform;
    // A path that found nothing is looked for again only once the subtree
    // below the player has changed shape.
    uint64_t missVersion = UINT64_MAX;
    // The object this slot resolved to last and its entry in work_; good for
    // the rest of the sampling pass it was found in.
    Transform* resolved = nullptr;
    int32_t work = -1;
    uint64_t sampledIn = 0;
  };
  uint64_t samplingPass_ = 0;
  std::vector<CachedTarget> targets_;
  static constexpr int kAnimatedPropertyCount = 7;
  // One entry per animated object, however many paths reach it.
  struct TargetWork {
    Transform* transform;
  };
  int32_t WorkFor(CachedTarget& target, Transform* transform);
  std::vector<TargetWork> work_;
  // Moves whenever work_ is emptied: entry numbers kept elsewhere are void.
  uint64_t workGeneration_ = 0;
  // The state's local sampling time for its wrap mode.
  double SampleTime(const AnimationState& state) const;
  // Brings the state's binding-to-entry table up to date; true when any
  // entry changed.
  bool BindState(AnimationState& state, uint64_t pass, uint64_t version);
  void BuildPlan();
  // The contributing states of this frame (weight above zero), layers high
  // to low and in the order added within a layer.
  std::vector<AnimationState*> sampled_;
  // Moves whenever some state's binding-to-entry table changes.
  uint64_t bindingsEpoch_ = 0;
  // What the contributing states pose, laid out for the blend: each animated
  // object's properties take adjacent slots of sums (only those posed), and
  // each state a run of bindings that name their slot (a held pose carries
  // its value). Rebuilt only when the contributing states, their layers or
  // their bindings change.
  struct PlanBinding {
    uint32_t slot;
    float constant;  // the curve's only key, when curve is null
    const AnimationCurve* curve;
  };
  struct PlanObject {
    Transform* transform;
    uint32_t properties;  // bit per animated property
    uint32_t firstSlot;   // its properties' sums, in property order
  };
  // One contributing state as the plan was built for it; a last entry with
  // no state closes the run of bindings.
  struct PlanState {
    AnimationState* state;
    int layer;
    const AnimationClip* clip;
    uint64_t curvesRevision;
    uint32_t begin;  // its bindings: [begin, next entry's begin)
    // No two of its bindings share a slot: alone in its layer, its weights
    // and values can be summed in one pass with the same results.
    bool distinctSlots;
  };
  struct Plan {
    std::vector<PlanState> states;
    uint64_t epoch = UINT64_MAX;
    uint64_t workGeneration = UINT64_MAX;
    std::vector<PlanObject> objects;
    std::vector<PlanBinding> bindings;
    uint32_t slotCount = 0;
    bool valid = false;
  };
  Plan plan_;
  // One property's blend: the weight of the layer being added, what the
  // higher layers left, and the weighted sums; `group` is the last layer
  // whose share was taken from `remaining`.
  struct SlotSums {
    float layerWeight, remaining, sum, total;
    uint32_t group;
  };
  std::vector<SlotSums> sums_;
  std::vector<int32_t> objectOf_;
  // Scratch of BuildPlan: the last state that used each slot.
  std::vector<uint32_t> slotSeenBy_;
  std::vector<AnimationEvent> fired_;
  std::vector<std::string> warnedNames_;
};

}  // namespace Engine
