#pragma once
// Small tools the whole radio uses: a timestamp for the ad networks' cache
// busters, an in-place list shuffle on one shared generator, seeded from
// the clock when first used, and an XML reader for the ad networks' replies.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/RandomStream.h"

namespace BrevundMusicStreaming {

class XmlForm;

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

  // Reads an XML text into a T, whose XML form XmlFormOf(const T*) gives
  // (sdk/radio/XmlForm.h). Nothing when the text is not well-formed, breaks
  // the reader's limits, has another root element, or gives an integer or
  // boolean attribute a text of another kind; that last fault is logged
  // "EXC: " with where the reader stood.
  template <class T>
  static std::optional<T> Deserialize(std::string_view xml) {
    std::optional<T> value(std::in_place);
    if (!Deserialize(xml, &*value, XmlFormOf(static_cast<const T*>(nullptr)))) value.reset();
    return value;
  }
  static bool Deserialize(std::string_view xml, void* object, const XmlForm& form);
};

}  // namespace BrevundMusicStreaming
