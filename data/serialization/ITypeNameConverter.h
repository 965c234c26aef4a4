#pragma once
// The binary serializer's hook for type names: the name written for a type,
// and the type a written name stands for.

#include <string>
#include <string_view>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Serialization {

class ITypeNameConverter {
 public:
  virtual ~ITypeNameConverter() = default;
  // The empty text for no type.
  virtual std::string ConvertToTypeName(const TypeInfo* type) = 0;
  // Null when the name stands for no known type.
  virtual const TypeInfo* ConvertToType(std::string_view typeName) = 0;
};

}  // namespace Orvandel::Serialization
