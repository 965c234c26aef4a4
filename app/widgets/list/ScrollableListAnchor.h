#pragma once
// Pins an object to the row of one list entry, kept between the list's first
// and last slot when the row has scrolled out (a pinned own row, say).

#include "app/widgets/list/ScrollableList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ScrollableListAnchor : public Engine::Behaviour {
 public:
  Engine::Handle<ScrollableList> scrollableList;
  // The object moved; this one's own when left empty.
  Engine::Handle<Engine::Transform> anchoredTransform;
  int index = 0;
  float horizontalPosition = 0;

  virtual float minimumVerticalPosition() const;
  virtual float maximumVerticalPosition() const;

  void SetAt(ScrollableList* list, int entryIndex);
  void SetAt(int entryIndex) { index = entryIndex; }
  void SetPosition(float verticalPosition);
  Engine::Vector3 GetPosition(float verticalPosition) const;

 protected:
  void LateUpdate() override;
};

}  // namespace Quenthal
