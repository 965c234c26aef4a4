/*
 * Builds the strip of trophy-road sections and runs its progress bar, trophy counter, next-goal
 * mark, jump buttons and season reset. InstantiateSections creates and links the sections, then
 * shows either the current total or, when games changed it, the total from before them.
 * SetProgress later fills the bars at once or hands over to TweenProgress, which staggers the
 * sections and starts the counter; the end of the counter's sequence calls TweenProgressFinished,
 * which settles the totals, runs a stored action and checks for a season reset. The state Setting
 * spans that whole run and blocks a second one. Most lookups work from ShownTotal, so the flag
 * choosing between the two totals must be switched before targets are computed.
 */
#include "screens/league/UITrophyRoadSectionsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/ParticleStartStop.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadScrollManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadProfile.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Engine::Tweens;
using Section = UITrophyRoadSection;

// Null while the manager is not there, so each use below checks it first.
TrophyRoadManager* Road() { return TrophyRoadManager::instance(); }

}  // namespace

// ---------------------------------------------------------------- lookups

UITrophyRoadSection* UITrophyRoadSectionsController::At(size_t i) const {
  // Gives null both for an index past the end and for a section that has been destroyed, which
  // lets callers ask for i + 1 without a bounds check.
  return i < sections.size() ? sections[i].Get() : nullptr;
}

// The total the strip is showing now: the one from before the games until TweenProgress clears the
// flag, the collected one afterwards. Bar values, the current section and the next goal all follow
// from it.
int32_t UITrophyRoadSectionsController::ShownTotal() const {
  const TrophyRoadManager* road = Road();
  if (!road) return 0;
  return setWithBeforeGamesTrophies ? road->trophiesCollectedBeforeGames : road->trophiesCollected;
}

// Picks the first section whose requirement is at least the shown total, and the last one when the
// total exceeds them all. With requirements 0, 50 and 100, a total of 50 gives the section for 50,
// 51 gives the one for 100, and so does 120. It also stores the result in currentSection, which
// other methods read without recomputing, so call it again after the total changes.
UITrophyRoadSection* UITrophyRoadSectionsController::GetCurrentSection() {
  const int32_t shown = ShownTotal();
  Section* found = nullptr;
  for (const auto& held : sections)
    if (Section* s = held.Get(); s && s->sectionData.trophiesRequirement >= shown) {
      found = s;
      break;
    }
  if (!found && !sections.empty()) found = sections.back().Get();
  currentSection = found;
  isSetCurrentSection = true;
  return found;
}

// Unlike GetCurrentSection, an amount exactly on a requirement belongs to the section after it.
// With requirements 0, 50 and 100, 49 gives the section for 50, while 50 gives the one for 100.
// Amounts from the last requirement up give the last section, and negative ones count as 0.
// Nothing is stored.
UITrophyRoadSection* UITrophyRoadSectionsController::GetSectionByTrophiesAmount(int32_t amount) const {
  if (sections.empty()) return nullptr;
  amount = std::max(amount, 0);
  Section* last = sections.back().Get();
  if (last && amount >= last->sectionData.trophiesRequirement) return last;
  for (size_t i = 0; i < sections.size(); ++i) {
    Section* s = At(i);
    if (!s || s->sectionData.trophiesRequirement < amount) continue;
    // The bar of this section is already full at this amount, so further progress shows in the
    // next one; s remains the answer when there is no next.
    if (s->sectionData.trophiesRequirement == amount) return At(i + 1) ? At(i + 1) : s;
    return s;
  }
  return last;
}

// orderId serves as the index into sections, so the neighbour is one slot further; the result is
// null after the last section.
UITrophyRoadSection* UITrophyRoadSectionsController::GetNextSection() {
  const Section* current = GetCurrentSection();
  return current ? At(static_cast<size_t>(current->orderId) + 1) : nullptr;
}

UITrophyRoadSection* UITrophyRoadSectionsController::GetPreviousSection() {
  const Section* current = GetCurrentSection();
  if (!current) return nullptr;
  // The first section has no predecessor and returns itself, not null.
  return At(current->orderId > 0 ? static_cast<size_t>(current->orderId - 1) : 0);
}

// The x of the moving edge, local to its parent. -1 means that no progress tween runs or that no
// edge is there to read.
float UITrophyRoadSectionsController::GetProgressBarEdgeDuringTween() const {
  if (!Tweens::IsTweening(Section::ProgressTweenId)) return -1;
  const Section* animated = currentlyTweenedSection.Get();
  const ::Engine::Transform* edge = animated ? animated->tProgressBarRightEdge.Get() : nullptr;
  return edge ? edge->LocalPosition().x : -1;
}

void UITrophyRoadSectionsController::ResetTweenedSectionsIds() {
  previouslyTweenedSection = {};
  currentlyTweenedSection = {};
}

void UITrophyRoadSectionsController::SetNextGoalSection() { nextGoalSection = GetNextGoalSection(); }

// The first section that is still NotReached and asks for strictly more than the shown total; null
// when none is left. The total matters as well as the state, because a box can still stand at
// NotReached although the total has passed it.
UITrophyRoadSection* UITrophyRoadSectionsController::GetNextGoalSection() const {
  const int32_t shown = ShownTotal();
  for (const auto& held : sections) {
    Section* s = held.Get();
    const auto* box = s ? s->rewardController.Get() : nullptr;
    // The reward box's own state comes first; the section's record stands in when there is no box.
    const TrophyRoadRewardState state = box ? box->currentRewardState : (s ? s->sectionData.rewardState : TrophyRoadRewardState::NotReached);
    if (s && state == TrophyRoadRewardState::NotReached && s->sectionData.trophiesRequirement > shown) return s;
  }
  return nullptr;
}

