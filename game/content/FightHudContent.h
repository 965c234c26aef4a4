#pragma once
// The fight HUD of one side, on the 1280 x 720 UI view: the health bar
// inward of the side's big portrait at the top corner, the portraits
// (FightPortraits.h), the combo counter under the bar and, on the player's
// side, the used-potion icon at the bar's inner end. The second opponent's
// HUD is the small one, a portrait row lower. The bars are covers over the
// red health: the front one (pale, quick) shows the recent loss, the
// trailing one (dark, slow, nearer) the empty part; both grow from the
// bar's inner end.

namespace Engine {
class GameObject;
class Transform;
}

namespace Quenthal {

class GameManager;
class TimerInGameplay;
class HUDController;

// `row` 0 is the top HUD of its side; a row below it is the small variant.
HUDController* BuildFightHud(const char* name, Engine::Transform* parent, bool player, int row);

// The special events' panels, hidden until an event fight shows its own:
// the Survival event's counter, centred under the health bars.
void BuildSpecialEventPanels(GameManager& fight);

// The colosseum run's manager with its win counter, centred under the
// health bars, hidden until a colosseum fight starts; answers the manager's
// object, for the fight's content to place in depth.
Engine::GameObject* BuildColosseumCounter(GameManager& fight);
// The survival tower run's manager with its wins label and, under it, the
// standing count and the next walk-in's seconds, hidden until a tower fight
// starts; answers the manager's object, as the colosseum's does.
Engine::GameObject* BuildSurvivalTowerLabels(GameManager& fight);
// The world boss fight's countdown bar with its time and damage lines, hidden
// until a world boss fight shows it.
TimerInGameplay* BuildWorldBossTimer(GameManager& fight);

}  // namespace Quenthal
