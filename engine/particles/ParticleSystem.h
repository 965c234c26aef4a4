#pragma once
// A particle effect with the state game code reads and sets: play, stop
// emitting (the particles out finish their lives), stop and clear, pause,
// loop and duration, emission rate and switch, start colour (one or a
// two-colour range), size, speed and lifetime, simulation speed. Particles
// are counted and aged; where they are, how big and in what colour follows
// from their age and their look, worked out only when a renderer asks
// (BuildQuads), so a run that draws nothing pays only for the ageing. Play
// and Stop act on the particle systems below this one too, unless told
// otherwise.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/particles/MinMaxGradient.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Local: particles ride with the system's transform (an aura on a fighter).
// World: they stay where they were emitted (a trail behind a fireball).
enum class ParticleSimulationSpace { Local, World };

// How the particles move and look once emitted.
struct ParticleLook {
  std::string picture;  // under resources/Sprites/ without extension; empty draws nothing
  float direction = 90;  // degrees: 0 right, 90 up, in the system's space
  float spread = 360;    // degrees around the direction
  float radius = 0;      // particles start anywhere within this disc
  float gravity = 0;     // world units per second squared, pulling down
  float endSize = 1;     // size at the end of a life, times the start size
  float endAlpha = 0;    // alpha at the end of a life, times the start alpha
  Color endTint = Color::white();  // colour at the end of a life, times the start colour
  float spin = 0;        // degrees per second, either way at random
  float flicker = 0;     // 0..1: how much the alpha wavers, as a flame's does
  ParticleSimulationSpace space = ParticleSimulationSpace::Local;
  bool operator==(const ParticleLook&) const = default;
};

// One particle as drawn: centre and size in the system's space (world space
// for a world-space system), rotation in degrees.
struct ParticleQuad {
  float x, y, size, rotation;
  Color color;
};

// A live particle as game code reads it: where it is now (world space),
// the lifetime it started with and the seconds it has left.
struct LiveParticle {
  float x = 0, y = 0;
  float startLifetime = 0;
  float remainingLifetime = 0;
};

class ParticleSystem final : public Behaviour, public AnimationTicker {
 public:
  struct Particle {
    float age = 0;
    float lifetime = 0;
    Color color;
    float size = 0;
    float speed = 0;
    uint32_t seed = 0;   // picks its direction, start place and spin when drawn
    float x = 0, y = 0;  // where a world-space particle was emitted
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

  const ParticleLook& Look() const { return look_; }
  void SetLook(ParticleLook look) { look_ = std::move(look); }
  // Writes up to buffer.size() live particles into the caller's buffer,
  // which is reused from call to call, and returns how many it wrote.
  int GetParticles(std::span<LiveParticle> buffer) const;
  // Appends the live particles as drawn now; clears nothing. Counted by
  // QuadsBuilt.
  void BuildQuads(std::vector<ParticleQuad>& out) const;
  // Particles laid out by BuildQuads over the run, on every thread.
  static uint64_t QuadsBuilt();
  // How far from the system's origin a particle can be drawn (for culling).
  float Reach() const;
  // Where a world-space system's live particles were emitted, enclosed: they
  // are drawn within Reach of it, wherever the system has gone since.
  // Empty without particles.
  Rect EmittedBounds() const;

  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return unscaled_; }

 protected:
  void OnEnable() override;

 private:
  template <class F>
  void ForTree(bool withChildren, F&& action);
  float NextRandom();
  // Where the particle is drawn, in the system's space.
  Vector2 PositionOf(const Particle& p) const;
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
  uint32_t emitted_ = 0;
  ParticleLook look_;
};

}  // namespace Engine
