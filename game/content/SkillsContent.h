#pragma once
// The skills screen's template, "VARNPopupSkills": the two tab buttons and the
// reset button along the top; on the left the two lists, the passive tree
// (every passive skill, grouped by its unlock threshold, a separator before
// each group) and the heroes' eight columns; on the right the detail panel.
// Controls are named as the controller's fields ("ButtonClose",
// "ButtonSkillTabPassive", "ButtonUpgradeSkill", ...). The panel's pictures
// are the collection "SkillsPanel" (resources/UI/atlases/SkillsPanel.json,
// pictures in resources/Sprites/Skills/); the tiles' come with their builders.

#include "engine/core/GameObject.h"
#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kSkillsPanelCollection = "SkillsPanel";
inline constexpr const char* kSkillsPopupTemplate = "VARNPopupSkills";

// The frame the screen is built into: a titled panel without the frame's own
// close button (the screen closes through its own).
PopupFrameSpec SkillsPopupFrame();
// Adds the screen to that frame.
void BuildSkillsPopup(Engine::GameObject& root);

}  // namespace Quenthal
