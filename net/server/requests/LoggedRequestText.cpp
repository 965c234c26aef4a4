#include "net/server/requests/LoggedRequestText.h"

#include <array>

namespace OPLUX {

bool IsSecretField(std::string_view name) {
  static constexpr std::array<std::string_view, 2> Secret = {"auth", "sessid"};
  for (std::string_view key : Secret)
    if (name == key) return true;
  return false;
}

std::string LoggedRequestText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos && IsSecretField(line.substr(0, equals)))
      out.append(line.substr(0, equals + 1)).append("***");
    else
      out.append(line);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace OPLUX
