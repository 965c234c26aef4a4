#pragma once
// The marks a number is written and read with. Stored and sent numbers use
// the invariant culture; texts shown to the player may use the device's
// decimal and group marks, passed explicitly.

#include <string>
#include <string_view>

namespace Engine {

struct NumberCulture {
  std::string decimal = ".";
  std::string group = ",";

  static const NumberCulture& Invariant() {
    static const NumberCulture invariant{};
    return invariant;
  }

  // The marks of a language and region ("de-DE", "fr_FR", "en"), from ICU's
  // locale data; the invariant marks for an empty or unknown name.
  static NumberCulture ForLocale(std::string_view name);
};

}  // namespace Engine
