/*
 * Joins the shared chat rooms, sends the player's messages, turns received ones into display rows
 * and keeps the unread counts. SetupChatListener restores and corrects the tab before it joins
 * rooms; each join ends in a callback that stores the room and subscribes a handler. Room events
 * then run through ShowMessages_TarVoskCloud, which renders the current tab's room, saves the last
 * seen timestamp and recounts; another shared room is only recounted. Friend rooms come in through
 * ShowMessages instead. The saved timestamps link showing and counting, so a timestamp must be
 * stored before the count that reads it.
 */
#include "screens/clans/ClanViewChatController.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Time.h"
#include "engine/text/BadWordFilter.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "engine/ui/UIItem.h"
#include "net/cloud/chat/ChatModule.h"
#include "net/cloud/chat/ClanRoom.h"
#include "net/cloud/chat/Room.h"
#include "net/cloud/PayloadReader.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXRequests.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using ::TarvoskCloud::Chat::ClanMessageData;
using ChatDelegate = ::Engine::Delegate<void(const ::TarvoskCloud::Chat::Message&)>;
using ClanMessage = OPLUX::ClanMessage;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

void Toast(const char* key) {
  SharedManager::ShowMessage(VARNPopupManager::Localized(key), ClanViewChatController::ToastSeconds);
}

// The lower-cased name also tells whose room a finished join belongs to: SetupSpecificChatListener
// builds it again and compares. A clan with the ID "AB12" gives "clan_ab12".
std::string ClanRoomName(const OPLUX::Clan& clan) { return "clan_" + ::Engine::ToLowerInvariant(clan.ClanID); }

std::vector<std::string_view> SplitAtDollars(std::string_view text) { return TextNumbers::SplitAt(text, '$'); }

// The index of the message whose timestamp reads `last`; -1 when none.
int32_t IndexOfTimestamp(const std::vector<::TarvoskCloud::Chat::Message>& messages, const std::string& last) {
  // Read as a number once: compared as text, every message would be formatted.
  const std::optional<int64_t> wanted = ::Engine::ParseLong(last);
  // Callers compute count - last - 1, so -1 makes the whole room unread: with 5 messages, 5 - (-1)
  // - 1 = 5. The same happens when the saved message is no longer in the list.
  if (!wanted) return -1;
  for (size_t i = 0; i < messages.size(); ++i)
    if (messages[i].timestamp == *wanted) return static_cast<int32_t>(i);
  return -1;
}

