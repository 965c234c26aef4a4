#pragma once
// What every plug-in manager provider is: a component the registry creates
// by class name and starts with its parent and ids (the values of the
// parameters its record names). A provider raises FalseBackFromBackgroundEvent
// when its own screen will send the application through the background, so
// that the next resume is not taken for a return from it.

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class Transform;
}

namespace PM {

class IProvider {
 public:
  virtual ~IProvider() = default;
  virtual ::Engine::Event<>& FalseBackFromBackgroundEvent() = 0;
  virtual bool IsProviderEnable() const = 0;
  virtual void SetIsProviderEnable(bool enable) = 0;
  virtual std::string PluginVersion() const = 0;
  virtual void SetPluginVersion(std::string version) = 0;
  virtual void Initialize(::Engine::Transform* parent, const std::vector<std::string>& ids) = 0;
};

}  // namespace PM
