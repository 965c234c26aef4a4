#pragma once
// The marks a number is written and read with. Stored and sent numbers use
// the invariant culture; texts shown to the player may use the device's
// decimal and group marks, passed explicitly.

#include <string>

namespace Engine {

struct NumberCulture {
  std::string decimal = ".";
  std::string group = ",";

  static const NumberCulture& Invariant() {
    static const NumberCulture invariant{};
    return invariant;
  }
};

}  // namespace Engine
