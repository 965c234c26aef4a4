#pragma once
// One storage definition of a container: where its texts live (provider),
// how they are laid out (formatter) and how values are written.

#include <string>

#include "data/SerializationFormat.h"

namespace Orvandel::Data::Configuration {

class DataContainerDefinition {
 public:
  DataContainerDefinition() = default;
  DataContainerDefinition(std::string provider, std::string formatter, SerializationFormat format, bool profiles)
      : providerTypeName(std::move(provider)), formatterTypeName(std::move(formatter)),
        serializationFormat(format), enableProfileSupport(profiles) {}

  std::string providerTypeName;
  std::string formatterTypeName;
  SerializationFormat serializationFormat = SerializationFormat::Binary;
  bool enableProfileSupport = true;
};

}  // namespace Orvandel::Data::Configuration
