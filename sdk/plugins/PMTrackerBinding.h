#pragma once
// The native tracker binding of the plug-in platform: opens a promoted
// application's tracking address when its creative is clicked. The desktop
// has no native tracker, so the call does nothing here.

#include <string>

namespace PM {

class PMTrackerBinding {
 public:
  static void PMTryOpenUrl(const std::string& /*url*/) {}
};

}  // namespace PM
