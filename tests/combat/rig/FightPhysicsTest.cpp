// The fight's physics content: a fighter's body given the jump's force for
// one fixed step climbs to the jump's peak height under the fight's gravity,
// and a faulty physics file is refused with its reason.

#include "combat/rig/FightPhysics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

Engine::TestHostOptions FixedStepFrames() {
  Engine::TestHostOptions options;
  options.frameTime = 0.02f;
  return options;
}

TEST(FightPhysics, TheJumpsForceOnAFightersMassPeaksAtTheJumpHeight) {
  Engine::TestHost host{FixedStepFrames()};
  const FightPhysics& physics = FightPhysics::Shipped();
  ASSERT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, physics.gravity});
  Engine::GameObject* fighter = Engine::GameObject::Create("Fighter");
  auto* body = fighter->AddComponent<Engine::Rigidbody>();
  body->SetMass(physics.fighterMass);
  host.Step(1);
  // At rest, then one step's force, as the jump does it.
  fighter->GetTransform()->SetPosition({0, 0, 0});
  body->SetVelocity(Engine::Vector2{0, 0});
  body->AddForce(Engine::Vector2{0, FightPhysics::JumpForce}, Engine::ForceMode::Force);
  float peak = 0;
  for (int frame = 0; frame < 100 && (frame == 0 || body->Velocity().y > 0); ++frame) {
    host.Step(1);
    peak = std::max(peak, fighter->GetTransform()->Position().y);
  }
  // The peak falls between fixed steps: within the last step's climb.
  const float lastStepClimb = -physics.gravity * 0.02f * 0.02f;
  EXPECT_NEAR(peak, SkeletonController::JumpPeakHeight, lastStepClimb);
  EXPECT_NEAR(peak / 270, 1, lastStepClimb / 270);
  // The rig's jump speed and gravity are the same content.
  EXPECT_FLOAT_EQ(SkeletonController::FightGravity(), physics.gravity);
  EXPECT_NEAR(SkeletonController::JumpVelocity(), FightPhysics::JumpForce * 0.02f / physics.fighterMass, 1e-3);
  Engine::RunWideState::Reset();
}

TEST(FightPhysics, AFaultyFileIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", ""},
      {R"({"gravity": -2000})", "must be numbers"},
      {R"({"gravity": "-2000", "fighterMass": 2})", "must be numbers"},
      {R"({"gravity": 2000, "fighterMass": 2})", "pull down"},
      {R"({"gravity": -2000, "fighterMass": 0})", "above 0"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(FightPhysics::Parse(text, error).has_value()) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  std::string error;
  const auto read = FightPhysics::Parse(R"({"gravity": -1500, "fighterMass": 2.5})", error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_FLOAT_EQ(read->gravity, -1500);
  EXPECT_FLOAT_EQ(read->fighterMass, 2.5f);
}

}  // namespace