// The sort is stable, so messages with equal timestamps keep the order they already had and rows
// do not swap places between two renders.
void SortByTimestamp(std::vector<::TarvoskCloud::Chat::Message>& messages) {
  std::stable_sort(messages.begin(), messages.end(),
                   [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
}

bool PanelShown() {
  const ClansViewManager* panel = ClansViewManager::Instance();
  return panel && panel->IsActive();
}

}  // namespace

// ---- the message's custom data -------------------------------------------------------

::TarvoskCloud::JObject MessageMetaData::ToJObject() const {
  ::TarvoskCloud::JObject object;
  // FromJson reads these same four keys, so a key renamed here has to be renamed there as well;
  // messages already in a room still carry the old one.
  object.container.Set("role", role);
  object.container.Set("avatar", avatar);
  object.container.Set("type", type);
  object.container.Set("vipLvl", vipLvl);
  return object;
}

MessageMetaData MessageMetaData::FromJson(const ::Engine::JsonValue& json) {
  const ::TarvoskCloud::PayloadReader read(json, "MessageMetaData");
  MessageMetaData meta;
  meta.role = read.Int("role");
  // A payload without the key gets -1, the field's own default, so that an unset avatar is not
  // mistaken for a real id.
  meta.avatar = read.Value("avatar") ? read.Int("avatar") : -1;
  meta.type = read.Int("type");
  meta.vipLvl = read.Int("vipLvl");
  return meta;
}

// A source that does not exist leaves its field at the default, so a message can be sent before
// each manager is up. The frame type is moved up by one because 0 is kept for "none": frame type 2
// travels as 3.
MessageMetaData ClanViewChatController::GetMyMessageMetaData() {
  MessageMetaData meta;
  if (ClanManager::myMember) meta.role = static_cast<int32_t>(ClanManager::myMember->PlayerRole);
  if (const AvatarManager* avatars = AvatarManager::Instance()) meta.avatar = avatars->CurrentlySelectedAvatar();
  if (const ShopManager* shop = ShopManager::instance()) meta.type = shop->subscriptionAvatarFrameType + 1;
  if (const VipManager* vip = VipManager::Current()) meta.vipLvl = vip->currentVipLevel;
  return meta;
}

// ---- rooms and tabs ------------------------------------------------------------------

std::string ClanViewChatController::LastMessageKey(ChatFilter tab) {
  switch (tab) {
    case ChatFilter::Clan:
      return std::string(LastMessageKeyPrefix) + "CLAN";
    case ChatFilter::Country:
      return std::string(LastMessageKeyPrefix) + "COUNTRY";
    case ChatFilter::World:
      return std::string(LastMessageKeyPrefix) + "WORLD";
    case ChatFilter::Friends:
      break;
  }
  // Friends has no key of its own: each friend room saves its last seen message under the prefix
  // followed by the room's name.
  return {};
}

// The pointer is borrowed from the view's shared pointer and is good only while that member holds
// the room. Null means either the Friends tab or a room not joined yet, and callers treat both
// alike.
ClanViewChatController::Room* ClanViewChatController::RoomOf(ChatFilter tab) const {
  switch (tab) {
    case ChatFilter::Clan:
      return chatRoomClan_TarvoskCloud.get();
    case ChatFilter::Country:
      return chatRoomCountry_TarvoskCloud.get();
    case ChatFilter::World:
      return chatRoomWorld_TarvoskCloud.get();
    case ChatFilter::Friends:
      break;
  }
  return nullptr;
}

ClanViewChatController::Room* ClanViewChatController::currentChatRoom() const { return RoomOf(_chatFilter); }

int32_t ClanViewChatController::GetFriendsMessagesSum() const {
  // Summed in 64 bits and capped at INT32_MAX, so that many large counts cannot overflow the
  // 32-bit result.
  int64_t sum = 0;
  for (const auto& [room, count] : amountOfMessagesPerFriendRoom) sum += count;
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t ClanViewChatController::GetCurrentRoomAmountOfMessages() const {
  if (_chatFilter == ChatFilter::Friends) return GetFriendsMessagesSum();
  const Room* room = currentChatRoom();
  return room ? static_cast<int32_t>(room->messages.size()) : 0;
}

int32_t ClanViewChatController::GetMessagesAmountPerRoom(const std::string& roomId) const {
  const auto found = amountOfMessagesPerFriendRoom.find(roomId);
  return found == amountOfMessagesPerFriendRoom.end() ? 0 : found->second;
}

void ClanViewChatController::SetChatFilter(ChatFilter tab) {
  _chatFilter = tab;
  Save().SetInt(FilterKey, static_cast<int32_t>(tab));
  // The count passed along is 0 while the tab's room is still joining. The filter is set before
  // this, since GetCurrentRoomAmountOfMessages reads it.
  OnChatFilterChange.Raise(tab, GetCurrentRoomAmountOfMessages());
  // The friends tab has no room to post an invitation into.
  if (auto* button = friendlyBattleButton.Get())
    button->GetGameObject()->SetActive(
        tab != ChatFilter::Friends &&
        ::PMBindings::Tuning::Read(::PMBindings::Tuning::Clans::PVP_FRIENDLY_BATTLE_AVAILABLE));
}

void ClanViewChatController::SetupChatListener(bool initAlsoFriends) {
  if (!::Zuli2Social::ChatManager::isReadyToConnectToChats) return;
  // Setup restores the saved tab and SetupCurrentFilter then corrects it against the player's
  // clan, so both must run before the current tab is shown below.
  Setup();
  SetupCurrentFilter();
  // Calling this again is harmless to rooms already held: they are skipped here, and a join under
  // way is stopped by its flag in SetupSpecificChatListener.
  for (ChatFilter tab : {ChatFilter::Clan, ChatFilter::Country, ChatFilter::World})
    if (!RoomOf(tab)) SetupSpecificChatListener(tab);
  if (initAlsoFriends && _isActive && _chatFilter != ChatFilter::Friends) ShowMessages_TarVoskCloud();
}

void ClanViewChatController::Setup() {
  SetLoading(true);
  const int32_t saved = Save().GetInt(FilterKey, 0);
  // The number comes from the save, so it is checked before the cast; 4 or -1 falls back to the
  // clan tab, which SetupCurrentFilter may still change to the country tab.
  SetChatFilter(saved >= 0 && saved <= 3 ? static_cast<ChatFilter>(saved) : ChatFilter::Clan);
  if (_chatFilter == ChatFilter::Friends) ToggleFriendsContainer(true);
  if (Label* country = MyCountryChat.Get())
    country->SetTextDirectly(VARNPopupManager::Localized("ID_CLAN_LEADERBOARD_COUNTRY") + " " +
                             ClanUtils::MyDeviceCountry());
  // Setup runs at each SetupChatListener call, but the input may be hooked only once, or one
  // confirmed text would call SendMessage more than once. The flag is static, so it outlasts the
  // view and OnDestroy has to clear it.
  if (_isChatInputSetupDone) return;
  _isChatInputSetupDone = true;
  if (auto* input = ChatTextInput.Get())
    input->OnTextFinished += ::Engine::Delegate<void(bool)>::Bind(this, &ClanViewChatController::OnInputFinished);
}

void ClanViewChatController::OnInputFinished(bool confirmed) {
  if (confirmed) SendMessage();
}

void ClanViewChatController::SetupCurrentFilter() {
  const bool inClan = ClanManager::myClan != nullptr;
  if (inClan) {
    // A player who has just joined a clan is taken to its tab whatever tab was saved. Without a
    // clan a saved clan tab becomes the country tab, as there is no clan room to show.
    if (DoSendJoinedClanMessage) SetChatFilter(ChatFilter::Clan);
  } else if (_chatFilter == ChatFilter::Clan) {
    SetChatFilter(ChatFilter::Country);
  }
  // Without a clan the clan tab is greyed and its lock answers.
  if (auto* active = FilterClanButtonActive.Get()) active->SetActive(inClan);
  if (auto* grayed = FilterClanButtonGrayed.Get()) grayed->SetActive(!inClan);
  if (auto* lock = buttonFilterClanLock.Get()) lock->GetGameObject()->SetActive(!inClan);
}

// Each call builds a new delegate, so unsubscribing relies on a delegate bound to the same view
// and method matching the earlier one. Any tab other than Clan and Country gets the world handler,
// so Friends must not be passed.
ChatDelegate ClanViewChatController::HandlerOf(ChatFilter tab) {
  switch (tab) {
    case ChatFilter::Clan:
      return ChatDelegate::Bind(this, &ClanViewChatController::OnClanRoomMessage);
    case ChatFilter::Country:
      return ChatDelegate::Bind(this, &ClanViewChatController::OnCountryRoomMessage);
    default:
      return ChatDelegate::Bind(this, &ClanViewChatController::OnWorldRoomMessage);
  }
}

void ClanViewChatController::Subscribe(Room& room, ChatFilter tab) {
  const ChatDelegate handler = HandlerOf(tab);
  // Arrivals and removals share one handler because it ignores the message and reads the room's
  // whole list again.
  room.MessageReceived += handler;
  room.MessageRemoved += handler;
}

// Removes the pair of handlers once for each subscription counted, then zeroes the caller's
// counter through the reference. A counter of 2 runs the loop twice; a counter of 0 leaves the
// room untouched.
void ClanViewChatController::Unsubscribe(Room& room, ChatFilter tab, int32_t& counter) {
  const ChatDelegate handler = HandlerOf(tab);
  for (int32_t i = 0; i < counter; ++i) {
    room.MessageReceived -= handler;
    room.MessageRemoved -= handler;
  }
  counter = 0;
}

void ClanViewChatController::OnClanRoomMessage(const ChatMessage&) {
  ShowMessages_TarVoskCloud(chatRoomClan_TarvoskCloud.get());
}
void ClanViewChatController::OnCountryRoomMessage(const ChatMessage&) {
  ShowMessages_TarVoskCloud(chatRoomCountry_TarvoskCloud.get());
}
void ClanViewChatController::OnWorldRoomMessage(const ChatMessage&) {
  ShowMessages_TarVoskCloud(chatRoomWorld_TarvoskCloud.get());
}

void ClanViewChatController::SetupSpecificChatListener(ChatFilter tab) {
  ::TarvoskCloud::Chat::ChatModule* chat = ::Zuli2Social::ChatManager::Module();
  if (!chat || tab == ChatFilter::Friends) return;
  // The join may finish after the view is gone, so the callback holds a handle and gives up when
  // it no longer resolves, instead of capturing the bare pointer.
  const ::Engine::Handle<ClanViewChatController> self(this);
  if (tab == ChatFilter::Clan) {
    if (!ClanManager::myClan || isWhileConnectingToRoom_Clan) return;
    // Raised before ConnectToRoom is called, so that a callback running within that call can still
    // lower it. Set afterwards, it would stay up and block later joins.
    isWhileConnectingToRoom_Clan = true;
    const std::string name = ClanRoomName(*ClanManager::myClan);
    chat->ConnectToRoom<ClanRoom>(
        [self, name](ClanRoom& room) {
          ClanViewChatController* view = self.Get();
          if (!view) return;
          // The player left that clan while its room was joining: the room
          // is not theirs any more, and a join under way is the new clan's.
          if (!ClanManager::myClan || ClanRoomName(*ClanManager::myClan) != name) return;
          view->isWhileConnectingToRoom_Clan = false;
          // The callback receives only a reference; the shared pointer taken from it is what keeps
          // the room alive for the view. The cast restores the clan room type.
          view->chatRoomClan_TarvoskCloud = std::static_pointer_cast<ClanRoom>(room.shared_from_this());
          view->Subscribe(room, ChatFilter::Clan);
          ++view->chatRoomClan_Delegates;
          ::Orvandel::Log::Info("Chat: joined " + name);
          // The function is moved out and the member emptied before the call, since a moved-from
          // std::function may still hold something. A new callback that connected() stores in the
          // member therefore survives.
          if (std::function<void()> connected = std::move(view->OnConnectedToClanChat)) {
            view->OnConnectedToClanChat = nullptr;
            connected();
          }
        },
        name);
    return;
  }
  const bool world = tab == ChatFilter::World;
  // The reference picks the flag for this call only. The callback picks it again through the
  // resolved view, because a captured reference would dangle once the view is destroyed.
  bool& joining = world ? isWhileConnectingToRoom_World : isWhileConnectingToRoom_Country;
  if (joining) return;
  joining = true;
  const std::string name = world ? ClansViewManager::WorldChatRoomID() : ClansViewManager::CountryChatRoomID();
  chat->ConnectToRoom<Room>(
      [self, name, world](Room& room) {
        ClanViewChatController* view = self.Get();
        if (!view) return;
        (world ? view->isWhileConnectingToRoom_World : view->isWhileConnectingToRoom_Country) = false;
        (world ? view->chatRoomWorld_TarvoskCloud : view->chatRoomCountry_TarvoskCloud) = room.shared_from_this();
        view->Subscribe(room, world ? ChatFilter::World : ChatFilter::Country);
        ++(world ? view->chatRoomWorld_Delegates : view->chatRoomCountry_Delegates);
        ::Orvandel::Log::Info("Chat: joined " + name);
      },
      name);
}

// Handlers come off while the pointer still holds the room, and only then is it released. A join
// of the old clan that finishes later is turned away by the name check in its callback once the
// player is in another clan or in none.
void ClanViewChatController::ClearClanChatRoom() {
  if (chatRoomClan_TarvoskCloud) Unsubscribe(*chatRoomClan_TarvoskCloud, ChatFilter::Clan, chatRoomClan_Delegates);
  chatRoomClan_Delegates = 0;
  chatRoomClan_TarvoskCloud.reset();
  // A join still under way is the old clan's: the next clan's may start.
  isWhileConnectingToRoom_Clan = false;
  ::Engine::RoutineHandle& retry = indicatorRetries_[static_cast<size_t>(ChatFilter::Clan)];
  // The waiting retry belongs to the old clan. Left running, it would keep the slot taken and
  // ForceRefreshIndicator would start none for the next clan.
  if (SharedManager* host = SharedManager::Instance(); host && retry.IsRunning()) host->StopRoutine(retry);
  retry = {};
}

void ClanViewChatController::ClearAllChats() {
  ClearClanChatRoom();
  if (chatRoomCountry_TarvoskCloud)
    Unsubscribe(*chatRoomCountry_TarvoskCloud, ChatFilter::Country, chatRoomCountry_Delegates);
  chatRoomCountry_Delegates = 0;
  chatRoomCountry_TarvoskCloud.reset();
  if (chatRoomWorld_TarvoskCloud) Unsubscribe(*chatRoomWorld_TarvoskCloud, ChatFilter::World, chatRoomWorld_Delegates);
  chatRoomWorld_Delegates = 0;
  chatRoomWorld_TarvoskCloud.reset();
  isWhileConnectingToRoom_Clan = isWhileConnectingToRoom_World = isWhileConnectingToRoom_Country = false;
}

void ClanViewChatController::SetupIfConnected() {
  if (!::Zuli2Social::ChatManager::isReadyToConnectToChats) return;
  // The rooms are asked for first; the refresh then counts those already joined and sets a retry
  // for the others.
  SetupChatListener(true);
  ForceRefreshIndicators();
}

void ClanViewChatController::OnDestroy() {
  // The rooms outlive the view: its handlers go with it. The next hub's view
  // hooks its own input.
  ClearAllChats();
  Unhook();
  _isChatInputSetupDone = false;
}

// ---- sending -------------------------------------------------------------------------

void ClanViewChatController::Update() {
  // A countdown may end slightly below zero on its last frame, which is why SendMessage tests for
  // zero or less.
  const float elapsed = ::Engine::Time::DeltaTime();
  for (float& countdown : messagesTimes)
    if (countdown > 0) countdown -= elapsed;
  UpdateLoadingIndicator();
}

// The gates run from the cheapest refusal on: no text, tutorial unfinished, no free slot. The last
// two show a toast and also empty the input, so the refused text is lost. Without a tutorial
// manager that gate is open.
void ClanViewChatController::SendMessage() {
  UITextOutlineInput* input = ChatTextInput.Get();
  if (!input || input->Text().empty()) return;
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->currentTutorialFightAndInventoryStep != EnumTutorialFightAndInventoryStep::Finished) {
    Toast("ID_CHAT_AFTER_FINISHING_TUTORIAL");
    input->SetText("");
    return;
  }
  // Each element is the wait left on one slot, and a message needs a slot at zero or below. With
  // the pool of 1, a message sent at 0 s sets 3.0; at 2 s about 1.0 is left and the next is
  // refused. A larger pool would allow short bursts.
  const auto slot = std::find_if(messagesTimes.begin(), messagesTimes.end(), [](float t) { return t <= 0; });
  if (slot == messagesTimes.end()) {
    Toast("ID_MESSAGE_SPAM_DETECTED");
    input->SetText("");
    return;
  }
  *slot = timeToNextAvailableMessage;
  const std::string text = ::Engine::BadWordFilter::Shipped()->Filter(
      input->Text(), ::Engine::BadWordFilter::BadWords | ::Engine::BadWordFilter::Domains |
                         ::Engine::BadWordFilter::Punctuation);
  const ::TarvoskCloud::JObject meta = GetMyMessageMetaData().ToJObject();
  if (_chatFilter == ChatFilter::Friends) {
    // The view holds the friend room weakly; the lock keeps it alive for the send, and a room
    // already gone means nothing is sent.
    if (const std::shared_ptr<Room> friendRoom = currentFriendRoom.lock())
      friendRoom->SendMessage(text, "normal_friend_message", meta);
  } else if (Room* room = currentChatRoom()) {
    room->SendMessage(text, "normal_clan_message", meta);
  }
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    // The copy of the shared pointer keeps the clan alive while its fields are read. Outside a
    // clan the event carries empty strings and zeros.
    const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
    const std::string playerId = ClanManager::myMember ? ClanManager::myMember->PlayerID : std::string();
    analytics->OnChatMessage(_chatFilter == ChatFilter::Clan, clan ? clan->ClanID : "", clan ? clan->ClanName : "",
                             clan ? clan->ClanCountry : "", clan ? clan->MembersCount : 0, 0, 0, 0,
                             clan ? ClanUtils::GetClanLevel(*clan) : 0, playerId, "", "");
  }
  input->SetText("");
}

