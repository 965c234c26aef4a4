#pragma once
// Registration of property handle types. A stored record names the concrete
// handle type ("Orvandel.SmartProperty`1[[System.Int32]]") so that its value
// type survives; reading it back needs that type registered, with its one
// stored field "storedValue". The common value types are registered at
// start-up; any other is registered on its first request, and game code that
// stores its own records registers their handle type with its record types,
// before the data service starts.

#include <mutex>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "core/utility/SmartProperty.h"

namespace Orvandel::Data {

class SmartPropertyTypes {
 public:
  static constexpr const char* ModuleName = "Orvandel.Core";

  // The handle type of T, registered under its current name. Registers
  // again when T's own name changed since (a record registered late).
  template <class T>
  static const TypeInfo& Register() {
    static std::mutex lock;
    static std::string registeredName;
    std::lock_guard<std::mutex> guard(lock);
    const std::string name = NameOf(TypeRegistry::Of<T>());
    if (name != registeredName) {
      struct Access : SmartProperty<T> {
        static auto Member() { return &Access::storedValue_; }
      };
      TypeRegistry::Register<SmartProperty<T>>(name)
          .Module(ModuleName)
          .template Implements<ISmartProperty<>>()
          .Field("storedValue", Access::Member(), FieldFlags::NonPublic | FieldFlags::SerializeField);
      registeredName = name;
    }
    return TypeRegistry::Of<SmartProperty<T>>();
  }

  static std::string NameOf(const TypeInfo& valueType) {
    return "Orvandel.SmartProperty`1[[" + valueType.FullName() + "]]";
  }

  // The untyped handle interface and the handles of the value types the
  // framework stores: bool, byte, short, ushort, int, uint, long, float,
  // double, text, and lists of int, long, float and text.
  static void RegisterCommon();
};

}  // namespace Orvandel::Data
