/*
 * Backs the char16_t branch of ValueToText by appending the unit as UTF-8.
 */
#include "core/reflection/ValueText.h"

#include "engine/text/Utf8.h"

namespace Orvandel {

std::string Utf16UnitToText(char16_t unit) {
  std::string out;
  Engine::Utf8::Append(out, unit);
  return out;
}

}  // namespace Orvandel
