#pragma once
// Base of controls that work through a button item: uiItem is the button
// whose events the control listens to (on its own object when left empty;
// Awake fills it in).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIItem.h"

namespace Engine {

class UIBaseItemControl : public Behaviour {
 public:
  Handle<UIItem> uiItem;

 protected:
  UIBaseItemControl() = default;
  void Awake() override {
    if (!uiItem) uiItem = GetComponent<UIItem>();
  }
};

}  // namespace Engine