// ---- display rows --------------------------------------------------------------------

ClanMessage::Type ClanViewChatController::ClanMessageTypeFromTarvoskCloudMessageType(int32_t type) {
  // The number comes from a payload, so only 1 to 9 are cast; 0 or 12 becomes Normal and not an
  // enum value that no case handles.
  return type >= 1 && type <= 9 ? static_cast<ClanMessage::Type>(type) : ClanMessage::Type::Normal;
}

ClanMessage ClanViewChatController::GetClanMessageFromTarvoskCloudMessage(const ChatMessage& message) {
  ClanMessage row;
  row.CreatorName = message.sender ? message.sender->name : std::string();
  row.CreatorID = message.user_id;
  row.Text = message.text;
  const std::string kind = message.custom_data_type.value_or("");
  if (kind == "clan_message" && message.custom_data) {
    const ClanMessageData data = ClanMessageData::FromJson(message.custom_data->container);
    const int32_t type = static_cast<int32_t>(data.message_type);
    row.MessageType = ClanMessageTypeFromTarvoskCloudMessageType(type);
    // Starting value for types the switch leaves alone: their row shows the subject's id as text
    // and keeps the sender as creator.
    row.Text = data.subject_id;
    using T = ClanMessage::Type;
    switch (row.MessageType) {
      case T::JoinRequest:
        // The row is about the player asking to join, so the sender's name and id set above are
        // replaced by the subject's, and the level field carries the subject's power.
        row.CreatorName = data.subject_nickname;
        row.CreatorLvl = data.power;
        row.CreatorID = data.subject_id;
        break;
      case T::MemberJoined:
      case T::MemberLeft:
        row.Text = data.subject_id + RealTimePvPManager::IdAndNameSeparator + data.subject_nickname;
        break;
      case T::MemberKicked:
      case T::MemberPromoted:
      case T::MemberDemoted:
        row.Text = data.subject_id + RealTimePvPManager::IdAndNameSeparator + data.subject_nickname;
        // The text names the member acted upon, so the creator's name becomes that of the member
        // who did it.
        row.CreatorName = data.caller_nickname;
        break;
      default:
        break;
    }
  } else {
    row.MessageType = ClanMessage::Type::Normal;
    if (message.custom_data) {
      const MessageMetaData meta = MessageMetaData::FromJson(message.custom_data->container);
      row.CreatorRole = static_cast<OPLUX::ClanMember::Role>(meta.role);
      // An ordinary row has no winner, so this field carries the author's look as a comma list:
      // avatar 7, type 1 and VIP level 3 give "7,1,3". A fight result overwrites it below.
      row.WinnerName =
          std::to_string(meta.avatar) + "," + std::to_string(meta.type) + "," + std::to_string(meta.vipLvl);
    }
    // The clan's own record of the author's role wins over the message's.
    if (const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan) {
      const auto byId = [&](const OPLUX::ClanMember& member) { return member.PlayerID == row.CreatorID; };
      if (auto it = std::find_if(clan->Elders.begin(), clan->Elders.end(), byId); it != clan->Elders.end())
        row.CreatorRole = it->PlayerRole;
      else if (auto at = std::find_if(clan->Members.begin(), clan->Members.end(), byId); at != clan->Members.end())
        row.CreatorRole = at->PlayerRole;
    }
    // These kinds are handled after the role lookup on purpose: an invitation puts its own number
    // into CreatorRole, and the lookup would otherwise replace it.
    if (kind == "battle_message") {
      row.MessageType = ClanMessage::Type::Battle;
      row.RoomID = message.text;
      const std::vector<std::string_view> parts = SplitAtDollars(message.text);
      // The last part is read as a number, or 0 when it is not one: "a$b$4" gives 4. The whole
      // text stays in RoomID.
      row.CreatorRole = static_cast<OPLUX::ClanMember::Role>(TextNumbers::ParseListInt(parts.back()).value_or(0));
    } else if (kind == "battle_result_message") {
      row.MessageType = ClanMessage::Type::FightResult;
      row.RoomID = message.text;
      const std::vector<std::string_view> parts = SplitAtDollars(message.text);
      // "red$blue" gives the winner "red" and the loser "blue"; a text without a dollar sign
      // leaves the loser empty.
      row.WinnerName = std::string(parts[0]);
      row.LoserName = parts.size() > 1 ? std::string(parts[1]) : std::string();
    }
  }
  const std::string stamp = std::to_string(message.timestamp);
  int64_t seconds = 0;
  // The first ten digits are taken as seconds, so a finer stamp such as 1700000000123 gives
  // 1700000000. A shorter or negative stamp falls back to the present time.
  const bool dated = stamp.size() >= 10 && stamp[0] != '-' &&
                     std::from_chars(stamp.data(), stamp.data() + 10, seconds).ec == std::errc();
  row.Date = dated ? ClanMessage::GetDateTime(seconds) : ::Engine::DateTime::Now();
  row.IsDateSet = true;
  // The full timestamp serves as the id, in the same text form that is saved as last seen and that
  // IndexOfTimestamp parses.
  row.MessageID = stamp;
  return row;
}

