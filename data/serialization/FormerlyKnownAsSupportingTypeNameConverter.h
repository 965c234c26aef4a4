#pragma once
// Type names for the binary serializer: a type is written under its current
// full name and module ("Namespace.Class, Module", without version, culture
// and key parts), cached per type; a written name is resolved through the
// type registry, former names included, so data written under a type's old
// name still reads.

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/serialization/ITypeNameConverter.h"

namespace Orvandel::Serialization {

class FormerlyKnownAsSupportingTypeNameConverter : public ITypeNameConverter {
 public:
  std::string ConvertToTypeName(const TypeInfo* type) override;
  const TypeInfo* ConvertToType(std::string_view typeName) override;

 private:
  std::mutex mutex_;
  std::unordered_map<const TypeInfo*, std::string> typeNameCache_;
};

}  // namespace Orvandel::Serialization
