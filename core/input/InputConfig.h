#pragma once
// The "inputConfig" section: whether the input service creates the object
// that dispatches input to the user interface.

#include "core/config/ConfigNode.h"

namespace Orvandel::Input {

class InputConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "inputConfig";
  static constexpr const char* DefaultNodeFileName = "Input Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }

  bool createEventSystem = true;
};

}  // namespace Orvandel::Input
