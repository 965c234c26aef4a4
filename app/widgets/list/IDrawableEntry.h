#pragma once
// Entries of a weighted draw and the view that shows one.

#include "app/widgets/list/ListEntry.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class IDrawableEntry : public ListEntry {
 public:
  // The entry's weight in a draw.
  virtual float ChanceToDraw() const = 0;
};

class IDrawingElement : public Engine::Behaviour {
 public:
  virtual void DisplayValue(const IDrawableEntry* value) = 0;
};

}  // namespace Quenthal