// ---- showing a room's messages -------------------------------------------------------

void ClanViewChatController::ShowMessages_TarVoskCloud(Room* room) {
  Room* current = currentChatRoom();
  if (!room) room = current;
  if (!room) return;
  // A room that is not on screen must not be marked as seen, so it is counted and the pending
  // posts wait for the current tab's room.
  if (room != current) {
    RefreshIndicators(room);
    return;
  }
  bool ownInvitation = false;
  const RealTimePvPManager* pvp = RealTimePvPManager::Instance();
  // During a search the player's own invitation must stay in the room, so it is not even looked
  // for. Otherwise one found here is taken out as the last step.
  if (!(pvp && pvp->IsSearching())) {
    const std::string& me = OPLUX::OPLUXRequests::playerID();
    ownInvitation = std::any_of(room->messages.begin(), room->messages.end(), [&](const ChatMessage& message) {
      if (message.custom_data_type.value_or("") != "clan_message" || !message.custom_data) return false;
      return message.user_id == me &&
             ClanMessageData::FromJson(message.custom_data->container).message_type == ClanMessageData::Type::Battle;
    });
  }
  if (_isActive && PanelShown()) {
    PrepareRender(*room, false);
    if (!room->messages.empty()) {
      // The last message seen is the newest one that is not a fight invitation.
      std::string seen = std::to_string(room->messages.back().timestamp);
      // Read from the back, as the list runs from oldest to newest. With a text at 10 and
      // invitations at 20 and 30, 10 is saved, so the two invitations still count as unread. If
      // the room holds nothing but invitations, the newest timestamp stays.
      for (auto it = room->messages.rbegin(); it != room->messages.rend(); ++it) {
        const ClanMessage row = GetClanMessageFromTarvoskCloudMessage(*it);
        if (row.MessageType == ClanMessage::Type::Battle) continue;
        seen = row.MessageID;
        break;
      }
      Save().SetString(LastMessageKey(_chatFilter), seen);
    }
  }
  if (DoSendJoinedClanMessage) SendJoinedMessage();
  if (DoSendBossVictoryClanMessage) DoSendBossVictoryClanMessage = false;
  if (DoSendPvPFightResultMessage) SendPvPFightResultMessage();
  // Has to follow the save above: it reads the stored timestamp back, and run earlier it would
  // report messages now on screen as unread.
  RefreshIndicators(room);
  if (ownInvitation) RemoveBattleMessages(room);
}

