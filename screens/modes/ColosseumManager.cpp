/*
 * Holds the Colosseum's reward tiers and entry limits, and the player's remaining entries and
 * claims. Tiers and limits come from a parsed document, either handed over by the registered
 * callback or pulled from a loader that already has one; counts and claims live in the save. The
 * document's limits are also the fallbacks for reading the saved counts, so the document should be
 * applied before entries are read or refilled. Gold rewards are scaled when the tiers are read,
 * not when the document is applied.
 */
#include "screens/modes/ColosseumManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/loader/ModeDataHandlers.h"
#include "balance/utils/VARNUtils.h"
#include "config/tuning/ModesTunables.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;
using Json = ::Engine::JsonValue;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Both checks are needed: currencyType is filled in for every parsed row, whatever its reward
// type.
bool IsGoldRow(const ColosseumManager::Reward& row) {
  return row.rewardType == ColosseumManager::ColosseumRewardType::Currency &&
         row.currencyType == EnumCurrencyType::Gold;
}

}  // namespace

ColosseumManager* ColosseumManager::Instance() {
  return FindOrCreate([] {
    ::Engine::GameObject* carrier = ::Engine::GameObject::FindOrCreate("ColosseumManager");
    // A component already on the carrier is reused, so a second one is not added beside it.
    ColosseumManager* found = carrier->GetComponent<ColosseumManager>();
    return found ? found : carrier->AddComponent<ColosseumManager>();
  });
}

ColosseumManager::ColosseumManager()
    : documentEntry_(ColosseumDataHandler::ApplyDocument, [this](const Json& document) { SetRemoteData(document); }) {
  // A loader that ran before this manager was made still holds its document.
  using LoaderSingleton = ::Engine::SceneSingleton<ColosseumDataHandler, ::Engine::Registration::WhenFound>;
  if (ColosseumDataHandler* loader = LoaderSingleton::Instance(); loader && loader->jsonParsedData)
    SetRemoteData(*loader->jsonParsedData);
}

// ---------------------------------------------------------------- the document

void ColosseumManager::SetRemoteData() {
  using LoaderSingleton = ::Engine::SceneSingleton<ColosseumDataHandler, ::Engine::Registration::WhenFound>;
  const ColosseumDataHandler* loader = LoaderSingleton::Instance();
  if (!loader || !loader->jsonParsedData) {
    ::Orvandel::Log::Error("Colosseum: no document has been prepared; the tiers and entries stay as they are");
    return;
  }
  SetRemoteData(*loader->jsonParsedData);
}

// Replaces the tiers and prices instead of adding to them, so applying a document twice leaves no
// duplicates. References to rows from GetRankingRewards dangle after this call.
void ColosseumManager::SetRemoteData(const Json& document) {
  rankingRewards.clear();
  int32_t index = 0;
  for (const Json& tier : document["rankingRewards"].Items()) {
    // The key is the tier's position from 0, and the entry is made even if no row is kept. With
    // three tiers whose second holds only skipped rows, the keys are still 0, 1 and 2, and tier 1
    // is empty.
    std::vector<Reward>& rows = rankingRewards[index++];
    for (const Json& row : tier["rewards"].Items()) {
      const int32_t type = row["rewardType"].AsInt();
      if (type == -1) continue;
      Reward reward;
      reward.requirementType = static_cast<RequirementType>(row["requirementType"].AsInt());
      reward.requiredValue = row["requiredValue"].AsFloat();
      reward.rewardType = static_cast<ColosseumRewardType>(type);
      // documentQuantity stays as parsed; quantity is what GetRankingRewards rewrites for gold
      // rows.
      reward.quantity = reward.documentQuantity = row["quantity"].AsInt();
      reward.currencyType = static_cast<EnumCurrencyType>(row["currencyType"].AsInt());
      reward.chestType = static_cast<EnumChestType>(row["chestType"].AsInt());
      rows.push_back(reward);
    }
  }
  const Json& entries = document["entriesData"];
  colosseumEntriesData.freeEntries = entries["freeEntries"].AsInt();
  colosseumEntriesData.payEntries = entries["payEntries"].AsInt();
  colosseumEntriesData.payEntryCostInDiamonds.clear();
  for (const Json& price : entries["payEntryCostInDiamonds"].Items())
    colosseumEntriesData.payEntryCostInDiamonds.push_back(price.AsInt());
  ::Orvandel::Log::Info(fmt::format("Colosseum: {} reward tiers, {} free and {} paid entries a day",
                                    rankingRewards.size(), colosseumEntriesData.freeEntries,
                                    colosseumEntriesData.payEntries));
}

