/*
 * Drives a repeating sweep as one tween sequence, found again through an id built from the owner's
 * instance id. StartTransition measures the bar, resets the sweep and activates the object, whose
 * OnEnable starts the loop. Stopping either kills the sequence and hides the object, or sets
 * finishWithLastLoop for the loop's own step callback to act on.
 */
#include "app/scenes/UIEffectFadeTransition.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

using Engine::Handle;
using Engine::SlicedSprite;

std::string UIEffectFadeTransition::SequenceId() const {
  return "EffectFadeTransition" + std::to_string(GetGameObject()->GetInstanceID());
}

bool UIEffectFadeTransition::IsRunning() const { return Engine::Tweens::IsTweening(SequenceId()); }

void UIEffectFadeTransition::StartTransition(float alpha) {
  if (IsRunning()) {
    // Stopping first kills the sequence, so the nested call finds nothing running and takes the
    // normal path; the recursion goes one level deep.
    StopTransition(false);
    StartTransition(DefaultAlpha);
    return;
  }
  Engine::Tweens::Kill(SequenceId());
  alphaValue = alpha;
  // Measuring must come before the reset, which reads the starting values, and before activation,
  // since StartLoop reads alphaValue and startingHeight.
  SetParameters();
  PrepareTransition();
  Engine::GameObject* owner = GetGameObject();
  // Already showing (its sequence killed from outside): start the loop here,
  // as activation would.
  if (owner->ActiveSelf() && IsActiveAndEnabled())
    StartLoop();
  else
    owner->SetActive(true);
}

void UIEffectFadeTransition::StopTransition(bool allowLastPassTransition) {
  if (allowLastPassTransition) {
    // Only a request: the pass goes on, and the step callback in StartLoop hides the object at its
    // end. OnEnable clears the flag.
    finishWithLastLoop = true;
    return;
  }
  Engine::Tweens::Kill(SequenceId());
  GetGameObject()->SetActive(false);
}

void UIEffectFadeTransition::SetParameters() {
  colorStartingNoAlpha = {colorStarting.r, colorStarting.g, colorStarting.b, 0};
  if (SlicedSprite* base = spriteBase.Get()) {
    // The sweep starts at a twentieth of the bar: a bar 400 wide gives 20. Without a base sprite
    // the previous values stay.
    const Engine::Vector2 size = base->Dimensions();
    startingWidth = size.x / 20.0f;
    startingHeight = size.y;
    startingPoxX = base->GetTransform()->LocalPosition().x;
  }
  // Truncated, as a byte conversion of the float would.
  const float a = alphaValue * 255.0f;
  // Clamped before the cast, because converting an out-of-range float to a byte is undefined. An
  // alpha of 0.5 gives 127.5 and is stored as 127.
  colorEnd.a = a <= 0 ? 0 : a >= 255 ? 255 : static_cast<uint8_t>(a);
}

void UIEffectFadeTransition::PrepareTransition() {
  SlicedSprite* sweep = spriteTransition.Get();
  if (!sweep) return;
  Engine::Transform* t = sweep->GetTransform();
  const Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({startingPoxX, p.y, p.z});
  sweep->SetDimensions({startingWidth, startingHeight});
  sweep->SetColor(colorStartingNoAlpha.ToColor());
}

void UIEffectFadeTransition::OnEnable() {
  finishWithLastLoop = false;
  // Does not measure; it relies on the values left by StartTransition or the last OnDisable.
  StartLoop();
}

void UIEffectFadeTransition::OnDisable() {
  Engine::Tweens::Kill(SequenceId());
  // Measures again on the way out, so a bar resized meanwhile is picked up by the next activation.
  SetParameters();
  PrepareTransition();
}

void UIEffectFadeTransition::StartLoop() {
  SlicedSprite* sweep = spriteTransition.Get();
  if (!sweep) return;
  Engine::Tweens::Kill(SequenceId());
  // The closures hold a handle, not the raw pointer, so a sprite destroyed during the sweep is
  // skipped.
  const Handle<SlicedSprite> h = sweep;
  const auto getColor = [h] { return h ? h->GetColor() : Engine::Color::clear(); };
  const auto setColor = [h](Engine::Color c) {
    if (h) h->SetColor(c);
  };
  const auto getSize = [h] { return h ? h->Dimensions() : Engine::Vector2{}; };
  const auto setSize = [h](Engine::Vector2 v) {
    if (h) h->SetDimensions(v);
  };
  // Without a base, the twentieth is multiplied back up to the full width.
  const float baseWidth = spriteBase ? spriteBase->Dimensions().x : startingWidth * 20.0f;
  Engine::Transform* t = sweep->GetTransform();
  const Handle<Engine::ParticleSystem> particle = particleEndEffect;

  Engine::Sequence s = Engine::Tweens::NewSequence();
  // Placed inside the sequence so that every pass starts from the reset position, size and colour.
  s.InsertCallback(0, [this] { PrepareTransition(); });
  s.Insert(0, Engine::Tweens::ToAlpha(getColor, setColor, alphaValue, 0.1f).SetEase(Engine::Ease::InOutSine));
  s.Insert(0, Engine::Tweens::To(getSize, setSize, Engine::Vector2{baseWidth / 1.5f, startingHeight}, 0.5f)
                  .SetEase(Engine::Ease::InOutSine));
  // Starts at 0.45 and runs 0.9, ending at 1.35; this and the stretch below set the length of a
  // pass, so PassDuration must follow any change here.
  s.Insert(0.45f, Engine::Tweens::LocalMoveX(t, endXPositionValue, 0.9f).SetEase(Engine::Ease::OutQuart));
  s.Insert(0.45f, Engine::Tweens::To(getSize, setSize, Engine::Vector2{endXDimensionValue, startingHeight}, 0.9f)
                      .SetEase(Engine::Ease::OutQuart));
  s.InsertCallback(0.8f, [particle] {
    if (particle) particle->Play();
  });
  s.Insert(0.9f, Engine::Tweens::ToAlpha(getColor, setColor, 0, 0.2f).SetEase(Engine::Ease::InOutSine));
  // Repeats without end; the callback runs after each pass and stops the loop only if a last pass
  // was asked for.
  s.SetLoops(-1, Engine::LoopType::Restart).SetId(SequenceId()).SetTarget(this).OnStepComplete([this] {
    if (!finishWithLastLoop) return;
    Engine::Tweens::Kill(SequenceId());
    GetGameObject()->SetActive(false);
  });
}

}  // namespace Quenthal
