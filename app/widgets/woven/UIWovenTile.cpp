/*
 * Finds the tile's sprite, makes it transparent and runs each fade in a sequence that holds it
 * back by the delay.
 */
#include "app/widgets/woven/UIWovenTile.h"

#include "app/widgets/SpriteTweens.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

void UIWovenTile::Awake() {
  // The lookup comes first, because SetAlpha does nothing while the handle is empty.
  spriteTile = Engine::Handle<Engine::Sprite>(GetComponent<Engine::Sprite>());
  SetAlpha(0);
}

void UIWovenTile::SetAlpha(float alpha) {
  if (Engine::Sprite* sprite = spriteTile.Get()) sprite->SetAlpha(alpha);
}

void UIWovenTile::AlphaTween(ShowMode showMode, float duration, float delay) {
  Engine::Sequence fade = Engine::Tweens::NewSequence();
  fade.Insert(delay, SpriteAlphaTween(spriteTile, showMode == ShowMode::In ? 1.0f : 0.0f, duration)
                         .SetEase(Engine::Ease::InOutQuad));
  fade.SetTarget(this);
}

}  // namespace Quenthal
