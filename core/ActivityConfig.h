/*
 * Holds the one setting ActivityService needs, with a default that serves when the section is
 * missing.
 */
#pragma once
// The "activityConfig" section: the identifier of the activity state.

#include <string>

#include "core/config/ConfigNode.h"

namespace Orvandel {

class ActivityConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "activityConfig";
  static constexpr const char* DefaultNodeFileName = "Activity Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }

  // Compared with the state's Identifier(), so both must match exactly; an empty key stops the
  // state request.
  std::string activityStateKey = "activity";
};

}  // namespace Orvandel
