#pragma once
// What a test's fake puts in neighbour slots: each entry holds its slot
// until the fake ends, when the slot goes back to what it held before.

#include <memory>
#include <utility>
#include <vector>

#include "config/NeighbourSlot.h"

namespace Quenthal::Testing {

class SlotFills {
 protected:
  template <class Signature, class F>
  void Fill(NeighbourSlot<Signature>& slot, F call) {
    held_.push_back(std::make_shared<NeighbourEntry<Signature>>(slot, std::move(call)));
  }
  // Holds the slot empty, as a missing manager leaves it.
  template <class Signature>
  void Leave(NeighbourSlot<Signature>& slot) {
    held_.push_back(std::make_shared<NeighbourEntry<Signature>>(slot, nullptr));
  }

 private:
  std::vector<std::shared_ptr<void>> held_;
};

}  // namespace Quenthal::Testing
