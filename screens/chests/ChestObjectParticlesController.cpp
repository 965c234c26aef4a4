/*
 * Switches a chest model's particle systems in groups, one call for each look or moment of the
 * opening; a handle with no system behind it is skipped. The item sparks rotate through a queue
 * that OnEnable copies from the list.
 */
#include "screens/chests/ChestObjectParticlesController.h"

#include "engine/core/ActiveSwitch.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {
namespace {

void Play(const ::Engine::Handle<::Engine::ParticleSystem>& ps) {
  if (auto* p = ps.Get()) p->Play();
}

void Stop(const ::Engine::Handle<::Engine::ParticleSystem>& ps) {
  if (auto* p = ps.Get()) p->Stop();
}

}  // namespace

void ChestObjectParticlesController::OnEnable() {
  queueOpenChestSparks.assign(listOpenChestSparks.begin(), listOpenChestSparks.end());
}

void ChestObjectParticlesController::PlayOpeningExplosion(bool quick) {
  Play(openingExplosionSparks);
  if (quick) return;
  Play(openingExplosionLight);
  Play(openingExplosionLightGlow);
}

void ChestObjectParticlesController::PlayClosed() {
  Play(closedChestSparks);
  Play(closedChestShine);
  Stop(openChestShine);
  Stop(openChestGlow);
}

void ChestObjectParticlesController::PlayOpened() {
  Stop(closedChestSparks);
  Stop(closedChestShine);
  Play(openChestShine);
  Play(openChestGlow);
}

void ChestObjectParticlesController::OpenChestReduceLightShafts() {
  ::Engine::ParticleSystem* glow = openChestGlow.Get();
  if (!glow) return;
  // The size is set before the burst so that the 100 particles emitted next start with it.
  glow->SetStartSize(20);
  glow->Emit(100);
}

void ChestObjectParticlesController::FadeOutLightShafts() {
  ::Engine::SetActive(openChestGlow, false);
  Stop(openChestShine);
}

void ChestObjectParticlesController::PlayNewItemSparks() {
  // Taking the front of an empty deque is undefined, so a model without item sparks stops here.
  if (queueOpenChestSparks.empty()) return;
  ::Engine::Handle<::Engine::ParticleSystem> next = queueOpenChestSparks.front();
  queueOpenChestSparks.pop_front();
  Play(next);
  // Back to the end of the line: with three systems, the fourth item plays the first one again.
  queueOpenChestSparks.push_back(next);
}

}  // namespace Quenthal
