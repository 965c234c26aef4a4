#pragma once
// The more-games window's canvas templates, registered at start-up beside
// the SDK's other templates:
//   "PluginManager/VelmoMoreGames/VelmoMoreGamesCanvas" + "Landscape" /
//     "Portrait": the window, 1080 units on the screen's shorter side (the
//     list's constants are made for that), seen by a camera
//     of its own (the canvas) on the overlay camera's layer, far from every
//     other view there and drawn over the game's UI, under the overlay
//     camera: a full-screen dimmer, the window's input catcher (its event
//     system) in front of it, the banner strip hanging from the top, the
//     "MORE GAMES" title, the scrolling list and the close button in the
//     top right corner. The canvas object's layout holds the canvas
//     rectangle, centred on its origin.
// While registered they fill the platform engine's more-games window hook,
// since the window can only be made from them. The pictures are the
// sprite collection "PluginManager/MoreGames" (its "close" and "dimmer").

namespace PM {

class MoreGamesTemplates {
 public:
  static constexpr const char* LandscapeSuffix = "Landscape";
  static constexpr const char* PortraitSuffix = "Portrait";
  // Drawn over the game's UI (10) and under the overlay camera (100), so
  // that a cross-promotion interstitial still comes on top.
  static constexpr float CanvasDepth = 90;

  static void Register();
  // Forgets them again (a test's own registration, once it ends).
  static void Unregister();
};

}  // namespace PM
