/*
 * Each frame it turns a fresh press of key i into a click on the fight's skill button i, pairing
 * the two by index and stopping at the shorter list.
 */
#include "game/content/SkillButtonKeys.h"

#include "combat/fight/GameManager.h"
#include "combat/skills/SkillButtonController.h"
#include "engine/input/Input.h"

namespace Quenthal {

void SkillButtonKeys::Update() {
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  for (size_t i = 0; i < Keys.size() && i < fight->SkillButtons.size(); ++i) {
    if (!Engine::Input::GetKeyDown(Keys[i])) continue;
    SkillButtonController* button = fight->SkillButtons[i].Get();
    // A hidden button is not there to press.
    if (button && button->GetGameObject()->ActiveInHierarchy()) button->Click();
  }
}

}  // namespace Quenthal
