#pragma once
// The modes map screen of the hub. For now Show marks it shown; the map
// and its animation come with the modes hub. Main thread; Instance is set
// when created and cleared when destroyed.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ModesMapPopupController final : public ::Engine::Behaviour {
 public:
  static ModesMapPopupController* Instance() { return instance_; }
  ModesMapPopupController() { instance_ = this; }
  ~ModesMapPopupController() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // Tweens the modes map in.
  void Show() { isShown = true; }
  bool isShown = false;

 private:
  static inline ModesMapPopupController* instance_ = nullptr;
};

}  // namespace Quenthal
