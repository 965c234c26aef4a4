#pragma once
// The real-time PvP session's manager, as far as the hub needs it: it
// exists only while a real-time session runs, and its search screen tells
// whether the player is waiting for an opponent. The session itself comes
// with the real-time networking. Instance is set when created and cleared
// when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class RealTimePvPManager final : public ::Engine::Behaviour {
 public:
  static RealTimePvPManager* Instance() { return instance_; }

  RealTimePvPManager() { instance_ = this; }
  ~RealTimePvPManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // The opponent search screen.
  ::Engine::Handle<::Engine::GameObject> containerSearch;

  // The search screen exists and is shown.
  bool IsSearching() const {
    const ::Engine::GameObject* search = containerSearch.Get();
    return search && search->ActiveInHierarchy();
  }

 private:
  static inline RealTimePvPManager* instance_ = nullptr;
};

}  // namespace Quenthal
