#pragma once
// The more-games window's application templates, registered at start-up
// beside the SDK's other templates:
//   "PluginManager/VelmoMoreGames/App" + "Landscape" / "Portrait": one list
//     entry, its origin at its centre, IconWidth x IconHeight units (the
//     window's rows are 270 apart): the frame as its first child with the
//     backing, the focus shadow behind it, the application's picture, the
//     title, the "HasApp" and "DontHaveApp" marks and "Stars", whose
//     children 0 to 4 are the empty stars and 5 to 9 the full ones that the
//     rating clips.
//   BuildBannerStrip: the window's banner strip under a parent of its
//     layout, which gets the layout element the strip's height is read from.
// Everything is on the overlay camera's layer; one unit is one screen
// pixel there. The pictures are the sprite collection "PluginManager/
// MoreGames" (resources/Sprites/PluginManager/MoreGames/).

namespace Engine {
class SpriteCollection;
class Transform;
}  // namespace Engine

#include <memory>

namespace PM {

class AppBanner;

class MoreGamesAppTemplates {
 public:
  static constexpr const char* IconTemplatePath = "PluginManager/VelmoMoreGames/App";
  static constexpr const char* LandscapeSuffix = "Landscape";
  static constexpr const char* PortraitSuffix = "Portrait";
  static constexpr const char* SpriteCollectionName = "PluginManager/MoreGames";

  // The collection of every picture of the window: "frame", "hasApp",
  // "dontHaveApp", "starEmpty", "starFull", "shadow", "close", "dimmer";
  // unit quads, centred, that a sprite's own scale sizes.
  static std::shared_ptr<const ::Engine::SpriteCollection> Collection();

  // Sizes of a list entry in each orientation.
  static float IconWidth(bool landscape) { return landscape ? 300.0f : 330.0f; }
  static float IconHeight(bool landscape) { return landscape ? 250.0f : 260.0f; }

  // The strip, `width` units wide, hanging from the parent's origin (its
  // top centre), collapsed until its first picture shows.
  static AppBanner* BuildBannerStrip(::Engine::Transform* parent, float width);

  static void Register();
  // Forgets them again (a test's own registration, once it ends).
  static void Unregister();
};

}  // namespace PM
