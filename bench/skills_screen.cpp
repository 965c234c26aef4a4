// The skills screen's costs, on the hub as the game builds it.
//  - BM_SkillsOpenPassiveTab (goal: under 2 ms): a freshly made screen's
//    set-up on the passive tab: every passive tile prepared from the tables,
//    the remembered tile picked and the detail panel filled.
//  - BM_SkillsHoldStep (goal: under 50 us): one step of a held upgrade button:
//    the panel's upgrade of one level (spend, save, analytics, refresh) with
//    the refresh events answered by the passive tab's tiles.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/popups/PopupTemplates.h"
#include "balance/skills/SkillsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/SkillsContent.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillController.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace {

using Quenthal::EnumSkills;
using Quenthal::EnumSkillTab;
using Quenthal::SkillDetail;
using Quenthal::SkillsPopupController;

constexpr double kGoalOpenPassiveUs = 2000;
constexpr double kGoalHoldStepUs = 50;

using OpenHub = Quenthal::Testing::OpenedHub;

SkillsPopupController* MakeScreen() {
  Engine::GameObject* made = Engine::Templates::Instantiate(std::string(Quenthal::kPopupTemplateFolder) +
                                                            Quenthal::kSkillsPopupTemplate);
  return made ? made->GetComponent<SkillsPopupController>() : nullptr;
}

// Empty when every passive tile was prepared and the panel shows the
// remembered DamageBonus, else what is wrong.
std::string OpenFault(const SkillsPopupController& screen) {
  if (screen.skillsPassive.size() != 27) return std::to_string(screen.skillsPassive.size()) + " passive tiles";
  if (!screen.passiveSkillsSet) return "the passive tiles were not prepared";
  for (const auto& tile : screen.skillsPassive)
    if (!tile || tile->skillName.empty()) return "a passive tile was not read from the table";
  const SkillDetail* detail = screen.skillDetail.Get();
  if (!detail || detail->currentSkill != EnumSkills::DamageBonus) return "the panel does not show DamageBonus";
  if (!screen.currentlySelectedSkillPassive) return "no passive tile is picked";
  return {};
}

void BM_SkillsOpenPassiveTab(benchmark::State& state) {
  OpenHub hub;
  if (!hub.reached) {
    state.SkipWithError("the hub did not open");
    return;
  }
  std::string fault;
  for (auto _ : state) {
    SkillsPopupController* screen = MakeScreen();
    if (!screen) {
      state.SkipWithError("the screen's template did not build");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    screen->Setup(false, EnumSkillTab::Passive);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (fault.empty()) fault = OpenFault(*screen);
    // Gone at the frame's end, as a hidden screen is.
    Engine::Object::Destroy(screen->GetGameObject());
    hub.host.Step();
  }
  if (!fault.empty()) state.SkipWithError(("the passive tab opened wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalOpenPassiveUs;
}
BENCHMARK(BM_SkillsOpenPassiveTab)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SkillsHoldStep(benchmark::State& state) {
  OpenHub hub;
  Quenthal::SkillsManager* skills = Quenthal::SkillsManager::Instance();
  SkillsPopupController* screen = hub.reached && skills ? MakeScreen() : nullptr;
  if (!screen) {
    state.SkipWithError("the hub did not open or the screen was not built");
    return;
  }
  // The free points live in the cloud save.
  if (!hub.GoOnline()) {
    state.SkipWithError("the core did not start");
    return;
  }
  if (auto* monitor = Quenthal::InternetReachabilityManager::Instance()) monitor->connectedToInternet(true);
  // DodgeChance opens at 70 passive points, costs 5 a level and has 100 levels.
  skills->skillPointsAdded[EnumSkills::DamageReduction] = 70;
  skills->skillPointsAdded[EnumSkills::DodgeChance] = 0;
  Quenthal::SharedManager::SetskillPoints(1'000'000);
  if (Quenthal::SharedManager::skillPoints() != 1'000'000) {
    state.SkipWithError("the free points did not take");
    return;
  }
  screen->Setup(false, EnumSkillTab::Passive);
  hub.host.Step();
  Quenthal::UISkillController* tile = nullptr;
  for (const auto& t : screen->skillsPassive)
    if (t && t->currentSkill == EnumSkills::DodgeChance) tile = t.Get();
  SkillDetail* detail = screen->skillDetail.Get();
  if (!tile || !detail) {
    state.SkipWithError("no DodgeChance tile or no panel");
    return;
  }
  tile->Select();
  if (detail->currentSkill != EnumSkills::DodgeChance ||
      detail->currentSkillState != SkillDetail::EnumSkillState::Unlocked) {
    state.SkipWithError("the panel does not show an open DodgeChance");
    return;
  }
  int64_t made = 0;
  std::string wrong;
  for (auto _ : state) {
    const int32_t level = detail->currentSkillLevel;
    const auto start = std::chrono::steady_clock::now();
    detail->TryToUpgradeSkill();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (wrong.empty() && detail->currentSkillLevel != level + 1)
      wrong = "level " + std::to_string(level) + " became " + std::to_string(detail->currentSkillLevel);
    if (wrong.empty() && !tile->isSelected) wrong = "the tile lost its pick";
    ++made;
    // Back to level 0 before the last level, untimed.
    if (detail->currentSkillLevel >= 99) {
      skills->skillPointsAdded[EnumSkills::DodgeChance] = 0;
      detail->currentSkillLevel = 0;
      Quenthal::SharedManager::SetskillPoints(1'000'000);
    }
  }
  if (made == 0) wrong = "no step ran";
  if (!wrong.empty()) state.SkipWithError(("a step went wrong: " + wrong).c_str());
  state.counters["goal_us"] = kGoalHoldStepUs;
}
BENCHMARK(BM_SkillsHoldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
