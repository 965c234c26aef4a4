#pragma once
// The clan side panel's chat view, its logic: the rooms of its four tabs
// (the clan's "clan_<id>", the country's, the world's, and a room per
// friend kept by ChatManager), when they are joined (once the cloud is up,
// one join of a room at a time), the current tab (kept in
// "seleceted_chat_filter_id"), sending with its gates (the first fights'
// tutorial, one message per 3 s, the bad-word filter), the display row of a
// received message, the results and joins posted when the chat is next
// shown, and the unread counts per tab and per friend room (the last seen
// message of each in "CHAT_MESSAGES_LAST_MESSAGE_ID_..."); its screen: the
// tab buttons, the message list of the current room (appended to while the
// shown lines still match the room, rebuilt otherwise, and rendered once per
// burst of room events), the friends list that slides in, the name bar over
// a friend chat; and the friendly fights posted into a room and joined from
// their lines. It fills ChatManager's slots while it lives. The logic is
// ClanViewChatController.cpp, the screen ClanViewChatScreen.cpp, the
// friendly fights ClanViewChatFriendlyFights.cpp. Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/NeighbourSlot.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/tween/Tween.h"
#include "engine/math/Color.h"
#include "net/cloud/friends/FriendsData.h"
#include "net/cloud/JObject.h"
#include "net/server/models/ClanMessage.h"
#include "net/social/ChatManager.h"
#include "screens/clans/ClanView.h"
#include "screens/clans/ClansViewManager.h"

namespace Engine {
class SlicedSprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace TarvoskCloud::Chat {
class ClanRoom;
class Room;
struct Message;
}  // namespace TarvoskCloud::Chat

namespace Quenthal {

class ChatMessageEntryController;
class FriendEntryController;
class UIPartyFormationController;
class UITextOutlineInput;

// The custom data of every message the game sends.
struct MessageMetaData {
  int32_t role = 0;     // the author's clan role; 0 outside a clan
  int32_t avatar = -1;  // the author's avatar id
  int32_t type = 0;     // the subscription frame type + 1; 0: none
  int32_t vipLvl = 0;
  ::TarvoskCloud::JObject ToJObject() const;
  static MessageMetaData FromJson(const ::Engine::JsonValue& json);
};

class ClanViewChatController : public ClanView {
 public:
  using ChatFilter = ClansViewManager::MessagesFilter;
  using Room = ::TarvoskCloud::Chat::Room;
  using ClanRoom = ::TarvoskCloud::Chat::ClanRoom;
  using ChatMessage = ::TarvoskCloud::Chat::Message;

  static constexpr const char* FilterKey = "seleceted_chat_filter_id";
  static constexpr const char* LastMessageKeyPrefix = "CHAT_MESSAGES_LAST_MESSAGE_ID_";
  static constexpr const char* JoinedClanMessageKey = "JOINED_CLAN_ID_MESSAGE_SENT";
  static constexpr int32_t messagesPool = 1;
  static constexpr float timeToNextAvailableMessage = 3.0f;
  static constexpr float ToastSeconds = 2.5f;
  static constexpr float IndicatorRetrySeconds = 1.0f;

  // ---- process-wide ----
  static inline ChatFilter _chatFilter = ChatFilter::Clan;
  static inline bool DoSendJoinedClanMessage = false;
  static inline bool DoSendBossVictoryClanMessage = false;
  static inline bool DoSendPvPFightResultMessage = false;
  static inline std::string fightResultWinner;
  static inline std::string fightResultLoser;
  static inline bool IsAfterJoinOrLeave = false;
  static inline bool _isChatInputSetupDone = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{_chatFilter,        DoSendJoinedClanMessage, DoSendBossVictoryClanMessage,
                                           DoSendPvPFightResultMessage, fightResultWinner, fightResultLoser,
                                           IsAfterJoinOrLeave, _isChatInputSetupDone};