// The id is used directly as the index into sections, so it must match the build order.
UITrophyRoadSection* UITrophyRoadSectionsController::GetSectionByUniqueId(int32_t sectionId) const {
  return sectionId < 0 ? nullptr : At(static_cast<size_t>(sectionId));
}

// Trophies counted from the previous section's requirement. With requirements 0, 50 and 100 and a
// total of 70, section 2 gets 20, section 1 gets 70 and section 0 also 70. The result is not
// limited to the section's width and is negative for sections not yet begun.
int32_t UITrophyRoadSectionsController::GetTrophiesAmountBySection(int32_t sectionId) const {
  const Section* previous = sectionId > 0 ? GetSectionByUniqueId(sectionId - 1) : nullptr;
  return ShownTotal() - (previous ? previous->sectionData.trophiesRequirement : 0);
}

// The filled share of one section, from 0 to 1. With requirements 0, 50 and 100 and a total of 70,
// section 2 gives 20 / 50 = 0.4; section 1 gives 70 / 50, clamped to 1.
float UITrophyRoadSectionsController::GetProgressBarValueBySection(int32_t sectionId) const {
  const Section* s = GetSectionByUniqueId(sectionId);
  if (!s) return 0;
  // A section as wide as no trophies (the first, asking for 0) is full once reached.
  if (s->trophiesReqForThisSection <= 0) return GetTrophiesAmountBySection(sectionId) >= 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(GetTrophiesAmountBySection(sectionId)) /
                        static_cast<float>(s->trophiesReqForThisSection),
                    0.0f, 1.0f);
}

float UITrophyRoadSectionsController::GetProgressBarEdgeHorizPos(int32_t sectionId, float progressBarValue) const {
  const Section* s = GetSectionByUniqueId(sectionId);
  return s ? s->GetRightEdgeHorizPos(progressBarValue, false) : 0;
}

// Shifts the scrolled content by the negative of the target's full right edge. The target is the
// current section, or the next one when the total stands exactly on the requirement, since the
// current bar is then full. Needs the sectionNext links, and returns the section it chose.
UITrophyRoadSection* UITrophyRoadSectionsController::CenterOnNextSection() {
  const int32_t shown = ShownTotal();
  Section* current = GetCurrentSection();
  if (!current) return nullptr;
  Section* target = current;
  if (shown == current->sectionData.trophiesRequirement && current->sectionNext) target = current->sectionNext.Get();
  if (auto* content = containerScroll.Get()) {
    ::Engine::Vector3 p = content->LocalPosition();
    p.x = -target->GetRightEdgeHorizPos(1, false);
    content->SetLocalPosition(p);
  }
  return target;
}

// ---------------------------------------------------------------- building

void UITrophyRoadSectionsController::InstantiateSections() {
  // SetProgress ignores calls while the state is Setting, so the state is put back to Idle for the
  // fill further down.
  currentProgressBarState = ProgressBarState::Idle;
  TrophyRoadManager* road = Road();
  if (!road) return;
  ::Engine::Transform* parent = containerSections.Get() ? containerSections.Get() : GetTransform();
  int32_t previousRequirement = 0;
  for (size_t i = 0; i < road->sectionsTrophyRoad.size(); ++i) {
    const TrophyRoadManager::TrophyRoadSection& record = road->sectionsTrophyRoad[i];
    ::Engine::GameObject* view = ::Engine::Templates::Instantiate(containerSectionTemplate, parent);
    Section* section = view ? view->GetComponent<Section>() : nullptr;
    // Without a section view on the template the build stops here, before linking, progress and
    // the next goal are set up.
    if (!section) {
      ::Orvandel::Log::Error("UITrophyRoadSectionsController: the section template \"" + containerSectionTemplate +
                             "\" makes no section view");
      return;
    }
    ::Engine::Vector3 p = view->GetTransform()->LocalPosition();
    // Each section starts where the one before it ended. With a width of 300 and a start at 0,
    // they stand at 0, 300 and 600.
    p.x = posHorizLastSectionRightEdge;
    view->GetTransform()->SetLocalPosition(p);
    view->SetName("Container - Section - " + std::to_string(i));
    sections.emplace_back(section);
    section->sectionsController = this;
    // The last argument is the section's own width in trophies, not its total: requirements 0, 50
    // and 100 give 0, 50 and 50. Progress values divide by it, so the records must come in
    // ascending order.
    section->SetupSectionData(static_cast<int32_t>(i), record, record.trophiesRequirement - previousRequirement);
    previousRequirement = record.trophiesRequirement;
    view->SetActive(true);
    posHorizLastSectionRightEdge += sectionWidth;
  }
  // After the loop, when the sections that make up the content are all in place.
  if (TrophyRoadScrollManager* scroll = scrollManager.Get()) scroll->RefreshContentOverflow();
  road->RefreshTrophiesAmount();
  // A difference means that games were played since the last animation. The strip then opens on
  // the old total, and progressWillTween leaves the rise or fall to a later SetProgress(false).
  setWithBeforeGamesTrophies = road->trophiesCollected != road->trophiesCollectedBeforeGames;
  if (setWithBeforeGamesTrophies) progressWillTween = true;
  // Links need a second pass, because a section's successor does not exist yet while it is being
  // built. They come before SetProgress, whose section checks read the next section, and before
  // CenterOnNextSection.
  for (size_t i = 0; i < sections.size(); ++i) {
    if (Section* s = At(i)) {
      s->SetPreviousSection(i > 0 ? At(i - 1) : nullptr);
      s->SetNextSection(At(i + 1));
    }
  }
  // Also sets currentSection and currentlyTweenedSection, which the counter's placement and the
  // bar particles below depend on.
  SetProgress(true);
  CenterOnNextSection();
  SetupCollectedTrophies();
  ReparentProgressBarParticles();
  PlayParticleWithSetSimulationSpeed(psProgressBarWanderingSparksIdle.Get(), 2);
  if (auto* card = trophyRoadPlayerProfile.Get()) card->SetProfileInformations();
  SetNextGoalSection();
  if (Section* goal = nextGoalSection.Get()) goal->ShowNextGoal(false);
  // With an animation still to come, the reset check waits for TweenProgressFinished, so the bars
  // show the games' result before a reset changes the boxes.
  if (!progressWillTween) CheckForSeasonReset();
  SetProgressHighestTrophies();
  // From here on FirstSectionVisibilityCheck may show the profile button; until then it keeps that
  // button inactive.
  isSetFirstSection = true;
}

