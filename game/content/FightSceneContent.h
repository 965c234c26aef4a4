#pragma once
// The fight scene's pieces that a fight has before its fighters come: the
// two sides' HUDs with their combo counters and portraits, the move
// controls, the timer, the footprints, the helmet table and the cameras,
// all under the scene's fight manager; the arena (its floor, tagged
// "Ground", and its edges at -1000 and 1000 for the fighters), the fight's
// gravity, and the sandbox's hero and opponent with auto battle on (the
// auto-battle key hands the hero to the keyboard). Art and layout come with
// the fight.

namespace Quenthal {

class GameManager;

// The sandbox fighters' resource (resources/Fight/README.md).
inline constexpr const char* kFightSandboxPath = "Fight/sandbox";

void BuildFightContent(GameManager& fight);
// The hero and the opponent of the sandbox, made, set up and made the fight's
// fighters, each with its computer player, and auto battle switched on;
// each logs its class, HP, damage and power.
void BuildFightSandbox(GameManager& fight);

}  // namespace Quenthal
