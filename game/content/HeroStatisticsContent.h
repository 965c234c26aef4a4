#pragma once
// The hero statistics panel as screens embed it: a child "HeroStatistics"
// holding the panel's controller, its title and power line, the boost
// tooltip button with its tooltip, the more-info button, the outer and inner
// backgrounds (anchored at their top, so they grow downwards) and the
// thirteen rows, damage and health first. The panel's own pictures are the
// collection "HeroStatistics" (resources/Sprites/Inventory/Stat*); the row
// icons come from "Icons". The caller places the returned panel's object and
// calls PrepareDefaultDisplayMode when its screen sets up.

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class UIHeroStatisticsController;

inline constexpr const char* kHeroStatisticsCollection = "HeroStatistics";
inline constexpr const char* kHeroStatisticsObject = "HeroStatistics";
// The boost tooltip's text; its parameter 0 is the coloured fight count.
inline constexpr const char* kHeroStatisticsBoostTooltipKey = "ID_CHARACTER_BOOST_FIGHTS_X";
// The panel's width and its scale on screen: it is laid out in the units of
// its heights (280 folded, 870 unfolded) and drawn at this scale.
inline constexpr float kHeroStatisticsWidth = 560;
inline constexpr float kHeroStatisticsScale = 0.6f;

// The panel, built under parent at its origin; hidden rows as set-up leaves them.
UIHeroStatisticsController* BuildHeroStatisticsPanel(Engine::GameObject& parent);

}  // namespace Quenthal
