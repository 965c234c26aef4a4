/*
 * Runs a particle effect from three flags (playing, emitting, paused) and a list of live
 * particles. Each animation step ages the particles, drops the expired ones and emits new ones.
 * Position, size and colour are not stored per step but computed from a particle's age, its seed
 * and the current look. Whatever changes the flags ends in Settle, so that the animation system
 * knows whether stepping is needed.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {

ParticleSystem::ParticleSystem() {
  Settle();
  AnimationSystem::Install(Runtime::Require()).Register(*this, *this);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) action(*p);
}

void ParticleSystem::OnEnable() {
  // Starts only this system, not those below it.
  if (playOnAwake_ && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // Resuming keeps the cycle time and the emission carry; only a fresh start resets them.
    if (p.paused_) {
      p.paused_ = false;
      p.Settle();
      return;
    }
    // Playing an already emitting system does not restart its cycle. One that has stopped emitting
    // but still has live particles does start over, and keeps those particles.
    if (p.playing_ && p.emitting_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.time_ = 0;
    p.emitCarry_ = 0;
    p.Settle();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    p.time_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    // Checked after the optional clear: with particles still out the system counts as playing
    // until AdvanceAnimation removes the last one.
    if (p.particles_.empty()) p.playing_ = false;
    p.Settle();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
    p.Settle();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.particles_.clear();
    // An emitting system goes on playing with an empty list.
    if (!p.emitting_) p.playing_ = false;
    p.Settle();
  });
}

float ParticleSystem::NextRandom() {
  // A small generator of our own, so effects are the same on every run.
  random_ = random_ * 1664525u + 1013904223u;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const bool world = look_.space == ParticleSimulationSpace::World;
  Vector3 origin;
  if (world && count > 0) origin = GetTransform()->Position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    Particle p;
    p.lifetime = startLifetime_;
    // Draws a number even in one-colour mode, so the stream advances once per particle in either
    // mode.
    p.color = startColor_.Evaluate(NextRandom());
    p.size = startSize_;
    p.speed = startSpeed_;
    // Not drawn from the colour's stream, so a system's colours stay the
    // same whatever its look.
    p.seed = seed_ * 2654435761u + ++emitted_ * 40503u;
    p.x = origin.x;
    p.y = origin.y;
    particles_.push_back(p);
  }
  // A direct Emit on a stopped system must mark it playing, or it would stay idle and its
  // particles would never age.
  if (!particles_.empty()) playing_ = true;
  Settle();
}

namespace {

std::atomic<uint64_t> gQuadsBuilt{0};

// Three independent fractions in [0, 1) from a particle's seed.
float Hash01(uint32_t seed, uint32_t salt) {
  uint32_t h = seed ^ (salt * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

uint64_t ParticleSystem::QuadsBuilt() { return gQuadsBuilt.load(std::memory_order_relaxed); }

// Adds up the worst case of each term. With radius 0, speed 260, lifetime 0.4, gravity 300, size
// 22 and end size 0.3 that is 104 + 24 + 22 = 150.
float ParticleSystem::Reach() const {
  const float t = startLifetime_;
  return look_.radius + std::abs(startSpeed_) * t + 0.5f * std::abs(look_.gravity) * t * t +
         startSize_ * std::max(1.0f, look_.endSize);
}

Rect ParticleSystem::EmittedBounds() const { return particles_.empty() ? Rect{} : Rect::Enclosing(particles_); }

// Solves the motion directly from age, so the result does not depend on step length. Each trait
// uses its own hash salt (1 to 3 here, 4 to 6 in BuildQuads); sharing one would link two traits.
Vector2 ParticleSystem::PositionOf(const Particle& p) const {
  constexpr float kDeg = 3.14159265f / 180;
  const bool world = look_.space == ParticleSimulationSpace::World;
  const float angle = (look_.direction + (Hash01(p.seed, 1) - 0.5f) * look_.spread) * kDeg;
  const float startAngle = Hash01(p.seed, 2) * 360 * kDeg;
  // The square root spreads starts evenly over the disc: a quarter of them fall within half the
  // radius, which is a quarter of the area.
  const float startRadius = look_.radius * std::sqrt(Hash01(p.seed, 3));
  return {(world ? p.x : 0) + std::cos(startAngle) * startRadius + std::cos(angle) * p.speed * p.age,
          (world ? p.y : 0) + std::sin(startAngle) * startRadius + std::sin(angle) * p.speed * p.age -
              0.5f * look_.gravity * p.age * p.age};
}

int ParticleSystem::GetParticles(std::span<LiveParticle> buffer) const {
  const bool world = look_.space == ParticleSimulationSpace::World;
  // PositionOf already includes the emission point in world space, so adding the transform would
  // count it twice.
  const Vector3 origin = world ? Vector3{} : GetTransform()->Position();
  const size_t count = std::min(buffer.size(), particles_.size());
  for (size_t i = 0; i < count; ++i) {
    const Particle& p = particles_[i];
    const Vector2 at = PositionOf(p);
    buffer[i] = {origin.x + at.x, origin.y + at.y, p.lifetime, p.lifetime - p.age};
  }
  return static_cast<int>(count);
}

void ParticleSystem::BuildQuads(std::vector<ParticleQuad>& out) const {
  for (const Particle& p : particles_) {
    // A lifetime of zero or less counts as fully lived, which avoids the division.
    const float life = p.lifetime > 0 ? std::min(1.0f, p.age / p.lifetime) : 1.0f;
    const Vector2 at = PositionOf(p);
    ParticleQuad q;
    q.x = at.x;
    q.y = at.y;
    // Runs linearly from 1 to endSize: with 0.3, a particle halfway through its life is 0.65 of
    // its start size. Tint and alpha follow the same form.
    q.size = p.size * (1 + (look_.endSize - 1) * life);
    const float turn = Hash01(p.seed, 4) < 0.5f ? -1.0f : 1.0f;
    q.rotation = Hash01(p.seed, 5) * 360 + turn * look_.spin * p.age;
    const Color& end = look_.endTint;
    q.color = {p.color.r * (1 + (end.r - 1) * life), p.color.g * (1 + (end.g - 1) * life),
               p.color.b * (1 + (end.b - 1) * life), p.color.a * (1 + (look_.endAlpha - 1) * life)};
    // The factor swings between 1 - flicker and 1, so 0.35 keeps at least 65% of the alpha; the
    // hashed phase keeps particles from wavering together.
    if (look_.flicker > 0) q.color.a *= 1 - look_.flicker * (0.5f + 0.5f * std::sin(p.age * 40 + Hash01(p.seed, 6) * 6.28f));
    out.push_back(q);
  }
  gQuadsBuilt.fetch_add(particles_.size(), std::memory_order_relaxed);
}

void ParticleSystem::AdvanceAnimation(float deltaTime) {
  if (paused_) return;
  const float dt = deltaTime * simulationSpeed_;
  for (Particle& p : particles_) p.age += dt;
  // Runs before emission, which frees room under maxParticles_ and lets new particles start at age
  // 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    float active = dt;
    time_ += dt;
    if (time_ >= duration_) {
      if (loop_) {
        time_ = std::fmod(time_, duration_);
      } else {
        // Emits only for the part of the step inside the duration: at time 4.9 of 5, a step of 0.3
        // leaves 0.1 active.
        active -= time_ - duration_;
        time_ = duration_;
        emitting_ = false;
      }
    }
    if (emissionEnabled_ && active > 0) {
      // The fraction carries over, so low rates still emit: at 10 per second and steps of 0.016,
      // the seventh step reaches 1.12, emits one and keeps 0.12.
      emitCarry_ += rateOverTime_ * active;
      const int count = static_cast<int>(std::floor(emitCarry_));
      emitCarry_ -= static_cast<float>(count);
      Emit(count);
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  Settle();
}

}  // namespace Engine
