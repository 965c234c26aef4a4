#include "data/properties/SmartPropertyTypes.h"

#include <cstdint>
#include <vector>

namespace Orvandel::Data {

void SmartPropertyTypes::RegisterCommon() {
  TypeRegistry::Register<ISmartProperty<>>("Orvandel.ISmartProperty").Module(ModuleName).Interface();
  Register<bool>();
  Register<uint8_t>();
  Register<int16_t>();
  Register<uint16_t>();
  Register<int32_t>();
  Register<uint32_t>();
  Register<int64_t>();
  Register<float>();
  Register<double>();
  Register<std::string>();
  Register<std::vector<int32_t>>();
  Register<std::vector<int64_t>>();
  Register<std::vector<float>>();
  Register<std::vector<std::string>>();
}

}  // namespace Orvandel::Data
