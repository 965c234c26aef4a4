#pragma once
// The outcome of one web request.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvandel::Web {

struct WebResponse {
  std::optional<std::string> Text;     // the body, nothing when there was none
  std::optional<std::string> message;  // why it failed
  int32_t code = 0;                    // HTTP status, 0 without a reply
  bool success = false;
};

}  // namespace Orvandel::Web
