#pragma once
// Brings a stored property handle up by one format step (configured per
// property, by full type name, in the "data" section).

#include <memory>

#include "core/utility/SmartProperty.h"

namespace Orvandel::Data {

class ISmartPropertyConverter {
 public:
  virtual ~ISmartPropertyConverter() = default;
  virtual std::shared_ptr<ISmartProperty<>> ConvertSmartProperty(std::shared_ptr<ISmartProperty<>> property) = 0;
};

}  // namespace Orvandel::Data
