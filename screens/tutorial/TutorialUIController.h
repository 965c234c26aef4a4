#pragma once
// What the first fight's tutorial overlay is made of, held in one place for
// whoever looks it up: its two cameras, the dimmer, the screens' caption
// groups and tap prompt, the control captions by side, and the items placed
// beside the fight's controls. It has no behaviour of its own.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class Operation_Position_TutorialItem;

class TutorialUIController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Camera> TutorialCamera;
  ::Engine::Handle<::Engine::Camera> TutorialCameraCharacters;
  ::Engine::Handle<::Engine::Sprite> Overlay;
  ::Engine::Handle<::Engine::GameObject> UI_ShowYou;
  ::Engine::Handle<::Engine::GameObject> UI_ShowEnemy;
  ::Engine::Handle<::Engine::GameObject> UI_ShowInput_Movement;
  ::Engine::Handle<::Engine::GameObject> UI_ShowInput_Jump;
  ::Engine::Handle<::Engine::GameObject> UI_ShowInput_Attack;
  ::Engine::Handle<::Engine::GameObject> UI_ShowInput_Skills;
  ::Engine::Handle<::Engine::GameObject> UI_TapToContinue;
  std::vector<::Engine::Handle<::Engine::GameObject>> UI_ShowInputRightObjects;
  std::vector<::Engine::Handle<::Engine::GameObject>> UI_ShowInputLeftObjects;
  // Debt: that component comes with the highlight elements; the overlay
  // places its captions itself, so its content lists none.
  std::vector<::Engine::Handle<Operation_Position_TutorialItem>> TutorialInputItemsToReposition;
};

}  // namespace Quenthal
