#pragma once
// Testers' choice of the remote parameter document for the next launch:
// kept on the device, once or until cancelled.

#include <string>

namespace PM {

class PlistLocalConfig {
 public:
  static constexpr const char* NextStartKey = "PM_NEW_START_CNF_FOR_TEST";
  static constexpr const char* SingleStartKey = "PM_NEW_SINGLE_START_CNF_FOR_TEST";

  static void SetNewStartConfigForTest(bool onlyOnce, const std::string& address);
  static void CancelNewStartConfigForTest();
};

}  // namespace PM
