#pragma once
// The lightning enchantment's strikes on a hit opponent: each strike shows
// the next bolt, restarts the effect's time and deals a basic blow times
// the attacker rig's lightning factor. The rig keeps the effect and strikes
// through it again; its removal only hides the bolts.

#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"

namespace Engine {
class GameObject;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class EffectLightning : public EffectBase {
 public:
  static constexpr float SecondAnimationDelay = 0.1f;

  // One animation of each bolt's two stages, bolt by bolt.
  std::vector<::Engine::Handle<::Engine::SpriteAnimator>> FirstEffectAnimator;
  std::vector<::Engine::Handle<::Engine::SpriteAnimator>> SecondEffectAnimator;
  // The template's time, which every strike restarts from.
  float effectTime = 0;
  std::string skillAudioClip;
  std::vector<::Engine::Handle<::Engine::GameObject>> lightning;
  size_t iterator = 0;

  void EffectApply() override;
  void EffectRemove() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Quenthal
