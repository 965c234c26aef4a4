/*
 * Answers the downloader from the device preferences, the data service, the plug-in configuration
 * and plain fields. A service or parameter that is absent leads to a default instead of an error,
 * so the questions can be asked before the services are up. The remote parameters all pass through
 * Text, which settles the A/B variant and absence, and each reader then interprets the string in
 * its own way.
 */
#include "core/assets/download/NeighbourDefaults.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "data/IDataService.h"
#include "engine/device/PlayerPrefs.h"

namespace DownloadAssetsManagerSpace {

int32_t PreferencesSaveLoadManager::GetInt(const std::string& key, int32_t defaultValue, bool) {
  return ::Engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PreferencesSaveLoadManager::SetInt(const std::string& key, int32_t value, bool) {
  ::Engine::PlayerPrefs::SetInt(key, value);
}

int32_t PreferencesSaveLoadManager::GetIntFromCore(const std::string& key, int32_t defaultValue) {
  // Decided before the data service is touched, so offline mode works without one.
  if (offlineGameMode) return ::Engine::PlayerPrefs::GetInt(key, defaultValue);
  auto* data = ::Orvandel::Core::Data();
  if (!data || !data->IsInitialized()) return defaultValue;
  const std::string cloud = data->DefaultCloudContainerKey();
  // The container is looked up before the property is requested, so an unusable container yields
  // the caller's default.
  if (cloud.empty() || !data->HasContainer(cloud)) return defaultValue;
  auto property = data->GetProperty<int32_t>(key, defaultValue, cloud);
  return property ? property->Value() : defaultValue;
}

std::optional<std::string> PluginsRemoteParameters::Text(const std::string& key) {
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* config = plugins ? plugins->Config() : nullptr;
  if (!config) return std::nullopt;
  if (useVariantB) {
    std::string variant = config->GetParameter(key + VariantSuffix, "");
    // An empty variant falls through to the plain key. For group B, "_GAME_HOLIDAYS_TYPE___B" is
    // tried first, then "_GAME_HOLIDAYS_TYPE".
    if (!variant.empty()) return variant;
  }
  std::string text = config->GetParameter(key, "");
  // Empty text counts as absent, which is what brings the callers' defaults into play.
  if (text.empty()) return std::nullopt;
  return text;
}

int32_t PluginsRemoteParameters::GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) {
  auto text = Text(key);
  if (!text) return defaultValue;
  std::string_view digits = *text;
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
  // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be a number that fits: " +25 " gives 25, while "25x", "2.5", blank text
  // and 3000000000 give the default.
  if (error != std::errc() || end != digits.data() + digits.size()) return defaultValue;
  return value;
}

HolidaysType PluginsRemoteParameters::HOLIDAYS_TYPE() {
  switch (GET_REMOTE_PARAMETER_INT(HolidaysTypeKey, 0)) {
    case 1: return HolidaysType::christmas;
    case 2: return HolidaysType::easter;
    // Numbers without a holiday of their own count as none, the same as a missing parameter.
    default: return HolidaysType::none;
  }
}

bool PluginsRemoteParameters::CHRISTMAS_MENU() {
  auto text = Text(ChristmasMenuKey);
  if (!text) return false;
  std::string lower = *text;
  // Taking the character as unsigned keeps tolower from receiving a negative value. Spaces are not
  // trimmed, so "TRUE" is true but " true" is false.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "1";
}

std::string PluginsRemoteParameters::SPECIAL_OFFER_EVENT_PARAMS() {
  // The default text has iterator -1, so without a server value no special-offer bundle is chosen.
  return Text(SpecialOfferEventParamsKey).value_or(DefaultSpecialOfferEventParams);
}

int32_t StoryProgress::LastPassedLevelMain_ForRewards() {
  // Taking the highest keeps the result from dropping when one value does: lastPassedLevelMain 3
  // with lastResetValue 12 still gives 12.
  return std::max({lastSmallResetValue, lastResetValue, lastPassedLevelMain, minimumRewardLevel});
}

}  // namespace DownloadAssetsManagerSpace
