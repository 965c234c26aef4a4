#pragma once
// A fight scene on a test host: the fight manager with its arena, both HUDs
// and the fight camera as the scene builds it (with its follow and its
// effects), a floor tagged "Ground" whose top is at y -70, the
// game's scene manager in the fight scene, and fighters made the way the
// fight makes them (an object with a rigid body, the fighter and a rig). The
// slow motion a death asks for is counted.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/FightCameraContent.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class TeamFightFixture : public ::testing::Test {
 protected:
  static constexpr float kMaxHP = 1000;

  TeamFightFixture() {
    Engine::RunWideState::Reset();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    scenes->currentSceneName = std::string(VARNConstants::FightSceneName);
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    fight->HUDPlayerController = Engine::GameObject::Create("HUDPlayer")->AddComponent<HUDController>();
    fight->HUDEnemyController = Engine::GameObject::Create("HUDEnemy")->AddComponent<HUDController>();
    fight->HUDEnemyController->IsRight = true;
    BuildFightCamera(*fight);
    camera = GamePlayCameraManager::Instance();
    follow = camera->CameraFollowScript.Get();
    // The camera stands still unless a test lets it follow: the fight's
    // start neither frames it nor has it follow the hero.
    SharedManager::cameraLock = true;
    follow->IsActive = false;
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->GetTransform()->SetPosition({0, -120, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({4000, 100});
    host.Step();
  }
  // The result a death asks for saves through the core: it goes while the
  // host still runs, so no later test meets this one's pending saves.
  ~TeamFightFixture() override {
    Orvandel::Core::Reset();
    Engine::RunWideState::Reset();
  }

  // Frames until that many seconds of game time have passed, whatever the
  // time scale does meanwhile.
  void StepGameSeconds(float seconds) {
    const float end = Engine::Time::CurrentTime() + seconds;
    for (int frame = 0; frame < 100000 && Engine::Time::CurrentTime() < end; ++frame) host.Step();
  }

  // The fighter whose rig the camera follows, if any.
  CharacterBase* Aimed() const {
    const Engine::Transform* followed = follow->ObjectToFollow.Get();
    for (const auto* team : {&fight->Players, &fight->Enemies})
      for (const auto& fighter : *team) {
        const SkeletonController* rig = fighter ? fighter->Skeleton.Get() : nullptr;
        const Engine::GameObject* container = rig ? rig->Container.Get() : nullptr;
        if (followed && container && container->GetTransform() == followed) return fighter.Get();
      }
    return nullptr;
  }

  static Engine::JsonValue Json(std::string_view text) {
    auto parsed = Engine::JsonReader::Parse(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value;
  }

  // What the Survival event's generator makes in these tests: an opponent
  // of the first story record, weakened.
  static Engine::JsonValue SurvivalEventOpponent(int32_t = 0, int32_t = 0, float = 0) {
    Engine::JsonValue record =
        Json(Engine::Resources::LoadText(EnemyController::EnemyRecordPath(1, true)).value_or("{}"));
    record.Set("HP", Engine::JsonValue(500));
    record.Set("DMG", Engine::JsonValue(10));
    return record;
  }

  // A fighter of that kind standing at x with the rig of its body's tables,
  // at full health of kMaxHP, in its side's team and HUD.
  template <class T = CharacterBase>
  T* Fighter(float x, bool isEnemy, EnumSkeleton body = EnumSkeleton::HumanMale) {
    auto* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
    object->GetTransform()->SetPosition({x, -70, 0});
    auto* rigidbody = object->AddComponent<Engine::Rigidbody>();
    rigidbody->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    // The fight's fighter mass, which the moves' forces are tuned to.
    rigidbody->SetMass(FightPhysics::Shipped().fighterMass);
    T* fighter = object->template AddComponent<T>();
    fighter->InitializeSkeleton(body, -1, isEnemy, Engine::JsonValue{}, false, false);
    EXPECT_TRUE(fighter->Skeleton);
    if (fighter->Skeleton) fighter->Skeleton->ReferencedCharacter = fighter;
    fighter->Stats.emplace();
    fighter->IsEnemy = isEnemy;
    fighter->IsAI = isEnemy;
    fighter->IsMainCharacter = true;
    fighter->IS_FORCED_MAX_HP = true;
    fighter->FORCED_MAX_HP = kMaxHP;
    fighter->HP = kMaxHP;
    fighter->ReferencedHUD = isEnemy ? fight->HUDEnemyController : fight->HUDPlayerController;
    (isEnemy ? fight->Enemies : fight->Players).emplace_back(fighter);
    if (isEnemy && !fight->Enemy) fight->Enemy = fighter;
    if (!isEnemy && !fight->Player) fight->Player = fighter;
    return fighter;
  }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  RemoteParametersFake remote;
  VARNScenesManager* scenes = nullptr;
  GameManager* fight = nullptr;
  GamePlayCameraManager* camera = nullptr;
  CameraFollowController* follow = nullptr;
};

}  // namespace Quenthal::Testing
