/*
 * Puts a fresh SharedManager in place before each test and turns its outgoing calls into plain
 * data that a test can read afterwards. SetUp starts the core, adds the component and loads the
 * inventory; the neighbour entries at the end of the class then append to lists, overwrite map
 * values or raise counters. Live records are read through Entry, while SavedEntry parses the
 * stored text again, so a test can compare what is in memory with what was saved. TearDown puts
 * back the cost table and finishes waiting saves, since both would otherwise reach the next test.
 */
#pragma once
// The central state with its 160 starting inventory entries on a test host,
// online, and recorders in the neighbour slots the item operations call: the
// mentor's messages (with their confirm actions), the payment, upgrade and
// evolve reports, the achievements, the icon refreshes and the inventory
// screen's evolve-all button.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/NetworkReachabilityFake.h"

namespace Quenthal::Testing {

class ItemOperationsFixture : public CloudSaveFixture {
 protected:
  using N = SharedManagerNeighbours;

  struct MentorMessage {
    std::string key;
    std::vector<std::string> arguments;
    // Stored but not run by the recorder: a test calls it to play the player's confirmation, and
    // until then nothing behind the confirmation happens.
    std::function<void()> onConfirm;
  };
  struct Payment {
    std::string item;
    int32_t price = 0;
    std::string cause;
    int32_t currency = -1;
  };

  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    state->LoadInventoryObjects(0);
    costs = UpgradeCosts::Instance();
    // A full copy taken before the test body runs, so a test may change evolveCost on the shared
    // instance freely.
    savedEvolveCost = costs->evolveCost;
  }
  void TearDown() override {
    costs->evolveCost = savedEvolveCost;
    // The operations save as they go; a save left waiting would hold the
    // facade busy for the next test.
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }

  // The class comes first here but last in GetEntityFromInventory.
  std::shared_ptr<JsonEntity_Item> Entry(EnumClass cls, EnumItemRarity rarity, EnumItemType slot) const {
    return state->GetEntityFromInventory(rarity, slot, cls);
  }
  std::string SavedInventory() {
    return VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, "");
  }
  // The saved copy of one entry; none when the save lacks it.
  std::optional<JsonEntity_Item> SavedEntry(EnumClass cls, EnumItemRarity rarity, EnumItemType slot);

  SharedManager* state = nullptr;
  UpgradeCosts* costs = nullptr;
  std::map<EnumItemRarity, int> savedEvolveCost;
  ::TestSupport::NetworkReachabilityFake network;

  std::vector<MentorMessage> mentor;
  std::vector<Payment> payments;
  std::vector<N::ItemUpgradeReport> upgrades;
  std::vector<N::ItemEvolveReport> evolutions;
  std::map<int32_t, int32_t> achievements;
  int32_t iconRefreshes = 0;
  int32_t evolveAllButtonOuts = 0;
  int32_t evolveIcons = 0;

 private:
  // The entries capture this and are declared after the recorders they fill, so they are destroyed
  // before those recorders.
  NeighbourEntry<void(const std::string&, const std::vector<std::string>&, std::function<void()>)> mentorEntry_{
      N::ShowMentorMessage,
      [this](const std::string& key, const std::vector<std::string>& arguments, std::function<void()> onConfirm) {
        mentor.push_back({key, arguments, std::move(onConfirm)});
      }};
  // The fourth argument is left unnamed and is not recorded, so a test cannot check it through
  // payments.
  NeighbourEntry<void(const std::string&, int32_t, const std::string&, int32_t, int32_t)> paymentEntry_{
      N::ReportVirtualPayment,
      [this](const std::string& item, int32_t price, const std::string& cause, int32_t, int32_t currency) {
        payments.push_back({item, price, cause, currency});
      }};
  NeighbourEntry<void(const N::ItemUpgradeReport&)> upgradeEntry_{
      N::ReportItemUpgrade, [this](const N::ItemUpgradeReport& report) { upgrades.push_back(report); }};
  NeighbourEntry<void(const N::ItemEvolveReport&)> evolveEntry_{
      N::ReportItemEvolve, [this](const N::ItemEvolveReport& report) { evolutions.push_back(report); }};
  // Keeps just the latest value per achievement: reports of 3 and then 5 for the same one leave 5,
  // and the number of reports is lost.
  NeighbourEntry<void(int32_t, int32_t)> achievementEntry_{
      N::SetAchievementProgress, [this](int32_t achievement, int32_t value) { achievements[achievement] = value; }};
  NeighbourEntry<void()> iconsEntry_{N::RefreshAllItemIcons, [this] { ++iconRefreshes; }};
  NeighbourEntry<void()> evolveAllEntry_{N::InventoryOutButtonEvolveAll, [this] { ++evolveAllButtonOuts; }};
  NeighbourEntry<void()> evolveIconEntry_{N::ItemDetailsInstantiateItemIconEvolve, [this] { ++evolveIcons; }};
};

// Searches the saved array in order and returns the first record whose class, rarity and slot all
// match. Text that does not parse, or whose top level is not an array, gives nullopt just as a
// missing entry does.
inline std::optional<JsonEntity_Item> ItemOperationsFixture::SavedEntry(EnumClass cls, EnumItemRarity rarity,
                                                                         EnumItemType slot) {
  const std::string text = SavedInventory();
  auto parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsArray()) return std::nullopt;
  for (const auto& element : parsed.value.Items()) {
    // An element that yields no record is skipped, so the search goes on to those after it.
    auto record = JsonEntity_Item::CreateFromJSON(element, EnumClass::Count, false);
    if (record && record->ItemClass == cls && record->Rarity == rarity && record->Type == slot) return record;
  }
  return std::nullopt;
}

}  // namespace Quenthal::Testing
