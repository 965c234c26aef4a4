/*
 * Runs the story map screen's timed sequences: opening and closing, the covered swap from one map
 * to another, and the boxes and tier buttons that come and go. Opening goes from the cover fade to
 * the level buttons, then the map selector, and ends with the tutorial or prestige popups; closing
 * ends by having the controller destroy the map. The controller's isTweening and isMapChanging
 * flags and its locks are cleared from the completions here, so a sequence has to reach its end to
 * hand control back. Screen, map change and each sliding element have separate sequences, so they
 * can overlap.
 */
#include "screens/fight_entry/ArenaMapPopupTweens.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapSelector.h"
#include "screens/hub/MenuManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Step = EnumTutorialFightAndInventoryStep;

// Length of each cover fade, in or out, when the screen opens or closes; the cover over a map
// change has its own length below.
constexpr float kCoverSeconds = 0.2f;
// Opening timeline in seconds: the cover is opaque at 0.2, when the map is switched on beneath it.
// It stays until 0.5, when the level buttons start and it fades, and it is gone at 0.7, just as
// the close button begins to move. Moving one of these times means checking the others.
constexpr float kCleanerAt = 0.2f, kButtonsAt = 0.5f, kCoverOutAt = 0.5f, kCloseInAt = 0.7f;
// Closing timeline: the cover is opaque from 0.2 to 0.6, so the switch back at 0.3 happens behind
// it, and the fade that reveals the result ends at 0.8.
constexpr float kOutRestoreAt = 0.3f, kOutCoverOutAt = 0.6f;
constexpr float kHiddenScale = 0.7f;
// A map change takes 0.3 + 0.2 + 0.3 = 0.8 seconds, with the swap itself at 0.3, when the cover
// has just become opaque.
constexpr float kMapCoverSeconds = 0.3f, kMapHoldSeconds = 0.2f;
constexpr float kTierInSeconds = 0.25f, kTierOutSeconds = 0.15f, kTierX5Scale = 0.8f;

int32_t Frontier() { return StoryManager::LastPassedLevelMain(); }
// Strictly greater: a frontier of 60 still leaves the ranking button out, 61 brings it in.
bool RankingShown() { return Frontier() > ArenaMapPopupController::LevelsPerTier; }

void SetActive(::Engine::GameObject* object, bool active) {
  // Null is accepted, and an object already in the wanted state is left alone, so callers can ask
  // for a state without checking it first.
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Handle form for components: it acts on the object that carries the component, and an unset
// handle does nothing.
template <class C>
void SetActive(const ::Engine::Handle<C>& c, bool active) {
  if (c) SetActive(c->GetGameObject(), active);
}

void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, scale});
}

// The cover, logo and sub-logo fade together.
void CoverAlpha(::Engine::Sequence& sequence, float at, float alpha,
                std::initializer_list<const ::Engine::Handle<::Engine::Sprite>*> sprites) {
  // Sprites the screen lacks are skipped, so the sequence may end up with fewer tweens or none;
  // this is why its length is never taken from the fades.
  for (const auto* sprite : sprites) {
    if (*sprite) sequence.Insert(at, SpriteAlphaTween(*sprite, alpha, kCoverSeconds).SetEase(Ease::InOutSine));
  }
}

// Slides along one axis and scales over the same span and ease, leaving the other axis where it
// is. Both tweens are inserted at the same time, so they run together, not one after the other.
void MoveAndScale(::Engine::Sequence& sequence, float at, ::Engine::Transform* t, bool alongX, float to, float scale,
                  float seconds, Ease ease) {
  if (!t) return;
  sequence.Insert(at, (alongX ? Tweens::LocalMoveX(t, to, seconds) : Tweens::LocalMoveY(t, to, seconds)).SetEase(ease));
  sequence.Insert(at, Tweens::Scale(t, scale, seconds).SetEase(ease));
}

// How each box and tier button comes and goes: a box slides to its place
// and grows from 0.7; the chest and the tier buttons only pop.
struct SlideSpec {
  // False means the element never leaves its place, and both heights are ignored.
  bool moves;
  float hiddenY, shownY;
  // Scale set when a show starts from hidden; negative leaves it as it is.
  float startScale;
  float shownScale, hiddenScale;
  float inSeconds, outSeconds;
};

