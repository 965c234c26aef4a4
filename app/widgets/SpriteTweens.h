#pragma once
// Colour and alpha tweens of a sprite or an outlined label, and the size
// tween of a sliced sprite, held by handle: the tween reads and writes it
// while it lives and does nothing once it is gone. An alpha tween keeps the
// rgb.

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

// The alpha alone is read and written, each step in one call that reads the
// colour it keeps (as an alpha tween of the whole colour would).
inline Engine::Tween SpriteAlphaTween(Engine::Handle<Engine::Sprite> sprite, float alpha, float duration) {
  return Engine::Tweens::To([sprite] { return sprite ? sprite->GetColor().a : Engine::Color::clear().a; },
                            [sprite](float a) {
                              if (!sprite) return;
                              Engine::Color c = sprite->GetColor();
                              c.a = a;
                              sprite->SetColor(c);
                            },
                            alpha, duration);
}

inline Engine::Tween LabelAlphaTween(Engine::Handle<Orvandel::Localization::TextMeshOutline> label, float alpha,
                                     float duration) {
  return Engine::Tweens::To([label] { return label ? label->Color().a : Engine::Color::clear().a; },
                            [label](float a) {
                              if (!label) return;
                              Engine::Color c = label->Color();
                              c.a = a;
                              label->SetColor(c);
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

inline Engine::Tween SlicedSpriteSizeTween(Engine::Handle<Engine::SlicedSprite> sprite, Engine::Vector2 size,
                                           float duration) {
  return Engine::Tweens::To([sprite] { return sprite ? sprite->Dimensions() : Engine::Vector2{}; },
                            [sprite](Engine::Vector2 v) {
                              if (sprite) sprite->SetDimensions(v);
                            },
                            size, duration);
}

}  // namespace Quenthal
