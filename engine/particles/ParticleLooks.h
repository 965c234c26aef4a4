#pragma once
// The particle looks the game's effects share, each with its picture under
// resources/Sprites/Particles/ and the motion that suits it. Applying one
// sets the system's look and its start size, speed, lifetime, rate and
// colour; a caller that wants another colour or rate sets it afterwards.

#include <string_view>

#include "engine/particles/ParticleSystem.h"

namespace Engine {

enum class ParticleLookKind { Spark, Smoke, Flame, Ice, Bubble, Bolt, Star, Glow };

namespace ParticleLooks {

// The picture name under resources/Sprites/ ("Particles/spark", ...).
std::string_view Picture(ParticleLookKind kind);
// The kind named "spark", "smoke", ... as the pictures are; false for another name.
bool Named(std::string_view name, ParticleLookKind& kind);
void Apply(ParticleSystem& system, ParticleLookKind kind);

}  // namespace ParticleLooks
}  // namespace Engine
