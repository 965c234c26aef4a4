#pragma once
// The developer scene "TarvoskCloudTest": the cloud console and the four
// sample panels, one shown at a time, picked from a row of buttons at the
// foot of the screen. Only the test build registers it (--scene
// TarvoskCloudTest); it is no game screen and has no hub entry.

namespace TarvoskCloud {

inline constexpr const char* CloudConsoleSceneName = "TarvoskCloudTest";

void RegisterCloudConsoleScene();

}  // namespace TarvoskCloud
