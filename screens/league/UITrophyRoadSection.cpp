/*
 * Runs one section of the trophy road strip: its stretch of the progress bar, the rank badge and
 * trophy label at its end, the next-goal marker and the reward box's step to Reached.
 * SetupSectionData takes the data in and dresses the parts; SetProgress then fills or empties the
 * bar, at once or by tween. The bar thumb's x scale is read back into progressBarValue, and the
 * end line, the badge flash and the reward state follow from that value. Neighbours act on each
 * other through sectionPrevious and sectionNext, since a badge sits on the border of two sections.
 * Set up sections in ascending order, because each reads the rank of the one before it.
 */
#include "screens/league/UITrophyRoadSection.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/widgets/ParticleStartStop.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {
namespace {

using Engine::Tweens;
using Setup = UITrophyRoadSectionRewardsSetupData;
using Size = Setup::RankBadgeSize;

// A badge's picture and its size class; the size picks the badge scale, the mask scale and the
// height of the trophy label.
struct RankLook {
  const char* sprite;
  Size size;
};

// By rank, None first.
constexpr std::array<RankLook, 11> kRanks{{{"", Size::Small},
                                           {"trophyRoadRankBronze3", Size::Small},
                                           {"trophyRoadRankBronze2", Size::Small},
                                           {"trophyRoadRankBronze1", Size::Big},
                                           {"trophyRoadRankSilver3", Size::Small},
                                           {"trophyRoadRankSilver2", Size::Small},
                                           {"trophyRoadRankSilver1", Size::Big},
                                           {"trophyRoadRankGold3", Size::Small},
                                           {"trophyRoadRankGold2", Size::Small},
                                           {"trophyRoadRankGold1", Size::Big},
                                           {"trophyRoadRankPlatinium", Size::Big}}};
// SetRank indexes the table by the rank's numeric value, so entries must stand in enum order. This
// stops the build when the count no longer matches the last rank, but it does not notice two
// entries swapped.
static_assert(kRanks.size() == static_cast<size_t>(TrophyRoadRank::Platinium) + 1);

// Stands in for the set-up data while setupData is null, so the look code has colours to use.
// Built on the first call and shared by the sections.
const Setup& Defaults() {
  static const Setup defaults;
  return defaults;
}

float LabelYFor(Size size) {
  return size == Size::Big ? Setup::posVertTrophiesReqRankBig : Setup::posVertTrophiesReqRankSmall;
}

// Changes y alone and keeps x and z. A null transform is accepted, so callers can pass optional
// parts unchecked.
void SetLocalY(::Engine::Transform* t, float y) {
  if (!t) return;
  ::Engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

// The bars fill by x scale, so this is how a fraction from 0 to 1 becomes a bar length; y and z
// stay as they are.
void SetLocalScaleX(::Engine::Transform* t, float x) {
  if (!t) return;
  ::Engine::Vector3 s = t->LocalScale();
  s.x = x;
  t->SetLocalScale(s);
}

::Engine::Tween ColourTo(::Engine::Sprite* sprite, ::Engine::Color colour, float duration) {
  // The getter and setter hold the bare sprite pointer, so the tween must not outlive the sprite.
  // The section keeps its runs in members and kills them in OnDestroy; a new caller has to do the
  // same.
  return Tweens::To([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                    colour, duration)
      .SetEase(::Engine::Ease::OutQuart);
}

::Engine::Tween ColourTo(Orvandel::Localization::TextMeshOutline* label, ::Engine::Color colour, float duration) {
  return Tweens::To([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); }, colour,
                    duration)
      .SetEase(::Engine::Ease::OutQuart);
}

::Engine::Tween AlphaTo(::Engine::Sprite* sprite, float alpha, float duration, ::Engine::Ease ease) {
  return Tweens::ToAlpha([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                         alpha, duration)
      .SetEase(ease);
}

::Engine::Tween AlphaTo(Orvandel::Localization::TextMeshOutline* label, float alpha, float duration) {
  return Tweens::ToAlpha([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); }, alpha,
                         duration)
      .SetEase(::Engine::Ease::InOutSine);
}

void Show(::Engine::Component* part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- set-up

float UITrophyRoadSection::SectionWidth() const {
  // Falls back from the section's own strip to the shared instance and then to the default width,
  // so positions can be computed before SetupSectionData has run.
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  if (!strip) strip = UITrophyRoadSectionsController::instance();
  return strip ? strip->sectionWidth : UITrophyRoadSectionsController::DefaultSectionWidth;
}

::Engine::Transform* UITrophyRoadSection::Thumb() const {
  return spriteProgressBarThumb ? spriteProgressBarThumb->GetTransform() : nullptr;
}

// Can be called again to refill the section with other data. The bar's progress is not touched
// here; that is left to SetProgress or ResetProgressThumb.
void UITrophyRoadSection::SetupSectionData(int32_t order, const TrophyRoadManager::TrophyRoadSection& data,
                                           int32_t trophiesReq) {
  orderId = order;
  sectionData = data;
  trophiesReqForThisSection = trophiesReq;
  uniqueId = data.sectionId;
  setupData = Setup::instance();
  // Must come before SetRankSafeZones and SetRank, which both reach the strip through this handle.
  // A strip assigned beforehand is kept.
  if (!sectionsController) sectionsController = UITrophyRoadSectionsController::instance();
  if (auto* label = labelSectionId.Get()) label->SetTextDirectly(std::to_string(orderId));
  if (auto* label = labelTrophiesRequirement.Get()) label->SetTextDirectly(std::to_string(data.trophiesRequirement));
  Show(spriteSectionStart.Get(), orderId == 0);
  SetRankSafeZones();
  SetRank();
  if (auto* box = rewardController.Get()) box->SetReward(sectionData);
  // isNextGoal is only read here: a section already marked as the goal gets its sparks and label
  // back without a fade, and any other has them stopped and hidden.
  if (isNextGoal) {
    UITrophyRoadSectionsController::PlayParticleWithSetSimulationSpeed(psWanderingSparks.Get(), 2);
    Show(labelNextGoal.Get(), true);
  } else {
    UITrophyRoadSectionsController::StopParticleWithQuickFade(psWanderingSparks.Get(), 6);
    Show(labelNextGoal.Get(), false);
  }
}

// The zones are the two ends of the bar where the filling edge comes close to a badge. With a zone
// value of 0.1 they would be 0 to 0.1 and 0.9 to 1.
void UITrophyRoadSection::SetRankSafeZones() {
  rankSafeZoneValueBoundryMin = Setup::rankSafeZoneValue;
  rankSafeZoneValueBoundryMax = 1 - Setup::rankSafeZoneValue;
  isRankOnPreviousSection = false;
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  // Only the previous index, orderId - 1, has to exist, hence <= and not <: section 3 needs a list
  // of at least 3 entries and need not be in it yet.
  if (orderId > 0 && strip && static_cast<size_t>(orderId) <= strip->sections.size())
    if (const UITrophyRoadSection* before = strip->sections[static_cast<size_t>(orderId - 1)].Get())
      isRankOnPreviousSection = before->sectionData.rank != TrophyRoadRank::None;
}

void UITrophyRoadSection::SetRank() {
  const auto index = static_cast<size_t>(sectionData.rank);
  ::Engine::Transform* label = labelTrophiesRequirement ? labelTrophiesRequirement->GetTransform() : nullptr;
  // The bounds test also catches a negative rank, which turns into a huge index in the cast. Both
  // cases look like a section without a badge, and the return skips SetRankThreshold, so no
  // threshold is stored for them.
  if (sectionData.rank == TrophyRoadRank::None || index >= kRanks.size()) {
    if (auto* rank = containerRank.Get()) rank->SetActive(false);
    SetLocalY(label, Setup::posVertTrophiesReqRankNone);
    currentRankBadgeSize = Size::Small;
    return;
  }
  const RankLook& look = kRanks[index];
  const bool big = look.size == Size::Big;
  if (auto* badge = spriteRank.Get()) {
    badge->SetSprite(look.sprite);
    const float s = big ? 0.75f : 0.55f;
    badge->GetTransform()->SetLocalScale({s, s, 1});
  }
  if (auto* mask = spriteRankMask.Get()) {
    const float s = big ? 1.45f : 1.1f;
    mask->GetTransform()->SetLocalScale({s, s, 1});
  }
  if (auto* rank = containerRank.Get()) rank->SetActive(true);
  SetLocalY(label, LabelYFor(look.size));
  currentRankBadgeSize = look.size;
  SetRankThreshold();
}

// Publishes the trophies this rank starts at to the strip. A later section with the same rank
// overwrites the earlier value.
void UITrophyRoadSection::SetRankThreshold() {
  if (UITrophyRoadSectionsController* strip = sectionsController.Get())
    strip->trophyRoadRanksThresholds[sectionData.rank] = sectionData.trophiesRequirement;
}

// ---------------------------------------------------------------- the badge

void UITrophyRoadSection::MoveRank(float y, float scale, float labelY) {
  ::Engine::Transform* rank = containerRank ? containerRank->GetTransform() : nullptr;
  ::Engine::Transform* label = labelTrophiesRequirement ? labelTrophiesRequirement->GetTransform() : nullptr;
  // A move still running would go on writing the same transforms and fight the new target, so it
  // goes first.
  rankMove_.Kill();
  // The badge glides only while a progress run is on; otherwise, as on an instant set-up, it snaps
  // into place. The test goes by the tween id, not by this section's progress_.
  if (!Tweens::IsTweening(ProgressTweenId)) {
    SetLocalY(rank, y);
    if (rank) rank->SetLocalScale({scale, scale, 1});
    SetLocalY(label, labelY);
    return;
  }
  ::Engine::Sequence run = Tweens::NewSequence();
  if (rank) {
    run.Join(Tweens::LocalMoveY(rank, y, 0.2f).SetEase(::Engine::Ease::OutBack));
    run.Join(Tweens::Scale(rank, ::Engine::Vector3{scale, scale, 1}, 0.2f).SetEase(::Engine::Ease::OutBack));
  }
  if (label) run.Join(Tweens::LocalMoveY(label, labelY, 0.2f).SetEase(::Engine::Ease::InOutSine));
  rankMove_ = run.SetTarget(this);
}

// Makes room for the bar's edge: the badge shrinks and the label goes to the height it has with no
// badge. The state check keeps repeated calls from restarting the move.
void UITrophyRoadSection::RankMinimize() {
  if (sectionData.rank == TrophyRoadRank::None || currentRankBadgeState == RankBadgeState::Minimized) return;
  currentRankBadgeState = RankBadgeState::Minimized;
  MoveRank(RankMinimizedY, RankMinimizedScale, Setup::posVertTrophiesReqRankNone);
}

// Undoes RankMinimize, with the label back at the height for the badge size SetRank stored.
void UITrophyRoadSection::RankMaximize() {
  if (sectionData.rank == TrophyRoadRank::None || currentRankBadgeState == RankBadgeState::Maximized) return;
  currentRankBadgeState = RankBadgeState::Maximized;
  MoveRank(0, 1, LabelYFor(currentRankBadgeSize));
}

// The low zone belongs to the previous section's badge, which stands at this section's left
// border, so the change moves that badge and not this one's. It grows back only if its own
// section's high zone does not still hold it small.
void UITrophyRoadSection::SetRankSafeZoneAffectedMin(bool value) {
  if (value == rankSafeZoneAffectedMin_) return;
  UITrophyRoadSection* before = sectionPrevious.Get();
  if (!safeZonesResetting && before) {
    if (value)
      before->RankMinimize();
    else if (!before->RankSafeZoneAffectedMax())
      before->RankMaximize();
  }
  // The reset mark covers a single change: the setter that skipped the badge move clears it.
  safeZonesResetting = false;
  rankSafeZoneAffectedMin_ = value;
}

// The high zone concerns this section's own badge, at its right border.
void UITrophyRoadSection::SetRankSafeZoneAffectedMax(bool value) {
  if (value == rankSafeZoneAffectedMax_) return;
  if (!safeZonesResetting) {
    if (value)
      RankMinimize();
    else
      RankMaximize();
  }
  safeZonesResetting = false;
  rankSafeZoneAffectedMax_ = value;
}

// Drops a reset mark that ResetSafeZones leaves standing when neither flag changed; with it still
// set, the next zone change would be stored without moving a badge.
void UITrophyRoadSection::PrepareSafeZones() { safeZonesResetting = false; }

void UITrophyRoadSection::ResetSafeZones() {
  safeZonesResetting = true;
  SetRankSafeZoneAffectedMin(false);
  SetRankSafeZoneAffectedMax(false);
}

// Decides from the bar's value which badge must be small. With zones of 0.1 and both sections
// ranked: at 0.05 the previous badge shrinks, at 0.5 both are full size, and at 0.95 this one
// shrinks while the next section's value is 0.1 or less.
void UITrophyRoadSection::RankSafeZonesCheck() {
  const float p = progressBarValue;
  const float min = rankSafeZoneValueBoundryMin, max = rankSafeZoneValueBoundryMax;
  if (isRankOnPreviousSection && p <= min) {
    SetRankSafeZoneAffectedMin(true);
    SetRankSafeZoneAffectedMax(false);
    return;
  }
  const bool ranked = sectionData.rank != TrophyRoadRank::None;
  // No badge on either border, so there is nothing to move.
  if (!ranked && !isRankOnPreviousSection) return;
  if (ranked && p >= max) {
    SetRankSafeZoneAffectedMin(false);
    // On the last section no next one exists: it reads as one not yet entered.
    const UITrophyRoadSection* next = sectionNext.Get();
    const float nextValue = next ? next->progressBarValue : 0;
    // Once the next section has filled past its low zone, the edge has left this badge behind, and
    // it is not shrunk again.
    if (nextValue <= min) {
      SetRankSafeZoneAffectedMax(true);
      return;
    }
  } else {
    if (!(p > min && p < max)) return;
    SetRankSafeZoneAffectedMin(false);
    SetRankSafeZoneAffectedMax(false);
  }
  // The edge is well inside this section, so the previous one's full bar must no longer hold its
  // badge small. If the low-zone setter above left that badge alone because of this flag, it grows
  // back here.
  if (UITrophyRoadSection* before = sectionPrevious.Get()) before->SetRankSafeZoneAffectedMax(false);
}

// ---------------------------------------------------------------- progress

void UITrophyRoadSection::RefreshProgressBarValue() {
  // The thumb's scale is what the tween really moves, so it is the truth during a run. With no
  // thumb the last value stays.
  if (::Engine::Transform* thumb = Thumb()) progressBarValue = std::clamp(thumb->LocalScale().x, 0.0f, 1.0f);
}

void UITrophyRoadSection::SetProgress(float value, bool setInstantly, bool isLast, float tweenDuration,
                                      Action actionOnComplete) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Taken from the clamped value, so a request of 1.3 puts the edge at the section's full width
  // and not beyond it.
  const float edgeX = GetRightEdgeHorizPos(value, true);
  // Compare before the next line overwrites the old value. The direction later tells an emptying
  // last section from a filling one.
  progressBarValueIsIncreased = value > progressBarValue;
  // The target is stored at once; during an animated run each update replaces it with the thumb's
  // current scale.
  progressBarValue = value;
  progress_.Kill();
  ::Engine::Transform* thumb = Thumb();
  ::Engine::Transform* edge = tProgressBarRightEdge.Get();
  if (setInstantly) {
    SetLocalScaleX(thumb, value);
    if (edge) {
      ::Engine::Vector3 p = edge->LocalPosition();
      p.x = edgeX;
      edge->SetLocalPosition(p);
    }
    // Runs after the kill above, so this section's old run no longer counts as tweening when the
    // badge decides between a snap and a glide. actionOnComplete belongs to the animated run and
    // is not called on this path.
    RankSafeZonesCheck();
    RefreshProgressBarValue();
    RewardStateChange(false);
    SetCheckSectionProgressBarElements(progressBarValue, false);
    return;
  }
  // Only the last stretch slows down; linear on the others avoids a slowdown at each border
  // between sections.
  const ::Engine::Ease ease = isLast ? ::Engine::Ease::OutQuad : ::Engine::Ease::Linear;
  ::Engine::Sequence run = Tweens::NewSequence();
  if (thumb) run.Join(Tweens::ScaleX(thumb, value, tweenDuration).SetEase(ease));
  if (edge) run.Join(Tweens::LocalMoveX(edge, edgeX, tweenDuration).SetEase(ease));
  // With neither part present the sequence would have no length; the interval keeps the completion
  // at its usual time.
  if (!thumb && !edge) run.AppendInterval(tweenDuration);
  // The callbacks look the section up again through the handle, since it may be destroyed before
  // they run.
  const ::Engine::Handle<UITrophyRoadSection> self(this);
  run.SetId(ProgressTweenId)
      .SetTarget(this)
      .OnStart([self] {
        if (auto* section = self.Get()) section->SetCurrentlyTweenedSection();
      })
      .OnUpdate([self] {
        if (auto* section = self.Get()) section->SetProgressOnUpdate();
      })
      .OnComplete([self, actionOnComplete] {
        // The reward is marked before the caller's action, so that action sees the new state. The
        // action runs even when the section is gone.
        if (auto* section = self.Get()) section->RewardStateChange(true);
        if (actionOnComplete) actionOnComplete();
      });
  progress_ = run;
}

// Called as a run starts, so the strip knows which section is moving now.
void UITrophyRoadSection::SetCurrentlyTweenedSection() {
  UITrophyRoadSectionsController* strip = sectionsController.Get();
  if (!strip) strip = UITrophyRoadSectionsController::instance();
  if (strip) strip->currentlyTweenedSection = this;
}

// Reads the thumb first, because the end elements are judged by the value reached in this frame.
void UITrophyRoadSection::SetProgressOnUpdate() {
  RefreshProgressBarValue();
  SetCheckSectionProgressBarElements(progressBarValue, true);
}

// Moves the reward from NotReached to Reached, and does so only from NotReached, so a claimed
// reward is never set back and repeated calls do nothing.
void UITrophyRoadSection::RewardStateChange(bool setWhileTweening) {
  UITrophyRoadSectionRewardController* box = rewardController.Get();
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  if (!box || !road || progressBarValue < 1) return;
  if (box->currentRewardState != TrophyRoadRewardState::NotReached) return;
  // A full bar is not enough: with a requirement of 400 and 390 trophies collected, the reward
  // stays NotReached.
  if (road->trophiesCollected < sectionData.trophiesRequirement) return;
  ::Orvandel::Log::Info("Trophy road: section " + std::to_string(uniqueId) + " reached");
  box->SetRewardState(TrophyRoadRewardState::Reached, setWhileTweening);
}

// ---------------------------------------------------------------- end elements

void UITrophyRoadSection::SetCheckSectionProgressBarElements(float sectionProgress, bool useTween) {
  // The end line and label light up at a full bar. A section at zero instead looks back and clears
  // the previous one's.
  if (sectionProgress >= 1) {
    SetProgressBarElementsAsReached(useTween);
    if (sectionData.rank != TrophyRoadRank::None) RankAchieved();
    return;
  }
  UITrophyRoadSection* before = sectionPrevious.Get();
  // Emptying runs backwards across the border: with this section at 0 and the previous one down to
  // 0.8, the previous end line is no longer reached. While the previous bar is still full, its
  // line stays lit.
  if (sectionProgress <= 0 && before && before->progressBarValue < 1) {
    before->SetProgressBarElementsAsNotReached(useTween);
    return;
  }
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  const UITrophyRoadSection* last = strip && !strip->sections.empty() ? strip->sections.back().Get() : nullptr;
  // The last section has no successor to clear its end line, so it does this itself once its bar
  // goes down.
  if (!progressBarValueIsIncreased && last && last->orderId == orderId) SetProgressBarElementsAsNotReached(useTween);
}

void UITrophyRoadSection::SetProgressBarElementsAsReached(bool useTween) { SetProgressBarElementsLook(true, useTween); }

void UITrophyRoadSection::SetProgressBarElementsAsNotReached(bool useTween) {
  SetProgressBarElementsLook(false, useTween);
}

void UITrophyRoadSection::SetProgressBarElementsLook(bool reached, bool useTween) {
  const Setup& s = setupData ? *setupData : Defaults();
  const ::Engine::Color lineColour =
      reached ? s.colorSpriteSectionTrophiesLineReached : s.colorSpriteSectionTrophiesLineNotReached;
  const ::Engine::Color labelColour =
      reached ? s.colorLabelSectionTrophiesReqReached : s.colorLabelSectionTrophiesReqNotReached;
  ::Engine::SlicedSprite* line = spriteSectionEnd.Get();
  Orvandel::Localization::TextMeshOutline* label = labelTrophiesRequirement.Get();
  if (!useTween) {
    // A colour run left alive would paint over the colours set here.
    elements_.Kill();
    if (line) line->SetColor(lineColour);
    if (label) label->SetColor(labelColour);
    return;
  }
  // Progress updates arrive here repeatedly during a run; the flag lets only the first start the
  // colour change. The instant path above neither reads nor sets it.
  if (progressBarElementsAlreadySet) return;
  // The instance id makes the tween id this section's own, so a neighbour's colour run does not
  // block it.
  const std::string id = ElementsTweenIdPrefix + std::to_string(GetInstanceID());
  if (Tweens::IsTweening(id)) return;
  progressBarElementsAlreadySet = true;
  // Filling sparkles and lands a little slower than emptying.
  if (reached)
    if (auto* ps = psSectionFilled.Get()) ps->Play();
  const float duration = reached ? 0.3f : 0.25f;
  ::Engine::Sequence run = Tweens::NewSequence();
  if (line) run.Join(ColourTo(line, lineColour, duration));
  if (label) run.Join(ColourTo(label, labelColour, duration));
  elements_ = run.SetId(id).SetTarget(this);
}

// The badge lights up and pops as the bar fills the section.
void UITrophyRoadSection::RankAchieved() {
  // No flash for a section set instantly as already full. As this is called on every update at a
  // full bar, the next check keeps a running flash from starting over.
  if (!Tweens::IsTweening(ProgressTweenId)) return;
  if (rankFlash_.IsActive()) return;
  ::Engine::Sprite* mask = spriteRankMask.Get();
  if (!mask) return;
  // Made transparent before it is activated, so the mask does not show at its old alpha for a
  // moment.
  mask->SetAlpha(0);
  mask->GetGameObject()->SetActive(true);
  const ::Engine::Handle<UITrophyRoadSection> self(this);
  const ::Engine::Handle<::Engine::GameObject> held(mask->GetGameObject());
  ::Engine::Sequence run = Tweens::NewSequence();
  // The flash lasts 0.7 seconds: the mask fades in until 0.25, the badge pops from 0.2 to 0.4 with
  // the particles at 0.225, and the mask fades out from 0.4 to 0.7 and is then switched off.
  run.Insert(0, AlphaTo(mask, 1, 0.25f, ::Engine::Ease::InOutSine));
  if (auto* target = containerTweenTargetRank.Get())
    run.Insert(0.2f, Tweens::PunchScale(target->GetTransform(), {0.3f, 0.3f, 0}, 0.2f, 6, 3).SetEase(::Engine::Ease::OutSine));
  run.InsertCallback(0.225f, [self] {
    if (auto* section = self.Get()) {
      if (auto* ps = section->psExplodeLightGlow.Get()) ps->Play();
      if (auto* ps = section->psDisappearingSparks.Get()) ps->Play();
    }
  });
  run.Insert(0.4f, AlphaTo(mask, 0, 0.3f, ::Engine::Ease::OutQuint));
  rankFlash_ = run.SetTarget(this).OnComplete([held] {
    if (auto* m = held.Get()) m->SetActive(false);
  });
}

// ---------------------------------------------------------------- bars, edge, next goal

void UITrophyRoadSection::SetProgressHighestTrophies(float value) {
  if (spriteProgressBarHighestTrophies)
    SetLocalScaleX(spriteProgressBarHighestTrophies->GetTransform(), std::clamp(value, 0.0f, 1.0f));
}

// The bar's x scale is the stored value; there is no separate field. Zero without the bar.
float UITrophyRoadSection::HighestTrophiesValue() const {
  return spriteProgressBarHighestTrophies ? spriteProgressBarHighestTrophies->GetTransform()->LocalScale().x : 0;
}

void UITrophyRoadSection::ResetProgressThumb() {
  // A live run would write its own scale back over the zero on its next update.
  progress_.Kill();
  if (::Engine::Transform* thumb = Thumb()) thumb->SetLocalScale({0, 1, 1});
  if (spriteProgressBarHighestTrophies) spriteProgressBarHighestTrophies->GetTransform()->SetLocalScale({0, 1, 1});
  if (auto* edge = tProgressBarRightEdge.Get()) edge->SetLocalPosition({0, 0, 0});
  progressBarValue = 0;
}

// A width of 300 and a value of 0.5 give 150 in the section's own frame. The value is not clamped
// here; SetProgress does that before it calls.
float UITrophyRoadSection::GetRightEdgeHorizPos(float value, bool isLocalPosition) const {
  const float local = SectionWidth() * value;
  if (isLocalPosition) return local;
  // The point in the scroll content's frame (the section's grandparent),
  // as a marker there would read it.
  const ::Engine::Transform* self = GetTransform();
  const ::Engine::Vector3 world = self->TransformPoint({local, 0, 0});
  const ::Engine::Transform* parent = self->Parent();
  const ::Engine::Transform* grand = parent ? parent->Parent() : nullptr;
  // Without a grandparent the world x is returned as it is.
  return grand ? grand->InverseTransformPoint(world).x : world.x;
}

float UITrophyRoadSection::GetNextGoalPosition() const {
  const UITrophyRoadSectionRewardController* box = rewardController.Get();
  // The reward box goes first, because it may show a fallback reward of another kind than the
  // section's data names, and the marker's height must suit what is on screen.
  const TrophyRoadRewardType type = box ? box->currentRewardType : sectionData.rewardType;
  switch (type) {
    case TrophyRoadRewardType::Currency: return Setup::posVertNextGoalCurrency;
    case TrophyRoadRewardType::ItemRarity: return Setup::posVertNextGoalItem;
    case TrophyRoadRewardType::Character: return Setup::posVertNextGoalCharacter;
    case TrophyRoadRewardType::Talisman: return Setup::posVertNextGoalTalisman;
    case TrophyRoadRewardType::SkillPoint: return Setup::posVertNextGoalSkillPoint;
    // Chests differ in height by type, so they leave the switch for the second one below.
    case TrophyRoadRewardType::Chest: break;
    default: return Setup::posVertNextGoalSkin;
  }
  // The fallback's chest type counts only when the box was really set from the fallback.
  const EnumChestType chest = box && box->isSetFromFallback ? box->rewardFallback.chestType : sectionData.chestType;
  switch (chest) {
    case EnumChestType::Regular: return Setup::posVertNextGoalChestRegular;
    case EnumChestType::Big: return Setup::posVertNextGoalChestBig;
    case EnumChestType::Sponsor: return Setup::posVertNextGoalChestSponsor;
    case EnumChestType::SmallItems: return Setup::posVertNextGoalChestSmallItems;
    case EnumChestType::MediumItems: return Setup::posVertNextGoalChestMediumItems;
    case EnumChestType::BigItems: return Setup::posVertNextGoalChestBigItems;
    case EnumChestType::ClassWarrior: return Setup::posVertNextGoalChestWarrior;
    case EnumChestType::ClassArcher: return Setup::posVertNextGoalChestArcher;
    case EnumChestType::ClassMage: return Setup::posVertNextGoalChestMage;
    case EnumChestType::ClassAssassin: return Setup::posVertNextGoalChestAssassin;
    case EnumChestType::ClassSpearman: return Setup::posVertNextGoalChestSpearman;
    case EnumChestType::ClassReaper: return Setup::posVertNextGoalChestReaper;
    case EnumChestType::ClassPaladin: return Setup::posVertNextGoalChestPaladin;
    case EnumChestType::ClassShinobi: return Setup::posVertNextGoalChestShinobi;
    default: return 0;
  }
}

void UITrophyRoadSection::ShowNextGoal(bool useTween) {
  Orvandel::Localization::TextMeshOutline* label = labelNextGoal.Get();
  // The label's active state doubles as the mark that the goal is already shown, so a repeated
  // call does not restart the fade. Without a label there is no such mark and the rest runs each
  // time.
  if (label && label->GetGameObject()->ActiveSelf()) return;
  isNextGoal = true;
  if (auto* goal = containerNextGoal.Get()) {
    goal->SetActive(true);
    SetLocalY(goal->GetTransform(), GetNextGoalPosition());
  }
  // Before the label check, so the sparks play on a section that has no label.
  UITrophyRoadSectionsController::PlayParticleWithSetSimulationSpeed(psWanderingSparks.Get(), 2);
  if (!label) return;
  nextGoalFade_.Kill();
  label->GetGameObject()->SetActive(true);
  if (!useTween) {
    label->SetAlpha(1);
    return;
  }
  label->SetAlpha(0);
  nextGoalFade_ = AlphaTo(label, 1, 0.3f).SetTarget(this);
}

void UITrophyRoadSection::HideNextGoal(bool useTween) {
  Orvandel::Localization::TextMeshOutline* label = labelNextGoal.Get();
  if (label && !label->GetGameObject()->ActiveSelf()) return;
  isNextGoal = false;
  UITrophyRoadSectionsController::StopParticleWithQuickFade(psWanderingSparks.Get(), 6);
  if (!label) return;
  nextGoalFade_.Kill();
  if (useTween) {
    // The label must stay active until the fade ends, so it is switched off on completion, through
    // a handle because the object may be gone by then.
    const ::Engine::Handle<::Engine::GameObject> held(label->GetGameObject());
    nextGoalFade_ = AlphaTo(label, 0, 0.2f).SetTarget(this).OnComplete([held] {
      if (auto* o = held.Get()) o->SetActive(false);
    });
    return;
  }
  label->GetGameObject()->SetActive(false);
}

void UITrophyRoadSection::OnDestroy() {
  // Each run the section keeps is ended here, since they write to its parts through bare pointers.
  // A new tween member needs its own line.
  progress_.Kill();
  rankMove_.Kill();
  rankFlash_.Kill();
  elements_.Kill();
  nextGoalFade_.Kill();
}

}  // namespace Quenthal
