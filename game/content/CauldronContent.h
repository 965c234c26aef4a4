#pragma once
// The potion cauldron's template part: the pot with its heat glows and
// surface, the bubble points and pool, the splash points and pool, the
// falling resource sprites, the smoke burst with its rings, the rising
// potion and its particles, and the small surface ripples. Pictures: the
// "Potions" collection.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class UICauldronTweensController;

inline constexpr const char* kCauldronBubbleTemplate = "Zuli2/UIPrefabs/Potions/CauldronBubble";
inline constexpr const char* kCauldronSplashTemplate = "Zuli2/UIPrefabs/Potions/CauldronSplash";
inline constexpr const char* kCauldronSmallRippleTemplate = "Zuli2/UIPrefabs/Potions/CauldronSmallRipple";

// Registers the bubble, splash and small-ripple templates (once per run).
void RegisterCauldronTemplates();
// The cauldron under `parent` at `at`, drawn at `scale`.
UICauldronTweensController* BuildCauldron(Engine::Transform* parent, Engine::Vector3 at, float scale);

}  // namespace Quenthal
