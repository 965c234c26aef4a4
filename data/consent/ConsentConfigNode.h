#pragma once
// The "consent" section: which view asks for which kinds, the management
// view and the status store, by class name.

#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "data/consent/ConsentTypes.h"

namespace Orvandel::Privacy {

struct ConsentTypeViewConfiguration {
  ConsentType consentType = ConsentType::None;
  std::string consentViewTypeName;
  bool askForConsentAutomatically = false;
};

class ConsentConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "consent";
  static constexpr const char* DefaultNodeFileName = "Consent Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }

  std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
  std::string consentManagementViewTypeName;
  std::string consentStatusDataTypeName = "Orvandel.Privacy.PreferencesConsentStatusData";

  // Not a field: whether the document has a configuration list at all (an
  // empty list is a configuration; a missing one is not).
  bool hasConsentTypeViewConfigurations = true;
};

}  // namespace Orvandel::Privacy