  // ---- the view's rooms ----
  std::shared_ptr<ClanRoom> chatRoomClan_TarvoskCloud;
  std::shared_ptr<Room> chatRoomCountry_TarvoskCloud;
  std::shared_ptr<Room> chatRoomWorld_TarvoskCloud;
  bool isWhileConnectingToRoom_Clan = false;
  bool isWhileConnectingToRoom_World = false;
  bool isWhileConnectingToRoom_Country = false;
  int32_t chatRoomClan_Delegates = 0;
  int32_t chatRoomCountry_Delegates = 0;
  int32_t chatRoomWorld_Delegates = 0;
  // Run once when the clan room is next joined, then dropped.
  std::function<void()> OnConnectedToClanChat;
  std::weak_ptr<Room> currentFriendRoom;
  std::map<std::string, int32_t> amountOfMessagesPerFriendRoom;
  std::array<float, messagesPool> messagesTimes{};
  // The view is shown (the chat screen sets it).
  bool _isActive = false;
  ::Engine::Event<ChatFilter, int32_t> OnShowChat;
  ::Engine::Event<ChatFilter, int32_t> OnChatFilterChange;

  // ---- rooms and tabs ----
  void SetupChatListener(bool initAlsoFriends);
  void SetupSpecificChatListener(ChatFilter tab);
  void ClearAllChats();
  void ClearClanChatRoom();
  void SetChatFilter(ChatFilter tab);
  // The room of the current tab; null on Friends.
  Room* currentChatRoom() const;
  int32_t GetCurrentRoomAmountOfMessages() const;
  int32_t GetFriendsMessagesSum() const;
  int32_t GetMessagesAmountPerRoom(const std::string& roomId) const;

  // ---- messages ----
  void SendMessage();
  static OPLUX::ClanMessage GetClanMessageFromTarvoskCloudMessage(const ChatMessage& message);
  static OPLUX::ClanMessage::Type ClanMessageTypeFromTarvoskCloudMessageType(int32_t type);
  static MessageMetaData GetMyMessageMetaData();
  // The current tab's room; a room of another tab only counts its unread.
  void ShowMessages_TarVoskCloud(Room* room = nullptr);
  // A friend room's messages.
  void ShowMessages(Room& room, bool forced);
  void OnMessageReceived_TarvoskCloud(Room& room, const ChatMessage&) { ShowMessages_TarVoskCloud(&room); }
  void RefreshIndicators(Room* room);
  void ForceRefreshIndicators();
  void ForceRefreshIndicator(ChatFilter tab);

  // ---- marks the clan screens and the fights set ----
  void SetToSendJoinedClanMessage() {
    DoSendJoinedClanMessage = true;
    IsAfterJoinOrLeave = true;
  }
  void SendLeftMessage() { IsAfterJoinOrLeave = true; }
  // A boss fight's result; nothing of it is posted.
  void SetToSendFightResultMessage(const std::string&) { DoSendBossVictoryClanMessage = true; }
  static void SetToSendPvPFightResultMessage(const std::string& winner, const std::string& loser) {
    fightResultWinner = winner;
    fightResultLoser = loser;
    DoSendPvPFightResultMessage = true;
  }

  // ---- the screen (set on the template) ----
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Answer = std::function<void(bool)>;
  static constexpr float RenderDelay = 0.1f;
  static constexpr float NoDataScaleSeconds = 0.2f;
  static constexpr float TabColourSeconds = 0.1f;
  static constexpr float FriendsSlideSeconds = 0.2f;
  static constexpr float FriendsHiddenX = -650;
  static constexpr float FriendLineSpacing = 65;
  // What the scroll ranges leave out: the message window, a friend room's,
  // and the friends list's.
  static constexpr float MessagesScrollCorrection = 435;
  static constexpr float FriendRoomScrollCorrection = 395;
  static constexpr float FriendsScrollCorrection = 505;

