/*
 * Runs the sliding clan panel and the chat view in it. Show and Hide fade the dimmer, slide the
 * container and pass the change on to the chat; both refuse while the back key is locked, and
 * fadeLock_ keeps it locked until the fade ends. Setup runs once, when the multiplayer side is
 * ready, and on notched phones starts polling the orientation, which decides where the open panel
 * stands. The class also builds the chat room names, opens profile cards and asks a guest for a
 * name before the first opening.
 */
#include "screens/clans/ClansViewManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/Clan.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/PlayerProfile.h"
#include "screens/heroes/HeroesPopups.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

constexpr const char* kGuestPrefix = "GUEST_";

VARNBackButtonManager* Back() { return VARNBackButtonManager::Instance(); }

}  // namespace

const std::map<OPLUX::ClanMemberRole, std::string> ClansViewManager::roleColor = {
    {OPLUX::ClanMemberRole::Leader, "FC9520FF"},   {OPLUX::ClanMemberRole::CoLeader, "DDC500FF"},
    {OPLUX::ClanMemberRole::Elder, "F6CC90FF"},    {OPLUX::ClanMemberRole::Member, "BFBFBFFF"},
    {OPLUX::ClanMemberRole::None, "FFFFFFFF"},
};

ClansViewManager::ClansViewManager() = default;

ClansViewManager::~ClansViewManager() = default;

// ---- start ---------------------------------------------------------------------------

void ClansViewManager::Start() {
  // The chat view waits hidden in the panel: one built while the cloud is up
  // joins its rooms now, not when the panel first opens.
  if (ClanManager* clans = ClanManager::Instance()) {
    if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->SetupIfConnected();
    // A panel of a later hub arrival gets its badges from the clan already loaded.
    if (clans->firstClanLoadDone()) clans->SetupChatIndicators();
  }
  if (SharedManager::IsOfflineMode()) return;
  // The event may already be past when the panel starts, so waiting for it then would leave Setup
  // undone.
  if (OPLUX::MultiplayerState::isInitialized) {
    Setup();
    return;
  }
  OPLUX::OPLUXHandler::Initialized += Action::Bind(this, &ClansViewManager::Setup);
}

// The event is static and outlives the panel, so a binding left behind would call a destroyed
// object.
void ClansViewManager::OnDestroy() { OPLUX::OPLUXHandler::Initialized -= Action::Bind(this, &ClansViewManager::Setup); }

void ClansViewManager::Setup() {
  // A second run would start a second polling routine.
  if (setupDone_) return;
  setupDone_ = true;
  OPLUX::OPLUXHandler::Initialized -= Action::Bind(this, &ClansViewManager::Setup);
  const SharedManager* state = SharedManager::Instance();
  if (!state || !state->isIphoneX) {
    // Without a notch the visible position doesn't depend on the side, so nothing is polled.
    HandleOrientation(Orientation::LandscapeRight);
    return;
  }
  HandleOrientation(::Engine::Device::Orientation() == ::Engine::Device::ScreenOrientation::LandscapeLeft
                        ? Orientation::LandscapeLeft
                        : Orientation::LandscapeRight);
  StartRoutine(CheckForChange());
}

::Engine::Routine ClansViewManager::CheckForChange() {
  using Held = ::Engine::Device::ScreenOrientation;
  Held recorded = ::Engine::Device::Orientation();
  for (;;) {
    const Held now = ::Engine::Device::Orientation();
    // Portrait or flat holds match neither branch, so the panel keeps its last side. The recorded
    // value keeps the last landscape side too: right, portrait, right again applies nothing new.
    if (now == Held::LandscapeLeft) {
      recorded = now;
      HandleOrientation(Orientation::LandscapeLeft);
    } else if (now == Held::LandscapeRight && now != recorded) {
      recorded = now;
      HandleOrientation(Orientation::LandscapeRight);
    }
    co_await ::Engine::WaitForSeconds{kOrientationPollSeconds};
  }
}

void ClansViewManager::OnEnable() {
  // Taken off again in OnDisable, so that enabling the panel repeatedly doesn't pile up handlers.
  if (auto* button = buttonHide.Get()) button->OnClick.Add(Action::Bind(this, &ClansViewManager::HideClick));
}

void ClansViewManager::OnDisable() {
  if (auto* button = buttonHide.Get()) button->OnClick.Remove(Action::Bind(this, &ClansViewManager::HideClick));
}

// ---- place ---------------------------------------------------------------------------

