// The event map's widgets: the pool of chunks that scrolls without end, and
// the passing of a node. The generator is Event_NodesGenerator.cpp.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardAmounts.h"
#include "config/EnumNames.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/RequestManager.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_NodeChunkController.h"
#include "screens/events/Event_NodeController.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

// The pool's chunks on each side of the centre one.
int32_t HalfPool(int32_t elements) { return elements / 2; }

const char* ModeName(Event_Mode mode) {
  switch (mode) {
    case Event_Mode::MediumFight: return "MediumFight";
    case Event_Mode::BossFight: return "BossFight";
    case Event_Mode::MultiFight: return "MultiFight";
    case Event_Mode::SurvivalTower: return "SurvivalTower";
    case Event_Mode::DragonFight: return "DragonFight";
    case Event_Mode::EasyFight: return "EasyFight";
    case Event_Mode::RewardCrystals: return "RewardCrystals";
    case Event_Mode::RewardEventCurrency: return "RewardEventCurrency";
  }
  return "Unknown";
}

bool IsFight(Event_Mode mode) {
  const auto value = static_cast<int32_t>(mode);
  return value >= static_cast<int32_t>(Event_Mode::MediumFight) && value <= static_cast<int32_t>(Event_Mode::EasyFight);
}

}  // namespace

void Event_NodesManager::Start() {
  barrier = offset * static_cast<float>(elemets) * 0.5f;
  if (::Engine::UIScrollArea* scroll = scrollableArea.Get()) {
    scroll->SetContentLength(std::numeric_limits<float>::max());
    scroll->SetValue(0);
  }
}

void Event_NodesManager::Init(Event_Manager* manager, int32_t week, int32_t day) {
  eventManager = manager;
  dayState = day;
  weekID = week;
  for (const auto& chunk : nodeChunkControllers)
    if (Event_NodeChunkController* c = chunk.Get()) ::Engine::Object::Destroy(c->GetGameObject());
  nodeChunkControllers.clear();
  // The new pool is drawn around step 0, so its centre is step 0 too.
  currentBlock = 0;
  const std::optional<std::string> path = manager ? manager->LoadNodeChunkAssets() : std::nullopt;
  if (!path) return;
  const int32_t half = HalfPool(elemets);
  for (int32_t a = 0; a < elemets; ++a) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*path, container.Get());
    Event_NodeChunkController* chunk = copy ? copy->GetComponent<Event_NodeChunkController>() : nullptr;
    if (!chunk) {
      if (copy) ::Engine::Object::Destroy(copy);
      ::Orvandel::Log::Error(fmt::format("Event map: the chunk template {} has no chunk", *path));
      return;
    }
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    nodeChunkControllers.emplace_back(chunk);
    chunk->Setup(this, manager);
    const int32_t step = a - half;
    chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
  }
}

void Event_NodesManager::Update() {
  if (!Event_Manager::ready || nodeChunkControllers.empty()) return;
  const ::Engine::Transform* pivot = pivotCenter.Get();
  if (!pivot) return;
  const ::Engine::Vector3 centre = pivot->Position();
  const int32_t half = HalfPool(elemets);
  for (const auto& handle : nodeChunkControllers) {
    Event_NodeChunkController* chunk = handle.Get();
    if (!chunk) continue;
    const ::Engine::Vector3 at = chunk->GetTransform()->Position();
    if ((at - centre).magnitude() <= barrier) continue;
    if (at.x < centre.x) {
      GetNodes(currentBlock - half, {});
      const int32_t step = currentBlock + half + 1;
      chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
      ++currentBlock;
    } else {
      const int32_t step = currentBlock - half - 1;
      chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
      // The step beside it on the right had no widgets to point from.
      for (const std::shared_ptr<Node>& node : GetNodes(step + 1)->list)
        if (Event_NodeController* widget = node ? node->nodeController.Get() : nullptr) widget->DrawLine();
      --currentBlock;
    }
  }
}

void Event_NodesManager::SetPassed(Event_Mode mode, int32_t level, const std::shared_ptr<Nodes>& nodes) {
  if (!nodes) return;
  Event_Manager::ResetDifficultyRelief();
  const int32_t step = nodes->step;
  const EventMode* record = Event_Manager::settings.modes.ForMode(mode);
  const int64_t reward = record ? record->Reward(step) : 0;
  CurrencyAmounts paid;
  if (mode == Event_Mode::RewardCrystals) {
    Event_Manager::AddSharedCurrency(reward);
    paid.emplace_back(EnumCurrencyType::SharedCurrency, reward);
  } else if (IsFight(mode) || mode == Event_Mode::RewardEventCurrency) {
    Event_Manager::eventData.AddCurrency(reward);
    paid.emplace_back(EnumCurrencyType::EventCurrency, reward);
  }
  ::Orvandel::Log::Info(fmt::format("Event node: step {} level {} {} passed, +{} {}", step, level, ModeName(mode),
                                    paid.empty() ? 0 : reward,
                                    paid.empty() ? std::string_view("nothing") : EnumName(paid.front().first)));
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    popups->ShowRewards(paid, {}, VARNPopupManager::Action([] {
                          const Event_Manager* manager = Event_Manager::Instance();
                          if (Event_MenuManager* menu = manager ? manager->menuManager() : nullptr)
                            menu->RefreshCurrency();
                        }));
  }
  for (const std::shared_ptr<Node>& node : nodes->list)
    if (node) node->Setstate(node->level == level ? Node_State::Passed : Node_State::Deactivated);
  const std::shared_ptr<Nodes> next = GetNodes(step + 1);
  Event_Manager::eventData.currentStep = next->step;
  for (const std::shared_ptr<Node>& node : next->list) {
    if (!node) continue;
    const auto& from = node->prevNodes.list;
    const bool reached = std::any_of(from.begin(), from.end(), [&](const std::shared_ptr<Node>& p) {
      return p && p->step == step && p->level == level;
    });
    node->Setstate(reached ? Node_State::Active : Node_State::Deactivated);
  }
  RequestManager::ReportResult(Event_Manager::eventData.currentStep, "event");
  RefreshNodes.Raise();
  const Event_Manager* manager = Event_Manager::Instance();
  if (Event_BackgroundManager* background = manager ? manager->backgroundManager() : nullptr)
    background->CenterMap(1);
  Event_Manager::eventData.SaveData(true);
}

}  // namespace Quenthal
