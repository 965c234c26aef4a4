/*
 * Runs two separate tween sequences: one swings an axe and uncovers its trail in an endless loop,
 * the other fades the background, sprites and texts in or out. OnEnable starts the swing, so the
 * show methods only have to activate the object. Showing and hiding both kill the fade sequence
 * first, so that two fades do not work on the same colours. Deactivating the object kills both
 * sequences.
 */
#include "app/widgets/indicators/UILoadingIconTweens.h"

#include <memory>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/utils/VARNUtils.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {
constexpr float kSwingAngle = -150;
constexpr float kSwingTime = 1.5f;
// Together with the swing this makes -360 degrees: from 100 to -50, then on to -260, which is 100
// again.
constexpr float kReturnAngle = -210;
constexpr float kReturnTime = 0.5f;
constexpr float kForceCheckDelay = 0.1f;
}  // namespace

void UILoadingIconTweens::OnEnable() {
  ResetSwing();
  StartTween();
}

void UILoadingIconTweens::OnDisable() {
  sequence.Kill();
  sequenceBG.Kill();
  GetGameObject()->SetActive(false);
}

void UILoadingIconTweens::Update() {
  if (!lockPosition) return;
  Engine::Transform* t = GetTransform();
  t->SetPosition({0, 0, t->Position().z});
}

void UILoadingIconTweens::ResetSwing() {
  if (Engine::Transform* axe = spriteAxe.Get()) axe->SetLocalEulerZ(TopAngle);
  if (Engine::ClippedSprite* trail = spriteAxeTrail.Get()) trail->GetGameObject()->SetActive(true);
  // A right edge at 0 leaves the clip rectangle no width, so nothing of the trail shows until the
  // tween widens it.
  SetTrailCorner({0, 1});
}

void UILoadingIconTweens::SetTrailCorner(Engine::Vector2 corner) {
  if (Engine::ClippedSprite* trail = spriteAxeTrail.Get()) trail->SetClipRect({0, 0, corner.x, corner.y});
}

void UILoadingIconTweens::StartTween() {
  sequence.Kill();
  sequence = Engine::Tweens::NewSequence();
  // The loop has to open with this, as the one before it ended with the trail inactive and its
  // clip fully open.
  sequence.PrependCallback([this] { ResetSwing(); });
  if (Engine::Transform* axe = spriteAxe.Get()) {
    sequence.Append(Engine::Tweens::BlendableRotateBy(axe, kSwingAngle, kSwingTime).SetEase(Engine::Ease::OutBounce));
  } else {
    // Without an axe the interval holds its place, so the trail still has its 1.5 s before it is
    // hidden.
    sequence.AppendInterval(kSwingTime);
  }
  Engine::Handle<Engine::ClippedSprite> trail = spriteAxeTrail;
  // Joined with the same time and ease as the swing, so the edge of the trail keeps pace with the
  // axe.
  sequence.Join(Engine::Tweens::To(
                    [trail] { return trail ? trail->ClipTopRight() : Engine::Vector2{0, 1}; },
                    [this](Engine::Vector2 corner) { SetTrailCorner(corner); }, Engine::Vector2{1, 1}, kSwingTime)
                    .SetEase(Engine::Ease::OutBounce));
  sequence.AppendCallback([trail] {
    if (trail) trail->GetGameObject()->SetActive(false);
  });
  if (Engine::Transform* axe = spriteAxe.Get())
    sequence.Append(Engine::Tweens::BlendableRotateBy(axe, kReturnAngle, kReturnTime).SetEase(Engine::Ease::OutCirc));
  else
    sequence.AppendInterval(kReturnTime);
  sequence.SetLoops(-1).SetTarget(this);

  if (forceTween)
    VARNUtils::WaitForSecondsGlobalReal(this, kForceCheckDelay, [this] {
      // A restart goes through StartTween and so plans another check; a check that finds the swing
      // running plans none.
      if (!sequence.IsActive()) StartTween();
    });
}

void UILoadingIconTweens::ShowLoading() {
  sequenceBG.Kill();
  GetGameObject()->SetActive(true);
  if (Engine::Sprite* b = bg.Get()) b->SetAlpha(baseAlpha);
  for (const auto& sprite : assets)
    if (Engine::Sprite* s = sprite.Get()) s->SetAlpha(1);
  for (const auto& label : textAssets)
    if (auto* l = label.Get()) l->SetAlpha(1);
}

void UILoadingIconTweens::JoinAssetsFade(float alpha) {
  if (assets.empty()) return;
  const Engine::Sprite* first = assets.front().Get();
  const Engine::Color from = first ? first->GetColor() : Engine::Color::white();
  // Both closures outlive this call and share this colour: the setter writes it and the getter
  // reads it back.
  auto shown = std::make_shared<Engine::Color>(from);
  sequenceBG.Join(Engine::Tweens::To([shown] { return *shown; },
                                     [this, shown](Engine::Color c) {
                                       *shown = c;
                                       for (const auto& sprite : assets)
                                         if (Engine::Sprite* s = sprite.Get()) s->SetColor(c);
                                       for (const auto& label : textAssets)
                                         if (auto* l = label.Get()) l->SetColor(c);
                                     },
                                     from.WithAlpha(alpha), durationValue * 0.2f)
                      .SetEase(Engine::Ease::Linear));
}

void UILoadingIconTweens::ShowLoadingTween(bool lock) {
  lockPosition = lock;
  sequenceBG.Kill();
  GetGameObject()->SetActive(true);
  if (Engine::Sprite* b = bg.Get()) b->SetAlpha(0);
  sequenceBG = Engine::Tweens::NewSequence();
  JoinAssetsFade(1);
  sequenceBG.Join(SpriteAlphaTween(bg, baseAlpha, durationValue).SetEase(Engine::Ease::Linear));
  sequenceBG.SetEase(Engine::Ease::Linear).SetTarget(this);
}

void UILoadingIconTweens::HideLoading(Action finish) {
  sequenceBG.Kill();
  sequenceBG = Engine::Tweens::NewSequence();
  JoinAssetsFade(0);
  // The end hangs on the background, whose fade lasts five times as long as that of the sprites
  // and texts, so those are done when finish runs. The object is still active at that moment.
  sequenceBG.Join(SpriteAlphaTween(bg, 0, durationValue)
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete([this, done = std::move(finish)] {
                        if (done) done();
                        GetGameObject()->SetActive(false);
                      }));
  sequenceBG.SetTarget(this);
}

}  // namespace Quenthal
