#pragma once
// The cinematic bars: two bands that slide in at the top and bottom of the
// screen while the mentor speaks, and out again when it is done. A remote
// switch turns them off; while it is off neither call changes anything, even
// for bars shown before. A Show while a Hide runs does nothing (the bars
// still count as visible), so they end hidden. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class CinematicViewController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<CinematicViewController> {
 public:
  // The bands' local heights shown and hidden, and the slide's time.
  static constexpr float ShownY = 275;
  static constexpr float HiddenY = 305;
  static constexpr float SlideTime = 0.3f;

  static CinematicViewController* instance() { return Instance(); }

  // Set by the scene.
  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<::Engine::GameObject> top;
  ::Engine::Handle<::Engine::GameObject> bottom;
  bool isVisible = false;
  // Set by the scene; the slides use the constants above.
  float hiddenY = HiddenY;
  float size = 0;

  void Show();
  void Hide();

 protected:
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace Quenthal
