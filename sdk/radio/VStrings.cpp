/*
 * Reads the host and web site from the settings resource on first use and keeps them for later
 * calls. An empty member means not read yet, so a host given through SetApiHost beforehand keeps
 * the file from being read for it.
 */
#include "sdk/radio/VStrings.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace BrevundMusicStreaming {

namespace {
// One text of the radio's settings file; empty when the file or the key is missing.
std::string Setting(const char* key) {
  if (const auto text = ::Engine::Resources::LoadText(VStrings::SettingsResource)) {
    const auto read = ::Engine::JsonReader::Parse(*text);
    if (read) return read.value[key].AsString();
  }
  return {};
}

// An empty text in the file counts as missing. The placeholders are not empty, so the caller's
// cached value is then filled and the warning does not repeat on each call.
std::string SettingOr(const char* key, const char* placeholder) {
  std::string value = Setting(key);
  if (value.empty()) {
    ::Engine::Debug::LogWarning(std::string("Radio: no \"") + key + "\" in " + VStrings::SettingsResource +
                                "; the placeholder is used");
    value = placeholder;
  }
  return value;
}
}  // namespace

const std::string& VStrings::ApiHost() {
  if (apiHost_.empty()) apiHost_ = SettingOr("apiHost", PlaceholderHost);
  return apiHost_;
}

const std::string& VStrings::WebSite() {
  if (webSite_.empty()) webSite_ = SettingOr("webSite", PlaceholderWebSite);
  return webSite_;
}

std::string VStrings::BaseUrl() { return "https://" + ApiHost() + "/"; }

}  // namespace BrevundMusicStreaming
