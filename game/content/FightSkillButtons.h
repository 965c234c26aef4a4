#pragma once
// The fight HUD's three skill buttons in the controls' skills container, on
// the UI layer in an arc above the screen's lower right corner, where the
// right thumb that works the attack and jump buttons reaches them. Each is a
// touch item with its hit area and a SkillButtonController: a frame, the
// icon container with the skill's icon ("Skills" collection, "Icon_" and
// the skill's name), the cool-down clock (a radial overlay), the lock and
// the counter of a multi-use skill. The attack button (built before) gets its
// icon from the same collection. The fight manager gets the buttons and
// their icons; the fight binds them when its player's fighter is set.

namespace Engine {
class Transform;
}

namespace Quenthal {

class GameManager;

inline constexpr const char* kSkillsCollection = "Skills";

void BuildFightSkillButtons(GameManager& fight, Engine::Transform& container);

}  // namespace Quenthal
