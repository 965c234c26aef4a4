#pragma once
// Where a helmet sits on a head: the head's position for a body (skeleton),
// its outfit and, for some bodies, the rarities of the helmet and armour it
// wears. The positions are hand-tuned constants in the head container's
// local space (x and y in rig units, z a small depth offset); any outfit
// or body the table does not cover reads as (0, 0, 0). No instance state:
// only the static lookup is used. Any thread.

#include <array>
#include <cstdint>

#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class RelationsArmorElements : public ::Engine::Behaviour {
 public:
  using Position = ::Engine::Vector3;

  // HumanMale2 in its default outfit, [armour index][helmet index]; an index
  // is the rarity less one, held to 0..3 (Basic and Common share 0,
  // Legendary and above share 3).
  static constexpr std::array<std::array<Position, 4>, 4> MageHumanRelations{{
      {{{10, 417, 0}, {10, 417, -3.4f}, {10, 417, -1}, {-19, 417, -2.1f}}},
      {{{10, 417, -3.4f}, {10, 417, -3.4f}, {-10, 417, -0.99f}, {-10, 417, -2.1f}}},
      {{{10, 417, -3.4f}, {10, 417, -3.4f}, {-6, 417, -1}, {-21, 410, -2.1f}}},
      {{{10, 417, -3.4f}, {10, 417, 0}, {8, 417, 0.8f}, {0, 417, 0}}},
  }};

  // skeleton: the rig's body; outfit: its outfit id (0 the default one);
  // helmetId, armorId: the rarities of the worn helmet and armour.
  static Position GetHelmetPositon(EnumSkeleton skeleton, int32_t outfit, int32_t helmetId, int32_t armorId);
};

}  // namespace Quenthal
