// The chest opening's roll, grant and save, and the boosts it shows. The
// contents come from the chest formulas; a free chest holds items, gold,
// diamonds, skip tokens, a skin, a resource and books, a bought one only
// items, skip tokens and the purchase chances of a resource and books. Every
// item is reported, the inventory gets them all, the caller's callback runs,
// and the save comes last, so everything is granted before the chest is
// seen to open.

#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/ItemStats.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/text/GeneralFormat.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

using GMCalculator::Chests;

constexpr const char* kLastSkinFromChestKey = "lastSkinFromChest";
// GetRandomSkin's tier for every race.
constexpr int32_t kAllSkinTiers = 7;

// The chests whose free openings the item roll counts.
bool CountsAsOpened(EnumChestType type) {
  using C = EnumChestType;
  return type == C::Regular || type == C::Big || type == C::Grand || type == C::Sparking || type == C::Boss;
}

std::string Percent(float value) { return "+" + Engine::FloatToText(value) + "%"; }

}  // namespace

// ---- boosts ------------------------------------------------------------------------------------

void ChestOpenPopupController::ComputeBoosts() {
  boostLeague = GMCalculator::RewardBonuses::BestLeague();
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  boostCharacters = items ? items->GetBonusFromCharacters() : 0;
  boostSubscribtion = GMCalculator::RewardBonuses::SubscriptionItemDrop();
  boostMasterLevel = StoryManager::GetItemsBonus(StoryManager::StoryLevel());

  league = {boostLeague > 0, "ID_CHEST_BOOST_LEAGUE", Percent(boostLeague * 100)};
  leagueBadgeSprite = "badge" + std::to_string(SharedManager::bestLeague() + 1);
  // One or two heroes lower the quantities without a boost to show.
  characters = {boostCharacters >= 1, "ID_CHEST_BOOST_HEROES", Percent(static_cast<float>(boostCharacters))};
  subscription = {boostSubscribtion > 0, "ID_CHEST_BOOST_SUBSCRIPTION", Percent(boostSubscribtion * 100)};
  masterLevel = {boostMasterLevel > 0, "ID_CHEST_BOOST_MASTER_LEVEL", Percent(boostMasterLevel)};
}

// ---- roll and grant ----------------------------------------------------------------------------

