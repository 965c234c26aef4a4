#pragma once
// A hub hero's stand as the "Main_Scene" builder makes it: the touch item
// over the menu figure it carries (HubHeroFigures), and the
// press indicator, stats badge, items badge, floating stat labels and (for
// slots 2 and 3) the placeholder that UIMenuCharacterFeedback drives.

namespace Engine {
class GameObject;
}

namespace Quenthal {

class UIMenuCharacterFeedback;

// Floating labels per hero: enough for an HP and a damage change at once,
// with one to spare.
inline constexpr int kHubHeroFloatingLabels = 3;

// A stand stands at its figure's feet; the figure is about 260 tall. The
// stats card and the items badge hang from the figure's waist, the press
// arrow rises from just under its head to above it.
inline constexpr float kHubHeroWaistY = 160, kHubHeroArrowBaseY = 100;
inline constexpr float kHubHeroTapWidth = 220, kHubHeroTapHeight = 300, kHubHeroTapBelowFeet = 10;

// Adds the parts to the hero's object; slot is 1, 2 or 3. The object should
// be inactive or inside a scene build, so the feedback wakes with its parts.
UIMenuCharacterFeedback* AddHubHeroFeedback(Engine::GameObject& hero, int slot);

}  // namespace Quenthal
