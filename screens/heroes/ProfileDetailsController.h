#pragma once
// The hub's card of another player's profile, opened from friends, mailbox,
// chat, rankings and clan members. It is no queued popup: Show rises it over
// the hub and pushes its own back action; the back key stays locked while
// the dimmer fades in (0.2 s); Hide fades and drops it again, InstantHide
// closes it at once. Shows, hides and dimmer taps during either fade are
// dropped. Show asks the server for the profile, unless given the member
// and his clan: a reply for another player than the one shown is dropped,
// one from another realm and a failure show the no-data note; the
// loading-finished callback runs after each. The buttons' actions towards
// the viewed player live in ProfileDetailsActions.cpp.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "engine/core/SceneSingleton.h"
#include "config/NeighbourSlot.h"
#include "net/realtime/Zuli2Matchmaking.h"

namespace OPLUX {
class Clan;
class ClanMember;
struct GetPlayerProfileArgs;
}

namespace Engine {
class UIItem;
class JsonValue;
}

namespace Quenthal {

class ClanSmallInfoController;
class PlayerUIController;

class ProfileDetailsController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ProfileDetailsController> {
 public:
  using Action = ::Engine::Delegate<void()>;

  ProfileDetailsController();
  ~ProfileDetailsController() override;

  // The card is shown.
  bool isVisible = false;
  // The in or out fade is running.
  bool isWhileAnimation = false;
  // Run each time the card has faded out.
  Action onHide;
  // The card is a queued popup's (over another popup), which its popup
  // closes, rather than the hub's.
  bool isGlobalPopup = false;

  // clanMember and clan may be absent (then the card asks the server).
  void Show(const std::string& playerId, const std::string& nickname, Action callback = {}, Action hideCallback = {},
            const OPLUX::ClanMember* clanMember = nullptr, const OPLUX::Clan* clan = nullptr, int32_t nickColorId = 0,
            bool membersView = false);
  // Fades the card out, then onHide and the callback; a card not shown runs
  // the callback at once. Either way the panel sinks back down.
  void Hide(Action callback = {});
  // The dimmer's tap: Hide, and the card's back action goes too.
  void HideClick();
  // Closes the card at once (a real-time match connected); the back action
  // and the back-key lock stay as they are.
  void InstantHide();
  // The promotion confirmation and the report choice: shown or hidden,
  // animated (0.1 s unfold) or at once, then the callback. The report choice
  // first folds away an open confirmation.
  void ToggleConfirmation(bool show, Action callback = {}, bool instant = false);
  void ToggleReportConfirmation(bool show, Action callback = {}, bool instant = false);
  // A clan-role request is in flight; repeated role taps are dropped.
  bool waitingForAnswer = false;

  static constexpr float HiddenY = -550;
  static constexpr float HiddenScale = 0.7f;

  // ---- Set by the card's builder; one it lacks is skipped ----
  ::Engine::Handle<::Engine::Transform> Container, avatarContainer;
  ::Engine::Handle<::Engine::Sprite> dimmer;
  // Taken from the dimmer when not set.
  ::Engine::Handle<::Engine::UIItem> dimmerButton;
  ::Engine::Handle<::Engine::GameObject> ConfirmationContainer, reportDetailsContainer, buttonConfirmationYes,
      buttonConfirmationNo, reportPlayerCheats, reportPlayerVerbalHarassment, closeReportPlayerContainer,
      buttonClanInfo, buttonRemove;
  ::Engine::Handle<ClanSmallInfoController> clanSmallInfo;
  // The party's figures and, per figure, its talisman mark.
  std::vector<::Engine::Handle<PlayerUIController>> Players;
  std::vector<::Engine::Handle<::Engine::GameObject>> talismanObjects;
  std::vector<::Engine::Handle<::Engine::Sprite>> spriteTalismanBackground, spriteTalisman;
  ::Engine::Handle<::Engine::GameObject> noDataAvailableContainer, loadingIcon, StatusOnline, StatusOffline;
  // The action buttons; the clan management ones sit in ButtonsContainer.
  ::Engine::Handle<::Engine::GameObject> friendlyBattleButton, showMessageButton, addToBlackListButton,
      removeFromBlackListButton, addFriendButton, removeFriendButton, ButtonsContainer, reportPlayer;
  // The device preference that marks a player as reported, by id.
  static constexpr const char* AlreadyReportedKey = "already_reported_";
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> Name, LastOnline, vipLvl;
  ::Engine::Handle<::Engine::Sprite> avatar;
  ::Engine::Handle<::Engine::SlicedSprite> avatarFrame;
  ::Engine::Handle<::Engine::GameObject> vipBadge;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> OnlineStatus, TeamPower, DonatedGold, Role, PlayerID,
      lastSeasonTrophies, currentSeasonTrophies, ClanName;
  // The clan block: the viewed player's clan, or the no-clan note with the
  // invitation; the join mark when the viewer has no clan himself.
  ::Engine::Handle<::Engine::GameObject> ClanObject, NoClanObject, JoinIcon, inviteButton;
  ::Engine::Handle<::Engine::GameObject> buttonKick, buttonDemote, buttonPromote;
  ::Engine::Handle<::Engine::GameObject> PlayersContainer, NoData;

