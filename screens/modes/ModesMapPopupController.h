#pragma once
// The modes map screen of the hub. For now Show marks it shown; the map
// and its animation come with the modes hub. Main thread; Instance is set
// when created and cleared when destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ModesMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ModesMapPopupController> {
 public:
  ModesMapPopupController() = default;

  // Tweens the modes map in.
  void Show() { isShown = true; }
  bool isShown = false;

 private:
};

}  // namespace Quenthal
