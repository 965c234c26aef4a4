#pragma once
// An arena background's life: its two boundary objects, whose world x are
// the fight's bounds, the parallax layers that follow the fight camera, the
// clouds that drift with the wind and wrap around, the darker look of one
// arena's late levels and the survival tower's floor backdrops. In a menu
// only its clouds move. The builder of each arena template fills the
// references (the built-in ones: game/content/ArenaTemplates.h).
// Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class EnvironmentController : public ::Engine::Behaviour {
 public:
  using Object = ::Engine::Handle<::Engine::GameObject>;
  using SpriteRef = ::Engine::Handle<::Engine::Sprite>;

  Object LeftBoundary;
  Object RightBoundary;

  // Index 0 stays fixed; a missing direction counts as 1.
  std::vector<Object> ParallaxLayers;
  std::vector<float> ParallaxDirections;
  std::vector<::Engine::Vector3> ParallaxLayersInitialPositions;

  std::vector<Object> Clouds;
  std::vector<float> cloudsSpeed;
  Object CloudsContainer;
  ::Engine::Vector2 clampClouds{-200, 150};
  // World units per frame; negative drifts to the left.
  float WindDirection = -1;

  SpriteRef SkyFlat;
  SpriteRef SkySprite;
  SpriteRef GroundSprite;
  std::vector<SpriteRef> ArenaElementsSprites;

  bool IsInMenu = false;
  float LeftMenuBoundary = 0;
  float RightMenuBoundary = 0;

  // Shown and faded by the world boss's screen.
  SpriteRef burnedGround;
  SpriteRef dimmerTexture;
  ::Engine::Material bgMaterial;
  Object additionalAnimations;
  // The survival tower's backdrops: floor 0, floor 1, every later floor.
  std::vector<Object> additionalBackgrounds;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Arena 100's late levels: its map overlay, then the darker colours.
  void ApplyLateLevelLook();
  void FollowCamera();
  void DriftClouds();
  // The container turns the wind when it leaves clampClouds.
  void DriftContainer();
};

}  // namespace Quenthal
