/*
 * Turns a tap on a hub button or hero figure into an opened screen, or into a hint or message when
 * a gate refuses it. A back-key level taken at the tap travels on as a token: through LeaveHub's
 * pending step, into the popup queue or straight to a map screen, and a token that is dropped
 * frees its level. LeaveHub hands the target to MainMenuTweens::TweenScreen as the callback of the
 * hub's exit, so the target opens after the main groups are gone. Tutorial steps, the save and
 * remote values decide the gates, and some accepted taps also end the lesson that pointed at the
 * button.
 */
#include "screens/hub/MainMenuController.h"

// The hub's click handlers: each button's gates in their order, then its
// target, reached by leaving the hub (the top bar set, the figures moved,
// the hub slid out) or opened over it. A route logs one line as it opens
// its target, or as the mentor says why it stays closed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/logging/Log.h"
#include "engine/core/RunWide.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/UIButtonPvp.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using PMBindings::PM_RemoteParameters;
namespace Tuning = PMBindings::Tuning;
using Highlight = UITutorialElementsManager::Slot;
using Elements = UITutorialElementsManager;
using Step = EnumTutorialFightAndInventoryStep;

// Shared by the level hints and the missions refusal as well, in spite of the quick-match ending;
// the quick-match refusal itself goes through ShowStepHint with its own tutorial step.
constexpr const char* kNotReadyKey = "ID_TUTORIALNOTREADYYET_QUICKMATCH";
constexpr const char* kLevelKey = "ID_LEVEL_LONG_X";
// The small resets run out after the fifteenth (StoryManager): the loop
// never needs more steps than that, whatever the remote values say.
constexpr int32_t kMostSmallResets = 15;

void Route(const std::string& what) { ::Orvandel::Log::Info("Hub: " + what); }

bool Locked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

// The handlers whose refusal is written down.
bool LockedLogged() {
  if (!Locked()) return false;
  ::Orvandel::Log::Error("BUTTON IS LOCKED");
  return true;
}

::Engine::LockToken TakeLock(const std::string& route) { return VARNBackButtonManager::Hold("Hub: " + route); }

// The level the gates compare with. CatchUpSmallResets uses it for the prestige switch, but reads
// LastPassedLevelMain for the resets themselves, so the two are not interchangeable.
int32_t UnlockLevel() { return StoryManager::LastPassedLevelMain_ForRewards(); }

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A track of the tutorial; `without` when there is no tutorial to follow.
template <class StepT>
StepT Track(TutorialTrack<StepT> TutorialManager::*track, StepT without) {
  // The callers pass Finished as the fallback, so a hub without a tutorial manager is not held
  // back by these tracks. It also means that a step other than Finished proves the manager exists,
  // which is why the handlers use their tutorial pointer unchecked after testing for such a step.
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<StepT>(tutorial->*track) : without;
}

void HideMentor() {
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
}

// Ends a lesson that points at a hero: the mentor goes, the figures leave their tutorial state and
// the highlights of the three hero buttons are switched off where active.
void HideMentorSequence() {
  HideMentor();
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->ResetFromTutorial();
  for (Highlight slot : {&UITutorialElementsManager::buttonCharacter1, &UITutorialElementsManager::buttonCharacter2,
                         &UITutorialElementsManager::buttonCharacter3})
    Elements::DeactivateIfActive(slot);
}

// The mentor says a text in the hub's usual way: on the left, in full, the
// bubble up, the background dimmed, a tap hiding it.
void SayText(const std::string& text) {
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(text, kNotReadyKey, EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up,
                 true, true);
}

// The feature opens at `level`: "not ready yet (level N)".
void ShowLevelLockHint(const std::string& route, int32_t level) {
  // The number logged is the one the player is told, so callers pass the level as it should read,
  // already raised by one where their gate counts passed levels.
  Route(route + " locked until level " + std::to_string(level));
  SayText(VARNPopupManager::Localized(kNotReadyKey) + " (" +
          VARNPopupManager::LocalizedFormat(kLevelKey, std::to_string(level)) + ")");
}

