// A fighter's rig rebuilding its skill set from the fighter's points, as it
// does after every set-up, equip or boost: three skills (the shield hero's
// Charge and Power Field and an Earthquake) made from their templates,
// bound to their slots and handlers, their clips added and each set at its
// level. The previous set's objects go at the end of each frame, outside
// the timing. Goal: under 200 µs a rebuild.
//
// Checked: the set holds exactly the three skills in slots 0, 1, 2, each
// with its cool-down read from its data, and one skill object per type
// under the container once the frame has ended.

#include <benchmark/benchmark.h>

#include <string>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 200;

void BM_SkillSetPostSetup(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Engine::GameObject* object = Engine::GameObject::Create("Hero");
    object->AddComponent<Engine::Rigidbody>();
    auto* hero = object->AddComponent<CharacterBase>();
    hero->BaseInitializeFromSave(
        Engine::JsonReader::Parse(R"({"Skeleton":"0","Level":"10","Items":[],
                                      "Skills":{"Charge":3,"Earthquake":1,"PowerField":2}})")
            .value,
        false, -1, true, false, false, true);
    hero->SetupFinished();
    SkeletonController* rig = hero->Skeleton.Get();
    std::string fault;
    if (!rig) {
      fault = "the hero has no rig";
    } else {
      host.Step();
      for (auto _ : state) {
        rig->PostSetup();
        state.PauseTiming();
        host.Step();
        state.ResumeTiming();
      }
      const EnumSkillType expected[] = {EnumSkillType::Charge, EnumSkillType::Earthquake, EnumSkillType::PowerField};
      if (rig->SkillsTypesList.size() != 3 || rig->SkillsActionsList.size() != 3) {
        fault = "the set is not three slots but:";
        for (EnumSkillType type : rig->SkillsTypesList) fault += std::string(" ") + std::string(EnumName(type));
      }
      for (size_t i = 0; fault.empty() && i < 3; ++i) {
        const SkillController* skill = rig->SkillOf(expected[i]);
        if (rig->SkillsTypesList[i] != expected[i] || !skill) fault = "a slot holds the wrong skill";
        else if (skill->Skill_CD <= 0) fault = "a skill has no cool-down";
      }
      if (fault.empty() && rig->SkillsContainer->GetTransform()->Children().size() != 3)
        fault = "the container keeps the previous sets' objects";
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_SkillSetPostSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