// Writes the shown total, with negatives as 0, and puts the counter at the world x of the current
// section's bar edge. It reads the stored currentSection, so GetCurrentSection must have run.
// Without a counter or an edge only the text is set.
void UITrophyRoadSectionsController::SetupCollectedTrophies() {
  const int32_t shown = ShownTotal();
  if (auto* label = labelTrophiesCollected.Get()) label->SetTextDirectly(std::to_string(std::max(shown, 0)));
  Section* current = currentSection.Get();
  ::Engine::Transform* counter = containerTrophiesCollected.Get();
  ::Engine::Transform* edge = current ? current->tProgressBarRightEdge.Get() : nullptr;
  if (!counter || !edge) return;
  ::Engine::Vector3 p = counter->Position();
  p.x = edge->Position().x;
  counter->SetPosition(p);
}

// Marks how far the highest total ever reached: sections before the one it falls in are filled,
// that one in part. With requirements 0, 50 and 100 and a highest total of 70, sections 0 and 1
// get 1 and section 2 gets 20 / 50 = 0.4.
void UITrophyRoadSectionsController::SetProgressHighestTrophies() {
  const TrophyRoadManager* road = Road();
  if (!road || sections.empty()) return;
  const int32_t h = road->TrophiesHighestAmount();
  Section* s = GetSectionByTrophiesAmount(h);
  if (!s) return;
  auto fill = [](int32_t amount, const Section& section) {
    // A section of zero width would divide by zero, so its fill is 0.
    return section.trophiesReqForThisSection > 0
               ? static_cast<float>(amount) / static_cast<float>(section.trophiesReqForThisSection)
               : 0.0f;
  };
  if (s->orderId == 0) {
    s->SetProgressHighestTrophies(fill(h, *s));
    return;
  }
  for (int32_t i = 0; i < s->orderId; ++i)
    if (Section* before = At(static_cast<size_t>(i))) before->SetProgressHighestTrophies(1);
  const Section* previous = At(static_cast<size_t>(s->orderId - 1));
  s->SetProgressHighestTrophies(fill(h - (previous ? previous->sectionData.trophiesRequirement : 0), *s));
}

// ---------------------------------------------------------------- progress

void UITrophyRoadSectionsController::SetProgress(bool setInstantly) {
  // One run at a time: a call during an animation is dropped, and the running one goes on to its
  // end. InitiateSeasonReset counts on this when it stores its action first.
  if (currentProgressBarState == ProgressBarState::Setting) return;
  currentProgressBarState = ProgressBarState::Setting;
  // GetCurrentSection also refreshes currentSection, which the instant branch below reads.
  currentlyTweenedSection = GetCurrentSection();
  if (!setInstantly) {
    TweenProgress();
    return;
  }
  for (const auto& held : sections)
    if (Section* s = held.Get()) s->ResetProgressThumb();
  // Passed sections are filled whole and the current one gets its share; the third argument is
  // true just for the section where the bar ends.
  if (Section* current = currentSection.Get()) {
    for (int32_t i = 0; i < current->orderId; ++i)
      if (Section* before = At(static_cast<size_t>(i))) before->SetProgress(1, true, false, 0);
    current->SetProgress(GetProgressBarValueBySection(current->orderId), true, true, 0);
    // Each check above read its next section before that was filled, which
    // left every passed badge shrunk: only the badges beside the edge stay small.
    const bool edgeNearStart = current->progressBarValue <= current->rankSafeZoneValueBoundryMin;
    // With the current section at 3, the badges of 0 and 1 are restored in either case; that of 2
    // is too, unless the edge is still near the start of section 3 and so close to it.
    for (int32_t i = 0; i < current->orderId; ++i)
      if (Section* s = At(static_cast<size_t>(i)); s && (i < current->orderId - 1 || !edgeNearStart))
        s->SetRankSafeZoneAffectedMax(false);
  }
  ProgressSet();
}

// Leaves the Setting state, which lets the next SetProgress through, and then asks the manager to
// save.
void UITrophyRoadSectionsController::ProgressSet() {
  currentProgressBarState = ProgressBarState::Set;
  if (TrophyRoadManager* road = Road()) road->TryToSaveSections();
}