void ShowStepHint(const std::string& route, EnumTutorialStep step, EnumMentorSide side,
                  EnumMentorVisibility visibility, EnumSpeechBubblePosition bubble) {
  Route(route + " locked by the tutorial");
  if (MentorController* mentor = MentorController::Instance()) mentor->Show(step, side, visibility, bubble, true, true);
}

// The click's level stands in for the queue's own while the request waits.
void QueuePopup(::Engine::LockToken lock, const std::function<void()>& open) {
  // The token is a by-value parameter: without a popup manager it dies on return and the level is
  // given back.
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->QueueHolding(std::move(lock), open);
}

VARNPopupManager* Popups() { return VARNPopupManager::Instance(); }

void ShowShop(EnumShopStartingTab tab, EnumShopCause cause) {
  if (VARNPopupManager* popups = Popups())
    popups->ShowShop(EnumShopLocation::MainMenu, tab, cause, false, {}, {}, false);
}

// The new-heroes tutorial lets only the hero being chosen be edited.
bool NewHeroesTutorialRefuses(int32_t slot) {
  using N = EnumTutorialNewCharacters;
  const N step = TutorialProgress::NewCharactersStep();
  // Without the one-character mode, the first two choice steps refuse all three figures and the
  // other steps refuse none.
  if (!PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) return step == N::FirstCharacterChose || step == N::SecondCharacterChose;
  switch (step) {
    case N::FirstCharacterChose: return slot != 0;
    case N::SecondCharacterChose: return slot != 0;
    case N::ThirdCharacterChose: return slot == 2;
    default: return false;
  }
}

// The story map's steps before it opens: the prestige switch, once per
// save, and the small resets the player has passed without taking.
void CatchUpSmallResets() {
  VARNSaveLoadManager& save = Save();
  // Runs once per save. A save without the sync flag that has already reached the hardcore level
  // gets prestige_levels switched off, while a lower one keeps its value, true when unset. The
  // flag is then set either way, so a later rise in level does not switch it off here.
  if (!save.GetBoolFromCore("prestige_levels_sync", false)) {
    if (UnlockLevel() >= Tuning::Read(Tuning::Progression::HARDCORE_MODE_FROM_LEVEL))
      save.SetBoolFromCore("prestige_levels", false);
    save.SetBoolFromCore("prestige_levels_sync", true);
  }
  if (!save.GetBoolFromCore("prestige_levels", true)) return;
  int64_t points = 0;
  for (int32_t step = 0; step <= kMostSmallResets; ++step) {
    // The next reset is due once the passed level reaches twice the reset value less the reset
    // point. With a value of 50 and a point of 10 the bound is 90: level 89 stops the loop, level
    // 90 takes the reset. The sum is made in 64 bits so that doubling a large value cannot
    // overflow.
    const int64_t bound = 2 * int64_t{StoryManager::SmallResetValue()} - StoryManager::SmallResetPoint();
    if (StoryManager::LastPassedLevelMain() < bound) break;
    points += StoryManager::GetAdditionalSkillPoints();
    StoryManager::SetSmallStoryLevel(StoryManager::SmallStoryLevel() + 1);
  }
  // The story map pays the points out.
  if (points > 0)
    save.SetIntFromCore("small_reset_additional_skill_points",
                        static_cast<int32_t>(std::min<int64_t>(points, std::numeric_limits<int32_t>::max())));
}

// Limits the log line to one until the flag is reset; the message on screen still appears at each
// tap.
bool noSpecialEventLogged = false;
::Engine::RunWide noSpecialEventLoggedReset{noSpecialEventLogged};

// Before the game server names the live-ops week (offline, or no answer
// yet) there is no event to show: the button says so and opens nothing.
bool NoSpecialEventListed() {
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (events && !events->SpecialEvents.empty()) return false;
  if (!noSpecialEventLogged) {
    noSpecialEventLogged = true;
    ::Orvandel::Log::Info("Special events: no live-ops week from the game server yet");
  }
  SharedManager::ShowMessage(VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE_SHORT"), 2.5f);
  return true;
}

}  // namespace

