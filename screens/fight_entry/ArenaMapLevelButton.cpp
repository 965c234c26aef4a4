/*
 * Draws one level button, plays it in, and turns a tap on it into a story or tutorial fight. Setup
 * stores the level and picks the look, PrepareButton puts the parts in their start pose, and
 * ShowButton runs the show whose end makes the button tappable and brings in the marker, stars,
 * padlock or unlock sequence. OnClick writes the level and fight type to the shared state before
 * it chooses what to open. The tutorial and boss paths hold tapLock_ from the tap until
 * ShowSummaryEnemiesPopup hands it to the queued request.
 */
#include "screens/fight_entry/ArenaMapLevelButton.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "app/save/VARNSaveLoadManager.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Handler = ::Engine::Delegate<void()>;
using Step = EnumTutorialFightAndInventoryStep;
using ::Engine::Ease;

constexpr const char* kPuckLocked = "buttonPuckPurple";
constexpr const char* kPuckSpecial = "buttonPuckYellow";
constexpr const char* kPuckUnlocked = "buttonPuckGreen";
// Where a falling button starts, and how small.
constexpr float kDropHeight = 640, kDropScale = 0.4f;
// The shadow rests at 0.4 alpha and normal size. While its button is still up it is fainter and
// half as large again, which reads as height.
constexpr float kShadowAlpha = 0.4f, kShadowDropAlpha = 0.1f, kShadowDropScale = 1.5f;
// The dust delay counts from the start of the fall, so dust and sound come 0.1 s into a fall of
// 0.25 s, before the button has settled.
constexpr float kDropSeconds = 0.25f, kDustDelay = 0.1f, kQuickShowSeconds = 0.1f;
constexpr float kStarSeconds = 0.2f, kPadlockSeconds = 0.25f;
// Seconds from the start of the unlock sequence. The sprite change is the last entry, so the
// sequence also completes at 1.0 s.
constexpr float kUnlockParticlesAt = 0.8f, kUnlockSpriteAt = 1.0f;
// Depths: the label in front of the puck, the button in front of the map,
// and in the first fight in front of the mentor's dimmer.
constexpr float kLabelRestZ = -5, kLabelPreparedZ = -0.5f, kButtonRestZ = -5;

// Scales x and y only and leaves z at 1, so children keep their depth offsets. A null transform is
// skipped, so a template may leave parts out.
void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, 1});
}

template <class C>
void SetScale(const ::Engine::Handle<C>& c, float scale) {
  if (c) SetScale(c->GetTransform(), scale);
}

template <class C>
void SetActive(const ::Engine::Handle<C>& c, bool active) {
  if (c) c->GetGameObject()->SetActive(active);
}

void SetSprite(const ::Engine::Handle<::Engine::Sprite>& sprite, const char* name) {
  if (sprite) sprite->SetSprite(name);
}

// The level the tutorial's fights stand at: the step's number up to the
// seventh fight, 0 after it.
int32_t TutorialLevel(Step step) { return step <= Step::SeventhFight ? static_cast<int32_t>(step) : 0; }

bool TutorialFinished() { return TutorialProgress::IsFightAndInventoryFinished(); }

void Report(int32_t level, const char* what) {
  ::Orvandel::Log::Info("Story level " + std::to_string(level) + ": " + what);
}

// ---- the screen around the buttons -----------------------------------------------------

bool ScreenDropsButtons() {
  // Without an open screen the answer is false, and PrepareButton then puts the button straight
  // into its rest pose.
  const ArenaMapPopupController* screen = ArenaMapPopupController::Instance();
  return screen && screen->buttonsDropAnimationEnabled;
}

void ScreenShowsMarker() {
  if (ArenaMapPopupController* screen = ArenaMapPopupController::Instance()) screen->ShowPartyIndicator();
}

void ScreenResetsMarker() {
  if (ArenaMapPopupController* screen = ArenaMapPopupController::Instance()) screen->ResetIndicatorPosition();
}

}  // namespace

ArenaMapLevelButton::ArenaMapLevelButton() = default;

ArenaMapLevelButton::~ArenaMapLevelButton() = default;

void ArenaMapLevelButton::Awake() {
  // A button already set on the template wins; the lookup only fills an empty handle.
  if (!button) button = GetComponent<::Engine::UIItem>();
}

void ArenaMapLevelButton::OnEnable() {
  // Paired with OnDisable: the handler is added on each enable and removed on each disable, so
  // switching the object off and on doesn't make one tap count twice.
  if (auto* item = button.Get()) item->OnClick += Handler::Bind(this, &ArenaMapLevelButton::OnClick);
}