constexpr float kIn = UIConstants::tweenTimeIn, kOut = UIConstants::tweenTimeOut;
// Rows are looked up by the numeric value of Slide, so they must stay in that enum's order. A tier
// reset box, for example, travels from 340 to 245 while growing from 0.7 to 1, and the ±5 buttons
// stop at 0.8 instead of 1. The chest's -1 lets its first show start from whatever scale it
// already has.
constexpr SlideSpec kSlides[] = {
    /* StoryReset */ {true, 340, 245, kHiddenScale, 1, kHiddenScale, kIn, kOut},
    /* StorySmallReset */ {true, 340, 245, kHiddenScale, 1, kHiddenScale, kIn, kOut},
    /* CurrentTier */ {true, 340, 280, kHiddenScale, 1, kHiddenScale, kIn, kOut},
    /* TipPreviousLevels */ {true, 290, 210.5f, kHiddenScale, 1, kHiddenScale, kIn, kOut},
    /* MapChest */ {false, 0, 0, -1, 1, 0, kIn, kOut},
    /* TierDecrease */ {false, 0, 0, 0, 1, 0, kTierInSeconds, kTierOutSeconds},
    /* TierIncrease */ {false, 0, 0, 0, 1, 0, kTierInSeconds, kTierOutSeconds},
    /* TierDecreaseX5 */ {false, 0, 0, 0, kTierX5Scale, 0, kTierInSeconds, kTierOutSeconds},
    /* TierIncreaseX5 */ {false, 0, 0, 0, kTierX5Scale, 0, kTierInSeconds, kTierOutSeconds},
};
// This catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(kSlides) == ArenaMapPopupTweens::SlideCount, "one spec per sliding element");

// The points are the player's whatever became of the screen; only the
// refresh of its small reset box needs it still there.
void GrantSmallResetPoints(int32_t points, ::Engine::Handle<ArenaMapPopupController> screen) {
  // The points are added, the pending count zeroed and both saved before any popup is looked for.
  // Without a popup manager the player still has the points, and the next opening reads 0 pending
  // instead of granting them again.
  SharedManager::SetskillPoints(SharedManager::skillPoints() + points);
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore(ArenaMapPopupTweens::SmallResetPointsKey, 0);
  save.Save();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(EnumRewardType::SkillPoint, points);
  claim.rewardCurrencyType = EnumCurrencyType::SkillPoints;
  // Runs as the claim popup's action: input is enabled again and the top bar is updated even if
  // the screen has since gone, as the handle is resolved only at the end.
  popups->ShowRewardClaimPopup(claim, VARNPopupManager::Action([screen] {
    SharedManager::EnableUiInput();
    if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
    if (ArenaMapPopupController* s = screen.Get()) s->SetupSmallStoryResetProgress();
  }));
}

}  // namespace

// ---- start state --------------------------------------------------------------------------------

void ArenaMapPopupTweens::PrepareScreen() {
  // Puts the elements at the values the opening animates from. They are the same offsets and scale
  // the closing animates to, so a first opening and a later one start alike.
  if (::Engine::Transform* close = buttonClose.Get()) {
    SetActive(close->GetGameObject(), false);
    ::Engine::SetLocalY(close, sPosButtonClose);
    SetScale(close, kHiddenScale);
  }
  if (::Engine::Transform* ranking = containerRankingButton.Get()) {
    SetActive(ranking->GetGameObject(), false);
    ::Engine::SetLocalX(ranking, sPosButtonRanking);
    SetScale(ranking, kHiddenScale);
  }
  SetActive(containerArenaMap.Get(), false);
  // Active but fully transparent: the cover is there without being seen until a fade raises its
  // alpha.
  SetActive(spriteOverlay, true);
  SetAlpha(spriteOverlay, 0);
  SetAlpha(spriteLogo, 0);
  SetAlpha(spriteSubLogo, 0);
  SetActive(spriteMapOverlay, false);
  SetAlpha(spriteMapOverlay, 0);
}

// The sequences' callbacks hold a bare this, so none may outlive the object; every sequence stored
// here is killed, including those of the boxes.
void ArenaMapPopupTweens::OnDestroy() {
  screen_.Kill();
  mapChange_.Kill();
  for (auto& slide : slides_) slide.Kill();
}

