#pragma once
// Properties that the configuration places in a particular container, with
// the converters that bring older stored values up to the current format.

#include <memory>
#include <string>
#include <vector>

namespace Orvandel::Data::Configuration {

class PropertyDefinition {
 public:
  virtual ~PropertyDefinition() = default;
  std::string key;
  // Full type names of converter classes, applied in order; the property's
  // format version is their count.
  std::vector<std::string> converters;
};

class GeneratedPropertyDefinition : public PropertyDefinition {};

// A group of definitions added by a generator.
class GeneratedPropertiesDefinition {
 public:
  std::string generatorId;  // not read from or written to the document
  std::vector<std::shared_ptr<GeneratedPropertyDefinition>> propertiesDefinitions;
};

}  // namespace Orvandel::Data::Configuration