void ArenaMapLevelButton::OnDisable() {
  if (auto* item = button.Get()) item->OnClick -= Handler::Bind(this, &ArenaMapLevelButton::OnClick);
}

void ArenaMapLevelButton::OnDestroy() {
  // Both tweens run callbacks that capture this, so they must not outlive the button.
  show_.Kill();
  unlock_.Kill();
}

// ---- set-up and look ---------------------------------------------------------------------

void ArenaMapLevelButton::Setup(int32_t arenaLevel, EnumButtonState buttonState, bool partyIndicator) {
  currentArenaLevel = arenaLevel;
  showPartyIndicator = partyIndicator;
  // The limit itself is still a normal level. If the parameter were 300, index 299 would show 300,
  // index 300 would show 301, and index 301 would start again at 1.
  const int32_t hard = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
  // Hard-mode levels count from 1 again.
  const int32_t shown = arenaLevel > hard ? arenaLevel - hard : arenaLevel + 1;
  if (labelLevelNumber) labelLevelNumber->SetTextDirectly(std::to_string(shown));
  // The state has to be stored before SetButtonState, which takes no argument and reads both the
  // state and the level from the fields.
  currentButtonState = buttonState;
  SetButtonState();
}

void ArenaMapLevelButton::SetButtonState() {
  SetActive(padlock, currentButtonState == EnumButtonState::Locked);
  // The boss button's look is its own; only the padlock follows the state.
  if (currentButtonType == EnumButtonType::Boss) return;
  // Special levels are marked only after the tutorial. The table is asked for level + 1 because it
  // counts from 1 while currentArenaLevel counts from 0; a missing row means not special.
  bool special = false;
  if (TutorialFinished())
    if (const auto* row = GMCalculator::Enemies::Instance()->GetDifficultyDistribution(currentArenaLevel + 1))
      special = row->gameType > 0;
  // An unlocked button is green even on a special level. AnimToUnlock still gets the locked or
  // special puck here, and ChangeSpriteToUnlocked turns it green during the unlock sequence.
  if (currentButtonState == EnumButtonState::Unlocked)
    SetSprite(spriteButtonColorPuck, kPuckUnlocked);
  else
    SetSprite(spriteButtonColorPuck, special ? kPuckSpecial : kPuckLocked);
  // Icon and number share the puck, so exactly one of them is on, whatever the state.
  SetActive(spriteButtonIcon, special);
  SetActive(labelLevelNumber, !special);
}

void ArenaMapLevelButton::PrepareButton() {
  ::Engine::Transform* self = GetTransform();
  // Taken before the depth is set to 0 on the next line, so endPosition keeps the z the button was
  // placed with.
  endPosition = self->LocalPosition();
  ::Engine::SetLocalZ(self, 0);
  // Padlock and stars start at nothing because the later steps only scale them up:
  // ShowButtonFinish the padlock, ShowStars the three slots it picks.
  SetScale(padlock, 0);
  for (int k = 0; k < 3; ++k) {
    SetScale(spritesStars[k], 0);
    SetScale(spritesStarsEmpty[k], 0);
  }
  ::Engine::Transform* target = tweenTarget.Get();
  ::Engine::Sprite* shadow = spriteButtonShadow.Get();
  // Two start poses: high up, small and without a shadow when the screen drops its buttons, or
  // already at rest when it doesn't.
  if (ScreenDropsButtons()) {
    if (target) {
      ::Engine::SetLocalY(target, kDropHeight);
      SetScale(target, kDropScale);
    }
    if (shadow) {
      shadow->SetAlpha(0);
      SetScale(shadow->GetTransform(), kShadowDropScale);
    }
  } else {
    if (target) {
      ::Engine::SetLocalY(target, 0);
      SetScale(target, 1);
    }
    if (shadow) {
      shadow->SetAlpha(kShadowAlpha);
      SetScale(shadow->GetTransform(), 1);
    }
    if (labelLevelNumber) ::Engine::SetLocalZ(labelLevelNumber->GetTransform(), kLabelPreparedZ);
  }
  // Last, so that the button first becomes visible in its start pose and not in the template's.
  GetGameObject()->SetActive(true);
}

// ---- showing -----------------------------------------------------------------------------

