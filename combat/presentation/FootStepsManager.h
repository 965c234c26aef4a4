#pragma once
// The fight scene's footprints: a pool of fading footprint sprites that the
// fighters place as they run. The pool is made once when the scene starts;
// a request takes the first idle footprint, makes it opaque again and fades
// it out over a random time, after which it goes idle (inactive) for the
// next request. Only when every footprint is still fading does the pool
// grow, by one; it never shrinks. The manager may be absent (outside the
// fight scene); callers check Instance. Main thread.
//
// The fade times come from the presentation random stream: footprints only
// draw, so they never shift what the fight's own rolls give.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class Operation_Sprite_RemoveWithAlpha;

class FootStepsManager : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<FootStepsManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* FootStepTemplatePath = "Prefabs/FootStep";

  // Set by the scene.
  ::Engine::Handle<::Engine::GameObject> FootsContainer;
  // A template whose root carries the fade and its target sprite.
  std::string FootStepPrefab = FootStepTemplatePath;
  int32_t BeginningAmountOfItems = 15;
  float MinTimeToHideItem = 1.2f;
  float MaxTimeToHideItem = 1.5f;

  // Every footprint made, visible (active) or idle (inactive).
  std::vector<::Engine::Handle<Operation_Sprite_RemoveWithAlpha>> Pool;

  // A footprint to place, already fading; null only when the template
  // makes no footprint.
  Operation_Sprite_RemoveWithAlpha* GetFootStep();

 protected:
  void Awake() override { ClaimInstance(); }
  void Start() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  // A new idle footprint in the pool, or null with a log line.
  Operation_Sprite_RemoveWithAlpha* AddFootStep();

  // The alpha a fresh footprint has, so a faded one comes back as it was made.
  float templateAlpha_ = 1;
  bool templateAlphaKnown_ = false;
};

}  // namespace Quenthal
