/*
 * Runs the modes map from its first fit to its closing. A building's click goes through its Show
 * method to Tap, which settles a pending intro, checks the building's row for level, back key and
 * extra condition, and passes the row to Open. ModesMapPopupTweens plays the entrance and exit and
 * reports back through callbacks, where the two lock tokens are released; without that component
 * the same steps happen at once. FinishCreation needs the handles set first, since it fits the map
 * through them. The end of the entrance starts the intro that a later tap on the building
 * dismisses.
 */
#include "screens/modes/ModesMapPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/RewardManager.h"
#include "screens/modes/ModesMapPopupTweens.h"
#include "screens/modes/map/ModesMapHousePacing.h"
#include "screens/modes/map/UIButtonModesBuilding.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Elements = UITutorialElementsManager;
using Handler = ::Engine::Delegate<void()>;
using Popups = VARNPopupManager;

// A building's row: its name in the log, its unlock level (none for the
// colosseum, which this screen does not test), its pending intro, the
// mentor's side for the lock hint, and what else its tap needs.
struct Building {
  const char* name;
  int32_t (*unlockLevel)();
  // Null for a building without an intro. Tap then skips the whole dismissal, so `element` may be
  // null only where this is null too.
  TutorialFlag TutorialManager::*intro;
  Elements::Slot element;
  EnumMentorSide side;
  // Makes Tap give up silently while the back key is locked; rows with false go on to queue their
  // screen even then.
  bool needsFreeBackKey;
  // Chooses which of the two queue calls Open makes.
  bool switchesInputOff;
  // A last test after the level and the back key, or null for none. When it fails the tap ends
  // without a hint.
  bool (*otherCondition)();
  void (*open)(Popups&);
};

// Evaluated at each tap, not when the table is built, so it compares the level and the parameter
// as they stand then.
bool MapLevelReached() { return ModesMapRewardLevel() >= PMBindings::PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL(); }

const Building kPotions{"potion cauldron", &UIButtonModesPotions::UnlockLevel, nullptr, nullptr, EnumMentorSide::Right,
                        true, false, &MapLevelReached, [](Popups& p) { p.ShowPotionsCreationPopup(); }};
const Building kWorldBoss{"world boss", &UIButtonModesWorldBoss::UnlockLevel, &TutorialManager::justWorldBoss,
                          &Elements::buttonWorldBoss, EnumMentorSide::Left, true, false,
                          &UIButtonModesWorldBoss::BundleReady, [](Popups& p) { p.ShowWorldBossPopup(); }};
const Building kTower{"survival tower", &UIButtonModesTower::UnlockLevel, &TutorialManager::justTowerOfLegends,
                      &Elements::buttonTowerOfLegends, EnumMentorSide::Right, false, true, nullptr,
                      [](Popups& p) { p.ShowSurvivalTowerPopup(); }};
const Building kPathOfGods{"trophy road", &UIButtonModesPathOfGods::UnlockLevel, &TutorialManager::justPathOfGods,
                           &Elements::buttonPathOfGods, EnumMentorSide::Right, false, true, nullptr,
                           [](Popups& p) { p.ShowTrophyRoadPopup(); }};
const Building kEnchantments{"enchantments", &UIButtonModesEnchantments::UnlockLevel, nullptr, nullptr,
                             EnumMentorSide::Left, false, false, nullptr,
                             [](Popups& p) { p.ShowEnchantmentsPopup(); }};
const Building kMythicForge{"mythic forge", &UIButtonModesMythicForge::UnlockLevel, nullptr, nullptr,
                            EnumMentorSide::Left, false, false, nullptr, [](Popups& p) { p.ShowMythicForgePopup(); }};
const Building kColosseum{"colosseum", nullptr, &TutorialManager::justUnlockedColosseum, &Elements::buttonColosseum,
                          EnumMentorSide::Right, false, true, nullptr, [](Popups& p) { p.ShowColosseumPopup(); }};

// The intros in the order they are offered: the first pending one runs.
struct Intro {
  TutorialFlag TutorialManager::*flag;
  const char* modeNameKey;
  const char* logName;
  float scrollTarget;
  Elements::Slot element;
  EnumMentorSide side;
};
// One intro runs per entrance, so order is priority: with trophy road and world boss both pending,
// trophy road is introduced and the world boss flag stays set for a later entrance. The scroll
// target is a scroll value, from 0 at the start of the travel to 1 at its end.
constexpr Intro kIntros[] = {
    {&TutorialManager::justUnlockedColosseum, "ID_HEROVALLEY_MODE_COLOSSEUM", "colosseum", 0,
     &Elements::buttonColosseum, EnumMentorSide::Right},
    {&TutorialManager::justPathOfGods, "ID_TROPHY_ROAD", "trophy road", 0.05f, &Elements::buttonPathOfGods,
     EnumMentorSide::Right},
    {&TutorialManager::justWorldBoss, "ID_HEROVALLEY_MODE_WORLDBOSS", "world boss", 1, &Elements::buttonWorldBoss,
     EnumMentorSide::Left},
    {&TutorialManager::justTowerOfLegends, "ID_HEROVALLEY_MODE_TOWER", "survival tower", 0.5f,
     &Elements::buttonTowerOfLegends, EnumMentorSide::Left},
};

