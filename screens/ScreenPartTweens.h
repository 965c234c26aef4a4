#pragma once
// Poses and tweens of screen parts that a template may lack: a missing
// part is left alone, and its tween is left out of the sequence. Scales
// are uniform. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "app/widgets/ParticlePictureFlash.h"

namespace Quenthal::ScreenParts {

inline void SetScale(::Engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}
inline void Place(::Engine::Transform* t, ::Engine::Vector3 at, float scale) {
  if (!t) return;
  t->SetLocalPosition(at);
  SetScale(t, scale);
}
// Appended, or joined to the last one.
inline void Add(::Engine::Sequence& s, bool join, ::Engine::Tween tween) {
  if (!tween) return;
  join ? s.Join(tween) : s.Append(tween);
}
inline ::Engine::Tween MoveY(::Engine::Transform* t, float y, float seconds, ::Engine::Ease ease) {
  return t ? ::Engine::Tweens::LocalMoveY(t, y, seconds).SetEase(ease) : ::Engine::Tween();
}
inline ::Engine::Tween ScaleTo(::Engine::Transform* t, float s, float seconds, ::Engine::Ease ease) {
  return t ? ::Engine::Tweens::Scale(t, ::Engine::Vector3{s, s, s}, seconds).SetEase(ease) : ::Engine::Tween();
}
// Plays an effect and flashes the picture that stands for its particles.
inline void PlayEffect(const ::Engine::Handle<::Engine::ParticleSystem>& effect) {
  if (auto* e = effect.Get()) {
    e->Play();
    FlashParticlePicture(*e, 0.4f, 0.6f);
  }
}

}  // namespace Quenthal::ScreenParts
