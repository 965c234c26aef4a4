#include "data/properties/SmartPropertyTypes.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Orvandel::Data {

uint64_t SmartPropertyTypes::Refresh(const TypeInfo& valueType, const TypeInfo& handle,
                                     void (*describe)(const std::string&)) {
  static std::mutex lock;
  std::lock_guard guard(lock);
  for (int attempt = 0;; ++attempt) {
    // Read before the check: a registration made during it shows as a newer
    // generation, and the next request checks again.
    const uint64_t seen = TypeRegistry::Generation();
    const std::string name = NameOf(valueType);
    if ((handle.IsRegistered() && handle.FullName() == name) || attempt == 2) return seen;
    describe(name);
  }
}

void SmartPropertyTypes::RegisterCommon() {
  TypeRegistry::Register<ISmartProperty<>>("Orvandel.ISmartProperty").Module(ModuleName).Interface();
  RegisterScalars();
  RegisterLists();
}

void SmartPropertyTypes::RegisterScalars() {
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
}

}  // namespace Orvandel::Data
