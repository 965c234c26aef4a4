/*
 * Decides, when the hub is entered or returned to, which single thing the player meets next: a
 * reward, a forced screen, a tutorial step or an offer. SetTutorialElements runs RunPass, which
 * walks its entries from the most to the least urgent; an early return ends the pass, and what
 * gets through goes on to FirstPass or LaterPass. Mentor lines and hand pointers come from two
 * constant tables through Say and Point. State between passes lives in the save keys, the tutorial
 * tracks and firstEntry, so an entry whose trigger stays set is met again on the next pass.
 */
#include "screens/hub/MainMenuTweens.h"

// One pass of what the hub presents next: the entries in their fixed order,
// the first-pass and later-pass branches, and the tables of the mentor's
// lines and the highlights they show. The rules the branches share are in
// MainMenuTweensPassRules.cpp.
//
// A trigger is cleared only when its request was taken: a screen the popup
// manager would drop leaves its key for the next pass.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/WalletTunables.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanScreenEntry.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MenuManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ---------------------------------------------------------------- what a pass did

class MainMenuTweens::PassLog {
 public:
  // Null is accepted and ignored, so a rule's result can be handed straight in: a rule that showed
  // nothing returns nullptr and leaves no entry. Only the pointer is kept, so the text must
  // outlive the pass; string literals do. After twelve entries further ones are left out of the
  // line, and nothing else changes.
  void Did(const char* what) {
    if (what && count_ < did_.size()) did_[count_++] = what;
  }
  // One line, built only when the log takes info lines.
  void Write() const {
    ::Orvandel::Log::Info([this] {
      std::string line = "Hub pass: ";
      if (count_ == 0) return line + "nothing to show";
      for (size_t i = 0; i < count_; ++i) {
        if (i > 0) line += ", ";
        line += did_[i];
      }
      return line;
    });
  }

 private:
  std::array<const char*, 12> did_{};
  size_t count_ = 0;
};

