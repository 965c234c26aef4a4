#pragma once
// The SDK's own object templates, registered at start-up beside the game's:
//   "VelmoCamera": the overlay camera, orthographic, one world unit to one
//     screen pixel, seeing layer 31 only and drawn over the game's UI (depth
//     100, under the immediate-mode tester GUI at 1000); it stands far from
//     every other view on that layer. The platform engine makes it when it
//     initialises.
//   "PluginManager/CrossPromo/CrossPromo": the cross-promotion view, three
//     one-unit quads on layer 31 with box colliders and touch-observing
//     colliders: the creative, the close button (nearest) and a black dimmer
//     at alpha 0.7 (farthest). The mechanism makes it.
// Their pictures are the sprite collection "PluginManager": the creative's
// comes at run time, the cross and the dimmer from resources/Sprites/
// PluginManager/.

namespace PM {

class CrossPromoTemplates {
 public:
  static constexpr const char* SpriteCollectionName = "PluginManager";
  static void Register();
  // Forgets them again (a test's own registration, once it ends).
  static void Unregister();
};

}  // namespace PM
