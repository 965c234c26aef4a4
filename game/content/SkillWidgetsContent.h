#pragma once
// The skills screen's widgets as its template places them: a skill tile
// (frame, body, icon window and icon, name, point slots or a level text, lock
// overlay, selection frame), a hero column (frame, inside and portrait, with
// the hero's two special-attack tiles), a group separator of the passive
// tree (lines and threshold box), the skill-points badge, a stat row, and the
// point widget alone for the detail panel. Pictures are the collection
// "SkillsScreen" (resources/UI/atlases/SkillsScreen.json, pictures in
// resources/Sprites/Skills/). Each builder makes its widget as a child of
// `parent` at `at` and returns its component; the tiles' wiring is complete
// before they first wake.

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkills.h"
#include "engine/math/Vector3.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillController.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class SkillPointsAvailableNotyficationController;
class SkillStatUIController;
class UISkillCharacter;
class UISkillGroupSeparator;
class UISkillPoints;

inline constexpr const char* kSkillsScreenCollection = "SkillsScreen";
// A tile's outer size; a hero column holds two tiles one above the other
// under the hero's portrait.
inline constexpr float kSkillTileWidth = 150, kSkillTileHeight = 150;
inline constexpr float kSkillColumnWidth = 164, kSkillColumnHeight = 440;

struct SkillTileSpec {
  EnumSkills skill = EnumSkills::DamageBonus;
  EnumSkillTab tab = EnumSkillTab::Passive;
  // The screen the tile reports to; may be set later on the tile.
  SkillsPopupController* screen = nullptr;
  // A level text in place of the point slots.
  bool allowInfiniteLeveling = false;
  // Shows "ID_LVL" and the level for skills of more than three levels.
  bool withLevelText = false;
  // A progress bar for skills of more than three levels. Skills counted per
  // point get both the bar and the level text whatever these say.
  bool withProgressBar = false;
  UISkillController::SkillVideoPosition videoPosition = UISkillController::SkillVideoPosition::Upper;
};

// A passive tile is built inside a place object "Place - " + skill at `at`
// (the tile at its origin), whose x the passive list scrolls to.
UISkillController* BuildSkillTile(Engine::Transform* parent, Engine::Vector3 at, const SkillTileSpec& spec);

// The column of `hero` with the tiles of its first and second special attack
// (tab Characters), both reading the hero from the column's portrait.
UISkillCharacter* BuildSkillColumn(Engine::Transform* parent, Engine::Vector3 at, EnumClass hero,
                                   SkillsPopupController* screen);

// A separator whose group starts with `firstSkill`; it stands `height` tall
// (its lines run from bottom to top), the threshold box above its middle.
// Built inactive: its Setup shows it.
UISkillGroupSeparator* BuildSkillGroupSeparator(Engine::Transform* parent, Engine::Vector3 at,
                                                UISkillController* firstSkill, float height = 440);

SkillPointsAvailableNotyficationController* BuildSkillPointsBadge(Engine::Transform* parent, Engine::Vector3 at);

SkillStatUIController* BuildSkillStatRow(Engine::Transform* parent, Engine::Vector3 at);

// The detail panel's point widget: three slots with cost texts and a
// progress bar, `width` wide.
UISkillPoints* BuildSkillPointsWidget(Engine::Transform* parent, Engine::Vector3 at, float width = 240);

}  // namespace Quenthal
