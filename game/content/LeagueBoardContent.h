#pragma once
// A league board's list as the standings and the rankings draw it: a dark
// back over the window, the scroll area with its tap rectangle, the rows'
// container and the player's pinned row, drawn `scale` times the size of
// the group rows it holds. The window runs from `top` down to `lowest` in
// the board's units (the pinned row's range, half a row beyond it).

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class RankingEntry;

struct LeagueBoard {
  Engine::UIScrollArea* scroll = nullptr;
  Engine::Transform* rows = nullptr;
  RankingEntry* me = nullptr;
};

// `rowStep` is the rows' height, which sets their scale from the shared row.
LeagueBoard BuildLeagueBoard(const char* name, Engine::Transform* parent, Engine::Vector3 at, float scale,
                             float rowStep, float top, float lowest);

}  // namespace Quenthal
