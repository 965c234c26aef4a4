#pragma once
// The controller of one story map template: where its ten level buttons
// stand, which templates they are made from, the map's place in its tier and
// the tint it gives the screen's clouds. It spawns the buttons under the
// story map screen's button container, decides from the story progress which
// are passed, which is the frontier and which are locked, and whether the
// map is a hard-mode map or locked whole. Main thread; it acts on the open
// story map screen (ArenaMapPopupController::Instance) and does nothing
// without one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ArenaMapLevelButton;

class ArenaMapController final : public ::Engine::Behaviour {
 public:
  // The map's first level is locked: the locked overlay shows, no buttons.
  bool isMapLocked = false;
  ::Engine::Color colorClouds = ::Engine::Color::white();
  // Template paths of the normal and the boss (last) button.
  std::string buttonTemplateNormal;
  std::string buttonTemplateBoss;
  ::Engine::Handle<::Engine::Sprite> spriteMap;
  // One marker per button, in level order; a button is made at its marker's
  // world position.
  std::vector<::Engine::Handle<::Engine::Transform>> buttonPositions;
  std::vector<::Engine::Handle<ArenaMapLevelButton>> arenaButtons;
  // m − 1 on map m of a tier; negative on the training grounds.
  int32_t arenaTier = -1;

  // The map's first level: arenaTier × 10 + A × 60, or 0 on the training grounds.
  int32_t FirstLevel() const;
  void SpawnAndPrepareButtons();
  void SetButtonPositions();
  void ShowButtons();
  void ChangeButtonsZOrder();
  void ShakeCamera();
  void SetCloudsColor();

 protected:
  void OnEnable() override;
};

}  // namespace Quenthal
