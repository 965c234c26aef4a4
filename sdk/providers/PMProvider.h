#pragma once
// One record of the providers data: the provider's tag, the class the
// registry creates for it, and the parameter keys whose values become its
// ids, in order.

#include <string>
#include <vector>

namespace PM {

struct PMProvider {
  std::string tag;
  std::string className;
  std::vector<std::string> keys;
};

}  // namespace PM
