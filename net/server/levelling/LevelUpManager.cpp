/*
 * Keeps the levels awaiting collection as one vector in the profile store. The operations start
 * from a fresh copy taken by Read, and the two that change it hand the whole vector back through
 * Write, so no state lives in the class between calls.
 */
#include "net/server/levelling/LevelUpManager.h"

#include <algorithm>

#include "net/server/PlayerProfileStore.h"

namespace OPLUX::Levelling {
namespace {

using Store = PlayerProfileStore;

std::vector<int32_t> Read() { return Store::Get<std::vector<int32_t>>(LevelUpManager::CollectKey, {}); }
void Write(const std::vector<int32_t>& levels) { Store::Set<std::vector<int32_t>>(LevelUpManager::CollectKey, levels, false); }

}  // namespace

void LevelUpManager::AddCollectedLevelUp(int32_t level) {
  std::vector<int32_t> levels = Read();
  // A level already waiting ends the call before the write: adding 7 to {5, 7} leaves the store
  // untouched.
  if (std::find(levels.begin(), levels.end(), level) != levels.end()) return;
  levels.push_back(level);
  Write(levels);
}

int32_t LevelUpManager::GetCollectedLevelUp() {
  const std::vector<int32_t> levels = Read();
  return levels.empty() ? 0 : levels.front();
}

std::optional<std::vector<int32_t>> LevelUpManager::GetAllCollectedLevelUps() {
  // An absent key gives nullopt here, where Read alone would turn it into an empty list.
  if (!Store::Has(CollectKey)) return std::nullopt;
  return Read();
}

void LevelUpManager::RemoveCollectedLevelUp(int32_t value) {
  std::vector<int32_t> levels = Read();
  auto it = std::find(levels.begin(), levels.end(), value);
  if (it == levels.end()) return;
  levels.erase(it);
  Write(levels);
}

bool LevelUpManager::IsCollectedLevelUpAvailable() { return !Read().empty(); }

}  // namespace OPLUX::Levelling