// ---- opening and closing ----------------------------------------------------------------------

void ArenaMapPopupTweens::TweenScreen(EnumTweenDirection direction) {
  ::Engine::Handle<ArenaMapPopupTweens> self(this);
  if (direction == EnumTweenDirection::In) {
    // The selector is prepared before the entrance begins but shown only after it ends.
    // AfterOpening waits for both, and runs directly when there is no selector, since it is what
    // gives back the entrance lock.
    if (ArenaMapSelector* selector = mapSelector.Get()) selector->PrepareSelector();
    // These callbacks carry a handle instead of this because the selector keeps one of them beyond
    // this object's own sequences; a handle that no longer resolves ends the chain.
    InPopup([self] {
      ArenaMapPopupTweens* tweens = self.Get();
      if (!tweens) return;
      ArenaMapSelector* selector = tweens->mapSelector.Get();
      if (!selector) return tweens->AfterOpening();
      selector->ShowSelector([self] {
        if (ArenaMapPopupTweens* t = self.Get()) t->AfterOpening();
      });
    });
    return;
  }
  if (ArenaMapSelector* selector = mapSelector.Get()) selector->HideSelector();
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  OutPopup([self] {
    ArenaMapPopupTweens* tweens = self.Get();
    if (!tweens) return;
    // Buttons and map go first and the close lock last, so the back key stays held until the map
    // has been torn down.
    if (ArenaMapPopupController* screen = tweens->arenaMapPopupController.Get()) {
      screen->DestroyLevelButtons();
      screen->DestoyMap();
      screen->ReleaseCloseLock();
    }
  });
}

void ArenaMapPopupTweens::InPopup(Callback onComplete) {
  screen_.Kill();
  ArenaMapPopupController* screen = arenaMapPopupController.Get();
  if (screen) SetActive(screen->GetGameObject(), true);
  SetActive(buttonClose, true);
  // Decided once for the whole entrance, so the button is switched on and animated together or not
  // at all.
  const bool ranking = RankingShown();
  // The ranking opens once the first tier is behind the player.
  SetActive(containerRankingButton, ranking);
  SetActive(spriteOverlay, true);

  ::Engine::Sequence in = Tweens::NewSequence();
  CoverAlpha(in, 0, 1, {&spriteOverlay, &spriteLogo, &spriteSubLogo});
  in.InsertCallback(kCleanerAt, [this] {
    if (auto* cleaner = UIBackgroundCleanerController::Instance()) cleaner->Enable();
    SetActive(containerArenaMap.Get(), true);
  });
  in.InsertCallback(kButtonsAt, [this] {
    ArenaMapPopupController* s = arenaMapPopupController.Get();
    if (ArenaMapController* map = s ? s->currentMapController.Get() : nullptr) map->ShowButtons();
  });
  CoverAlpha(in, kCoverOutAt, 0, {&spriteOverlay, &spriteLogo, &spriteSubLogo});
  const Ease ease = UIConstants::tweenEaseIn;
  MoveAndScale(in, kCloseInAt, buttonClose.Get(), false, ePosButtonClose, 1, kIn, ease);
  if (ranking) MoveAndScale(in, kCloseInAt, containerRankingButton.Get(), true, ePosButtonRanking, 1, kIn, ease);
  // The length holds whichever elements the screen has.
  in.InsertCallback(InSeconds, [] {});
  // The order matters: isTweening is cleared and the first-lose speech started before onComplete,
  // which goes on to the selector and only later to the entrance lock.
  in.OnComplete([this, onComplete = std::move(onComplete)] {
    SetActive(spriteOverlay, false);
    if (ArenaMapPopupController* s = arenaMapPopupController.Get()) s->isTweening = false;
    ::Orvandel::Log::Info("Story map: opened");
    SetTutorialElements();
    if (onComplete) onComplete();
  });
  in.SetTarget(this).SetUpdate(true);
  screen_ = in;
}

