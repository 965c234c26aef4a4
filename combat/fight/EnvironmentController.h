#pragma once
// An arena instance: its two boundary objects, whose world x are the
// fight's bounds. The builder of each arena template fills them (the
// built-in ones: game/content/ArenaTemplates.h).
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class EnvironmentController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::GameObject> LeftBoundary;
  ::Engine::Handle<::Engine::GameObject> RightBoundary;
};

}  // namespace Quenthal
