#pragma once
// The fight camera's follow: moves the camera after the followed fighter,
// keeps its centre inside the arena's boundaries and zooms out as the
// fighters move apart. It sits on the camera's object beside the camera, its
// anchors (CameraAnchorsController), which measure the visible width, and the
// camera's effects (GamePlayCameraManager), whose shake it leaves on top of
// the place it follows. Main thread.

#include <vector>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Quenthal {

class CameraAnchorsController;
class GamePlayCameraManager;

class CameraFollowController : public ::Engine::Behaviour {
 public:
  // The width the default sizes are made for: the view at the default
  // size on a 16:9 screen.
  static constexpr float ReferenceWidth = 1066.596f;
  // Narrower screens than this width to height may zoom out further.
  static constexpr float NarrowScreenRatio = 1.45f;
  static constexpr float NarrowScreenMaxOrtographicSize = 550;
  static constexpr float ClanFightOrtographicSize = 450;
  static constexpr float WorldBossOrtographicSize = 400;

  ::Engine::Handle<::Engine::Transform> ObjectToFollow;
  // When set, the camera follows the midpoint of both in x.
  ::Engine::Handle<::Engine::Transform> SecondaryObjectToFollow;
  // Share of the remaining distance (and zoom difference) covered a frame
  // at 60 frames a second.
  float FollowSpeed = 0.1f;
  bool UseLeftRightBoundary = true;
  bool UseTopBottomBoundary = true;
  // Limits of the camera's centre, world units.
  float LeftBoundary = 0;
  float RightBoundary = 0;
  float TopBoundary = 0;
  float BottomBoundary = 0;
  ::Engine::Handle<::Engine::GameObject> LeftBoundaryObject;
  ::Engine::Handle<::Engine::GameObject> RightBoundaryObject;
  bool IsActive = true;
  bool UseZoomInOut = true;
  bool IsUpdateZoomAvailable = true;
  // Visible width over ReferenceWidth.
  float screenRatio = 1;
  float defaultOrtographicSize = 370;
  float maxOrtographicSize = 450;
  // The boundaries before the zoom moves them.
  float defaultBottomBoundary = 0;
  float defaultLeftBoundary = 0;
  float defaultRightBoundary = 0;
  // The fighter distance that keeps the default size.
  float defaultCharactersDistance = 350;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<CameraAnchorsController> mapCamera;
  std::vector<::Engine::Handle<CharacterBase>> Enemies;

  ::Engine::Camera* GetCamera() const { return camera.Get(); }
  float GetDefaultOrtographicSize() const { return defaultOrtographicSize; }
  // The centre's limits from the arena's boundary objects, half a view
  // inside them (a quarter in clan fights); fixed for the world boss.
  void InitBoundaries();
  // The left, right and bottom limits as they were before any zoom.
  void ResetBoundaries();

  // One frame's follow, zoom and boundary check; nothing while following
  // is off or there is nothing to follow.
  void FollowStep();

 protected:
  void Start() override;
  void LateUpdate() override { FollowStep(); }

 private:
  void ZoomStep();
  void CheckBoundaries();
  const GamePlayCameraManager* Shake();

  // The camera's effects beside this follow, found once rather than every frame.
  ::Engine::Handle<GamePlayCameraManager> shake_;
};

}  // namespace Quenthal
