#pragma once
// A fighter on a test host, built from a character record text the way the
// fight builds its fighters: an object with a rigid body and the fighter,
// beside the game's scene manager.

#include <gtest/gtest.h>

#include <string_view>

#include "app/scenes/VARNScenesManager.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

class FighterFromRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    // One frame of 1/60 s: the per-frame step factor is 1.
    host.SetFrameTime(1.0f / 60);
    host.Step();
    // The game's scene manager, outside the fight scene until a test says so.
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  static Engine::JsonValue Json(std::string_view text) {
    auto parsed = Engine::JsonReader::Parse(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value;
  }

  CharacterBase* Blank(const char* name = "Fighter") {
    auto* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::Rigidbody>();
    return object->AddComponent<CharacterBase>();
  }

  // The active fighter of its side standing at x on a bare rig of that
  // class, with floating numbers over it, empty class stats and a fixed
  // maximum HP, at full health: what the hit rules need and nothing more.
  CharacterBase* Bare(float x, bool isEnemy, EnumClass type, float maxHP) {
    CharacterBase* fighter = Blank(isEnemy ? "Enemy" : "Player");
    fighter->GetTransform()->SetPosition({x, -70, 0});
    auto* rig = Engine::GameObject::Create("Skeleton", fighter->GetTransform())->AddComponent<SkeletonController>();
    rig->Type = type;
    rig->IsEnemy = isEnemy;
    rig->ReferencedCharacter = fighter;
    rig->damageDisplay =
        Engine::GameObject::Create("Damage", fighter->GetTransform())->AddComponent<DamageDisplayController>();
    fighter->Skeleton = rig;
    fighter->Stats.emplace();
    fighter->IsEnemy = isEnemy;
    fighter->IsAI = isEnemy;
    fighter->IsMainCharacter = true;
    fighter->IS_FORCED_MAX_HP = true;
    fighter->FORCED_MAX_HP = maxHP;
    fighter->HP = maxHP;
    return fighter;
  }

  CharacterBase* FromRecord(std::string_view record, bool isEnemy = false, bool loadSkills = true,
                            int32_t saveID = -1) {
    CharacterBase* fighter = Blank(isEnemy ? "Enemy" : "Hero");
    fighter->InitializeFromJson(Json(record), isEnemy, EnumSkeleton::Count, saveID, loadSkills, false, false, false);
    return fighter;
  }

  Engine::TestHost host;
  VARNScenesManager* scenes = nullptr;
};

}  // namespace Quenthal::Testing
