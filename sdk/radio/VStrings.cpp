#include "sdk/radio/VStrings.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace BrevundMusicStreaming {

const std::string& VStrings::ApiHost() {
  if (!apiHost_.empty()) return apiHost_;
  std::string host;
  if (const auto text = ::Engine::Resources::LoadText(SettingsResource)) {
    const auto read = ::Engine::JsonReader::Parse(*text);
    if (read) host = read.value["apiHost"].AsString();
  }
  if (host.empty()) {
    ::Engine::Debug::LogWarning(std::string("Radio: no \"apiHost\" in ") + SettingsResource + "; the placeholder host is used");
    host = PlaceholderHost;
  }
  apiHost_ = std::move(host);
  return apiHost_;
}

std::string VStrings::BaseUrl() { return "https://" + ApiHost() + "/"; }

}  // namespace BrevundMusicStreaming
