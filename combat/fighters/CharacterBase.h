#pragma once
// A fighter as the widgets see it: its current attack damage and maximum
// health. The fight itself (input, movement, damage rules) comes with the
// fighters; until then these are plain values their owner sets.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class CharacterBase : public ::Engine::Behaviour {
 public:
  float Damage = 0;
  float MaxHP = 0;
};

}  // namespace Quenthal
