/*
 * Keeps the hub screen in step with the game: it ties button clicks and static events to its
 * methods while the hub is enabled, and refreshes badges, the holiday count-down and the event
 * icon from the managers that hold the data. Start does the work wanted once per hub, such as the
 * decorations, while OnEnable repeats what is needed on every return to it. BindHandlers serves
 * both OnEnable and OnDisable, so the two sides work from one list. The badge methods keep no
 * count of their own: they take or look up the current value and show or hide a container, so they
 * can be called again whenever that value may have changed.
 */
#include "screens/hub/MainMenuController.h"

// The controller's life cycle, its badges and indicators, the holiday
// button with its count-down and decorations, and the event icon. The click
// handlers and their routes are in MainMenuControllerRoutes.cpp.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/MenuHero.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"
#include "net/social/MatchmakingManagerKVR.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using PMBindings::PM_RemoteParameters;
namespace Tuning = PMBindings::Tuning;
using Label = MainMenuController::Label;
using Object = MainMenuController::Object;

constexpr const char* kHolidayBundle = "menu_christmas";
// The holiday bundle's assets name templates of this folder only.
constexpr const char* kHolidayTemplatesFolder = "Prefabs/Holidays/";
// SetEventIcon switches between these two sprite names; the first is used on day 1 of the event
// league.
constexpr const char* kEventIconOn = "EVENT-ICON";
constexpr const char* kEventIconOff = "EVENT-ICON-off";
constexpr const char* kNotice = "!";

