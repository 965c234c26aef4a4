#pragma once
// The small effects a fight rig places on its first frame (StartFightRig):
// the mage's blink effects "Prefabs/Players/MageAdditionalEffects/MageEffects"
// (children BlinkGlowParticle, BlinkParticle and TileParticle, each a
// particle system; the tile trail starts hidden), the ground dust
// "Effects/DustJump", "Effects/DustLand" and "Effects/DustLay" (one burst of
// dust each) and the computer opponent's skill warning
// "Prefabs/Effects/Particles/Effect_Rage_VFX_Animation" (a burst of red
// sparks). Each is a particle system that waits to be played. Main thread.

#include <string>
#include <vector>

namespace Quenthal::RigEffectTemplates {

inline constexpr const char* MageEffectsPath = "Prefabs/Players/MageAdditionalEffects/MageEffects";
inline constexpr const char* DustJumpPath = "Effects/DustJump";
inline constexpr const char* DustLandPath = "Effects/DustLand";
inline constexpr const char* DustLayPath = "Effects/DustLay";
inline constexpr const char* RagePath = "Prefabs/Effects/Particles/Effect_Rage_VFX_Animation";

// Registers the templates and returns their paths.
std::vector<std::string> Register();
void Unregister();

}  // namespace Quenthal::RigEffectTemplates
