#pragma once
// Small tools the whole radio uses: a timestamp for the ad networks' cache
// busters and an in-place list shuffle on one shared generator, seeded from
// the clock when first used.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random/RandomStream.h"

namespace BrevundMusicStreaming {

class VUtils {
 public:
  // Seconds since 1970-01-01 00:00:00 with fractions, where that start is
  // first taken from UTC into the device's local time: the Unix time minus
  // the device's UTC offset.
  static double GetTimestamp();

  // Fisher-Yates from the back: while n > 1, pick k in 0..n-1, decrease n
  // and swap the items at k and n.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    auto& random = Generator();
    auto n = static_cast<uint32_t>(list.size());
    while (n > 1) {
      const uint32_t k = random.NextBelow(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // The generator every shuffle draws from.
  static ::Engine::RandomStream& Generator();
};

}  // namespace BrevundMusicStreaming