// A badge: its container shown or hidden, the label given `text` when shown.
void SetBadge(const Object& container, const Label& label, bool shown, const std::string& text) {
  ::Engine::SetActive(container, shown);
  // A hidden badge keeps its old text, which does no harm because showing it again always passes
  // through the line below.
  if (!shown) return;
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

// One copy of the bundle object the asset names, under `parent` at its
// origin and scale one; nothing for a missing parent or object.
void Decorate(const ::Engine::ContentBundle& bundle, const char* asset, ::Engine::Transform* parent) {
  if (!parent) return;
  // The asset name is first turned into a template path limited to the holiday folder; without a
  // path nothing is created.
  const std::optional<std::string> path = ::Engine::BundledTemplatePath(bundle, asset, kHolidayTemplatesFolder);
  if (!path) return;
  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*path, parent);
  if (!copy) return;
  // Set after the copy has its parent, so that it sits exactly on the container whatever offset or
  // size the template carries.
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace

MainMenuController::MainMenuController() = default;

MainMenuController::~MainMenuController() = default;

// ---- Life cycle ----------------------------------------------------------------------------

void MainMenuController::Awake() {
  // Looked up once here and kept, since SetHolidayTimer needs it at every change of the
  // count-down.
  if (auto* label = labelHolidaysTime.Get())
    labelHolidaysTimePosToTm = label->GetGameObject()->GetComponent<UIObjectPositionToTextMesh>();
}

void MainMenuController::Start() {
  // Search, friend fight and status are all put back, so a player who reaches the hub from an
  // unfinished search is no longer waiting for an opponent and counts as active.
  Zuli2Social::MatchmakingManagerKVR::CancelMatchmaking();
  Zuli2Matchmaking::isVsFriend = false;
  Zuli2Matchmaking::SetStatus(UserStatus::Active);
  if (UIBackgroundLight* light = UIBackgroundLight::instance()) light->StartAmbientLight();
  if (PM_RemoteParameters::CHRISTMAS_MENU()) SetChristmasMenu();
  SharedManager::CallPMInjection();
}

void MainMenuController::OnEnable() {
  // Bound before anything is refreshed, so a change announced during the steps below already
  // reaches the hub.
  BindHandlers(true);
  if (HolidaysManager* holidays = HolidaysManager::instance()) {
    // The manager is initialised before its remaining seconds are read for the label.
    holidays->Init();
    SetHolidayTimer();
  }
  // Back from a real-time fight, whatever it left locked.
  if (GameManager::IsRealTimePvP())
    if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->ForceUnlock();
  // Must stay below the IsRealTimePvP question above, which concerns the mode the player comes
  // back from; from here on the hub counts as single player.
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  // This only switches the button off. With the parameter on, the button keeps the state it had.
  if (!PM_RemoteParameters::SPECIAL_EVENTS_ENABLED())
    if (::Engine::UIItem* button = buttonSpecialEvents.Get()) button->GetGameObject()->SetActive(false);
  GameManager::IsMatchmakingGame = false;
  GameManager::IsBigEvent = false;
  // The client may have been initialised before the handlers were bound, in which case its event
  // will not come again; this direct call covers that.
  SetEventIcon();
}

void MainMenuController::OnDisable() { BindHandlers(false); }

// Gives up the singleton's slot, then has the mentor, if there is one, destroy its skeleton
// together with the hub.
void MainMenuController::OnDestroy() {
  ReleaseInstance();
  if (MentorController* mentor = MentorController::Instance()) mentor->DestroyMentorSkeleton();
}

// The player counts as busy while the app is in the background and as active again on return, the
// same status Start sets.
void MainMenuController::OnApplicationPause(bool paused) {
  OPLUX::Client::SetStatus(paused ? UserStatus::Busy : UserStatus::Active);
}

// Removes each handler before adding it, so binding twice still leaves one call per click. The
// delegates are built anew on each run, so removal relies on two delegates with the same object
// and method being equal.
void MainMenuController::BindHandlers(bool bind) {
  using Method = void (MainMenuController::*)();
  // The handles are resolved on each call, so a button missing from the scene gives a null entry,
  // which the loop skips.
  const std::pair<::Engine::UIItem*, Method> buttons[] = {
      {editCharacter1.Get(), &MainMenuController::EditCharacter0},
      {editCharacter2.Get(), &MainMenuController::EditCharacter1},
      {editCharacter3.Get(), &MainMenuController::EditCharacter2},
      {buttonChoseCharacter2.Get(), &MainMenuController::ChoseCharacter2},
      {buttonChoseCharacter3.Get(), &MainMenuController::ChoseCharacter3},
      {buttonShop.Get(), &MainMenuController::OnClickShop},
      {buttonSpecialOffer.Get(), &MainMenuController::OnClickSpecialOffer},
      {buttonSkins.Get(), &MainMenuController::OnClickSkins},
      {buttonSkills.Get(), &MainMenuController::OnClickSkills},
      {buttonSpecialEvents.Get(), &MainMenuController::OnClickSpecialEvents},
      {buttonEvent.Get(), &MainMenuController::OnClickEvent},
      {buttonMissions.Get(), &MainMenuController::OnClickMissions},
      {buttonWheelOfFortune.Get(), &MainMenuController::OnClickWheelOfFortune},
      {buttonArenaBattle.Get(), &MainMenuController::OnClickArenaBattle},
      {buttonQuickmatch.Get(), &MainMenuController::OnClickQuickmatch},
      {buttonHeroValley.Get(), &MainMenuController::OnClickHeroValley},
      {buttonHolidayEvent.Get(), &MainMenuController::OnClickHoliday},
  };
  // Adding a button to the table means raising this number too, or the build stops. It checks the
  // number of entries, not that a button is paired with the right method.
  static_assert(std::size(buttons) == 17, "every hub button has its handler");
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const ::Engine::Delegate<void()> handler = ::Engine::Delegate<void()>::Bind(this, method);
    button->OnClick.Remove(handler);
    if (bind) button->OnClick.Add(handler);
  }
  // Static events: removed again whenever the hub goes, so a later run's
  // events never reach this one.
  const ::Engine::Delegate<void()> timer = ::Engine::Delegate<void()>::Bind(this, &MainMenuController::SetHolidayTimer);
  // One delegate serves two events: the end of a league day changes which icon is due, and the
  // client's initialisation may make the league data ready.
  const ::Engine::Delegate<void()> icon = ::Engine::Delegate<void()>::Bind(this, &MainMenuController::SetEventIcon);
  HolidaysManager::OnTimeToNextDayChange.Remove(timer);
  OPLUX::MultiplayerState::EventLeagueDayEnded.Remove(icon);
  OPLUX::Client::Initialized.Remove(icon);
  // Everything has been removed by this point, so unbinding ends here.
  if (!bind) return;
  HolidaysManager::OnTimeToNextDayChange.Add(timer);
  OPLUX::MultiplayerState::EventLeagueDayEnded.Add(icon);
  OPLUX::Client::Initialized.Add(icon);
}