// ---- Leaving the hub --------------------------------------------------------------------------

void MainMenuController::LeaveHub(const char* route, ::Engine::LockToken lock, int32_t slot, EnumTopHudState hud,
                                  Opener open) {
  if (slot >= 0)
    if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(true, slot);
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(hud);
  // The pending step owns the level: dropped unrun, it gives it back.
  auto held = std::make_shared<::Engine::LockToken>(std::move(lock));
  // The step runs after the exit tweens, when the controller may already be destroyed, so it keeps
  // a handle it can test instead of a plain pointer. The token sits in a shared pointer because
  // std::function must be able to copy what it holds, while the token is passed on by moving.
  const ::Engine::Handle<MainMenuController> self(this);
  std::function<void()> target = [self, held, route = std::string(route), open = std::move(open)] {
    if (!self) return;
    Route(route);
    // Moving the token out empties the shared one, so the step is meant for a single run; a second
    // would open the target without a level.
    open(std::move(*held));
  };
  MainMenuTweens* screen = MainMenuTweens::Instance();
  // Without the hub's screen there is nothing to slide out first.
  if (!screen) {
    // Here the target runs before LeaveHub returns, so callers must set what it reads before the
    // call, as ChoseCharacter does with the slot.
    target();
    return;
  }
  // TweenScreen clears isVisible at once, which makes OnClickEditCharacter refuse further taps,
  // and the callback runs from OnOutCompleted.
  screen->TweenScreen(MainMenuTweens::EnumTweenDirection::Out, MainMenuTweens::Callback(std::move(target)));
}

// ---- Hero figures -------------------------------------------------------------------------------

void MainMenuController::EditCharacter0() { OnClickEditCharacter(0); }
void MainMenuController::EditCharacter1() { OnClickEditCharacter(1); }
void MainMenuController::EditCharacter2() { OnClickEditCharacter(2); }

void MainMenuController::OnClickEditCharacter(int32_t slot) {
  if (slot < 0 || slot > 2) return;
  // Not while the hub slides out (or is away).
  if (const MainMenuTweens* screen = MainMenuTweens::Instance(); screen && !screen->isVisible) return;
  if (Locked() || NewHeroesTutorialRefuses(slot)) return;
  const Step step = TutorialProgress::FightAndInventoryStep();
  if (step != Step::Finished) {
    // The same two save values as in MainMenuTweens::OnOutCompleted: the chest lesson is waiting
    // for its first upgrade. Its pointers go at the tap, before the slot is judged below.
    if (Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0) == 2 &&
        !Save().GetBoolFromCore("UpgradeDone", false))
      HideMentorSequence();
    const bool firstFights = step == Step::FirstFight || step == Step::SecondFight;
    const bool laterFights = step == Step::ThirdFight || step == Step::FourthFight;
    const auto hint = [](EnumTutorialStep unlockedOn) {
      ShowStepHint("hero", unlockedOn, EnumMentorSide::Left, EnumMentorVisibility::Partial,
                   EnumSpeechBubblePosition::Down);
    };
    // During the first and second fight steps slots 1 and 2 are refused; during the third and
    // fourth it is slot 2 alone. Slot 0 passes in all four. For example, slot 1 in ThirdFight goes
    // on towards the inventory, while slot 2 gets the mage hint.
    if (firstFights && slot == 1) return hint(EnumTutorialStep::TutorialArcherUnlockedOn);
    if ((firstFights || laterFights) && slot == 2) return hint(EnumTutorialStep::TutorialMageUnlockedOn);
  }
  if (TutorialProgress::NewItemStep() == EnumTutorialNewItem::Unlocked) HideMentorSequence();
  // Marked after the refusals, so a tap that only brought a hint leaves the badge as it was.
  if (UIMenuCharacterFeedback* badge = Badge(slot)) badge->isClicked = true;
  const ::Engine::Handle<MainMenuController> self(this);
  LeaveHub("inventory", TakeLock("inventory"), slot, EnumTopHudState::VisibleCurrenciesOnly,
           [self, slot](::Engine::LockToken lock) {
             // The inner lambda refers to this one's captures, so it may only run while this call
             // lasts.
             QueuePopup(std::move(lock), [&] {
               if (self) self->ShowMenu_Inventory(slot);
             });
           });
}