void ClansViewManager::HandleOrientation(Orientation orientation) {
  // The side is kept even while the panel is hidden, so the next Show slides to the correct place;
  // moving the container then would bring it into view.
  currentOrientation = orientation;
  if (!_isActive) return;
  if (::Engine::Transform* container = Container.Get()) {
    ::Engine::Vector3 p = container->LocalPosition();
    container->SetLocalPosition({visiblePositionX(), p.y, p.z});
  }
}

float ClansViewManager::visiblePositionX() const {
  const SharedManager* state = SharedManager::Instance();
  const bool notched = state && state->isIphoneX;
  // Needs both a notch and left landscape; anything else uses kVisibleX.
  return notched && currentOrientation == Orientation::LandscapeLeft ? kVisibleXNotchedLeft : kVisibleX;
}

void ClansViewManager::PlaceAt(float x, float y) {
  ::Engine::Transform* transform = GetTransform();
  transform->SetPosition({x, y, transform->Position().z});
  initialHandleXPos = x;
}

// ---- room names ----------------------------------------------------------------------

std::string ClansViewManager::WorldChatRoomID() {
  // Realm 0 keeps the bare name, realm 3 gives "world_chat:3", so players of different realms land
  // in different rooms. The country room follows the same rule.
  const int32_t realm = SharedManager::realmId();
  return realm == 0 ? "world_chat" : "world_chat:" + std::to_string(realm);
}

std::string ClansViewManager::CountryChatRoomID() {
  const int32_t realm = SharedManager::realmId();
  const std::string room = "country_chat_" + ClanUtils::MyDeviceCountry();
  return realm == 0 ? room : room + ":" + std::to_string(realm);
}

// ---- the chat and the profile card ----------------------------------------------------

void ClansViewManager::ReloadChatView() {
  if (ClanManager* clans = ClanManager::Instance())
    if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->ReloadView();
}

void ClansViewManager::ShowClanMemberDetails(const OPLUX::ClanMember& member, const OPLUX::Clan& clan,
                                             const ClanView* membersView, int32_t nameColorId) {
  // The hub's card would open under the clan screen: over it the card is a
  // popup of its own.
  if (const ClanPopupController* screen = ClanPopupController::Instance();
      screen && screen->GetGameObject()->ActiveInHierarchy())
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
      ProfileDetailsPopupRequest details{member.PlayerID, member.PlayerName, nameColorId};
      details.member = member;
      details.clan = clan;
      details.membersView = membersView != nullptr;
      popups->ShowProfileDetailsPopup(std::move(details));
      return;
    }
  // Reached also when the clan screen is open but no popup manager exists.
  if (SharedManager* state = SharedManager::Instance())
    state->ShowProfileDetails(member, &clan, membersView != nullptr, nameColorId);
}

void ClansViewManager::ShowClanMemberDetails(const std::string& playerId, const std::string& name,
                                             int32_t nameColorId, Action loadingFinished, Action onHide) {
  if (SharedManager* state = SharedManager::Instance())
    state->ShowProfileDetails(playerId, name, nameColorId, std::move(loadingFinished), std::move(onHide));
}

// ---- the guest's name ----------------------------------------------------------------

bool ClansViewManager::AskGuestNameFirst(Action retry) {
  const std::string nickname = ::Engine::ToUpper(OPLUX::PlayerProfile::myNickname());
  // A match counts only at the start of the name: "guest_42" becomes "GUEST_42" and is a guest,
  // "MyGuest_1" is not.
  if (nickname.rfind(kGuestPrefix, 0) != 0) return false;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (save.GetBool(EnterNameWasShowedKey, false)) return false;
  // With nothing to ask it through, the panel opens and the question waits.
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return false;
  // Set first: however the question ends, it is not asked again.
  save.SetBool(EnterNameWasShowedKey, true);
  ::Orvandel::Log::Info("Clans: the guest is asked for a name");
  // When the retry runs Show again, the saved flag makes this method return false and the panel
  // can open.
  popups->ShowEnterYourName({}, std::move(retry));
  return true;
}

// ---- show and hide -------------------------------------------------------------------

void ClansViewManager::SetContentActive(bool active) {
  if (auto* dimmer = Dimmer.Get()) dimmer->GetGameObject()->SetActive(active);
  if (auto* content = AllContent.Get()) content->SetActive(active);
  if (auto* close = VirtualCloseButton.Get()) close->SetActive(active);
}

