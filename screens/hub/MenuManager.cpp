/*
 * Relays show, hide and refresh requests to the bar held in TopHUD, and copies wallet, mission and
 * level values into the bar and the hub. ToggleTopHUD can record the container's position before
 * it hands the change to the bar's tweens; ResetHUDPosZ later uses that record and the flag of the
 * latest toggle. Start ties publisher events to the small refreshers, and OnDestroy unties them
 * through the handles kept at Start. The refreshers read current values from their source on each
 * call, so they can run in any order and more than once.
 */
#include "screens/hub/MenuManager.h"

#include <utility>

#include "combat/fighters/CharacterBase.h"
#include "state/events/Event_Manager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Handler = ::Engine::Delegate<void()>;

// M is deduced from the member pointer, so this one helper wraps each refresher tied in Start into
// a handler bound to the menu.
template <class M>
Handler On(MenuManager* menu, M method) {
  return Handler::Bind(menu, method);
}

}  // namespace

MenuManager::MenuManager() = default;

MenuManager::~MenuManager() = default;

// With the bar or its tweens missing the answer is Hidden, which a caller cannot tell from a bar
// that is really hidden.
EnumTopHudState MenuManager::currentTopHudState() const {
  const TopHUDController* hud = TopHUD.Get();
  const TopHUDTweens* tweens = hud ? hud->tweensController.Get() : nullptr;
  return tweens ? tweens->currentTopHudState : EnumTopHudState::Hidden;
}

// ---- Showing and hiding --------------------------------------------------------------------

void MenuManager::ToggleTopHUD(EnumTopHudState tweenState, ::Engine::Delegate<void()> callback, bool setTempPosZ,
                               float zPosTemp, bool returnHudToOriginalPos_, bool forceSocials) {
  TopHUDController* hud = TopHUD.Get();
  // Only the depth changes: a container at (1, 2, 5) with zPosTemp -3 goes to (1, 2, -3), and (1,
  // 2, 5) is kept for ResetHUDPosZ. Without a bar or container the earlier record stays.
  if (setTempPosZ) {
    if (::Engine::Transform* top = hud ? hud->topContainer.Get() : nullptr) {
      temporaryTopHudPos = top->Position();
      top->SetPosition({temporaryTopHudPos.x, temporaryTopHudPos.y, zPosTemp});
    }
  }
  // Replaced on every call, whatever the state. A show that passes true followed by a hide with
  // the default false therefore leaves the container at its moved depth.
  returnHudToOriginalPos = returnHudToOriginalPos_;
  TopHUDTweens* tweens = hud ? hud->tweensController.Get() : nullptr;
  switch (tweenState) {
    case EnumTopHudState::VisibleCurrenciesOnly:
    case EnumTopHudState::VisibleFull:
      // The refresh comes before the tween starts, so the values have been pushed by the time the
      // bar begins to move. It also runs when the tweens are missing; the callback is then dropped
      // without being called.
      if (hud) hud->Refresh();
      if (tweens)
        tweens->TweenHUD(tweenState == EnumTopHudState::VisibleFull ? EnumTopHudTweenMode::ShowFull
                                                                     : EnumTopHudTweenMode::ShowCurrenciesOnly,
                         std::move(callback), forceSocials);
      return;
    case EnumTopHudState::Hidden:
      if (tweens) tweens->TweenHUD(EnumTopHudTweenMode::Hide, std::move(callback), forceSocials);
      return;
    // No tween starts and the callback is dropped, but the depth move and the flag above have
    // already taken effect.
    case EnumTopHudState::Tweening:
      return;
  }
}

void MenuManager::ToggleSocialButtons(bool show) {
  const TopHUDController* hud = TopHUD.Get();
  if (TopHUDTweens* tweens = hud ? hud->tweensController.Get() : nullptr) tweens->ToggleSocialsButtons(show);
}

// Puts back the whole recorded position, not just the depth, so a change of x or y made since the
// toggle is undone too. The flag stays set, so a second call restores the same place again.
void MenuManager::ResetHUDPosZ() {
  if (!returnHudToOriginalPos) return;
  const TopHUDController* hud = TopHUD.Get();
  if (::Engine::Transform* top = hud ? hud->topContainer.Get() : nullptr) top->SetPosition(temporaryTopHudPos);
}

void MenuManager::onTopHUDHideFinished() {
  if (TopHUDController* hud = TopHUD.Get()) {
    hud->OnHide();
    hud->GetGameObject()->SetActive(false);
  }
}

// ---- Refreshing ------------------------------------------------------------------------------

void MenuManager::UpdateTopHUD(bool /*updateAvatar*/) {
  UpdateTopHUDMinimalGold();
  UpdateTopHUDMinimalDiamonds();
  UpdateTopHUDMinimalRubies();
  UpdateTopHUDMinimalSharedCurrency();
  UpdateTopHUDMinimalSkipTokens();
  UpdateMenuHeroLevel();
  MainMenuController* hub = MainMenuController::Instance();
  // The counters and the hero's level are done by this point, so a refresh outside the hub still
  // updates the bar; the rest needs the hub.
  if (!hub) return;
  hub->SetRemainingSkillPoints(SharedManager::skillPoints());
  hub->SetWheelOfFortuneNotification();
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Without an events manager the mark is set to false rather than left alone, so an earlier one
  // does not linger.
  hub->SetSpecialEventContainerTickets(events && events->ticketsReadyForCollect);
  UpdateMissionsNotification();
}