// The log line is written even when there is no mentor to show the hint. Tap returns straight
// after this, so a locked building never reaches Open.
void ShowLockHint(const Building& building, int32_t unlockLevel) {
  ::Orvandel::Log::Info(std::string("Modes map: ") + building.name + " locked until level " +
                        std::to_string(unlockLevel));
  MentorController* mentor = MentorController::Instance();
  if (!mentor) return;
  const std::string text = Popups::Localized("ID_TUTORIALNOTREADYYET_QUICKMATCH") + "\n" +
                           Popups::LocalizedFormat("ID_ACHIEVEMENT_PASS_LEVEL_IN_STORY_MODE", std::to_string(unlockLevel));
  mentor->Show(text, "ID_TUTORIALNOTREADYYET_QUICKMATCH", building.side, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, true);
}

// The screen's request holds a back-key level of its own (standing in for
// the queue's) and, for the screens that switch it back on, the touch
// input: its entrance gives them back, and so does a dropped request.
void Open(const Building& building) {
  // Names the owner of the lock level, so a back key that stays locked can be traced to the
  // building that was tapped.
  const std::string holder = std::string("Modes map: to the ") + building.name;
  ::Orvandel::Log::Info(std::string("Modes map: ") + building.name);
  // Captures `building` by reference, which stays valid however late the request runs because the
  // rows passed in are namespace-level constants.
  const auto show = [&](Popups& popups) { building.open(popups); };
  if (building.switchesInputOff) QueueHoldingBackKeyAndInputOff(holder, show);
  else QueueHoldingBackKey(holder, show);
}

void Tap(const Building& building) {
  TutorialManager* tutorial = TutorialManager::Instance();
  // This comes before the tests below, so a tap ends the pending intro even when the building then
  // turns out to be locked or not ready. Clearing the flag keeps SetTutorial from picking the same
  // mode at the next entrance.
  if (building.intro && tutorial && tutorial->*building.intro) {
    if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
    Elements::Deactivate(building.element);
    tutorial->*building.intro = false;
  }
  if (building.unlockLevel) {
    const int32_t unlockLevel = building.unlockLevel();
    // Reaching the level exactly is enough: with an unlock level of 10, a player at 10 goes on and
    // one at 9 gets the hint.
    if (ModesMapRewardLevel() < unlockLevel) return ShowLockHint(building, unlockLevel);
  }
  if (building.needsFreeBackKey && VARNBackButtonManager::IsLockedNow()) return;
  // For the potion cauldron this is a second threshold. If its own level were 5 and the map's 8, a
  // player at 6 would pass the test above and stop here, with no hint shown.
  if (building.otherCondition && !building.otherCondition()) return;
  Open(building);
}

// The map's action on the back key's stack.
VARNBackButtonManager::Action BackAction(ModesMapPopupController* map) {
  return VARNBackButtonManager::Action::Bind(map, &ModesMapPopupController::InitiateHidePopupFromBack);
}

}  // namespace

// ---- creation and fit -------------------------------------------------------------------------

void ModesMapPopupController::FinishCreation() {
  // Hidden by deactivating the object directly, without an exit animation; Show brings it back.
  GetGameObject()->SetActive(false);
  SharedManager* shared = SharedManager::Instance();
  // Without a SharedManager the map's own width stands in. It is not below MapWidth, so the map
  // counts as fitting and scrolling is switched off.
  FitToScreen(shared ? shared->ScreenWidth() : MapWidth);
}