void ArenaMapPopupTweens::OutPopup(Callback onComplete) {
  screen_.Kill();
  // Kept for the completion too, so the button that was animated out is the one switched off, even
  // if the frontier moves meanwhile.
  const bool ranking = RankingShown();
  SetActive(spriteOverlay, true);
  ::Engine::Sequence out = Tweens::NewSequence();
  const Ease ease = UIConstants::tweenEaseOut;
  MoveAndScale(out, 0, buttonClose.Get(), false, sPosButtonClose, kHiddenScale, kOut, ease);
  if (ranking) MoveAndScale(out, 0, containerRankingButton.Get(), true, sPosButtonRanking, kHiddenScale, kOut, ease);
  CoverAlpha(out, 0, 1, {&spriteOverlay, &spriteLogo, &spriteSubLogo});
  out.InsertCallback(kOutRestoreAt, [this] {
    if (auto* cleaner = UIBackgroundCleanerController::Instance()) cleaner->Disable();
    SetActive(containerArenaMap.Get(), false);
  });
  CoverAlpha(out, kOutCoverOutAt, 0, {&spriteOverlay, &spriteLogo, &spriteSubLogo});
  out.InsertCallback(OutSeconds, [] {});
  out.OnComplete([this, ranking, onComplete = std::move(onComplete)] {
    SetActive(buttonClose, false);
    if (ranking) SetActive(containerRankingButton, false);
    ArenaMapPopupController* s = arenaMapPopupController.Get();
    if (s) s->isTweening = false;
    // The callback tears down the map while the screen's object is still active; the object is
    // switched off only afterwards.
    if (onComplete) onComplete();
    if (s) SetActive(s->GetGameObject(), false);
  });
  out.SetTarget(this).SetUpdate(true);
  screen_ = out;
}

// ---- map changes -------------------------------------------------------------------------------

void ArenaMapPopupTweens::TweenMap(int32_t mapId) {
  ArenaMapPopupController* screen = arenaMapPopupController.Get();
  // A change still running is dropped along with its completion, so the new one takes over the
  // flag, the holds and the duty to clear them in EndMapChange.
  mapChange_.Kill();
  if (screen) screen->isMapChanging = true;
  mapChangeBackLock_ = VARNBackButtonManager::Hold("story map: map change");
  mapChangeInputOff_ = SharedManager::HoldUiInputOff("story map: map change");
  SetActive(spriteMapOverlay, true);
  if (screen) screen->HidePartyIndicator();
  ::Orvandel::Log::Info(fmt::format("Story map: map change to {}", mapId));

  ::Engine::Sequence change = Tweens::NewSequence();
  // Without a cover sprite an interval of the same length takes the fade's place, so the swap and
  // the end come at the same moments either way.
  if (spriteMapOverlay) change.Append(SpriteAlphaTween(spriteMapOverlay, 1, kMapCoverSeconds).SetEase(Ease::OutQuad));
  else change.AppendInterval(kMapCoverSeconds);
  // The controller swaps maps here, between the two fades, so the old map's removal and the new
  // one's arrival are hidden by the cover.
  change.AppendCallback([this, mapId] {
    if (ArenaMapPopupController* s = arenaMapPopupController.Get()) s->ChangeMap(mapId);
  });
  change.AppendInterval(kMapHoldSeconds);
  if (spriteMapOverlay) change.Append(SpriteAlphaTween(spriteMapOverlay, 0, kMapCoverSeconds).SetEase(Ease::InQuad));
  else change.AppendInterval(kMapCoverSeconds);
  change.OnComplete([this] { EndMapChange(); });
  change.SetTarget(this).SetUpdate(true);
  mapChange_ = change;
}

// Undoes what TweenMap set up. The level buttons are started before the back key and input come
// back, and isMapChanging falls last.
void ArenaMapPopupTweens::EndMapChange() {
  SetActive(spriteMapOverlay, false);
  ArenaMapPopupController* screen = arenaMapPopupController.Get();
  if (ArenaMapController* map = screen ? screen->currentMapController.Get() : nullptr) map->ShowButtons();
  mapChangeBackLock_.Release();
  mapChangeInputOff_.Release();
  if (screen) screen->isMapChanging = false;
}

// ---- boxes and tier buttons ----------------------------------------------------------------------

