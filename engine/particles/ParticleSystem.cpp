#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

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
  if (playOnAwake_ && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      p.Settle();
      return;
    }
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
    if (!p.emitting_) p.playing_ = false;
    p.Settle();
  });
}

float ParticleSystem::NextRandom() {
  // A small generator of our own, so effects are the same on every run.
  random_ = random_ * 1664525u + 1013904223u;
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    Particle p;
    p.lifetime = startLifetime_;
    p.color = startColor_.Evaluate(NextRandom());
    p.size = startSize_;
    p.speed = startSpeed_;
    particles_.push_back(p);
  }
  if (!particles_.empty()) playing_ = true;
  Settle();
}

void ParticleSystem::AdvanceAnimation(float deltaTime) {
  if (paused_) return;
  const float dt = deltaTime * simulationSpeed_;
  for (Particle& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    float active = dt;
    time_ += dt;
    if (time_ >= duration_) {
      if (loop_) {
        time_ = std::fmod(time_, duration_);
      } else {
        active -= time_ - duration_;
        time_ = duration_;
        emitting_ = false;
      }
    }
    if (emissionEnabled_ && active > 0) {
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
