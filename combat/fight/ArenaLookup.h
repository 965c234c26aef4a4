#pragma once
// Where an arena's template comes from, for the fight and for the screens
// that show an arena behind their parts: a loaded content bundle's arena
// asset, or a built-in arena by number. Main thread.

#include <cstdint>
#include <optional>
#include <string>

namespace Quenthal::ArenaLookup {

// The template an arena asset of a loaded bundle names. Downloaded text
// may only name a built-in arena template; none when the bundle is not
// loaded, lacks the asset or names anything else.
std::optional<std::string> Bundled(const std::string& bundleID, int32_t environmentID);
// The built-in arena's template by number.
std::string BuiltIn(int32_t environmentID);

}  // namespace Quenthal::ArenaLookup