void ArenaMapLevelButton::ShowButton(float delay, Action onComplete, bool quickShow) {
  // A repeated show replaces the running one, whose finish callback must not make the button ready
  // while the new show is still going.
  show_.Kill();
  buttonIsReady = false;
  // Targeted at the button: the show ends, callbacks and all, when it goes.
  auto finish = [this, onComplete = std::move(onComplete)] {
    // Ready is set before the finishing steps and the caller's callback, so both already see a
    // tappable button.
    buttonIsReady = true;
    ShowButtonFinish();
    if (onComplete) onComplete();
  };
  // The quick show ignores the delay and moves nothing. It waits 0.1 s and finishes, leaving the
  // button in the pose PrepareButton gave it.
  if (quickShow) {
    show_ = ::Engine::Tweens::DelayedCall(kQuickShowSeconds, std::move(finish)).SetTarget(this);
    return;
  }
  // Raised from 0 before the delay runs, so a faint shadow marks the landing place while the
  // button waits for its turn.
  if (spriteButtonShadow) spriteButtonShadow->SetAlpha(kShadowDropAlpha);
  ::Engine::Sequence drop = ::Engine::Tweens::NewSequence();
  drop.AppendInterval(delay);
  if (::Engine::Transform* target = tweenTarget.Get()) {
    // The append starts after the delay and the joins below start with it, so move, scale and
    // shadow run together. With a delay of 0.3 the fall lasts from 0.3 to 0.55 s and the dust
    // comes at 0.4 s.
    drop.Append(::Engine::Tweens::LocalMoveY(target, 0, kDropSeconds).SetEase(Ease::OutSine));
    drop.Join(::Engine::Tweens::Scale(target, 1.0f, kDropSeconds).SetEase(Ease::OutBack));
  }
  if (::Engine::Sprite* shadow = spriteButtonShadow.Get()) {
    drop.Join(SpriteAlphaTween(spriteButtonShadow, kShadowAlpha, kDropSeconds).SetEase(Ease::InOutSine));
    drop.Join(::Engine::Tweens::Scale(shadow->GetTransform(), 1.0f, kDropSeconds).SetEase(Ease::OutBack));
  }
  drop.InsertCallback(delay + kDustDelay, [this] {
    if (particleButtonDrop) particleButtonDrop->Play();
    if (auto* audio = VARNAudioManager::Instance())
      audio->PlayOneShoot(currentButtonType == EnumButtonType::Boss ? SoundEffects::Map_fall_boss : SoundEffects::Map_fall);
  });
  drop.OnComplete(std::move(finish));
  drop.SetTarget(this);
  show_ = drop;
}

void ArenaMapLevelButton::ShowButtonFinish() {
  if (labelLevelNumber) ::Engine::SetLocalZ(labelLevelNumber->GetTransform(), kLabelRestZ);
  // During a map change the depth is left alone, but the switch below still runs, so the marker,
  // stars and padlock are started all the same.
  if (!mapIsChanging) {
    const bool firstFight = currentArenaLevel == 0 && TutorialProgress::FightAndInventoryStep() == Step::FirstFight;
    if (firstFight) {
      // In front of the mentor's dimmer and whole-screen tap area, at the
      // world depth a highlighted element stands at, so the player sees and
      // taps the first level through the hint's cover.
      ::Engine::Vector3 at = GetTransform()->Position();
      at.z = UITutorialElement::TransitionDepth;
      GetTransform()->SetPosition(at);
    } else {
      ::Engine::SetLocalZ(GetTransform(), kButtonRestZ);
    }
  }
  switch (currentButtonState) {
    case EnumButtonState::Unlocked:
      if (showPartyIndicator) ScreenShowsMarker();
      ShowStars();
      break;
    case EnumButtonState::AnimToUnlock: {
      // The button is already ready while this runs, and currentButtonState stays AnimToUnlock
      // until the end. OnClick turns away only Locked, so a tap during the sequence opens the
      // fight.
      unlock_.Kill();
      ::Engine::Sequence unlock = ::Engine::Tweens::NewSequence();
      unlock.InsertCallback(kUnlockParticlesAt, [this] { PlayUnlockParticles(); });
      unlock.InsertCallback(kUnlockSpriteAt, [this] { ChangeSpriteToUnlocked(); });
      unlock.OnComplete([this] {
        // The state changes first, then marker and stars appear as they would on a button that was
        // unlocked from the start.
        currentButtonState = EnumButtonState::Unlocked;
        if (showPartyIndicator) ScreenShowsMarker();
        ShowStars();
      });
      unlock.SetTarget(this);
      unlock_ = unlock;
      break;
    }
    case EnumButtonState::Locked:
      if (padlock) {
        unlock_.Kill();
        unlock_ = ::Engine::Tweens::Scale(padlock.Get(), 1.0f, kPadlockSeconds).SetEase(Ease::OutBack);
      }
      // A frontier button can be locked too, and it carries the marker without any stars.
      if (showPartyIndicator) ScreenShowsMarker();
      break;
  }
}

