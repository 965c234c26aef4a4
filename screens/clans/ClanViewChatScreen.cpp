// The chat view's screen: showing and hiding, the tabs, the message list of
// the current room and the friends list.

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/chat/ClanRoom.h"
#include "net/cloud/chat/Room.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/social/ChatManager.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ChatMessageEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/social/FriendEntryController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;
using Action = ::Engine::Delegate<void()>;
using ClanMessage = OPLUX::ClanMessage;

// Indexed by the tab's enum value for the log line, so the order must follow the enum. The assert
// below checks the number of names, not their order.
constexpr std::string_view kTabNames[] = {"Clan", "Country", "World", "Friends"};
static_assert(std::size(kTabNames) == static_cast<size_t>(ClansViewManager::MessagesFilter::Friends) + 1,
              "one name per tab");
// Save key for the last join, leave or kick line that made RenderNow ask for the clan again.
constexpr const char* kLastMemberChangeKey = "LAST_CHAT_MESSAGE_ABOUT_JOIN_LEFT_KICKED_MEMBER_ID";
// A shared tab's list scrolls once its lines pass this; a friend room's once past the other.
constexpr float kScrollsFrom = 360;
constexpr float kFriendRoomScrollsFrom = 320;

void ShowObject(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// ---- showing and hiding --------------------------------------------------------------

void ClanViewChatController::Show(Callback callback) {
  _isActive = true;
  callback.InvokeIfSet();
  SetLoading(true);
  ShowObject(NoDataLabel, false);
  // With both shared rooms present only the current tab is set up. After joining or leaving a
  // clan, or before those rooms exist, the whole listener is set up instead.
  if (!IsAfterJoinOrLeave && chatRoomCountry_TarvoskCloud && chatRoomWorld_TarvoskCloud) {
    SetupCurrentFilter();
  } else {
    SetupChatListener(true);
    ShowMessages_TarVoskCloud(chatRoomClan_TarvoskCloud.get());
  }
  // Cleared once used, so the next Show can take the short path again.
  IsAfterJoinOrLeave = false;
  DoAnimationButtons();
  if (Room* room = currentChatRoom()) OnShowChat.Raise(_chatFilter, static_cast<int32_t>(room->messages.size()));
  if (_chatFilter == ChatFilter::Friends) {
    ToggleFriendsContainer(true);
    InitFriends();
  } else {
    ShowMessages_TarVoskCloud();
  }
  // A chooser or warning left open from an earlier visit must not reappear with the chat.
  HideChooserAndWarning();
}

// Only lowers the flag and reports back. A render already waiting in RenderLater is not cancelled
// here.
void ClanViewChatController::Hide(Callback callback) {
  _isActive = false;
  callback.InvokeIfSet();
}

void ClanViewChatController::InstantHide() { _isActive = false; }

void ClanViewChatController::ReloadView() {
  ShowObject(NoDataLabel, false);
  // The view counts as inactive while the listener is set up again, and as active before the tabs
  // and messages are refreshed.
  _isActive = false;
  SetupChatListener(true);
  _isActive = true;
  IsAfterJoinOrLeave = false;
  SetSelectedTab(ChatFilter::Clan);
  if (Room* room = currentChatRoom()) OnShowChat.Raise(_chatFilter, static_cast<int32_t>(room->messages.size()));
  ShowMessages_TarVoskCloud();
}

// Destroys the lines from the last child to the first, so removing one cannot shift the indexes
// still to be visited. ChatMessages and ChatMessagesEntries are emptied together because index i
// in both must mean the same message.
void ClanViewChatController::ClearEntries() {
  if (::Engine::Transform* container = ChatEntriesContainer.Get())
    for (int i = container->ChildCount() - 1; i >= 0; --i)
      ::Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  ChatMessages.clear();
  ChatMessagesEntries.clear();
}

void ClanViewChatController::ShowNoDataLabel() {
  ::Engine::GameObject* label = NoDataLabel.Get();
  if (!label) return;
  label->SetActive(true);
  // An earlier pop-in still running would fight with the new one over the scale, so it ends before
  // the label is set back to zero size.
  noDataTween_.Kill();
  label->GetTransform()->SetLocalScale({0, 0, 1});
  noDataTween_ = Tweens::Scale(label->GetTransform(), ::Engine::Vector3{1, 1, 1}, NoDataScaleSeconds);
}

// The view is loading while it lacks what the tab needs or the client is disconnected. SetLoading
// is called only when the state changes, so this can be called repeatedly at no cost.
void ClanViewChatController::UpdateLoadingIndicator() {
  const bool connected = ::TarvoskCloud::Client::connectedToServer;
  // The friends list needs no room: only an open friend chat waits for its own.
  const bool listing = _chatFilter == ChatFilter::Friends && friendsListOpen_ && !isWhileHideFriendsContainer;
  // On the friends tab an open list counts as held without any room; once a friend chat is open,
  // its own room must be alive. On the other tabs the current room must exist.
  const bool held = listing || (_chatFilter == ChatFilter::Friends ? !currentFriendRoom.expired()
                                                                    : currentChatRoom() != nullptr);
  if (!IsLoading() && (!held || !connected))
    SetLoading(true);
  else if (IsLoading() && held && connected)
    SetLoading(false);
}

// ---- the message list ----------------------------------------------------------------

void ClanViewChatController::PrepareRender(Room& room, bool friendRoom) {
  // A friend room's pending render is not restarted by later requests.
  if (friendRoom && friendRoomRenderPending_) return;
  const auto shown = static_cast<int32_t>(ChatMessages.size());
  // Decides between appending and rebuilding. Three lines shown and five messages with the same
  // first three IDs keep the three and add two. If the room has dropped to two messages, the list
  // is rebuilt, since shown lines cannot be matched to it.
  bool fresh = shown == 0 || room.messages.empty() || shown > static_cast<int32_t>(room.messages.size());
  const ::Engine::UIScrollArea* area = ChatEntriesArea.Get();
  // Read before any line is cleared or added, because both would change what the bottom of the
  // list is.
  const bool wasAtBottom = area && area->Value() >= 1;
  int32_t kept = 0;
  if (!fresh) {
    for (int32_t i = 0; i < shown; ++i)
      if (ChatMessages[static_cast<size_t>(i)].MessageID != std::to_string(room.messages[static_cast<size_t>(i)].timestamp)) {
        fresh = true;
        break;
      }
    if (!fresh) kept = shown;
  }
  // Clears at once rather than after the delay, so the old room's lines do not stay on screen
  // during the wait. If this render is then replaced, the next request finds nothing shown and is
  // a full rebuild as well.
  if (fresh) ClearEntries();
  ClansViewManager* panel = ClansViewManager::Instance();
  if (!panel) return;
  // For shared tabs the latest request wins: the waiting render is stopped, as its kept count and
  // scroll state were taken from an older list.
  if (!friendRoom && renderRoutine_.IsRunning()) panel->StopRoutine(renderRoutine_);
  ::Engine::RoutineHandle started =
      panel->StartRoutine(RenderLater(::Engine::Handle<ClanViewChatController>(this), room.weak_from_this(), friendRoom,
                                      kept, fresh, wasAtBottom, shown));
  if (friendRoom)
    friendRoomRenderPending_ = true;
  else
    renderRoutine_ = started;
}

::Engine::Routine ClanViewChatController::RenderLater(::Engine::Handle<ClanViewChatController> view,
                                                      std::weak_ptr<Room> room, bool friendRoom, int32_t kept,
                                                      bool fresh, bool wasAtBottom, int32_t shownBefore) {
  co_await ::Engine::WaitForSeconds{RenderDelay};
  ClanViewChatController* chat = view.Get();
  if (!chat) co_return;
  // Lowered before the early exits below. If it stayed up after one of them, PrepareRender would
  // refuse every later friend render.
  if (friendRoom) chat->friendRoomRenderPending_ = false;
  // The wait holds the room only weakly; from here the shared pointer keeps it alive until
  // RenderNow returns.
  const std::shared_ptr<Room> held = room.lock();
  if (!held) co_return;
  // A tab or a friend chat chosen during the wait has its own render: this
  // room's lines would land in that list.
  const bool stillShown = friendRoom ? _chatFilter == ChatFilter::Friends && chat->currentFriendRoom.lock() == held
                                     : chat->currentChatRoom() == held.get();
  if (!stillShown) co_return;
  chat->RenderNow(*held, friendRoom, kept, fresh, wasAtBottom, shownBefore);
}

// Replaces the row's creator name with the one in the clan's elder and member lists. With no clan
// or no match the row keeps the name it came with.
void ClanViewChatController::FindCreatorName(ClanMessage& row) const {
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  if (!clan) return;
  for (const std::vector<OPLUX::ClanMember>* list : {&clan->Elders, &clan->Members})
    for (const OPLUX::ClanMember& member : *list)
      if (member.PlayerID == row.CreatorID) {
        row.CreatorName = member.PlayerName;
        return;
      }
}

void ClanViewChatController::RenderNow(Room& room, bool friendRoom, int32_t kept, bool fresh, bool wasAtBottom,
                                       int32_t shownBefore) {
  float total = 0, before = 0;
  std::string lastMemberChange;
  const bool skipBossResults = !friendRoom && RequestManager::bossSystemVersion() == 1;
  ::Engine::Transform* container = ChatEntriesContainer.Get();
  for (size_t i = 0; i < room.messages.size(); ++i) {
    // Kept lines are not built again, only measured, so that new lines land below them.
    if (static_cast<int32_t>(i) < kept) {
      if (i < ChatMessagesEntries.size())
        if (const ChatMessageEntryController* line = ChatMessagesEntries[i].Get()) total += line->GetHeight();
      before = total;
      continue;
    }
    const ::TarvoskCloud::Chat::Message& message = room.messages[i];
    ClanMessage row = GetClanMessageFromTarvoskCloudMessage(message);
    using T = ClanMessage::Type;
    // A skipped result enters neither list, so positions can differ from the room's. With messages
    // A, B, C and B skipped, the lists hold A and C; the next request compares C with B at index
    // 1, finds a mismatch and rebuilds.
    if (skipBossResults && row.MessageType == T::FightResult && row.LoserName.empty()) continue;
    if (!friendRoom) {
      // Overwritten by each later change, so the newest one remains. Kept lines never reach this
      // point, so only newly added lines count.
      if (row.MessageType == T::MemberJoined || row.MessageType == T::MemberLeft || row.MessageType == T::MemberKicked)
        lastMemberChange = row.MessageID;
      if (_chatFilter == ChatFilter::Clan) FindCreatorName(row);
    }
    ChatMessages.push_back(row);
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(ChatMessageEntryPrefab, container);
    ChatMessageEntryController* line = made ? made->GetComponent<ChatMessageEntryController>() : nullptr;
    if (!line) {
      ::Orvandel::Log::Error("Chat: no message line template \"" + ChatMessageEntryPrefab + "\"");
      // An empty handle stands in for the missing line, which keeps both lists the same length.
      // Users of the entries therefore have to test each handle.
      ChatMessagesEntries.emplace_back();
      continue;
    }
    made->SetName("ChatMessageEntry" + std::to_string(ChatMessagesEntries.size() + 1));
    line->Setup(row, message);
    // Lines stack downwards, hence the negative y.
    made->GetTransform()->SetLocalPosition({0, -total, 0});
    ChatMessagesEntries.emplace_back(line);
    total += line->GetHeight();
  }

  ::Engine::UIScrollArea* area = ChatEntriesArea.Get();
  if (area) {
    const float from = friendRoom ? kFriendRoomScrollsFrom : kScrollsFrom;
    const float correction = friendRoom ? FriendRoomScrollCorrection : MessagesScrollCorrection;
    // Lines that fit get a content length of 0. In a shared tab a total of 360 still does not
    // scroll, while 361 uses the measured length less the correction.
    area->SetContentLength(total > from ? area->MeasureContentLength() - correction : 0);
  }
  if (room.messages.empty()) {
    if (friendRoom) {
      ShowNoDataLabel();
    } else {
      // The room's state is on its way: it renders again when it comes.
      room.Connected -= ::Engine::Delegate<void(Room*)>::Bind(this, &ClanViewChatController::RefreshRoom);
      // Removed first and then added, so repeated renders of an empty room leave one subscription,
      // not several.
      room.Connected += ::Engine::Delegate<void(Room*)>::Bind(this, &ClanViewChatController::RefreshRoom);
      // While loading, an empty room may simply not have arrived yet, so the label waits.
      if (!IsLoading()) ShowNoDataLabel();
    }
  } else {
    ShowObject(NoDataLabel, false);
  }
  scrollTween_.Kill();
  // The slide runs only when lines were appended to a kept list. A rebuilt list, or one with
  // nothing new, goes straight to the bottom in the branch below.
  if (area && total > before && !fresh) {
    // Only a reader who was at the bottom of a list that already had lines is carried along to the
    // new ones.
    const bool follow = wasAtBottom && shownBefore > 0;
    const ::Engine::Handle<::Engine::UIScrollArea> scroll(area);
    // Starts where the old lines end: 300 of 400 gives 0.75, and the tween moves on to 1. The
    // shared float keeps the progress between the two callbacks, which outlive this call.
    const auto value = std::make_shared<float>(before / total);
    scrollTween_ = Tweens::To([value] { return *value; },
                              [scroll, follow, value](float step) {
                                *value = step;
                                // A reader who scrolled up stays where they are.
                                if (::Engine::UIScrollArea* a = scroll.Get(); a && follow) a->SetValue(step);
                              },
                              1.0f, RenderDelay);
  } else if (area) {
    area->SetValue(1);
  }
  // Someone joining, leaving or being kicked makes the held clan data stale, so it is requested
  // again, once per such message.
  if (!friendRoom && !lastMemberChange.empty() && _chatFilter == ChatFilter::Clan &&
      lastMemberChange != VARNSaveLoadManager::Instance().GetString(kLastMemberChangeKey, "")) {
    // Saved before the request, so another render with the same message finds the ID equal and
    // does not ask again.
    VARNSaveLoadManager::Instance().SetString(kLastMemberChangeKey, lastMemberChange);
    if (ClanManager* clans = ClanManager::Instance()) clans->GetMyClan();
  }
  if (friendRoom && IsLoading()) SetLoading(false);
  // Runs after the lines are placed and the scroll is set, as both decide what lies inside the
  // window.
  CullEntries();
  ::Orvandel::Log::Info("Chat: tab " + std::string(kTabNames[static_cast<size_t>(_chatFilter)]) + ", room " +
                        room.name + ", " + std::to_string(ChatMessagesEntries.size()) + " lines");
}

// Works once per subscription: it unhooks itself before rendering, and RenderNow hooks it again if
// the room is still empty.
void ClanViewChatController::RefreshRoom(Room* room) {
  if (!room) return;
  room->Connected -= ::Engine::Delegate<void(Room*)>::Bind(this, &ClanViewChatController::RefreshRoom);
  ShowMessages_TarVoskCloud(room);
}

// Switches each line's content by whether the line overlaps the message window, which runs from 0
// down to minus MessagesScrollCorrection. The line object itself stays active, so it can be tested
// again on the next scroll.
void ClanViewChatController::CullEntries() {
  const ::Engine::UIScrollArea* area = ChatEntriesArea.Get();
  const ::Engine::Transform* content = ChatEntriesContainer.Get();
  if (!area || !content) return;
  // The engine reports no camera visibility: lines outside the message window hide their content.
  const float offset = content->LocalPosition().y;
  for (const auto& held : ChatMessagesEntries) {
    ChatMessageEntryController* line = held.Get();
    if (!line) continue;
    // A line at y -100, 40 high, with the content moved up by 120 has its top at 20 and its bottom
    // at -20, so part of it still shows. Moved up by 150, its bottom is at 10 and it is hidden.
    const float top = line->GetTransform()->LocalPosition().y + offset;
    const bool inside = top - line->GetHeight() < 0 && top > -MessagesScrollCorrection;
    if (::Engine::GameObject* shown = line->container.Get()) shown->SetActive(inside);
  }
}

void ClanViewChatController::OnEntriesScrolled(::Engine::UIScrollArea*) { CullEntries(); }

// ---- tabs ----------------------------------------------------------------------------

void ClanViewChatController::SetSelectedTab(ChatFilter tab) {
  ::Engine::SlicedSprite* faces[] = {FilterClanButton.Get(), FilterCountryButton.Get(), FilterWorldButton.Get(),
                                     FilterFriendsButton.Get()};
  // The button order has to match the enum, since the index is compared with the tab's value. This
  // only tints the buttons; the current filter is not touched.
  for (size_t i = 0; i < std::size(faces); ++i) {
    // Switching tabs quickly would otherwise leave two tweens pulling one button towards different
    // colours.
    tabTweens_[i].Kill();
    ::Engine::SlicedSprite* face = faces[i];
    if (!face) continue;
    const ::Engine::Color to = static_cast<size_t>(tab) == i ? activeTab : deactiveTab;
    tabTweens_[i] = Tweens::To([face] { return face->GetColor(); }, [face](::Engine::Color c) { face->SetColor(c); },
                               to, TabColourSeconds)
                        .SetTarget(face);
  }
}

void ClanViewChatController::DoAnimationButtons() { SetSelectedTab(_chatFilter); }

void ClanViewChatController::ClickSharedTab(ChatFilter tab) {
  ShowObject(NoDataLabel, false);
  // Clicking the tab that is already current sets up nothing again, but still closes the friends
  // list and the friend's name label below.
  if (_chatFilter != tab) {
    SetChatFilter(tab);
    SetupChatListener(true);
    // Tints by the stored filter, so it must come after SetChatFilter.
    DoAnimationButtons();
  }
  ToggleFriendsContainer(false);
  ToggleFriendTopLabel(false);
}

void ClanViewChatController::ClickFilterClan() { ClickSharedTab(ChatFilter::Clan); }
void ClanViewChatController::ClickFilterCountry() { ClickSharedTab(ChatFilter::Country); }
void ClanViewChatController::ClickFilterWorld() { ClickSharedTab(ChatFilter::World); }

void ClanViewChatController::ClickFilterClanGlobal() {
  // Not saved: the clan tab below is, and it sets up its room even when it was current.
  _chatFilter = ChatFilter::Country;
  ClickFilterClan();
}

// Serves both the friends tab and the back button of a friend chat. Opening a chat closes the
// list, so going back finds it closed and runs the full opening again; with the list already open,
// only the name label is put away.
void ClanViewChatController::ClickFriendsTab() {
  ShowObject(NoDataLabel, false);
  if (!friendsListOpen_) {
    ToggleFriendsContainer(true);
    InitFriends();
    SetupChatListener(true);
    // The tab is passed explicitly because the stored filter still holds the previous tab until
    // the next line.
    SetSelectedTab(ChatFilter::Friends);
    SetChatFilter(ChatFilter::Friends);
    ::Orvandel::Log::Info("Chat: tab Friends, " + std::to_string(listOfFriendEntries.size()) + " friends");
  }
  ToggleFriendTopLabel(false);
}

void ClanViewChatController::NoClanInfo() {
  SharedManager::ShowMessage(VARNPopupManager::Localized("ID_YOU_HAVE_NO_CLAN"), ToastSeconds);
}

// ---- friends -------------------------------------------------------------------------

void ClanViewChatController::ToggleFriendsContainer(bool open) {
  ::Engine::GameObject* panel = friendsContainer.Get();
  const ::Engine::Handle<ClanViewChatController> self(this);
  if (open && !friendsListOpen_) {
    // The flag changes when the slide starts, not when it ends. A repeated call with the same
    // value does nothing, and the opposite call can take over halfway.
    friendsListOpen_ = true;
    // Reset here because the hiding slide that would clear it on completion may be killed below.
    isWhileHideFriendsContainer = false;
    if (!panel) return;
    friendsTween_.Kill();
    panel->SetActive(true);
    ::Engine::Transform* t = panel->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    // Put at the hidden position first, so the list slides in over the full distance even if a
    // closing slide was cut short.
    t->SetLocalPosition({FriendsHiddenX, at.y, at.z});
    friendsTween_ = Tweens::LocalMoveX(t, 0, FriendsSlideSeconds).OnComplete([self] {
      ClanViewChatController* view = self.Get();
      if (view && view->buttonBackFromFriendChat) view->buttonBackFromFriendChat->GetGameObject()->SetActive(false);
    });
    return;
  }
  if (!open && friendsListOpen_) {
    friendsListOpen_ = false;
    isWhileHideFriendsContainer = true;
    if (!panel) {
      // Without a panel there is no slide to clear the flag later, so it is cleared at once.
      isWhileHideFriendsContainer = false;
      return;
    }
    friendsTween_.Kill();
    friendsTween_ = Tweens::LocalMoveX(panel->GetTransform(), FriendsHiddenX, FriendsSlideSeconds).OnComplete([self] {
      ClanViewChatController* view = self.Get();
      if (!view) return;
      // Switched off only now, as the panel has to stay visible while it slides out.
      if (auto* list = view->friendsContainer.Get()) list->SetActive(false);
      view->isWhileHideFriendsContainer = false;
      if (view->buttonBackFromFriendChat) {
        ::Engine::Transform* button = view->buttonBackFromFriendChat->GetTransform();
        view->buttonBackFromFriendChat->GetGameObject()->SetActive(true);
        // The button grows in from nothing once the list is out of the way.
        button->SetLocalScale({0, 0, 1});
        view->backTween_.Kill();
        view->backTween_ = Tweens::Scale(button, ::Engine::Vector3{1, 1, 1}, FriendsSlideSeconds);
      }
    });
  }
}

void ClanViewChatController::InitFriends() {
  const ::TarvoskCloud::Friends::FriendsModule* module = ::Zuli2Social::FriendsManager::GetFriends();
  if (!module) {
    // With no friends module the list is emptied as well, so lines from an earlier fill do not
    // linger beside the label.
    for (const auto& held : listOfFriendEntries)
      if (FriendEntryController* line = held.Get()) ::Engine::Object::Destroy(line->GetGameObject());
    listOfFriendEntries.clear();
    ShowObject(noFriendsAvailable, true);
    return;
  }
  InitFriends(module->friends);
}

void ClanViewChatController::InitFriends(const std::vector<::TarvoskCloud::Friends::Friend>& friends) {
  for (const auto& held : listOfFriendEntries)
    if (FriendEntryController* line = held.Get()) ::Engine::Object::Destroy(line->GetGameObject());
  listOfFriendEntries.clear();
  // Shown by default and hidden again by the first friend in the loop, so an empty list needs no
  // case of its own.
  ShowObject(noFriendsAvailable, true);
  ::Engine::Transform* container = friendsEntriesContainer.Get();
  for (size_t i = 0; i < friends.size(); ++i) {
    ShowObject(noFriendsAvailable, false);
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(friendEntryPrefab, container);
    FriendEntryController* line = made ? made->GetComponent<FriendEntryController>() : nullptr;
    if (!line) continue;
    made->SetName("FriendEntry" + std::to_string(i + 1));
    line->Setup(friends[i]);
    // Placed by the number of lines made, not by i, so a friend whose line could not be made
    // leaves no gap. If the second of three fails, the third takes the second place, though its
    // name is still FriendEntry3.
    made->GetTransform()->SetLocalPosition({0, -FriendLineSpacing * static_cast<float>(listOfFriendEntries.size()), -1});
    listOfFriendEntries.emplace_back(line);
  }
  // Most unread first: each pair out of order swaps places in the list and on the screen.
  for (size_t i = 0; i < listOfFriendEntries.size(); ++i)
    for (size_t j = i + 1; j < listOfFriendEntries.size(); ++j) {
      // Read anew for each j, because a swap below puts a different line at index i.
      FriendEntryController* a = listOfFriendEntries[i].Get();
      FriendEntryController* b = listOfFriendEntries[j].Get();
      // Unread counts 0, 2, 5 become 2, 0, 5, then 5, 0, 2, and finally 5, 2, 0. Equal counts are
      // not swapped, and a line that has gone is passed over.
      if (!a || !b || a->amountOfUnreadMessages >= b->amountOfUnreadMessages) continue;
      const ::Engine::Vector3 at = a->GetTransform()->LocalPosition();
      a->GetTransform()->SetLocalPosition(b->GetTransform()->LocalPosition());
      b->GetTransform()->SetLocalPosition(at);
      std::swap(listOfFriendEntries[i], listOfFriendEntries[j]);
    }
  const ::Engine::GameObject* self = GetGameObject();
  // An active view measures at the end of the frame, after this round of destroying and creating
  // lines; an inactive one measures straight away without a routine.
  if (self && self->ActiveInHierarchy()) {
    const ::Engine::Handle<ClanViewChatController> held(this);
    // The handle is a parameter rather than a capture: parameters are copied into the coroutine,
    // while captures would die with this temporary lambda before the wait ends.
    StartRoutine([](::Engine::Handle<ClanViewChatController> view) -> ::Engine::Routine {
      co_await ::Engine::WaitForEndOfFrame{};
      if (ClanViewChatController* chat = view.Get()) chat->SizeFriendsArea();
    }(held));
  } else {
    SizeFriendsArea();
  }
}

void ClanViewChatController::SizeFriendsArea() {
  ::Engine::UIScrollArea* area = friendsScrollableArena.Get();
  if (!area) return;
  // The length never goes below 0: content of 300 with a correction of 400 would give -100 and
  // becomes 0.
  area->SetContentLength(listOfFriendEntries.empty()
                             ? 0
                             : std::max(0.0f, area->MeasureContentLength() - FriendsScrollCorrection));
  area->SetValue(0);
}

void ClanViewChatController::OpenChatWithFriend(const ::TarvoskCloud::Friends::Friend& friendToChat) {
  Room* room = ::Zuli2Social::ChatManager::GetRoom(friendToChat.room_id);
  // If the friend's room is not known, the view stays exactly as it was.
  if (!room) return;
  // Set before the messages are requested, since RenderLater drops a friend room's render unless
  // the current filter is Friends.
  _chatFilter = ChatFilter::Friends;
  ToggleFriendsContainer(false);
  ShowMessages(*room, true);
  // Invitations are posted only into the clan, country or world room, so the fight button has no
  // use in a friend chat.
  if (auto* button = friendlyBattleButton.Get()) button->GetGameObject()->SetActive(false);
  ToggleFriendTopLabel(true, friendToChat.name);
  if (room->messages.empty())
    ::Orvandel::Log::Info("Chat: tab Friends, room " + room->name + ", 0 lines");
}

void ClanViewChatController::ToggleFriendTopLabel(bool show, const std::string& name) {
  ShowObject(friendTopLabel, show);
  if (Label* label = friendTopLabelName.Get()) label->SetTextDirectly(show ? name : std::string());
  if (::Engine::UIScrollArea* area = ChatEntriesArea.Get()) {
    ::Engine::Transform* t = area->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    // The message list moves to one height under the friend's name and to its default height
    // without it, so every way out of a friend chat has to call this with false.
    t->SetLocalPosition({at.x, show ? friendsEntriesContainerPositionY : defaultEntriesContainerPositionY, at.z});
  }
}

// Updates the counts on the existing lines only; the order by unread messages is made anew when
// InitFriends runs.
void ClanViewChatController::RefreshFriendsEntriesMessagesIndicators() {
  for (const auto& held : listOfFriendEntries)
    if (FriendEntryController* line = held.Get()) line->SetupMessagesAmount();
}

// ---- buttons -------------------------------------------------------------------------

void ClanViewChatController::OnEnable() { HookButtons(true); }
void ClanViewChatController::OnDisable() { HookButtons(false); }
void ClanViewChatController::Unhook() { HookButtons(false); }

// Connects or disconnects every button and the scroll event from one table, so hooking and
// unhooking cannot drift apart. A new button needs only a row here.
void ClanViewChatController::HookButtons(bool hook) {
  using Method = void (ClanViewChatController::*)();
  const std::pair<::Engine::UIItem*, Method> buttons[] = {
      {buttonFilterClan.Get(), &ClanViewChatController::ClickFilterClan},
      {buttonFilterClanLock.Get(), &ClanViewChatController::NoClanInfo},
      {buttonFilterCountry.Get(), &ClanViewChatController::ClickFilterCountry},
      {buttonFilterWorld.Get(), &ClanViewChatController::ClickFilterWorld},
      {friendlyBattleButton.Get(), &ClanViewChatController::ClickFriendlyButton},
      {buttonOtherRegionYes.Get(), &ClanViewChatController::ClickOtherRegionYes},
      {buttonOtherRegionNo.Get(), &ClanViewChatController::ClickOtherRegionNo},
      {buttonCloseChooseCharacter.Get(), &ClanViewChatController::ClickOnCloseChooseCharacter},
      {buttonConfirmCharacter.Get(), &ClanViewChatController::ClickConfirmCharacter},
      {buttonFriends.Get(), &ClanViewChatController::ClickFriendsTab},
      {buttonBackFromFriendChat.Get(), &ClanViewChatController::ClickFriendsTab},
  };
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const Action handler = Action::Bind(this, method);
    // Removed even when hooking, so enabling twice still gives one call per click. This relies on
    // a delegate bound to the same object and method comparing equal to the earlier one.
    button->OnClick.Remove(handler);
    if (hook) button->OnClick.Add(handler);
  }
  if (::Engine::UIScrollArea* area = ChatEntriesArea.Get()) {
    const auto handler = ::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &ClanViewChatController::OnEntriesScrolled);
    area->OnScroll -= handler;
    // Lines are culled on scrolling only while this is hooked; a render culls them by itself.
    if (hook) area->OnScroll += handler;
  }
}

}  // namespace Quenthal