void ClansViewManager::FadeDimmer(float alpha, Action done) {
  // The replaced fade's done is dropped with it, so whoever interrupts a fade takes over its
  // ending.
  fade_.Kill();
  ::Engine::Sprite* dimmer = Dimmer.Get();
  if (!dimmer) {
    // With nothing to fade the ending runs at once, inside this call; callers must be ready for
    // that.
    done.InvokeIfSet();
    return;
  }
  fade_ = Tweens::ToAlpha([dimmer] { return dimmer->GetColor(); }, [dimmer](::Engine::Color c) { dimmer->SetColor(c); },
                          alpha, kFadeSeconds)
              .SetTarget(dimmer)
              .SetUpdate(true)
              .OnComplete([done] { done.InvokeIfSet(); });
}

void ClansViewManager::MoveContainer(float x, float seconds) {
  move_.Kill();
  if (::Engine::Transform* container = Container.Get())
    move_ = Tweens::LocalMoveX(container, x, seconds).SetEase(Ease::InOutSine).SetUpdate(true);
}

void ClansViewManager::ShowChatView() {
  if (ClanManager* clans = ClanManager::Instance())
    if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->Show();
}

void ClansViewManager::Show() {
  VARNBackButtonManager* back = Back();
  if ((back && back->isLocked()) || !SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  // Asked before anything changes, so there is nothing to undo when the guest is sent to the name
  // popup first.
  if (AskGuestNameFirst(Action::Bind(this, &ClansViewManager::Show))) return;
  VARNUtils::WaitForSecondsGlobalReal(this, kChatShowDelay, Action::Bind(this, &ClansViewManager::ShowChatView));
  if (back) back->AddBackAction(Action::Bind(this, &ClansViewManager::Hide));
  _isActive = true;
  SetContentActive(true);
  // Held before FadeDimmer, because without a dimmer the fade's end runs inside the call; a level
  // taken afterwards would stay held. While it is held Show and Hide refuse, so the two fades
  // can't overlap.
  fadeLock_ = VARNBackButtonManager::Hold("clan panel: fade");
  const ::Engine::Handle<ClansViewManager> self(this);
  FadeDimmer(kDimmedAlpha, Action([self] {
               if (ClansViewManager* panel = self.Get()) panel->fadeLock_.Release();
             }));
  MoveContainer(visiblePositionX(), kMoveInSeconds);
  ::Orvandel::Log::Info("Clan panel: shown");
  onShow.Raise();
}

void ClansViewManager::Hide() {
  VARNBackButtonManager* back = Back();
  if (back && back->isLocked()) return;
  fadeLock_ = VARNBackButtonManager::Hold("clan panel: fade");
  const ::Engine::Handle<ClansViewManager> self(this);
  // _isActive and the content stay on until the fade is over, so ClansViewActive keeps answering
  // true meanwhile. The join reward stands outside the panel check and is given even if the panel
  // has gone by then.
  FadeDimmer(0, Action([self] {
               if (ClansViewManager* panel = self.Get()) {
                 panel->SetContentActive(false);
                 panel->_isActive = false;
                 panel->fadeLock_.Release();
               }
               if (SharedManager* state = SharedManager::Instance()) state->GiveClanJoinReward();
             }));
  // Local x 0 is the hidden place, the same that InstantHide sets.
  MoveContainer(0, kMoveOutSeconds);
  if (ClanManager* clans = ClanManager::Instance())
    if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->Hide();
  ::Orvandel::Log::Info("Clan panel: hidden");
  // Raised without waiting for the fade: with a dimmer to fade, listeners run while the panel
  // still counts as active.
  onHide.Raise();
}

void ClansViewManager::HideClick() {
  // Takes the back key's way to Hide, so the action that Show added is used rather than left
  // behind.
  if (VARNBackButtonManager* back = Back()) back->PerformBack();
}

// Unlike Hide this works while the back key is locked, raises no onHide and gives no join reward.
void ClansViewManager::InstantHide() {
  // The killed fade never completes, so its back-key level goes here.
  fade_.Kill();
  fadeLock_.Release();
  // A slide still running would overwrite the position set next.
  move_.Kill();
  if (::Engine::Transform* container = Container.Get()) {
    ::Engine::Vector3 p = container->LocalPosition();
    container->SetLocalPosition({0, p.y, p.z});
  }
  // The next Show then fades up from clear.
  if (auto* dimmer = Dimmer.Get()) dimmer->SetAlpha(0);
  SetContentActive(false);
  _isActive = false;
  if (ClanManager* clans = ClanManager::Instance())
    if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->InstantHide();
}

// The clans view, while active, keeps the back key's action.
bool VARNBackButtonManager::ClansViewActive() {
  // A panel that doesn't exist counts as inactive.
  ClansViewManager* clans = ClansViewManager::Instance();
  return clans && clans->IsActive();
}

}  // namespace Quenthal
