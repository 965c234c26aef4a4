#pragma once
// The "core.default_pp_screen" section: the addresses and texts of the
// terms and privacy popup. The five texts are string keys of the
// localization service or plain texts.

#include <cstdint>
#include <string>

#include "core/config/ConfigNode.h"

namespace Orvandel::Privacy {

class PrivacyPolicyViewConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "core.default_pp_screen";
  static constexpr const char* DefaultNodeFileName = "Privacy Policy View Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }

  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  int32_t companyIndex = 0;  // not used at run time
  bool pauseGameWhenDisplayingPopup = true;
  std::string popupTitle = "Important Notice";
  std::string popupContent = "I confirm I have read and accept the Privacy Policy and Terms of Service.";
  std::string privacyPolicyButtonLabel = "Privacy Policy";
  std::string termsOfServiceButtonLabel = "Terms of Service";
  std::string acknowledgeButtonLabel = "Accept & Continue";
};

}  // namespace Orvandel::Privacy