// ---- Hero figures ----------------------------------------------------------------------------

UIMenuCharacterFeedback* MainMenuController::Badge(int32_t slot) const {
  // Slot numbers start at 0 while the button names start at 1: slot 0 is editCharacter1. A slot
  // outside 0 to 2, a missing button or a button without the component all give null, which
  // callers must check.
  const Button* figures[] = {&editCharacter1, &editCharacter2, &editCharacter3};
  if (slot < 0 || slot > 2) return nullptr;
  ::Engine::UIItem* figure = figures[slot]->Get();
  return figure ? figure->GetGameObject()->GetComponent<UIMenuCharacterFeedback>() : nullptr;
}

void MainMenuController::EnableCharacterButtons() {
  for (const Button* figure : {&editCharacter1, &editCharacter2, &editCharacter3})
    if (::Engine::UIItem* button = figure->Get()) button->SetEnabled(true);
  // The click mark is cleared as well as the button enabled, so a figure clicked before does not
  // stay marked as clicked.
  for (int32_t slot = 0; slot < 3; ++slot)
    if (UIMenuCharacterFeedback* badge = Badge(slot)) badge->isClicked = false;
}

// Leaves the badges' isClicked as it is; EnableCharacterButtons resets it.
void MainMenuController::DisableCharacterButtons() {
  for (const Button* figure : {&editCharacter1, &editCharacter2, &editCharacter3})
    if (::Engine::UIItem* button = figure->Get()) button->SetEnabled(false);
}

void MainMenuController::ShowCharacterNewItemBadges() {
  // Every count first, then every badge.
  for (int32_t slot = 0; slot < 3; ++slot)
    if (UIMenuCharacterFeedback* badge = Badge(slot)) badge->SetReadyForUpgradeItemsAmount();
  for (int32_t slot = 0; slot < 3; ++slot)
    if (UIMenuCharacterFeedback* badge = Badge(slot)) badge->ShowReadyForUpgradeItemsBadge();
}

void MainMenuController::HideCharacterNewItemBadges() {
  for (int32_t slot = 0; slot < 3; ++slot)
    if (UIMenuCharacterFeedback* badge = Badge(slot)) badge->HideNewItemsBadge();
}

// Gives each figure's badge its hero's rank by power, counted from 1 for the weakest. With powers
// of 300 for WeaponShield, 120 for Archer and 200 for Mage, the sorted order is Archer, Mage,
// WeaponShield, and slots 0, 1 and 2 receive 3, 1 and 2.
void MainMenuController::SetCharactersOrder() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // Borrowed pointers into the shared state's heroes, used only within this call. Empty views are
  // left out, so the ranks run without gaps.
  std::vector<const IMenuHero*> heroes;
  for (const MenuHeroView& view : shared->PlayerUI)
    if (const IMenuHero* hero = view.Get()) heroes.push_back(hero);
  // The stable sort keeps heroes of equal power in their PlayerUI order, so ranks do not swap
  // between calls.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const IMenuHero* a, const IMenuHero* b) { return a->HeroPower() < b->HeroPower(); });
  // Ties each slot to a fixed class; this order must match the figures behind editCharacter1 to
  // editCharacter3.
  const EnumClass classes[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
  for (int32_t slot = 0; slot < 3; ++slot) {
    UIMenuCharacterFeedback* badge = Badge(slot);
    if (!badge) continue;
    // A class with no hero leaves its badge unchanged. The loop does not stop at a match, so with
    // two heroes of one class the stronger one's rank stays.
    for (size_t rank = 0; rank < heroes.size(); ++rank)
      if (heroes[rank]->HeroClass() == classes[slot]) badge->SetCharacterOrder(static_cast<int32_t>(rank) + 1);
  }
}

