#pragma once
// An arena instance: its two boundary objects, whose world x are the
// fight's bounds. Debt: the arena's scenery and its special layouts come
// with the arenas' set-up; the builder of each arena template fills these.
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
