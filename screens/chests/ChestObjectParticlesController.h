#pragma once
// The particle effects of a chest model in the chest opening: the opening
// burst, the closed chest's sparks and shine, the open chest's shine, glow
// and light shafts, and the sparks of each new item, which take turns from
// a list (refilled in list order each time the component is enabled).
// Main thread.

#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class ChestObjectParticlesController final : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;

  H<::Engine::ParticleSystem> openingExplosionSparks, openingExplosionLight, openingExplosionLightGlow;
  H<::Engine::ParticleSystem> closedChestSparks, closedChestShine, openChestShine, openChestGlow;
  std::vector<H<::Engine::ParticleSystem>> listOpenChestSparks;
  std::deque<H<::Engine::ParticleSystem>> queueOpenChestSparks;

  // The burst of the lid flying open; the light and its glow only when not quick.
  void PlayOpeningExplosion(bool quick);
  // The closed look's effects, or the open look's.
  void PlayClosed();
  void PlayOpened();
  // The light shafts once the chest has settled, and on a skip.
  void OpenChestReduceLightShafts();
  // The open chest's glow system hidden and its shine stopped.
  void FadeOutLightShafts();
  // The next item's sparks, in turn.
  void PlayNewItemSparks();

 protected:
  void OnEnable() override;
};

}  // namespace Quenthal
