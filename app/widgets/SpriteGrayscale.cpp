#include "app/widgets/SpriteGrayscale.h"

#include "engine/math/Mathf.h"

namespace Quenthal {

void SpriteGrayscale::SetGrayscaleAmount(float amount) { grayscaleAmount = Engine::Mathf::Clamp01(amount); }
void SpriteGrayscale::Refresh() {}
void SpriteGrayscale::Awake() {}
void SpriteGrayscale::OnEnable() {}
void SpriteGrayscale::OnDisable() {}
void SpriteGrayscale::OnSpriteChanged(Engine::Sprite*) {}

}  // namespace Quenthal
