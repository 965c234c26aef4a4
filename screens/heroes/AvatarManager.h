#pragma once
// The player's avatar collection. For now only its loading; unlocking,
// choosing and saving avatars come with the profile screens. Instance is
// set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class AvatarManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<AvatarManager> {
 public:
  // Reads the unlocked avatars and the chosen one from the save.
  void LoadAvatarCollection();

 private:
  NeighbourEntry<void()> loadAvatarCollectionEntry_{SharedManagerNeighbours::LoadAvatarCollection,
                                                    [this] { LoadAvatarCollection(); }};
};

}  // namespace Quenthal