// Animates from the total before the refresh to the collected one. It works out the sections the
// edge crosses, delays a SetProgress for each, then starts the counter and the scroll with the
// resulting total duration. With no difference or no sections it settles at once and runs no end
// action.
void UITrophyRoadSectionsController::TweenProgress() {
  TrophyRoadManager* road = Road();
  const float d0 = durationTweenProgressBar;
  // From here ShownTotal returns the new total, so the bar values and the edge computed below are
  // the targets of the animation and not its start.
  setWithBeforeGamesTrophies = false;
  ResetTweenedSectionsIds();
  for (const auto& held : sections)
    if (Section* s = held.Get()) s->progressBarElementsAlreadySet = false;
  const int32_t d = road ? road->trophiesDifferenceAfterRefresh : 0;
  if (d == 0 || sections.empty()) {
    durationTweenProgressBarTotal = 0;
    ProgressSet();
    return;
  }
  // The difference is nonzero only when a manager was found, so road is valid from here on. With
  // 120 collected and a difference of 40, the start is 80; with a difference of -40 it is 160.
  const int32_t start = road->trophiesCollected - d;
  const bool rising = d > 0;
  Section* from = GetSectionByTrophiesAmount(start);
  Section* to = GetSectionByTrophiesAmount(road->trophiesCollected);
  if (!from || !to) {
    ProgressSet();
    return;
  }
  // Where the edge will stand at the end; the counter moves there independently of the bar.
  const float edge = GetProgressBarEdgeHorizPos(to->orderId, GetProgressBarValueBySection(to->orderId));
  // Delayed calls left from an earlier run would push sections towards outdated values.
  for (auto& t : timed_) t.Kill();
  timed_.clear();
  sectionsToTween.clear();
  // The edge stays within one section, so a single tween takes the full duration and needs no
  // delays.
  if (from == to) {
    durationTweenProgressBarTotal = d0;
    sectionsToTween.emplace_back(to);
    to->SetProgress(GetProgressBarValueBySection(to->orderId), false, true, d0);
  } else {
    const int32_t step = rising ? 1 : -1;
    // Collects the sections from start to end, both included, in the order the edge crosses them.
    // The step must lead towards the target, since reaching it is the one way out of the loop; its
    // sign follows that of the difference.
    for (int32_t i = from->orderId;; i += step) {
      sectionsToTween.emplace_back(At(static_cast<size_t>(i)));
      if (i == to->orderId) break;
    }
    const float n = static_cast<float>(sectionsToTween.size());
    // The time between section starts, at least 0.1. With d0 = 1 and 4 sections it is 1 / 4 - 0.1
    // = 0.15, for a total of 1 + 0.15 * 3 = 1.45; with 10 sections the formula gives 0, and the
    // floor applies.
    const float single = std::max(0.1f, d0 / n - 0.1f);
    durationTweenProgressBarTotal = d0 + single * (n - 1);
    // Counting from 1 delays even the first section by one interval: with 0.15 the four start at
    // 0.15, 0.30, 0.45 and 0.60.
    for (size_t k = 1; k <= sectionsToTween.size(); ++k) {
      Section* s = sectionsToTween[k - 1].Get();
      if (!s) continue;
      s->PrepareSafeZones();
      const bool last = k == sectionsToTween.size();
      // The calls run later, when the section or the strip may be gone, so they hold handles and
      // check them.
      const ::Engine::Handle<Section> held(s);
      const ::Engine::Handle<UITrophyRoadSectionsController> self(this);
      // Sections the edge merely crosses end full on a rise and empty on a loss; the last one
      // stops at its real share and takes the full duration.
      const float value = last ? GetProgressBarValueBySection(s->orderId) : (rising ? 1.0f : 0.0f);
      const float duration = last ? d0 : single;
      timed_.push_back(Tweens::DelayedCall(single * static_cast<float>(k), [held, self, value, last, duration] {
                         if (!self.Get()) return;
                         if (Section* section = held.Get()) section->SetProgress(value, false, last, duration);
                       }).SetTarget(this));
    }
  }
  // Needs durationTweenProgressBarTotal, set in both branches above. The end of its sequence is
  // what finishes the whole run, so it must start even when there is no counter to move.
  TweenCollectedTrophies(edge);
  if (TrophyRoadScrollManager* scroll = scrollManager.Get()) {
    // Across several sections the scroll aims at the one before the last: from 2 to 5 it goes to
    // 4. Within one section it goes to that section.
    const int32_t p = from == to ? from->orderId : std::max(to->orderId - 1, 0);
    scroll->GoToSection(p, durationTweenProgressBarTotal);
  }
  // Only a rise sparkles; a loss falls quietly.
  if (rising) ParticlesPlayProgressBar();
}

// Plays the counter on one timeline scaled by the total duration t. With t = 1 the line fades out
// until 0.8, the counter moves and counts from 0.8 to 1.8, and the line fades back in until 2.5.
// The completion then calls TweenProgressFinished.
void UITrophyRoadSectionsController::TweenCollectedTrophies(float horizontalPositionValue) {
  const TrophyRoadManager* road = Road();
  const float t = durationTweenProgressBarTotal;
  // The total before the refresh, kept at 0 or above: 10 collected after a gain of 30 would start
  // at -20 and counts from 0.
  const int32_t from = road ? std::max(0, road->trophiesCollected - road->trophiesDifferenceAfterRefresh) : 0;
  const int32_t to = road ? std::max(0, road->trophiesCollected) : 0;
  counter_.Kill();
  ::Engine::Sequence run = Tweens::NewSequence();
  ::Engine::Sprite* line = spriteTrophiesCollectedLine.Get();
  if (line)
    run.Insert(0, Tweens::ToAlpha([line] { return line->GetColor(); }, [line](::Engine::Color c) { line->SetColor(c); },
                                  0, 0.8f * t)
                      .SetEase(::Engine::Ease::InOutSine));
  if (auto* counter = containerTrophiesCollected.Get())
    run.Insert(0.8f * t, Tweens::LocalMoveX(counter, horizontalPositionValue, t).SetEase(::Engine::Ease::OutQuad));
  const ::Engine::Handle<Orvandel::Localization::TextMeshOutline> label(labelTrophiesCollected);
  // Shared by the getter and the setter below, so the running number outlives this method.
  auto value = std::make_shared<int>(from);
  run.Insert(0.8f * t, Tweens::To([value] { return *value; },
                                  [value, label](int v) {
                                    *value = v;
                                    if (auto* l = label.Get()) l->SetTextDirectly(std::to_string(v));
                                  },
                                  to, t)
                           .SetEase(::Engine::Ease::InQuad));
  if (line)
    run.Insert(1.8f * t, Tweens::ToAlpha([line] { return line->GetColor(); }, [line](::Engine::Color c) { line->SetColor(c); },
                                         1, 0.7f * t)
                             .SetEase(::Engine::Ease::InOutSine));
  if (!line) run.AppendInterval(2.5f * t);
  const ::Engine::Handle<UITrophyRoadSectionsController> self(this);
  counter_ = run.SetTarget(this).OnComplete([self] {
    if (auto* strip = self.Get()) strip->TweenProgressFinished();
  });
}

