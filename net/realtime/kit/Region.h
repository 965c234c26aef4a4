#pragma once
// The room service's region codes, parsed from their exact names; None is
// no forced region (the kit chooses).

#include <cstdint>
#include <string_view>

namespace Orvandel::Networking {

enum class Region : int32_t { eu, us, asia, jp, au, usw, sa, cae, kr, in, ru, rue, none };

// A text outside the list reads as none.
Region StringToRegion(std::string_view text);
std::string_view RegionName(Region region);

}  // namespace Orvandel::Networking
