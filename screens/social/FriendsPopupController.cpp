#include "screens/social/FriendsPopupController.h"

#include <algorithm>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "net/server/MultiplayerState.h"
#include "net/social/FriendsManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/ShopPackEnums.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"

namespace Quenthal {
namespace {

// The seen ids; none for a missing or unreadable list (logged), so every
// invitation counts as new rather than none.
std::vector<std::string> SeenIds() {
  std::vector<std::string> ids;
  const std::string text = VARNSaveLoadManager::Instance().GetString(FriendsPopupController::SeenInvitesKey, "");
  if (text.empty()) return ids;
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed.ok || !parsed.value.IsArray()) {
    ::Orvandel::Log::Warning("FriendsPopupController: the seen invitations list is no JSON array; all count as new");
    return ids;
  }
  for (const ::Engine::JsonValue& id : parsed.value.Items())
    if (id.IsString()) ids.push_back(id.AsString());
  return ids;
}

}  // namespace

int32_t FriendsPopupController::CanShowRequestsIndicator(const std::vector<::TarvoskCloud::Friends::User>* invites,
                                                         bool update) {
  if (!invites) return 0;
  const std::vector<std::string> seen = SeenIds();
  const auto unseen = std::count_if(invites->begin(), invites->end(), [&](const ::TarvoskCloud::Friends::User& user) {
    return std::find(seen.begin(), seen.end(), user.id) == seen.end();
  });
  if (update) {
    ::Engine::JsonValue list = ::Engine::JsonValue::MakeArray();
    for (const auto& user : *invites) list.Append(user.id);
    VARNSaveLoadManager::Instance().SetString(SeenInvitesKey, ::Engine::JsonWriter::Write(list));
  }
  return static_cast<int32_t>(unseen);
}

void FriendsPopupController::OnEnable() {
  FreePacksManager::OnFreePackTimerChange.Add(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetAvailabilityTime));
  Zuli2Social::FriendsManager::FriendPointsModified.Add(::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetDailyMax));
  FriendShopManager::OnFriendShopChanged.Add(::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::OnShopChanged));
  Zuli2Social::FriendsManager::FriendsDataModified.Add(::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::OnShopChanged));
  SetDailyMax();
}

void FriendsPopupController::OnDisable() {
  FreePacksManager::OnFreePackTimerChange.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetAvailabilityTime));
  Zuli2Social::FriendsManager::FriendPointsModified.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetDailyMax));
  FriendShopManager::OnFriendShopChanged.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::OnShopChanged));
  Zuli2Social::FriendsManager::FriendsDataModified.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::OnShopChanged));
}

void FriendsPopupController::FinishSetup() {
  FinishingScreenController::FinishSetup();
  ShowShop();
}

void FriendsPopupController::OnShopChanged() {
  if (shopShown) ShowShop();
}

void FriendsPopupController::ShowShop() {
  shopShown = true;
  FriendShopManager* shop = FriendShopManager::Instance();
  const bool data = Zuli2Social::FriendsManager::GetFriends() && shop;
  if (!shop) ::Orvandel::Log::Warning("FriendsPopupController: no friend shop to show; the shop tab shows no data");
  ::Engine::SetActive(noDataAvailable, !data);
  ::Engine::SetActive(containerShop, data);
  if (!data) return;
  SetAvailabilityTime();
  shop->RefreshFriendShopsAmounts();
  const FriendShopManager::FriendShop& gold = shop->friendShopSlot1;
  const FriendShopManager::FriendShop& tickets = shop->friendShopSlot2;
  const FriendShopManager::FriendShop& chest = shop->friendShopSlot3;
  if (UIShopItemGoldPack* card = itemGoldPack.Get())
    card->Setup(static_cast<int32_t>(EnumGoldPackTypes::large), gold.cost, gold.amount, false, gold.purchased);
  ticketDeal.cost = tickets.cost;
  ticketDeal.amount = tickets.amount;
  ticketDeal.purchased = tickets.purchased;
  if (UIShopDirectDeal* card = itemDirectDeal.Get()) card->Setup(ticketDeal, false);
  // The chest card of the friend shop is the shop's chest item 2.
  if (UIShopItemChest* card = itemChest.Get()) card->Setup(2, chest.cost, chest.chestType, false, chest.purchased);
}

void FriendsPopupController::SetDailyMax() {
  dailyMaxText = std::to_string(FriendShopManager::receivedPoints()) + "/" +
                 std::to_string(::PMBindings::PM_RemoteParameters::MAX_FRIENDS());
  if (auto* label = labelDailyMax.Get()) label->SetTextDirectly(dailyMaxText);
}

void FriendsPopupController::SetAvailabilityTime() {
  WriteAvailabilityTime();
  if (auto* label = labelNextItems.Get()) label->SetTextDirectly(nextItemsTimerText);
}

void FriendsPopupController::WriteAvailabilityTime() {
  const int32_t left = ::OPLUX::MultiplayerState::remainingDayTime;
  if (left < 1) {
    nextItemsTimerText = ::Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE"));
    return;
  }
  const ::Engine::TimeSpan span(0, 0, left);
  const int64_t hours = static_cast<int64_t>(span.TotalHours());
  if (hours >= 1)
    nextItemsTimerText = ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  else if (span.Minutes() > 0)
    nextItemsTimerText = ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  else
    nextItemsTimerText = ::Engine::Format("{0:0}s", span.Seconds());
}

}  // namespace Quenthal
