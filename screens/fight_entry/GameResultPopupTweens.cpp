/*
 * Builds the result screen's entry as a single sequence whose parts depend on where the fight came
 * from and how it ended. Preparation hides and poses the content, InPopup then appends banner,
 * awards, boss panels and buttons in turn, and each part is posed by its SeqInStarted step just
 * before its tweens are added. A skip kills that sequence and builds a shorter one, which inherits
 * the same callback, so whichever form completes runs EntryCompleted and hands control back to the
 * controller. Banner loops and sounds run beside the sequence; hiding plays no animation and goes
 * straight to the controller's HidePopup.
 */
#include "screens/fight_entry/GameResultPopupTweens.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/ParticlePictureFlash.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ResultBannerTweens.h"
#include "screens/ScreenPartTweens.h"
#include "screens/ScreenParts.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Sequence;
using ::Engine::Transform;
using ::Engine::Tween;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Location = EnumGameResultLocation;
using Label = GameResultPopupTweens::Label;
namespace Tuning = PMBindings::Tuning;

constexpr float tIn = UIConstants::tweenTimeIn;
constexpr Ease easeIn = UIConstants::tweenEaseIn;
// Step length in seconds of the skipped entry; the resource icon and some small moves use it in
// the normal entry too.
constexpr float kFast = 0.3f;
constexpr float kBackgroundAlpha = 0.85f;

using ScreenParts::Add;
using ScreenParts::MoveY;
using ScreenParts::Place;
using ScreenParts::PlayEffect;
using ScreenParts::ScaleTo;
using ScreenParts::SetScale;
using ScreenParts::Show;
using ScreenParts::Tr;

// Judged from the fight's own type and mode, not from the popup's origin, so a tutorial result
// counts as a story fight when its fight was one.
bool StoryFight() {
  return CurrentFight::CurrentGameType == GameType::ArenaBattle &&
         CurrentFight::CurrentGameMode == GameMode::SinglePlayer;
}

TutorialManager* Tutorial() { return TutorialManager::Instance(); }
// A missing tutorial manager counts as finished, here and for the entry track, so the ordinary
// layouts apply without a tutorial.
bool QuickFightTrackFinished() {
  const TutorialManager* t = Tutorial();
  return !t || static_cast<EnumTutorialQuickFightStep>(t->currentTutorialQuickFightStep) ==
                   EnumTutorialQuickFightStep::Finished;
}
bool EntryTrackFinished() {
  const TutorialManager* t = Tutorial();
  return !t || static_cast<EnumTutorialEntryStep>(t->currentTutorialEntryStep) == EnumTutorialEntryStep::Finished;
}
bool OldQuickFight() { return CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::IsOldQuickFight; }
// The live PvP look of the result: its own banner rows and button styles.
bool PvPLayout() { return (GameManager::IsRealTimePvP() || OldQuickFight()) && QuickFightTrackFinished(); }
// A friendly real-time fight gets the PvP layout but no replay button, since it was not matchmade.
bool ReplayPvP() { return CurrentFight::IsMatchmakingGame || OldQuickFight(); }
// Narrower than PvPLayout: a real-time fight must also be matchmade. Within that layout it holds
// exactly when the replay button shows, so the two restyled buttons appear as a pair.
bool PvPRestyle() {
  return ((GameManager::IsRealTimePvP() && CurrentFight::IsMatchmakingGame) || OldQuickFight()) &&
         QuickFightTrackFinished();
}
// These origins bring in awards after a win, and have their currency icons hidden on the way out.
bool PvPOrigin(Location l) {
  return l == Location::QuickMatch || l == Location::RealTimePvPFriendly || l == Location::ClanWars;
}

int32_t AchievedStars() {
  const GameManager* fight = GameManager::Instance();
  return fight ? fight->justAchivedStars : 0;
}

// A button lacking a sprite or a label keeps the rest of its look; the two are looked up and
// changed independently. The text is a localization key, unlike the figures written with
// SetTextDirectly.
void StyleButton(Transform* button, const char* sprite, ::Engine::Color label, ::Engine::Color outline,
                 const char* key) {
  if (!button) return;
  if (auto* s = button->GetGameObject()->GetComponent<::Engine::Sprite>()) s->SetSprite(sprite);
  if (auto* l = button->GetGameObject()->GetComponentInChildren<Label>()) {
    l->SetColor(label);
    l->SetOutlineColor(outline);
    l->SetText(key);
  }
}