  H<::Engine::GameObject> NoDataLabel;
  H<::Engine::GameObject> FilterClanButtonGrayed, FilterClanButtonActive;
  H<::Engine::SlicedSprite> FilterClanButton, FilterCountryButton, FilterWorldButton, FilterFriendsButton;
  H<Label> MyCountryChat;
  ::Engine::Color activeTab = ::Engine::Color::white();
  ::Engine::Color deactiveTab = ::Engine::Color::white();
  std::string ChatMessageEntryPrefab;
  H<UITextOutlineInput> ChatTextInput;
  H<::Engine::UIItem> friendlyBattleButton;
  H<::Engine::UIScrollArea> ChatEntriesArea;
  H<::Engine::Transform> ChatEntriesContainer;
  // The rows shown and their lines, in list order.
  std::vector<OPLUX::ClanMessage> ChatMessages;
  std::vector<H<ChatMessageEntryController>> ChatMessagesEntries;
  H<::Engine::UIItem> buttonFilterClan, buttonFilterClanLock, buttonFilterCountry, buttonFilterWorld, buttonFriends;
  H<::Engine::GameObject> warningOtherRegionConfirmation;
  H<::Engine::UIItem> buttonOtherRegionYes, buttonOtherRegionNo;
  H<::Engine::GameObject> chooseCharacterContainer;
  H<UIPartyFormationController> uiFormation;
  H<::Engine::UIItem> buttonCloseChooseCharacter, buttonConfirmCharacter;
  H<::Engine::UIItem> buttonBackFromFriendChat;
  std::string friendEntryPrefab;
  H<::Engine::Transform> friendsEntriesContainer;
  H<::Engine::GameObject> friendsContainer;
  H<::Engine::UIScrollArea> friendsScrollableArena;
  H<::Engine::GameObject> friendTopLabel;
  H<Label> friendTopLabelName;
  H<::Engine::GameObject> noFriendsAvailable;
  float defaultEntriesContainerPositionY = 216;
  float friendsEntriesContainerPositionY = 180;
  bool isWhileHideFriendsContainer = false;
  std::vector<H<FriendEntryController>> listOfFriendEntries;
  // The answers of the hero chooser and of the other-region warning.
  Answer onClickConfirmCharacter;
  Answer onClickRegionWarning;

  // ---- showing and hiding ----
  void Show(Callback callback = {}) override;
  void Hide(Callback callback = {}) override;
  void InstantHide() override;
  void ReloadView() override;
  void ClearEntries();
  void ShowNoDataLabel();
  // The list's render as the wait for a burst of room events ends: the
  // room's first `kept` lines stay, the rest are made (benchmarks time it).
  void RenderNow(Room& room, bool friendRoom, int32_t kept, bool fresh, bool wasAtBottom, int32_t shownBefore);
  void DoAnimationButtons();
  bool FriendsListOpen() const { return friendsListOpen_; }

  // ---- tabs ----
  void ClickFilterClan();
  void ClickFilterCountry();
  void ClickFilterWorld();
  // From the clan screens: the clan tab chosen and its room set up, even when current.
  void ClickFilterClanGlobal();
  void ClickFriendsTab();
  void NoClanInfo();

  // ---- friends ----
  void ToggleFriendsContainer(bool open);
  void InitFriends();
  // The lines of these friends, most unread first.
  void InitFriends(const std::vector<::TarvoskCloud::Friends::Friend>& friends);
  void OpenChatWithFriend(const ::TarvoskCloud::Friends::Friend& friendToChat);
  void ToggleFriendTopLabel(bool show, const std::string& name = {});
  // Nothing calls it: each friend line re-reads its unread count.
  void RefreshFriendsEntriesMessagesIndicators();

