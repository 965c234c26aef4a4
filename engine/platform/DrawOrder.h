#pragma once
// The order the window draws its items in: farther first (a larger world z),
// equal depths by creation order of the component, and the items of one
// component in the order they were gathered. Both are packed into one
// integer key so the sort compares integers, and the sort is a stable radix
// sort, so gather order breaks the remaining ties.

#include <cstdint>
#include <vector>

namespace Engine {

struct DrawKey {
  uint64_t key;
  uint32_t item;  // the caller's index of the item
};

// Sorts ascending by key: an item of depth z and creation order `order`
// comes before one of a smaller z, or of the same z and a larger order.
// -0 and +0 are the same depth.
uint64_t MakeDrawKey(float z, int order);

// Stable: equal keys keep their order. `scratch` is working room kept by
// the caller so that a sort every frame does not allocate.
void SortDrawKeys(std::vector<DrawKey>& keys, std::vector<DrawKey>& scratch);

}  // namespace Engine
