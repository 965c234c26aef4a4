#pragma once
// The parts of one bone spike, which the BoneSpike skill shows, moves and
// tweens: its art objects, the ground sprite and the spike's own, the mask
// it rises through, its particles, the weapon that hits and the running
// tween. It has no behaviour of its own. Main thread.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class BoneSpikeController : public Engine::Behaviour {
 public:
  std::vector<Engine::Handle<Engine::GameObject>> assets;
  Engine::Handle<Engine::Sprite> mainSprite;
  Engine::Handle<Engine::Sprite> boneSpikeSprite;
  Engine::Handle<Engine::GameObject> spikeMask;
  std::vector<Engine::Handle<Engine::ParticleSystem>> particles;
  Engine::Handle<WeaponController> weaponController;
  Engine::Tween tweener;
  // Builds another spike of the same parts under that parent; set by the
  // template that built this one (none: the spike cannot be copied).
  std::function<BoneSpikeController*(Engine::Transform* parent)> MakeCopy;
};

}  // namespace Quenthal
