// SharedManager: item upgrades, evolution and smelting (see the header's
// section list).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "data/datapoints/NetworkReachability.h"
#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/math/Mathf.h"
#include "engine/text/GeneralFormat.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using N = SharedManagerNeighbours;

// Ceiling for the count an evolve leaves on its source entry. After whole sets are taken the rest
// is normally smaller than one set plus the kept part, so the ceiling only bites when a set costs
// more than this. The target's count is not held to it.
constexpr int64_t kMostParts = 10000;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Either sign is enough: an upgraded item whose parts are all spent (level 3, 0 parts) is still
// owned, and so is a level-0 item with a single part.
bool IsOwned(const JsonEntity_Item& entry) { return entry.ItemQuantity != 0 || entry.ItemLevel != 0; }

// The prices of one upgrade from the entry's current level.
struct UpgradePrices {
  // The zero defaults make an unfilled set of prices fail Valid().
  int32_t gold = 0;
  int32_t diamonds = 0;
  int32_t parts = 0;
  // One price below 1 rules the whole upgrade out. The check also protects DiamondsForMissingGold,
  // which divides by the gold price.
  bool Valid() const { return gold >= 1 && diamonds >= 1 && parts >= 1; }
};

// Reads the level as it stands, so it has to run before the level is raised; afterwards it would
// answer the prices of the following upgrade.
UpgradePrices PricesOf(const JsonEntity_Item& entry) {
  const UpgradeCosts& costs = *UpgradeCosts::Instance();
  return {costs.GetUpgradeCostGold(entry.ItemLevel, entry.Rarity, true, entry.Tier, true),
          costs.GetUpgradeCostDiamonds(entry.ItemLevel, entry.Rarity, true, entry.Tier),
          costs.GetUpgradeCostParts(entry.ItemLevel, entry.Rarity, entry.Tier)};
}

// Uses the same conversion, with the same arguments, as the payout in ConvertItemsToIngots, so an
// ingot upgrade costs what smelting that many parts of this rarity would bring in.
int64_t IngotPriceOf(const JsonEntity_Item& entry, int32_t partsPrice) {
  return UpgradeCosts::Instance()->GetIngotsFromItemQuantity(partsPrice, entry.Rarity, false);
}

// The parts one set takes, each set giving one part of the next rarity. Callers must refuse a
// price below 1 before they reach MoveEvolvedParts, which divides by it.
int32_t EvolvePriceOf(const JsonEntity_Item& entry) {
  return UpgradeCosts::Instance()->GetEvolveCostParts(entry.ItemLevel, entry.Rarity, entry.Tier);
}

std::string ClassName(const JsonEntity_Item& item) { return std::string(Converters::ClassToZuli2NameNew(item.ItemClass)); }
std::string SlotName(const JsonEntity_Item& item) { return std::string(EnumName(item.Type)); }
// Takes the rarity rather than an item because EvolveCurrentItem also has to name a target rarity
// for which no entry may exist.
std::string RarityName(EnumItemRarity rarity) { return std::string(EnumName(rarity)); }

// Answers a copy of the stats at this moment, so a result taken before the level is raised can be
// compared with one taken after. An entry without Data gives an empty result, which ReportUpgrade
// replaces with default stats.
std::optional<ItemStats> StatsOf(const JsonEntity_Item& entry) {
  if (!entry.Data) return std::nullopt;
  return ItemStats::CreateFromJSON(*entry.Data, false, false, -1);
}

// A worn level-0 item is owned only through its parts: an evolve keeps one
// of them back, or the hero would wear an item the inventory counts as never
// found (and flags new again with its next part).
int64_t PartsKeptByEvolve(const JsonEntity_Item& entry) { return entry.IsEquiped && entry.ItemLevel == 0 ? 1 : 0; }

