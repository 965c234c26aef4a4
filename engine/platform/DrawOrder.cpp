#include "engine/platform/DrawOrder.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

namespace Engine {

uint64_t MakeDrawKey(float z, int order) {
  if (z == 0) z = 0;  // -0 draws as +0
  // Float bits to an unsigned integer that grows with the value, then
  // inverted: farther (larger z) first.
  const uint32_t bits = std::bit_cast<uint32_t>(z);
  const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
  const uint32_t depth = ~ascending;
  const uint32_t creation = static_cast<uint32_t>(order) ^ 0x80000000u;
  return (static_cast<uint64_t>(depth) << 32) | creation;
}

void SortDrawKeys(std::vector<DrawKey>& keys, std::vector<DrawKey>& scratch) {
  const size_t n = keys.size();
  if (n < 2) return;
  // One pass per byte of the key, least significant first; a byte that is
  // the same in every key is skipped. The counts of all bytes come from one
  // read of the keys.
  constexpr int kBytes = 8;
  std::array<std::array<uint32_t, 256>, kBytes> counts{};
  for (const DrawKey& k : keys)
    for (int b = 0; b < kBytes; ++b) ++counts[b][(k.key >> (8 * b)) & 0xFF];
  scratch.resize(n);
  DrawKey* from = keys.data();
  DrawKey* to = scratch.data();
  for (int b = 0; b < kBytes; ++b) {
    std::array<uint32_t, 256>& count = counts[b];
    if (count[(from[0].key >> (8 * b)) & 0xFF] == n) continue;
    uint32_t offset = 0;
    for (uint32_t& c : count) {
      const uint32_t here = c;
      c = offset;
      offset += here;
    }
    for (size_t i = 0; i < n; ++i) to[count[(from[i].key >> (8 * b)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys.data()) keys.swap(scratch);
}

}  // namespace Engine
