#pragma once
// What the item icons read of the chest opening while it is up: the parts
// it grants each item, for the cards that fill from the old count to the
// new one. The chest screen is the current source while it lives (set when
// created, cleared when destroyed); with none the icons show plain counts.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>

#include "combat/records/JsonEntity_Item.h"

namespace Quenthal {

class IChestOpenGains {
 public:
  // The parts granted to this inventory record (the object, not its value);
  // absent when the chest grants it none.
  virtual std::optional<int64_t> GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const = 0;

 protected:
  ~IChestOpenGains() = default;
};

}  // namespace Quenthal
