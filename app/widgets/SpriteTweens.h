#pragma once
// Colour and alpha tweens of a sprite or an outlined label held by handle:
// the tween reads and writes it while it lives and does nothing once it is
// gone. An alpha tween keeps the rgb.

#include "core/localization/TextMeshOutline.h"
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

inline Engine::Tween LabelAlphaTween(Engine::Handle<Orvandel::Localization::TextMeshOutline> label, float alpha,
                                     float duration) {
  return Engine::Tweens::ToAlpha([label] { return label ? label->Color() : Engine::Color::clear(); },
                                 [label](Engine::Color c) {
                                   if (label) label->SetColor(c);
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

inline Engine::Tween OutlinedLabelColorTween(Engine::Handle<Orvandel::Localization::TextMeshOutline> label, Engine::Color color,
                                     float duration) {
  return Engine::Tweens::To([label] { return label ? label->Color() : Engine::Color::clear(); },
                            [label](Engine::Color c) {
                              if (label) label->SetColor(c);
                            },
                            color, duration);
}

}  // namespace Quenthal