namespace {

using Remote = PMBindings::PM_RemoteParameters;
namespace Tuning = PMBindings::Tuning;
using Elements = UITutorialElementsManager;
using Element = ::Engine::Handle<UITutorialElement> Elements::*;
using FightStep = EnumTutorialFightAndInventoryStep;

constexpr const char* kForceOpenShopKey = "ForceOpenShop";
constexpr const char* kForceOpenPvpKey = "ForceOpenPvp";
constexpr const char* kForceOpenEventsKey = "ForceOpenEvents";
constexpr const char* kUpgradeDoneKey = "UpgradeDone";
constexpr float kDelayedPassSeconds = 0.2f;
constexpr int32_t kRateMeFromLevel = 6;

// ---- the tables, one row per PassSpeech and per PassHighlight, in their order

enum class OnHide { None, EmptyAction, SkillPointHighlight };

// Rows are filled by position and picked by casting PassSpeech to an index. The static_assert in
// Say checks only the number of rows, so a row put in the wrong place still compiles and makes the
// mentor say another step's line.
struct SpeechRow {
  // A step's line, or (Count) the text of textKey.
  EnumTutorialStep step;
  const char* textKey;
  EnumMentorSide side;
  EnumMentorVisibility visibility;
  EnumSpeechBubblePosition bubble;
  bool dimBackground;
  bool tapToHide;
  OnHide onHide;
};

constexpr auto L = EnumMentorSide::Left;
constexpr auto R = EnumMentorSide::Right;
constexpr auto Full = EnumMentorVisibility::Full;
constexpr auto Partial = EnumMentorVisibility::Partial;
constexpr auto Up = EnumSpeechBubblePosition::Up;
constexpr auto Down = EnumSpeechBubblePosition::Down;
constexpr auto UpHigh = EnumSpeechBubblePosition::UpHigh;
// Count is no real step: it marks a row whose line comes from textKey, and Say tests for this
// value.
constexpr auto NoStep = EnumTutorialStep::Count;

constexpr SpeechRow kSpeeches[] = {
    {EnumTutorialStep::TutorialSkinsUnlocked, nullptr, R, Full, Up, true, false, OnHide::None},
    {NoStep, "ID_TUTORIAL_SPECIAL_EVENTS", R, Full, Up, true, false, OnHide::None},
    {NoStep, "ID_TUTORIAL_CLANS_INVITATION", R, Partial, Up, true, false, OnHide::None},
    // Its side follows the hero slot.
    {NoStep, "ID_TUTORIAL_EQUIP_NEW_ITEM_MENU", L, Partial, Down, true, false, OnHide::None},
    // On the left in one-hero mode.
    {EnumTutorialStep::TutorialUpgradeMenu, nullptr, R, Partial, Down, false, false, OnHide::None},
    {EnumTutorialStep::TutorialArena, nullptr, L, Full, Up, true, false, OnHide::EmptyAction},
    {NoStep, "ID_NEW_MODE_UNLOCKED_MAIN_MENU", L, Partial, UpHigh, true, false, OnHide::None},
    {EnumTutorialStep::TutorialQuickFight, nullptr, R, Full, Up, false, false, OnHide::None},
    {EnumTutorialStep::TutorialSkillsEnter, nullptr, R, Partial, Up, true, false, OnHide::None},
    {EnumTutorialStep::RememberAboutSkillPoints, nullptr, L, Full, Up, true, true, OnHide::SkillPointHighlight},
    {EnumTutorialStep::TutorialSponsorChestOpen, nullptr, L, Full, Up, true, false, OnHide::None},
};

// Picked by casting PassHighlight to an index, so a new enumerator needs its row at the same
// position, as in the speech table.
struct HighlightRow {
  // Null: the element of the hero slot the caller names.
  Element element;
  EnumIndicatorSide side;
  bool glow;
  bool transition;
};

constexpr auto Left = EnumIndicatorSide::Left;
constexpr auto Right = EnumIndicatorSide::Right;
constexpr auto Top = EnumIndicatorSide::Top;
constexpr auto Bottom = EnumIndicatorSide::Bottom;

// The two rows with a null element need the two-argument Point with a slot from 1 to 3. Called
// through the one-argument form they get slot 0 and nothing lights up.
constexpr HighlightRow kHighlights[] = {
    {&Elements::buttonSkin, Bottom, true, true},
    {&Elements::buttonSpecialEvents, Bottom, true, true},
    {&Elements::buttonClans, Right, true, true},
    {nullptr, Top, false, true},
    {nullptr, Top, false, true},
    {&Elements::buttonArenaBattle, Left, true, true},
    {&Elements::buttonArenaBattle, Left, false, false},
    {&Elements::buttonHeroValley, Right, true, true},
    {&Elements::buttonQuickmatch, Right, true, true},
    {&Elements::buttonSkills, Bottom, true, true},
    {&Elements::buttonSkills, Bottom, true, false},
    {&Elements::buttonSponsorChest, Left, true, true},
};

// Hero slots count from 1 and this table from 0, so slot 3 is entry 2.
constexpr Element kHeroSlotElements[] = {&Elements::buttonCharacter1, &Elements::buttonCharacter2,
                                         &Elements::buttonCharacter3};

// ---- the neighbours

UITutorialElement* ElementOf(Element slot) {
  // Null comes back when the elements manager is absent, when the row names no element, or when
  // the element's handle holds nothing. Callers test the result, so a pointer or a lock look is
  // then simply left out.
  const Elements* elements = Elements::Instance();
  return elements && slot ? (elements->*slot).Get() : nullptr;
}

void LockLook(Element slot, bool on) {
  if (UITutorialElement* element = ElementOf(slot)) element->Activate(on);
}

// Without a tutorial there is none to follow: every track reads finished.
template <class Step>
Step Track(TutorialTrack<Step> TutorialManager::*track) {
  // Reading Finished for a missing manager makes the tests for Unlocked, Locked or a given fight
  // step fail, while rules that wait for a finished tutorial may run. Every Step type used here
  // therefore needs a Finished value.
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<Step>(tutorial->*track) : Step::Finished;
}

bool MentorBusy() {
  const MentorController* mentor = MentorController::Instance();
  return mentor && mentor->currentMentorState != EnumMentorState::Hidden;
}

bool AnyPopupVisible() {
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  return popups && popups->NumberOfVisiblePopups() > 0;
}

// Congratulations already counts as done: the fights are over and only the reward step in
// FirstPass is left. The mission and clan buttons therefore do not get the locked look in the pass
// that pays that reward.
bool FightTutorialDone(FightStep step) { return step == FightStep::Congratulations || step == FightStep::Finished; }

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A forced open's screen would be dropped now (one of its kind is shown,
// queued or animating): its key waits for a later pass.
bool ForcedOpenRefused(EnumPopup kind, const VARNPopupManager::PopupHandle* kept = nullptr) {
  // No popup manager counts as refused, so the key stays set. The optional handle is for screens
  // the manager also keeps in a member, which may still be visible or animating when the duplicate
  // test alone would let the request through; PvP passes none.
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  return !popups || popups->IsDroppedAsDuplicate(kind, false) || (kept && PopupOpeners::VisibleOrAnimating(*kept));
}

void ForceUnlockIfLocked() {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && back->isLocked()) back->ForceUnlock();
}

