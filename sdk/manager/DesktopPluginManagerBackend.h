#pragma once
// The plug-in manager on the desktop, where there are no platform plug-ins:
// ready as soon as it is started, with no remote or local parameters (every
// key answers "", as the module core's plug-ins bridge does) and no ads to
// cache.

#include "sdk/manager/IPluginManagerBackend.h"

namespace PM {

class DesktopPluginManagerBackend : public IPluginManagerBackend {
 public:
  void Start() override;
  bool IsStarted() const override { return started_; }
  bool IsReady() const override { return started_; }
  std::string GetRemoteParameter(std::string_view) override { return {}; }
  std::string GetLocalParameter(const std::string&) override { return {}; }
  void CacheAdWithVariant(const std::string& adVariant) override;

 private:
  bool started_ = false;
};

}  // namespace PM
