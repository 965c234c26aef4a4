// One frame of an arena background in a fight: four parallax layers
// following the fight camera and ten clouds drifting and wrapping (goal:
// under 2 µs). The clouds start near the left limit, so they wrap while
// it runs; afterwards each layer must sit at its multiple of the camera's
// place and each cloud where the same drift and wrap put it.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"

namespace {

using namespace Quenthal;

constexpr double kGoalNs = 2000;
constexpr int kLayers = 4;
constexpr int kClouds = 10;

// The background's frame, called on its own.
class MeasuredBackground : public EnvironmentController {
 public:
  using EnvironmentController::Update;
};

void BM_ArenaBackgroundFrame(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  Engine::Screen::SetResolution(1280, 720);
  auto speeds = std::make_shared<Engine::ScriptedRandom>(3);
  for (int i = 0; i < kClouds; ++i) speeds->PushValue(static_cast<float>(i) / (kClouds - 1));
  Engine::ScopedRandomSource presentation(speeds, Engine::RandomStreamKind::Presentation);

  Engine::GameObject* holder = Engine::GameObject::Create("GameManager");
  holder->SetActive(false);
  auto* fight = holder->AddComponent<GameManager>();
  fight->LeftBoundary = -1000;
  fight->RightBoundary = 1000;
  Engine::GameObject* camera = Engine::GameObject::Create("FightCamera");
  camera->AddComponent<GamePlayCameraManager>();
  camera->GetTransform()->SetLocalPosition({120, 40, -100});

  Engine::GameObject* object = Engine::GameObject::Create("Background");
  object->SetActive(false);
  auto* background = object->AddComponent<MeasuredBackground>();
  for (int i = 0; i < kLayers; ++i) {
    Engine::GameObject* layer = Engine::GameObject::Create("Layer", object->GetTransform());
    layer->GetTransform()->SetLocalPosition({0, 10.0f * i, 50.0f + i});
    background->ParallaxLayers.push_back(layer);
  }
  background->ParallaxDirections = {1, -1, 0.5f, 2};
  // The left limit: -1000 less 1.5 screens.
  const float left = -1000 - 1.5f * 1280, reenter = 1000 + 1280;
  std::array<float, kClouds> expected{};
  for (int i = 0; i < kClouds; ++i) {
    Engine::GameObject* cloud = Engine::GameObject::Create("Cloud");
    expected[static_cast<size_t>(i)] = left + 200 + 40.0f * i;
    cloud->GetTransform()->SetPosition({expected[static_cast<size_t>(i)], 300, 60});
    background->Clouds.push_back(cloud);
  }
  object->SetActive(true);
  host.Step();  // starts it and runs one frame
  const std::vector<float> cloudSpeeds = background->cloudsSpeed;
  for (int i = 0; i < kClouds; ++i) {
    float& x = expected[static_cast<size_t>(i)];
    x += -1 * cloudSpeeds[static_cast<size_t>(i)];
  }

  int64_t frames = 0;
  for (auto _ : state) {
    background->Update();
    ++frames;
  }

  // The same drift and wrap, frame by frame, in the same single precision.
  bool cloudsRight = cloudSpeeds.size() == kClouds;
  for (int i = 0; i < kClouds && cloudsRight; ++i) {
    float x = expected[static_cast<size_t>(i)];
    for (int64_t f = 0; f < frames; ++f) {
      x += -1 * cloudSpeeds[static_cast<size_t>(i)];
      if (x < left) x = reenter;
    }
    cloudsRight = background->Clouds[static_cast<size_t>(i)]->GetTransform()->Position().x == x;
  }
  bool layersRight = background->ParallaxLayers[0]->GetTransform()->LocalPosition().x == 0;
  for (int i = 1; i < kLayers; ++i) {
    const Engine::Vector3 p = background->ParallaxLayers[static_cast<size_t>(i)]->GetTransform()->LocalPosition();
    const float d = background->ParallaxDirections[static_cast<size_t>(i)];
    layersRight = layersRight && p.x == d * 120 * 0.2f * i && p.y == 10.0f * i + d * 40 * 0.1f * i;
  }
  if (!cloudsRight)
    state.SkipWithError("a cloud is not where its drift and wrap put it");
  else if (!layersRight)
    state.SkipWithError("a layer does not follow the camera by its index and direction");
  state.counters["goal_ns"] = kGoalNs;
}
BENCHMARK(BM_ArenaBackgroundFrame);

}  // namespace