// The parts of whole evolve sets move to the target; the entry keeps what is
// left after the sets spent, never more, so no part is made out of nothing.
// Answers the parts the target gained.
int64_t MoveEvolvedParts(JsonEntity_Item& entry, JsonEntity_Item& target, int32_t price) {
  // Whole sets only. With a price of 10, a worn level-0 item holding 20 parts gives (20 - 1) / 10
  // = 1 and keeps 10, while the same item unworn gives 2 and keeps 0. The lower bound of 0 covers
  // an entry with no parts to spare.
  const int64_t gained = std::max<int64_t>(entry.ItemQuantity - PartsKeptByEvolve(entry), 0) / price;
  entry.ItemQuantity = std::clamp<int64_t>(entry.ItemQuantity - gained * price, 0, kMostParts);
  // Only the counts in memory change here; saving both entries is left to the caller.
  target.ItemQuantity += gained;
  return gained;
}

void RefreshIcons(bool disableAllIconsRefresh) {
  if (!disableAllIconsRefresh) N::RefreshAllItemIcons.IfPresent();
}

// The tutorial's part of a paid upgrade: while the chest tutorial stands at
// its upgrade step the mentor goes and the upgrade button's highlight goes
// off.
void UpgradeTutorialStep() {
  if (Save().GetIntFromCore("ChestOpened", 0) == 2) {
    N::HideMentor.IfPresent();
    // This hook answers a value, so it is tested for being set before it is called, and the
    // highlight is switched off only if it is on.
    if (N::UpgradeButtonHighlighted && N::UpgradeButtonHighlighted()) N::SwitchOffUpgradeButtonHighlight.IfPresent();
  }
  // Set on every call, whatever step the tutorial is at. The diamond purchase in
  // UpgradeCurrentItemByIngots reads this flag and leaves out its own tutorial part once it is
  // set.
  Save().SetBoolFromCore("UpgradeDone", true, true);
}

// The payment name carries the entry's current level. The upgrade methods call this after raising
// it, so going from level 4 to 5 is reported with "Lvl5".
void ReportPayment(const JsonEntity_Item& entry, int32_t price, int32_t currency) {
  N::ReportVirtualPayment.IfPresent(SharedManager::ItemPaymentName(entry), price, std::string("cardUpgrade"), 1,
                                    currency);
}

// Each paid upgrade counts one step for the daily quest, whatever the rarity; the achievement
// moves for legendary items alone.
void ReportUpgradeMissions(const JsonEntity_Item& entry) {
  N::AdvanceDailyQuest.IfPresent(std::string("UpgradeItem"), 1);
  if (entry.Rarity == EnumItemRarity::Legendary)
    N::SetAchievementProgress.IfPresent(N::UpgradeLegendaryAchievement, entry.ItemLevel + 1);
}

// The stats are shares, so the difference is given in percentage points: from 0.25 to 0.5 is
// reported as 25%.
std::string ShareDiff(float after, float before) { return ::Engine::FloatToText((after - before) * 100.0f) + "%"; }

void ReportUpgrade(const JsonEntity_Item& entry, const std::optional<ItemStats>& before, int32_t partsPrice,
                   int32_t goldPrice, int32_t diamondsCost) {
  // Without a listener the second set of stats is not worked out at all.
  if (!N::ReportItemUpgrade) return;
  // Taken from the changed entry, so this must run after the level is raised; `before` has to come
  // from the caller, as the old level can no longer be read here.
  const std::optional<ItemStats> after = StatsOf(entry);
  const ItemStats none;
  const ItemStats& b = before ? *before : none;
  const ItemStats& a = after ? *after : none;
  N::ItemUpgradeReport report;
  report.type = "Armament";
  report.classType = ClassName(entry);
  report.slot = SlotName(entry);
  report.rarity = RarityName(entry.Rarity);
  // Built like the payment name but without the level, which travels separately in newLevel.
  report.name = report.classType + report.slot + report.rarity;
  report.skillTier = -1;
  report.newLevel = entry.ItemLevel;
  report.partsCost = partsPrice;
  report.goldCost = goldPrice;
  report.diamondsCost = diamondsCost;
  // Damage and health are reported as plain differences, the stats below as percentages.
  report.damage = ::Engine::FloatToText(a.Damage() - b.Damage());
  report.health = ::Engine::FloatToText(a.HP() - b.HP());
  report.regeneration = ShareDiff(a.HPRegeneration, b.HPRegeneration);
  report.movementSpeed = ShareDiff(a.MovementSpeed, b.MovementSpeed);
  report.slow = ShareDiff(a.SlowChance, b.SlowChance);
  report.cooldownReduction = ShareDiff(a.DecreaseSkillCooldown, b.DecreaseSkillCooldown);
  report.stun = ShareDiff(a.StunChance, b.StunChance);
  report.lifeSteal = ShareDiff(a.LifeSteal, b.LifeSteal);
  report.bleeding = ShareDiff(a.BleedingChance, b.BleedingChance);
  report.attackSpeed = ShareDiff(a.AttackSpeed, b.AttackSpeed);
  N::ReportItemUpgrade(report);
}