void FiguresForTutorial(int32_t heroSlot) {
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->SetForTutorial(heroSlot);
}

}  // namespace

// ---------------------------------------------------------------- speeches and highlights

void MainMenuTweens::Say(PassSpeech speech) { Say(speech, kSpeeches[static_cast<size_t>(speech)].side); }

// The side given here replaces the row's own, which only the one-argument form uses. Without a
// mentor nothing is shown and no hide action is kept.
void MainMenuTweens::Say(PassSpeech speech, EnumMentorSide side) {
  static_assert(std::size(kSpeeches) == static_cast<size_t>(PassSpeech::Count), "one row per speech");
  MentorController* mentor = MentorController::Instance();
  if (!mentor) return;
  const SpeechRow& row = kSpeeches[static_cast<size_t>(speech)];
  MentorController::Action onHide;
  // A callable that does nothing is not the same as the default-built one that None leaves: Show
  // receives a set action in this case and an unset one in the other.
  if (row.onHide == OnHide::EmptyAction) onHide = [] {};
  if (row.onHide == OnHide::SkillPointHighlight) {
    ::Engine::Handle<MainMenuTweens> self(this);
    // The mentor runs this when it hides, which can be after the hub is gone, so it goes through a
    // handle and checks it instead of holding a bare pointer. It is also what lights the skills
    // button for the reminder, as SkillPointReminderRule only speaks.
    onHide = [self] {
      if (MainMenuTweens* hub = self.Get()) hub->Point(PassHighlight::SkillPointReminder);
    };
  }
  if (row.step != EnumTutorialStep::Count) {
    mentor->Show(row.step, side, row.visibility, row.bubble, row.dimBackground, row.tapToHide, std::move(onHide));
    return;
  }
  // The key goes along with the translated text, so Show gets both the words and the name they
  // were looked up by.
  mentor->Show(VARNPopupManager::Localized(row.textKey), row.textKey, side, row.visibility, row.bubble,
               row.dimBackground, row.tapToHide, std::move(onHide));
}

void MainMenuTweens::Point(PassHighlight highlight) { Point(highlight, 0); }

