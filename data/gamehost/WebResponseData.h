#pragma once

#include <cstdint>
#include <string>

namespace Orvandel::GameHost {

// The last failed game-host exchange.
struct WebResponseData {
  bool isHttpError = false;
  bool isNetworkError = false;
  int64_t responseCode = 0;
  std::string error;
  std::string responseText;
};

}  // namespace Orvandel::GameHost
