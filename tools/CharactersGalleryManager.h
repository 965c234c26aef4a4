#pragma once
// The developer character gallery: the scene that shows fighters for
// looking at. While it exists (Instance), fighters do not die. Instance is
// set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class CharactersGalleryManager : public ::Engine::Behaviour,
                                 public ::Engine::SceneSingleton<CharactersGalleryManager> {
 protected:
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace Quenthal
