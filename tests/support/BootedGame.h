#pragma once
// Ending a game that a test booted in process (Quenthal::Boot), the way the
// program ends: the scene changes stop, the loop and the core go, then what
// the boot set for the whole run. Between the two steps the test drops its
// host, so the runtime's objects go before the run's settings do.

namespace Engine {
class Runtime;
}

namespace TestSupport {

// The game quits as the program's does: its objects save through the core as
// they go, and the core goes after them.
void QuitBootedGame(Engine::Runtime& runtime);
// What the boot set for the run and no run-wide reset covers: the engine
// log's routing, the download neighbours, the plug-in manager's backend and
// the game server's client.
void ForgetBoot();

}  // namespace TestSupport
