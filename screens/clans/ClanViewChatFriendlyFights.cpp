// The chat view's friendly fights: a hero chosen, an invitation posted into
// the current tab's room and its real-time room opened; a line's join, with
// the warning before another region's fight; the player's own invitations
// taken out again.

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/UIItem.h"
#include "net/cloud/chat/ClanRoom.h"
#include "net/cloud/chat/Room.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/RegionCode.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Own invitations after the first leave a room at this spacing, so three of them go at 0, 0.5 and
// 1.0 seconds.
constexpr float kRemovalStepSeconds = 0.5f;
constexpr int32_t kFightRoomNumbers = 100000;

void ShowObject(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Each held answer runs once at most: a second click finds it already null and does nothing.
void GiveAnswer(ClanViewChatController::Answer& held, bool value) {
  // Taken first: an answer may ask again.
  if (ClanViewChatController::Answer callback = std::exchange(held, nullptr)) callback(value);
}

// Gives the power of the first hero of this class in the hub's list, or 0 when there is no shared
// state or no such hero.
float HubHeroPower(EnumClass heroClass) {
  const SharedManager* state = SharedManager::Instance();
  if (!state) return 0;
  for (const MenuHeroView& view : state->PlayerUI)
    if (const IMenuHero* hero = view.Get(); hero && hero->HeroClass() == heroClass) return hero->HeroPower();
  return 0;
}

}  // namespace

// Hides the two popups only. An answer still held is neither called nor cleared here.
void ClanViewChatController::HideChooserAndWarning() {
  ShowObject(chooseCharacterContainer, false);
  ShowObject(warningOtherRegionConfirmation, false);
}

// Callers rely on a true result to dereference uiFormation and its selected member without testing
// them again.
bool ClanViewChatController::HeroChosen() const {
  const UIPartyFormationController* row = uiFormation.Get();
  return row && row->currentlySelectedPartyMember;
}

void ClanViewChatController::StoreChosenClass() const {
  if (!HeroChosen()) return;
  SharedManager::SetCurrentlySelectedPvPClassIdCharacter(uiFormation->currentlySelectedPartyMember->currentClassId);
}

// The answer may come long after the click, so it holds a handle to the view rather than a bare
// pointer, and a view that has gone is skipped.
void ClanViewChatController::ClickFriendlyButton() {
  const ::Engine::Handle<ClanViewChatController> self(this);
  ShowChooseCharacterPopup([self](bool chosen) {
    if (ClanViewChatController* view = self.Get(); view && chosen) view->StartFriendlyBattle();
  });
}

// Keeps one answer at a time: asking again replaces an unanswered callback, which is then never
// called.
void ClanViewChatController::ShowChooseCharacterPopup(Answer callback) {
  if (UIPartyFormationController* row = uiFormation.Get())
    row->Setup(EnumPartySelectionMode::RealtimePvp, GameType::QuickMatch, EnumClass::Count);
  ShowObject(chooseCharacterContainer, true);
  onClickConfirmCharacter = std::move(callback);
}

void ClanViewChatController::ClickConfirmCharacter() {
  // With no hero chosen the popup stays open and the answer stays held, so the player can pick one
  // and confirm again.
  if (!HeroChosen()) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_SELECT_HERO"), ToastSeconds);
    return;
  }
  StoreChosenClass();
  HideChooserAndWarning();
  // Comes last because the answer may start the fight at once, and by then the class is stored and
  // the popups are hidden.
  GiveAnswer(onClickConfirmCharacter, true);
}

// Closing still remembers a chosen hero, but the answer is false, so ClickFriendlyButton's
// callback starts no fight.
void ClanViewChatController::ClickOnCloseChooseCharacter() {
  StoreChosenClass();
  ShowObject(chooseCharacterContainer, false);
  GiveAnswer(onClickConfirmCharacter, false);
}

