#pragma once
// The object "VARNManagers" that holds the managers living for the whole run
// and survives scene loads: for now the audio manager with its five sources
// (children named after their part) and the built-in clip table. Built by
// the first scene; building again finds the object and adds nothing.

namespace Engine {
class GameObject;
}

namespace Quenthal {

inline constexpr const char* kVARNManagers = "VARNManagers";

Engine::GameObject* BuildVARNManagers();

}  // namespace Quenthal