// Closes an animated run; the order matters. The totals are made equal and the current section
// refreshed first, the state leaves Setting next, and the stored action follows. The goal mark is
// chosen after that, because the action may put boxes back to NotReached.
void UITrophyRoadSectionsController::TweenProgressFinished() {
  if (TrophyRoadManager* road = Road()) {
    // Marks the games as shown: with both totals equal and no difference left, another
    // TweenProgress has nothing to animate.
    road->trophiesCollectedBeforeGames = road->trophiesCollected;
    road->trophiesDifferenceAfterRefresh = 0;
  }
  GetCurrentSection();
  ParticlesStopProgressBar();
  ProgressSet();
  TrophyRoadPopupController* screen = TrophyRoadPopupController::instance();
  TrophyRoadPopupTweens* tweens = screen ? screen->tweensController.Get() : nullptr;
  if (actionOnCompleteTweenProgress) {
    if (tweens) tweens->ShowSeasonEndToast();
    // Copied and cleared before the call, so it runs once and an action that stores a new one does
    // not have it wiped.
    Action action = actionOnCompleteTweenProgress;
    actionOnCompleteTweenProgress = {};
    action();
  }
  CurrentSectionVisibilityCheck();
  FirstSectionVisibilityCheck();
  SetNextGoalSection();
  if (Section* goal = nextGoalSection.Get()) goal->ShowNextGoal(true);
  progressWillTween = false;
  // A stored ResetSeason has already cleared the manager's flag, so this does not start a second
  // reset. The flag for the toast is read afterwards because InitiateSeasonReset(false) sets it.
  CheckForSeasonReset();
  if (tweens && tweens->showSeasonEndToast) tweens->ShowSeasonEndToast();
  // Only what this strip took for the animation goes back.
  progressBackLock_.Release();
  progressInputOff_.Release();
}

// Takes the back-button lock and the input lock for the length of an animation. They are given
// back in TweenProgressFinished or OnDestroy, so call this just before a run that is certain to
// start.
void UITrophyRoadSectionsController::HoldInputUntilProgressEnds(const std::string& holder) {
  progressBackLock_ = VARNBackButtonManager::Hold(holder);
  progressInputOff_ = SharedManager::HoldUiInputOff(holder);
}

// Follows the bar edge while a progress tween runs. Comparing this frame's section with the last
// one's tells when the edge crosses a border; the particles then move to the new edge, the section
// left behind resets its badges, and the next-goal mark may move on.
void UITrophyRoadSectionsController::Update() {
  if (!Tweens::IsTweening(Section::ProgressTweenId)) return;
  Section* now = currentlyTweenedSection.Get();
  Section* before = previouslyTweenedSection.Get();
  // No previous section means the run has just begun, so the particles go to the first moving
  // edge.
  if (!before) ReparentProgressBarParticles();
  if (now != before && before) {
    ReparentProgressBarParticles();
    before->ResetSafeZones();
    // The mark moves on once the bar has passed its section.
    if (now && now->orderId >= before->orderId) {
      // In a run over two sections the mark is taken off the section just left, whichever holds
      // the goal; in longer runs it moves when the section left was the goal.
      if (sectionsToTween.size() == 2)
        ChangeNextGoalSection(false);
      else if (nextGoalSection && nextGoalSection.Get() == before)
        ChangeNextGoalSection(true);
    }
  }
  if (now) now->RankSafeZonesCheck();
  // Stored last, since the comparison above needs the value from the previous frame.
  previouslyTweenedSection = now;
}

// ---------------------------------------------------------------- bar particles

void UITrophyRoadSectionsController::PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed) {
  StartParticle(ps, simulationSpeed);
}

void UITrophyRoadSectionsController::StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd) {
  ::Quenthal::StopParticleWithQuickFade(ps, simulationSpeedEnd);
}

// Makes the particles a child of the moving edge, so they ride along without a position update per
// frame. The local position is set after the parent, because it is relative to it. Does nothing
// without particles or an edge.
void UITrophyRoadSectionsController::ReparentProgressBarParticles() {
  ::Engine::Transform* particles = containerProgressBarParticles.Get();
  const Section* animated = currentlyTweenedSection.Get();
  ::Engine::Transform* edge = animated ? animated->tProgressBarRightEdge.Get() : nullptr;
  if (!particles || !edge) return;
  particles->SetParent(edge, false);
  particles->SetLocalPosition({0, 0, -1});
}

// Swaps the idle sparks for the moving set; ParticlesStopProgressBar does the reverse.
void UITrophyRoadSectionsController::ParticlesPlayProgressBar() {
  StopParticleWithQuickFade(psProgressBarWanderingSparksIdle.Get(), 6);
  PlayParticleWithSetSimulationSpeed(psProgressBarWanderingSparksSetting.Get(), 6);
  PlayParticleWithSetSimulationSpeed(psProgressBarSparksUp.Get(), 1.4f);
  PlayParticleWithSetSimulationSpeed(psProgressBarSparksDown.Get(), 1.4f);
  PlayParticleWithSetSimulationSpeed(psProgressBarMainGlow.Get(), 8);
}

