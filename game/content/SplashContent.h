#pragma once
// The start-up scene's splash: its picture and title, fading in from black,
// and the splash controller that leads on to the hub (or into the first
// tutorial fight) once the game is ready, with its own no-internet overlay.
// A developer run that names its scene (--scene, --fight) goes straight
// there instead, so it builds no splash road.

namespace Quenthal {

inline constexpr const char* kSplashTarget = "Main_Scene";

void BuildSplash();
// Whether the start-up scene leads on by itself; on unless a developer run
// switched it off before the scene loaded.
void SetSplashNavigates(bool navigates);

}  // namespace Quenthal
