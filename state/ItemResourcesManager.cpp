#include "state/ItemResourcesManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "state/SharedManagerNeighbours.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

ItemResourcesManager* ItemResourcesManager::Instance() {
  return FindOrCreate(
      [] { return Engine::GameObject::SurvivingComponent<ItemResourcesManager>("ItemResourcesManager"); });
}

void ItemResourcesManager::Awake() { ClaimInstance(); }

// Debt: the amounts' save keys come with the crafting resources; the amounts stay in memory.
void ItemResourcesManager::Init() { initialized_ = true; }

int32_t ItemResourcesManager::todayDroppedResourceQuantityFromArena() {
  return VARNSaveLoadManager::Instance().GetIntFromCore("todayDroppedResourceQuantityFromArena", 0);
}

void ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(int32_t quantity) {
  VARNSaveLoadManager::Instance().SetIntFromCore("todayDroppedResourceQuantityFromArena", quantity);
}

int64_t ItemResourcesManager::GetItemResource(ItemResourceType type) const {
  const auto it = amounts_.find(type);
  return it == amounts_.end() ? 0 : it->second;
}

void ItemResourcesManager::AddItemResource(ItemResourceType type, int64_t quantity, const std::string& source) {
  const int64_t before = GetItemResource(type);
  // Saturates instead of wrapping on an absurd grant.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  const int64_t after = quantity > 0 && before > kMost - quantity ? kMost : std::max<int64_t>(0, before + quantity);
  amounts_[type] = after;
  if (after > before)
    SharedManagerNeighbours::ReportReward.IfPresent("resources", std::string(EnumName(type)), after - before, source);
  VARNSaveLoadManager::Instance().Save();
}

}  // namespace Quenthal
