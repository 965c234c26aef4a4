#pragma once
// What the clan screen's list views share of their look: the scrolling
// list under a view and the view's loading icon.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {
class UIScrollArea;
}

namespace Quenthal {

class ClanView;

// A scrolling list named `areaName` under `view` at `at`, drawn at `scale`,
// its rows `width` wide and `rowHeight` tall hanging from the rows' origin,
// its window `window` units long; the rows' container, named
// `containerName`, goes to `content`. Its length is set as its scroll
// range (its measure less the window), 0 until the rows come.
Engine::UIScrollArea* AddClanList(Engine::Transform* view, const char* areaName, const char* containerName,
                                  Engine::Vector3 at, float scale, float width, float rowHeight, float window,
                                  Engine::Transform*& content);

// The loading icon over the view, hidden.
void AddClanLoading(Engine::Transform* at, ClanView& view);

}  // namespace Quenthal