// An upgraded entry is saved at once, as its price is. An equipped one is
// also queued so its hero wears the new level; the queue may only run after a
// restart, and then it re-wears the saved entry, so that entry must already
// hold every level paid for.
void KeepUpgraded(SharedManager& state, const std::shared_ptr<JsonEntity_Item>& entry) {
  // Level and parts count must both be final by now, since the queue and the save take the entry
  // as it is here.
  if (entry->IsEquiped) state.AddItemToEquipList(entry);
  state.SaveChangeInInventory(entry, false);
}

// What every paid upgrade ends with: the icons, the caller, the missions
// and the report.
void EndUpgrade(const JsonEntity_Item& entry, const std::optional<ItemStats>& before, int32_t partsPrice,
                int32_t goldPrice, int32_t diamondsCost, bool disableAllIconsRefresh,
                const SharedManager::ItemAction& onSuccess) {
  // Expects an entry that is already changed, paid for and saved: the caller's action runs before
  // the reports, and the missions and the report read the new level.
  RefreshIcons(disableAllIconsRefresh);
  onSuccess.InvokeIfSet();
  ReportUpgradeMissions(entry);
  ReportUpgrade(entry, before, partsPrice, goldPrice, diamondsCost);
}

}  // namespace

bool SharedManager::IsConnectedToInternet() { return Orvandel::DataPoints::NetworkReachability::IsNetworkReachable(); }

// Charges the share of the diamond price that matches the share of gold missing. With 250 of 1000
// gold and a diamond price of 40, the missing share is 0.75 and the answer 30. The lower bound of
// 1 keeps a tiny shortfall from being free. The gold price must not be zero.
int32_t SharedManager::DiamondsForMissingGold(float gold, int32_t goldPrice, int32_t diamondPrice) {
  const float missingShare = 1.0f - gold / static_cast<float>(goldPrice);
  return std::max(1, ::Engine::Mathf::ToInt(missingShare * static_cast<float>(diamondPrice)));
}

// Depends on the level at the time of the call, so the same item has a different payment name at
// each level.
std::string SharedManager::ItemPaymentName(const JsonEntity_Item& item) {
  return ClassName(item) + SlotName(item) + RarityName(item.Rarity) + "Lvl" + std::to_string(item.ItemLevel);
}

// ---------------------------------------------------------------- [SECTION] upgrades

