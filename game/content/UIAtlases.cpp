#include "game/content/UIAtlases.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {

std::shared_ptr<Engine::SpriteCollection> ParseUIAtlas(std::string_view text, std::string& error) {
  const auto read = Engine::JsonReader::Parse(text);
  if (!read) {
    error = read.error;
    return nullptr;
  }
  const Engine::JsonValue& root = read.value;
  const Engine::JsonValue* name = root.IsObject() ? root.Find("collection") : nullptr;
  if (!name || !name->IsString() || name->AsString().empty()) {
    error = "\"collection\" must be a non-empty text";
    return nullptr;
  }
  const Engine::JsonValue* sprites = root.Find("sprites");
  if (!sprites || !sprites->IsArray()) {
    error = "\"sprites\" must be a list";
    return nullptr;
  }
  std::vector<Engine::SpriteDefinition> definitions;
  definitions.reserve(sprites->Items().size());
  // The names as the read document holds them, which outlives this loop.
  std::unordered_set<std::string_view> seen;
  seen.reserve(sprites->Items().size());
  for (const auto& sprite : sprites->Items()) {
    const Engine::JsonValue* spriteName = sprite.IsObject() ? sprite.Find("name") : nullptr;
    const Engine::JsonValue* width = sprite.IsObject() ? sprite.Find("width") : nullptr;
    const Engine::JsonValue* height = sprite.IsObject() ? sprite.Find("height") : nullptr;
    const std::string_view n = spriteName ? spriteName->GetString().value_or(std::string_view()) : std::string_view();
    if (n.empty()) {
      error = "a sprite has no name";
      return nullptr;
    }
    if (!seen.insert(n).second) {
      error = "sprite \"" + std::string(n) + "\" appears twice";
      return nullptr;
    }
    const float w = width && width->IsNumber() ? width->AsFloat() : 0;
    const float h = height && height->IsNumber() ? height->AsFloat() : 0;
    if (!(w > 0) || !(h > 0)) {
      error = "sprite \"" + std::string(n) + "\" needs a width and height above 0";
      return nullptr;
    }
    definitions.push_back(Engine::SpriteDefinition::Centered(std::string(n), w, h));
  }
  return std::make_shared<Engine::SpriteCollection>(name->AsString(), std::move(definitions));
}

int RegisterUIAtlases() {
  const std::filesystem::path folder = Engine::Resources::Root() / kUIAtlasFolder;
  std::error_code ec;
  std::vector<std::string> stems;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
  if (ec) {
    ::Orvandel::Log::Error("The UI atlases folder " + folder.string() + " cannot be read: " + ec.message());
    return 0;
  }
  std::sort(stems.begin(), stems.end());
  int registered = 0;
  for (const auto& stem : stems) {
    const std::string path = std::string(kUIAtlasFolder) + "/" + stem;
    std::string error;
    auto text = Engine::Resources::LoadText(path);
    auto collection = text ? ParseUIAtlas(*text, error) : nullptr;
    if (!collection) {
      ::Orvandel::Log::Error("The UI atlas " + path + " is refused (" + (text ? error : "unreadable") + ")");
      continue;
    }
    Engine::SpriteCollection::Register(std::move(collection));
    ++registered;
  }
  return registered;
}

}  // namespace Quenthal