void MainMenuController::ShowMenu_Inventory(int32_t slot) {
  VARNPopupManager* popups = Popups();
  if (!popups) return;
  const SharedManager* shared = SharedManager::Instance();
  // A slot without a PlayerUIController still opens the inventory, with a null hero beside the
  // slot number.
  PlayerUIController* hero = nullptr;
  if (shared && slot >= 0 && slot < static_cast<int32_t>(shared->PlayerUI.size()))
    hero = dynamic_cast<PlayerUIController*>(shared->PlayerUI[static_cast<size_t>(slot)].Get());
  popups->ShowInventory(hero, slot);
}

// The choose-hero buttons answer even while the back key is locked.
void MainMenuController::ChoseCharacter2() { ChoseCharacter(1); }
void MainMenuController::ChoseCharacter3() { ChoseCharacter(2); }

void MainMenuController::ChoseCharacter(int32_t slot) {
  // The slot is shared through this static, as ShowCharactersSelectionPopup is not given it;
  // MainMenuTweens::OpenHeroSelection sets it before the same popup too.
  InventoryPopupControllerNew::currentCharacterSlot = slot;
  LeaveHub("hero selection", TakeLock("hero selection"), slot, EnumTopHudState::VisibleCurrenciesOnly,
           [](::Engine::LockToken lock) {
             QueuePopup(std::move(lock), [] {
               if (VARNPopupManager* popups = Popups()) popups->ShowCharactersSelectionPopup(EnumClass::Count);
             });
           });
  // TweenScreen hides the badges too on its way out; this call also covers a hub that has no
  // MainMenuTweens.
  HideCharacterNewItemBadges();
}

// ---- Feature buttons --------------------------------------------------------------------------

void MainMenuController::OnClickShop() {
  if (LockedLogged()) return;
  LeaveHub("shop", TakeLock("shop"), -1, EnumTopHudState::VisibleCurrenciesOnly, [](::Engine::LockToken lock) {
    QueuePopup(std::move(lock), [] { ShowShop(EnumShopStartingTab::SpecialOffers, EnumShopCause::Shop_button); });
  });
}

void MainMenuController::OnClickSpecialOffer() {
  if (LockedLogged()) return;
  LeaveHub("special offer", TakeLock("special offer"), -1, EnumTopHudState::VisibleCurrenciesOnly,
           [](::Engine::LockToken lock) {
             QueuePopup(std::move(lock),
                        [] { ShowShop(EnumShopStartingTab::SpecialOffers, EnumShopCause::Special_button); });
           });
}

void MainMenuController::OnClickSkins() {
  if (LockedLogged()) return;
  ::Engine::LockToken lock = TakeLock("skins");
  // The level is already held here, so buttons that check the lock refuse taps while the mentor
  // goes away.
  MentorController* mentor = MentorController::Instance();
  if (Track(&TutorialManager::currentTutorialSkinStep, EnumTutorialSkinStep::Finished) ==
          EnumTutorialSkinStep::Unlocked &&
      mentor && mentor->currentMentorState != EnumMentorState::Hidden) {
    Elements::Deactivate(&UITutorialElementsManager::buttonSkin);
    // The skins open once the mentor has gone, under the lock already taken.
    auto held = std::make_shared<::Engine::LockToken>(std::move(lock));
    const ::Engine::Handle<MainMenuController> self(this);
    // If the controller is gone by then, or the callback is dropped unrun, the last copy of the
    // shared pointer frees the level.
    mentor->Hide([self, held] {
      if (self) self->OpenSkins(std::move(*held));
    });
    return;
  }
  OpenSkins(std::move(lock));
}

