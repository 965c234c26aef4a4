/*
 * Maps types to written names through a locked cache, and written names back to types by a fresh
 * lookup on each call.
 */
#include "data/serialization/FormerlyKnownAsSupportingTypeNameConverter.h"

#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::Serialization {

std::string FormerlyKnownAsSupportingTypeNameConverter::ConvertToTypeName(const TypeInfo* type) {
  if (!type) return {};
  // Held from lookup to insertion; the name leaves as a copy, not as a reference into the map.
  std::lock_guard lock(mutex_);
  const auto cached = typeNameCache_.find(type);
  if (cached != typeNameCache_.end()) return cached->second;
  std::string name = Utility::ReflectionUtility::StripAssemblyDetails(type->QualifiedName());
  typeNameCache_.emplace(type, name);
  return name;
}

const TypeInfo* FormerlyKnownAsSupportingTypeNameConverter::ConvertToType(std::string_view typeName) {
  if (typeName.empty()) return nullptr;
  return Utility::ReflectionUtility::GetTypeIncludingFormerNames(typeName);
}

}  // namespace Orvandel::Serialization
