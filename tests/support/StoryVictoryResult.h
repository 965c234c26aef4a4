#pragma once
// A won story fight for tests of the result screen in a window: the managers
// the result screen reads, then a new best story level won with two stars,
// the tutorial over. A test that needs more managers makes them between the
// two steps, before the icons and the fight exist.

namespace Quenthal {
class GameManager;
class SharedManager;
class TutorialManager;
}  // namespace Quenthal

namespace Quenthal::Testing {

class PopupWindowStage;

struct ResultScreenManagers {
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
};

// The shared manager, the tutorial and the level rewards.
ResultScreenManagers MakeResultScreenManagers();

// The shipped icons and a disabled fight on `stage` (opened), one step, then
// story level 22 won as a new best with two stars. Returns the fight.
GameManager* WinBestStoryLevel(PopupWindowStage& stage, const ResultScreenManagers& managers);

}  // namespace Quenthal::Testing