void MainMenuTweens::Point(PassHighlight highlight, int32_t heroSlot) {
  static_assert(std::size(kHighlights) == static_cast<size_t>(PassHighlight::Count), "one row per highlight");
  const HighlightRow& row = kHighlights[static_cast<size_t>(highlight)];
  Element slot = row.element;
  // Only rows without an element of their own look at heroSlot. Slot 2 gives entry 1,
  // buttonCharacter2; slot 0 or 4 fails the range test, leaves the element null and lights
  // nothing.
  if (!slot && heroSlot >= 1 && heroSlot <= 3) slot = kHeroSlotElements[heroSlot - 1];
  if (UITutorialElement* element = ElementOf(slot))
    element->Activate(EnumIndicatorType::Hand, row.side, EnumIndicatorTweenType::Point, row.glow, false,
                      row.transition, 0);
}

void MainMenuTweens::ShowNewItemHint(int32_t heroSlot) {
  // Slot 3 puts the mentor on the right, slots 1 and 2 put it on the left, whatever side the table
  // row holds.
  Say(PassSpeech::NewItem, heroSlot == 3 ? EnumMentorSide::Right : EnumMentorSide::Left);
  FiguresForTutorial(heroSlot);
  Point(PassHighlight::NewItem, heroSlot);
}

// ---------------------------------------------------------------- the pass

void MainMenuTweens::SetTutorialElements() {
  // Every return inside RunPass comes back here, so one line is written whichever entry ended the
  // pass. The log is local: a pass started later from a callback fills and writes its own.
  PassLog log;
  RunPass(log);
  log.Write();
}

