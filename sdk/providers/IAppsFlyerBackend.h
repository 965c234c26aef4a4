#pragma once
// What the attribution facade asks of the provider beneath it. The desktop
// has its own (DesktopAppsFlyerBackend); tests install a recording one.

#include <string>

#include "sdk/providers/PropertyMap.h"

namespace PM {

class IAppsFlyerBackend {
 public:
  virtual ~IAppsFlyerBackend() = default;
  // Whether the provider can send now; the facade queues events until then.
  virtual bool IsStarted() const = 0;
  // The map is read during the call only.
  virtual void LogEvent(const std::string& eventName, const PropertyMap& values) = 0;
};

}  // namespace PM
