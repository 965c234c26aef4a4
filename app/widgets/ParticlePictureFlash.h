#pragma once
// The window draws no particles yet, so an effect that carries a picture on
// its own object flashes the picture as it plays: the picture grows from
// fromScale to full size and fades out over `seconds`. A replay restarts the
// flash; an effect without a picture shows nothing more.

#include "app/widgets/SpriteTweens.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

inline void FlashParticlePicture(::Engine::ParticleSystem& effect, float fromScale, float seconds) {
  ::Engine::Sprite* picture = effect.GetComponent<::Engine::Sprite>();
  if (!picture) return;
  ::Engine::Transform* t = effect.GetTransform();
  ::Engine::Tweens::Kill(t);
  t->SetLocalScale({fromScale, fromScale, 1});
  picture->SetColor(picture->GetColor().WithAlpha(1));
  ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, seconds).SetEase(::Engine::Ease::OutQuad);
  SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(picture), 0, seconds).SetEase(::Engine::Ease::InQuad).SetTarget(t);
}

}  // namespace Quenthal