// The order of the entries is their priority. An entry that returns hides all below it until a
// later pass; one that only logs lets the pass go on.
void MainMenuTweens::RunPass(PassLog& log) {
  SharedManager::TranslateEndgamePlayers();

  // Day change comes ahead of rewards and tutorials, and the pass stops once its routine is
  // started.
  if (Save().GetInt(SharedManager::ExecuteDayChangeKey, 0) == 1) {
    StartRoutine(ExecuteDayChange());
    return log.Did("day change");
  }

  // While this queue holds anything the pass ends here, either with the claim on screen or with a
  // note that it waits. Nothing further down is reached until the queue is empty.
  if (const VipManager* vip = VipManager::Current(); vip && !vip->queuePointTiersOfAchievedLevels.empty()) {
    // Deferred, not dropped: a later pass shows it. A claim the popup
    // manager would drop would take the delayed pass down with it.
    if (MentorBusy() || ClanPopupController::instance() || ClaimRefused()) return log.Did("VIP points wait");
    RewardClaimPopupRequest claim =
        RewardClaimPopupRequest::Neutral(RewardClaimPopupController::RewardType::VipPoints, vip->vipPointsDifference);
    claim.rewardVipPointsSource = EnumVipCurrencySource::RewardClaimPopup;
    ::Engine::Handle<MainMenuTweens> self(this);
    // The next pass is started by the claim's hide callback, 0.2 seconds after it. That is why
    // ClaimRefused is asked first: without a shown popup there is no hide and no follow-up. The
    // handle covers a hub destroyed in the meantime.
    ShowRewardClaim(claim, Callback([self] {
      if (MainMenuTweens* hub = self.Get()) hub->Invoke(DelayedSetTutorialElementsName, kDelayedPassSeconds);
    }));
    return log.Did("VIP points");
  }

  if (ShopManager* shop = ShopManager::Instance();
      shop && shop->SubscriptionRewardsWait()) {
    log.Did("subscription rewards");
    // The callback is a whole new pass from the top, not a continuation of this one. It meets this
    // entry again unless SubscriptionRewardsWait has turned false by then.
    shop->ExecuteSubscriptionRewards(Callback::Bind(this, &MainMenuTweens::SetTutorialElements));
    return;
  }

  // FirstPass sets this value when it pays the congratulations reward. As long as the track stays
  // there, a pass that gets this far starts the mentor's sponsor routine again and ends.
  if (Track(&TutorialManager::currentTutorialSponsorChest) == EnumTutorialSponsorChest::FirstChest) {
    if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(true);
    StartRoutine(DelayedMentorSponsor());
    return log.Did("sponsor chest");
  }

  // The three forced opens below share one shape: key set, screen not refused, lock lifted, screen
  // asked for, key cleared. Each returns, so with both the shop and the PvP key set this pass
  // opens the shop and leaves the PvP key for a later one.
  MainMenuController* controller = Controller();
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  if (Save().GetBool(kForceOpenShopKey, false) && controller && popups &&
      !ForcedOpenRefused(EnumPopup::Shop, &popups->Shop)) {
    ForceUnlockIfLocked();
    controller->OnClickShop();
    Save().SetBool(kForceOpenShopKey, false);
    return log.Did("forced shop");
  }
  if (Save().GetBool(kForceOpenPvpKey, false) && controller && !ForcedOpenRefused(EnumPopup::PVPMainView)) {
    ForceUnlockIfLocked();
    controller->OnClickQuickmatch();
    Save().SetBool(kForceOpenPvpKey, false);
    return log.Did("forced PvP");
  }
  if (Save().GetBool(kForceOpenEventsKey, false) && popups &&
      !ForcedOpenRefused(EnumPopup::SpecialEvents, &popups->SpecialEventsPopup)) {
    ForceUnlockIfLocked();
    // The level lasts until the screen's request is queued once the hub is out.
    auto lock = std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold("Hub pass: forced special events"));
    if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden);
    TweenScreen(EnumTweenDirection::Out, Callback([lock] {
                  VARNPopupManager* manager = VARNPopupManager::Instance();
                  if (!manager) return;
                  SpecialEventsManager* events = SpecialEventsManager::instance();
                  // Read before the flag is reset below, since it chooses the location the popup
                  // is told: MainMenu after a training fight, GameResult otherwise. Without an
                  // events manager it counts as no training.
                  const bool training = events && events->trainingFight;
                  using Location = SpecialEventsPopupController::PopupLocation;
                  // The inner lambda refers to this callback's locals, so it has to run before the
                  // callback returns.
                  manager->QueueHolding(std::move(*lock), [&] {
                    manager->ShowSpecialEventsPopup(
                        static_cast<int32_t>(training ? Location::MainMenu : Location::GameResult),
                        GameManager::CurrentSpecialGameEventScore);
                  });
                  if (events) events->trainingFight = false;
                }));
    Save().SetBool(kForceOpenEventsKey, false);
    return log.Did("forced special events");
  }

  // No return here: the equip routine is started and the pass goes on. It must stand above the
  // place where firstEntry is cleared, or it would not run at all.
  if (InventoryPopupControllerNew::Instance() && firstEntry) {
    StartRoutine(DelayedEquip());
    log.Did("delayed equip");
  }

  // A busy mentor does not end the pass, it only passes this step by. The track stays Unlocked, so
  // the step comes back when the mentor is free.
  if (Track(&TutorialManager::currentTutorialSkinStep) == EnumTutorialSkinStep::Unlocked && !MentorBusy()) {
    UnlockBackOnceIfLocked();
    Point(PassHighlight::Skin);
    Say(PassSpeech::Skin);
    return log.Did("skin tutorial");
  }
  switch (Track(&TutorialManager::currentTutorialSpecialEvents)) {
    case EnumTutorialSpecialEvents::Locked: LockLook(&Elements::buttonSpecialEvents, true); break;
    case EnumTutorialSpecialEvents::Unlocked:
      // This leaves the switch and not the method: the buttons further down still get their locked
      // look and the branch still runs.
      if (MentorBusy()) break;
      UnlockBackOnceIfLocked();
      Point(PassHighlight::SpecialEvents);
      Say(PassSpeech::SpecialEvents);
      return log.Did("special-events tutorial");
    default: break;
  }

  if (Track(&TutorialManager::currentTutorialQuickFightStep) == EnumTutorialQuickFightStep::Locked)
    LockLook(&Elements::buttonQuickmatch, true);
  const FightStep fight = Track(&TutorialManager::currentTutorialFightAndInventoryStep);
  if (!FightTutorialDone(fight)) LockLook(&Elements::buttonMission, true);
  // The level itself is enough: with a tunable of 5, a last passed level of 4 keeps the event
  // button locked and 5 does not.
  if (StoryManager::LastPassedLevelMain_ForRewards() < Tuning::Read(Tuning::Progression::NEW_EVENT_LEVEL))
    LockLook(&Elements::buttonEvent, true);
  // Neither outcome returns, so the first or later branch still runs after the invitation or the
  // note that it waits.
  if (Track(&TutorialManager::currentTutorialClans) == EnumTutorialClans::Unlocked) {
    ::Orvandel::Log::Error("Clans are Unlocked");
    // The invitation's mentor hides only when its button is tapped: while
    // the clan button opens nothing it would hold the player under it for
    // good. It waits, the track kept, until the button leads into the clan
    // screen.
    if (ClanScreenEntry::OpensFromTheHub()) {
      Point(PassHighlight::ClansInvitation);
      Say(PassSpeech::ClansInvitation);
      log.Did("clans invitation");
    } else {
      log.Did("clans invitation waits: the clan button does not open the clan screen");
    }
  } else {
    // Unlike the other lock looks in this pass, which are only switched on, this one passes a
    // computed flag and so also takes the look off once the fight tutorial is done.
    LockLook(&Elements::buttonClans, !FightTutorialDone(fight));
  }

  if (firstEntry) {
    // Cleared only here, so a pass that returned higher up does not use up the first entry:
    // FirstPass runs in the first pass that gets this far.
    firstEntry = false;
    FirstPass(log);
  } else {
    LaterPass(log);
  }
}