// Runs at the end of each animation, including a loss, for which the moving set was not started.
void UITrophyRoadSectionsController::ParticlesStopProgressBar() {
  StopParticleWithQuickFade(psProgressBarWanderingSparksSetting.Get(), 8);
  StopParticleWithQuickFade(psProgressBarSparksUp.Get(), 2.5f);
  StopParticleWithQuickFade(psProgressBarSparksDown.Get(), 2.5f);
  StopParticleWithQuickFade(psProgressBarMainGlow.Get(), 12);
  PlayParticleWithSetSimulationSpeed(psProgressBarWanderingSparksIdle.Get(), 2);
  // Back into the scrolled content, where they rest on the bar as the player
  // scrolls (the strip's own parent does not scroll).
  ::Engine::Transform* particles = containerProgressBarParticles.Get();
  ::Engine::Transform* home = containerScroll.Get() ? containerScroll.Get() : GetTransform()->Parent();
  if (particles && home) particles->SetParent(home, true);
}

// Takes the mark off and puts it on the next goal. True hides it on the stored goal, false on the
// section the edge has just left. The new goal comes from the final total, so it can skip
// sections: with a run from 30 to 120 and requirements 50, 100 and 150, it goes from 50 straight
// to 150.
void UITrophyRoadSectionsController::ChangeNextGoalSection(bool useOnNextSection) {
  if (useOnNextSection) {
    Section* goal = nextGoalSection.Get();
    if (!goal) return;
    goal->HideNextGoal(true);
  } else {
    if (Section* before = previouslyTweenedSection.Get()) before->HideNextGoal(true);
    if (!nextGoalSection) return;
  }
  SetNextGoalSection();
  if (Section* goal = nextGoalSection.Get()) goal->ShowNextGoal(true);
}

// ---------------------------------------------------------------- jump buttons

// The jump buttons rise in and sink out; a show replaces a running hide of
// the same button and the other way round, and the sequences stay after
// they end so a repeated show or hide of a button at rest does nothing.
void UITrophyRoadSectionsController::SlideButton(::Engine::UIItem* button, bool show, ::Engine::Tween& run,
                                                 bool& showing, const char* id,
                                                 const ButtonSprites& sprites) {
  if (!button) return;
  ::Engine::GameObject* object = button->GetGameObject();
  // While a sequence exists, its direction tells where the button is heading; before the first
  // one, the object's active state does. As sequences are kept after their end, the stored
  // direction also holds for a button at rest.
  const bool towardsShown = run.IsActive() ? showing : object->ActiveSelf();
  // Already shown or on its way there (or hidden, or going).
  if (show == towardsShown && (show || !object->ActiveSelf() || run.IsActive())) return;
  showing = show;
  Tweens::Kill(show ? (id == ShowCurrentId ? HideCurrentId : HideProfileId)
                    : (id == HideCurrentId ? ShowCurrentId : ShowProfileId));
  run.Kill();
  ::Engine::Transform* t = button->GetTransform();
  // Activated before the rise, as an inactive button would not be seen moving in.
  if (show) object->SetActive(true);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.Insert(0, Tweens::LocalMoveY(t, show ? ButtonShownY : ButtonHiddenY, 0.1f).SetEase(::Engine::Ease::InOutSine))
      .Insert(0, Tweens::Scale(t, show ? 1.0f : 0.9f, 0.1f)
                     .SetEase(show ? ::Engine::Ease::OutBack : ::Engine::Ease::OutQuad));
  for (::Engine::Sprite* sprite : sprites)
    if (sprite)
      sequence.Insert(0, Tweens::ToAlpha([sprite] { return sprite->GetColor(); },
                                         [sprite](::Engine::Color c) { sprite->SetColor(c); }, show ? 1.0f : 0.0f, 0.1f)
                             .SetEase(::Engine::Ease::InOutSine));
  // Deactivation is appended, so it comes after the 0.1 of sinking and fading and not at its
  // start.
  if (!show) {
    const ::Engine::Handle<::Engine::GameObject> held(object);
    sequence.AppendCallback([held] {
      // Deactivated only while the screen is there to show it again.
      if (auto* o = held.Get(); o && TrophyRoadPopupController::instance()) o->SetActive(false);
    });
  }
  run = sequence.SetId(id).SetAutoKill(false).SetTarget(t);
}

// Reads currentSectionVisibilityState for the arrow's direction, so the state must be set before
// the call, as CurrentSectionVisibilityCheck does.
void UITrophyRoadSectionsController::ShowButtonGoToCurrentSection() {
  ::Engine::UIItem* button = buttonGoToCurrentSection.Get();
  if (!button) return;
  const bool right = currentSectionVisibilityState == SectionVisibilityState::HiddenRight;
  ::Engine::Sprite* chosen = (right ? spriteButtonCurrentSectionArrowR : spriteButtonCurrentSectionArrowL).Get();
  ::Engine::Sprite* other = (right ? spriteButtonCurrentSectionArrowL : spriteButtonCurrentSectionArrowR).Get();
  // Turned while up or rising (a long frame carried the section across the
  // view): the rise would fade in the old arrow, or nothing would run at all.
  // The button stands up at once, pointing the new way.
  const bool turned = currentShowing_ && button->GetGameObject()->ActiveSelf() && right != currentArrowRight_;
  currentArrowRight_ = right;
  if (turned) currentButton_.Kill(true);
  // The other arrow is not among the sprites that fade in, so it is made transparent here.
  if (other) other->SetAlpha(0);
  if (chosen) chosen->GetGameObject()->SetActive(true);
  if (turned) {
    if (chosen) chosen->SetAlpha(1);
    // The button already stands in place with the new arrow, so no slide is needed.
    return;
  }
  SlideButton(button, true, currentButton_, currentShowing_, ShowCurrentId,
              {spriteButtonCurrentSectionBg.Get(), spriteButtonCurrentSectionIcon.Get(), chosen});
}

