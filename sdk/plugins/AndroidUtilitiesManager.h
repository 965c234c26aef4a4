#pragma once
// The bridge to the platform's utilities plug-in, which opens installed
// applications. The desktop has no other applications to open: OpenApp
// only logs which one was asked for.

#include <string>

namespace PM {

class AndroidUtilitiesManager {
 public:
  static AndroidUtilitiesManager& Instance();
  void OpenApp(const std::string& appId);
};

}  // namespace PM
