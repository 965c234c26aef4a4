#pragma once
// A particle effect with the state game code reads and sets: play, stop
// emitting (the particles out finish their lives), stop and clear, pause,
// loop and duration, emission rate and switch, start colour (one or a
// two-colour range), size, speed and lifetime, simulation speed. Particles
// are counted and aged, not drawn: the renderer asks for them. Play and Stop
// act on the particle systems below this one too, unless told otherwise.

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/particles/MinMaxGradient.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Behaviour, public AnimationTicker {
 public:
  struct Particle {
    float age = 0;
    float lifetime = 0;
    Color color;
    float size = 0;
    float speed = 0;
  };

  ParticleSystem();

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  // Playing lasts while it emits or particles it emitted live on.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const { return emitting_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  bool IsAlive() const { return !particles_.empty() || IsEmitting(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.05f ? seconds : 0.05f; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  const MinMaxGradient& StartColor() const { return startColor_; }
  void SetStartColor(MinMaxGradient color) { startColor_ = color; }
  float StartSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  float StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float speed) { simulationSpeed_ = speed < 0 ? 0 : speed; }
  bool EmissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
  float RateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond < 0 ? 0 : perSecond; }
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
  bool UseUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool value) { unscaled_ = value; }
  uint32_t RandomSeed() const { return seed_; }
  void SetRandomSeed(uint32_t seed) { seed_ = seed; random_ = seed; }

  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return unscaled_; }

 protected:
  void OnEnable() override;

 private:
  template <class F>
  void ForTree(bool withChildren, F&& action);
  float NextRandom();
  // Stopped or paused, a step changes nothing: the animation system is told
  // so after every change of either.
  void Settle() { SetIdle(!playing_ || paused_); }

  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
  std::vector<Particle> particles_;

  bool loop_ = true;
  float duration_ = 5;
  bool playOnAwake_ = true;
  MinMaxGradient startColor_;
  float startSize_ = 1;
  float startSpeed_ = 5;
  float startLifetime_ = 5;
  float simulationSpeed_ = 1;
  bool emissionEnabled_ = true;
  float rateOverTime_ = 10;
  int maxParticles_ = 1000;
  bool unscaled_ = false;
  uint32_t seed_ = 1;
  uint32_t random_ = 1;
};

}  // namespace Engine