// ---------------------------------------------------------------- entries

int32_t ColosseumManager::freeEntriesLeft() const { return Save().GetIntFromCore(FreeEntriesKey, maxFreeEntries()); }

void ColosseumManager::SetfreeEntriesLeft(int32_t entries) { Save().SetIntFromCore(FreeEntriesKey, entries); }

int32_t ColosseumManager::payEntriesLeft() const {
  return Save().GetIntFromCore(PayEntriesKey, colosseumEntriesData.payEntries);
}

void ColosseumManager::SetpayEntriesLeft(int32_t entries) {
  // Capped from above only. The free count has no such cap in its setter, so it can stand above
  // maxFreeEntries.
  Save().SetIntFromCore(PayEntriesKey, std::min(entries, colosseumEntriesData.payEntries));
}

int32_t ColosseumManager::maxFreeEntries() const {
  const ShopManager* shop = ShopManager::Instance();
  return colosseumEntriesData.freeEntries + (shop ? shop->subscriptionFreeEntryColosseum : 0);
}

void ColosseumManager::OnDayChange() {
  SetpayEntriesLeft(colosseumEntriesData.payEntries);
  // Free entries are only topped up, while paid ones are reset. With a maximum of 3, a count of 1
  // becomes 3 and a count of 5 stays 5.
  if (const int32_t most = maxFreeEntries(); freeEntriesLeft() < most) SetfreeEntriesLeft(most);
  ::Orvandel::Log::Info(
      fmt::format("Colosseum: day change, free entries {}, paid {}", freeEntriesLeft(), payEntriesLeft()));
}

// The price rises with the paid entries used, and the last price repeats. With 5 paid entries and
// prices 10, 20, 30: 5 left costs 10, 4 left costs 20, 1 left gives index 4, clamped to 2, so 30.
// With none left it still returns 30, so check payEntriesLeft separately; -1 means there are no
// prices.
int32_t ColosseumManager::GetCurrentPayEntryCost() const {
  const std::vector<int32_t>& prices = colosseumEntriesData.payEntryCostInDiamonds;
  if (prices.empty()) return -1;
  const int32_t used = colosseumEntriesData.payEntries - payEntriesLeft();
  // The lower bound matters when a new document cuts the limit: 5 saved against a limit of 3 gives
  // -2 used, which reads the first price.
  const int32_t index = std::clamp(used, 0, static_cast<int32_t>(prices.size()) - 1);
  return prices[static_cast<size_t>(index)];
}

// Free entries go first. With both counts at 0 nothing changes and the caller is not told.
void ColosseumManager::ReduceEntries() {
  if (const int32_t freeLeft = freeEntriesLeft(); freeLeft >= 1)
    SetfreeEntriesLeft(freeLeft - 1);
  else if (const int32_t paidLeft = payEntriesLeft(); paidLeft >= 1)
    SetpayEntriesLeft(paidLeft - 1);
}

// ---------------------------------------------------------------- ranking rewards

const std::map<int32_t, std::vector<ColosseumManager::Reward>>& ColosseumManager::GetRankingRewards() {
  const bool scaled = Tuning::Read(Tuning::Modes::COLOSSEUM_USE_GOLD_IN_REWARDS);
  const int32_t gold = scaled ? GMCalculator::LevelRewards::LevelGold() : 1;
  // Each gold row keeps its document amount and is read from it every time:
  // a level gold of 0 spoils this read only, and a document applied again
  // is scaled even when the level gold has not moved.
  for (auto& [index, rows] : rankingRewards)
    for (Reward& row : rows)
      if (IsGoldRow(row)) row.quantity = scaled ? ::Engine::Mathf::SaturateToInt(int64_t{row.documentQuantity} * gold) : row.documentQuantity;
  // Left alone while scaling is off, so it keeps the last level gold that was applied.
  if (scaled) lastGoldBase = gold;
  return rankingRewards;
}

std::vector<int32_t> ColosseumManager::GetClaimRewards() { return VARNUtils::ClaimedPositions(ClaimedRewardsKey); }

void ColosseumManager::AddClaimRewards(int32_t i) { VARNUtils::AddClaimedPosition(ClaimedRewardsKey, i); }

// Neither OnDayChange nor a new document clears the claims; that takes this call.
void ColosseumManager::ResetClaimRewards() { Save().SetStringFromCore(ClaimedRewardsKey, ""); }

}  // namespace Quenthal
