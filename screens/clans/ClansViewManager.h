#pragma once
// The clan side panel of the hub: a panel that slides in from the left edge
// over a dimmed screen and holds the chat view. It also names the world and
// country chat rooms, tells the unread-message indicators the new-message
// counts, gives the colours of the clan roles and asks a guest for a name
// once before the chat or the clan screen opens.
//
// Rules it keeps:
//   - IsActive is true from Show until the end of the hide's fade or
//     InstantHide; the back key and the idle overlay read it.
//   - Show and Hide do nothing while the back key is locked; each takes the
//     key for its fade, Show pushes Hide as the back action.
//   - InstantHide raises nothing, leaves the back key alone and leaves the
//     pushed back action on the stack.
//   - The guest's name question comes at most once per device: the flag is
//     set before the question is queued, and the interrupted action runs
//     again when it closes.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/Ranking.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace OPLUX {
class Clan;
class ClanMember;
}  // namespace OPLUX

namespace TarvoskCloud::Chat {
class Room;
}

namespace Quenthal {

class ChatMessageIndicatorController;
class ClanView;

class ClansViewManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ClansViewManager> {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Action = ::Engine::Delegate<void()>;

  ClansViewManager();
  ~ClansViewManager() override;

  // The chat filters whose unread counts the panel shows.
  enum class MessagesFilter { Clan, Country, World, Friends };
  // The device's orientations the panel places itself by.
  enum class Orientation { LandscapeLeft, LandscapeRight };

  // Tells the indicators a filter's count of new messages.
  static void TriggerMessagesRefreshed(MessagesFilter filter, int32_t count) { OnMessagesRefreshed.Raise(filter, count); }
  static inline ::Engine::Event<MessagesFilter, int32_t> OnMessagesRefreshed;
  // A friend room's count of new messages.
  static void TriggerFriendsMessagesRefreshed(::TarvoskCloud::Chat::Room* room, int32_t count) {
    OnFriendMessagesRefreshed.Raise(room, count);
  }
  static inline ::Engine::Event<::TarvoskCloud::Chat::Room*, int32_t> OnFriendMessagesRefreshed;
  static inline ::Engine::Event<> onShow;
  static inline ::Engine::Event<> onHide;
  static inline ::Engine::RunWide runWide_{OnMessagesRefreshed, OnFriendMessagesRefreshed, onShow, onHide};

  // The colour of each clan role's label, as hex "RRGGBBAA"; None is white.
  static const std::map<OPLUX::ClanMemberRole, std::string> roleColor;
  // Between a player's id and name inside one text.
  static constexpr const char* ClanMessageIdAndNameSeparator = RealTimePvPManager::IdAndNameSeparator;
  static constexpr const char* EnterNameWasShowedKey = "EnterNameWasShowed";
  static constexpr float kVisibleX = 600;
  static constexpr float kVisibleXNotchedLeft = 650;
  static constexpr float kDimmedAlpha = 0.8f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kMoveInSeconds = 0.24f;
  static constexpr float kMoveOutSeconds = 0.18f;
  static constexpr float kChatShowDelay = 0.2f;
  // Game seconds between two looks at how the device is held.
  static constexpr float kOrientationPollSeconds = 0.5f;

  // The sliding part: local x 0 hidden, the visible x shown.
  H<::Engine::Transform> Container;
  H<::Engine::GameObject> AllContent, VirtualCloseButton;
  H<::Engine::Sprite> Dimmer;
  H<::Engine::UIItem> buttonHide;
  Orientation currentOrientation = Orientation::LandscapeRight;
  // The chat's unread badges on the panel and the hub; the clan manager
  // sets them up once the clan is loaded.
  std::vector<H<ChatMessageIndicatorController>> ChatMessagesIndicators;
  // The boss reward's badge has the panel's arrow. Nothing sets it yet.
  bool bossRewardIndicatorOnArrowIsVisible = false;
  // The panel's closed x, in world units, where its handle rests.
  float initialHandleXPos = 0;

  // "world_chat", or "world_chat:<realm>" outside realm 0.
  static std::string WorldChatRoomID();
  // "country_chat_<country>", or "country_chat_<country>:<realm>".
  static std::string CountryChatRoomID();
  // A guest (a nickname starting "GUEST_" in any case) not yet asked is
  // asked for a name now, `retry` running when the question closes: true
  // then, and the caller stops.
  static bool AskGuestNameFirst(Action retry);

  // Runs ReloadView of the clan manager's chat view (after a clan join).
  static void ReloadChatView();
  // Another player's profile card, through the central game state, unless
  // one already shows: a member of `clan` (from the members view when one
  // is given), or a player by id and name with the card's callbacks.
  static void ShowClanMemberDetails(const OPLUX::ClanMember& member, const OPLUX::Clan& clan,
                                    const ClanView* membersView, int32_t nameColorId);
  static void ShowClanMemberDetails(const std::string& playerId, const std::string& name, int32_t nameColorId,
                                    Action loadingFinished = {}, Action onHide = {});

  bool IsActive() const { return _isActive; }
  void Show();
  void Hide();
  void HideClick();
  // Hidden at once, with nothing raised.
  void InstantHide();
  void HandleOrientation(Orientation orientation);
  float visiblePositionX() const;
  // Moved to the world point, its own z kept; x is also where its handle
  // rests when closed.
  void PlaceAt(float x, float y);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Setup();
  // Follows the device's turns for the panel's life: landscape-left at
  // every look, landscape-right when it differs from the last recorded.
  ::Engine::Routine CheckForChange();
  void SetContentActive(bool active);
  void FadeDimmer(float alpha, Action done);
  void MoveContainer(float x, float seconds);
  void ShowChatView();
  bool _isActive = false;
  bool setupDone_ = false;
  ::Engine::Tween fade_;
  ::Engine::Tween move_;
  // The back key stays locked while the dimmer fades, in or out.
  ::Engine::LockToken fadeLock_;
  NeighbourEntry<void(float, float)> placeEntry_{SharedManagerNeighbours::PlaceClansView,
                                                 [this](float x, float y) { PlaceAt(x, y); }};
  NeighbourEntry<void()> hideEntry_{SharedManagerNeighbours::HideClansViewIfOpen, [this] {
    if (IsActive()) InstantHide();
  }};
};

}  // namespace Quenthal
