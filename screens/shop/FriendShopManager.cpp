/*
 * Keeps a shop of three slots paid for with hearts: gold, tickets and a chest. LoadFriendShop
 * reads the settings, then restores the saved slots or has SetNewFriendShop build them from those
 * settings. PurchaseSlot takes the hearts, hands over the goods, marks the slot and stores all
 * three. OnDayChange clears the count of hearts received and fills the shop anew. Changes that
 * reach the save raise OnFriendShopChanged afterwards, so listeners see the finished state.
 */
#include "screens/shop/FriendShopManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ShopTunables.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

int32_t N(auto e) { return static_cast<int32_t>(e); }

}  // namespace

// ---- records ----------------------------------------------------------------------------------

std::string FriendShopManager::FriendShop::ToJson() const {
  // Written by hand because every value is a number or a boolean and needs no escaping. The enums
  // go out as numbers, so renumbering them would change the meaning of stored slots. The field
  // names must match those in FromJson.
  return "{\"cost\":" + std::to_string(cost) + ",\"amount\":" + std::to_string(amount) +
         ",\"productType\":" + std::to_string(N(productType)) + ",\"chestType\":" + std::to_string(N(chestType)) +
         ",\"purchased\":" + (purchased ? "true" : "false") + "}";
}

FriendShopManager::FriendShop FriendShopManager::FriendShop::FromJson(const std::string& text) {
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  FriendShop slot;
  // The text "null", which LoadFriendShop passes as its default, parses well but is no object, so
  // it too ends as a default slot.
  if (!parsed.ok || !parsed.value.IsObject()) return slot;
  const ::Engine::JsonValue& v = parsed.value;
  slot.cost = v["cost"].AsInt(0);
  slot.amount = v["amount"].AsInt(0);
  slot.productType = static_cast<FriendShopProductType>(v["productType"].AsInt(0));
  slot.chestType = static_cast<EnumChestType>(v["chestType"].AsInt(0));
  slot.purchased = v["purchased"].AsBool();
  return slot;
}

FriendShopManager::FriendShopParams FriendShopManager::FriendShopParams::FromJson(const std::string& text) {
  FriendShopParams p;
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed.ok || !parsed.value.IsObject()) {
    ::Orvandel::Log::Error("FriendShopManager: the friend shop's settings are no JSON object; defaults used");
    return p;
  }
  const ::Engine::JsonValue& v = parsed.value;
  // Each field falls back to the value p already has, so settings that name only goldPrice change
  // that one and keep the other defaults.
  p.goldModifier = v["goldModifier"].AsInt(p.goldModifier);
  p.goldPrice = v["goldPrice"].AsInt(p.goldPrice);
  p.ticketAmount = v["ticketAmount"].AsInt(p.ticketAmount);
  p.ticketPrice = v["ticketPrice"].AsInt(p.ticketPrice);
  p.chestType = v["chestType"].AsInt(p.chestType);
  p.chestPrice = v["chestPrice"].AsInt(p.chestPrice);
  return p;
}

// ---- hearts received today ----------------------------------------------------------------------

int32_t FriendShopManager::receivedPoints() {
  return VARNSaveLoadManager::Instance().GetInt(ReceivedPointsKey, 0);
}

void FriendShopManager::SetreceivedPoints(int32_t value) {
  VARNSaveLoadManager::Instance().SetInt(ReceivedPointsKey, value);
}