void HideCurrencyIcons() {
  if (ItemIconManager* icons = ItemIconManager::Instance()) icons->DisableAllIcons(nullptr, true);
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------

void GameResultPopupTweens::OnEnable() {
  ShowSkipButton(false);
  // Cleared on each enabling, so the banner's loops may start again for the new showing.
  bannerDetailsAnimationPlayed = false;
  if (auto* skip = buttonSkipEntryAnimation.Get()) {
    // Bound actions compare equal by object and method, so removing first keeps a repeated
    // enabling from making one press skip twice.
    const Action handler = Action::Bind(this, &GameResultPopupTweens::SkipInPopup);
    skip->OnClick.Remove(handler);
    skip->OnClick.Add(handler);
  }
}

void GameResultPopupTweens::OnDisable() {
  if (auto* skip = buttonSkipEntryAnimation.Get())
    skip->OnClick.Remove(Action::Bind(this, &GameResultPopupTweens::SkipInPopup));
}

void GameResultPopupTweens::OnDestroy() {
  // Nothing of the screen plays on, nor completes, once it is gone.
  entry_.Kill();
  // These loops repeat without end, so nothing but a kill stops them from driving transforms that
  // are gone.
  detailsLoop_.Kill();
  raysSmallSpin_.Kill();
  raysBigSpin_.Kill();
  // The back key's forced action is shared, so it is cleared just when it is still this screen's;
  // one set by somebody else stays.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    if (back->forcedAction == Action::Bind(this, &GameResultPopupTweens::SkipInPopup)) back->forcedAction = {};
}

// ---- Preparation ----------------------------------------------------------------------------

void GameResultPopupTweens::PrepareScreen() {
  // Everything starts hidden, and the SeqInStarted steps later show what this origin and outcome
  // need. A container missing from this list would be visible from the first frame.
  for (const auto* c : {&containerResultVictory, &containerResultDefeat, &containerChestAward,
                        &containerBossFightInformations, &buttonGoToMainMenu, &buttonGoToMainMenuDefeat,
                        &buttonContinueStoryMode, &buttonPlayAgain, &buttonPlayAgainPvP, &containerStars})
    Show(*c, false);
  for (const auto& star : spriteStarsEmpty) SetScale(Tr(star), 0);
  // Lit stars wait transparent at 0.7 over empty ones at zero scale; a star that is not earned
  // keeps this pose and so stays invisible.
  for (const auto& star : spriteStarsFull) {
    SetScale(Tr(star), 0.7f);
    if (auto* s = star.Get()) s->SetColor({1, 1, 1, 0});
  }
  const GameResultPopupController* controller = gameResultPopupController.Get();
  const bool won = controller && controller->isWon;
  // The condition binds before the choice: a won arena fight ends the banner at 190, and a lost
  // one or any other type at 145. The value must be set before the entry is built, since the
  // banner tweens copy it.
  ePosContainerResult = CurrentFight::CurrentGameType == GameType::ArenaBattle && won ? 190.0f : 145.0f;

  Place(Tr(containerResult), {0, sPosContainerResult, 0}, 0.7f);
  // The panel keeps its x and z from the template; just its height and scale are reset.
  if (Transform* boss = Tr(containerBossFightInformations)) {
    const Vector3 p = boss->LocalPosition();
    boss->SetLocalPosition({p.x, sPosContainerBossFightInformation, p.z});
    SetScale(boss, 0.7f);
  }
  // Both radials start full, because the raid panel first empties them to the health before the
  // fight.
  for (const auto* radial : {&spriteRadialDmgDone, &spriteRadialHpLeft})
    if (auto* r = radial->Get()) r->SetFillAmount(1);

  for (const auto* s : {&spriteRadialDecoration, &spriteXp})
    if (auto* sprite = s->Get()) sprite->SetAlpha(0);
  for (const auto* r : {&spriteRadialDmgDone, &spriteRadialHpLeft})
    if (auto* sprite = r->Get()) sprite->SetAlpha(0);
  for (const auto* l : {&labelTextDmgDone, &labelDmgDone, &labelTextHpLeft, &labelHpLeft, &labelXpFromRaidBoss,
                        &labelTextWorldBossDmgDone, &labelWorldBossDmgDone})
    if (auto* label = l->Get()) label->SetAlpha(0);
  for (const auto* l : {&labelTextRewardsLimited, &labelTextRewards})
    if (auto* label = l->Get()) {
      // These captions are switched off as well as made transparent; the entry activates each one
      // when its own condition holds.
      label->GetGameObject()->SetActive(false);
      label->SetAlpha(0);
    }
}

void GameResultPopupTweens::PrepareChestProgress() {
  // The chest widget is shared between screens, so a story result borrows it by reparenting. The
  // way out calls PrepareMainModeIndependent again to put it away before the scene changes.
  if (!StoryFight()) return;
  if (UIChestProgressMini* chest = UIChestProgressMini::Instance()) {
    chest->PrepareMainModeIndependent();
    chest->ReparentForGameResult();
  }
}

// ---- Showing and hiding ---------------------------------------------------------------------

void GameResultPopupTweens::TweenPopup(EnumTweenDirection direction) {
  // On the way in the back key is redirected to the skip, and the controller's EntranceCompleted
  // becomes the entry's final callback. On the way out nothing is tweened: the shared widgets are
  // put away and HidePopup runs in this same call.
  GameResultPopupController* controller = gameResultPopupController.Get();
  if (direction == EnumTweenDirection::In) {
    if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
      back->forcedAction = Action::Bind(this, &GameResultPopupTweens::SkipInPopup);
    // The controller hands the entrance's back-key level on (or to the tutorial).
    InPopup(controller ? Action::Bind(controller, &GameResultPopupController::EntranceCompleted) : Action(), false);
    return;
  }
  const bool won = controller && controller->isWon;
  if (StoryFight()) {
    if (UIChestProgressMini* chest = UIChestProgressMini::Instance()) chest->PrepareMainModeIndependent();
    if (won) HideCurrencyIcons();
  }
  // Apart from the story case above: a won PvP result hides its icons by origin, whatever the
  // fight's type.
  if (won && controller && PvPOrigin(controller->currentPopupLocation)) HideCurrencyIcons();
  if (controller) controller->HidePopup();
}

// ---- The entry -------------------------------------------------------------------------------

void GameResultPopupTweens::InPopup(Action callback, bool fastTween) {
  // The fast form leaves out most start poses, so its tweens carry on from wherever the killed
  // entry left the objects and the screen does not jump back.
  GameResultPopupController* controller = gameResultPopupController.Get();
  if (auto* l = labelDmgDone.Get()) l->SetTextDirectly("0%");
  // The raid's labels need their opening text now, as the counting tweens write to them much later
  // in the sequence.
  if (auto* l = labelHpLeft.Get())
    l->SetTextDirectly(::Engine::FormatSingle(controller ? controller->bossHpLeft : 0.0f, "0.00") + "%");

  // A sequence still running would fight the new one over the same transforms.
  entry_.Kill();
  isTweening = true;
  // Kept in a member and not in the sequence's completion, so that a skip can take it out and pass
  // it to the fast form.
  entryCallback_ = std::move(callback);
  entry_ = Tweens::NewSequence();
  entry_.SetId(kInPopupId).SetUpdate(true).SetTarget(GetTransform());
  Sequence& s = entry_;
  // A running clock in seconds that the parts advance to time their whooshes. It does not move any
  // tween: a normal victory adds 2.7, so the awards' sounds wait until the banner has settled.
  float T = 0;
  TweenBackgroundAlpha(s, kBackgroundAlpha, true);

  const Location origin = controller ? controller->currentPopupLocation : Location::ArenaBattle;
  const bool won = controller && controller->isWon;
  const bool setUp = !fastTween;

  const auto victory = [&] {
    if (setUp) SeqInStartedContainerResultVictory();
    InContainerResultVictory(s, fastTween, T);
  };
  const auto defeat = [&] {
    if (setUp) SeqInStartedContainerResultDefeat();
    InContainerResultDefeat(s, fastTween, T);
  };
  const auto awards = [&] {
    if (setUp) SeqInStartedContainerChestAward();
    InContainerAwards(s, fastTween, T);
  };
  const auto menu = [&] {
    if (setUp) SeqInStartedButtonGoToMainMenu();
    InButtonGoToMainMenu(s);
  };
  const auto menuDefeat = [&] {
    if (setUp) SeqInStartedButtonGoToMainMenuDefeat();
    InButtonGoToMainMenuDefeat(s);
  };
  // The story buttons' places follow the set-up's Continue rules, so the
  // fast form places them again.
  const auto playAgain = [&](bool alwaysSetUp) {
    if (setUp || alwaysSetUp) SeqInStartedButtonPlayAgain();
    InButtonPlayAgain(s);
  };
  const auto playAgainPvP = [&] {
    if (setUp) SeqInStartedButtonPlayAgainPvP();
    InButtonPlayAgainPvP(s);
  };
  // Play again depends on Continue here: if Continue is not active, a won story shows the menu
  // button alone. The menu goes first because the other two join the step it starts.
  const auto storyVictory = [&] {
    victory();
    awards();
    menu();
    if (controller && controller->storyModeContinueActive) {
      SeqInStartedButtonContinueStoryMode();
      InButtonContinueStoryMode(s);
      if (controller->storyModePlayAgainActive) playAgain(true);
    }
  };
  // Appears after an old quick fight once the PvP games limit reads below 1; at 1 or more, or for
  // a newer fight, the caption stays inactive.
  const auto rewardsLimited = [&] {
    if (CharactersManager::GetCurrentGamesLimitInPvP() >= 1 || !CurrentFight::IsOldQuickFight) return;
    if (auto* l = labelTextRewardsLimited.Get()) {
      l->GetGameObject()->SetActive(true);
      s.Append(LabelAlphaTween(labelTextRewardsLimited, 1, tIn).SetEase(Ease::InOutSine));
    }
  };

  const bool otherOrigin = origin != Location::ArenaBattle;
  // The first matching branch wins, so order matters. The PvP layout goes ahead of the branches by
  // origin, and an unfinished entry track sends a tutorial or raid result to the plain banner with
  // the menu button. The tutorial branch below is thus reached once the entry track is finished.
  if (origin == Location::ArenaBattle && won) {
    storyVictory();
  } else if (origin == Location::ArenaBattle) {
    defeat();
    menuDefeat();
    playAgain(false);
  } else if (otherOrigin && PvPLayout()) {
    if (won) {
      victory();
      if (PvPOrigin(origin)) awards();
    } else {
      defeat();
    }
    menuDefeat();
    if (ReplayPvP()) playAgainPvP();
    rewardsLimited();
  } else if (origin == Location::SurvivalTower || origin == Location::QuickMatch ||
             origin == Location::SpecialEvent || PvPOrigin(origin) || !EntryTrackFinished()) {
    if (won) {
      victory();
      if (PvPOrigin(origin) || origin == Location::SurvivalTower) awards();
    } else {
      defeat();
    }
    menuDefeat();
    TutorialManager* tutorial = Tutorial();
    // Reaching the result of the tutorial's quick fight ends that track, won or lost, and the
    // progress is saved at once.
    if (origin == Location::QuickMatch && tutorial &&
        static_cast<EnumTutorialQuickFightStep>(tutorial->currentTutorialQuickFightStep) ==
            EnumTutorialQuickFightStep::QuickFight) {
      tutorial->SetTutorialQuickFightStep(EnumTutorialQuickFightStep::Finished);
      VARNSaveLoadManager::Instance().Save();
    }
  } else if (origin == Location::Tutorial) {
    if (won) {
      storyVictory();
    } else {
      defeat();
      menuDefeat();
    }
  } else if (origin == Location::RaidBoss) {
    won ? victory() : defeat();
    if (setUp) SeqInStartedContainerBossFightInformation();
    InContainerBossFightInformations(s);
    if (won) {
      // The raid's award container is placed again for the fast form.
      SeqInStartedContainerChestAward();
      InContainerAwards(s, fastTween, T);
    }
    menuDefeat();
  } else if (origin == Location::WorldBoss) {
    // The victory banner plays here whatever isWon says; what the player is told is the damage
    // dealt.
    victory();
    if (setUp) SeqInStartedWorldBossDmgDone();
    InContainerWorldBoss(s, fastTween, T);
    awards();
    menu();
  }

  // The fast form leaves the button hidden, since there is nothing shorter to skip to.
  if (setUp) ShowSkipButton(true);
  s.OnComplete(Action::Bind(this, &GameResultPopupTweens::EntryCompleted));
}

void GameResultPopupTweens::SkipInPopup() {
  // Only the normal entry, while it runs, has a fast form to give way to.
  if (popupEntrySkipped || !entry_.IsActive() || entry_.IsComplete()) return;
  // Giving up the forced action here keeps further back presses from calling the skip again.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    if (back->forcedAction == Action::Bind(this, &GameResultPopupTweens::SkipInPopup)) back->forcedAction = {};
  // Taken out before the rebuild, because InPopup overwrites entryCallback_. Losing it would leave
  // the entrance's back-key lock held after the fast form completes.
  Action callback = std::move(entryCallback_);
  entry_.Kill();
  // Refuses a second skip, and also tells TweenChestWidgetIn to drop its delay.
  popupEntrySkipped = true;
  ShowSkipButton(false);
  InPopup(std::move(callback), true);
}

// The end of whichever form plays to its end; a killed entry does not come here. Interstitial,
// token reward and survival chest are asked for before the callback gives the entrance's lock
// back.
void GameResultPopupTweens::EntryCompleted() {
  GameResultPopupController* controller = gameResultPopupController.Get();
  if (controller) controller->ShowMenuInterstitialAd();
  if (controller && controller->isWon && StoryFight())
    if (auto* tokens = chestTokensReward.Get()) tokens->TweenIn();
  isTweening = false;
  ShowSkipButton(false);
  // Count serves as the value for no chest, so the chest popup opens just for a real type won in
  // the tower.
  const int32_t chest = SharedManager::chestFromSurvival();
  if (controller && controller->currentPopupLocation == Location::SurvivalTower &&
      chest != static_cast<int32_t>(EnumChestType::Count))
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowChestOpen(static_cast<EnumChestType>(chest), {}, {}, false, false, false, 0, false);
  // The key leaves the screen from now on.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    if (back->forcedAction == Action::Bind(this, &GameResultPopupTweens::SkipInPopup)) back->forcedAction = {};
  // Emptied before it is called, so the callback runs once and whatever it starts finds no stale
  // action in the member.
  Action callback = std::move(entryCallback_);
  entryCallback_ = {};
  callback.InvokeIfSet();
}

void GameResultPopupTweens::ShowSkipButton(bool shown) { Show(buttonSkipEntryAnimation, shown); }

// The sound waits on a timer of its own beside the sequence. The lambda keeps the bare pointer, so
// clip must point to text that outlives the wait.
void GameResultPopupTweens::PlayWhooshAt(float time, const char* clip) {
  VARNUtils::WaitForSecondsGlobal(this, time, Action([clip] {
                                    if (VARNAudioManager* audio = VARNAudioManager::Instance())
                                      audio->PlayOneShoot(clip);
                                  }));
}

void GameResultPopupTweens::TweenBackgroundAlpha(Sequence& sequence, float alpha, bool isInPopup) {
  if (!spriteBackground) return;
  // The direction doubles as the join flag: on the way in the fade joins, otherwise it would be
  // appended as its own step.
  Add(sequence, isInPopup, SpriteAlphaTween(spriteBackground, alpha, tIn).SetEase(Ease::InOutSine));
}

// ---- The banners ----------------------------------------------------------------------------

void GameResultPopupTweens::SeqInStartedContainerResultVictory() {
  // Posed before it is shown, so the banner does not flash up in its finished state.
  ResultBanner::VictoryStartPose(Tr(spriteVictoryFlagLeft), Tr(spriteVictoryFlagRight), Tr(spriteCrown),
                                 Tr(containerLightRays));
  Show(containerResultVictory, true);
}

void GameResultPopupTweens::SeqInStartedContainerResultDefeat() {
  ResultBanner::DefeatStartPose(Tr(spriteDefeatFlagLeft), Tr(spriteDefeatFlagRight), Tr(containerSkull));
  Show(containerResultDefeat, true);
}

void GameResultPopupTweens::InContainerResultVictory(Sequence& s, bool fastTween, float& time) {
  const GameResultPopupController* controller = gameResultPopupController.Get();
  const Location origin = controller ? controller->currentPopupLocation : Location::ArenaBattle;
  const bool stars = origin == Location::Tutorial || origin == Location::ArenaBattle;
  // With 2 stars achieved, indexes 0 and 1 light and 2 stays empty. With 0, as when there is no
  // fight manager, index 0 still lights.
  const int32_t achieved = AchievedStars();
  // Star 1 always lights: a won story fight earns at least one.
  const auto lit = [achieved](size_t i) { return i == 0 || static_cast<int32_t>(i) < achieved; };
  Transform* result = Tr(containerResult);
  Transform* crown = Tr(spriteCrown);
  Transform* rays = Tr(containerLightRays);

  if (!fastTween) {
    // The normal form stops the banner at the middle position, plays its effects and stars there,
    // and later lifts it to ePosContainerResult to clear room for the awards.
    ResultBanner::ResultIn(s, result, midPosContainerResult, tIn, easeIn);
    s.AppendCallback(Action::Bind(this, &GameResultPopupTweens::PlayVictoryParticles));
    ResultBanner::VictoryFlagsAndCrownIn(s, Tr(spriteVictoryFlagLeft), Tr(spriteVictoryFlagRight), crown, rays);
    if (stars) {
      Show(containerStars, true);
      Add(s, false, MoveY(Tr(containerTextVictory), 16, 0.15f, Ease::OutBack));
      for (const auto& star : spriteStarsEmpty) Add(s, true, ScaleTo(Tr(star), 1, 0.15f, Ease::Linear));
      // Sequence callbacks take no arguments, hence one small method per star. The order must
      // match spriteStarsFull and particleStars.
      const Action particles[3] = {Action::Bind(this, &GameResultPopupTweens::StarParticle1),
                                   Action::Bind(this, &GameResultPopupTweens::StarParticle2),
                                   Action::Bind(this, &GameResultPopupTweens::StarParticle3)};
      for (size_t i = 0; i < 3; ++i) {
        if (!lit(i)) continue;
        const auto& full = spriteStarsFull[i];
        if (!full) continue;
        // Each star is a chain of its own: fade in while growing to 1.2, burst, then settle to 1.
        // The fade and the settling are appended, so the stars light one after another.
        s.Append(SpriteAlphaTween(full, 1, 0.1f).SetEase(Ease::InOutSine));
        Add(s, true, ScaleTo(Tr(full), 1.2f, 0.25f, Ease::InOutSine));
        s.AppendCallback(particles[i]);
        Add(s, false, ScaleTo(Tr(full), 1, 0.12f, Ease::OutSine));
      }
    }
    s.AppendCallback(Action::Bind(this, &GameResultPopupTweens::VictoryBannerDetails));
    Add(s, true, ScaleTo(rays, 1, 0.5f, Ease::OutBack));
    Add(s, true, MoveY(result, ePosContainerResult, tIn, easeIn).SetDelay(1));
    Add(s, true, ScaleTo(result, 1, tIn, easeIn));
    PlayWhooshAt(time, SoundEffects::Whoosh_v1);
    // The normal banner's share of the clock; later whooshes are counted from its end.
    time += 2.7f;
    return;
  }

  // The fast form heads directly for the final position, passing over the middle stop, the
  // confetti and the star bursts.
  Add(s, false, MoveY(result, ePosContainerResult, kFast, easeIn));
  Add(s, true, ScaleTo(result, 1, kFast, easeIn));
  Add(s, true, ScaleTo(Tr(spriteVictoryFlagLeft), 1, kFast, Ease::OutBack));
  Add(s, true, ScaleTo(Tr(spriteVictoryFlagRight), 1, kFast, Ease::OutBack));
  Add(s, true, MoveY(crown, 58, kFast, Ease::OutBack));
  Add(s, true, ScaleTo(crown, 1, kFast, Ease::OutBack));
  Add(s, true, MoveY(rays, 28, kFast, Ease::OutBack));
  if (stars) {
    Show(containerStars, true);
    Add(s, false, MoveY(Tr(containerTextVictory), 16, 0.1f, Ease::OutBack));
    for (const auto& star : spriteStarsEmpty) Add(s, true, ScaleTo(Tr(star), 1, 0.1f, Ease::Linear));
    for (size_t i = 0; i < 3; ++i) {
      const auto& full = spriteStarsFull[i];
      if (!lit(i) || !full) continue;
      // The first lit star starts a step; the others join it.
      Add(s, i != 0, ScaleTo(Tr(full), 1, 0.05f, Ease::OutSine));
      // Joined to the scaling just added, so each star fades in as it grows.
      s.Join(SpriteAlphaTween(full, 1, 0.05f).SetEase(Ease::InOutSine));
    }
  }
  s.AppendCallback(Action::Bind(this, &GameResultPopupTweens::VictoryBannerDetails));
  Add(s, true, ScaleTo(rays, 1, kFast, Ease::OutBack));
  PlayWhooshAt(time, SoundEffects::Whoosh_v1);
  time += kFast;
}

void GameResultPopupTweens::InContainerResultDefeat(Sequence& s, bool fastTween, float& time) {
  const GameResultPopupController* controller = gameResultPopupController.Get();
  const Location origin = controller ? controller->currentPopupLocation : Location::ArenaBattle;
  // Only the story and the raid move the banner up out of the way of their panels.
  const bool rises = origin == Location::RaidBoss || origin == Location::ArenaBattle;
  // The raid's banner ends at 1 and the story's at 1.2. In the normal form other origins get no
  // further move and stay where ResultIn leaves them.
  const float endScale = origin == Location::RaidBoss ? 1.0f : 1.2f;
  Transform* result = Tr(containerResult);
  Transform* skull = Tr(containerSkull);

  if (!fastTween) {
    ResultBanner::ResultIn(s, result, midPosContainerResult, tIn, easeIn);
    ResultBanner::DefeatFlagsAndSkullIn(s, Tr(spriteDefeatFlagLeft), Tr(spriteDefeatFlagRight), skull);
    s.AppendCallback(Action::Bind(this, &GameResultPopupTweens::DefeatBannerDetails));
    if (rises) {
      Add(s, true, MoveY(result, ePosContainerResult, tIn, easeIn).SetDelay(1));
      Add(s, true, ScaleTo(result, endScale, tIn, easeIn));
    }
    PlayWhooshAt(time, SoundEffects::Whoosh_v1);
    time += 2.7f;
    return;
  }

  // Example: a lost raid goes to 145 at scale 1, a lost story fight to 145 at 1.2, and a lost
  // quick match to the middle position at 1.5.
  Add(s, false, MoveY(result, rises ? ePosContainerResult : midPosContainerResult, kFast, easeIn));
  Add(s, true, ScaleTo(result, rises ? endScale : 1.5f, kFast, easeIn));
  Add(s, false, ScaleTo(Tr(spriteDefeatFlagLeft), 1, kFast, Ease::OutBack));
  Add(s, true, ScaleTo(Tr(spriteDefeatFlagRight), 1, kFast, Ease::OutBack));
  Add(s, false, MoveY(skull, 66, kFast, Ease::OutBack));
  Add(s, true, ScaleTo(skull, 1, kFast, Ease::OutBack));
  s.AppendCallback(Action::Bind(this, &GameResultPopupTweens::DefeatBannerDetails));
  PlayWhooshAt(time, SoundEffects::Whoosh_v1);
  // Banner, flags and skull follow one another as three steps of 0.3 seconds, which makes 0.9.
  time += 0.9f;
}

void GameResultPopupTweens::PlayVictoryParticles() {
  PlayEffect(particleConfettiLeft);
  PlayEffect(particleConfettiRight);
}
void GameResultPopupTweens::StarParticle1() { PlayEffect(particleStars[0]); }
void GameResultPopupTweens::StarParticle2() { PlayEffect(particleStars[1]); }
void GameResultPopupTweens::StarParticle3() { PlayEffect(particleStars[2]); }

void GameResultPopupTweens::VictoryBannerDetails() {
  // A skip may come after the loops have begun, and the fast form appends this callback again; the
  // flag keeps that from starting them twice.
  if (bannerDetailsAnimationPlayed) return;
  bannerDetailsAnimationPlayed = true;
  // One turn takes 10 seconds for the small rays and 15 for the big ones, that is 36 and 24
  // degrees a second, so the two layers slide against each other. A missing transform yields an
  // empty tween.
  const auto spin = [](Transform* t, float seconds) {
    if (!t) return Tween();
    return Tweens::BlendableRotateBy(t, -360, seconds).SetEase(Ease::Linear).SetLoops(-1).SetUpdate(true);
  };
  raysSmallSpin_ = spin(Tr(containerLightRaysSmall), 10);
  raysBigSpin_ = spin(Tr(containerLightRaysBig), 15);
  PlayEffect(particleVictoryGlowBottom);
  PlayEffect(particleVictoryGlowTop);
  PlayEffect(particleVictoryShine);
  PlayEffect(particleVictorySparks);

  detailsLoop_.Kill();
  // The pulse has its own sequence because it repeats without end; inside entry_ it would keep the
  // entry from completing.
  detailsLoop_ = Tweens::NewSequence();
  detailsLoop_.SetUpdate(true).SetTarget(GetTransform());
  const Vector3 punch{0.15f, 0.15f, 0};
  if (Transform* crown = Tr(spriteCrown))
    detailsLoop_.Join(Tweens::PunchScale(crown, punch, 0.7f, 4, 2.5f).SetEase(Ease::OutSine));
  // Starting 0.05 and 0.1 seconds after the crown makes the pulse travel outwards through the
  // rays.
  if (Transform* small = Tr(containerLightRaysSmall))
    detailsLoop_.Insert(0.05f, Tweens::PunchScale(small, punch, 0.7f, 4, 2).SetEase(Ease::OutSine));
  if (Transform* big = Tr(containerLightRaysBig))
    detailsLoop_.Insert(0.1f, Tweens::PunchScale(big, punch, 0.7f, 4, 1.5f).SetEase(Ease::OutSine));
  // With all three parts present the last punch ends at 0.1 + 0.7 = 0.8 seconds, so a round lasts
  // 2.8 with the pause.
  detailsLoop_.AppendInterval(2).SetLoops(-1);
  TweenChestWidgetIn(0.8f);
}

void GameResultPopupTweens::DefeatBannerDetails() {
  // The same guard as for the victory, since a skipped defeat also reaches this callback twice.
  if (bannerDetailsAnimationPlayed) return;
  bannerDetailsAnimationPlayed = true;
  detailsLoop_.Kill();
  detailsLoop_ = Tweens::NewSequence();
  detailsLoop_.SetUpdate(true).SetTarget(GetTransform());
  if (Transform* skull = Tr(spriteSkull))
    detailsLoop_.Append(Tweens::PunchScale(skull, {0.1f, 0.1f, 0}, 0.7f, 4, 2.5f).SetEase(Ease::OutSine));
  for (const auto* bone : {&spriteBoneLeft, &spriteBoneRight})
    if (Transform* t = Tr(*bone)) {
      detailsLoop_.Join(Tweens::ShakePosition(t, 2, Vector3{0.5f, 0.5f, 0}, 10, 40, true, true).SetEase(Ease::OutQuart));
      detailsLoop_.Join(Tweens::ShakeRotation(t, 2, Vector3{0, 0, 2.5f}, 15, 40, true).SetEase(Ease::OutSine));
    }
  // The bones shake for 2 seconds, outlasting the skull's 0.7-second punch, so with the pause a
  // round lasts 4 seconds.
  detailsLoop_.AppendInterval(2).SetLoops(-1);
  TweenChestWidgetIn(0.6f);
}

void GameResultPopupTweens::TweenChestWidgetIn(float delay) {
  // Called from the banner details, so the delay counts from the moment the banner's loops start,
  // not from the start of the entry.
  if (!StoryFight()) return;
  // A skipped entry brings the widget in at once.
  Tweens::DelayedCall(popupEntrySkipped ? 0.0f : delay, [] {
    if (UIChestProgressMini* chest = UIChestProgressMini::Instance()) chest->TweenInModeIndependent(false);
  }, true).SetTarget(GetTransform());
}

// ---- Awards and boss panels ---------------------------------------------------------------------

namespace {

constexpr float kIconEndScaleStory = 0.6f, kIconEndScale = 0.75f;
constexpr float kIconEndYStory = -136, kIconEndY = -80;

// None stands for a fight that dropped no resource, and a missing fight manager is read the same
// way.
bool ResourceDropped() {
  const GameManager* fight = GameManager::Instance();
  return fight && fight->lastItemResourceType != ItemResourceType::None;
}
// Decides whether the story pays its full row or just a dropped resource; the container's offset
// and the icons' entry both ask it, so they must agree.
bool NewBestLevel() {
  SharedManager* state = SharedManager::Instance();
  return state && state->justWinBestArena();
}
bool DiamondsOnArenaLevels() { return Tuning::Read(Tuning::Progression::DIAMONDS_ON_ARENA_LEVELS); }

// Two decimals are kept: 12.5 is written as "12.50%".
std::string Percent(float value) { return ::Engine::FormatSingle(value, "0.00") + "%"; }

// The icon's place along one axis and its scale, joined to the sequence's last step.
void MoveIcon(Sequence& s, Transform* icon, bool alongX, float to, float scale, float seconds, float delay) {
  // A reward that was not paid has no icon, and is simply left out of the sequence.
  if (!icon) return;
  Tween move = alongX ? Tweens::LocalMoveX(icon, to, seconds) : Tweens::LocalMoveY(icon, to, seconds);
  s.Join(move.SetEase(easeIn).SetDelay(delay));
  s.Join(ScaleTo(icon, scale, seconds, easeIn).SetDelay(delay));
}

// A radial's visible amount, from `from` when given, else from where it stands.
Tween FillTo(const ::Engine::Handle<::Engine::RadialFillSprite>& radial, std::optional<float> from, float to,
             float seconds, Ease ease) {
  if (!radial) return Tween();
  // Given no start, the getter reads the fill the radial then has. The raid's second shrink needs
  // this: it is built while the radial is still full but starts from where the first shrink ended.
  return Tweens::To([radial, from] { return from ? *from : (radial ? radial->FillAmount() : 0.0f); },
                    [radial](float amount) {
                      // Tested at each step, as the radial may go away while the tween still holds
                      // its handle.
                      if (radial) radial->SetFillAmount(amount);
                    },
                    to, seconds)
      .SetEase(ease);
}

// A label counting from one value to another, written at every step.
Tween CountTo(const ::Engine::Handle<Label>& label, float from, float to, float seconds, Ease ease,
              std::string (*format)(float)) {
  if (!label) return Tween();
  // The value is shared by getter and setter and lives as long as the tween does; a plain local
  // would be gone before the first step.
  auto value = std::make_shared<float>(from);
  return Tweens::To([value] { return *value; },
                    [value, label, format](float v) {
                      *value = v;
                      if (label) label->SetTextDirectly(format(v));
                    },
                    to, seconds)
      .SetEase(ease);
}
// Gives KiloFormat the plain function signature that CountTo's format pointer takes.
std::string KiloText(float value) { return VARNExtensions::KiloFormat(value); }

}  // namespace

void GameResultPopupTweens::SeqInStartedContainerChestAward() {
  Transform* chest = Tr(containerChestAward);
  if (!chest) return;
  const GameResultPopupController* controller = gameResultPopupController.Get();
  const Location origin = controller ? controller->currentPopupLocation : Location::ArenaBattle;
  float x = 0;
  if (origin == Location::ArenaBattle) {
    // The more the story pays, the further right it stands.
    const bool resource = ResourceDropped();
    // On a new best level the base is 135, and a resource and the diamonds add 60 each: 195 with
    // one of them, 255 with both. A replayed level stands at 75 with a resource and at 0 without.
    // Outside ArenaBattle x stays 0.
    if (!NewBestLevel())
      x = resource ? 75.0f : 0.0f;
    else if (resource)
      x = DiamondsOnArenaLevels() ? 255.0f : 195.0f;
    else
      x = DiamondsOnArenaLevels() ? 195.0f : 135.0f;
  }
  Place(chest, {x, sPosContainerChestAward, -0.3f}, 0.7f);
  // The preparation hid it; only the story's fights (the tutorial's too) award a chest.
  chest->GetGameObject()->SetActive(origin == Location::Tutorial || origin == Location::ArenaBattle);
}

void GameResultPopupTweens::InContainerAwards(Sequence& s, bool fastTween, float& time) {
  const GameResultPopupController* controller = gameResultPopupController.Get();
  // The icons belong to the controller's set-up, so without one there is nothing to bring in.
  if (!controller) return;
  const bool story = StoryFight();
  // The story's icons end smaller, in the column beside the chest widget.
  ePosContainerCurrencyIconAward = story ? kIconEndYStory : kIconEndY;
  const float endScale = story ? kIconEndScaleStory : kIconEndScale;
  const float endX = ePosContainerCurrencyIconAwardX;
  const float endY = ePosContainerCurrencyIconAward;
  const bool resource = ResourceDropped();
  Transform* gold = Tr(controller->itemIconGold);
  Transform* resourceIcon = Tr(controller->itemIconResources);
  const auto whoosh = [&](float at) { PlayWhooshAt(at, SoundEffects::Whoosh_v5); };
  // The story's column slides in from the right along x; the other rows rise along y.
  const auto slideIn = [&](Transform* icon, float seconds, float delay) {
    MoveIcon(s, icon, true, endX, endScale, seconds, delay);
  };
  const auto rise = [&](Transform* icon, float seconds, float delay) {
    MoveIcon(s, icon, false, endY, endScale, seconds, delay);
  };
  // Advancing the clock staggers the sounds: a world boss that also drops a resource sounds at 0.3
  // for the gold and 0.4 for the resource, counted from the clock on entry.
  const auto riseAndWhoosh = [&](Transform* icon, float seconds, float delay) {
    rise(icon, seconds, delay);
    whoosh(time + 0.3f);
    time += 0.1f;
  };

  switch (controller->currentPopupLocation) {
    case Location::Tutorial:
      whoosh(time + 0.3f);
      if (!fastTween) time += 0.1f;
      break;
    case Location::ArenaBattle: {
      // A replayed level brings in at most the dropped resource; gold, diamonds and skill points
      // slide in for a new best level.
      if (!NewBestLevel()) {
        if (resource) {
          slideIn(resourceIcon, kFast, 0);
          whoosh(time + 0.4f);
        }
        whoosh(time + 0.3f);
        break;
      }
      // The caption would head an empty row if no icon had been set up, so it stays inactive then.
      if (!controller->usedItemIcons.empty())
        if (auto* caption = labelTextRewards.Get()) {
          caption->GetGameObject()->SetActive(true);
          s.Join(LabelAlphaTween(labelTextRewards, 1, tIn).SetEase(Ease::InOutSine));
        }
      const bool diamonds = DiamondsOnArenaLevels();
      const float seconds = fastTween ? kFast : tIn;
      const float delay = fastTween ? 0.0f : 0.1f;
      if (resource) slideIn(resourceIcon, seconds, delay);
      slideIn(gold, seconds, delay);
      if (diamonds) slideIn(Tr(controller->itemIconDiamonds), seconds, delay);
      slideIn(Tr(controller->itemIconSkillPoints), seconds, delay);
      if (fastTween) {
        whoosh(time + 0.3f);
        break;
      }
      // One whoosh an icon, all at once as the last one lands.
      const int32_t n = 3 + (resource ? 1 : 0) + (diamonds ? 1 : 0);
      // With a resource and diamonds n is 5, so the sounds start 0.3 + 0.5 = 0.8 seconds from the
      // clock; with neither, n is 3 and they start at 0.6.
      for (int32_t i = 0; i < n; ++i) whoosh(time + 0.3f + 0.1f * static_cast<float>(n));
      time += 0.5f;
      break;
    }
    case Location::QuickMatch:
      rise(gold, tIn, fastTween ? 0.3f : 0.1f);
      whoosh(time + 0.3f);
      break;
    case Location::RealTimePvPFriendly:
    case Location::ClanWars:
      whoosh(time + 0.3f);
      break;
    case Location::RaidBoss:
      if (resource) riseAndWhoosh(resourceIcon, kFast, 0);
      break;
    case Location::WorldBoss:
      riseAndWhoosh(gold, tIn, 0.1f);
      if (resource) riseAndWhoosh(resourceIcon, kFast, 0);
      break;
    case Location::SurvivalTower:
      if (controller->isWon) {
        // The book is tested here because riseAndWhoosh would still sound and advance the clock
        // for a missing icon.
        if (Transform* book = Tr(controller->itemIconBook)) riseAndWhoosh(book, tIn, 0.1f);
        riseAndWhoosh(Tr(controller->itemIconDiamonds), tIn, 0.1f);
      }
      riseAndWhoosh(gold, tIn, 0.1f);
      break;
    case Location::SpecialEvent:
      break;
  }
}

void GameResultPopupTweens::SeqInStartedContainerBossFightInformation() {
  Transform* panel = Tr(containerBossFightInformations);
  if (!panel) return;
  // Posed again although the preparation did the same, and activated here, since the preparation
  // hid it.
  Place(panel, {0, sPosContainerBossFightInformation, 0}, 0.7f);
  panel->GetGameObject()->SetActive(true);
}

void GameResultPopupTweens::InContainerBossFightInformations(Sequence& s) {
  const GameResultPopupController* controller = gameResultPopupController.Get();
  // Despite its name, bossHpLeft holds the health before this fight; what is left afterwards is
  // hpLeft - dmgDone.
  const float hpLeft = controller ? controller->bossHpLeft : 0.0f;
  const float dmgDone = controller ? controller->bossDmgDone : 0.0f;
  Transform* panel = Tr(containerBossFightInformations);
  Add(s, false, MoveY(panel, ePosContainerBossFightInformation, tIn, Ease::OutQuad));
  Add(s, true, ScaleTo(panel, 1, tIn, easeIn));
  // The radials have a type of their own, so their handles are converted to sprite handles to
  // share one fade loop.
  for (const ::Engine::Handle<::Engine::Sprite>& sprite :
       {::Engine::Handle<::Engine::Sprite>(spriteRadialDecoration), ::Engine::Handle<::Engine::Sprite>(spriteRadialHpLeft),
        ::Engine::Handle<::Engine::Sprite>(spriteRadialDmgDone)})
    if (sprite) s.Join(SpriteAlphaTween(sprite, 1, tIn).SetEase(Ease::InOutSine));
  for (const auto* label : {&labelTextDmgDone, &labelTextHpLeft, &labelDmgDone, &labelHpLeft})
    if (*label) s.Join(LabelAlphaTween(*label, 1, tIn).SetEase(Ease::InOutSine));

  // The damage radial keeps the health before the fight; the HP radial over
  // it shrinks to what is left, uncovering this fight's share.
  const float before = hpLeft * 0.01f;
  // Example with 80 before and 15 dealt: both radials empty from 1 to 0.8, then the HP radial goes
  // on to 0.65 while its label counts from 80 to 65 and the damage label from 0 to 15. The 0.15
  // left uncovered is this fight's damage.
  Add(s, false, FillTo(spriteRadialHpLeft, 1.0f, before, 1.5f * tIn, Ease::OutExpo));
  Add(s, true, FillTo(spriteRadialDmgDone, 1.0f, before, 1.5f * tIn, Ease::OutExpo));
  Add(s, false, FillTo(spriteRadialHpLeft, std::nullopt, (hpLeft - dmgDone) * 0.01f, 2 * tIn, Ease::InOutSine));
  Add(s, true, CountTo(labelHpLeft, hpLeft, hpLeft - dmgDone, 2 * tIn, Ease::InQuad, Percent));
  Add(s, true, CountTo(labelDmgDone, 0, dmgDone, 2 * tIn, Ease::InQuad, Percent));

  // If the tunable grants no clan XP, the icon and its label keep the zero alpha set in the
  // preparation.
  if (Tuning::Read(Tuning::Clans::CLAN_XP_FOR_RAID_BOSS_FIGHT) < 1) return;
  Add(s, false, spriteXp ? SpriteAlphaTween(spriteXp, 1, tIn).SetEase(Ease::InOutSine) : Tween());
  Add(s, true, labelXpFromRaidBoss ? LabelAlphaTween(labelXpFromRaidBoss, 1, tIn).SetEase(Ease::InOutSine) : Tween());
}

void GameResultPopupTweens::SeqInStartedWorldBossDmgDone() { Show(containerWorldBossDmgDone, true); }

void GameResultPopupTweens::InContainerWorldBoss(Sequence& s, bool fastTween, float&) {
  const GameManager* fight = GameManager::Instance();
  const float dealt = fight ? fight->worldBossDamageDealt : 0.0f;
  const float fade = fastTween ? kFast : tIn;
  // The fast form shortens the count but still plays it, so the final figure is written in both
  // forms.
  const float count = fastTween ? 0.6f : 2 * tIn;
  if (labelTextWorldBossDmgDone)
    s.Append(LabelAlphaTween(labelTextWorldBossDmgDone, 1, fade).SetEase(Ease::InOutSine));
  if (labelWorldBossDmgDone)
    s.Append(LabelAlphaTween(labelWorldBossDmgDone, 1, fade).SetEase(Ease::InOutSine));
  Add(s, true, CountTo(labelWorldBossDmgDone, 0, dealt, count, Ease::InQuad, KiloText));
}

// ---- Buttons ---------------------------------------------------------------------------------

namespace {
// Puts a button at its start pose and activates it; PrepareScreen hid them all, so one that is not
// placed here stays invisible. z becomes 0 unless keepZ holds, as for Continue.
void PlaceButton(Transform* button, float x, float y, bool keepZ = false) {
  if (!button) return;
  const Vector3 p = button->LocalPosition();
  Place(button, {x, y, keepZ ? p.z : 0.0f}, 0.7f);
  button->GetGameObject()->SetActive(true);
}
}  // namespace

// With Continue as its one neighbour the menu button moves to -92 and Continue to 92. With Play
// again present too, the menu stays in the centre, Play again stands at -174 and Continue keeps
// its template x.
void GameResultPopupTweens::SeqInStartedButtonGoToMainMenu() {
  const GameResultPopupController* c = gameResultPopupController.Get();
  const bool continueAlone = c && c->storyModeContinueActive && !c->storyModePlayAgainActive;
  PlaceButton(Tr(buttonGoToMainMenu), continueAlone ? -92.0f : 0.0f, sPosButtonGoToMainMenu);
}

// After a story defeat the menu stands right at 92 beside Play again at -92. In the restyled PvP
// pair it takes the left side and leaves 92 to the replay. Elsewhere it stands alone in the
// centre.
void GameResultPopupTweens::SeqInStartedButtonGoToMainMenuDefeat() {
  const GameResultPopupController* c = gameResultPopupController.Get();
  const bool restyle = PvPRestyle();
  float x = 0;
  if (c && c->currentPopupLocation == Location::ArenaBattle)
    x = 92;
  else if (restyle)
    x = -92;
  PlaceButton(Tr(buttonGoToMainMenuDefeat), x, sPosButtonGoToMainMenu);
  if (restyle)
    StyleButton(Tr(buttonGoToMainMenuDefeat), "buttonSlicedBigYellow", ::Engine::Color::FromBytes(255, 243, 212, 255),
                ::Engine::Color::FromBytes(86, 30, 40, 255), "ID_MENU");
}

void GameResultPopupTweens::SeqInStartedButtonContinueStoryMode() {
  const GameResultPopupController* c = gameResultPopupController.Get();
  Transform* button = Tr(buttonContinueStoryMode);
  if (!button) return;
  // Must be the same condition as the menu button's, or the two would not stand symmetrically or
  // could overlap.
  const bool alone = c && c->storyModeContinueActive && !c->storyModePlayAgainActive;
  PlaceButton(button, alone ? 92.0f : button->LocalPosition().x, sPosButtonGoToMainMenu, true);
}

void GameResultPopupTweens::SeqInStartedButtonPlayAgain() {
  const GameResultPopupController* c = gameResultPopupController.Get();
  // A win puts three buttons in the row, so this one moves out to -174; after a defeat it shares
  // the row with the menu button alone.
  PlaceButton(Tr(buttonPlayAgain), c && c->isWon ? -174.0f : -92.0f, sPosButtonGoToMainMenu);
}

void GameResultPopupTweens::SeqInStartedButtonPlayAgainPvP() {
  const bool restyle = PvPRestyle();
  PlaceButton(Tr(buttonPlayAgainPvP), restyle ? 92.0f : -92.0f, sPosButtonGoToMainMenu);
  if (restyle)
    StyleButton(Tr(buttonPlayAgainPvP), "buttonSlicedBigGreen", ::Engine::Color::FromBytes(226, 255, 212, 255),
                ::Engine::Color::FromBytes(19, 64, 36, 255), "ID_PLAY_AGAIN");
}

namespace {
// The join flag decides whether the rise opens a new step or runs with the previous one; the
// scaling accompanies the move in either case.
void ButtonRises(Sequence& s, Transform* button, float y, bool join) {
  if (!button) return;
  Add(s, join, MoveY(button, y, tIn, easeIn));
  Add(s, true, ScaleTo(button, 1, tIn, easeIn));
}
}  // namespace

// The menu button opens the step that the others join, so InPopup has to add it before them for
// the row to rise together.
void GameResultPopupTweens::InButtonGoToMainMenu(Sequence& s) {
  ButtonRises(s, Tr(buttonGoToMainMenu), ePosButtonGoToMainMenu, false);
}
void GameResultPopupTweens::InButtonGoToMainMenuDefeat(Sequence& s) {
  ButtonRises(s, Tr(buttonGoToMainMenuDefeat), ePosButtonGoToMainMenu, false);
}
// Joins the menu button's step; added without it, this would run along with whatever tween came
// last.
void GameResultPopupTweens::InButtonContinueStoryMode(Sequence& s) {
  ButtonRises(s, Tr(buttonContinueStoryMode), ePosButtonGoToMainMenu, true);
}
void GameResultPopupTweens::InButtonPlayAgain(Sequence& s) {
  ButtonRises(s, Tr(buttonPlayAgain), ePosButtonGoToMainMenu, true);
}
void GameResultPopupTweens::InButtonPlayAgainPvP(Sequence& s) {
  ButtonRises(s, Tr(buttonPlayAgainPvP), ePosButtonGoToMainMenu, true);
}

}  // namespace Quenthal
