/*
 * Loads and parses the settings resource anew on every call and returns the text under one key,
 * caching nothing.
 */
#include "sdk/testing/TesterGUISettings.h"

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace PM {

std::string TesterGUISettings::Text(const char* key) {
  const auto text = ::Engine::Resources::LoadText(SettingsResource);
  if (!text) return {};
  const auto read = ::Engine::JsonReader::Parse(*text);
  return read ? read.value[key].AsString() : std::string();
}

}  // namespace PM
