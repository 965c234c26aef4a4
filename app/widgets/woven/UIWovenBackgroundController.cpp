/*
 * Runs the backdrop's reveal, idle pulse and withdrawal as tween sequences, with the rows started
 * from callbacks inside them. A full Show first puts the layers and tiles back to transparent,
 * then fades the layers in, and its completion starts the pulse before it calls the caller's
 * action. Hide ends the pulse, steers the background back to its start colour and fades the layers
 * out. The tiles run on sequences of their own, so neither completion waits for them.
 */
#include "app/widgets/woven/UIWovenBackgroundController.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

// The tween helpers take a plain Sprite handle, so the sliced sprite is wrapped again as its base.
Engine::Handle<Engine::Sprite> AsSprite(const Engine::Handle<Engine::SlicedSprite>& sprite) {
  return Engine::Handle<Engine::Sprite>(sprite.Get());
}

void SetColor(const Engine::Handle<Engine::SlicedSprite>& sprite, Engine::Color color) {
  if (Engine::SlicedSprite* s = sprite.Get()) s->SetColor(color);
}

void SetAlpha(const Engine::Handle<Engine::SlicedSprite>& sprite, float alpha) {
  if (Engine::SlicedSprite* s = sprite.Get()) s->SetAlpha(alpha);
}

Engine::Tween Fade(const Engine::Handle<Engine::SlicedSprite>& sprite, float alpha, float duration) {
  return SpriteAlphaTween(AsSprite(sprite), alpha, duration).SetEase(Engine::Ease::InOutSine);
}

}  // namespace

void UIWovenBackgroundController::Show(AnimationType animationType, Action actionOnComplete, bool quickChest) {
  // Everything here is set at once, so the caller's action has already run when Show returns.
  if (quickChest) {
    ShowTiles(animationType);
    SetAlpha(spriteVignette, 1);
    SetAlpha(spriteBackground, 1);
    SetAlpha(spriteDimmer, dimmerValue);
    if (actionOnComplete) actionOnComplete();
    return;
  }
  // This also ends a pulse left from an earlier Show, which would otherwise pull at the colours
  // during the fade.
  BackgroundHide();
  Engine::Sequence show = Engine::Tweens::NewSequence();
  show.Insert(0, Fade(spriteBackground, 1, UIConstants::tweenTimeIn));
  show.Insert(0, Fade(spriteDimmer, dimmerValue, UIConstants::tweenTimeIn));
  // The tiles start 0.1 s in. In a row of 10 the last one waits 9 * 0.025 more, so it starts at
  // 0.325 s and is opaque at 0.625 s.
  show.InsertCallback(0.1f, [this, animationType] { ShowTiles(animationType); });
  show.Insert(0.2f, Fade(spriteVignette, 1, UIConstants::tweenTimeIn));
  // The pulse starts before the caller's action, so an action that calls Hide finds the loop and
  // can end it.
  show.SetTarget(this).OnComplete([this, done = std::move(actionOnComplete)] {
    ShowFinished();
    if (done) done();
  });
}

void UIWovenBackgroundController::Hide(AnimationType animationType, Action actionOnComplete, bool quickChest) {
  // The quick durations shorten the fades but not their places in the sequence: the last fades
  // still start at 0.4 s, so the action comes at about 0.401 s.
  const float d = quickChest ? 0.001f : UIConstants::tweenTimeOut;
  const float c = quickChest ? 0.001f : 0.2f;
  // The kill must precede the colour tween below, or the endless loop would go on driving the same
  // colour.
  Engine::Tweens::Kill(ShowFinishedId);
  SpriteColorTween(AsSprite(spriteBackground), colorBgStart, c).SetEase(Engine::Ease::InOutSine).SetTarget(this);

  Engine::Sequence hide = Engine::Tweens::NewSequence();
  hide.InsertCallback(0, [this, animationType] { HideTiles(animationType); });
  hide.Insert(0.3f, Fade(spriteVignette, 0, d));
  hide.Insert(0.4f, Fade(spriteBackground, 0, d));
  hide.Insert(0.4f, Fade(spriteDimmer, 0, d));
  hide.SetTarget(this).OnComplete([done = std::move(actionOnComplete)] {
    if (done) done();
  });
}

void UIWovenBackgroundController::ShowTiles(AnimationType animationType) {
  if (animationType != AnimationType::AlternatingRows) return;
  // The side goes by the position in the list, so an empty handle does not shift the sides of the
  // rows after it.
  for (size_t i = 0; i < rows.size(); ++i)
    if (UIWovenRow* row = rows[i].Get())
      row->Show(i % 2 == 0 ? UIWovenRow::StartFromSide::Left : UIWovenRow::StartFromSide::Right, ShowTileDelay);
}

void UIWovenBackgroundController::HideTiles(AnimationType animationType) {
  if (animationType != AnimationType::AlternatingRows) return;
  for (size_t i = 0; i < rows.size(); ++i)
    if (UIWovenRow* row = rows[i].Get())
      row->Hide(i % 2 == 0 ? UIWovenRow::StartFromSide::Left : UIWovenRow::StartFromSide::Right, HideTileDelay);
}

void UIWovenBackgroundController::ForEachTile(float alpha) {
  for (const auto& row : rows)
    if (UIWovenRow* r = row.Get())
      for (const auto& tile : r->tiles)
        if (UIWovenTile* t = tile.Get()) t->SetAlpha(alpha);
}

// Alphas are set after the colours, so the zeros stand whatever alpha a start colour carries.
void UIWovenBackgroundController::BackgroundHide() {
  Engine::Tweens::Kill(ShowFinishedId);
  SetColor(spriteBackground, colorBgStart);
  SetColor(spriteVignette, colorVignetteStart);
  SetColor(spriteDimmer, colorDimmerStart);
  SetAlpha(spriteBackground, 0);
  SetAlpha(spriteVignette, 0);
  SetAlpha(spriteDimmer, 0);
  ForEachTile(0);
}

void UIWovenBackgroundController::BackgroundShow() {
  SetColor(spriteBackground, colorBgStart);
  SetColor(spriteVignette, colorVignetteStart);
  ForEachTile(1);
}

void UIWovenBackgroundController::ShowFinished() {
  // From the colours the show left (the start colours, shown), so the loop
  // begins without a jump.
  Engine::Sequence breath = Engine::Tweens::NewSequence();
  breath.Join(SpriteColorTween(AsSprite(spriteBackground), colorBgEnd, BreathTime).SetEase(Engine::Ease::InOutSine));
  breath.Join(SpriteColorTween(AsSprite(spriteVignette), Engine::Color::black(), BreathTime)
                  .SetEase(Engine::Ease::InOutSine));
  // Endless and back and forth: 3 s to the end colours, 3 s back. The id is what Hide and
  // BackgroundHide use to stop it.
  breath.SetId(ShowFinishedId).SetTarget(this).SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Quenthal
