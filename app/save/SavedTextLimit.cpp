/*
 * Words the refusal from the size alone: one byte over gives "is 1048577 bytes, above the limit of
 * 1048576".
 */
#include "app/save/SavedTextLimit.h"

#include <fmt/format.h>

namespace Quenthal {

std::string SavedTextLimit::Excess(std::string_view text) {
  return fmt::format("is {} bytes, above the limit of {}", text.size(), MaxBytes);
}

}  // namespace Quenthal