void MainMenuTweens::FirstPass(PassLog& log) {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (Track(&TutorialManager::currentTutorialNewItem) == EnumTutorialNewItem::Unlocked) {
    if (const int32_t slot = NewItemSlot()) {
      ShowNewItemHint(slot);
      return log.Did("new-item hint");
    }
    // The track says there is a new item but no slot has one to point at. Setting it to Locked
    // keeps the search from repeating, and the pass goes on, whereas LaterPass ends at the same
    // point.
    if (tutorial) tutorial->SetTutorialNewItem(EnumTutorialNewItem::Locked);
    log.Did("new-item hint locked");
  }

  // Read once. The step set to Finished further down does not change this copy, so the tests after
  // it still see the step the pass began with.
  const FightStep fight = Track(&TutorialManager::currentTutorialFightAndInventoryStep);
  if (fight != FightStep::Finished) {
    SetLockedCharacters();
    // Exactly two opened chests and no upgrade yet bring up the upgrade step; a count of 1 or 3
    // does not.
    if (Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0) == 2 &&
        !Save().GetBoolFromCore(kUpgradeDoneKey, false)) {
      // The hero to point at is slot 1 unless exactly two classes are available. Then it is slot
      // 2, and the first hero's figure is blacked out. HeroFigure counts from 0, the slots from 1.
      int32_t slot = 1;
      if (CharactersManager::GetAvailableClasses(false).size() == 2) {
        slot = 2;
        if (CharacterBase* first = HeroFigure(0)) first->SetBlackOutColor(0.7f, 0.2f);
      }
      FiguresForTutorial(slot);
      Say(PassSpeech::ItemUpgrade, Remote::USE_ONLY_ONE_CHARACTER() ? EnumMentorSide::Left : EnumMentorSide::Right);
      Point(PassHighlight::ItemUpgrade, slot);
      log.Did("item-upgrade tutorial");
    }
    if (fight == FightStep::Congratulations && tutorial) {
      // Moving the track on before the reward is shown makes this block run once; the next pass no
      // longer finds Congratulations.
      tutorial->SetTutorialFightAndInventoryStep(FightStep::Finished);
      if (MissionsManager* missions = MissionsManager::Instance()) missions->SetDailyOnDayChange();
      // The diamonds depend on the sponsor track still being None, and the track is advanced
      // before they are paid, so a second payment through this path is ruled out once the track
      // has moved.
      if (Track(&TutorialManager::currentTutorialSponsorChest) == EnumTutorialSponsorChest::None) {
        tutorial->SetTutorialSponsorChestStep(EnumTutorialSponsorChest::FirstChest);
        if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(true);
        // The balance is widened to 64 bits before the addition, so the sum cannot overflow a
        // 32-bit integer.
        if (SharedManager* shared = SharedManager::Instance())
          shared->SetDiamonds(int64_t{shared->Diamonds()} + Tuning::Read(Tuning::Wallet::CONGRATULATIONS_DIAMONDS),
                              "Congratulations", true);
        // This claim only displays the amount. It reads the same tunable as the payment above, and
        // the two must stay together or the popup would show another number than was added.
        RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(
            RewardClaimPopupController::RewardType::Diamond, Tuning::Read(Tuning::Wallet::CONGRATULATIONS_DIAMONDS));
        claim.rewardCurrencyType = EnumCurrencyType::Diamonds;
        ::Engine::Handle<MainMenuTweens> self(this);
        // Runs when the claim hides and starts the sponsor routine, if the hub still exists.
        Callback sponsor([self] {
          if (MainMenuTweens* hub = self.Get()) hub->StartRoutine(hub->DelayedMentorSponsor());
        });
        // The diamonds are paid already, so a claim that would be dropped is
        // skipped and the sponsor chest that its hide would start starts
        // now, or it would never come.
        if (ClaimRefused())
          StartRoutine(DelayedMentorSponsor());
        else
          QueueHoldingBackKey("Hub pass: congratulations", [&](VARNPopupManager&) { ShowRewardClaim(claim, sponsor); });
      }
      log.Did("congratulations");
    }
    if (fight == FightStep::FirstFight) {
      Say(PassSpeech::FirstFight);
      Point(PassHighlight::FirstFight);
      log.Did("first fight");
    }
  }

  // One mode flag out of the four is enough, and the mentor says the same line for all. The return
  // keeps the quick-fight and skills steps from talking over it.
  if (tutorial && (tutorial->justUnlockedColosseum || tutorial->justPathOfGods || tutorial->justWorldBoss ||
                   tutorial->justTowerOfLegends)) {
    Say(PassSpeech::NewMode);
    Point(PassHighlight::NewMode);
    return log.Did("new mode unlocked");
  }

  switch (Track(&TutorialManager::currentTutorialQuickFightStep)) {
    case EnumTutorialQuickFightStep::Locked: LockLook(&Elements::buttonQuickmatch, true); break;
    case EnumTutorialQuickFightStep::QuickFight:
      Point(PassHighlight::QuickFight);
      Say(PassSpeech::QuickFight);
      log.Did("quick-fight tutorial");
      break;
    default: break;
  }

  const EnumTutorialSkillsStep skills = Track(&TutorialManager::currentTutorialSkillsStep);
  switch (skills) {
    case EnumTutorialSkillsStep::Finished: {
      SharedManager* shared = SharedManager::Instance();
      // Asked ahead of the skill-point reminder and the rewards. With an arena just won and the
      // notice not yet shown, a last passed level of 6 brings it up and 5 does not.
      if (shared && shared->justWinBestArena() && StoryManager::LastPassedLevelMain() >= kRateMeFromLevel &&
          !Save().GetBool(SharedManager::RateMeShowedKey, false)) {
        shared->ShowRateMe();
        return log.Did("rate me");
      }
      // A returned name means the mentor is now speaking and ends the pass; null lets the offers
      // and rewards below have their turn.
      if (const char* did = SkillPointReminderRule()) return log.Did(did);
      break;
    }
    case EnumTutorialSkillsStep::Locked: LockLook(&Elements::buttonSkills, true); break;
    case EnumTutorialSkillsStep::EnterToSkills:
      Point(PassHighlight::Skills);
      Say(PassSpeech::Skills);
      return log.Did("skills tutorial");
    default: break;
  }

  // Several steps above only log and carry on, so the mentor or a popup may be up by now. Offers,
  // notices and rewards then wait for a later pass.
  if (AnyPopupVisible() || skills == EnumTutorialSkillsStep::EnterToSkills || MentorBusy()) return;

  log.Did(OfferRule());
  log.Did(DownloadFailureNotice());
  log.Did(RedirectNotice());
  // Entry rewards and the offline training reward are given only in this branch; the clan join
  // reward belongs to LaterPass.
  if (SharedManager* shared = SharedManager::Instance()) {
    shared->EntryRewards();
    shared->HandleOfflineTrainingReward();
  }
  // A talisman that has to wait also returns a name, so the hero reward is not looked at while one
  // is pending.
  if (const char* did = TalismanRewardRule()) return log.Did(did);
  log.Did(HeroRewardRule());
}