void SharedManager::UpgradeCurrentItem(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh,
                                       ItemAction onSuccess) {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  // The argument only serves to find the inventory's own entry. Prices, checks and changes below
  // all work on that shared entry.
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForUpgrade);
  if (!entry) return;
  const UpgradePrices prices = PricesOf(*entry);
  // Too few parts end the call without a message, unlike in EvolveCurrentItem, and before gold is
  // looked at, so no diamond offer is made for an upgrade that lacks parts.
  if (!prices.Valid() || entry->ItemQuantity < prices.parts) return;

  if (Gold() >= static_cast<float>(prices.gold)) {
    N::PlayOneShot.IfPresent(std::string("Inventory_Upgrade_Item"));
    UpgradeTutorialStep();
    // Has to be read before the level goes up, or the report would compare the new stats with
    // themselves.
    const std::optional<ItemStats> before = StatsOf(*entry);
    SetLevelInInventoryItems(*entry, entry->ItemLevel + 1);
    // Uses the prices read before the raise; asking PricesOf again here would charge for the next
    // level.
    entry->ItemQuantity -= prices.parts;
    ReportPayment(*entry, prices.gold, N::CurrencyGold);
    KeepUpgraded(*this, entry);
    SetGold(Gold() - static_cast<float>(prices.gold), "Upgrade", true);
    EndUpgrade(*entry, before, prices.parts, prices.gold, 0, disableAllIconsRefresh, onSuccess);
    return;
  }

  // Reached only with less gold than the price, so the missing share is above zero.
  const int32_t offer = DiamondsForMissingGold(Gold(), prices.gold, prices.diamonds);
  // Rounded up so the message never names less gold than is missing: 249.5 held of 1000 leaves
  // 750.5, shown as 751.
  const int64_t missingGold = static_cast<int64_t>(std::ceil(static_cast<float>(prices.gold) - Gold()));
  // The offer keeps the entry and the prices of this moment: the parts and
  // the gold are not looked at again when it is confirmed.
  auto confirm = [self = ::Engine::Handle<SharedManager>(this), entry, prices, offer, disableAllIconsRefresh,
                  onSuccess] {
    // The question may be answered after the manager is gone, so it is held by a handle and
    // checked here. The entry is held by a shared pointer and stays alive as long as the question
    // does.
    SharedManager* state = self.Get();
    if (!state) return;
    // Diamonds are compared only now, when the player agrees to pay. The popup gets the shortfall:
    // an offer of 30 with 12 held asks for 18 more.
    if (state->Diamonds() < offer) {
      GameUtils::ShowNoDiamondsPopup(offer - state->Diamonds(), {}, {}, false);
      return;
    }
    N::PlayOneShot.IfPresent(std::string("Inventory_Upgrade_Item"));
    UpgradeTutorialStep();
    const std::optional<ItemStats> before = StatsOf(*entry);
    state->SetLevelInInventoryItems(*entry, entry->ItemLevel + 1);
    // The diamonds stand in for the missing gold only, so the gold that was held is spent as well
    // and the balance goes to zero.
    state->SetGold(0.0f, "Upgrade", true);
    ReportPayment(*entry, offer, N::CurrencyDiamonds);
    entry->ItemQuantity -= prices.parts;
    KeepUpgraded(*state, entry);
    // Widened to 64 bits before the subtraction, as SetDiamonds is given a 64-bit amount.
    state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) - offer, "Upgrade", true);
    EndUpgrade(*entry, before, prices.parts, prices.gold, offer, disableAllIconsRefresh, onSuccess);
  };
  // Nothing has been changed or charged up to here; the whole purchase sits in the action handed
  // over with the message.
  N::ShowMentorMessage.IfPresent(std::string("ID_YOU_NEED_TO_PAY_GOLD_DIAMONDS"),
                                 std::vector<std::string>{std::to_string(missingGold), std::to_string(offer)},
                                 std::function<void()>(std::move(confirm)));
}

