#pragma once
// The fight result screen's template, "VARNPopupGameResult": the banner
// (its own builder), the trophy and colosseum boxes under it, the raid's
// health panel with its clan-XP line, the world boss's damage panel, the
// place of the reward icons with the story's chest award and rewards caption
// and, along the bottom, the five buttons, named as the controller's fields
// ("ButtonGoToMainMenu", ...).
// Pictures are the collection "GameResult" (resources/Sprites/FightEntry/Result/).

namespace Engine {
class GameObject;
}

namespace Quenthal {

inline constexpr const char* kGameResultCollection = "GameResult";

// Adds the screen's controller, animation class and elements to a popup frame.
void BuildGameResultContent(Engine::GameObject& root);
void RegisterGameResultTemplate();

}  // namespace Quenthal
