#include "combat/fight/EnvironmentController.h"

#include <cstddef>

#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Arena 100's late levels: the overlay from this boss on, the darker look
// from the next threshold on.
constexpr int32_t DarkArenaID = 100;
constexpr int32_t OverlayFromBoss = 4;
constexpr int32_t DarkFromBoss = 9;
constexpr float DarkSkyGrey = 0.35f;
constexpr ::Engine::Color DarkFlatSky{45 / 255.0f, 69 / 255.0f, 81 / 255.0f, 1};
constexpr float DarkGroundGrey = 0.55f;
constexpr float DarkElementsGrey = 0.68f;

// How far the camera's x and y carry a layer, per step of its index.
constexpr float ParallaxX = 0.2f;
constexpr float ParallaxY = 0.1f;
// A cloud wraps this many screen widths outside the fight's bounds and
// comes back one screen width outside the other one, inside the limit.
constexpr float CloudLimitScreens = 1.5f;

void SetGrey(const EnvironmentController::SpriteRef& sprite, float grey) {
  if (::Engine::Sprite* s = sprite.Get()) s->SetColor({grey, grey, grey, 1});
}

}  // namespace

void EnvironmentController::Start() {
  ParallaxLayersInitialPositions.clear();
  for (const Object& layer : ParallaxLayers)
    ParallaxLayersInitialPositions.push_back(layer ? layer->GetTransform()->LocalPosition() : ::Engine::Vector3{});

  cloudsSpeed.clear();
  // Cloud speeds change only the look: the presentation stream keeps them
  // from moving a fight.
  for (size_t i = 0; i < Clouds.size(); ++i) cloudsSpeed.push_back(::Engine::PresentationRandom::Range(0.5f, 1.0f));

  if (!IsInMenu) ApplyLateLevelLook();

  if (additionalBackgrounds.size() >= 3) {
    for (const Object& backdrop : additionalBackgrounds)
      if (backdrop) backdrop->SetActive(false);
    const int32_t floor = SurvivalTowerManager::Instance()->currentFloor();
    const Object& shown = additionalBackgrounds[floor == 0 ? 0 : floor == 1 ? 1 : 2];
    if (shown) shown->SetActive(true);
  }
}

void EnvironmentController::ApplyLateLevelLook() {
  const GameManager* fight = GameManager::Instance();
  const SharedManager* state = SharedManager::Instance();
  if (!fight || !state || fight->EnvironmentID != DarkArenaID) return;
  const int32_t boss = state->SelectedLevelBossID;
  if (boss >= OverlayFromBoss && fight->MapOverlay) fight->MapOverlay->SetActive(true);
  if (boss < DarkFromBoss) return;
  SetGrey(SkySprite, DarkSkyGrey);
  if (::Engine::Sprite* flat = SkyFlat.Get()) flat->SetColor(DarkFlatSky);
  SetGrey(GroundSprite, DarkGroundGrey);
  for (const SpriteRef& element : ArenaElementsSprites) SetGrey(element, DarkElementsGrey);
}

void EnvironmentController::Update() {
  if (!IsInMenu) FollowCamera();
  DriftClouds();
  DriftContainer();
}

void EnvironmentController::FollowCamera() {
  const GamePlayCameraManager* camera = GamePlayCameraManager::Instance();
  if (!camera) return;
  const ::Engine::Vector3 c = camera->GetTransform()->LocalPosition();
  const size_t recorded = ParallaxLayersInitialPositions.size();
  for (size_t i = 1; i < ParallaxLayers.size() && i < recorded; ++i) {
    ::Engine::GameObject* layer = ParallaxLayers[i].Get();
    if (!layer) continue;
    const float d = i < ParallaxDirections.size() ? ParallaxDirections[i] : 1.0f;
    const float step = static_cast<float>(i);
    ::Engine::Transform* t = layer->GetTransform();
    // The recorded x is not used: a layer's x is a multiple of the camera's.
    t->SetLocalPosition({d * c.x * ParallaxX * step, ParallaxLayersInitialPositions[i].y + d * c.y * ParallaxY * step,
                         t->LocalPosition().z});
  }
}

void EnvironmentController::DriftClouds() {
  float left = LeftMenuBoundary, right = RightMenuBoundary;
  float reenterLeft = LeftMenuBoundary, reenterRight = RightMenuBoundary;
  bool wraps = IsInMenu;
  if (!IsInMenu) {
    if (const GameManager* fight = GameManager::Instance()) {
      const float screen = static_cast<float>(::Engine::Screen::Width());
      left = fight->LeftBoundary - CloudLimitScreens * screen;
      right = fight->RightBoundary + CloudLimitScreens * screen;
      reenterLeft = fight->LeftBoundary - screen;
      reenterRight = fight->RightBoundary + screen;
      wraps = true;
    }
  }
  const size_t n = Clouds.size() < cloudsSpeed.size() ? Clouds.size() : cloudsSpeed.size();
  for (size_t i = 0; i < n; ++i) {
    ::Engine::GameObject* cloud = Clouds[i].Get();
    if (!cloud) continue;
    ::Engine::Transform* t = cloud->GetTransform();
    // Mapped through the container by hand, with the sums Position and
    // SetPosition use: the cloud's own world values, read by nothing but a
    // drawn frame, are not rebuilt for it every frame.
    const ::Engine::Transform* up = t->Parent();
    ::Engine::Vector3 p = up ? up->TransformPoint(t->LocalPosition()) : t->LocalPosition();
    p.x += WindDirection * cloudsSpeed[i];
    if (wraps) {
      if (p.x < left)
        p.x = reenterRight;
      else if (p.x > right)
        p.x = reenterLeft;
    }
    t->SetLocalPosition(up ? up->InverseTransformPoint(p) : p);
  }
}

void EnvironmentController::DriftContainer() {
  ::Engine::GameObject* container = CloudsContainer.Get();
  if (!container) return;
  ::Engine::Transform* t = container->GetTransform();
  ::Engine::Vector3 p = t->Position();
  if (p.x < clampClouds.x || p.x > clampClouds.y) WindDirection = -WindDirection;
  p.x += WindDirection;
  t->SetPosition(p);
}

}  // namespace Quenthal