void ArenaMapLevelButton::ShowStars() {
  // In the tutorial the level being fought shows its three slots empty.
  int32_t earned = 0;
  // After the tutorial the stars come from the saved result. During it the count is made up: 3 on
  // a passed level, 0 on the marked one.
  if (TutorialFinished())
    earned = SharedManager::GetStarsOnLevel(currentArenaLevel);
  else
    earned = showPartyIndicator ? 0 : 3;
  for (int k = 0; k < 3; ++k) {
    // For each slot either the full or the empty sprite grows. With 2 stars, slots 0 and 1 are
    // full and slot 2 is empty; the unused sprites stay at scale 0 from PrepareButton.
    const ::Engine::Handle<::Engine::Sprite>& star = k < earned ? spritesStars[k] : spritesStarsEmpty[k];
    if (star) ::Engine::Tweens::Scale(star->GetTransform(), 1.0f, kStarSeconds);
  }
}

void ArenaMapLevelButton::ChangeSpriteToUnlocked() {
  // The boss button keeps its own look here, as it does in SetButtonState.
  if (currentButtonType == EnumButtonType::Normal) SetSprite(spriteButtonColorPuck, kPuckUnlocked);
}

void ArenaMapLevelButton::PlayUnlockParticles() {
  if (auto* audio = VARNAudioManager::Instance())
    audio->PlayOneShoot(currentButtonType == EnumButtonType::Boss ? SoundEffects::Map_unlock_boss
                                                                  : SoundEffects::Map_unlock);
  if (particleStars) particleStars->Play();
  if (particleExplodeLight) particleExplodeLight->Play();
}

void ArenaMapLevelButton::ResetButtonPositionFromTutorial() {
  // Undoes what the first fight needed: marker and button leave their place in front of the
  // mentor's dimmer and return to their normal depths.
  ScreenResetsMarker();
  ::Engine::SetLocalZ(GetTransform(), kButtonRestZ);
}

// ---- the tap -----------------------------------------------------------------------------

void ArenaMapLevelButton::OnClick() {
  const int32_t level = currentArenaLevel;
  if (!buttonIsReady) return Report(level, "ignored");
  if (currentButtonState == EnumButtonState::Locked) {
    // The text is given the 0-based index. On a normal map that equals the number shown on the
    // level before: the button showing 6 has index 5 and passes 5.
    if (MentorController* mentor = MentorController::Instance())
      mentor->Show(VARNPopupManager::LocalizedFormat("ID_LEVEL_LOCKED_BODY", std::to_string(level)),
                   "ID_LEVEL_LOCKED_BODY", EnumMentorSide::Left, EnumMentorVisibility::Full,
                   EnumSpeechBubblePosition::Up, true, true);
    return Report(level, "locked");
  }
  // The back key's lock also stands for a transition in progress, so a second tap is dropped while
  // the first one is still leading to the summary.
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  if (back && back->isLocked()) return Report(level, "ignored");

  SharedManager* state = SharedManager::Instance();
  if (!state) {
    ::Orvandel::Log::Error("ArenaMapLevelButton: there is no game state to start story level " +
                           std::to_string(level) + " from.");
    return;
  }
  // The shared state counts levels from 1. Level and fight type are written before the checks
  // below, so they stay set even when the tap ends at the connection popup.
  state->SetCurrentArenaLevel(level + 1);
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  // Asked for its side effect: the game state refreshes the party power it keeps.
  (void)state->MyTeamPower();

  const Step step = TutorialProgress::FightAndInventoryStep();
  if (step == Step::Finished) {
    if (!SharedManager::IsConnectedToInternet()) {
      SharedManager::ShowNoInternetPopup();
      return Report(level, "no internet");
    }
    // The progress value doubles as the 0-based index of the frontier level: at 12 the frontier is
    // index 12, whose button shows 13.
    const int32_t passed = StoryManager::LastPassedLevelMain();
    const int32_t hard = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
    // The frontier the map shows, not the reward level: after a story reset
    // that stays ahead of the frontier until progress catches up.
    if (level == passed) {
      // Only taps on the frontier count as attempts; replaying a passed level doesn't.
      ExponeaManager::Setattempts_total(ExponeaManager::attempts_total() + 1);
      state->LoadEnemiesToStoryLevel();
      // arenaEntry remembers that the boss has been presented. It is set before the presentation
      // starts, so the next frontier tap goes straight to the summary while the flag stays set.
      // Levels above the hard limit skip the presentation altogether.
      if (state->arenaEntry() || level > hard) {
        ShowSummaryEnemiesPopup();
        Report(level, "summary");
      } else {
        state->SetarenaEntry(true);
        PresentBossThenSummary();
        Report(level, "boss, then summary");
      }
    } else {
      state->LoadEnemiesToStoryLevel();
      ShowSummaryEnemiesPopup();
      Report(level, "summary");
    }
    // Saves the story progress, not the tapped level, and does so for replays as well.
    VARNSaveLoadManager::Instance().SetIntFromCore("CurrentPassedLevelMain", passed);
    return;
  }

  const int32_t tutorialLevel = TutorialLevel(step);
  // Up to the seventh fight only the step's own level starts a fight; lower ones get the mentor's
  // message and higher ones are ignored. Past the seventh fight every ready, unlocked button
  // starts it.
  if (step > Step::SeventhFight || level == tutorialLevel) {
    if (step == Step::FirstFight) ResetButtonPositionFromTutorial();
    // Replaces the level + 1 written above; the seventh fight runs with current level 0.
    if (step == Step::SeventhFight) state->SetCurrentArenaLevel(0);
    StartTutorialFight(step);
    return Report(level, "tutorial fight");
  }
  if (level < tutorialLevel) {
    if (MentorController* mentor = MentorController::Instance())
      mentor->Show(VARNPopupManager::Localized("ID_TUTORIAL_ARENA_COMPLETED"),
                   "ID_TUTORIAL_ARENA_COMPLETED", EnumMentorSide::Left, EnumMentorVisibility::Full,
                   EnumSpeechBubblePosition::Up, true, true);
    return Report(level, "tutorial level passed");
  }
  Report(level, "ignored");
}

