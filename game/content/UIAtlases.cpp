#include "game/content/UIAtlases.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/logging/Log.h"
#include "engine/json/JsonEvents.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {

namespace {

// Takes what an atlas needs straight from the reader's events, without the
// value tree, which cost more than the sizes read from it. A key given twice
// keeps its last value, as in a read tree.
class AtlasReader final : public Engine::JsonEvents {
 public:
  struct Entry {
    bool isObject = false;
    bool hasName = false;  // a text "name"
    std::string name;
    float width = 0;  // 0 unless a number
    float height = 0;
    bool hasPicture = false;
    bool pictureIsText = false;
    std::string picture;
  };

  bool rootIsObject = false;
  bool hasCollection = false;
  bool collectionIsText = false;
  std::string collection;
  bool hasSprites = false;
  bool spritesIsList = false;
  std::vector<Entry> sprites;

  bool Null() override { return Value(Kind::Other, nullptr, {}); }
  bool Bool(bool) override { return Value(Kind::Other, nullptr, {}); }
  bool Number(std::string_view text) override { return Value(Kind::Number, nullptr, text); }
  bool String(std::string& text) override { return Value(Kind::Text, &text, {}); }
  bool Key(std::string& key) override {
    if (depth_ == 1 && rootIsObject)
      rootKey_ = key == "collection" ? RootKey::Collection : key == "sprites" ? RootKey::Sprites : RootKey::Other;
    else if (depth_ == 3 && InSpriteObject())
      spriteKey_ = key == "name"     ? SpriteKey::Name
                   : key == "width"  ? SpriteKey::Width
                   : key == "height" ? SpriteKey::Height
                   : key == "picture" ? SpriteKey::Picture
                                      : SpriteKey::Other;
    return true;
  }
  bool BeginObject() override { return Value(Kind::Object, nullptr, {}) && Open(); }
  bool EndObject() override { return Close(); }
  bool BeginArray() override { return Value(Kind::List, nullptr, {}) && Open(); }
  bool EndArray() override { return Close(); }

 private:
  enum class Kind { Other, Number, Text, Object, List };
  enum class RootKey { Other, Collection, Sprites };
  enum class SpriteKey { Other, Name, Width, Height, Picture };

