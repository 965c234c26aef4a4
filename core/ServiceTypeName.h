#pragma once
#include <string>
#include <typeinfo>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel {

// The registered full name of a C++ type ("Orvandel.Engine.EngineHostService"),
// or its compiler name when it was never registered.
inline std::string ServiceTypeName(const std::type_info& type) {
  if (const TypeInfo* info = TypeRegistry::Find(std::type_index(type)); info && info->IsRegistered())
    return info->FullName();
  return type.name();
}

}  // namespace Orvandel
