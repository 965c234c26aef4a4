#include "sdk/config/RemoteConfig.h"

#include <string>
#include <utility>

#include "engine/device/PlayerPrefs.h"
#include "engine/text/NumberParse.h"
#include "sdk/config/PlistLocalConfig.h"
#include "sdk/config/SecureAddress.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

const std::string& RemoteConfig::XmlUrl() {
  if (resolved_) return resolvedUrl_;
  resolved_ = true;
  resolvedUrl_ = configuredUrl_;
  // An empty stored address means "no override", as elsewhere in settings;
  // one that is not https is never fetched in its place.
  auto takes = [](const std::string& stored) {
    if (!stored.empty() && !IsHttpsAddress(stored))
      QZLogger::Warning("Next-launch config url ignored: " + std::string(HttpsRequiredMessage));
    return IsHttpsAddress(stored);
  };
  if (std::string lasting = Engine::PlayerPrefs::GetString(PlistLocalConfig::NextStartKey); takes(lasting)) {
    resolvedUrl_ = std::move(lasting);
  }
  if (Engine::PlayerPrefs::HasKey(PlistLocalConfig::SingleStartKey)) {
    if (std::string once = Engine::PlayerPrefs::GetString(PlistLocalConfig::SingleStartKey); takes(once)) {
      resolvedUrl_ = std::move(once);
    }
    // Written at once: a document that breaks the start must not be
    // loaded again on the next launch.
    Engine::PlayerPrefs::DeleteKey(PlistLocalConfig::SingleStartKey);
    Engine::PlayerPrefs::Save();
  }
  return resolvedUrl_;
}

void RemoteConfig::ApplyNewConfig(const Document& document) {
  auto value = [&](const char* key) {
    const auto it = document.find(key);
    return it == document.end() ? std::string() : it->second;
  };
  if (value("PM_CP_START_ON") == "FALSE") Engine::PlayerPrefs::SetString("PM_CP_START_ON", "FALSE");
  Engine::PlayerPrefs::SetString("PM_CP_START_IS_VIDEO", value("PM_CP_START_IS_VIDEO") == "TRUE" ? "TRUE" : "FALSE");
  if (const auto after = Engine::ParseInt(value("PM_CP_AFTER_WHICH_START"))) {
    Engine::PlayerPrefs::SetInt("PM_CP_AFTER_WHICH_START", *after);
  }
  const bool first = !firstApplied_;
  firstApplied_ = true;
  if (first && document.contains("PM_CROSS_PROMO_CONFIG") &&
      value("PM_CROSS_PROMO_CONFIG") == Engine::PlayerPrefs::GetString("PM_CP_CONF")) {
    TryShowFirstCrossPromo();
  }
}

}  // namespace PM
