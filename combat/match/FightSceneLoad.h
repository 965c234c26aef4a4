#pragma once
// How every starter loads the fight: "FightScene" through the scene manager
// with the background transitions of 0.25 s each and no finished callbacks,
// running the job (may be empty) while the scene loads. Without a scene
// manager nothing loads. Main thread.

#include "app/scenes/TransitionType.h"
#include "engine/core/StdFunction.h"

namespace Quenthal {

void LoadFightScene(std::function<void()> jobWhileLoading = {}, TransitionType intro = TransitionType::BackgroundIn);

// The loading job of the fights found by an opponent search: the search's
// overlay goes once the fight's scene change is under way.
void HideOpponentSearch();

}  // namespace Quenthal