::Engine::Transform* ArenaMapPopupTweens::SlideTarget(Slide which) const {
  switch (which) {
    case Slide::StoryReset: return containerStoryReset.Get();
    case Slide::StorySmallReset: return containerStorySmallReset.Get();
    case Slide::CurrentTier: return containerCurrentTier.Get();
    case Slide::TipPreviousLevels: return containerTipPreviousLevels.Get();
    case Slide::MapChest: return containerMapChest.Get();
    case Slide::TierDecrease: return buttonTierDecrease.Get();
    case Slide::TierIncrease: return buttonTierIncrease.Get();
    case Slide::TierDecreaseX5: return buttonTierDecreaseX5.Get();
    case Slide::TierIncreaseX5: return buttonTierIncreaseX5.Get();
  }
  // Reached only by a value outside the cases; both callers treat null as nothing to animate, as
  // they do an unset element.
  return nullptr;
}

void ArenaMapPopupTweens::ShowSlide(Slide which) {
  ::Engine::Transform* t = SlideTarget(which);
  if (!t) return;
  const size_t i = static_cast<size_t>(which);
  ::Engine::GameObject* object = t->GetGameObject();
  // A shown element is left as it is; one on its way out turns back.
  if (object->ActiveSelf() && !hiding_[i]) return;
  const SlideSpec& spec = kSlides[i];
  slides_[i].Kill();
  // Start values are set only for an element that was off. One caught halfway out keeps its
  // current height and scale and turns round from there without a jump.
  if (!object->ActiveSelf()) {
    if (spec.moves) ::Engine::SetLocalY(t, spec.hiddenY);
    if (spec.startScale >= 0) SetScale(t, spec.startScale);
    object->SetActive(true);
  }
  hiding_[i] = false;
  ::Engine::Sequence show = Tweens::NewSequence();
  if (spec.moves) show.Insert(0, Tweens::LocalMoveY(t, spec.shownY, spec.inSeconds).SetEase(Ease::OutBack));
  show.Insert(0, Tweens::Scale(t, spec.shownScale, spec.inSeconds).SetEase(Ease::OutBack));
  show.SetTarget(this).SetUpdate(true);
  slides_[i] = show;
}

void ArenaMapPopupTweens::HideSlide(Slide which) {
  ::Engine::Transform* t = SlideTarget(which);
  const size_t i = static_cast<size_t>(which);
  // Hiding an element that is off, or already on its way out, changes nothing, so repeated calls
  // do not restart the animation.
  if (!t || !t->GetGameObject()->ActiveSelf() || hiding_[i]) return;
  const SlideSpec& spec = kSlides[i];
  slides_[i].Kill();
  // From here until the end the object is active but counts as leaving; ShowSlide reads this flag
  // to tell it from an element that is properly shown.
  hiding_[i] = true;
  ::Engine::Sequence hide = Tweens::NewSequence();
  if (spec.moves) hide.Insert(0, Tweens::LocalMoveY(t, spec.hiddenY, spec.outSeconds).SetEase(Ease::OutQuad));
  hide.Insert(0, Tweens::Scale(t, spec.hiddenScale, spec.outSeconds).SetEase(Ease::OutQuad));
  hide.OnComplete([this, which] {
    hiding_[static_cast<size_t>(which)] = false;
    if (::Engine::Transform* target = SlideTarget(which)) SetActive(target->GetGameObject(), false);
  });
  hide.SetTarget(this).SetUpdate(true);
  slides_[i] = hide;
}

