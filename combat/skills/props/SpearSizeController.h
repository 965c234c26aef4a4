#pragma once
// A spear whose length follows a size (the spear-length passive, and the
// thrown copies of SpearThrow): the shaft is FillStartYSize x size high and
// the head sits that much further up; the spear takes its Size when it
// starts. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class SlicedSprite;
}  // namespace Engine

namespace Quenthal {

class SpearSizeController : public Engine::Behaviour {
 public:
  // The shaft.
  Engine::Handle<Engine::SlicedSprite> Fill;
  // The head.
  Engine::Handle<Engine::GameObject> Pike;
  Engine::Handle<Engine::GameObject> Edge;
  float Size = 1;
  float FillStartYSize = 27;
  float PikeInitialY = 369.5416f;

  void Resize(float size);

 protected:
  void Start() override;
};

}  // namespace Quenthal
