/*
 * Wires the clan screen's buttons to handlers and keeps the shown view, the bar mark, the locked
 * buttons, the join bonus and the clan-wars mark current. View buttons end in SwitchTo, which
 * records the target and leaves the motion to the tweens; they call ShowCurrentView back once the
 * old view is out. ClanManager and RequestManager hold the shared state, and their events run
 * Refresh, RefreshIndicators and SetBribe. Closing starts in InitiateHidePopup, whose
 * out-animation ends in HidePopup.
 */
#include "screens/clans/ClanPopupController.h"

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CharactersManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/OPLUXRequests.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using PMBindings::PM_RemoteParameters;

constexpr float kHideSeconds = 0.35f;

template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}
void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

// Clan wars switched off for the player's realm.
bool ClanWarsOffForRealm() { return PM_RemoteParameters::CLAN_WARS_DEACTIVATED(SharedManager::realmId()); }

}  // namespace

// ---- life ------------------------------------------------------------------------------

void ClanPopupController::Awake() {
  if (!popupController) popupController = GetComponent<PopupController>();
  // Subscribed for the object's whole life rather than per enable, so a clan change still reaches
  // Refresh while the component is disabled. OnDestroy must remove the same two bindings, since
  // they point at this object.
  ClanManager::MyClanUpdate += Callback::Bind(this, &ClanPopupController::Refresh);
  ClanManager::MyClanWarsUpdate += Callback::Bind(this, &ClanPopupController::RefreshIndicators);
}

void ClanPopupController::OnDestroy() {
  ClanManager::MyClanUpdate -= Callback::Bind(this, &ClanPopupController::Refresh);
  ClanManager::MyClanWarsUpdate -= Callback::Bind(this, &ClanPopupController::RefreshIndicators);
  ReleaseInstance();
}

void ClanPopupController::OnEnable() { Bind(true); }

void ClanPopupController::OnDisable() { Bind(false); }

void ClanPopupController::Bind(bool bind) {
  using Method = void (ClanPopupController::*)();
  const std::pair<const H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &ClanPopupController::InitiateHidePopup},
      {&buttonJoin, &ClanPopupController::ButtonJoin},
      {&buttonCreate, &ClanPopupController::ButtonCreate},
      {&buttonRanking, &ClanPopupController::ButtonRanking},
      {&buttonRanking2, &ClanPopupController::ButtonRanking},
      {&buttonSettings, &ClanPopupController::ButtonSettings},
      {&buttonMembers, &ClanPopupController::ButtonMembers},
      {&buttonRaids, &ClanPopupController::ButtonRaids},
      {&buttonRaidsLocked, &ClanPopupController::ButtonRaidsLocked},
      {&buttonUpgrades, &ClanPopupController::ButtonUpgrades},
      {&buttonClanWars, &ClanPopupController::ButtonClanWars},
      {&buttonClanWarsLocked, &ClanPopupController::ButtonClanWarsLocked}};
  ::Engine::BindClicks(this, buttons, bind);
  const Callback bribe = Callback::Bind(this, &ClanPopupController::SetBribe);
  // Removed before it is added, so binding twice in a row still leaves one subscription.
  RequestManager::RefreshClanReward -= bribe;
  if (bind) RequestManager::RefreshClanReward += bribe;
}

// ---- set-up ----------------------------------------------------------------------------

void ClanPopupController::Setup() {
  // Opening the screen is what completes the clans tutorial. The mentor is hidden only when the
  // clans button's highlight was still active.
  if (TutorialManager* tutorial = TutorialManager::Instance();
      tutorial && tutorial->currentTutorialClans != EnumTutorialClans::Finished) {
    tutorial->SetTutorialClans(EnumTutorialClans::Finished);
    if (UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonClans);
        highlight && highlight->isActive) {
      highlight->Deactivate();
      if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
    }
  }
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Callback::Bind(this, &ClanPopupController::SetupBack);
  ::Orvandel::Log::Info("Clan screen: opened");
  SetBribe();
  SetClanWarsIndicator();
}

void ClanPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(), Callback::Bind(this, &ClanPopupController::InitiateHidePopup));
}

// Runs at the end of the entrance and again from Refresh when a clan is gained or lost, so it must
// stay repeatable.
void ClanPopupController::SetupFinished() {
  SetBribe();
  SetClanWarsIndicator();
  if (ClanManager::myClan)
    ButtonMembers();
  else
    ButtonJoin();
  SetButtons();
}

// ---- routing ---------------------------------------------------------------------------

void ClanPopupController::ButtonJoin() { SwitchTo(ClanContentView::Join); }
void ClanPopupController::ButtonCreate() { SwitchTo(ClanContentView::Create); }
// Settings and Create share one view; SetBottomHud tells them apart by whether the player has a
// clan.
void ClanPopupController::ButtonSettings() { SwitchTo(ClanContentView::Create); }
void ClanPopupController::ButtonRanking() { SwitchTo(ClanContentView::Ranks); }
void ClanPopupController::ButtonMembers() { SwitchTo(ClanContentView::Members); }
void ClanPopupController::ButtonRaids() { SwitchTo(ClanContentView::Raids); }
void ClanPopupController::ButtonUpgrades() { SwitchTo(ClanContentView::Upgrades); }
void ClanPopupController::ButtonClanWars() { SwitchTo(ClanContentView::ClanWars); }

ClanView* ClanPopupController::ViewOf(ClanContentView entry) const {
  const auto index = static_cast<size_t>(entry);
  return index < views.size() ? views[index].Get() : nullptr;
}

// There are two records of the view: currentView here changes at once, the tweens' own only when
// the new view starts to come in. The old view is hidden before currentView is overwritten, since
// ViewOf needs the old value.
void ClanPopupController::SwitchTo(ClanContentView target) {
  if (currentView != target && currentView != ClanContentView::Length)
    if (ClanView* leaving = ViewOf(currentView)) leaving->Hide();
  const ClanContentView before = currentView;
  currentView = target;
  ClanPopupTweens* tweens = tweensController.Get();
  // The tweens' record decides when there is one. On the first opening currentView here already
  // reads Join while the tweens hold Length, so a first switch to Join still counts as a switch.
  const bool switches = tweens ? tweens->currentView != target : before != target;
  if (switches)
    ::Orvandel::Log::Info([&] { return "Clan view: " + std::string(ClanContentViewName(target)); });
  // ShowCurrentView reads currentView when it runs, after the out-phase, not when it is bound
  // here.
  if (tweens)
    tweens->TweenScreen(target, Callback::Bind(this, &ClanPopupController::ShowCurrentView));
  else if (switches)
    ShowCurrentView();
  SetBottomHud();
}

void ClanPopupController::ShowCurrentView() {
  if (ClanView* view = ViewOf(currentView)) view->Show();
}

// Create and Ranks exist in both bars, so the clan decides which bar is marked: Create is slot 0
// with a clan and slot 1 without. Length leaves both bars as they are.
void ClanPopupController::SetBottomHud() {
  const bool clan = ClanManager::myClan != nullptr;
  switch (currentView) {
    case ClanContentView::Create: return clan ? SelectClanSlot(0) : SelectNoClanSlot(1);
    case ClanContentView::Join: return SelectNoClanSlot(0);
    case ClanContentView::Members: return SelectClanSlot(1);
    case ClanContentView::Raids: return SelectClanSlot(2);
    case ClanContentView::Ranks: return clan ? SelectClanSlot(3) : SelectNoClanSlot(2);
    case ClanContentView::Upgrades: return SelectClanSlot(4);
    case ClanContentView::ClanWars: return SelectClanSlot(5);
    case ClanContentView::Length: return;
  }
}