void MenuManager::UpdateTopHUDMinimal() {
  UpdateTopHUDMinimalGold();
  UpdateTopHUDMinimalDiamonds();
  UpdateTopHUDMinimalRubies();
  UpdateTopHUDMinimalSkipTokens();
  UpdateTopHUDMinimalSharedCurrency();
}

// Passes the wallet's current total, not a difference, so an extra call simply passes the same
// number again. The diamond, ruby and skip token refreshers work the same way.
void MenuManager::UpdateTopHUDMinimalGold() {
  const SharedManager* wallet = SharedManager::Instance();
  if (TopHUDController* hud = TopHUD.Get(); hud && wallet) hud->SetGold(wallet->Gold());
}

void MenuManager::UpdateTopHUDMinimalDiamonds() {
  const SharedManager* wallet = SharedManager::Instance();
  if (TopHUDController* hud = TopHUD.Get(); hud && wallet) hud->SetDiamonds(wallet->Diamonds());
}

void MenuManager::UpdateTopHUDMinimalRubies() {
  const SharedManager* wallet = SharedManager::Instance();
  if (TopHUDController* hud = TopHUD.Get(); hud && wallet) hud->SetRubies(static_cast<int64_t>(wallet->Rubies()));
}

// This value comes from Event_Manager, so no wallet is needed. Start ties no event to it: it
// follows the two group refreshes or a direct call.
void MenuManager::UpdateTopHUDMinimalSharedCurrency() {
  if (TopHUDController* hud = TopHUD.Get()) hud->SetSharedCurrency(Event_Manager::sharedCurrency());
}

void MenuManager::UpdateTopHUDMinimalSkipTokens() {
  const SharedManager* wallet = SharedManager::Instance();
  if (TopHUDController* hud = TopHUD.Get(); hud && wallet) hud->SetSkipTokens(wallet->SkipTokens());
}

void MenuManager::UpdateMenuHeroLevel() {
  const SharedManager* shared = SharedManager::Instance();
  const XPLevelManager* xp = XPLevelManager::Instance();
  const int32_t slot = SharedManager::CurrentPlayerSaveID;
  // Both bounds are checked while the slot is still signed, because -1 converted to size_t would
  // become a huge index. With three entries, slot 3 is already rejected.
  if (!shared || !xp || slot < 0 || slot >= static_cast<int32_t>(shared->PlayerUI.size())) return;
  // The cast gives null for an empty entry or an object that is not a CharacterBase, and the level
  // is then left unwritten.
  if (auto* hero = dynamic_cast<CharacterBase*>(shared->PlayerUI[static_cast<size_t>(slot)].Get()))
    hero->Level = xp->Level();
}

// Looks the hub up itself because the mission events call it directly, not only UpdateTopHUD. No
// missions manager counts as no reward and clears the badge.
void MenuManager::UpdateMissionsNotification() {
  MainMenuController* hub = MainMenuController::Instance();
  if (!hub) return;
  const MissionsManager* missions = MissionsManager::Instance();
  hub->SetMissionsNotification(missions && missions->AnyRewardAvailable());
}

// ---- Subscriptions ---------------------------------------------------------------------------

void MenuManager::Start() {
  // Each publisher is remembered together with its ties, since Unsubscribe needs the same object
  // again. One that is absent here leaves its handle empty, and its group is skipped on both
  // sides.
  if (SharedManager* wallet = SharedManager::Instance()) {
    wallet_ = ::Engine::Handle<SharedManager>(wallet);
    gold_.Tie(wallet->OnGoldChanged, On(this, &MenuManager::UpdateTopHUDMinimalGold));
    diamonds_.Tie(wallet->OnDiamondsChanged, On(this, &MenuManager::UpdateTopHUDMinimalDiamonds));
    rubies_.Tie(wallet->OnRubiesChanged, On(this, &MenuManager::UpdateTopHUDMinimalRubies));
    skipTokens_.Tie(wallet->OnSkipTokensChanged, On(this, &MenuManager::UpdateTopHUDMinimalSkipTokens));
  }
  if (MissionsManager* missions = MissionsManager::Instance()) {
    missions_ = ::Engine::Handle<MissionsManager>(missions);
    dailyQuest_.Tie(missions->OnJustFinishDailyQuest, On(this, &MenuManager::UpdateMissionsNotification));
    achievement_.Tie(missions->OnJustFinishAchievement, On(this, &MenuManager::UpdateMissionsNotification));
  }
  if (XPLevelManager* xp = XPLevelManager::Instance()) {
    level_ = ::Engine::Handle<XPLevelManager>(xp);
    levelChanged_.Tie(xp->OnLevelChanged, On(this, &MenuManager::UpdateMenuHeroLevel));
  }
}

void MenuManager::OnDestroy() { Unsubscribe(); }

// Goes through the handles from Start instead of asking Instance() again, which might by then
// return null or a different object. Each tie must be undone on the same event it was tied to, so
// a new line in Start needs its partner here.
void MenuManager::Unsubscribe() {
  if (SharedManager* wallet = wallet_.Get()) {
    gold_.Untie(wallet->OnGoldChanged);
    diamonds_.Untie(wallet->OnDiamondsChanged);
    rubies_.Untie(wallet->OnRubiesChanged);
    skipTokens_.Untie(wallet->OnSkipTokensChanged);
  }
  if (MissionsManager* missions = missions_.Get()) {
    dailyQuest_.Untie(missions->OnJustFinishDailyQuest);
    achievement_.Untie(missions->OnJustFinishAchievement);
  }
  if (XPLevelManager* xp = level_.Get()) levelChanged_.Untie(xp->OnLevelChanged);
}

}  // namespace Quenthal