  // ---- friendly fights ----
  void ClickFriendlyButton();
  void ShowChooseCharacterPopup(Answer callback);
  void ClickConfirmCharacter();
  void ClickOnCloseChooseCharacter();
  void StartFriendlyBattle();
  void ShowOtherRegionConfirmationPopup(Answer callback);
  void ClickOtherRegionYes();
  void ClickOtherRegionNo();
  // The player's own invitations out of the clan, country and world rooms.
  void RemoveBattleMessages();
  void RemoveBattleMessages(Room* room);
  // A line's join: the fight room opened, its invitation taken out of the
  // current room so nobody else joins.
  void JoinFriendlyBattle(const std::string& region, const std::string& fightRoom, int64_t invitationTimestamp);

  // The hub builds the view at each arrival: one made while the cloud is up
  // joins its rooms at once, as the connection's set-up would.
  void SetupIfConnected();

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Setup();
  void SetupCurrentFilter();
  // The list of a shared tab's room, or of a friend room, 0.1 s after the
  // last request; the routine runs on the side panel.
  void PrepareRender(Room& room, bool friendRoom);
  static ::Engine::Routine RenderLater(::Engine::Handle<ClanViewChatController> view, std::weak_ptr<Room> room,
                                       bool friendRoom, int32_t kept, bool fresh, bool wasAtBottom, int32_t shownBefore);
  void FindCreatorName(OPLUX::ClanMessage& row) const;
  // Only lines inside the message window draw.
  void CullEntries();
  void SizeFriendsArea();
  void HookButtons(bool hook);
  void SetSelectedTab(ChatFilter tab);
  // A clan, country or world tab button: that tab chosen, the friends list and name bar closed.
  void ClickSharedTab(ChatFilter tab);
  void HideChooserAndWarning();
  bool HeroChosen() const;
  void StoreChosenClass() const;
  void ConnectFightRoom(const std::string& region, const std::string& fightRoom) const;
  void OnEntriesScrolled(::Engine::UIScrollArea*);
  // A one-shot handler of an empty room's next state.
  void RefreshRoom(Room* room);
  void UpdateLoadingIndicator();
  void Unhook();
  ::Engine::RoutineHandle renderRoutine_;
  bool friendRoomRenderPending_ = false;
  bool friendsListOpen_ = false;
  ::Engine::Tween noDataTween_, scrollTween_, friendsTween_, backTween_;
  std::array<::Engine::Tween, 4> tabTweens_{};
  // A friend room's unread count, its messages already in timestamp order.
  void CountFriendRoom(Room& room);
  void SendJoinedMessage();
  void SendPvPFightResultMessage();
  // The view's handler of a shared tab's room.
  ::Engine::Delegate<void(const ChatMessage&)> HandlerOf(ChatFilter tab);
  void Subscribe(Room& room, ChatFilter tab);
  void Unsubscribe(Room& room, ChatFilter tab, int32_t& counter);
  void OnClanRoomMessage(const ChatMessage&);
  void OnCountryRoomMessage(const ChatMessage&);
  void OnWorldRoomMessage(const ChatMessage&);
  void OnInputFinished(bool confirmed);
  static std::string LastMessageKey(ChatFilter tab);
  Room* RoomOf(ChatFilter tab) const;

  // At most one retry waits per tab.
  std::array<::Engine::RoutineHandle, 3> indicatorRetries_{};

  ::Quenthal::NeighbourEntry<void()> clearEntry_{::Zuli2Social::ChatManager::ClearAllChats, [this] { ClearAllChats(); }};
  ::Quenthal::NeighbourEntry<void(bool)> setupEntry_{::Zuli2Social::ChatManager::SetupChatListener,
                                                     [this](bool also) { SetupChatListener(also); }};
  ::Quenthal::NeighbourEntry<void()> indicatorsEntry_{::Zuli2Social::ChatManager::ForceRefreshIndicators,
                                                      [this] { ForceRefreshIndicators(); }};
  ::Quenthal::NeighbourEntry<void(Room&, bool)> showEntry_{::Zuli2Social::ChatManager::ShowMessages,
                                                           [this](Room& room, bool forced) { ShowMessages(room, forced); }};
};

}  // namespace Quenthal
