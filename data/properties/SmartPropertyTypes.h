#pragma once
// Registration of property handle types. A stored record names the concrete
// handle type ("Orvandel.SmartProperty`1[[System.Int32]]") so that its value
// type survives; reading it back needs that type registered, with its one
// stored field "storedValue". The common value types are registered at
// start-up; any other is registered on its first request, and game code that
// stores its own records registers their handle type with its record types,
// before the data service starts.
//
// Every typed property request asks for its handle type, so the question is
// answered from one comparison with the registry's generation: the name is
// built and compared again only after some registration changed (a record
// registered late, a registration taken back, a core restart registering
// everything anew).

#include <atomic>
#include <cstdint>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "core/utility/SmartProperty.h"

namespace Orvandel::Data {

class SmartPropertyTypes {
 public:
  static constexpr const char* ModuleName = "Orvandel.Core";

  // The handle type of T, registered under its current name. Registers
  // again when T's own name changed since (a record registered late) or
  // when the registration was taken back.
  template <class T>
  static const TypeInfo& Register() {
    // Held here: the registry's own look-up is a call on every request.
    static const TypeInfo& handle = TypeRegistry::Of<SmartProperty<T>>();
    static std::atomic<uint64_t> checkedAt{0};
    if (checkedAt.load(std::memory_order_acquire) != TypeRegistry::Generation())
      checkedAt.store(RefreshOf<T>(handle), std::memory_order_release);
    return handle;
  }

  static std::string NameOf(const TypeInfo& valueType) {
    return "Orvandel.SmartProperty`1[[" + valueType.FullName() + "]]";
  }

  // The untyped handle interface and the handles of the value types the
  // framework stores: bool, byte, short, ushort, int, uint, long, float,
  // double, text, and lists of int, long, float and text.
  static void RegisterCommon();

 private:
  template <class T>
  static void Describe(const std::string& name) {
    struct Access : SmartProperty<T> {
      static auto Member() { return &Access::storedValue_; }
    };
    TypeRegistry::Register<SmartProperty<T>>(name)
        .Module(ModuleName)
        .template Implements<ISmartProperty<>>()
        .Field("storedValue", Access::Member(), FieldFlags::NonPublic | FieldFlags::SerializeField);
  }
  // Apart from Register, so that what every request runs stays small
  // enough to be inlined.
  template <class T>
  static uint64_t RefreshOf(const TypeInfo& handle) {
    return Refresh(TypeRegistry::Of<T>(), handle, &Describe<T>);
  }
  // Registers the handle type when its registration is missing or names
  // another value type name; returns the registry generation the answer
  // holds for.
  static uint64_t Refresh(const TypeInfo& valueType, const TypeInfo& handle, void (*describe)(const std::string&));
  static void RegisterScalars();
  static void RegisterLists();
};

}  // namespace Orvandel::Data