void MainMenuController::OpenSkins(::Engine::LockToken lock) {
  LeaveHub("skins", std::move(lock), 0, EnumTopHudState::VisibleCurrenciesOnly, [](::Engine::LockToken held) {
    QueuePopup(std::move(held), [] {
      if (VARNPopupManager* popups = Popups()) popups->ShowSkinsSelectionPopup();
    });
  });
}

void MainMenuController::OnClickSkills() {
  if (LockedLogged()) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  const EnumTutorialSkillsStep step =
      Track(&TutorialManager::currentTutorialSkillsStep, EnumTutorialSkillsStep::Finished);
  if (step == EnumTutorialSkillsStep::Locked) {
    return ShowStepHint("skills", EnumTutorialStep::TutorialNotReadyYet_Skills, EnumMentorSide::Left,
                        EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up);
  }
  if (step == EnumTutorialSkillsStep::EnterToSkills) {
    // The tutorial's first upgrade needs a point to spend.
    if (SharedManager::skillPoints() == 0) SharedManager::SetskillPoints(1);
    Elements::Deactivate(&UITutorialElementsManager::buttonSkills);
    HideMentor();
    // Moved on at the tap, before the popup is queued, so the skills screen opens with the
    // tutorial already at UpgradeSkill.
    tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::UpgradeSkill);
  }
  ::Engine::LockToken lock = TakeLock("skills");
  Elements::DeactivateIfActive(&UITutorialElementsManager::buttonSkills);
  LeaveHub("skills", std::move(lock), -1, EnumTopHudState::Hidden, [](::Engine::LockToken held) {
    QueuePopup(std::move(held), [] {
      if (VARNPopupManager* popups = Popups()) popups->ShowSkillsPopup(true, EnumSkillTab::Passive);
    });
  });
}

void MainMenuController::OnClickSpecialEvents() {
  if (LockedLogged()) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  const EnumTutorialSpecialEvents step =
      Track(&TutorialManager::currentTutorialSpecialEvents, EnumTutorialSpecialEvents::Finished);
  // The gate is the tutorial step; the level serves the text alone, one above the parameter, so a
  // value of 9 is announced as level 10.
  if (step == EnumTutorialSpecialEvents::Locked)
    return ShowLevelLockHint("special events", PM_RemoteParameters::SPECIAL_EVENTS_UNLOCK_AT_LEVEL() + 1);
  // The lesson ends at the tap even with no event to open: offline, the
  // mentor would otherwise point at this button for good.
  if (step == EnumTutorialSpecialEvents::Unlocked) tutorial->SetTutorialSpecialEvents(EnumTutorialSpecialEvents::Finished);
  if (UITutorialElement* highlight = Elements::Live(&UITutorialElementsManager::buttonSpecialEvents);
      highlight && highlight->isActive) {
    highlight->Deactivate();
    HideMentor();
  }
  // Tested before the level is taken and the hub slides out, so a tap with nothing to show leaves
  // the hub in place.
  if (NoSpecialEventListed()) return;
  LeaveHub("special events", TakeLock("special events"), -1, EnumTopHudState::Hidden, [](::Engine::LockToken lock) {
    QueuePopup(std::move(lock), [] {
      if (VARNPopupManager* popups = Popups())
        popups->ShowSpecialEventsPopup(static_cast<int32_t>(SpecialEventsPopupController::PopupLocation::MainMenu), 0);
    });
  });
}

void MainMenuController::OnClickEvent() {
  if (LockedLogged()) return;
  // Announced as the level itself, unlike the other gates.
  const int32_t level = Tuning::Read(Tuning::Progression::NEW_EVENT_LEVEL);
  // With NEW_EVENT_LEVEL at 20, a player who has passed 19 is refused and told level 20;
  // OnClickHeroValley would tell 21 for the same numbers.
  if (UnlockLevel() < level) return ShowLevelLockHint("event", level);
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  Route("event");
  if (VARNPopupManager* popups = Popups()) popups->ShowEventStart();
}