void ArenaMapLevelButton::StartTutorialFight(EnumTutorialFightAndInventoryStep step) {
  // Starts from an empty list, so an opponent forced for an earlier fight can't remain. If the
  // record can't be read, the list stays empty, the error is logged and the flow goes on.
  CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  const TutorialManager* tutorial = TutorialManager::Instance();
  const ::Engine::JsonReadResult opponent =
      ::Engine::JsonReader::Parse(tutorial ? tutorial->GetOpponent(0, false) : std::string());
  if (opponent.ok && opponent.value.IsObject())
    CurrentFight::ForcedEnemiesJSON.Append(opponent.value);
  else
    ::Orvandel::Log::Error("ArenaMapLevelButton: the tutorial's opponent is not a record: " + opponent.error);
  // Hidden before the next step, since the seventh fight brings the mentor back at once to present
  // the boss.
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
  if (step == Step::SeventhFight) {
    PresentBossThenSummary();
  } else {
    tapLock_ = VARNBackButtonManager::Hold("story level button: summary");
    ShowSummaryEnemiesPopup();
  }
}

void ArenaMapLevelButton::PresentBossThenSummary() {
  // Taken before the mentor is asked, so the back key stays locked for the whole presentation.
  tapLock_ = VARNBackButtonManager::Hold("story level button: boss presentation");
  MentorController* mentor = MentorController::Instance();
  if (!mentor) return ShowSummaryEnemiesPopup();
  ::Engine::Handle<ArenaMapLevelButton> self(this);
  // The callback may come after the button is gone, so it goes through a handle and does nothing
  // when that is empty.
  mentor->ShowBoss(
      [self] {
        if (ArenaMapLevelButton* button = self.Get()) button->ShowSummaryEnemiesPopup();
      },
      0);
}

void ArenaMapLevelButton::ShowSummaryEnemiesPopup() {
  // The tap's level passes to the summary's request, which holds it until the
  // request is taken and its own lock begins: the back key is never free between.
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    const int32_t level = currentArenaLevel;
    // The request captures the level by value and not the button, so it can still run after the
    // button has been destroyed. On paths that took no lock, the token moved here is empty.
    popups->QueueHolding(std::move(tapLock_), [popups, level] {
      popups->ShowSummaryEnemiesPopup(EnumSummaryEnemiesLocation::SagaMap, level);
    });
  }
  // Gives the lock back when there was no popup manager to take it; after the move above nothing
  // is left to release.
  tapLock_.Release();
}

}  // namespace Quenthal