// ---- Badges and indicators -------------------------------------------------------------------

void MainMenuController::SetRemainingSkillPoints(int32_t count) {
  // Zero or a negative count hides the badge; 3 shows it with the text "3".
  SetBadge(containerSkillsIndicator, labelSkillsIndicator, count >= 1, std::to_string(count));
}

void MainMenuController::SetSpecialEventContainerTickets(bool ticketsReady) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  // Without a tutorial manager the events count as not locked, so ready tickets alone decide.
  const bool locked = tutorial && tutorial->currentTutorialSpecialEvents == EnumTutorialSpecialEvents::Locked;
  SetBadge(containerSpecialEventsIndicator, labelSpecialEventsIndicator, ticketsReady && !locked, kNotice);
}

void MainMenuController::SetMissionsNotification(bool claimAvailable) {
  SetBadge(containerMissionsIndicator, labelMissionsIndicator, claimAvailable, kNotice);
}

void MainMenuController::SetWheelOfFortuneNotification() {
  const WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  // Without a wheel manager the badge is hidden; otherwise one free spin is enough to show it.
  SetBadge(containerWheelOfFortuneIndicator, labelWheelOfFortuneIndicator, wheel && wheel->freeDiamondSpin() >= 1,
           kNotice);
}

void MainMenuController::CheckPVPIndicator(bool refreshTimer) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  // Without a tutorial manager the quick fight counts as finished. While that step is still open,
  // the mark stays hidden even if a league has ended.
  const bool quickFightDone =
      !tutorial || tutorial->currentTutorialQuickFightStep == EnumTutorialQuickFightStep::Finished;
  const bool leagueEnded = VARNSaveLoadManager::Instance().GetBool(UIButtonPvp::EndLeagueKey, false);
  ::Engine::SetActive(containerPvpChangeIndicator, leagueEnded && quickFightDone);
  // A caller that only wants the mark updated passes false and leaves the button's timer alone.
  if (!refreshTimer) return;
  if (UIButtonPvp* pvp = uiButtonPvp.Get()) pvp->StartTimer();
}

void MainMenuController::CheckModesMapIndicator() {
  // This check and the next are lambdas so that they run only when the ones before them in the
  // final condition were false; one available reward is enough to show the mark.
  const auto towerRewards = [] {
    return SurvivalTowerManager::Instance()->dailyRewardsReadyForCollect() == 1 &&
           StoryManager::LastPassedLevelMain_ForRewards() >=
               PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER();
  };
  const auto bossReward = [] {
    const SharedManager* shared = SharedManager::Instance();
    return shared && shared->worldBossData.IsRewardAvailable();
  };
  ::Engine::SetActive(containerModesMapIndicator, ModesMapPopupController::IsRewardAvailable("highscore_colosseum") ||
                                            ModesMapPopupController::IsRewardAvailable("highscore") ||
                                            towerRewards() || bossReward());
}

// The label concerned is the one for new skins. The stored value defaults to 1, so a player
// without the entry sees no label; only a stored 0 shows it.
void MainMenuController::CheckSkillsNewIndicator() {
  ::Engine::SetActive(labelSkinsNew, VARNSaveLoadManager::Instance().GetInt("NewSkinsVisited", 1) == 0);
}

void MainMenuController::RefreshPvPButton() {
  if (::Engine::UIItem* button = buttonQuickmatch.Get()) button->GetGameObject()->SetActive(true);
}

// ---- Holiday button and decorations ----------------------------------------------------------

void MainMenuController::SetHolidaysButton() {
  // Particles and timer are opposites: an active button sparkles without a count-down, an inactive
  // one is half grey (0.5) and shows the time left.
  const bool active = HolidaysManager::holidayButtonIsActive();
  ::Engine::SetActive(containerButtonHolidayParticles, active);
  ::Engine::SetActive(containerHolidaysTimer, !active);
  if (SpriteGrayscale* grey = grayscaleButtonHoliday.Get()) grey->SetGrayscaleAmount(active ? 0.0f : 0.5f);
}

