#include "data/properties/PropertyIndex.h"

#include <algorithm>
#include <utility>

namespace Orvandel::Data {

namespace {
constexpr size_t kFirstSlotCount = 16;
}

bool PropertyIndex::TryEmplace(PropertyData* record, PropertyData*& present) {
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
  const size_t mask = slots_.size() - 1;
  size_t hole = SlotOf(key, Hash(key));
  if (!slots_[hole].record) return;
  --size_;
  // Each later entry of the run whose home is not between the hole and
  // itself moves into the hole, so the run stays unbroken.
  for (size_t i = (hole + 1) & mask; slots_[i].record; i = (i + 1) & mask) {
    const size_t home = slots_[i].hash & mask;
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = Slot{};
}

void PropertyIndex::Clear() {
  slots_.clear();
  size_ = 0;
}

void PropertyIndex::Reserve(size_t count) {
  size_t slotCount = std::max(kFirstSlotCount, slots_.size());
  // At most three quarters full.
  while (slotCount - slotCount / 4 < count) slotCount *= 2;
  if (slotCount != slots_.size()) Rebuild(slotCount);
}

void PropertyIndex::Rebuild(size_t slotCount) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
  const size_t mask = slotCount - 1;
  for (const Slot& slot : old) {
    if (!slot.record) continue;
    size_t i = slot.hash & mask;
    while (slots_[i].record) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace Orvandel::Data