// Posts nothing to the room; it clears the mark and records the clan's ID in the save.
void ClanViewChatController::SendJoinedMessage() {
  DoSendJoinedClanMessage = false;
  if (ClanManager::myClan) Save().SetString(JoinedClanMessageKey, ClanManager::myClan->ClanID);
}

void ClanViewChatController::SendPvPFightResultMessage() {
  // Cleared before sending, because the sent message can come back as a room event that leads here
  // again, and a mark still set would post the result twice.
  DoSendPvPFightResultMessage = false;
  if (Room* room = currentChatRoom())
    room->SendMessage(fightResultWinner + "$" + fightResultLoser, "battle_result_message",
                      GetMyMessageMetaData().ToJObject());
}

void ClanViewChatController::ShowMessages(Room& room, bool forced) {
  // Sorted once, for the rows and the count alike.
  SortByTimestamp(room.messages);
  const std::shared_ptr<Room> shown = currentFriendRoom.lock();
  // On the Friends tab a room is taken when it is the one shown or when none is shown yet;
  // messages of another friend only raise that friend's count. A forced call skips this test and
  // the tab's.
  if (forced || (_chatFilter == ChatFilter::Friends && (!shown || shown.get() == &room))) {
    if (room.messages.empty()) {
      currentFriendRoom = room.shared_from_this();
      ShowNoDataLabel();
      ClearEntries();
      return;
    }
    // A friends list that is sliding out counts as closed, so the chat behind it can already
    // render. While the list is open, the room stays unread.
    if (_isActive && PanelShown() && (!friendsListOpen_ || isWhileHideFriendsContainer)) {
      currentFriendRoom = room.shared_from_this();
      PrepareRender(room, true);
      // Saved before the count below, which then finds the newest message as the last seen: 8
      // messages with last index 7 give 8 - 7 - 1 = 0.
      Save().SetString(LastMessageKeyPrefix + room.name, std::to_string(room.messages.back().timestamp));
    }
  }
  CountFriendRoom(room);
}

