// Arena progress: stars, tier chests, arena counters and the special-offer chest queue.
#include <charconv>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
}  // namespace

int32_t SharedManager::CurrentArenaLevel() const { return Save().GetIntFromCore("Quenthal_Save_CurrentArenaLevel", 0); }
void SharedManager::SetCurrentArenaLevel(int32_t level) { Save().SetIntFromCore("Quenthal_Save_CurrentArenaLevel", level); }
int32_t SharedManager::GetCurrentTier() const { return (CurrentArenaLevel() - 1) / 10; }
std::vector<int32_t> SharedManager::specialOffertChestSave() {
  std::vector<int32_t> chests;
  const std::string text = Save().GetStringFromCore(SpecialOfferChestSaveKey, "");
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find(',', begin);
    if (end == std::string::npos) end = text.size();
    int32_t chest = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // A damaged entry is skipped rather than opening a chest of no kind.
    if (auto [ptr, ec] = std::from_chars(first, last, chest); ec == std::errc() && ptr == last)
      chests.push_back(chest);
    begin = end + 1;
  }
  return chests;
}

namespace {
void WriteSpecialOfferChests(const std::vector<int32_t>& chests) {
  std::string text;
  for (int32_t chest : chests) {
    if (!text.empty()) text += ',';
    text += std::to_string(chest);
  }
  VARNSaveLoadManager::Instance().SetStringFromCore(SharedManager::SpecialOfferChestSaveKey, text);
}
}  // namespace

void SharedManager::AddSpecialOfferChest(int32_t chestType) {
  std::vector<int32_t> chests = specialOffertChestSave();
  chests.push_back(chestType);
  WriteSpecialOfferChests(chests);
}

void SharedManager::RemoveLastSpecialOfferChest() {
  std::vector<int32_t> chests = specialOffertChestSave();
  if (chests.empty()) return;
  chests.pop_back();
  WriteSpecialOfferChests(chests);
}

}  // namespace Quenthal
