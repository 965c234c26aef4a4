#pragma once
// An equip effect of a menu rig: a short particle burst on one part of the
// hero (head, body, a hand) when an item worn there is put on. A menu rig
// places one per part on its first frame from the template
// EquipEffectTemplatePath, when the game's content has one (the inventory's
// EQManager), and sets them up. Main thread.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Quenthal {

// The burst's particle template is "Prefabs/Particles/" + the member's name.
enum class EnumEquipParticle : int32_t {
  EQ_Armor = 0,
  EQ_Helmet = 1,
  EQ_Quiver = 2,
  EQ_Shield = 3,
  EQ_Totem = 4,
  EQ_Weapon_Bow = 5,
  EQ_Weapon_Sword = 6,
  EQ_Weapon_Staff = 7,
  Count = 8,
};

inline constexpr std::array<std::string_view, 8> kEquipParticleNames = {
    "EQ_Armor", "EQ_Helmet", "EQ_Quiver", "EQ_Shield", "EQ_Totem", "EQ_Weapon_Bow", "EQ_Weapon_Sword", "EQ_Weapon_Staff"};
static_assert(kEquipParticleNames.size() == static_cast<size_t>(EnumEquipParticle::Count),
              "one name per equip particle");

// Empty for a value outside the eight.
inline std::string_view EquipParticleName(EnumEquipParticle kind) {
  const auto i = static_cast<size_t>(kind);
  return i < kEquipParticleNames.size() ? kEquipParticleNames[i] : std::string_view{};
}

class RigEquipEffect : public ::Engine::Behaviour {
 public:
  static constexpr const char* EquipEffectTemplatePath = "Prefabs/Players/EquipEffect";

  // Set where the rig places the effect.
  EnumEquipParticle particleEnum = EnumEquipParticle::EQ_Armor;

  // Readies the burst (once, on the rig's first frame).
  virtual void Setup() = 0;
  // Shows the burst for a while; nothing when it has none.
  virtual void Play() = 0;
};

}  // namespace Quenthal
