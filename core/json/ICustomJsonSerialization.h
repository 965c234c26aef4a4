#pragma once
// An object that maps itself to and from a property tree; the mapper then
// uses only these two operations for it.

#include <memory>

#include "core/config/PropertyTree.h"

namespace Orvandel::Serialization::Json {

class ICustomJsonSerialization {
 public:
  virtual ~ICustomJsonSerialization() = default;
  virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
  virtual void Deserialize(const std::shared_ptr<PropertyTree>& tree) = 0;
};

}  // namespace Orvandel::Serialization::Json
