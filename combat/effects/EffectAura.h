#pragma once
// The coloured aura of a weapon enchantment, under the fighter's ground
// shadow. Made once per aura kind by the rig and kept for the fight.

#include <array>
#include <cstdint>

#include "combat/effects/EffectBase.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class EffectAura : public EffectBase {
 public:
  enum class EnumAura : int32_t { None = -1, Poison = 0, Lightning = 1, Ice = 2, Fire = 3 };
  static constexpr size_t AuraKinds = 4;

  ::Engine::Handle<::Engine::Sprite> auraSprite;
  // One colour per aura kind, Poison to Fire.
  std::array<::Engine::Color, AuraKinds> colors{};
  EnumAura auraID = EnumAura::None;

  // Creation arguments: [aura kind (int)].
  void Init(const EffectData* data) override;
  void EffectApply() override;
};

}  // namespace Quenthal
