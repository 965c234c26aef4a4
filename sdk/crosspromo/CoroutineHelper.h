#pragma once
// The plug-in manager's home for routines that outlive a scene, on the
// shared object "AbstractGO" (AbstractManager makes it on first use). It
// also relays the application's pause and resume to whoever subscribed;
// nothing in the game subscribes yet, so the relay is idle.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace PM {

class CoroutineHelper final : public ::Engine::Behaviour {
 public:
  // Raised with true on pause, false on resume.
  ::Engine::Event<bool> onApplicationPausedEvent;

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace PM
