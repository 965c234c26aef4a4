/*
 * Runs the popup that shows how the last league period ended, from working out the result to
 * opening the PvP screen after it. Setup compares the stored last league with the profile's
 * league, derives tier, progress and records, then starts the entrance; the close button appears
 * only when that has ended. Closing goes from InitiateHidePopup through the exit animation to
 * HidePopup, whose callback clears the saved flag and queues the PvP screen. The back key lock
 * taken at the first closing step is handed along this path, so the key is not free between the
 * two screens.
 */
#include "screens/league/PVPChangeTierPopupController.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "combat/records/SoundEffects.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "net/server/PlayerProfile.h"
#include "screens/hub/MainMenuController.h"
#include "screens/league/PVPChangeTierPopupTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// A league outside the shipped fifteen has no tier, so its look and effects
// would read outside their sets of seven: it is shown as the nearest league.
int32_t ShownLeague(int32_t league, const char* what) {
  // With 14 as the highest league, 15 is shown as 14 and -2 as 0; a valid league passes unchanged
  // and logs nothing.
  const int32_t shown = std::clamp(league, 0, PVPChangeTierPopupController::HighestLeague);
  if (shown != league)
    ::Orvandel::Log::Error(std::string("The ") + what + " " + std::to_string(league) + " is no league; shown as " +
                           std::to_string(shown) + ".");
  return shown;
}

using Action = ::Engine::Delegate<void()>;

// Gives null when there is no configuration or the id is outside it, so callers must check before
// reading a name.
const OPLUX::LeagueConfig::League* LeagueOf(int32_t id) {
  const auto config = OPLUX::LeagueCalculator::Config();
  if (!config || id < 0 || id >= static_cast<int32_t>(config->leagues.size())) return nullptr;
  // The configuration is kept for the run, so its leagues outlive the call.
  return &config->leagues[static_cast<size_t>(id)];
}

// Before the core is initialized, or without a locale service, the key itself is returned as the
// text.
std::string Localized(const std::string& key) {
  auto* locale = ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::Locale() : nullptr;
  return locale ? locale->GetString(key) : key;
}

}  // namespace

// Handles already set by the template are kept; only empty ones are looked up on the same object.
void PVPChangeTierPopupController::Awake() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (!tweensController) tweensController = GetComponent<PVPChangeTierPopupTweens>();
}

// A popup destroyed in the middle of its exit would otherwise leave the back key locked, as
// HidePopup would not come to take the token over.
void PVPChangeTierPopupController::OnDestroy() {
  entry_.Kill();
  if (closeLock_.IsHeld()) closeLock_.Release();
}

void PVPChangeTierPopupController::Bind(bool bind) {
  using Method = void (PVPChangeTierPopupController::*)();
  // One table serves both binding and unbinding, so a button added here is handled in both
  // directions.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonHidePopup, &PVPChangeTierPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void PVPChangeTierPopupController::OnEnable() { Bind(true); }
void PVPChangeTierPopupController::OnDisable() { Bind(false); }

void PVPChangeTierPopupController::Setup(int32_t position, int32_t players, int32_t newScore) {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  positionInLeague = position;
  playersInLeague = players;
  score = newScore;
  // The back action is registered later, through SetupBack, when the popup runs this hook.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PVPChangeTierPopupController::SetupBack);
  if (auto* button = buttonHidePopup.Get()) button->GetGameObject()->SetActive(false);
  // This has to come before the log line below, which reads the result and the league it sets.
  SetupLeagueInformations(position, players, newScore);
  SharedManager::SetbestLeague(OPLUX::PlayerProfile::league());
  ::Orvandel::Log::Info("League result: " + std::string(currentLeagueResult == LeagueResult::Promotion    ? "promotion"
                                                        : currentLeagueResult == LeagueResult::Relegation ? "relegation"
                                                                                                           : "stay") +
                        " from league " + std::to_string(currentLeague) + ", position " + std::to_string(position) +
                        " of " + std::to_string(players));

  // A repeated Setup stops the run of the earlier one before starting its own.
  entry_.Kill();
  isTweening = true;
  // The animation can outlast the popup, so its end goes through a handle and does nothing once
  // the popup is gone.
  const ::Engine::Handle<PVPChangeTierPopupController> self(this);
  auto entered = [self] {
    auto* screen = self.Get();
    if (!screen) return;
    screen->isTweening = false;
    if (auto* popup = screen->popupController.Get()) popup->ReleaseEntranceLocks();
    screen->EnableButtonHidePopup();
  };
  // With a tweens component the screen is prepared first and then animated; without one, a plain
  // run kept in entry_ leads to the same ending.
  if (auto* tweens = tweensController.Get()) {
    tweens->PrepareScreen();
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::In, Action(entered));
    return;
  }
  entry_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, entered);
}