// The two bars mark differently: here each button swaps between two sprites, while SelectClanSlot
// enables the sprite of one slot and disables the rest.
void ClanPopupController::SelectNoClanSlot(size_t slot) {
  for (size_t i = 0; i < bottomHudNoClan.size(); ++i)
    if (::Engine::Sprite* sprite = bottomHudNoClan[i].Get()) sprite->SetSprite(i == slot ? kSelectedSprite : kUnselectedSprite);
}

void ClanPopupController::SelectClanSlot(size_t slot) {
  for (size_t i = 0; i < bottomHudClan.size(); ++i)
    if (::Engine::Sprite* sprite = bottomHudClan[i].Get()) sprite->SetEnabled(i == slot);
}

// ---- locked buttons --------------------------------------------------------------------

void ClanPopupController::SetButtons() {
  SharedManager* state = SharedManager::Instance();
  // The power is cut to a whole number before it is compared.
  const int32_t power = state ? BalanceMath::Trunc(state->MyTeamPower()) : 0;
  // Reaching the requirement is enough: if it were 2000, a power of 2000 opens raids, while 1999.9
  // is cut to 1999 and stays locked. Without a SharedManager the power counts as 0.
  const bool raidsOpen = power >= Tuning::Read(Tuning::Clans::CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER);
  SetShown(buttonRaidsLocked, !raidsOpen);
  SetShown(buttonRaids, raidsOpen);

  const RequestManager::TwoPhaseClanWarsInfo* info = RequestManager::GetTwoPhaseClanWarsInfo();
  const OPLUX::Clan* clan = ClanManager::myClan.get();
  // Clan wars can open only with the two-phase info present, a clan, and the realm not switched
  // off. Then the clan's donation sum must reach the threshold; equality opens them.
  if (info && clan && !ClanWarsOffForRealm()) {
    const bool open = ClanUtils::GetClanDonationsSum(*clan) >= info->donationsThreshold;
    SetShown(buttonClanWarsLocked, !open);
    SetShown(buttonClanWars, open);
    // The caption gives the clan level worked out from the threshold, not the raw donation sum.
    if (auto* caption = clanWarsLockedLabel.Get())
      caption->SetText("ID_CLAN_DONATIONS_REQUIRED_X", std::to_string(ClanUtils::GetClanLevel(info->donationsThreshold)));
    return;
  }
  // ButtonClanWarsLocked tests the same three conditions, so the caption and the toast agree;
  // change both together.
  SetShown(buttonClanWarsLocked, true);
  SetShown(buttonClanWars, false);
  if (auto* caption = clanWarsLockedLabel.Get()) caption->SetText("ID_COMING_SOON");
}

void ClanPopupController::ButtonRaidsLocked() {
  ::Orvandel::Log::Info("Clan screen: raids locked");
  ClanJoining::Toast("ID_TEAM_POWER_TOO_LOW");
}

void ClanPopupController::ButtonClanWarsLocked() {
  ::Orvandel::Log::Info("Clan screen: clan wars locked");
  const bool comingSoon = ClanWarsOffForRealm() || !ClanManager::myClan || !RequestManager::GetTwoPhaseClanWarsInfo();
  ClanJoining::Toast(comingSoon ? "ID_COMING_SOON" : "ID_TEAM_DONATIONS_TOO_LOW");
}

// ---- join bonus and clan-wars mark -----------------------------------------------------

void ClanPopupController::SetBribe() {
  const bool offered = RequestManager::isActiveBribe();
  SetShown(joinLabel, !offered);
  SetShown(bribeContainer, offered);
  if (!offered) return;
  auto* label = bribeLabelTextClans.Get();
  if (!label) return;
  label->SetParameter(0, std::to_string(Tuning::Read(Tuning::Clans::JOIN_TO_CLAN_BRIBE)));
  if (auto* placer = label->GetGameObject()->GetComponent<UIObjectPositionToTextMesh>())
    placer->SetSpritePosition(false, true);
}

