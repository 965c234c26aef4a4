/*
 * Keeps one particle burst hidden under this object, lights it for each play and puts it out again
 * through a timed routine. Setup() has to succeed before Play() can show anything: the two share
 * only the handle to the burst, and an empty handle makes every later step do nothing.
 */
#include "screens/inventory/EQManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

std::string EQManager::ParticlePath(eqParticleEnum kind) {
  const std::string_view name = EquipParticleName(kind);
  return name.empty() ? std::string() : std::string(ParticlesFolder) + std::string(name);
}

void EQManager::Setup() {
  GetGameObject()->SetActive(true);
  if (particle) return;
  const std::string path = ParticlePath(particleEnum);
  if (path.empty() || !::Engine::Templates::Contains(path)) return;
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(path, GetTransform());
  if (!made) return;
  made->GetTransform()->SetLocalScale({1, 1, 1});
  made->GetTransform()->SetLocalPosition({0, 0, 0});
  made->SetActive(false);
  particle = made;
}

void EQManager::Play() {
  ::Engine::GameObject* burst = particle.Get();
  if (!burst) return;
  burst->SetActive(true);
  if (auto* system = burst->GetComponentInChildren<::Engine::ParticleSystem>(true)) {
    system->Stop(true, ::Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->Play();
  }
  // The earlier countdown ends first, or it would put out the new burst too soon: a replay 0.6 s
  // in would go dark at 1.0 s instead of 1.6 s.
  StopRoutine(hiding_);
  hiding_ = StartRoutine(HideAfterPlay());
}

// Going inactive stops the hiding routine: the burst would stay lit once the stand is back.
void EQManager::OnDisable() {
  if (::Engine::GameObject* burst = particle.Get(); burst && !burst->IsBeingDestroyed()) burst->SetActive(false);
}

::Engine::Routine EQManager::HideAfterPlay() {
  co_await ::Engine::WaitForSeconds{PlaySeconds};
  if (::Engine::GameObject* burst = particle.Get()) burst->SetActive(false);
}

}  // namespace Quenthal
