/*
 * Copies the animated colour to the sprite each frame.
 */
#include "app/widgets/AnimationAdapterColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void AnimationAdapterColor::Start() {
  if (!sprite) sprite = GetComponent<Engine::Sprite>();
  // Starting from the sprite's own colour keeps the default white from overwriting it on the first
  // Update.
  if (Engine::Sprite* s = sprite.Get()) color = s->GetColor();
}

void AnimationAdapterColor::Update() { DoUpdate(); }

void AnimationAdapterColor::DoUpdate() {
  Engine::Sprite* s = sprite.Get();
  if (s && s->GetColor() != color) s->SetColor(color);
}

}  // namespace Quenthal
