#pragma once
// The pre-fight summary's template, "VARNPopupSummaryEnemies": the arena's
// title over a row of opponent badges, the rewards, resource chance and
// chest-token box on the left, the refill offers on the right, the party
// row, today's fights, and along the bottom the skips and Fight. Buttons
// are named as the controller's fields ("ButtonFight", "ButtonSkip1", ...).
// Pictures are the collection "Summary" (resources/Sprites/FightEntry/).

namespace Quenthal {

inline constexpr const char* kSummaryCollection = "Summary";
// Badge slots the template makes: as many as the layouts place.
inline constexpr int kSummaryEnemySlots = 8;

void RegisterSummaryEnemiesTemplate();

}  // namespace Quenthal
