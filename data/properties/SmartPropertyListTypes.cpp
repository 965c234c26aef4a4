// The list handles, in a unit of their own: each handle type instantiates
// its whole property class, and one unit for all of them compiles slowly.
#include <cstdint>
#include <string>
#include <vector>

#include "data/properties/SmartPropertyTypes.h"

namespace Orvandel::Data {

void SmartPropertyTypes::RegisterLists() {
  Register<std::vector<int32_t>>();
  Register<std::vector<int64_t>>();
  Register<std::vector<float>>();
  Register<std::vector<std::string>>();
}

}  // namespace Orvandel::Data
