#pragma once
// The hero carousel as the hero selection screen embeds it: a child
// "HeroCarousel" holding the carousel, its row of eight class slots (in the
// order WeaponShield, Archer, Mage, Assassin, Spearman, Reaper, Paladin,
// Shinobi), the select and rubies buttons with their confirmation pads, the
// hero-name label, the statistics panel, the full-screen dimmer, the two
// helixes with their waypoints and the finish and swap particle effects.
// Pictures: the collection "Heroes" (resources/Sprites/Heroes/).

#include <functional>

#include "screens/heroes/CharactersSelectorEnums.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class CharactersSelectionPopupController;
class UICharactersSelector;

inline constexpr const char* kHeroCarouselCollection = "Heroes";
inline constexpr const char* kHeroCarouselObject = "HeroCarousel";
// Anchors on the screen's bottom edge holding "HeroName", "ButtonSelect"
// and "RubiesHolder", which the hero selection's entrance raises.
inline constexpr const char* kHeroNameAnchor = "AnchorHeroName";
inline constexpr const char* kSelectAnchor = "AnchorButtonSelect";
inline constexpr const char* kBuyAnchor = "AnchorButtonBuy";

// Built under parent in the hero selection location, linked to the screen.
UICharactersSelector* BuildHeroCarousel(Engine::Transform& parent, CharactersSelectionPopupController* screen);
// The same in another location; `addParts` adds that location's own parts
// before the carousel first becomes active and binds its buttons.
UICharactersSelector* BuildHeroCarousel(Engine::Transform& parent, CharactersLocation location,
                                        const std::function<void(UICharactersSelector&)>& addParts);

}  // namespace Quenthal
