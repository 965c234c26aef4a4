#pragma once
// The real-time PvP session's manager, as far as the hub needs it: it
// exists only while a real-time session runs, and its search screen tells
// whether the player is waiting for an opponent. The session itself comes
// with the real-time networking. Instance is set when created and cleared
// when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class RealTimePvPManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<RealTimePvPManager> {
 public:
  RealTimePvPManager() = default;

  // The opponent search screen.
  ::Engine::Handle<::Engine::GameObject> containerSearch;

  // The search screen exists and is shown.
  bool IsSearching() const {
    const ::Engine::GameObject* search = containerSearch.Get();
    return search && search->ActiveInHierarchy();
  }

 private:
};

}  // namespace Quenthal