// The branch for every pass after the first that got through. It has no common check for a visible
// popup or a busy mentor, so each rule relies on its own, and the offers come before the new-item
// hint here.
void MainMenuTweens::LaterPass(PassLog& log) {
  if (Track(&TutorialManager::currentTutorialFightAndInventoryStep) == FightStep::ThirdFight &&
      Save().GetBoolFromCore(kUpgradeDoneKey, false)) {
    Point(PassHighlight::ThirdFight);
    log.Did("third fight");
  }

  log.Did(OfferRule());

  if (Track(&TutorialManager::currentTutorialNewItem) == EnumTutorialNewItem::Unlocked) {
    if (const int32_t slot = NewItemSlot()) {
      ShowNewItemHint(slot);
      return log.Did("new-item hint");
    }
    if (TutorialManager* tutorial = TutorialManager::Instance())
      tutorial->SetTutorialNewItem(EnumTutorialNewItem::Locked);
    // Ends the pass even though nothing was shown, so the reminder and the rewards come with the
    // next one.
    return log.Did("new-item hint locked");
  }

  if (const char* did = SkillPointReminderRule()) return log.Did(did);

  if (SharedManager* shared = SharedManager::Instance()) shared->GiveClanJoinReward();
  log.Did(DownloadFailureNotice());
  log.Did(RedirectNotice());
  if (const char* did = TalismanRewardRule()) return log.Did(did);
  log.Did(HeroRewardRule());
}

