#pragma once
// The native side of the attribution tracker: opens a tracking link when a
// promoted application is tapped. The desktop has no tracker, so the link
// goes nowhere.

#include <string>

namespace PM {

class PMTrackerBinding {
 public:
  static void PMTryOpenUrl(const std::string& /*url*/) {}
};

}  // namespace PM
