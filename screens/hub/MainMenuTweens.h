#pragma once
// The hub screen: slides the hub's button groups in on every arrival and
// out whenever the player leaves for one of its screens, routes the entry
// into the hero selection while the new-heroes tutorial waits for a choice,
// brings the wheel-of-fortune, holiday and choose-hero buttons in and out,
// announces new direct deals with a toast and refreshes the shop's
// subscription properties on every show and hide. A show that starts while
// a hide runs plays alongside it: neither kills the other.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/tutorial/MentorEnums.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class CharacterBase;
class MainMenuController;
class PopupController;
struct RewardClaimPopupRequest;

class MainMenuTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuTweens> {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = ::Engine::Delegate<void()>;
  using Part = ::Engine::Handle<::Engine::Transform>;

  MainMenuTweens();
  ~MainMenuTweens() override;

  static MainMenuTweens* instance() { return Instance(); }

  // The name the delayed pass is invoked by.
  static constexpr const char* DelayedSetTutorialElementsName = "DelayedSetTutorialElements";

  // ---- Content, set by the hub's builder ----
  ::Engine::Handle<MainMenuController> mainMenuController;
  // The top group and its buttons.
  Part containerMainScreenButtons;
  Part buttonSkins;
  Part buttonSkills;
  Part buttonSpecialEvents;
  Part buttonEvent;
  Part buttonMissions;
  // The bottom group and its play containers.
  Part containerPlayableButtons;
  Part containerArenaBattle;
  Part containerQuickmatch;
  Part containerWorldBoss;
  Part buttonShop;
  Part buttonFreeRewards;
  // Slide in from the side.
  Part buttonWheelOfFortune;
  Part buttonHoliday;
  Part buttonChoseCharacter2;
  Part buttonChoseCharacter3;
  Part containerChestsProgressParent;
  Part containerDirectDealsToast;
  ::Engine::Handle<::Engine::ParticleSystem> psDirectDealsAppeard;

  // Hidden (s) and shown (e) places, local coordinates on one axis each.
  float sPosContainerMainScreenButtons = 164;
  float ePosContainerMainScreenButtons = 13;
  float sPosContainerPlayableButtons = -40;
  float ePosContainerPlayableButtons = 65;
  float sPosButtonShop = -230;
  float ePosButtonShop = 80;
  float sPosButtonFreeRewards = -230;
  float ePosButtonFreeRewards = 80;
  float sPosButtonHoliday = 230;
  float ePosButtonHoliday = -65;
  float sPosContainerDirectDealsToast = 364;
  float ePosContainerDirectDealsToast = 184;
  ::Engine::Vector3 minScale{0.7f, 0.7f, 0.7f};

  // Set each time the hub is enabled; the first pass of the next-popup
  // chain clears it.
  bool firstEntry = false;
  // The hub screen is shown.
  bool isVisible = false;
  // Nothing sets it; the figure badges ignore presses while it is true.
  bool isTweening = false;
  bool ignoreCharacterUnlockRewardClaimPopup = false;

  void TweenScreen(EnumTweenDirection direction, Callback callback = {});
  void PrepareScreen();
  void InMainMenu(Callback callback);
  void OutMainMenu(Callback callback);
  void HideMainMenu();
  void ShowChoseCharacter2();
  void ShowChoseCharacter3();
  void HideChoseCharacter2(bool showCharacter3);
  void HideChoseCharacter3();
  void InButtonWheelOfFortune();
  void InButtonHoliday();
  void OutButtonWheelOfFortune();
  void OutButtonHoliday();
  void ShowDirectDealsToast();
  void OnDayChange();
  void EnableParticlesOnPlayers();
  void DisableParticlesOnPlayers();

  // ---- What the hub presents next (MainMenuTweensPass.cpp) ----
  // One pass: at most one pending thing shown, in a fixed order of
  // priorities, and the feature buttons' tutorial locks set.
  void SetTutorialElements();
  // The back key unlocked once, the touch input back, then a pass; invoked
  // by name a little after the VIP claim popup has closed.
  void DelayedSetTutorialElements();
  // The hero figures whose slots the new-heroes tutorial has yet to reach
  // are darkened.
  void SetLockedCharacters();

  // ---- Routines a pass starts on the hub (MainMenuTweensRoutines.cpp) ----
  // Waits for the hub, its first figure and the store, then runs the day
  // change and a pass. One at a time.
  ::Engine::Routine ExecuteDayChange();
  // The mentor sent away, the free-rewards button shown, the sponsor chest
  // pointed at.
  ::Engine::Routine DelayedMentorSponsor();
  // The saved items put on after a short wait.
  ::Engine::Routine DelayedEquip();