void FriendShopManager::AddReceivedPoints(int32_t hearts) {
  // A long-lived count must not wrap into a negative one.
  const int64_t sum = static_cast<int64_t>(receivedPoints()) + hearts;
  // At 2147483647 another 5 hearts leave the count where it is, and a negative sum becomes 0.
  SetreceivedPoints(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

// ---- the slots --------------------------------------------------------------------------------

void FriendShopManager::LoadFriendShop() {
  // Read on every load, even when saved slots are restored. Those keep their stored prices, and
  // the new settings show up with the next SetNewFriendShop.
  friendShopParams = FriendShopParams::FromJson(PMBindings::Tuning::Read(PMBindings::Tuning::Shop::FRIEND_SHOP_PARAMS));
  const ::Orvandel::Data::IDataService* data = ::Orvandel::Core::Data();
  // StoreSlots writes the third slot last, so its key stands for the whole set. Without it, or
  // without a data service, a new shop is made.
  if (!data || !data->ContainsPropertyKey(Slot3Key)) {
    SetNewFriendShop();
    return;
  }
  friendShopSlot1 = FriendShop::FromJson(Save().GetStringFromCore(Slot1Key, "null"));
  friendShopSlot2 = FriendShop::FromJson(Save().GetStringFromCore(Slot2Key, "null"));
  friendShopSlot3 = FriendShop::FromJson(Save().GetStringFromCore(Slot3Key, "null"));
}

// Replaces all three slots, bought or not, with unbought ones. The chest type means something only
// in the third slot; the other two carry Regular as filler.
void FriendShopManager::SetNewFriendShop() {
  const FriendShopParams& p = friendShopParams;
  friendShopSlot1 = {p.goldPrice, GetGoldInPack(), FriendShopProductType::Gold, EnumChestType::Regular, false};
  friendShopSlot2 = {p.ticketPrice, p.ticketAmount, FriendShopProductType::Ticket, EnumChestType::Regular, false};
  friendShopSlot3 = {p.chestPrice, 1, FriendShopProductType::Chest, static_cast<EnumChestType>(p.chestType), false};
  StoreSlots();
  Save().Save();
  OnFriendShopChanged.Raise();
}

void FriendShopManager::StoreSlots() {
  Save().SetStringFromCore(Slot1Key, friendShopSlot1.ToJson());
  Save().SetStringFromCore(Slot2Key, friendShopSlot2.ToJson());
  Save().SetStringFromCore(Slot3Key, friendShopSlot3.ToJson());
}

int32_t FriendShopManager::GetGoldInPack() const {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  // Without the rewards table the amount is 0.
  if (!rewards) return 0;
  // A player who has passed no level yet is treated as being at level 1.
  const int32_t level = std::max(1, StoryManager::LastPassedLevelMain_ForRewards());
  // The slot always holds gold, also where a quick fight at the level pays nothing.
  return GoldInPackFor(rewards->QuickFightGoldForRewards(level, true, false));
}

int32_t FriendShopManager::GoldInPackFor(int32_t levelGold) const {
  // Multiplied as floats, since the product of two large integers could overflow before it is
  // clamped.
  const float total = static_cast<float>(levelGold) * static_cast<float>(friendShopParams.goldModifier);
  // Saturates rather than wrapping on a huge modifier; the largest float below 2^31.
  const auto whole = static_cast<int32_t>(std::clamp(std::trunc(total), 0.0f, 2147483520.0f));
  // Integer division rounds down to a multiple of 5: level gold 123 with modifier 3 gives 369,
  // then 73 * 5 = 365. A total below 5 becomes 0.
  return whole / 5 * 5;
}

// Changes the gold amount in memory only; price and bought mark stay, nothing is stored and no
// event is raised.
void FriendShopManager::RefreshFriendShopsAmounts() { friendShopSlot1.amount = GetGoldInPack(); }

// Ids run from 0 to 2. The pointer leads to the member itself, so PurchaseSlot's changes land in
// the shop.
FriendShopManager::FriendShop* FriendShopManager::Slot(int32_t slotId) {
  switch (slotId) {
    case 0: return &friendShopSlot1;
    case 1: return &friendShopSlot2;
    case 2: return &friendShopSlot3;
    default: return nullptr;
  }
}

// Returns true only after a completed purchase. Every refusal comes before the hearts are taken,
// so a false result has changed nothing.
bool FriendShopManager::PurchaseSlot(int32_t slotId) {
  FriendShop* slot = Slot(slotId);
  if (!slot) {
    ::Orvandel::Log::Error("FriendShopManager: there is no friend shop slot " + std::to_string(slotId));
    return false;
  }
  // A stored slot with no cost field reads as cost 0 and is refused here instead of being given
  // away.
  if (slot->cost < 1) return false;
  // Checked before the bought mark, so a bought slot also says so.
  if (SharedManager::hearts() < slot->cost) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_NO_HEARTS_AVAILABLE_TITLE"), NoHeartsMessageSeconds);
    return false;
  }
  if (slot->purchased) return false;
  // With 30 hearts and a cost of 10, 20 remain. The check above keeps this from going below 0.
  SharedManager::Sethearts(SharedManager::hearts() - slot->cost);
  switch (slotId) {
    case 0:
      if (SharedManager* wallet = SharedManager::Instance())
        wallet->SetGold(wallet->Gold() + static_cast<float>(slot->amount), HeartsSource, true);
      break;
    case 1:
      if (SurvivalTowerManager* tower = SurvivalTowerManager::Instance())
        tower->SetTickets(tower->tickets() + slot->amount);
      break;
    // Only id 2 gets here, as Slot returned null for anything outside 0 to 2.
    default:
      if (VARNPopupManager* popups = VARNPopupManager::Instance())
        popups->ShowChestOpen(slot->chestType, {}, {}, false, false, false, 0, false);
      break;
  }
  // Set before StoreSlots, which writes the slots as they stand; the other way round, a reload
  // would offer the slot again.
  slot->purchased = true;
  StoreSlots();
  Save().Save();
  OnFriendShopChanged.Raise();
  return true;
}

void FriendShopManager::OnDayChange() {
  // Zeroed before the event, so listeners that read the count get 0. SetNewFriendShop comes last
  // and its Save() call follows both changes.
  SetreceivedPoints(0);
  Zuli2Social::FriendsManager::FriendPointsModified.Raise();
  SetNewFriendShop();
}

}  // namespace Quenthal