// Decides between a fixed map and a scrolling one, and sets the two lengths FollowScroll works
// from. A width of exactly MapWidth counts as fitting.
void ModesMapPopupController::FitToScreen(float screenWidth) {
  ::Engine::UIScrollArea* scroll = mapScroll.Get();
  // A width not measured yet counts as wide enough.
  const bool narrow = screenWidth > 0 && screenWidth < MapWidth;
  if (::Engine::GameObject* overlay = mapOverlay.Get()) overlay->SetActive(narrow);
  if (!narrow) {
    scrollLength_ = contentShift_ = 0;
    if (scroll) scroll->SetEnabled(false);
    return;
  }
  // The part of the map that does not fit. For a screen 950 wide it is 1150 - 950 = 200, and the
  // starting shift is 200 * 0.45 = 90.
  scrollLength_ = MapWidth - screenWidth;
  contentShift_ = scrollLength_ * ContentShiftShare;
  if (::Engine::GameObject* content = mapContainerWithoutScroll.Get())
    content->GetTransform()->SetLocalPosition({contentShift_, 0, 0});
  if (!scroll) return;
  scroll->SetEnabled(true);
  // The scroll area travels the whole length; the map follows it.
  scroll->SetVisibleAreaLength(0);
  scroll->SetContentLength(scrollLength_);
  // Removing before adding keeps a single subscription when the map is fitted more than once; two
  // would move the map twice for each scroll event.
  scroll->OnScroll -= ::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &ModesMapPopupController::FollowScroll);
  scroll->OnScroll += ::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &ModesMapPopupController::FollowScroll);
  // Starts at the beginning of the travel, which matches the shift the content was just given.
  scroll->SetValue(0);
}

// Maps the scroll value onto the content's x. With a shift of 90 and a length of 200, value 0
// gives 90, value 0.5 gives -10 and value 1 gives -110. Just x is set, so the content's other
// coordinates are kept.
void ModesMapPopupController::FollowScroll(::Engine::UIScrollArea* scroll) {
  if (!scroll) return;
  if (::Engine::GameObject* content = mapContainerWithoutScroll.Get())
    ::Engine::SetLocalX(content->GetTransform(), contentShift_ - scroll->Value() * scrollLength_);
}

// ---- activation -------------------------------------------------------------------------------

void ModesMapPopupController::OnEnable() {
  ::Engine::Tweens::Kill(ModesMapHouses::TweenId);
  // Clicks are bound while the map is active and unbound in OnDisable, so a hidden map does not
  // answer its buttons.
  Subscribe(true);
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) {
    const auto hide = BackAction(this);
    // Taking the action off before adding it leaves one entry on the stack even if it was still
    // registered; a duplicate would need a second back press to clear.
    back->RemoveAction(hide);
    back->AddBackAction(hide);
  }
}

void ModesMapPopupController::OnDisable() {
  // Undoes what OnEnable set up. The tween kill that follows also ends the lava glow, which loops
  // without end under that id.
  Subscribe(false);
  ::Engine::Tweens::Kill(ModesMapHouses::TweenId);
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    back->RemoveAction(BackAction(this));
}

void ModesMapPopupController::OnDestroy() {
  // Repeats the removal made in OnDisable, so that the stack keeps no action bound to a destroyed
  // map.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    back->RemoveAction(BackAction(this));
}

void ModesMapPopupController::Subscribe(bool on) {
  // Pairs the address of each handle with its handler, so the items are looked up at the time of
  // the call and binding and unbinding share one list.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (ModesMapPopupController::*)()> taps[] = {
      {&buttonModePotionsCreation, &ModesMapPopupController::ShowPotionsCreation},
      {&buttonModeWorldBoss, &ModesMapPopupController::ShowWorldBoss},
      {&buttonModeTower, &ModesMapPopupController::ShowTower},
      {&buttonPathOfGods, &ModesMapPopupController::ShowPathOfGods},
      {&buttonEnchantments, &ModesMapPopupController::ShowEnchantments},
      {&buttonMythicForge, &ModesMapPopupController::ShowMythicForge},
      {&buttonColosseum, &ModesMapPopupController::ShowColosseum},
      {&buttonClose, &ModesMapPopupController::InitiateHidePopup}};
  for (const auto& [button, handler] : taps) {
    ::Engine::UIItem* item = button->Get();
    // A button the content did not supply is skipped and the rest are still bound.
    if (!item) continue;
    const Handler bound = Handler::Bind(this, handler);
    // The removal serves both directions: it is the whole job when switching off, and it prevents
    // a double binding when switching on. It relies on an equal delegate being built from the same
    // object and method.
    item->OnClick.Remove(bound);
    if (on) item->OnClick.Add(bound);
  }
}

// ---- in and out -------------------------------------------------------------------------------

void ModesMapPopupController::Show() { Show({}); }

void ModesMapPopupController::Show(::Engine::LockToken entranceLock) {
  // A second show replaces the first entrance: its level goes back now. A
  // show during the exit cuts the exit short, whose end would have given
  // the closing level back: it goes back here.
  entranceLock_ = std::move(entranceLock);
  closingLock_.Release();
  ModesMapPopupTweens* tweens = tweensController.Get();
  if (!tweens) {
    // Without animations the map is activated here, a step the tweens otherwise take, and the
    // entrance counts as finished at once, so the opener's lock is still given back.
    GetGameObject()->SetActive(true);
    return EntranceEnded();
  }
  tweens->TweenScreen(ModesMapPopupTweens::EnumTweenDirection::In,
                      Handler::Bind(this, &ModesMapPopupController::EntranceEnded));
}

