#pragma once

#include <string>

namespace Orvandel::GameHost::Configuration {

// A form field added to every game-host request.
struct RequestParameter {
  std::string key;
  std::string value;
};

}  // namespace Orvandel::GameHost::Configuration
