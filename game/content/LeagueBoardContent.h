#pragma once
// A league board's list as the standings and the rankings draw it: a dark
// back over the window, the scroll area with its tap rectangle, the rows'
// container and the player's pinned row, drawn `scale` times the size of
// the group rows it holds. The window runs from `top` down to `lowest` in
// the board's units (the pinned row's range, half a row beyond it).

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class RankingEntry;

struct LeagueBoard {
  Engine::UIScrollArea* scroll = nullptr;
  Engine::Transform* rows = nullptr;
  RankingEntry* me = nullptr;
};

// `rowStep` is the rows' height, which sets their scale from the shared row.
LeagueBoard BuildLeagueBoard(const char* name, Engine::Transform* parent, Engine::Vector3 at, float scale,
                             float rowStep, float top, float lowest);

// Such a board under `panel` with its group rows and the loading icon, hidden,
// at the middle of its window: the rankings screen's and the modes'
// leaderboard's.
struct LoadingLeagueBoard : LeagueBoard {
  Engine::GameObject* loading = nullptr;
};
LoadingLeagueBoard BuildLoadingLeagueBoard(Engine::Transform* panel, Engine::Vector3 at, float scale, float rowStep,
                                           float top, float lowest);

// The frame of a screen that drops its panel in from above: the popup's
// panel moved under a view at the top anchor, at `viewStartY`, and the
// frame's close button (taken by the screen, HandMotionToScreen) beside it
// at `closeStartY`, at the panel's right edge.
struct DroppingPanelFrame {
  PopupController* popup = nullptr;
  Engine::Sprite* overlay = nullptr;
  Engine::Transform* view = nullptr;
  Engine::UIItem* close = nullptr;
};
DroppingPanelFrame BuildDroppingPanelFrame(Engine::GameObject& root, const char* viewName, float panelWidth,
                                           float viewStartY, float closeStartY);

}  // namespace Quenthal
