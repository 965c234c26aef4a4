#pragma once
// The fight scene's pieces that a fight has before its fighters come: the
// three HUDs with their combo counters and portraits, the countdown, the
// controls (their containers, the attack and jump buttons, the three skill
// buttons with keys 1, 2 and 3), the pause
// button, the real-time waiting content with its cancel button, the
// auto-battle items, the timer, the footprints, the helmet table and the
// cameras with their follow settings, the weather manager (its container
// and the hidden map overlay ride with the camera), all under the scene's
// fight manager;
// the arena layer with the built-in floor (tagged "Ground"; the fight puts
// an arena template in its place when one is registered) and its edges at
// -1000 and 1000 for the fighters, the fight's gravity, and the sandbox's
// hero and opponent with auto battle on (the auto-battle key hands the hero
// to the keyboard). Loaded straight from the start-up scene, the scene
// takes the sandbox as its fight request (resources/Fight/README.md). Art
// and layout come with the fight.

#include <string>

namespace Quenthal {

class GameManager;

// The sandbox fighters' resource (resources/Fight/README.md).
inline constexpr const char* kFightSandboxPath = "Fight/sandbox";
// The sandbox's opponents for the rest of the run: the list "Opponents" of
// the resource at that path (e.g. "Fight/skills-1") in place of the
// sandbox's own opponent; empty for the sandbox's own.
void UseFightSandboxOpponents(std::string path);

// The templates the fight scene's pieces copy by path: the footprint.
void RegisterFightSceneTemplates();

void BuildFightContent(GameManager& fight);
// The hero and the opponent of the sandbox, made, set up and made the fight's
// fighters, each with its computer player, and auto battle switched on;
// each logs its class, HP, damage and power.
void BuildFightSandbox(GameManager& fight);

}  // namespace Quenthal