void ModesMapPopupController::EntranceEnded() {
  // The lock goes back before the intro begins, so the player can tap or close the map while the
  // mentor is talking. After a plain Show() the token is empty.
  entranceLock_.Release();
  ::Orvandel::Log::Info("Modes map: opened");
  SetTutorial();
}

bool ModesMapPopupController::EntranceOrExitRunning() const {
  const ModesMapPopupTweens* tweens = tweensController.Get();
  return tweens && tweens->Running();
}

void ModesMapPopupController::InitiateHidePopup() {
  // Tested before the action is removed: a close refused here must leave the back key's action in
  // place, or the back key could no longer close the map.
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    back->RemoveAction(BackAction(this));
  StartHiding();
}

void ModesMapPopupController::InitiateHidePopupFromBack() {
  // Leaves the stack alone, unlike the close button's handler, because the action has already been
  // taken off it.
  if (VARNBackButtonManager::IsLockedNow()) return;
  StartHiding();
}

void ModesMapPopupController::StartHiding() {
  // The closing level is taken before the entrance level is released below, so there is no moment
  // between them with neither held.
  closingLock_ = VARNBackButtonManager::Hold("Modes map: closing");
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  ::Orvandel::Log::Info("Modes map: closed");
  entranceLock_.Release();
  ModesMapPopupTweens* tweens = tweensController.Get();
  if (!tweens) {
    // No exit runs that could release the lock later, so it is given back here before the map is
    // switched off.
    closingLock_.Release();
    GetGameObject()->SetActive(false);
    return;
  }
  ::Engine::Handle<ModesMapPopupController> self(this);
  // The callback holds a handle instead of `this`, so it does nothing if the map is gone by then.
  // The tweens call it just before they deactivate the map.
  tweens->TweenScreen(ModesMapPopupTweens::EnumTweenDirection::Out, [self] {
    if (ModesMapPopupController* map = self.Get()) map->closingLock_.Release();
  });
}

// ---- buildings ---------------------------------------------------------------------------------

bool ModesMapPopupController::IsRewardAvailable(std::string_view tag) { return OPLUX::RewardManager::HasReward(tag); }

void ModesMapPopupController::ShowPotionsCreation() { Tap(kPotions); }
void ModesMapPopupController::ShowWorldBoss() { Tap(kWorldBoss); }
void ModesMapPopupController::ShowTower() { Tap(kTower); }
void ModesMapPopupController::ShowPathOfGods() { Tap(kPathOfGods); }
void ModesMapPopupController::ShowEnchantments() { Tap(kEnchantments); }
void ModesMapPopupController::ShowMythicForge() { Tap(kMythicForge); }
void ModesMapPopupController::ShowColosseum() { Tap(kColosseum); }

// ---- new-mode intro ----------------------------------------------------------------------------

void ModesMapPopupController::SetTutorial() {
  // The flags are read here and not cleared; Tap does that. Reopening the map with a flag still
  // set therefore plays the same intro again.
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  for (const Intro& intro : kIntros) {
    if (!(tutorial->*intro.flag)) continue;
    ::Orvandel::Log::Info(std::string("Modes map: introducing ") + intro.logName);
    if (MentorController* mentor = MentorController::Instance())
      mentor->Show(Popups::LocalizedFormat("ID_NEW_MODE_UNLOCKED_HERO_VALLEY", Popups::Localized(intro.modeNameKey)),
                   "ID_NEW_MODE_UNLOCKED_HERO_VALLEY", intro.side, EnumMentorVisibility::Partial,
                   EnumSpeechBubblePosition::Down, true, false);
    if (UITutorialElement* element = Elements::Live(intro.element))
      element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, false,
                        false, true, 0);
    if (::Engine::UIScrollArea* scroll = mapScroll.Get()) {
      // The tween's callbacks can run after the scroll area is destroyed, so they go through a
      // handle: the getter then yields 0 and the setter does nothing.
      const ::Engine::Handle<::Engine::UIScrollArea> held(scroll);
      ::Engine::Tweens::To([held] { return held ? held->Value() : 0.0f; },
                           [held](float value) {
                             if (held) held->SetValue(value);
                           },
                           intro.scrollTarget, IntroScrollSeconds)
          .SetTarget(scroll)
          .SetUpdate(true);
    }
    // Stops after the first pending intro, since the mentor, the hand and the scroll can serve one
    // building at a time.
    return;
  }
}

}  // namespace Quenthal
