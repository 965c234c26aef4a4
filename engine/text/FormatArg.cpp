/*
 * Dispatches on the type held in the variant, so numbers reach FormatNumber in their stored width
 * and signedness, while the format and culture have no effect on the other types.
 */
#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormat.h"

namespace Engine {

std::string FormatArg::ToText(std::string_view format, const NumberCulture& culture) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else return FormatNumber(v, format, culture);
      },
      value_);
}

}  // namespace Engine
