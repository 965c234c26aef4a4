#pragma once
// Colour and alpha tweens of a sprite held by handle: the tween reads and
// writes the sprite while it lives and does nothing once it is gone. An
// alpha tween keeps the sprite's rgb.

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

inline Engine::Tween SpriteAlphaTween(Engine::Handle<Engine::Sprite> sprite, float alpha, float duration) {
  return Engine::Tweens::ToAlpha([sprite] { return sprite ? sprite->GetColor() : Engine::Color::clear(); },
                                 [sprite](Engine::Color c) {
                                   if (sprite) sprite->SetColor(c);
                                 },
                                 alpha, duration);
}

inline Engine::Tween SpriteColorTween(Engine::Handle<Engine::Sprite> sprite, Engine::Color color, float duration) {
  return Engine::Tweens::To([sprite] { return sprite ? sprite->GetColor() : Engine::Color::clear(); },
                            [sprite](Engine::Color c) {
                              if (sprite) sprite->SetColor(c);
                            },
                            color, duration);
}

}  // namespace Quenthal
