#pragma once
// The attribution provider on the desktop: there is no attribution service,
// so it counts as started from its creation and hands each event to an
// output, by default the log ("AppsFlyer event <name> <values as JSON>").

#include <string>

#include "engine/core/StdFunction.h"
#include "sdk/providers/IAppsFlyerBackend.h"

namespace PM {

class DesktopAppsFlyerBackend : public IAppsFlyerBackend {
 public:
  using Output = std::function<void(const std::string& eventName, const PropertyMap& values)>;

  // An empty output writes to the log.
  explicit DesktopAppsFlyerBackend(Output output = {});

  bool IsStarted() const override { return true; }
  void LogEvent(const std::string& eventName, const PropertyMap& values) override;

 private:
  Output output_;
};

}  // namespace PM
