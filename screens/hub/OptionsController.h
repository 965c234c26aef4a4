#pragma once
// The settings screen's controller. Its set-up fills the screen from the
// stored state and runs once on each new settings popup. For now it fills
// the music and sound levels; the buttons, labels, toggles and avatar come
// with the settings screen itself.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class OptionsController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<OptionsController> {
 public:
  OptionsController();
  ~OptionsController() override;

  void Setup();

  // The levels (0 to 5) the screen shows, as stored when it was set up.
  int32_t musicVolumeLevel = 0;
  int32_t soundVolumeLevel = 0;

 private:
};

}  // namespace Quenthal
