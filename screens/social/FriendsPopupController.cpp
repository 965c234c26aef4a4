#include "screens/social/FriendsPopupController.h"

#include <algorithm>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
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
  FriendsManager::FriendPointsModified.Add(::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetDailyMax));
  SetDailyMax();
}

void FriendsPopupController::OnDisable() {
  FreePacksManager::OnFreePackTimerChange.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetAvailabilityTime));
  FriendsManager::FriendPointsModified.Remove(
      ::Engine::Delegate<void()>::Bind(this, &FriendsPopupController::SetDailyMax));
}

void FriendsPopupController::ShowShop() {
  FriendShopManager* shop = FriendShopManager::Instance();
  if (!FriendsManager::GetFriends() || !shop) {
    if (!shop) ::Orvandel::Log::Warning("FriendsPopupController: no friend shop to show; the shop tab shows no data");
    noDataAvailableShown = true;
    shopTilesShown = false;
    return;
  }
  noDataAvailableShown = false;
  shopTilesShown = true;
  SetAvailabilityTime();
  shop->RefreshFriendShopsAmounts();
  const FriendShopManager::FriendShop& gold = shop->friendShopSlot1;
  const FriendShopManager::FriendShop& tickets = shop->friendShopSlot2;
  const FriendShopManager::FriendShop& chest = shop->friendShopSlot3;
  goldPack = {EnumGoldPackTypes::large, gold.cost, gold.amount, true, gold.purchased};
  directDeal = {tickets.cost, tickets.amount, tickets.purchased};
  // The chest card of the friend shop is the shop's chest item 2.
  itemChest = {2, chest.cost, chest.chestType, true, chest.purchased};
}

void FriendsPopupController::SetDailyMax() {
  dailyMaxText = std::to_string(FriendShopManager::receivedPoints()) + "/" +
                 std::to_string(::PMBindings::PM_RemoteParameters::MAX_FRIENDS());
}

void FriendsPopupController::SetAvailabilityTime() {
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
