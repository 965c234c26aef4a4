#pragma once
// Readable placeholder names for new guest players: a given name, a space
// and a capital letter ("Iris K"). Used for guests when the client's
// useFakeGuestNames is on.

#include <array>
#include <string>
#include <string_view>

namespace OPLUX {

class NameGenerator {
 public:
  static const std::array<std::string_view, 100> names;

  // A uniform pick of names, a space and a uniform capital letter, drawn
  // from the engine's random stream.
  static std::string GetName();
};

}  // namespace OPLUX
