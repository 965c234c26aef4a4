#pragma once
// The fight's touch buttons as the first fight's tutorial presents them: the
// fight names the move-left and move-right arrows, the jump, attack and first
// two skill buttons, and gives each a glow behind it (hidden, transparent)
// that the tutorial pulses while it points at the button. The jump button
// gets its place inside the skill arc, its picture and its touch area here.
// Build after the fight's controls.

namespace Quenthal {

class GameManager;

void BuildFightTutorialButtons(GameManager& fight);

}  // namespace Quenthal
