#pragma once
// The hub screen of "Main_Scene" as its builder lays it out: the background
// with its three light layers and darkening overlay, the hero figures'
// containers, and the screen's button groups, with the screen's animation,
// figures and controller on one object and the feature buttons' components
// and tutorial highlights on their buttons. Every group starts at its hidden
// place and inactive: the screen's slide-in brings it in.
//
// Layout, in the UI's units (a 1280 x 720 screen, y up, the centre at 0),
// under the top bar (which takes the strip above y 285) and the social
// buttons down the left edge:
// - top group: a row of five round buttons (skins, skills, special events,
//   event, missions) right of centre, shown at y 213 (its anchor at 200);
// - bottom group (anchor at the bottom edge, shown at y -295): the modes map
//   left of the hero, PvP and the big story map right of it;
// - shop and free rewards in the bottom-left corner, the wheel of fortune
//   and the holiday button at the right edge (x 575 shown, 870 hidden);
// - the hero in the centre, the two side heroes (or the choose-hero buttons)
//   beside it.
// Depths (a smaller z is drawn in front): background 400, light layers just
// in front of it, the figures 300 to 320 (their parent at the world origin),
// the overlay 250, the buttons 199, the top bar 198.

namespace Engine {
class Transform;
}

namespace Quenthal {

// Depths of the hub's layers in the world.
inline constexpr float kHubBackgroundDepth = 400;
inline constexpr float kHubOverlayDepth = 250;

// Under the hub's root (which stands at the hub scene's depth).
void BuildHubScreen(Engine::Transform& hubRoot);

}  // namespace Quenthal