// Names the league a result leads to, one step from currentLeague, which holds the last league and
// not the new one. From league 4, promotion names league 5, relegation league 3 and stay league 4.
// A step past either end finds no league and gives an empty name.
std::string PVPChangeTierPopupController::GetLeagueName(LeagueResult result) const {
  const int32_t league = result == LeagueResult::Relegation  ? currentLeague - 1
                         : result == LeagueResult::Promotion ? currentLeague + 1
                                                             : currentLeague;
  const auto* named = LeagueOf(league);
  return named ? Localized(named->LeagueNameLocaleKey) : std::string();
}

void PVPChangeTierPopupController::EnableButtonHidePopup() {
  if (auto* button = buttonHidePopup.Get()) button->GetGameObject()->SetActive(true);
}

// The back key gets the same handler as the close button, so both ways out pass the same lock
// check.
void PVPChangeTierPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Action::Bind(this, &PVPChangeTierPopupController::InitiateHidePopup));
}

void PVPChangeTierPopupController::InitiateHidePopup() {
  // The test must come before the lock is taken below. It also stops a second press during the
  // exit, because closeLock_ is then holding the key.
  if (VARNBackButtonManager::IsLockedNow()) {
    ::Orvandel::Log::Info("League result: close asked while the back key is locked; staying");
    return;
  }
  if (auto* button = buttonHidePopup.Get()) button->GetGameObject()->SetActive(false);
  closeLock_ = VARNBackButtonManager::Hold("popup ChangeTier: closing");
  ::Orvandel::Log::Info("League result: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // Any run still held in entry_ is stopped, so it does not continue alongside the exit.
  entry_.Kill();
  isTweening = true;
  const ::Engine::Handle<PVPChangeTierPopupController> self(this);
  auto left = [self] {
    if (auto* screen = self.Get()) {
      screen->isTweening = false;
      screen->HidePopup();
    }
  };
  if (auto* tweens = tweensController.Get()) {
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, Action(left));
    return;
  }
  entry_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::Out, left);
}

void PVPChangeTierPopupController::HidePopup() {
  // The closing lock lasts until the popup has hidden and the PvP screen is asked for.
  auto held = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  // The callback captures only the shared token and not the popup, so it does not depend on the
  // popup still existing when it runs. Sharing also lets the callback be copied while there is
  // still one lock.
  const Action hidden([held] {
    VARNSaveLoadManager::Instance().SetBool(EndLeagueKey, false);
    if (MainMenuController* hub = MainMenuController::Instance()) hub->CheckPVPIndicator(true);
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (!popups) {
      held->Release();
      return;
    }
    // Touch input stays off and the back key locked until the PvP screen's
    // entrance gives both back (or its request is dropped).
    ::Engine::LockToken inputOff = SharedManager::HoldUiInputOff("League result: PvP");
    ::Engine::LockToken level = VARNBackButtonManager::Hold("League result: PvP", true);
    // The closing lock is given back only after the new one is held, so there is no moment in
    // which the back key is free.
    held->Release();
    // Both callables capture locals by reference, so they rely on QueueHolding running them before
    // it returns. The nesting puts the one PvP request under both tokens.
    popups->QueueHolding(std::move(level), [&] {
      popups->QueueHolding(std::move(inputOff), [&] { popups->ShowPVPMainViewPopup(); });
    });
  });
  // Without a popup controller there is nothing to animate, and the callback runs at once so that
  // the PvP screen still follows.
  if (PopupController* popup = popupController.Get())
    popup->Hide(hidden, true, ::Engine::Ease::InBack, HideSeconds, false);
  else
    hidden.InvokeIfSet();
}

// Derives everything the popup shows from the three numbers of the period, the save and the
// profile. The order counts: currentLeague must be set before the tier is looked up, and the
// previous and current records before they are compared.
void PVPChangeTierPopupController::SetupLeagueInformations(int32_t position, int32_t players, int32_t newScore) {
  const int32_t now = ShownLeague(OPLUX::PlayerProfile::league(), "current league");
  // With no stored league the current one is the default, so the result is a stay. A stored 3
  // against a current 4 is a promotion, and 4 against 3 a relegation.
  int32_t last = ShownLeague(VARNSaveLoadManager::Instance().GetInt(LastTierKey, now), "stored last league");
  currentLeagueResult = last < now ? LeagueResult::Promotion : now < last ? LeagueResult::Relegation : LeagueResult::Stay;
  // The debug switch works once: it forces a relegation from league 3 and clears itself.
  if (debug) {
    currentLeagueResult = LeagueResult::Relegation;
    debug = false;
    last = 3;
  }
  currentLeague = last;
  // Position 0: the last league's standings never came. The bar shows the
  // last place and no best position is recorded.
  const bool placed = position >= 1;
  currentPosition = placed ? position : players;
  playersInLeague = players;
  // These fields keep the old records, because CheckForRecords may overwrite the stored ones.
  previousHighestPosition = SharedManager::previousHighestPosition();
  previousHighestPositionLeague = SharedManager::previousHighestPositionLeague();
  previousMostWins = SharedManager::previousMostWins();
  previousMostWinsLeague = SharedManager::previousMostWinsLeague();
  // Here 0 stands for no place and tells CheckForRecords to leave the stored position alone, while
  // currentPosition has already become the last place.
  currentHighestPosition = placed ? position : 0;
  currentHighestPositionLeague = last;
  currentMostWins = newScore;
  currentMostWinsLeague = last;
  TranslateLeagueToTier();
  // The first of 50 players gets 50/50 = 1, the 11th 40/50 = 0.8 and the last 1/50 = 0.02. An
  // empty league gives 0 instead of dividing by zero.
  leagueProgress =
      players > 0 ? static_cast<float>(players - currentPosition + 1) / static_cast<float>(players) : 0;
  CheckForRecords();
}

