#pragma once
// Everything the program does before its first scene: type registration,
// log routing, the main-thread dispatcher, the game's content and the start
// of the module core.

namespace Engine {
class Runtime;
}

namespace Quenthal {

void Boot(Engine::Runtime& runtime);

}  // namespace Quenthal
