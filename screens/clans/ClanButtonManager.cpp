/*
 * Runs the hub's clan button: it shows one of three looks, fills in the clan's numbers and opens
 * the clan screen on a tap. SetButtonState records the state before it fills the labels, because
 * SetTeamPower picks its label by that state. OnClick reads the same state and refuses to open
 * while the clan is loading.
 */
#include "screens/clans/ClanButtonManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "core/logging/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kClansLockedKey = "ID_TUTORIAL_CLANS_LOCKED";

template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->SetActive(shown);
}

// A free function, so it can serve both as the tween's callback and as a direct call.
void OpenClanScreen() {
  ::Orvandel::Log::Info("Hub: clans");
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowClanPopup();
}

}  // namespace

void ClanButtonManager::OnEnable() {
  if (auto* item = button.Get()) item->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &ClanButtonManager::OnClick));
}

void ClanButtonManager::OnDisable() {
  // Removal builds the delegate anew, so it must name the same object and method as the one added
  // in OnEnable.
  if (auto* item = button.Get()) item->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &ClanButtonManager::OnClick));
}

void ClanButtonManager::SetButtonState(ClanButtonState state) {
  switch (state) {
    case ClanButtonState::NoClan:
      currentState = state;
      SetTeamPower();
      SetShown(NoClan, true);
      SetShown(Clan, false);
      SetShown(Loading, false);
      // The padlock is refreshed only in this look, and shows while clans are not yet available.
      SetShown(spriteTutorialPadlock, !ClanManager::IsClanAvailable());
      return;
    case ClanButtonState::Clan:
      currentState = state;
      // If the clan data is absent, the Clan look still appears, with the member and level parts
      // left as they were.
      if (ClanManager::myClan) SetMembersLevelAndOnlineStatus(*ClanManager::myClan);
      SetTeamPower();
      SetShown(NoClan, false);
      SetShown(Clan, true);
      SetShown(Loading, false);
      return;
    default:
      // Any other value is stored as Loading, not as passed, so the loading test in OnClick covers
      // it too.
      currentState = ClanButtonState::Loading;
      SetShown(NoClan, false);
      SetShown(Clan, false);
      SetShown(Loading, true);
      return;
  }
}

void ClanButtonManager::SetTeamPower() {
  // The loading look has no team power label to fill.
  if (currentState != ClanButtonState::NoClan && currentState != ClanButtonState::Clan) return;
  SharedManager* state = SharedManager::Instance();
  Label* label = (currentState == ClanButtonState::Clan ? myTeamPowerLabel : myTeamPowerLabel_NoClan).Get();
  if (!label || !state) return;
  label->SetText("ID_TEAM_POWER", ::Engine::FormatNumber(state->MyTeamPower(), "N0"));
}

void ClanButtonManager::SetMembersLevelAndOnlineStatus(const OPLUX::Clan& clan) {
  // The level is derived from the donations, and the level bar below needs both.
  const int64_t donations = ClanUtils::GetClanDonationsSum(clan);
  const int32_t level = ClanUtils::GetClanLevel(donations);
  const int32_t limit = ClanUtils::MaxClanMembersAmount();
  if (auto* label = onlineAmountLabel.Get())
    label->SetText("ID_CLAN_ONLINE", std::to_string(clan.OnlineMembers()), std::to_string(clan.MembersCount));
  if (auto* label = membersAmountLabel.Get())
    label->SetTextDirectly("{0}/{1}", std::to_string(clan.MembersCount), std::to_string(limit));
  if (auto* label = levelLabel.Get()) label->SetTextDirectly(std::to_string(level));
  // A limit of 0 gives an empty bar instead of a division by zero.
  if (auto* bar = membersProgressBar.Get())
    bar->SetValue(limit > 0 ? static_cast<float>(clan.MembersCount) / static_cast<float>(limit) : 0.0f);
  if (auto* bar = levelProgressBar.Get()) {
    // R(L) is where level L ends, so level L runs from R(L - 1) to R(L).
    const int64_t start = ClanUtils::GetDonationRequiredOnClanLevel(level - 1);
    const int64_t end = ClanUtils::GetDonationRequiredOnClanLevel(level);
    // If the level runs from 100 to 300 and the donations are 150, the bar stands at 50 / 200 =
    // 0.25. A level whose end does not exceed its start gives 0, which also avoids dividing by
    // zero.
    bar->SetValue(end > start ? static_cast<float>(donations - start) / static_cast<float>(end - start) : 0.0f);
  }
  if (auto* label = name.Get()) {
    // Other players choose clan names: any tags in one are shown as typed.
    if (::Engine::TextMesh* mesh = label->TextMesh()) mesh->SetRichText(false);
    label->SetTextDirectly(clan.ClanName);
  }
}

void ClanButtonManager::OnClick() {
  // The checks run in order and the first that fails ends the tap; nothing in the hub moves until
  // all have passed.
  if (VARNBackButtonManager::IsLockedNow()) {
    ::Orvandel::Log::Error("BUTTON IS LOCKED");
    return;
  }
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  // The player gets the mentor's explanation instead of the screen.
  if (!ClanManager::IsClanAvailable()) {
    if (MentorController* mentor = MentorController::Instance())
      mentor->Show(VARNPopupManager::Localized(kClansLockedKey), kClansLockedKey, EnumMentorSide::Left,
                   EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, true);
    return;
  }
  // OnClick is handed over as the follow-up, so a resumed tap goes through every check again from
  // the top.
  if (ClansViewManager::AskGuestNameFirst(::Engine::Delegate<void()>::Bind(this, &ClanButtonManager::OnClick))) return;
  // A clan popup that already exists must not be opened a second time.
  if (ClanPopupController::Instance()) return;
  if (currentState == ClanButtonState::Loading) return;
  ClanManager* clans = ClanManager::Instance();
  // Comes before the tweens start, so the lock is requested ahead of the transition.
  if (clans) clans->LockButtons();
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(true, -1);
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden);
  // With the hub's tweens present, the screen opens through the callback given to the outgoing
  // tween; without them it opens at once.
  if (MainMenuTweens* hub = MainMenuTweens::Instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::Out, MainMenuTweens::Callback(&OpenClanScreen));
  else
    OpenClanScreen();
  // Asks for the clan again only when a refresh is flagged, after the opening has been started.
  if (clans && clans->clanRefresh) clans->GetMyClan();
}

void ClanButtonManager::SetBadge(const std::string& text) {
  // No chooser is passed, so the badge is drawn without its button look and its clicks do nothing.
  if (ClanBadgeEntryController* widget = badge.Get()) widget->Setup(std::string_view(text));
}

}  // namespace Quenthal
