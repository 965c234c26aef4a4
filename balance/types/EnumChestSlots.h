#pragma once
// The item slots of an opened chest, in the order its items are rolled; the
// largest chest rolls six.

namespace Quenthal {

enum class EnumChestSlots : int {
  Slot1 = 0,
  Slot2 = 1,
  Slot3 = 2,
  Slot4 = 3,
  Slot5 = 4,
  Slot6 = 5,
};

}  // namespace Quenthal
