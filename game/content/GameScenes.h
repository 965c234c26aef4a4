#pragma once
// The builders of the game's scenes other than the start-up scene and the
// cutscenes: the hub ("Main_Scene") with the stand-ins of its managers and
// screens, the fight, the hero creation (its nickname panel over a
// backdrop), and the event, holiday, intro, real-time and gallery scenes,
// each for now a backdrop with its title.
// The central game state lives on a surviving object that the start-up
// scene makes, so the flags a fight sets for the hub outlive the fight scene.

namespace Quenthal {

inline constexpr const char* kHubScene = "Main_Scene";
inline constexpr const char* kSharedManager = "SharedManager";

void RegisterGameScenes();
// Gives the central state the scene manager's screen anchors, when both run.
void AnchorSharedManager();

}  // namespace Quenthal
