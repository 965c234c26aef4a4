#pragma once
// What the analytics facade asks of the provider beneath it. The desktop has
// its own (DesktopExponeaBackend); tests install a recording one.

#include <string>

#include "sdk/providers/PropertyMap.h"

namespace PM {

class IExponeaBackend {
 public:
  virtual ~IExponeaBackend() = default;
  virtual void Identify(const std::string& playerId) = 0;
  // The map is read during the call only.
  virtual void TrackEvent(const std::string& eventName, const PropertyMap& properties) = 0;
  // Stores every entry as a customer parameter, replacing by name.
  virtual void UpdateParameters(const PropertyMap& parameters) = 0;
};

}  // namespace PM
