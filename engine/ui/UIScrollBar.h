#pragma once
// A horizontal slider: a thumb moved along a bar of barLength local units.
// Value runs from 0 (thumb at the bar's left end) to 1 (its right end). A
// finger held on the bar's item puts the thumb under it as it moves. Every
// SetValue is reported through OnValueChange, also one that sets the value
// it already had, so whoever reads the slider hears each position set from
// code as well as by the finger.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class UIItem;

class UIScrollBar final : public Behaviour {
 public:
  Handle<Transform> thumb;
  Handle<UIItem> barItem;
  float barLength = 1;

  float Value() const { return value_; }
  // Clamped to 0..1 (NaN reads as 0).
  void SetValue(float value);

  Event<UIScrollBar*> OnValueChange;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlaceThumb();

  float value_ = 0;
  Handle<UIItem> subscribedItem_;
};

}  // namespace Engine
