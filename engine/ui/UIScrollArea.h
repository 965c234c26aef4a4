#pragma once
// A scrollable list: a content container moved inside a visible area along
// one axis. Value runs from 0 (start: top of a vertical list, left of a
// horizontal one) to 1 (end); the content moves by Value x (ContentLength -
// VisibleAreaLength) local units, up for a vertical list and left for a
// horizontal one. Dragging a pointer held on the background item (or on a
// child item of it) scrolls the list with the finger; once the finger has
// moved 10 pixels the press leaves the child, which then gets no click.
//
// Value and SetValue are a plain getter/setter pair, so a tween can drive
// them. OnScroll is raised whenever the value changes, except through
// SetValueWithoutEvent.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Engine {

class UIItem;

class UIScrollArea final : public Behaviour {
 public:
  enum class Axes { XAxis, YAxis };

  Handle<Transform> contentContainer;
  Handle<UIItem> backgroundUIItem;
  Axes scrollAxes = Axes::YAxis;
  bool allowSwipeScrolling = true;

  float Value() const { return value_; }
  // Clamped to 0..1 (NaN reads as 0); raises OnScroll when it changed.
  void SetValue(float value);
  void SetValueWithoutEvent(float value);

  float ContentLength() const { return contentLength_; }
  void SetContentLength(float length);
  float VisibleAreaLength() const { return visibleAreaLength_; }
  void SetVisibleAreaLength(float length);

  // The extent, along the scroll axis, of the sprites and hit areas under the
  // content container, in the container's local units.
  float MeasureContentLength() const;

  bool IsDragging() const { return dragging_; }

  Event<UIScrollArea*> OnScroll;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BackgroundDown();
  void BackgroundRelease();
  bool Store(float value);
  void ApplyPosition();

  float value_ = 0;
  float contentLength_ = 1;
  float visibleAreaLength_ = 1;
  static constexpr float kSwipeThresholdPixels = 10;
  bool dragging_ = false;
  bool swiping_ = false;
  float dragStartValue_ = 0;
  Handle<UIItem> subscribedItem_;
};

}  // namespace Engine
