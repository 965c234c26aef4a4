#pragma once
// The talismans the player owns and wears. A component on the object
// "TalismansManager", which survives scene loads; Instance finds or creates
// it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class TalismansManager : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<TalismansManager, ::Engine::Registration::WhenFound> {
 public:
  static TalismansManager* Instance();

  // Reads the talismans from the save; the set-up calls it.
  void LoadTalismans();
  bool IsLoaded() const { return loaded_; }

 protected:
  void Awake() override;

 private:
  bool loaded_ = false;
};

}  // namespace Quenthal
