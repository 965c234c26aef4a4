#include "net/server/api/URL.h"

namespace OPLUX::API {

std::string_view URLName(URL url) {
  const auto& entries = ::Quenthal::EnumNames<URL>::entries;
  const auto index = static_cast<size_t>(url);
  // Values outside the enumeration come only from a cast; they name nothing.
  return index < entries.size() ? entries[index].name : std::string_view();
}

}  // namespace OPLUX::API
