#pragma once
// What the skills that send bombarding creatures across the arena (the
// swarms and ItemBombard) do alike with each creature they release: a new
// one from the skill's creature template, placed, growing in over a second
// and set off with its blow. The creatures live on their own after that:
// they burst on an opponent or past the arena's edge. Main thread.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class BombardingItemController;
class CharacterBase;
class SkillController;

namespace BombardingCreatures {

// Makes a new creature, hidden, in the world: the skill's creature template.
using Template = std::function<BombardingItemController*()>;
using Creatures = std::vector<Engine::Handle<BombardingItemController>>;

// The creatures' physics layer, which does not meet itself: a swarm's
// creatures fly through one another, and a hundred overlapping bats would
// otherwise pair up every step for nothing.
inline constexpr int CreatureLayer = 10;

// How far beyond the arena's edge creatures enter.
inline constexpr float EntryMargin = 250;
inline constexpr float GrowTime = 1;
// The height of a flying creature's shadow on the floor.
inline constexpr float ShadowY = -150;

struct Release {
  SkillController* skill = nullptr;
  Engine::Vector3 at;
  // The creature's scale, reached after GrowTime.
  float scale = 1;
  // The shadow's scale on the floor; none leaves the shadow as it is.
  std::optional<float> shadowScale;
  float damage = 0;
  float distance = 0;
  Engine::Vector3 velocity;
  float sign = -1;
  CharacterBase* owner = nullptr;
  CharacterBase* target = nullptr;
};

// The entry x of a creature flying towards +sign: beyond the left edge for
// a positive sign, else beyond the right one.
float EntryX(float sign);
// Releases one creature and adds it to `released`; none (logged) without a
// template.
BombardingItemController* Launch(const Template& creature, const Release& release, Creatures& released);
// A frame of a running release: the run's time and then the time to the
// next release count down by the frame; `stop` runs when the run is over
// and `release` when one is due, in the same frame.
// A release is due once the time left is within a float rounding of 0:
// six frames of 1/60 s leave 0.1 s a hair above 0, and waiting a seventh
// frame would make a tenth-of-a-second swarm a sixth thinner.
inline constexpr float kReleaseDueWithin = 1e-5f;
template <class Stop, class Spawn>
void Step(float dt, float& runTimer, float& spawnTimer, Stop&& stop, Spawn&& release) {
  runTimer -= dt;
  if (runTimer <= 0) stop();
  spawnTimer -= dt;
  if (spawnTimer <= kReleaseDueWithin) release();
}
// Forgets the creatures that are gone.
void Prune(Creatures& released);

}  // namespace BombardingCreatures
}  // namespace Quenthal
