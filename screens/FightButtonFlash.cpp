/*
 * Builds the flash by laying tweens and callbacks into the caller's sequence at fixed offsets from
 * one start time. The small helpers turn a missing part into an empty tween, which is then not
 * inserted, so a screen without some layer keeps the timing of the rest. Apart from the first
 * showing of the layers, the sequence drives everything.
 */
#include "screens/FightButtonFlash.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/ParticlePictureFlash.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/ScreenParts.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Handle;
using ::Engine::SlicedSprite;
using ::Engine::Tweens;
using ScreenParts::Show;

void Put(::Engine::Sequence& s, float at, ::Engine::Tween tween) {
  if (tween) s.Insert(at, tween);
}
::Engine::Tween Fade(const Handle<SlicedSprite>& sprite, float alpha, float seconds) {
  return sprite ? SpriteAlphaTween(Handle<::Engine::Sprite>(sprite.Get()), alpha, seconds).SetEase(Ease::InOutSine)
                : ::Engine::Tween();
}
::Engine::Tween Grow(const Handle<SlicedSprite>& sprite, ::Engine::Vector2 size) {
  if (!sprite) return {};
  // Both lambdas test the handle again, since the sprite can go while the tween still runs.
  return Tweens::To([sprite] { return sprite ? sprite->Dimensions() : ::Engine::Vector2{}; },
                    [sprite](::Engine::Vector2 v) {
                      if (sprite) sprite->SetDimensions(v);
                    },
                    size, 0.35f)
      .SetEase(Ease::OutQuart);
}
void Play(const Handle<::Engine::ParticleSystem>& effect, bool flashPicture) {
  if (auto* e = effect.Get()) {
    e->Play();
    if (flashPicture) FlashParticlePicture(*e, 0.5f, 0.5f);
  }
}

}  // namespace

void FightButtonFlash::Insert(::Engine::Sequence& sequence, float at, std::function<void()> flare) const {
  // The layers show as soon as this is called, not when the sequence reaches `at`; until then they
  // have whatever alpha the caller left them.
  for (const auto* layer : {&background, &outline, &mask, &maskOutline}) Show(*layer, true);
  Show(label, true);
  // The callbacks run after this call has returned, so they hold a copy of the handles instead of
  // a pointer to this struct.
  const FightButtonFlash parts = *this;
  sequence.InsertCallback(at, [parts] {
    Play(parts.insideRaysBelow, parts.flashPictures);
    Play(parts.wanderingSparksAbove, parts.flashPictures);
    Play(parts.glowBelow, parts.flashPictures);
    if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::SpecialOffer);
  });
  if (auto* t = button.Get()) Put(sequence, at, Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, 0.3f).SetEase(buttonEase));
  Put(sequence, at, Fade(background, 1, 0.25f));
  Put(sequence, at, Fade(outline, 0.5f, 0.25f));
  if (label) Put(sequence, at, LabelAlphaTween(label, 1, 0.25f).SetEase(Ease::InOutSine));
  Put(sequence, at, Fade(mask, 0.9f, 0.25f));
  Put(sequence, at, Fade(maskOutline, 0.1f, 0.25f));

  // With at = 1 the flare falls at 1.3, the ring at 1.65 and the hiding at 2.0.
  const float flareAt = at + FlareAfter;
  sequence.InsertCallback(flareAt, [parts, flare = std::move(flare)] {
    if (flare) flare();
    Play(parts.explodeSparksAbove, parts.flashPictures);
    Play(parts.wanderingSparksOutsideAbove, parts.flashPictures);
  });
  Put(sequence, flareAt, Fade(mask, 0, 0.2f));
  Put(sequence, flareAt, Grow(maskOutline, {734, 322}));
  Put(sequence, flareAt, Fade(maskOutline, 0, 0.3f));
  const float ringAt = at + RingAfter;
  Put(sequence, ringAt, Grow(outline, {634, 222}));
  Put(sequence, ringAt, Fade(outline, 0, 0.3f));
  // The ring's 0.35 s growth ends here, 0.65 + 0.35 = 1.0; hiding earlier would cut it. The
  // background and label stay shown.
  sequence.InsertCallback(at + EndAfter, [parts] {
    Show(parts.outline, false);
    Show(parts.mask, false);
    Show(parts.maskOutline, false);
  });
}

}  // namespace Quenthal
