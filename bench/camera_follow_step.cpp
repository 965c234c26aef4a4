// One frame of the fight camera's follow: the move after the hero, the
// zoom by the fighters' distance and the boundary check, on a fight whose
// fighters stand 700 apart, so the view settles at its cap.

#include <benchmark/benchmark.h>

#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/CameraFollowController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace {

using namespace Quenthal;

constexpr double kGoalNs = 1000;

CharacterBase* Fighter(GameManager& fight, float x, bool isEnemy) {
  Engine::GameObject* object = Engine::GameObject::Create(isEnemy ? "Opponent" : "Hero", fight.GetTransform());
  object->GetTransform()->SetPosition({x, -70, 0});
  auto* fighter = object->AddComponent<CharacterBase>();
  fighter->IsEnemy = isEnemy;
  (isEnemy ? fight.Enemy : fight.Player) = fighter;
  return fighter;
}

void BM_CameraFollowStep(benchmark::State& state) {
  Engine::Screen::SetResolution(1920, 1080);
  Engine::TestHost host({.frameTime = 1.0f / 60});
  // The manager never starts: its object is inactive.
  Engine::GameObject* holder = Engine::GameObject::Create("GameManager");
  holder->SetActive(false);
  auto* fight = holder->AddComponent<GameManager>();
  CharacterBase* hero = Fighter(*fight, 0, false);
  Fighter(*fight, 700, true);

  Engine::GameObject* view = Engine::GameObject::Create("FightCamera");
  view->GetTransform()->SetPosition({0, 150, -100});
  auto* camera = view->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(370);
  auto* anchors = view->AddComponent<CameraAnchorsController>();
  anchors->SetWidth(CameraFollowController::ReferenceWidth);
  auto* follow = view->AddComponent<CameraFollowController>();
  host.Step();
  follow->LeftBoundary = follow->defaultLeftBoundary = -1000;
  follow->RightBoundary = follow->defaultRightBoundary = 1000;
  follow->TopBoundary = follow->BottomBoundary = follow->defaultBottomBoundary = 150;
  // Stepped by hand from here on: the host runs no more frames.
  follow->ObjectToFollow = hero->GetTransform();

  for (auto _ : state) {
    follow->FollowStep();
    benchmark::ClobberMemory();
  }
  // 700 apart asks for 740; the cap holds it at 450, and the hero stands
  // under the camera.
  if (state.iterations() >= 1000 &&
      (std::fabs(camera->OrthographicSize() - 450) > 1e-3f || std::fabs(view->GetTransform()->Position().x) > 1e-3f))
    state.SkipWithError("the view did not settle at its cap over the hero");
  state.counters["goal_ns"] = kGoalNs;
  Engine::Screen::SetResolution(1280, 720);
}
BENCHMARK(BM_CameraFollowStep);

}  // namespace