void MainMenuController::OnClickMissions() {
  if (LockedLogged()) return;
  const Step step = TutorialProgress::FightAndInventoryStep();
  // Congratulations is enough here, while InMainMenu waits for Finished before it brings in the
  // wheel of fortune.
  if (step != Step::Finished && step != Step::Congratulations) {
    Route("missions locked by the tutorial");
    return SayText(VARNPopupManager::Localized(kNotReadyKey));
  }
  Route("missions");
  QueuePopup(TakeLock("missions"), [] {
    if (VARNPopupManager* popups = Popups()) popups->ShowMissionsPopup();
  });
}

void MainMenuController::OnClickWheelOfFortune() {
  if (LockedLogged()) return;
  // No tutorial or level gate here: InMainMenu brings the button in once the fight-and-inventory
  // steps are finished.
  LeaveHub("wheel of fortune", TakeLock("wheel of fortune"), -1, EnumTopHudState::Hidden,
           [](::Engine::LockToken lock) {
             QueuePopup(std::move(lock), [] {
               if (VARNPopupManager* popups = Popups()) popups->ShowWheelOfFortunePopup();
             });
           });
}

void MainMenuController::OnClickArenaBattle() {
  if (Locked()) return;
  if (TutorialProgress::FightAndInventoryStep() == Step::FirstFight) {
    Elements::Deactivate(&UITutorialElementsManager::buttonArenaBattle);
    HideMentor();
  }
  GameManager::CurrentGameType = GameType::ArenaBattle;
  ::Engine::LockToken lock = TakeLock("story map");
  // Must come before Show, because the story map pays out the points that this step saves.
  CatchUpSmallResets();
  Route("story map");
  if (ArenaMapPopupController* map = ArenaMapPopupController::Instance()) map->Show(std::move(lock));
}

void MainMenuController::OnClickQuickmatch() {
  // Cleared even when the click is refused.
  GameManager::IsMatchmakingGame = false;
  GameManager::IsBigEvent = false;
  if (Locked()) return;
  // Set ahead of the gates below, so a refusal by tutorial or connection leaves QuickMatch as the
  // type; OnClickArenaBattle sets its own.
  GameManager::CurrentGameType = GameType::QuickMatch;
  const EnumTutorialQuickFightStep step =
      Track(&TutorialManager::currentTutorialQuickFightStep, EnumTutorialQuickFightStep::Finished);
  if (step == EnumTutorialQuickFightStep::Locked) {
    return ShowStepHint("PvP", EnumTutorialStep::TutorialNotReadyYet_QuickMatch, EnumMentorSide::Right,
                        EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up);
  }
  if (step == EnumTutorialQuickFightStep::QuickFight) {
    Route("tutorial PvP fight");
    GameManager::IsOldQuickFight = true;
    if (SharedManager* shared = SharedManager::Instance()) shared->StartOld3v3PvPGame({});
    Elements::Deactivate(&UITutorialElementsManager::buttonQuickmatch);
    HideMentor();
    return;
  }
  // The check tells the player why itself.
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  if (const InternetReachabilityManager* monitor = InternetReachabilityManager::Instance();
      monitor && !monitor->connectedToInternet()) {
    Route("PvP offline");
    SharedManager::ShowNoInternetPopup();
    return;
  }
  VARNPopupManager* popups = Popups();
  if (Save().GetBool(UIButtonPvp::EndLeagueKey, false)) {
    Route("last league");
    if (popups) popups->ShowPVPLastLeaguePopup();
    return;
  }
  Route("PvP");
  if (!popups) return;
  // The touch input and the level go with the request: the PvP screen's
  // entrance gives both back, and so does a request that is dropped.
  ::Engine::LockToken inputOff = SharedManager::HoldUiInputOff("Hub: PvP");
  // The two calls are nested because each QueueHolding carries one token. The lambdas refer to
  // locals of this function, so they may only run before the outer call returns.
  popups->QueueHolding(VARNBackButtonManager::Hold("Hub: PvP", true), [&] {
    popups->QueueHolding(std::move(inputOff), [&] { popups->ShowPVPMainViewPopup(); });
  });
}

