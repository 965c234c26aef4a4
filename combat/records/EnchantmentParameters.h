#pragma once
// What a fighter's enchantments do in a fight: the damage factor of an
// enchantment's hits (a share of a basic blow), the seconds between the
// ticks of a lasting one (poison, fire) and the chance that a hit casts one
// (lightning, ice, 0..1).

namespace Quenthal {

struct EnchantmentParameters {
  float damageModifier = 0;
  float ticksTime = 0;
  float castChance = 0;
};

}  // namespace Quenthal