// These pairs only name a row of the slide table; being repeatable in any state, they can be
// called on every refresh.
void ArenaMapPopupTweens::ShowMasterLevel() { ShowSlide(Slide::StoryReset); }
void ArenaMapPopupTweens::HideMasterLevel() { HideSlide(Slide::StoryReset); }
void ArenaMapPopupTweens::ShowSmallMasterLevel() { ShowSlide(Slide::StorySmallReset); }
void ArenaMapPopupTweens::HideMasterSmallLevel() { HideSlide(Slide::StorySmallReset); }
void ArenaMapPopupTweens::ShowCurrentTier() { ShowSlide(Slide::CurrentTier); }
void ArenaMapPopupTweens::HideCurrentTier() { HideSlide(Slide::CurrentTier); }
void ArenaMapPopupTweens::ShowTipPreviousLevels() { ShowSlide(Slide::TipPreviousLevels); }
void ArenaMapPopupTweens::HideTipPreviousLevels() { HideSlide(Slide::TipPreviousLevels); }
void ArenaMapPopupTweens::ShowMapChest() { ShowSlide(Slide::MapChest); }
void ArenaMapPopupTweens::HideMapChest() { HideSlide(Slide::MapChest); }
void ArenaMapPopupTweens::ShowButtonTierDecrease() { ShowSlide(Slide::TierDecrease); }
void ArenaMapPopupTweens::HideButtonTierDecrease() { HideSlide(Slide::TierDecrease); }
void ArenaMapPopupTweens::ShowButtonTierIncrease() { ShowSlide(Slide::TierIncrease); }
void ArenaMapPopupTweens::HideButtonTierIncrease() { HideSlide(Slide::TierIncrease); }
void ArenaMapPopupTweens::ShowButtonTierDecreaseX5() { ShowSlide(Slide::TierDecreaseX5); }
void ArenaMapPopupTweens::HideButtonTierDecreaseX5() { HideSlide(Slide::TierDecreaseX5); }
void ArenaMapPopupTweens::ShowButtonTierIncreaseX5() { ShowSlide(Slide::TierIncreaseX5); }
void ArenaMapPopupTweens::HideButtonTierIncreaseX5() { HideSlide(Slide::TierIncreaseX5); }

// ---- after the opening ---------------------------------------------------------------------------

void ArenaMapPopupTweens::SetTutorialElements() {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || tutorial->currentTutorialFirstLose != EnumTutorialFirstLose::Unlocked) return;
  if (MentorController* mentor = MentorController::Instance()) {
    mentor->Show(VARNPopupManager::Localized("ID_TUTORIAL_FIRST_LOSE"), "ID_TUTORIAL_FIRST_LOSE",
                 EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, true);
  }
  // Moves on from Unlocked whether or not a mentor was there to speak, so later openings return at
  // the check above.
  tutorial->SetTutorialFirstLose(EnumTutorialFirstLose::Finished);
}

void ArenaMapPopupTweens::AfterOpening() {
  // Comes before the early returns below, so the back key is given back whichever of them is
  // taken.
  if (ArenaMapPopupController* screen = arenaMapPopupController.Get()) screen->ReleaseEntranceLock();
  // During the first fight step the dimmer is shown and nothing else; any pending prestige reward
  // stays saved for a later opening.
  if (TutorialProgress::FightAndInventoryStep() == Step::FirstFight) {
    if (MentorController* mentor = MentorController::Instance()) mentor->ShowDimer(true, true, false);
    return;
  }
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Defaults to true, so a save without the key still qualifies. It turns false once the hard-mode
  // popup's action has run, which ends these rewards.
  if (!save.GetBoolFromCore(PrestigeLevelsKey, true)) return;
  const int32_t points = save.GetIntFromCore(SmallResetPointsKey, 0);
  const int32_t hard = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
  // Strictly past the threshold: were it 900, a frontier of 900 would not count and 901 would.
  const bool hardReached = Frontier() > hard;
  if (!hardReached && points < 1) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) {
    ::Orvandel::Log::Error("ArenaMapPopupTweens.AfterOpening: there is no popup manager for the prestige reward.");
    return;
  }
  // Past the threshold the hard-mode popup is shown even with 0 points, and nothing is granted.
  // Below it, 5 pending points give the reward popup and a grant of 5, and the key stays true.
  const char* category = hardReached ? "hard_mode" : "reward";
  ::Orvandel::Log::Info(fmt::format("Prestige: {} {}", category, points));
  if (hardReached) StoryManager::SetSmallStoryLevel(SmallResetsEndLevel);
  popups->ShowPrestigeLevelReward(
      category, points, {}, VARNPopupManager::Action([screen = arenaMapPopupController, hardReached, points] {
        // Cleared in the popup's action, not when it is shown, so a popup whose action never ran
        // comes up again at the next opening.
        if (hardReached) VARNSaveLoadManager::Instance().SetBoolFromCore(PrestigeLevelsKey, false);
        if (points >= 1) GrantSmallResetPoints(points, screen);
      }));
}

}  // namespace Quenthal