UITrophyRoadSectionsController::ButtonSprites UITrophyRoadSectionsController::ProfileButtonSprites() const {
  return {spriteButtonGoToProfileBg.Get(), spriteButtonGoToProfileIcon1.Get(), spriteButtonGoToProfileIcon2.Get(),
          spriteButtonGoToProfileArrow.Get()};
}

void UITrophyRoadSectionsController::ShowButtonGoToProfile() {
  if (auto* arrow = spriteButtonGoToProfileArrow.Get()) arrow->GetGameObject()->SetActive(true);
  SlideButton(buttonGoToProfile.Get(), true, profileButton_, profileShowing_, ShowProfileId, ProfileButtonSprites());
}

// Fades out both arrows, whichever was shown. With forceHide the visibility checks are switched
// off as well; otherwise the next check could bring the button straight back.
void UITrophyRoadSectionsController::HideButtonGoToCurrentSection(bool forceHide) {
  if (forceHide) disableSectionVisibilityCheck = true;
  SlideButton(buttonGoToCurrentSection.Get(), false, currentButton_, currentShowing_, HideCurrentId,
              {spriteButtonCurrentSectionBg.Get(), spriteButtonCurrentSectionIcon.Get(),
               spriteButtonCurrentSectionArrowL.Get(), spriteButtonCurrentSectionArrowR.Get()});
}

void UITrophyRoadSectionsController::HideButtonGoToProfile(bool forceHide) {
  if (forceHide) disableSectionVisibilityCheck = true;
  SlideButton(buttonGoToProfile.Get(), false, profileButton_, profileShowing_, HideProfileId, ProfileButtonSprites());
}

// Compares the world x of the current section's end with the screen edges, and shows the button
// pointing to that side or hides it. A position exactly on an edge counts as visible, and so does
// a missing edge transform.
void UITrophyRoadSectionsController::CurrentSectionVisibilityCheck() {
  Section* current = currentSection.Get();
  // Before the sections are built there is nothing to jump to, so the button is switched off
  // directly, without a slide.
  if (!isSetCurrentSection || !current) {
    if (auto* button = buttonGoToCurrentSection.Get()) button->GetGameObject()->SetActive(false);
    return;
  }
  if (disableSectionVisibilityCheck) return;
  const ::Engine::Sprite* end = current->spriteSectionEnd.Get();
  const float x = end ? end->GetTransform()->Position().x : current->GetTransform()->Position().x;
  const ::Engine::Transform* left = tScreenEdgeLeft.Get();
  const ::Engine::Transform* right = tScreenEdgeRight.Get();
  if (left && x < left->Position().x) {
    currentSectionVisibilityState = SectionVisibilityState::HiddenLeft;
    ShowButtonGoToCurrentSection();
  } else if (right && current->orderId != 0 && x > right->Position().x) {
    currentSectionVisibilityState = SectionVisibilityState::HiddenRight;
    ShowButtonGoToCurrentSection();
  } else {
    currentSectionVisibilityState = SectionVisibilityState::Visible;
    HideButtonGoToCurrentSection(false);
  }
}

// Looks to the left alone, because the profile lies before the first section. Before the build is
// complete the button is kept inactive.
void UITrophyRoadSectionsController::FirstSectionVisibilityCheck() {
  if (!isSetFirstSection) {
    if (auto* button = buttonGoToProfile.Get()) button->GetGameObject()->SetActive(false);
    return;
  }
  if (disableSectionVisibilityCheck) return;
  const ::Engine::Transform* checker = tProfileVisibilityChecker.Get();
  const ::Engine::Transform* left = tScreenEdgeLeft.Get();
  if (checker && left && checker->Position().x < left->Position().x) {
    firstSectionVisibilityState = SectionVisibilityState::HiddenLeft;
    ShowButtonGoToProfile();
  } else {
    HideButtonGoToProfile(false);
  }
}

// Hides the button at once and scrolls for 0.25. The other button is checked when the scroll ends,
// since whether the profile is in view depends on the final position.
void UITrophyRoadSectionsController::TweenToCurrentSection() {
  TrophyRoadScrollManager* scroll = scrollManager.Get();
  Section* current = currentSection.Get();
  if (scroll && current) {
    const ::Engine::Handle<UITrophyRoadSectionsController> self(this);
    scroll->GoToSection(current->orderId, 0.25f, Action([self] {
                          if (auto* strip = self.Get()) strip->FirstSectionVisibilityCheck();
                        }));
  }
  HideButtonGoToCurrentSection(false);
  if (current && current->orderId == 0) HideButtonGoToProfile(false);
}

void UITrophyRoadSectionsController::TweenToFirstSection() {
  if (TrophyRoadScrollManager* scroll = scrollManager.Get()) {
    const ::Engine::Handle<UITrophyRoadSectionsController> self(this);
    // -1 is the scroll target in front of section 0, where the profile is. The current section's
    // button is checked on arrival.
    scroll->GoToSection(-1, 0.25f, Action([self] {
                          if (auto* strip = self.Get()) strip->CurrentSectionVisibilityCheck();
                        }));
  }
  HideButtonGoToProfile(false);
}

