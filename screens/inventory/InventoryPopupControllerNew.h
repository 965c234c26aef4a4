#pragma once
// The inventory screen as other features see it: it counts as open while
// its component is active and enabled. Its content comes with the screen.
// Instance is set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class InventoryPopupControllerNew : public ::Engine::Behaviour {
 public:
  static InventoryPopupControllerNew* Instance() { return instance_; }

  InventoryPopupControllerNew() { instance_ = this; }
  ~InventoryPopupControllerNew() override {
    if (instance_ == this) instance_ = nullptr;
  }

  static bool IsOpen() { return instance_ && instance_->IsActiveAndEnabled(); }

 private:
  static inline InventoryPopupControllerNew* instance_ = nullptr;
};

}  // namespace Quenthal
