#pragma once
// The game's sprite collections, one JSON file each under
// resources/UI/atlases/ (format in the README there), registered with the
// engine at start under their file names so sprites find their pictures by
// collection and name. A file is read when its collection is first asked for.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SpriteCollection;
}

namespace Quenthal {

inline constexpr const char* kUIAtlasFolder = "UI/atlases";
inline constexpr const char* kUICollection = "UI";
// What the fight screen draws over the arena.
inline constexpr const char* kFightCollection = "Fight";
// The menus' top bar and the currency gains flying into it.
inline constexpr const char* kHudCollection = "Hud";
// The hub screen: its background and light, buttons and badges.
inline constexpr const char* kHubCollection = "Hub";
// The arenas' scenery and the fight's weather.
inline constexpr const char* kArenasCollection = "Arenas";
// The player's avatar pictures, their frames and badges.
inline constexpr const char* kAvatarsCollection = "Avatars";

// Nothing, with the reason in `error`, when the text breaks a rule.
std::shared_ptr<Engine::SpriteCollection> ParseUIAtlas(std::string_view text, std::string& error);
// Registers every atlas file of the folder by name, unread. A file that is
// refused when first asked for (a broken rule, or a collection named other
// than its file) is logged then, and its name answers what it held before.
// Returns how many files were registered.
int RegisterUIAtlases();

}  // namespace Quenthal