// ---------------------------------------------------------------- the skill-point reminder

const char* MainMenuTweens::SkillPointReminderRule() {
  // Needs the quick-fight and clan tracks finished and nothing on screen. The caller treats null
  // as nothing said and goes on.
  if (Track(&TutorialManager::currentTutorialQuickFightStep) != EnumTutorialQuickFightStep::Finished ||
      Track(&TutorialManager::currentTutorialClans) != EnumTutorialClans::Finished || AnyPopupVisible() ||
      MentorBusy())
    return nullptr;
  // The step records how far the reminders have got. From step 0, two points speak and store 1,
  // and a third point then speaks again and stores 2. Starting from step 0 with three points
  // stores 2 at once, so there is no second reminder. Step 2 matches neither branch.
  const int32_t step = SharedManager::skillRemainderStep();
  const int32_t points = SharedManager::skillPoints();
  if (step == 0 && points >= 2) {
    Say(PassSpeech::SkillPointReminder);
    SharedManager::SetskillRemainderStep(SharedManager::skillPoints() >= 3 ? 2 : 1);
    return "skill-point reminder";
  }
  if (step == 1 && points >= 3) {
    Say(PassSpeech::SkillPointReminder);
    SharedManager::SetskillRemainderStep(2);
    return "skill-point reminder";
  }
  return nullptr;
}

}  // namespace Quenthal