void ClanViewChatController::StartFriendlyBattle() {
  if (!HeroChosen()) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_SELECT_HERO"), ToastSeconds);
    return;
  }
  StoreChosenClass();
  Room* room = currentChatRoom();
  if (!room) {
    // The friends tab hides the button: there is no room to post into.
    ::Orvandel::Log::Warning("Chat: a friendly fight needs a clan, country or world room; nothing is posted");
    return;
  }
  // The number is followed directly by the player's ID: 4711 and "p9" give "4711p9". Two players
  // who draw the same number still get different names as long as the ID text differs in length or
  // content after it.
  const std::string fightRoom = std::to_string(::Engine::Random::Range(0, kFightRoomNumbers)) +
                                OPLUX::OPLUXRequests::playerID();
  const std::string country = ClanUtils::MyDeviceCountry();
  const float power = HubHeroPower(uiFormation->currentlySelectedPartyMember->currentMemberClass);
  const int32_t role = ClanManager::myMember ? static_cast<int32_t>(ClanManager::myMember->PlayerRole) : 0;
  // Five fields parted by "$", in this order: country, fight room, power, wins, role. A player in
  // "NL" with 12 wins and no clan sends "NL$4711p9$", the power, then "$12$0".
  const std::string text = country + "$" + fightRoom + "$" + ::Engine::FloatToText(power) + "$" +
                           std::to_string(SharedManager::GetAmountOfWinsRealtimePvP()) + "$" + std::to_string(role);
  room->SendMessage(text, "battle_message", GetMyMessageMetaData().ToJObject());
  ::Orvandel::Log::Info("Chat: invitation posted to " + room->name + ", fight room " + fightRoom);
  // The region comes from the same country that was sent in the text, and the poster enters the
  // fight room without waiting for anyone to join.
  ConnectFightRoom(OPLUX::RegionCode::GetRegion(country), fightRoom);
}

void ClanViewChatController::ConnectFightRoom(const std::string& region, const std::string& fightRoom) const {
  RealTimePvPManager* pvp = RealTimePvPManager::Instance();
  if (!pvp) {
    ::Orvandel::Log::Warning("Chat: no real-time manager to open fight room " + fightRoom + " in " + region);
    return;
  }
  pvp->Connect(region, fightRoom);
}

// The invitation is identified by its timestamp and looked up in the room of the current tab.
void ClanViewChatController::JoinFriendlyBattle(const std::string& region, const std::string& fightRoom,
                                                int64_t invitationTimestamp) {
  ::Orvandel::Log::Info("Chat: joined fight room " + fightRoom);
  ConnectFightRoom(region, fightRoom);
  // Nobody else joins the same fight.
  if (Room* room = currentChatRoom()) room->RemoveMessage(invitationTimestamp);
}

void ClanViewChatController::ShowOtherRegionConfirmationPopup(Answer callback) {
  onClickRegionWarning = std::move(callback);
  ShowObject(warningOtherRegionConfirmation, true);
}

void ClanViewChatController::ClickOtherRegionYes() {
  // Hidden before the answer runs: an answer that asks again would otherwise have its new warning
  // closed straight away.
  ShowObject(warningOtherRegionConfirmation, false);
  GiveAnswer(onClickRegionWarning, true);
}

void ClanViewChatController::ClickOtherRegionNo() {
  ShowObject(warningOtherRegionConfirmation, false);
  GiveAnswer(onClickRegionWarning, false);
}

// The spacing is counted per room, so the first own invitation in each of the three rooms goes at
// once.
void ClanViewChatController::RemoveBattleMessages() {
  RemoveBattleMessages(chatRoomClan_TarvoskCloud.get());
  RemoveBattleMessages(chatRoomCountry_TarvoskCloud.get());
  RemoveBattleMessages(chatRoomWorld_TarvoskCloud.get());
}

void ClanViewChatController::RemoveBattleMessages(Room* room) {
  if (!room) return;
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  // An empty ID would match messages that carry no user ID, so nothing is removed before the
  // player is known.
  if (me.empty()) return;
  // Timestamps are gathered before anything is removed, as a removal may change the list this loop
  // walks.
  std::vector<int64_t> own;
  for (const ::TarvoskCloud::Chat::Message& message : room->messages)
    if (message.custom_data_type.value_or("") == "battle_message" && message.user_id == me)
      own.push_back(message.timestamp);
  SharedManager* host = SharedManager::Instance();
  // Delayed removals must not keep the room alive; if it has gone when the wait ends, they do
  // nothing.
  const std::weak_ptr<Room> held = room->weak_from_this();
  for (size_t k = 0; k < own.size(); ++k) {
    const int64_t timestamp = own[k];
    const auto remove = [held, timestamp] {
      if (const std::shared_ptr<Room> live = held.lock()) live->RemoveMessage(timestamp);
    };
    // Without a host there is nothing to run the waits on, so every message is removed
    // immediately.
    if (k == 0 || !host) {
      remove();
      continue;
    }
    VARNUtils::WaitForSecondsGlobal(host, static_cast<float>(k) * kRemovalStepSeconds, VARNUtils::Action(remove));
  }
}

}  // namespace Quenthal
