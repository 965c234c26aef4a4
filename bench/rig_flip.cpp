// One turn of a dressed fighter's rig (SetFlipX, forced, alternating left and
// right): the half turn, the 61 depth-ordered parts, three effects, the skills
// container, the particles of the rig and of three worn pieces, the
// pieces told the facing and the head placed. Goal: under 5 µs a turn.
//
// Checked: after the timed turns the rig faces the way the last one said,
// every part sits at its table depth for that facing and every particle at
// its offset's side.

#include <benchmark/benchmark.h>

#include <string>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 5;

class BenchFighter : public CharacterBase {};

void BM_RigFlip(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Engine::GameObject* owner = Engine::GameObject::Create("Hero");
    auto* fighter = owner->AddComponent<BenchFighter>();
    SkeletonController* rig = SkeletonController::Create(EnumSkeleton::HumanMale, 0, Engine::JsonValue{}, false, false, false);
    std::string fault;
    if (!rig) fault = "no rig";
    if (fault.empty()) {
      rig->GetTransform()->SetParent(owner->GetTransform(), false);
      rig->ReferencedCharacter = fighter;
      fighter->Skeleton = rig;
      rig->EnsureSkillsContainer();
      for (int i = 0; i < 3; ++i) {
        Engine::GameObject::Create("Effect", rig->EffectsContainer->GetTransform());
        rig->particles.emplace_back(Engine::GameObject::Create("Particles", rig->BodyContainer->GetTransform()));
      }
      const EnumItemType pieces[] = {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::AdditionalGear};
      for (EnumItemType type : pieces) {
        auto* piece = Engine::GameObject::Create("Piece", owner->GetTransform())->AddComponent<ArmorController>();
        piece->ItemType = type;
        for (int i = 0; i < 2; ++i)
          piece->particles.emplace_back(Engine::GameObject::Create("Particle", piece->GetTransform()));
        fighter->SetItem(type, piece);
      }
      host.Step(2);
      bool left = false;
      for (auto _ : state) {
        left = !left;
        rig->SetFlipX(left, true);
      }
      const auto& depths = left ? rig->flippedZOrders : rig->notFlippedZOrders;
      if (rig->IsFlipped != left || rig->GetTransform()->LocalEulerY() != (left ? 180.0f : 0.0f))
        fault = "the rig faces the wrong way";
      for (size_t i = 0; i < SkeletonController::ZOrderParts && fault.empty(); ++i)
        if (const Engine::GameObject* part = rig->PartsSortedByZOrder[i].Get();
            part && part != rig->HeadContainer.Get() && part->GetTransform()->LocalPosition().z != depths[i])
          fault = "a part is off its table depth";
      const float side = left ? -1.0f : 1.0f;
      for (const auto& particle : rig->particles)
        if (particle->GetTransform()->LocalPosition().z != side * rig->particlesOffset) fault = "a particle is off";
      for (const auto& [type, piece] : fighter->Items)
        for (const auto& particle : piece->particles)
          if (particle->GetTransform()->LocalPosition().z != side * piece->particlesOffset)
            fault = "a piece's particle is off";
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_RigFlip)->Unit(benchmark::kMicrosecond);

}  // namespace
