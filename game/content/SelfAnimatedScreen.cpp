/*
 * Builds, for screens that run their own entrance and exit, a tap-swallowing mask with two
 * particle trails, and hands it back inactive.
 */
#include "game/content/SelfAnimatedScreen.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIHitArea.h"
#include "game/content/UIParts.h"

namespace Quenthal {

ScreenMask BuildScreenMask(Engine::Transform* root, float hiddenX, const char* collection, const char* sprite,
                           std::array<const char*, 2> particleNames) {
  ScreenMask built;
  built.mask = UIChild("ScreenMask", root, {hiddenX, 0, -6});
  AddUISprite(built.mask, collection, sprite, 1400, 760);
  built.mask->AddComponent<Engine::UIHitArea>()->SetSize({1400, 760, 1});
  // The picture is centred on its object and 1400 wide, so its left edge lies at -700 and both
  // trails sit just inside it, at -680 and -640.
  const auto particles = [&](const char* name, float x, float rate) {
    auto* system = UIChild(name, built.mask->GetTransform(), {x, 0, -0.1f})->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetDuration(1.0f);
    system->SetRateOverTime(rate);
    system->SetStartSpeed(60);
    system->SetStartSize(10);
    system->SetStartLifetime(0.8f);
    system->SetMaxParticles(80);
    return system;
  };
  built.particles = {particles(particleNames[0], -680, 40), particles(particleNames[1], -640, 25)};
  built.mask->SetActive(false);
  return built;
}

}  // namespace Quenthal
