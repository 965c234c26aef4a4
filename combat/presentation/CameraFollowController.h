#pragma once
// The fight camera's follow: what it follows and where it rests (the view's
// half height and the camera's height once the countdown has framed the
// arena), and the arena's boundary objects. Debt: the following and the
// zoom come with the fight cameras; for now it keeps what it is given.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class CameraFollowController : public ::Engine::Behaviour {
 public:
  float defaultOrtographicSize = 450;
  float TopBoundary = 230;
  ::Engine::Handle<::Engine::Transform> ObjectToFollow;
  ::Engine::Handle<::Engine::GameObject> LeftBoundaryObject;
  ::Engine::Handle<::Engine::GameObject> RightBoundaryObject;
};

}  // namespace Quenthal
