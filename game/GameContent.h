#pragma once
// Registers the game's scenes and object templates with the engine. Called
// once at start-up, before the first scene loads.

namespace Quenthal {

inline constexpr const char* kFirstScene = "SplashScene";

void RegisterGameContent();

}  // namespace Quenthal
