#pragma once
// Starting a sparks effect at a simulation speed (looping), and stopping one
// with a quick fade: looping off, the remaining particles sped up so they
// run out fast, emission stopped. Shared by the screens whose bars and
// tables spark (VIP, chests, trophy road, enchanting). Main thread.

#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

inline void StartParticle(::Engine::ParticleSystem* ps, float simulationSpeed) {
  if (!ps) return;
  ps->SetLoop(true);
  ps->SetSimulationSpeed(simulationSpeed);
  ps->Play();
}

inline void StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd) {
  if (!ps) return;
  ps->SetLoop(false);
  ps->SetSimulationSpeed(simulationSpeedEnd);
  ps->Stop();
}

}  // namespace Quenthal
