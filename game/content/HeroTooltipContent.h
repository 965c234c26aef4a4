#pragma once
// The description bubble of a hero selection entry: a small "?" button, and
// above it the bubble (frame, inside, arrow and outlined text) that
// UICharactersSelectionCharacterTooltip opens on the button's click.

namespace Engine {
class Transform;
}

namespace Quenthal {

class UICharactersSelectionCharacterTooltip;

inline constexpr const char* kHeroTooltipDescKey = "ID_CHARACTER_SELECTION_TOOLTIP";

// Adds the button and bubble under `entry` at its local (x, y); the bubble
// opens while the button's object is active.
UICharactersSelectionCharacterTooltip* AddHeroSelectionTooltip(Engine::Transform* entry, float x, float y);

}  // namespace Quenthal
