#pragma once
// One recycled view of a ScrollableList: it is told which entry to show, or
// null for none, every time the list moves it to a new row.

#include "app/widgets/list/ListEntry.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class IScrollableElement : public Engine::Behaviour {
 public:
  virtual void DisplayValue(const ListEntryPtr& value) = 0;
};

// A view that also wants to know when a SelectorFrame picks it.
class ISelectableElement {
 public:
  virtual ~ISelectableElement() = default;
  virtual void OnSelect() = 0;
  virtual void OnUnselect() = 0;
};

}  // namespace Quenthal
