#pragma once
// A name under which a type was stored before it was renamed.

#include <string>

namespace Orvandel::Data::Configuration {

class FormerTypeNameDefinition {
 public:
  std::string typeName;
  std::string formerTypeName;
};

}  // namespace Orvandel::Data::Configuration