  // The avatar string "avatar,frame+1,vip,flag": the avatar's sprite, the
  // subscription frame and, from the remote VIP limit up, the VIP badge with
  // the level and the VIP nickname colour. An empty string, or one with a
  // field that is no number, shows the first simple avatar alone.
  void SetAvatar(const std::string& avatarString);
  // Fills the card from the player's record: online marks, last seen,
  // avatar and the buttons; one's own card offers no challenge, message,
  // block, friend or clan management button.
  // clan: the viewed player's, or none; fromMembers: opened from the clan
  // member list, which alone offers the clan management buttons.
  void Setup(const OPLUX::ClanMember& member, const OPLUX::Clan* clan = nullptr, bool fromMembers = false);
  // The season trophy lines: the best one only after a past season, the
  // current one moved beside it when both show.
  void SetTrophiesInfo(const OPLUX::ClanMember& member);
  // Neither for one's own card nor without the friends module; add also not
  // for a friend or one already invited (one who invited us may be added,
  // which accepts him), remove only for a friend.
  static bool CanShowAddFriendButton(const std::string& id);
  // The talisman mark of a figure: the first skill of the hero's "Skills"
  // that is a talisman's, or none.
  void SetTalisman(size_t index, const ::Engine::JsonValue& skills);
  // The party's figures from the record's custom data (the encoded list of
  // hero records): the note without data, no figure for a text that is no
  // list, at most one hero a figure.
  void SetHeroes(const OPLUX::ClanMember& member);

  // ---- The buttons' actions towards the viewed player ----
  void ButtonClanInfo();
  void ButtonKickClick();
  void ButtonDemoteClick();
  // A leader promoting a co-leader (to leader) confirms first.
  void ButtonPromoteClick();
  void ConfirmPromotionClick();
  void CancelPromotionClick();
  void ClickRemoveAccount() {}
  void ButtonReportPlayerClick();
  void ButtonReportCheatsClick();
  void ButtonReportVerbalHarassmentClick();
  void ButtonCloseReportPlayerClick();
  void ButtonAddFriendClick();
  void ButtonRemoveFriendClick();
  void ButtonAddToBlackListClick();
  void ButtonRemoveFromBlackListClick();
  void ShowMessageButtonClick();
  void ButtonInviteClick();
  void ChallengePlayerClick();
  static constexpr const char* ReportCheater = "suspected_cheater";
  static constexpr const char* ReportHarassment = "verbal_harassment";

  static bool CanShowRemoveFriendButton(const std::string& id);
  // The friends data changed: the friend buttons follow the shown player.
  void FriendsDataModified();
  // The record shown, its clan, and whether the member list opened it.
  const OPLUX::ClanMember* Member() const { return member_.get(); }
  const OPLUX::Clan* MemberClan() const { return memberClan_.get(); }
  bool FromMembers() const { return fromMembers_; }
  // The server's answer to the profile request of the player shown (one
  // for a player opened before is dropped by its request): another realm's
  // player shows the no-data note, else the record is shown when it names
  // that player.
  void ProfileArrived(const OPLUX::GetPlayerProfileArgs& reply);
  void ProfileFailed();
  // The last-seen line: empty while online or without a time, else the
  // upper-case offline word, ": " and the time since.
  void SetLastOnline(bool online, int64_t lastOnline);
  // The time since last seen, in the first form that fits: whole weeks from
  // 8 days ("2w"), days and hours ("3d 05h"), hours and minutes ("05h 07m"),
  // minutes ("07m"), else "1m".
  static std::string LastSeenSpan(int64_t seconds);

  // Fills the card as Show does with a given record (the clan screens'
  // member form, without the server's details).
  void SetupFromMember(const OPLUX::ClanMember& clanMember, const OPLUX::Clan& clan);

  const std::string& PlayerId() const { return playerId_; }
  const std::string& Nickname() const { return nickname_; }
  int32_t NickColorId() const { return nickColorId_; }

 protected:
  void OnDestroy() override;

 private:
  // The popup form's close: the back action goes, onHide and the callback
  // run, then the popup hides.
  void ClosePopup(Action callback, bool instant);
  // Held while a fade runs.
  ::Engine::LockToken fadeLock_;
  std::string playerId_;
  std::string nickname_;
  int32_t nickColorId_ = 0;
  ::Engine::Tween fade_;
  // The back action Show pushed, taken off again if the card goes first.
  Action backAction_;
  ::Engine::Tween rise_, riseScale_, sunk_;
  ::Engine::Tween confirmation_, reportChoice_;
  // A match found goes straight to the fight: the card goes at once.
  NeighbourEntry<void()> instantHideEntry_{Zuli2Matchmaking::HideProfileScreen, [this] { InstantHide(); }};
  void DrawAvatar(const std::string& avatarString);
  void Toggle(::Engine::GameObject* container, ::Engine::Tween& tween, bool show, Action callback, bool instant);
  // Destroys the built heroes under every figure.
  void ClearFigures();
  // The clan-role requests: one at a time, hide and reload on success.
  void SendRoleRequest(int kind);
  void PromoteMember();
  void HideAndReloadMembers();
  void Report(const char* category);
  // The buttons' handlers, wired while enabled.
  std::vector<std::pair<::Engine::Handle<::Engine::UIItem>, ::Engine::Delegate<void()>>> wired_;
  void WireButtons();
  void UnwireButtons();
  std::shared_ptr<OPLUX::ClanMember> member_;
  std::shared_ptr<OPLUX::Clan> memberClan_;
  bool fromMembers_ = false;
  void OnEnable() override;
  void OnDisable() override;
  ::Engine::Delegate<void()> friendsModified_;
};

}  // namespace Quenthal