// Follows the same course as UpgradeCurrentItem, with a gold payment or a diamond offer, but pays
// ingots in place of parts. The entry's parts count is neither required nor reduced.
void SharedManager::UpgradeCurrentItemByIngots(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh,
                                               ItemAction onSuccess) {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForUpgrade);
  if (!entry) return;
  const UpgradePrices prices = PricesOf(*entry);
  if (!prices.Valid()) return;
  // Worked out once at the old level and carried into the confirm action, so the ingots charged
  // there match those checked here.
  const int64_t ingotPrice = IngotPriceOf(*entry, prices.parts);
  if (ingots() < ingotPrice) return;

  if (Gold() >= static_cast<float>(prices.gold)) {
    N::PlayOneShot.IfPresent(std::string("Inventory_Upgrade_Item"));
    const std::optional<ItemStats> before = StatsOf(*entry);
    SetLevelInInventoryItems(*entry, entry->ItemLevel + 1);
    SetIngots(ingots() - ingotPrice, "Upgrade", true);
    ReportPayment(*entry, prices.gold, N::CurrencyGold);
    SetGold(Gold() - static_cast<float>(prices.gold), "Upgrade", true);
    KeepUpgraded(*this, entry);
    EndUpgrade(*entry, before, prices.parts, prices.gold, 0, disableAllIconsRefresh, onSuccess);
    return;
  }

  const int32_t offer = DiamondsForMissingGold(Gold(), prices.gold, prices.diamonds);
  const int64_t missingGold = static_cast<int64_t>(std::ceil(static_cast<float>(prices.gold) - Gold()));
  auto confirm = [self = ::Engine::Handle<SharedManager>(this), entry, prices, ingotPrice, offer,
                  disableAllIconsRefresh, onSuccess] {
    SharedManager* state = self.Get();
    if (!state) return;
    if (state->Diamonds() < offer) {
      GameUtils::ShowNoDiamondsPopup(offer - state->Diamonds(), {}, {}, false);
      return;
    }
    N::PlayOneShot.IfPresent(std::string("Inventory_Upgrade_Item"));
    // Only the first upgrade of the chest tutorial counts here.
    if (Save().GetIntFromCore("ChestOpened", 0) == 2 && !Save().GetBoolFromCore("UpgradeDone", false)) {
      N::HideMentor.IfPresent();
      Save().SetBoolFromCore("UpgradeDone", true, true);
      if (N::UpgradeButtonHighlighted && N::UpgradeButtonHighlighted()) N::SwitchOffUpgradeButtonHighlight.IfPresent();
    }
    const std::optional<ItemStats> before = StatsOf(*entry);
    state->SetLevelInInventoryItems(*entry, entry->ItemLevel + 1);
    state->SetGold(0.0f, "Upgrade", true);
    ReportPayment(*entry, offer, N::CurrencyDiamonds);
    state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) - offer, "Upgrade", true);
    state->SetIngots(state->ingots() - ingotPrice, "Upgrade", true);
    KeepUpgraded(*state, entry);
    EndUpgrade(*entry, before, prices.parts, prices.gold, offer, disableAllIconsRefresh, onSuccess);
  };
  N::ShowMentorMessage.IfPresent(std::string("ID_YOU_NEED_TO_PAY_GOLD_DIAMONDS"),
                                 std::vector<std::string>{std::to_string(missingGold), std::to_string(offer)},
                                 std::function<void()>(std::move(confirm)));
}

// ---------------------------------------------------------------- [SECTION] evolution

bool SharedManager::IsAnyItemRedyToEvolve() const {
  // Asks the same questions as the evolve methods, so the button for evolving everything is taken
  // away only when no entry could give a part. The search stops at the first entry that can.
  return std::any_of(allItemsInInventory.begin(), allItemsInInventory.end(), [this](const auto& entry) {
    if (!entry || entry->Rarity == EnumItemRarity::Mythic) return false;
    const int32_t price = EvolvePriceOf(*entry);
    // A worn level-0 item needs one part more than the price: 11 for a set of 10.
    if (price < 1 || entry->ItemQuantity - PartsKeptByEvolve(*entry) < price) return false;
    const auto target = GetHigherRarityEntityFromInventory(*entry);
    return target && IsOwned(*target);
  });
}

