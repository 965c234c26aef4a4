#pragma once
// An element that can hold the selection: a press on its hit area (through
// the UIItem on the same object, added when missing) selects it, a tap is a
// pointer click, and whoever drives the selection by keys calls Submit. One
// element holds the selection at a time; selecting another deselects it
// first. While selected it gets OnUpdateSelected once a frame. Disabling
// the element gives the selection up.
//
// The hooks are virtual so that buttons built on it answer them; the base
// answers nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"

namespace Engine {

class UISelectable : public Behaviour {
 public:
  void Select();
  void Deselect();
  void Submit() { OnSubmit(); }
  bool IsSelected() const { return selected_.Get() == this; }
  // The element holding the selection, or null.
  static UISelectable* Selected() { return selected_.Get(); }

  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnUpdateSelected() {}
  virtual void OnSubmit() {}
  virtual void OnPointerClick() {}

 protected:
  UISelectable() = default;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Pressed();
  void Clicked();

  static inline Handle<UISelectable> selected_;

 public:
  static inline RunWide runWide_{selected_};
};

}  // namespace Engine
