// Passing a node of the event map: its pay, its step's states, the next
// step's open nodes, the ranking report and the save.

#include <fmt/format.h>

#include <algorithm>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardAmounts.h"
#include "balance/types/EnumCurrencyType.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "screens/clans/RequestManager.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

// Tests a range of the enum's numbers, so it relies on MediumFight being the lowest fight and
// EasyFight the highest. A mode numbered between them counts as a fight and pays event currency.
bool IsFight(Event_Mode mode) {
  return static_cast<int32_t>(mode) >= static_cast<int32_t>(Event_Mode::MediumFight) &&
         static_cast<int32_t>(mode) <= static_cast<int32_t>(Event_Mode::EasyFight);
}

}  // namespace

// Pays for the node, closes its step, opens the next one, then reports and saves. A null step
// returns before anything has changed.
void Event_NodesManager::SetPassed(Event_Mode mode, int32_t level, const std::shared_ptr<Nodes>& nodes) {
  if (!nodes) {
    ::Engine::Debug::LogError("Event node: passed without its step; nothing changes.");
    return;
  }
  auto& data = Event_Manager::eventData;
  Event_Manager::ResetDifficultyRelief();

  const int32_t step = nodes->step;
  CurrencyAmounts rewards;
  const EventMode* record = Event_Manager::settings.modes.ForMode(mode);
  // A mode without a settings record pays 0, yet a known mode still adds its entry to rewards. An
  // empty list therefore means an unknown mode, not a zero pay.
  const int64_t pay = record ? record->Reward(step) : 0;
  if (mode == Event_Mode::RewardCrystals) {
    Event_Manager::AddSharedCurrency(pay);
    rewards.emplace_back(EnumCurrencyType::SharedCurrency, pay);
  } else if (IsFight(mode) || mode == Event_Mode::RewardEventCurrency) {
    data.AddCurrency(pay);
    rewards.emplace_back(EnumCurrencyType::EventCurrency, pay);
  }
  if (rewards.empty()) {
    // Every mode the game knows pays: this node's came from elsewhere.
    ::Engine::Debug::LogError(fmt::format("Event node: step {} level {} has the unknown mode {}; it pays nothing.",
                                          step, level, static_cast<int32_t>(mode)));
  } else {
    ::Engine::Debug::Log(fmt::format("Event node: step {} level {} {} passed, +{} {}", step, level,
                                     EnumName(mode), pay, EnumName(rewards.front().first)));
  }
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowRewards(rewards, {}, VARNPopupManager::Action([] {
      // The currency display is refreshed by the action handed to the popup, not at the moment the
      // pay is added.
      Event_Manager::companions.RefreshCurrency.IfPresent();
    }));

  // Just the node of the passed level is marked as passed; the step's other levels are closed, so
  // one path is taken through each step.
  for (const auto& node : nodes->list)
    node->Setstate(node->level == level ? Node_State::Passed : Node_State::Deactivated);

  const std::shared_ptr<Nodes> next = GetNodes(step + 1);
  data.currentStep = next->step;
  for (const auto& node : next->list) {
    const auto& from = node->prevNodes.list;
    // A next node opens when one of its previous nodes has the passed level. After level 1, a node
    // reached from levels 0 and 1 opens, while one reached from level 2 alone is closed.
    const bool open = std::any_of(from.begin(), from.end(), [level](const auto& p) { return p->level == level; });
    node->Setstate(open ? Node_State::Active : Node_State::Deactivated);
  }

  // currentStep has already moved on, so the report carries the next step's number, not the passed
  // one's.
  RequestManager::ReportResult(data.currentStep, "event");
  Event_Manager::companions.RefreshNodes.IfPresent();
  Event_Manager::companions.CenterMap.IfPresent(1.0f, std::function<void()>());
  // Saved last, so that the data holds both the added event currency and the new current step.
  data.SaveData(true);
}

}  // namespace Quenthal
