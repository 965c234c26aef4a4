#include "net/server/requests/LoggedRequestText.h"

#include <array>

namespace OPLUX {

std::string LoggedRequestText(std::string_view text) {
  static constexpr std::array<std::string_view, 2> Secret = {"auth=", "sessid="};
  std::string out;
  out.reserve(text.size());
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    bool hidden = false;
    for (std::string_view key : Secret) {
      if (line.substr(0, key.size()) == key) {
        out.append(key).append("***");
        hidden = true;
        break;
      }
    }
    if (!hidden) out.append(line);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace OPLUX