  // ---- The end of an arrival (MainMenuTweensEntry.cpp) ----
  // The basic heroes that the story progress has earned are unlocked.
  void CheckForStoryModeBasicCharacterUnlock();
  // The non-basic hero that the story progress has earned is unlocked.
  void CheckForStoryModeNonBasicCharacterUnlock();

  // A screen opened from the hub brings the hub back in once its popup has
  // hidden (once however often it is set up); nothing outside the hub.
  static void TweenInWhenHidden(PopupController& popup);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The hub controller as the scene set it, else the scene's own.
  MainMenuController* Controller() const;
  // The hub is hidden at once and the hero selection opens for the slot.
  void OpenHeroSelection(int32_t slot);
  // The shop's subscription state read now and again a little later.
  void RefreshSubscriptions();
  void RefreshSubscriptionsNow();
  // Every hero figure's rig shown, then those without a hero hidden.
  void PrepareHeroRigs();
  // The ends of the in- and out-sequences.
  void OnInCompleted(const Callback& callback);
  void OnOutCompleted(const Callback& callback);
  void ShowChoseCharacter(const Part& button);
  void SlideSideButtonIn(const Part& button);
  void SlideSideButtonOut(const Part& button);
  void SlideToastAway();
  void ToggleParticlesOnPlayers(bool value);

  // ---- The entry completion and the routines' own (MainMenuTweensEntry.cpp,
  // MainMenuTweensRoutines.cpp) ----
  // The hub figure of that party slot (0 to 2), when it is a fighter.
  static CharacterBase* HeroFigure(int32_t slot);
  // One back-key level off when the key is locked.
  static void UnlockBackOnceIfLocked();
  // Opens the chest that waits for this arrival; its hide runs a pass, then
  // the callback. False when none waits or the request would be dropped.
  bool OpenWaitingChest(const Callback& callback);
  // The day change still waits for the hub, its first figure, the store's
  // restore or the subscriptions.
  static bool DayChangeMustWait();
  // The day-change routine while it runs: a pass meanwhile starts no other.
  ::Engine::RoutineHandle dayChangeRoutine_;

  // ---- The next-popup pass's own steps (MainMenuTweensPass.cpp, MainMenuTweensPassRules.cpp) ----
  // The mentor's lines and the highlights of the hub's tutorial, one row
  // each in the pass's tables.
  enum class PassSpeech : int32_t {
    Skin, SpecialEvents, ClansInvitation, NewItem, ItemUpgrade, FirstFight, NewMode, QuickFight, Skills,
    SkillPointReminder, SponsorChest, Count
  };
  enum class PassHighlight : int32_t {
    Skin, SpecialEvents, ClansInvitation, NewItem, ItemUpgrade, FirstFight, ThirdFight, NewMode, QuickFight, Skills,
    SkillPointReminder, SponsorChest, Count
  };
  // What one pass did, for its one log line.
  class PassLog;
  void RunPass(PassLog& log);
  void FirstPass(PassLog& log);
  void LaterPass(PassLog& log);
  // The row's speech, on the row's side or on `side`.
  void Say(PassSpeech speech);
  void Say(PassSpeech speech, EnumMentorSide side);
  // The row's highlight on the row's element, or on the element of hero
  // slot 1 to 3.
  void Point(PassHighlight highlight);
  void Point(PassHighlight highlight, int32_t heroSlot);
  // The rules; each answers what it did (null for nothing).
  // The first hero slot (1 to 3) whose own class is unlocked and has new
  // items; 0 for none.
  int32_t NewItemSlot() const;
  // The hint on that slot: the speech, the figure in front, the highlight.
  void ShowNewItemHint(int32_t heroSlot);
  const char* SkillPointReminderRule();
  const char* OfferRule();
  const char* DownloadFailureNotice();
  const char* RedirectNotice();
  const char* TalismanRewardRule();
  const char* HeroRewardRule();
  // Shared by the pass's steps: showing a reward-claim request (nothing
  // without a popup manager); whether one would be dropped now.
  static void ShowRewardClaim(const RewardClaimPopupRequest& request, Callback callbackHide);
  static bool ClaimRefused();

  // The central state's own day change runs a pass while the hub shows.
  NeighbourEntry<void()> refreshPassEntry_{SharedManagerNeighbours::RefreshHubTutorialElements, [this] {
    if (isVisible) SetTutorialElements();
  }};

  NeighbourEntry<void(bool)> hideChose2Entry_{SharedManagerNeighbours::HideChoseCharacter2,
                                              [this](bool showCharacter3) { HideChoseCharacter2(showCharacter3); }};
  NeighbourEntry<void()> hideChose3Entry_{SharedManagerNeighbours::HideChoseCharacter3,
                                          [this] { HideChoseCharacter3(); }};
};

}  // namespace Quenthal
