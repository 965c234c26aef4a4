#pragma once
// The poison enchantment's bubbles on a hit opponent: a bubble rises and
// the opponent takes a share of a basic blow at every interval. Each new
// attacker adds its share once. Its removal only hides it: the rig keeps
// it for the next poisoning.

#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"
#include "engine/math/Vector2.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class EffectPoisonBubbles : public EffectBase {
 public:
  std::vector<::Engine::Handle<::Engine::SpriteAnimator>> animation;
  size_t index = 0;
  float timer = 1;
  ::Engine::Vector2 deviationPosition{40, 40};
  float damageModifier = 0;
  // The attackers whose share is counted.
  std::vector<::Engine::Handle<CharacterBase>> creators;
  std::string skillAudioClip;

  // Creation arguments: [interval, damage modifier].
  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectApplyOverTime() override;
  void EffectRemove() override;

 protected:
  void Update() override;
};

}  // namespace Quenthal