// The mark tells the player that something is left to do, and the week's parity decides what:
// placing entries in odd weeks, fighting in even ones. It stays hidden until both the info and the
// battleground are there.
void ClanPopupController::SetClanWarsIndicator() {
  const RequestManager::TwoPhaseClanWarsInfo* info = RequestManager::GetTwoPhaseClanWarsInfo();
  const OPLUX::GetClanBattlegroundArgs* battleground = ClanManager::getClanBattlegroundArgs.get();
  if (!info || !battleground) {
    SetShown(clanWarsIndicator, false);
    return;
  }
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  int32_t placed = 0;
  int32_t unfought = 0;
  for (const auto& [line, entries] : battleground->linesInfo)
    for (const OPLUX::LineInfo& entry : entries) {
      if (entry.playerId != me) continue;
      ++placed;
      if (entry.fought == 0) ++unfought;
    }
  bool shown = false;
  if (info->week % 2 == 1) {
    // The goal is three entries, or fewer when fewer classes are available: with 2 classes min(3,
    // 2) is 2, so one placed entry still shows the mark and two clear it.
    const int32_t classes = static_cast<int32_t>(CharactersManager::GetAvailableClasses(false).size());
    shown = placed < std::min(3, classes);
  } else {
    shown = unfought > 0;
  }
  SetShown(clanWarsIndicator, shown);
}

// ---- clan changes ----------------------------------------------------------------------

bool ClanPopupController::BarVisible(bool clanBar) const {
  const ClanPopupTweens* tweens = tweensController.Get();
  if (!tweens) return false;
  const auto& bar = clanBar ? tweens->containerDownSide_Clan : tweens->containerDownSide_NoClan;
  return bar && bar->GetGameObject()->ActiveSelf();
}

// A gained or lost clan is recognised by the wrong bar being active: the no-clan bar with a clan,
// or the clan bar without one. That routes again through SetupFinished. With the clan bar rightly
// active only the locked buttons are refreshed. Before the entrance neither bar is active, so an
// early update does nothing.
void ClanPopupController::Refresh() {
  const bool clan = ClanManager::myClan != nullptr;
  if ((!clan && BarVisible(true)) || (clan && BarVisible(false))) {
    SetupFinished();
    return;
  }
  if (clan && BarVisible(true)) SetButtons();
}

void ClanPopupController::RefreshIndicators() { SetClanWarsIndicator(); }

// Null both when the Raids handle is empty and when the view there is of another type.
ClanViewRaidsController* ClanPopupController::GetRaidsView() {
  return dynamic_cast<ClanViewRaidsController*>(ViewOf(ClanContentView::Raids));
}

// ---- closing ---------------------------------------------------------------------------

void ClanPopupController::InitiateHidePopup() {
  // A press while the back button is locked is dropped, not queued; this holds for the close
  // button too, which lands here as well.
  if (VARNBackButtonManager::IsLockedNow()) return;
  ClanPopupTweens* tweens = tweensController.Get();
  // Without tweens there is no animation whose end would call HidePopup, so it is called directly.
  if (!tweens) {
    HidePopup();
    return;
  }
  // The view and the screen leave side by side in separate runs; the end of the screen's run is
  // what calls HidePopup.
  tweens->TweenScreen(ClanContentView::Length, Callback(&ClanPopupTweens::LockClanButtons));
  SharedManagerNeighbours::PlayOneShot.IfPresent("ShowPopup");
  tweens->TweenScreen(ClanPopupTweens::EnumTweenDirection::Out);
}

void ClanPopupController::HidePopup() {
  ::Orvandel::Log::Info("Clan screen: closed");
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  // The unlock is handed to the hub's entrance. It is a static function, so it needs neither this
  // controller nor its tweens to be alive by then.
  if (MainMenuTweens* hub = MainMenuTweens::Instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In,
                     MainMenuTweens::Callback(&ClanPopupTweens::UnlockClanButtons));
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(false, 0);
}

}  // namespace Quenthal