  bool Open() {
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  bool InSpriteList() const { return rootIsObject && rootKey_ == RootKey::Sprites && spritesIsList; }
  bool InSpriteObject() const { return InSpriteList() && !sprites.empty() && sprites.back().isObject; }

  // What JsonValue::AsFloat gives for the reader's number text, 0 for others.
  static float Size(Kind kind, std::string_view text) {
    if (kind != Kind::Number) return 0;
    float value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size() ? value : 0;
  }

  // Every value, where it starts; depth_ counts the lists and objects around it.
  bool Value(Kind kind, std::string* text, std::string_view number) {
    if (depth_ == 0) {
      rootIsObject = kind == Kind::Object;
    } else if (depth_ == 1 && rootIsObject) {
      if (rootKey_ == RootKey::Collection) {
        hasCollection = true;
        collectionIsText = kind == Kind::Text;
        collection = text ? std::move(*text) : std::string();
      } else if (rootKey_ == RootKey::Sprites) {
        hasSprites = true;
        spritesIsList = kind == Kind::List;
        sprites.clear();
      }
    } else if (depth_ == 2 && InSpriteList()) {
      sprites.emplace_back().isObject = kind == Kind::Object;
    } else if (depth_ == 3 && InSpriteObject()) {
      Entry& entry = sprites.back();
      switch (spriteKey_) {
        case SpriteKey::Name:
          entry.hasName = kind == Kind::Text;
          entry.name = text ? std::move(*text) : std::string();
          break;
        case SpriteKey::Width: entry.width = Size(kind, number); break;
        case SpriteKey::Height: entry.height = Size(kind, number); break;
        case SpriteKey::Picture:
          entry.hasPicture = true;
          entry.pictureIsText = kind == Kind::Text;
          entry.picture = text ? std::move(*text) : std::string();
          break;
        case SpriteKey::Other: break;
      }
    }
    return true;
  }

  size_t depth_ = 0;
  RootKey rootKey_ = RootKey::Other;
  SpriteKey spriteKey_ = SpriteKey::Other;
};

// A shared picture is a relative path that stays under resources/Sprites/.
bool IsPicturePath(const AtlasReader::Entry& sprite) {
  if (!sprite.pictureIsText || sprite.picture.empty()) return false;
  const std::string_view path = sprite.picture;
  if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<Engine::SpriteCollection> ParseUIAtlas(std::string_view text, std::string& error) {
  AtlasReader atlas;
  const Engine::JsonScanResult read = Engine::JsonReader::Scan(text, atlas);
  if (!read) {
    error = read.error;
    return nullptr;
  }
  if (!atlas.hasCollection || !atlas.collectionIsText || atlas.collection.empty()) {
    error = "\"collection\" must be a non-empty text";
    return nullptr;
  }
  if (!atlas.hasSprites || !atlas.spritesIsList) {
    error = "\"sprites\" must be a list";
    return nullptr;
  }
  std::vector<Engine::SpriteDefinition> definitions;
  definitions.reserve(atlas.sprites.size());
  // The names as the reader holds them, which outlives this loop.
  std::unordered_set<std::string_view> seen;
  seen.reserve(atlas.sprites.size());
  for (AtlasReader::Entry& sprite : atlas.sprites) {
    if (!sprite.hasName || sprite.name.empty()) {
      error = "a sprite has no name";
      return nullptr;
    }
    if (!seen.insert(sprite.name).second) {
      error = "sprite \"" + sprite.name + "\" appears twice";
      return nullptr;
    }
    if (!(sprite.width > 0) || !(sprite.height > 0)) {
      error = "sprite \"" + sprite.name + "\" needs a width and height above 0";
      return nullptr;
    }
    if (sprite.hasPicture && !IsPicturePath(sprite)) {
      error = "sprite \"" + sprite.name + "\" needs a picture path inside the sprites folder";
      return nullptr;
    }
  }
  // Only once every name is checked: the set looks at them where they are.
  for (AtlasReader::Entry& sprite : atlas.sprites) {
    definitions.push_back(Engine::SpriteDefinition::Centered(std::move(sprite.name), sprite.width, sprite.height));
    definitions.back().picture = std::move(sprite.picture);
  }
  return std::make_shared<Engine::SpriteCollection>(std::move(atlas.collection), std::move(definitions));
}

namespace {

// The file as the folder listed it, wherever resources point by the time
// the atlas is first asked for.
// Runs on the collection's first lookup, so a refused file is logged then,
// not at start.
std::shared_ptr<const Engine::SpriteCollection> LoadUIAtlas(const std::string& name, const std::filesystem::path& file) {
  const std::string path = std::string(kUIAtlasFolder) + "/" + name;
  std::string error;
  const auto text = Engine::Resources::LoadFile(file);
  auto collection = text ? ParseUIAtlas(*text, error) : nullptr;
  // The file's name is how the collection is found before it is read.
  if (collection && collection->Name() != name) {
    error = "it holds the collection \"" + collection->Name() + "\", not \"" + name + "\"";
    collection = nullptr;
  }
  if (!collection) ::Orvandel::Log::Error("The UI atlas " + path + " is refused (" + (text ? error : "unreadable") + ")");
  return collection;
}

}  // namespace

int RegisterUIAtlases() {
  const std::filesystem::path folder = Engine::Resources::Root() / kUIAtlasFolder;
  std::error_code ec;
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.emplace_back(entry.path().stem().string(), entry.path());
  if (ec) {
    ::Orvandel::Log::Error("The UI atlases folder " + folder.string() + " cannot be read: " + ec.message());
    return 0;
  }
  std::sort(files.begin(), files.end());
  // Only the names now: a start draws from few of the atlases, and each is
  // read and checked when first asked for.
  for (auto& [name, file] : files)
    Engine::SpriteCollection::RegisterLoader(name, [name, file = std::move(file)] { return LoadUIAtlas(name, file); });
  return static_cast<int>(files.size());
}

}  // namespace Quenthal