void MainMenuController::OnClickHeroValley() {
  if (LockedLogged()) return;
  const int32_t level = PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL();
  // The parameter is compared with the last passed level: with 20, a player who has passed 20 gets
  // in, and the hint for the others names 21.
  if (UnlockLevel() < level) return ShowLevelLockHint("modes map", level + 1);
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  // Any of these four fresh unlocks has the mentor pointing at this button, and the tap ends that
  // lesson.
  if (const TutorialManager* tutorial = TutorialManager::Instance();
      tutorial && (tutorial->justUnlockedColosseum || tutorial->justPathOfGods || tutorial->justWorldBoss ||
                   tutorial->justTowerOfLegends)) {
    HideMentor();
    Elements::Deactivate(&UITutorialElementsManager::buttonHeroValley);
  }
  ::Engine::LockToken lock = TakeLock("modes map");
  Route("modes map");
  if (ModesMapPopupController* map = ModesMapPopupController::Instance()) map->Show(std::move(lock));
}

void MainMenuController::OnClickHoliday() {
  if (Locked() || !HolidaysManager::holidayButtonIsActive()) return;
  // The target is the Christmas scene, so with another holiday type the tap does nothing, even
  // while the button is active.
  if (PM_RemoteParameters::HOLIDAYS_TYPE() != PM_RemoteParameters::HolidaysType::christmas) return;
  Route("holiday scene");
  HolidaysManager::GoToChristmasScene();
}

void MainMenuController::OpenOptions() {
  Route("options");
  if (VARNPopupManager* popups = Popups()) popups->ShowOptions();
}

// ---- The daily quests' shortcut ------------------------------------------------------------------

void MainMenuController::GoFromAdvance(EnumDailyQuest quest) {
  // The quest's button sits in the missions screen, which holds a level;
  // leaving it takes that level off, and its holder gives nothing back later.
  if (Locked()) VARNBackButtonManager::Instance()->UnlockNewest();
  // The quest's hero class is chosen first, then the normal PvP route runs with its own gates.
  // Without a missions manager the class stays as it was and PvP is still tried.
  const auto pvpWith = [this](EnumClass (MissionsManager::*heroClass)() const) {
    const MissionsManager* missions = MissionsManager::Instance();
    if (SharedManager* shared = SharedManager::Instance(); shared && missions)
      shared->SetcurrentPvpCharacter((missions->*heroClass)());
    OnClickQuickmatch();
  };
  // The click handlers called below test the lock again: if another level is still held after the
  // missions screen's, they refuse the shortcut, while the gold shop opens regardless.
  switch (quest) {
    case EnumDailyQuest::WinInStoryMode: return OnClickArenaBattle();
    case EnumDailyQuest::BuyGoldPack:
      return LeaveHub("shop", TakeLock("shop"), -1, EnumTopHudState::VisibleCurrenciesOnly,
                      [](::Engine::LockToken lock) {
                        QueuePopup(std::move(lock),
                                   [] { ShowShop(EnumShopStartingTab::Gold, EnumShopCause::Shop_button); });
                      });
    // Goes to the first hero, and is refused like a tap on the figure while the hub is not shown.
    case EnumDailyQuest::UpgradeItem: return OnClickEditCharacter(0);
    case EnumDailyQuest::PlaySpecialEvent: return OnClickSpecialEvents();
    case EnumDailyQuest::FightFirstCharacterInPvp: return pvpWith(&MissionsManager::firstCharacterClass);
    case EnumDailyQuest::FightSecondCharacterInPvp: return pvpWith(&MissionsManager::secondCharacterClass);
    case EnumDailyQuest::FightThirdCharacterInPvp: return pvpWith(&MissionsManager::thirdCharacterClass);
    case EnumDailyQuest::OpenChest:
    case EnumDailyQuest::UpgradeClan:
    case EnumDailyQuest::FightWithClanBoss: return;
  }
}

}  // namespace Quenthal