void ChestOpenPopupController::EnqueueAndSaveItems() {
  quantityPerItem.clear();
  SharedManager* state = SharedManager::Instance();
  Chests* chests = Chests::Instance();
  if (!state || !chests) {
    Orvandel::Log::Error("ChestOpenPopupController: no game state or chest formulas to roll the chest with; nothing granted.");
    // A bought chest still uses up its pending entry, so a chain of them
    // moves on; the caller still hears that its chest is done.
    if (isBought) SharedManager::RemoveLastSpecialOfferChest();
    std::exchange(callback_, Callback{}).InvokeIfSet();
    return;
  }
  const EnumChestType type = currentChestType;
  const int32_t level = currentArenaLevel;
  const std::string source = "Chest_" + std::string(EnumName(type));
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  EnchantmentsManager& enchantments = EnchantmentsManager::Instance();

  const std::vector<ItemStats> items = chests->GetItemsInChest(type, level);
  if (!isBought) {
    goldInChest = chests->GetGold(level, type);
    diamondsInChest = chests->GetDiamonds(level, type);
    skipTokensInChest = chests->GetSkipTokens(level, type);
    skinsInChest = chests->GetSkinCountInChest(type);
    SkinsManager* skins = SkinsManager::Instance();
    skinTypeInChest = skins ? skins->GetRandomSkin(false, kAllSkinTiers) : EnumSkeleton::Count;
    resourceInChest = chests->GetResourcesInChest(type, false);
    if (resources) resourceTypeInChest = resources->GetTypeForChest(resourceInChest);
    booksInChest = chests->GetBooksInChest(type, false);
    enchantmentBookTypeInChest = enchantments.GetEnchantmentTypeForChest(booksInChest);

    // Only a skin still to collect is granted; anything else shows no skin.
    if (skinsInChest > 0) {
      if (skins && skinTypeInChest != EnumSkeleton::HumanMale &&
          skins->GetSkeletonStatus(skinTypeInChest) == EnumSkinStatus::Unavailable) {
        TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial && tutorial->currentTutorialSkinStep == EnumTutorialSkinStep::Locked)
          tutorial->SetTutorialSkinStep(EnumTutorialSkinStep::Unlocked);
        skins->AddCollectedSkin(skinTypeInChest, skinsInChest);
        VARNSaveLoadManager::Instance().SetIntFromCore(kLastSkinFromChestKey, static_cast<int32_t>(skinTypeInChest));
      } else {
        skinsInChest = 0;
      }
    }

    state->SetGold(state->Gold() + static_cast<float>(goldInChest), source, true);
    state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) + diamondsInChest, source, true);
    state->SetSkipTokens(state->SkipTokens() + static_cast<float>(skipTokensInChest), source, true);
    for (const ItemStats& item : items) ItemStep(item, false);
    allItemsCount = static_cast<int32_t>(items.size());
    // The pending offer chests are bought ones, each opened by a bought
    // chest that uses up its own entry: a free chest taking one would lose it.
    // Counted after the roll, which reads the count before this opening.
    if (CountsAsOpened(type)) {
      VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
      save.SetIntFromCore(Chests::ChestOpenedKey, save.GetIntFromCore(Chests::ChestOpenedKey, 0, SavedCountRange) + 1);
    }
  } else {
    for (const ItemStats& item : items) ItemStep(item, true);
    allItemsCount = static_cast<int32_t>(gainedItems.size());
    resourceInChest = chests->GetResourcesInChest(type, true);
    if (resources) resourceTypeInChest = resources->GetTypeForChest(resourceInChest);
    skipTokensInChest = chests->GetSkipTokens(level, type);
    booksInChest = chests->GetBooksInChest(type, true);
    enchantmentBookTypeInChest = enchantments.GetEnchantmentTypeForChest(booksInChest);
    state->SetSkipTokens(state->SkipTokens() + static_cast<float>(skipTokensInChest), source, true);
    SharedManager::RemoveLastSpecialOfferChest();
  }

  // The save follows below, once the caller has heard.
  state->AddListOfItemsToInventory(SharedManager::InventoryList(gainedItems.begin(), gainedItems.end()), false);
  Callback callback = std::exchange(callback_, Callback{});
  callback.InvokeIfSet();
  for (const int32_t amount :
       {diamondsInChest, skipTokensInChest, goldInChest, skinsInChest, resourceInChest, booksInChest})
    if (amount > 0) ++allItemsCount;
  SharedManager::SetchestFromSurvival(static_cast<int32_t>(EnumChestType::Count));
  VARNSaveLoadManager::Instance().Save();
  // The callback may have ended the game state.
  if (SharedManager* after = SharedManager::Instance()) after->ScheduleLocalNotifications_Manually();
}

void ChestOpenPopupController::ItemStep(const ItemStats& stats, bool bought) {
  SharedManager* state = SharedManager::Instance();
  const auto heroClass = static_cast<EnumClass>(stats.CLASS);
  auto item = std::make_shared<JsonEntity_Item>(GameUtils::CreateRandomItem(
      stats.LEVEL, stats.QUANTITY, stats.TIER, 0, EnchantmentType::None, heroClass, stats.RARITY, stats.TYPE,
      std::nullopt, false, -1, false, false));
  item->IsNew = true;
  gainedItems.push_back(item);
  std::shared_ptr<JsonEntity_Item> entry = state->GetEntityFromInventory(stats.RARITY, stats.TYPE, heroClass);
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const std::string name =
        std::string(EnumName(stats.TYPE)) + std::string(EnumName(heroClass)) + std::string(EnumName(stats.RARITY));
    analytics->OnReward("Item", name, std::string(EnumName(stats.RARITY)), stats.QUANTITY,
                        std::string(EnumName(currentChestType)), bought);
  }
  if (entry) quantityPerItem[entry] += stats.QUANTITY;
}

}  // namespace Quenthal
