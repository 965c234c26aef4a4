#pragma once
// A writable static property of the core class: its declared type and a
// setter that receives an object of a registered concrete type (or nothing).
// The core class lists its properties once; the initializer writes services
// into them by type.

#include <memory>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {
class IPluginsService;
}

namespace Orvandel::Initialization {

struct CoreProperty {
  std::string name;
  const TypeInfo* type = nullptr;
  // Receives the complete object and its concrete type; null clears the slot.
  std::function<void(const std::shared_ptr<void>& object, const TypeInfo* concrete)> set;

  // A property stored in `slot`, of declared type T.
  template <class T>
  static CoreProperty Of(std::string name, std::shared_ptr<T>& slot) {
    CoreProperty p;
    p.name = std::move(name);
    p.type = &TypeRegistry::Of<T>();
    p.set = [&slot](const std::shared_ptr<void>& object, const TypeInfo* concrete) {
      if (!object || !concrete) {
        slot.reset();
        return;
      }
      void* up = concrete->Upcast(object.get(), TypeRegistry::Of<T>());
      slot = up ? std::shared_ptr<T>(object, static_cast<T*>(up)) : nullptr;
    };
    return p;
  }
};

// The core class as the initializer sees it.
struct CoreClassDescriptor {
  std::string fullName;
  std::string name;
  std::vector<CoreProperty> properties;
  // The plug-ins bridge as the core class holds it (may be empty).
  std::function<IPluginsService*()> plugins;

  const CoreProperty* FindProperty(const TypeInfo& type) const {
    for (const auto& p : properties)
      if (p.type == &type) return &p;
    return nullptr;
  }
};

}  // namespace Orvandel::Initialization