// Looks up the tier of the last league and whether one step up or down leaves that tier. League 5
// is the top of tier 3, so its promotion flag is set; league 6 is the bottom of tier 4, so its
// relegation flag is set.
void PVPChangeTierPopupController::TranslateLeagueToTier() {
  struct Tier {
    int32_t tier;
    bool relegationChange;
    bool promotionChange;
  };
  // Seven tiers of 1, 2, 3, 3, 3, 2 and 1 leagues; a flag marks a league at
  // the tier's edge on that side.
  static constexpr Tier tiers[HighestLeague + 1] = {
      {1, false, true}, {2, true, false}, {2, false, true},  {3, true, false}, {3, false, false},
      {3, false, true}, {4, true, false}, {4, false, false}, {4, false, true}, {5, true, false},
      {5, false, false}, {5, false, true}, {6, true, false}, {6, false, true}, {7, true, false}};
  // The table is indexed by league, so the range is checked first; an unknown league gets tier 0
  // and no tier change.
  const bool known = currentLeague >= 0 && currentLeague <= HighestLeague;
  const Tier tier = known ? tiers[currentLeague] : Tier{0, false, false};
  currentLeagueTier = tier.tier;
  relegationTierChange = tier.relegationChange;
  promotionTierChange = tier.promotionChange;
}

// Compares this period with the stored records, saves what is better and otherwise puts the stored
// values into the current fields for display. A lower position is better, and the league only
// decides between equal positions. With place 5 in league 3 stored, place 4 in league 2 is a
// record, place 5 in league 6 is one too, and place 5 in league 2 is not.
void PVPChangeTierPopupController::CheckForRecords() {
  isNewRecordHighestPosition = false;
  isNewRecordMostWins = false;
  if (currentHighestPosition < 1) {
    // No place this period: the shown best is the stored one.
    currentHighestPosition = SharedManager::previousHighestPosition();
    // A stored position of 0 means that none was recorded yet, so the first real place counts as a
    // record.
    currentHighestPositionLeague = SharedManager::previousHighestPositionLeague();
  } else if (currentHighestPosition < previousHighestPosition || previousHighestPosition == 0) {
    SharedManager::SetpreviousHighestPosition(currentHighestPosition);
    SharedManager::SetpreviousHighestPositionLeague(currentHighestPositionLeague);
    isNewRecordHighestPosition = currentHighestPosition >= 1;
  } else if (currentHighestPosition == previousHighestPosition &&
             currentHighestPositionLeague > previousHighestPositionLeague) {
    // The position is unchanged, so only its league is written.
    SharedManager::SetpreviousHighestPositionLeague(currentHighestPositionLeague);
    isNewRecordHighestPosition = currentHighestPosition >= 1;
  } else {
    currentHighestPosition = SharedManager::previousHighestPosition();
    currentHighestPositionLeague = SharedManager::previousHighestPositionLeague();
  }
  // Here more is better, and a tie again goes to the higher league. With 0 wins stored, 0 wins in
  // a higher league updates the league but is not announced, since a new record needs at least one
  // win.
  if (currentMostWins > previousMostWins) {
    SharedManager::SetpreviousMostWins(currentMostWins);
    SharedManager::SetpreviousMostWinsLeague(currentMostWinsLeague);
    isNewRecordMostWins = currentMostWins >= 1;
  } else if (currentMostWins == previousMostWins && currentMostWinsLeague > previousMostWinsLeague) {
    SharedManager::SetpreviousMostWinsLeague(currentMostWinsLeague);
    isNewRecordMostWins = currentMostWins >= 1;
  } else {
    currentMostWins = SharedManager::previousMostWins();
    currentMostWinsLeague = SharedManager::previousMostWinsLeague();
  }
}

}  // namespace Quenthal