// Evolving costs parts only. One call turns every whole set the entry holds into parts of the next
// rarity, not just a single set.
void SharedManager::EvolveCurrentItem(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh,
                                      ItemAction onSuccess) {
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForUpgrade);
  if (!entry) return;
  const int32_t price = EvolvePriceOf(*entry);
  if (price < 1) return;
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  // The message names the price plus the kept part, so a player wearing a level-0 item is told 11
  // rather than 10 and does not fall one short after collecting them.
  if (const int64_t kept = PartsKeptByEvolve(*entry); entry->ItemQuantity - kept < price) {
    N::ShowMentorMessage.IfPresent(std::string("ID_YOU_NEED_TO_HAVE_PARTS"),
                                   std::vector<std::string>{std::to_string(price + kept)}, std::function<void()>());
    return;
  }
  // Mythic has no rarity above it. Stopping here also keeps the rarity + 1 below from running past
  // the last value.
  if (entry->Rarity == EnumItemRarity::Mythic) return;
  const std::shared_ptr<JsonEntity_Item> target = GetHigherRarityEntityFromInventory(*entry);
  if (!target || !IsOwned(*target)) {
    // A rarity is reached by evolving only once a first part of it was found.
    const EnumItemRarity targetRarity =
        target ? target->Rarity : static_cast<EnumItemRarity>(static_cast<int>(entry->Rarity) + 1);
    N::ShowMentorMessage.IfPresent(std::string("ID_CANT_EVOLVE_ITEM"),
                                   std::vector<std::string>{RarityName(targetRarity)}, std::function<void()>());
    return;
  }
  // Called while both entries still hold their counts from before the evolve.
  N::ItemDetailsInstantiateItemIconEvolve.IfPresent();
  const int64_t gained = MoveEvolvedParts(*entry, *target, price);
  if (N::ReportItemEvolve) {
    N::ItemEvolveReport report;
    report.classType = ClassName(*entry);
    report.slot = SlotName(*entry);
    report.rarity = RarityName(entry->Rarity);
    report.name = report.classType + report.slot + report.rarity;
    report.coinCost = 0;
    // Parts spent against parts gained: 25 parts at a price of 10 give an amount of 20 and a new
    // amount of 2.
    report.amount = gained * price;
    report.newAmount = gained;
    // Compared after the move, so the parts just gained count towards the target's next upgrade.
    report.enoughForUpgrade =
        target->ItemQuantity >= UpgradeCosts::Instance()->GetUpgradeCostParts(target->ItemLevel, target->Rarity,
                                                                             target->Tier);
    N::ReportItemEvolve(report);
  }
  // The whole inventory is saved because two entries changed, the source and the target.
  SaveInventoryObjects();
  RefreshIcons(disableAllIconsRefresh);
  saveCharacterIsDirty = true;
  // Asked after the move, which can use up the last set or complete one for the target.
  if (!IsAnyItemRedyToEvolve()) N::InventoryOutButtonEvolveAll.IfPresent();
  onSuccess.InvokeIfSet();
}

void SharedManager::EvolveAll() {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  // Lowest rarity first, so parts a pass gives a rarity evolve on in the same
  // pass.
  std::stable_sort(allItemsInInventory.begin(), allItemsInInventory.end(), [](const auto& a, const auto& b) {
    // Empty entries sort to the front and are skipped below. The inventory itself is reordered,
    // not a copy, and the stable sort keeps the order within each rarity.
    const int ra = a ? static_cast<int>(a->Rarity) : -1;
    const int rb = b ? static_cast<int>(b->Rarity) : -1;
    return ra < rb;
  });
  // With a price of 10 at both steps, 100 unworn parts of the lowest rarity become 10 of the next
  // and then 1 of the one after, provided both targets are owned. The loop changes counts only, so
  // the list stays valid while it is walked.
  for (const auto& entry : allItemsInInventory) {
    if (!entry || entry->Rarity == EnumItemRarity::Mythic) continue;
    const int32_t price = EvolvePriceOf(*entry);
    if (price < 1) return;
    if (entry->ItemQuantity - PartsKeptByEvolve(*entry) < price) continue;
    const std::shared_ptr<JsonEntity_Item> target = GetHigherRarityEntityFromInventory(*entry);
    if (target && IsOwned(*target)) MoveEvolvedParts(*entry, *target, price);
  }
  if (!IsAnyItemRedyToEvolve()) N::InventoryOutButtonEvolveAll.IfPresent();
  // One save covers all the moves of the pass.
  SaveInventoryObjects();
  N::RefreshAllItemIcons.IfPresent();
  saveCharacterIsDirty = true;
}

// ---------------------------------------------------------------- [SECTION] smelting

