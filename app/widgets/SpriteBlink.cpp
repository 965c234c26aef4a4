#include "app/widgets/SpriteBlink.h"

namespace Quenthal {

std::map<std::string, std::string, std::less<>>& SpriteBlink::EffectMaterials() {
  static std::map<std::string, std::string, std::less<>> materials;
  return materials;
}

void SpriteBlink::SetupParameters(Engine::Color color, float direction, float width, float smoothing, float delay,
                                  float time, bool once) {
  blinkColor = color;
  blinkDirection = direction;
  blinkWidth = width;
  slopeSmoothing = smoothing;
  cycleDelay = delay;
  cycleTime = time;
  playOnce = once;
  Refresh();
}

void SpriteBlink::Refresh() {}
void SpriteBlink::DisableThis() { SetEnabled(false); }
std::string SpriteBlink::GetEffectMaterial(const std::string& source) { return source; }
void SpriteBlink::ClearMaterials() { EffectMaterials().clear(); }
void SpriteBlink::Awake() {}
void SpriteBlink::OnEnable() {}
void SpriteBlink::OnDisable() {}
void SpriteBlink::OnSpriteChanged(Engine::Sprite*) {}
void SpriteBlink::TakeSource() {}

}  // namespace Quenthal