// Claims the singleton, sets the profile button's starting pose and binds the clicks. The checks
// at the end may run before any section exists; their guards then leave both buttons inactive.
void UITrophyRoadSectionsController::OnEnable() {
  ClaimInstance();
  // The go-to-profile button's resting pose.
  if (auto* b = buttonGoToProfile.Get()) {
    ::Engine::Vector3 p = b->GetTransform()->LocalPosition();
    // The same height and the 0.9 scale that a finished hide leaves, so the first show rises from
    // there.
    p.y = ButtonHiddenY;
    b->GetTransform()->SetLocalPosition(p);
    b->GetTransform()->SetLocalScale({0.9f, 0.9f, 1});
  }
  for (::Engine::Sprite* sprite : ProfileButtonSprites())
    if (sprite) sprite->SetAlpha(1);
  if (auto* b = buttonGoToCurrentSection.Get())
    b->OnClick.Add(Action::Bind(this, &UITrophyRoadSectionsController::TweenToCurrentSection));
  if (auto* b = buttonGoToProfile.Get())
    b->OnClick.Add(Action::Bind(this, &UITrophyRoadSectionsController::TweenToFirstSection));
  CurrentSectionVisibilityCheck();
  FirstSectionVisibilityCheck();
}

// Removes the same two bindings OnEnable added; without this, another enable would add them twice.
// Running tweens are left alone until OnDestroy.
void UITrophyRoadSectionsController::OnDisable() {
  if (auto* b = buttonGoToCurrentSection.Get())
    b->OnClick.Remove(Action::Bind(this, &UITrophyRoadSectionsController::TweenToCurrentSection));
  if (auto* b = buttonGoToProfile.Get())
    b->OnClick.Remove(Action::Bind(this, &UITrophyRoadSectionsController::TweenToFirstSection));
}

// Kills the delayed calls, both button slides and the counter, so that none of them runs on after
// the strip.
void UITrophyRoadSectionsController::OnDestroy() {
  for (auto& t : timed_) t.Kill();
  currentButton_.Kill();
  profileButton_.Kill();
  counter_.Kill();
  // Gone mid-animation, the strip's end never runs: give the locks back here.
  progressBackLock_.Release();
  progressInputOff_.Release();
  ReleaseInstance();
}

// ---------------------------------------------------------------- season reset

void UITrophyRoadSectionsController::CheckForSeasonReset() {
  TrophyRoadManager* road = Road();
  if (road && road->SeasonResetAvailable()) InitiateSeasonReset(false);
}

// With refreshProgress the totals are read anew and, if they changed, the bars fall before
// ResetSeason runs as the end action; if not, it runs at once. Without it the reset is immediate
// and the toast is left to a flag.
void UITrophyRoadSectionsController::InitiateSeasonReset(bool refreshProgress) {
  ::Orvandel::Log::Error(std::string("INITIATING SEASON RESET: ") + (refreshProgress ? "True" : "False"));
  // ResetSeason starts from the stored currentSection, so it must be up to date.
  GetCurrentSection();
  TrophyRoadManager* road = Road();
  TrophyRoadPopupController* screen = TrophyRoadPopupController::instance();
  if (refreshProgress) {
    // Stored before SetProgress, so that an animation already running picks it up at its end.
    actionOnCompleteTweenProgress = Action::Bind(this, &UITrophyRoadSectionsController::ResetSeason);
    if (road) road->RefreshTrophiesAmount();
    if (Section* goal = nextGoalSection.Get()) goal->HideNextGoal(true);
    if (road && road->trophiesDifferenceAfterRefresh != 0) {
      // The bars fall first; the reset follows at the end of the animation.
      HoldInputUntilProgressEnds("trophy road: season reset");
      // A running animation takes the reset as its end action instead.
      SetProgress(false);
    } else {
      // No animation will consume the action, and left in place it would reset again at the end of
      // a later one.
      actionOnCompleteTweenProgress = {};
      if (screen)
        if (auto* tweens = screen->tweensController.Get()) tweens->ShowSeasonEndToast();
      ResetSeason();
    }
  } else {
    if (screen)
      if (auto* tweens = screen->tweensController.Get()) tweens->showSeasonEndToast = true;
    // The old mark is hidden before the reset, because the boxes put back by it can make another
    // section the goal.
    if (Section* goal = nextGoalSection.Get()) goal->HideNextGoal(false);
    ResetSeason();
    SetNextGoalSection();
    if (Section* goal = nextGoalSection.Get()) goal->ShowNextGoal(false);
  }
  if (screen)
    if (auto* picker = screen->characterSelect.Get()) picker->RefreshData();
}

// Puts the boxes from the current section onwards back to NotReached; earlier sections keep
// theirs. With requirements 0, 50, 100 and 150 and a total of 50, the section for 50 keeps its
// state and those for 100 and 150 go back; with a total of 40, the one for 50 goes back too.
void UITrophyRoadSectionsController::ResetSeason() {
  TrophyRoadManager* road = Road();
  Section* current = currentSection.Get();
  if (road && current) {
    for (size_t i = static_cast<size_t>(current->orderId); i < sections.size(); ++i) {
      Section* s = At(i);
      UITrophyRoadSectionRewardController* box = s ? s->rewardController.Get() : nullptr;
      if (!box || box->currentRewardState == TrophyRoadRewardState::NotReached) continue;
      // The current section is one the total may or may not have reached, so it alone needs this
      // test.
      if (s == current && road->trophiesCollected >= s->sectionData.trophiesRequirement) continue;
      box->SetRewardState(TrophyRoadRewardState::NotReached, false);
    }
  }
  if (!road) return;
  // Saved after the boxes changed, so the new states are included. Clearing the flag keeps
  // CheckForSeasonReset from starting the same reset again.
  road->TryToSaveSections();
  road->SetSeasonResetAvailable(false);
  road->ShowResetTrophiesPopup(false);
}

}  // namespace Quenthal