void MainMenuController::SetHolidayTimer() {
  ::Orvandel::Localization::TextMeshOutline* label = labelHolidaysTime.Get();
  // A label that is not visible is not worth formatting. OnEnable calls this method again, so the
  // text is brought up to date when the hub returns.
  if (!label || !label->GetGameObject()->ActiveInHierarchy()) return;
  const HolidaysManager* holidays = HolidaysManager::instance();
  // A missing manager counts as 0 seconds and so takes the same path as a finished count-down: the
  // button's state is checked again and the label keeps its text.
  const int32_t seconds = holidays ? holidays->timeToNextDayInSeconds : 0;
  if (seconds < 1) {
    SetHolidaysButton();
    return;
  }
  // Whole parts of the span: 2 days 23 hours is 71 hours, not 3 days.
  const ::Engine::TimeSpan left = ::Engine::TimeSpan::FromSeconds(seconds);
  // The casts cut off the fraction. For 255600 seconds days is 2 and hours is 71, so the text is
  // "71h 00m"; from 259200 seconds on it is "3d".
  const int32_t days = static_cast<int32_t>(left.TotalDays());
  const int32_t hours = static_cast<int32_t>(left.TotalHours());
  std::string text;
  // The two largest useful units are shown, the second padded to two digits: 3725 seconds give "1h
  // 02m", 125 give "2m 05s" and 45 give "45s".
  if (days >= 3) text = ::Engine::Format("{0:0}d", days);
  else if (hours >= 1) text = ::Engine::Format("{0:0}h {1:00}m", hours, left.Minutes());
  else if (left.Minutes() >= 1) text = ::Engine::Format("{0:0}m {1:00}s", left.Minutes(), left.Seconds());
  else text = ::Engine::Format("{0:0}s", left.Seconds());
  label->SetTextDirectly(text);
  // Comes after the new text, so the clock is placed for the text now shown and not for the
  // previous one.
  if (UIObjectPositionToTextMesh* clock = labelHolidaysTimePosToTm.Get()) clock->SetSpritePosition(false, false);
}

// Each call adds new copies and removes none, so it belongs in Start and not in OnEnable, which
// runs on every return to the hub.
void MainMenuController::SetChristmasMenu() {
  auto* assets = SharedManager::AssetsManager();
  // Without the bundle the hub simply stays undecorated.
  if (!assets || !assets->AssetBundleExist(kHolidayBundle)) return;
  const auto bundle = assets->GetAssetBundleForID(kHolidayBundle);
  if (!bundle) return;
  Decorate(*bundle, "ChristmasMenu", additionalBackgroundContainer.Get());
  // Each container in the two lists gets a copy of its own; empty entries are skipped by Decorate.
  for (const auto& parent : ornamentation1Container) Decorate(*bundle, "Ornamentation1", parent.Get());
  for (const auto& parent : ornamentation2Container) Decorate(*bundle, "Ornamentation2", parent.Get());
}

// ---- Event icon --------------------------------------------------------------------------------

void MainMenuController::SetEventIcon() {
  using OPLUX::MultiplayerState;
  // The league config is read further down, so it must exist first. Leaving early keeps the
  // present icon, and the bound events call this method again later.
  if (!MultiplayerState::isInitialized || !MultiplayerState::EventLeagueConfig) return;
  // Below the required story level the icon is left as it is, neither switched on nor off.
  if (StoryManager::LastPassedLevelMain_ForRewards() < Tuning::Read(Tuning::Progression::NEW_EVENT_LEVEL)) return;
  if (::Engine::Sprite* icon = buttonEventIcon.Get())
    icon->SetSprite(MultiplayerState::EventLeagueConfig->Day() == 1 ? kEventIconOn : kEventIconOff);
}

}  // namespace Quenthal
