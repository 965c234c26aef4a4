#pragma once
// An object that carries free-form data beside its declared fields: a tree
// addressed by "/"-separated paths. The JSON object mapper writes fields
// marked as generic objects (and empty object fields) from it.

#include <memory>
#include <string_view>

#include "core/config/PropertyTree.h"

namespace Orvandel::Config {

class IGenericDataProvider {
 public:
  virtual ~IGenericDataProvider() = default;
  // The whole tree; never null.
  virtual std::shared_ptr<PropertyTree> GenericData() = 0;
  // The nested tree at the path; null when a segment is missing.
  virtual std::shared_ptr<PropertyTree> GetGenericData(std::string_view path) = 0;
  // The nested tree at the path, made empty where missing.
  virtual std::shared_ptr<PropertyTree> GetOrCreateGenericData(std::string_view path) = 0;
};

}  // namespace Orvandel::Config
