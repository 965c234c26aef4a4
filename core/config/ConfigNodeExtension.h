#pragma once
// The shape of an extension to a configuration section: the section type it
// extends and how it merges its content into a section object. No extension
// exists yet and nothing calls these while the game runs.

#include "core/config/ConfigNode.h"

namespace Orvandel {
class TypeInfo;
}

namespace Orvandel::Config {

class ConfigNodeExtension {
 public:
  virtual ~ConfigNodeExtension() = default;
  virtual const TypeInfo* ExtendedType() const = 0;
  virtual void MergeTo(ConfigNode& node) = 0;
};

}  // namespace Orvandel::Config
