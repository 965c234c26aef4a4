/*
 * Converts between region codes and their names through one table indexed by the enum's value.
 */
#include "net/realtime/kit/Region.h"

#include <array>

namespace Orvandel::Networking {

namespace {
// Order must follow the enum: "jp" at index 3 is read as Region::jp.
constexpr std::array<std::string_view, 13> kNames = {"eu", "us",  "asia", "jp", "au", "usw", "sa",
                                                      "cae", "kr", "in",   "ru", "rue", "none"};
static_assert(kNames.size() == static_cast<size_t>(Region::none) + 1, "one name per region");
}  // namespace

Region StringToRegion(std::string_view text) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<Region>(i);
  return Region::none;
}

std::string_view RegionName(Region region) {
  const auto i = static_cast<size_t>(region);
  // A negative value becomes a huge index in the cast, so it too reads "none".
  return i < kNames.size() ? kNames[i] : "none";
}

}  // namespace Orvandel::Networking
