/*
 * Adds, drops and makes room for entries in the key index. Capacity stays at three quarters of the
 * slots, so growth happens before the insertion that would pass it.
 */
#include "data/properties/PropertyIndex.h"

#include <algorithm>

namespace Orvandel::Data {

namespace {
constexpr size_t kFirstSlotCount = 16;
}

bool PropertyIndex::TryEmplace(PropertyData* record, PropertyData*& present) {
  // Must precede the probe: growing rebuilds the table, and a slot reference taken earlier would
  // be stale.
  if (size_ + 1 > Capacity()) Reserve(size_ + 1);
  const std::string_view key = record->Key();
  const size_t hash = Hash(key);
  Slot& slot = slots_[SlotOf(key, hash)];
  if (slot.record) {
    present = slot.record;
    return false;
  }
  slot = {hash, record};
  ++size_;
  present = record;
  return true;
}

void PropertyIndex::Erase(std::string_view key) {
  if (size_ == 0) return;
  const size_t slot = SlotOf(key, Hash(key));
  if (!slots_[slot].InUse()) return;
  --size_;
  slots_.EraseAt(slot);
}

void PropertyIndex::Clear() {
  slots_.Clear();
  size_ = 0;
}

void PropertyIndex::Reserve(size_t count) {
  // Doubles from the current size: 16 slots hold 12, so a count of 13 gives 32, which hold 24.
  size_t slotCount = std::max(kFirstSlotCount, slots_.SlotCount());
  // At most three quarters full.
  while (slotCount - slotCount / 4 < count) slotCount *= 2;
  if (slotCount != slots_.SlotCount()) slots_.Rebuild(slotCount);
}

}  // namespace Orvandel::Data