// ---- unread counts -------------------------------------------------------------------

void ClanViewChatController::RefreshIndicators(Room* room) {
  if (!room || room->messages.empty()) return;
  const auto count = static_cast<int32_t>(room->messages.size());
  for (ChatFilter tab : {ChatFilter::Clan, ChatFilter::Country, ChatFilter::World}) {
    if (RoomOf(tab) != room) continue;
    const int32_t last = IndexOfTimestamp(room->messages, Save().GetString(LastMessageKey(tab), ""));
    // With 10 messages and the last seen one at index 6, 10 - 6 - 1 = 3 are unread. The return
    // keeps a shared room from also being counted as a friend's.
    ClansViewManager::TriggerMessagesRefreshed(tab, count - last - 1);
    return;
  }
  SortByTimestamp(room->messages);
  CountFriendRoom(*room);
}

void ClanViewChatController::CountFriendRoom(Room& room) {
  if (room.messages.empty()) return;
  const auto count = static_cast<int32_t>(room.messages.size());
  const int32_t last = IndexOfTimestamp(room.messages, Save().GetString(LastMessageKeyPrefix + room.name, ""));
  const int32_t unread = count - last - 1;
  ClansViewManager::TriggerFriendsMessagesRefreshed(&room, unread);
  // Stored before the tab's total is raised, since GetFriendsMessagesSum adds up this map and
  // would otherwise use the room's old count.
  amountOfMessagesPerFriendRoom[room.name] = unread;
  ClansViewManager::TriggerMessagesRefreshed(ChatFilter::Friends, GetFriendsMessagesSum());
}

