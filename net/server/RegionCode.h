#pragma once
// The five server regions of players by their two-letter country code
// ("eu", "asia", "jp", "us", "au"; "none" for the placeholders "--" and
// "ZZ"). The cloud matchmaking and the clan chat use it to tell whether two
// players share a region.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace OPLUX {

class RegionCode {
 public:
  static constexpr const char* NoRegion = "none";

  // 237 entries: ISO 3166-1 alpha-2 codes with the withdrawn CS and AN and
  // the placeholders; Africa, the Middle East, Russia, Turkey and Cyprus
  // count as "asia".
  static const std::map<std::string, std::string, std::less<>>& countryToRegion();

  // The code's region; "none" for a code not listed, also for no code. The
  // look-up is exact: lower-case codes are not listed.
  static std::string GetRegion(std::string_view country = {});
};

}  // namespace OPLUX