void SharedManager::ConvertItemsToIngots(const JsonEntity_Item& itemForConvert, int64_t quantityReduction,
                                         bool disableAllIconsRefresh, ItemAction onSuccess) {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForConvert);
  if (!entry) return;
  const UpgradeCosts& costs = *UpgradeCosts::Instance();
  // Remembered before any change, because both the checks and the final update depend on the count
  // as it was.
  const int64_t held = entry->ItemQuantity;
  const bool upgraded = entry->ItemLevel > 0;
  // An upgraded item with at most one part left has no loose parts worth taking, so the item
  // itself is smelted and the quantity asked for is ignored.
  const bool wholeItem = upgraded && held <= 1;
  // Parts are smelted only out of those held: more, or fewer than one, would
  // leave a negative count and ingots from nothing.
  if (!wholeItem && (quantityReduction > held || quantityReduction < (upgraded ? 1 : 0))) {
    ::Engine::Debug::LogError("SharedManager.ConvertItemsToIngots: " + std::to_string(quantityReduction) +
                              " parts asked of " + std::to_string(held) + " held; nothing is smelted");
    return;
  }

  int64_t converted = quantityReduction;
  if (wholeItem) {
    // The amount comes from the entry as a whole, not from the parts it holds now, which are one
    // at most.
    converted = costs.GetTotalItemQuantity(*entry);
    if (converted <= 0) {
      N::ShowMentorMessage.IfPresent(std::string("ID_YOU_NEED_TO_HAVE_PARTS"), std::vector<std::string>{"1"},
                                     std::function<void()>());
      return;
    }
  } else if (!upgraded) {
    // One part always stays with an item that was never upgraded.
    if (converted == held) --converted;
    if (converted <= 0) {
      N::ShowMentorMessage.IfPresent(std::string("ID_YOU_NEED_TO_HAVE_PARTS"), std::vector<std::string>{"2"},
                                     std::function<void()>());
      return;
    }
  }

  const int64_t ingotsGained = costs.GetIngotsFromItemQuantity(converted, entry->Rarity, false);
  int64_t covered = 0;
  // Read before the entry is changed, and at least 1, so a conversion always costs some gold.
  const int64_t price = std::max<int64_t>(1, costs.GetCostConversionToIngots(*entry, covered, wholeItem));
  // The last check that can refuse; nothing has been altered before it, so turning back here
  // leaves the inventory as it was.
  if (Gold() < static_cast<float>(price)) {
    GameUtils::ShowNoGoldPopup({}, {});
    return;
  }

  // Loose parts of an upgraded item may go down to 0, since its level still marks it as owned: 8
  // held and 3 asked leaves 5. A smelted whole item is set to one part, and an item never upgraded
  // keeps at least one.
  if (upgraded && held >= 2)
    entry->ItemQuantity = held - quantityReduction;
  else if (upgraded)
    SetQuantityInInventoryItems(*entry, 1, true);
  else
    entry->ItemQuantity = std::max<int64_t>(1, held - converted);

  SetGold(Gold() - static_cast<float>(price), "ConvertToIngot", true);
  SetIngots(ingots() + ingotsGained, "ConvertToIngot", true);
  if (entry->IsEquiped)
    AddItemToEquipList(entry);
  else
    SaveChangeInInventory(entry, false);
  // Runs for worn and unworn items alike, after the entry has its final count.
  SaveInventoryObjects();
  RefreshIcons(disableAllIconsRefresh);
  saveCharacterIsDirty = true;
  onSuccess.InvokeIfSet();
}

// Works out totals for a class without changing anything. Worn items count only when the caller
// asks for them.
void SharedManager::GetCostConvertPerClass(EnumClass enumClass, int64_t& convertPrice, int64_t& ingotsFromConversion,
                                           bool includeEquiped) const {
  // Both results start from zero, so what the caller's variables held before is lost and a class
  // without matching entries answers 0 and 0.
  convertPrice = 0;
  ingotsFromConversion = 0;
  const UpgradeCosts& costs = *UpgradeCosts::Instance();
  for (const auto& entry : allItemsInInventory) {
    if (!entry || entry->ItemClass != enumClass || (entry->IsEquiped && !includeEquiped)) continue;
    int64_t covered = 0;
    convertPrice += costs.GetCostConversionToIngots(*entry, covered, false);
    // Mirrors the rule of ConvertItemsToIngots that a never upgraded item keeps one part: 5 parts
    // at level 0 count as 4, while at level 1 all 5 count. The outer bound stops a level-0 entry
    // with no parts from counting as -1.
    const int64_t parts = std::max<int64_t>(0, entry->ItemQuantity - (entry->ItemLevel == 0 ? 1 : 0));
    ingotsFromConversion += costs.GetIngotsFromItemQuantity(parts, entry->Rarity, false);
  }
}

}  // namespace Quenthal