void ClanViewChatController::ForceRefreshIndicators() {
  // Without a clan there is no clan room to wait for, and the retry would start itself again every
  // second.
  if (ClanManager::myClan) ForceRefreshIndicator(ChatFilter::Clan);
  ForceRefreshIndicator(ChatFilter::Country);
  ForceRefreshIndicator(ChatFilter::World);
}

// The tab is also the index into indicatorRetries_, which has three elements, so only the shared
// tabs may be passed.
void ClanViewChatController::ForceRefreshIndicator(ChatFilter tab) {
  if (Room* room = RoomOf(tab)) {
    RefreshIndicators(room);
    return;
  }
  // One retry waits per tab, however often the connection came up.
  ::Engine::RoutineHandle& pending = indicatorRetries_[static_cast<size_t>(tab)];
  if (pending.IsRunning()) return;
  SharedManager* host = SharedManager::Instance();
  // The host runs the routine, so without an active host no retry is set and the count waits for
  // the next room event or refresh.
  if (!host || !host->GetGameObject() || !host->GetGameObject()->ActiveInHierarchy()) return;
  const ::Engine::Handle<ClanViewChatController> self(this);
  pending = host->StartRoutine(VARNUtils::WaitForSecondsMethod(IndicatorRetrySeconds, VARNUtils::Action([self, tab] {
    ClanViewChatController* view = self.Get();
    if (!view) return;
    // Emptied before the call below: this routine is still finishing, and if its handle counted as
    // running, the call would return early and the retries would stop after one.
    view->indicatorRetries_[static_cast<size_t>(tab)] = {};
    view->ForceRefreshIndicator(tab);
  })));
}

}  // namespace Quenthal
