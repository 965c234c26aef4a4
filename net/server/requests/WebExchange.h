#pragma once
// How one HTTP post ended, as the game-server transport reads it: whether
// it finished at all (a cancelled one did not), the error text (none on
// success; a time-out or an HTTP error status is an error), the body text
// and the reply's headers.

#include <map>
#include <optional>
#include <string>

namespace OPLUX {

struct WebExchange {
  bool finished = false;
  std::optional<std::string> error;
  std::string text;
  std::map<std::string, std::string> headers;
};

}  // namespace OPLUX
