/*
 * Runs a row of map slots with their dots, two arrows, a ring for the current map and a marker
 * over the frontier. `currentSlot` ties it together: SetStartingPosition or MapSpecific sets it,
 * and MoveCurrentMapDot then reads it to send the ring there. PrepareSelector collapses everything
 * to the hidden pose, from which ShowSelector grows it and to which HideSelector returns it. The
 * opening sequence is kept in `show_`; the others are found again through their target or
 * HighlightTweenId, so a new sequence must carry one of these to be stoppable.
 */
#include "screens/fight_entry/ArenaMapSelector.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapSelectorDot.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::SetLocalY;
using ::Engine::Transform;
using ::Engine::Tweens;

constexpr float kSlotShowSeconds = 0.2f;
// Gap between the starts of neighbouring slots. It is shorter than one slot's 0.2 s scale, so the
// slots overlap and the row unfolds as a wave.
constexpr float kSlotShowStep = 0.03f;
constexpr float kSlotHideSeconds = 0.2f;
constexpr float kSlotHideStep = 0.02f;
constexpr float kIndicatorShowDelay = 0.5f;
constexpr float kIndicatorBobSeconds = 0.6f;
constexpr float kIndicatorBobScale = 0.9f;
constexpr float kCurrentMapShrunk = 0.6f;
constexpr float kCurrentMapStepSeconds = 0.3f;

void SetScale(Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, scale});
}

// Local y and scale together, as one element of a sequence.
::Engine::Sequence MoveAndScale(Transform* t, float y, float scale, float seconds, Ease ease) {
  ::Engine::Sequence both = Tweens::NewSequence();
  both.Join(Tweens::LocalMoveY(t, y, seconds).SetEase(ease));
  both.Join(Tweens::Scale(t, scale, seconds).SetEase(ease));
  return both;
}

}  // namespace

// The remainder wraps the frontier's map within its tier, and the + 1 skips map 0, which therefore
// never matches. A frontier of 0 gives ascend level 0 and map 1; the map after a tier's last one
// is 1 again.
bool ArenaMapSelector::ShowsFrontier(int32_t ascendLevel, int32_t map, int32_t frontier) {
  constexpr int32_t maps = ArenaMapPopupController::arenaMapsCount - 1;
  return ascendLevel == frontier / ArenaMapPopupController::LevelsPerTier &&
         map == (frontier / ArenaMapPopupController::LevelsPerMap) % maps + 1;
}

void ArenaMapSelector::OnDestroy() { show_.Kill(false); }

// Without a screen this answers false, so the arrows get their normal sprites.
bool ArenaMapSelector::IsHardMode() const {
  const ArenaMapPopupController* screen = arenaMapPopupController.Get();
  return screen && screen->isActiveHardMode;
}

// An index outside the row gives null just as an unset slot does, so callers need one test for
// both.
Transform* ArenaMapSelector::Slot(int32_t slot) const {
  if (slot < 0 || slot >= SlotsCount) return nullptr;
  return slots[static_cast<size_t>(slot)].Get();
}

ArenaMapSelectorDot* ArenaMapSelector::Dot(int32_t slot) const {
  if (slot < 0 || slot >= SlotsCount) return nullptr;
  return mapSelectorDots[static_cast<size_t>(slot)].Get();
}

void ArenaMapSelector::ApplyArrowSprites() {
  const char* arrow = IsHardMode() ? ArrowHard : ArrowNormal;
  for (const auto* sprite : {&spritePrevious, &spriteNext}) {
    if (::Engine::Sprite* s = sprite->Get()) s->SetSprite(arrow);
  }
}

// ---- layout and highlight ------------------------------------------------------------------

void ArenaMapSelector::SetStartingPosition(int32_t startingMapId) {
  currentSlot = startingMapId;
  // A non-zero `diferenceX` also records that the row has been re-centred, so a later call can't
  // shift it a second time.
  if (startingMapId < 1 || diferenceX != 0) {
    for (int32_t i = 0; i < SlotsCount; ++i) {
      if (ArenaMapSelectorDot* dot = Dot(i)) dot->Setup(i, i == 0);
    }
  } else {
    // The first real map: the training slot goes and the row re-centres, once.
    Transform* first = Slot(0);
    Transform* second = Slot(1);
    // Half the spacing of two slots, which is how far the row's centre moves when its first slot
    // goes. With slots at x 100 and 140 it is 20, and every slot then moves 20 to the left. If
    // either slot is unset, nothing is added to the shift.
    if (first && second) diferenceX = (second->Position().x - first->Position().x) / 2;
    if (first) first->GetGameObject()->SetActive(false);
    for (const auto& slot : slots) {
      if (Transform* t = slot.Get()) t->SetPosition(t->Position() - ::Engine::Vector3{diferenceX, 0, 0});
    }
    for (int32_t i = 0; i < SlotsCount; ++i) {
      if (ArenaMapSelectorDot* dot = Dot(i)) dot->Setup(i, false);
    }
  }
  if (Transform* ring = tCurrentMap.Get()) ring->GetGameObject()->SetActive(false);
  // Over the frontier's dot, which need not be the map shown first: the
  // player may open on a map behind the frontier and walk to it.
  const int32_t frontierMap = StoryManager::LastPassedLevelMain() / ArenaMapPopupController::LevelsPerMap;
  // Read after the shift above, so the marker lines up with the slot's final place. Slot 0 is left
  // out of the wrap: with 6 slots, frontier map 4 gives slot 5 and frontier map 5 gives slot 1.
  const Transform* frontierSlot = Slot(startingMapId < 1 ? startingMapId : frontierMap % (SlotsCount - 1) + 1);
  if (Transform* marker = tPartyIndicator.Get(); marker && frontierSlot) {
    ::Engine::Vector3 p = marker->Position();
    p.x = frontierSlot->Position().x;
    marker->SetPosition(p);
  }
  if (ArenaMapSelectorDot* dot = Dot(currentSlot)) dot->ShowHighlight();
}

void ArenaMapSelector::RefreshSelector() {
  ApplyArrowSprites();
  for (const auto& dot : mapSelectorDots) {
    if (ArenaMapSelectorDot* d = dot.Get()) d->RefreshDot();
  }
}

void ArenaMapSelector::MapPrevious() { MapSpecific(currentSlot - 1); }

void ArenaMapSelector::MapNext() { MapSpecific(currentSlot + 1); }

// The slot is stored unchecked. One outside the row lights no dot, yet it still becomes the base
// for the next MapPrevious or MapNext, so callers keep the range. The old dot must be put out
// before `currentSlot` changes, as nothing else remembers it.
void ArenaMapSelector::MapSpecific(int32_t mapSlot) {
  if (ArenaMapSelectorDot* dot = Dot(currentSlot)) dot->HideHighlight();
  currentSlot = mapSlot;
  if (ArenaMapSelectorDot* dot = Dot(currentSlot)) dot->ShowHighlight();
}

// ---- in and out ----------------------------------------------------------------------------

void ArenaMapSelector::PrepareSelector() {
  show_.Kill(false);
  // Stops a hide still running, which is bound to this object and not held in `show_`; it would
  // otherwise go on changing the scales set below.
  Tweens::Kill(GetGameObject());
  Tweens::Kill(HighlightTweenId);
  for (const auto& slot : slots) SetScale(slot.Get(), 0);
  if (Transform* marker = tPartyIndicator.Get()) {
    Tweens::Kill(marker);
    SetScale(marker, 0);
    SetLocalY(marker, 0);
  }
  SetScale(tCurrentMap.Get(), 0);
  for (const auto* arrow : {&tButtonPrevious, &tButtonNext}) {
    SetLocalY(arrow->Get(), ArrowsHiddenY);
    SetScale(arrow->Get(), ArrowsHiddenScale);
  }
  ApplyArrowSprites();
  if (::Engine::Sprite* shade = spriteBottomGradient.Get()) shade->SetAlpha(0);
}

// Sets no start values itself: the tweens run from the present pose, so PrepareSelector should
// have come first. The marker is not part of this and comes in through ShowPartyIndicator.
void ArenaMapSelector::ShowSelector(std::function<void()> onComplete) {
  show_.Kill(false);
  Tweens::Kill(GetGameObject());
  ::Engine::Sequence show = Tweens::NewSequence();
  show.Insert(0, SpriteAlphaTween(spriteBottomGradient, 1, UIConstants::tweenTimeIn).SetEase(Ease::InOutSine));
  float slotsEnd = 0;
  for (int32_t i = 0; i < SlotsCount; ++i) {
    Transform* slot = Slot(i);
    if (!slot) continue;
    // The start depends on the index, so an unset slot leaves a gap in the wave. Slot 5 starts at
    // 0.15 s and ends at 0.35 s; if it is the last, the ring and arrows start then.
    const float at = kSlotShowStep * static_cast<float>(i);
    show.Insert(at, Tweens::Scale(slot, 1.0f, kSlotShowSeconds).SetEase(UIConstants::tweenEaseIn));
    slotsEnd = at + kSlotShowSeconds;
  }
  // The ring and the arrows come once the last dot is in.
  if (Transform* ring = tCurrentMap.Get())
    show.Insert(slotsEnd, Tweens::Scale(ring, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  for (const auto* arrow : {&tButtonPrevious, &tButtonNext}) {
    if (Transform* t = arrow->Get())
      show.Insert(slotsEnd, MoveAndScale(t, 0, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  }
  show.SetTarget(GetGameObject());
  if (onComplete) show.OnComplete(std::move(onComplete));
  show_ = show;
}

void ArenaMapSelector::HideSelector() {
  show_.Kill(false);
  Tweens::Kill(GetGameObject());
  Tweens::Kill(HighlightTweenId);
  ::Engine::Sequence hide = Tweens::NewSequence();
  const float out = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  for (const auto* arrow : {&tButtonPrevious, &tButtonNext}) {
    if (Transform* t = arrow->Get()) hide.Insert(0, MoveAndScale(t, ArrowsHiddenY, ArrowsHiddenScale, out, ease));
  }
  hide.Insert(0, SpriteAlphaTween(spriteBottomGradient, 0, out).SetEase(Ease::InOutSine));
  if (Transform* ring = tCurrentMap.Get()) hide.Insert(0, Tweens::Scale(ring, 0.0f, out).SetEase(ease));
  if (Transform* marker = tPartyIndicator.Get()) {
    // The marker may still be moving under its own target; both tweens would otherwise write the
    // same y and scale.
    Tweens::Kill(marker);
    hide.Insert(0, MoveAndScale(marker, 0, 0, out, ease));
  }
  // The active slots fold from the last to the first.
  float at = 0;
  for (int32_t i = SlotsCount - 1; i >= 0; --i) {
    Transform* slot = Slot(i);
    // Inactive slots take no step, so a hidden training slot causes no delay. Three active slots
    // start at 0, 0.02 and 0.04 s, and the last ends at 0.24 s.
    if (!slot || !slot->GetGameObject()->ActiveSelf()) continue;
    hide.Insert(at, Tweens::Scale(slot, 0.0f, kSlotHideSeconds).SetEase(ease));
    at += kSlotHideStep;
  }
  hide.SetTarget(GetGameObject());
}

// ---- the frontier marker -------------------------------------------------------------------

void ArenaMapSelector::ShowPartyIndicator() {
  Transform* marker = tPartyIndicator.Get();
  // The id covers both the delayed entrance and the bobbing after it, so a repeated call leaves
  // either one undisturbed.
  if (!marker || Tweens::IsTweening(HighlightTweenId)) return;
  // A hide from HidePartyIndicator has the marker as target but not the id, so it passes the test
  // above and is ended here.
  Tweens::Kill(marker);
  ::Engine::Sequence show = Tweens::NewSequence();
  show.AppendInterval(kIndicatorShowDelay);
  show.Append(MoveAndScale(marker, PartyIndicatorShownY, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  // The sequence can outlast this object, so the callback holds a handle and checks it before use.
  show.SetId(HighlightTweenId).SetTarget(marker).OnComplete([self = ::Engine::Handle<ArenaMapSelector>(this)] {
    if (self) self->HighlightPartyPosition();
  });
}

void ArenaMapSelector::HighlightPartyPosition() {
  Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  ::Engine::Sequence bob = Tweens::NewSequence();
  bob.Append(MoveAndScale(marker, PartyIndicatorBobY, kIndicatorBobScale, kIndicatorBobSeconds, Ease::OutCubic));
  bob.Append(MoveAndScale(marker, PartyIndicatorShownY, 1, kIndicatorBobSeconds, Ease::OutCubic));
  // The second half ends at the shown y and full scale, where the entrance also ends, so each 1.2
  // s round joins the next without a jump. It repeats until killed by id or by target.
  bob.SetLoops(-1).SetId(HighlightTweenId).SetTarget(marker);
}

void ArenaMapSelector::HidePartyIndicator() {
  Tweens::Kill(HighlightTweenId);
  Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  Tweens::Kill(marker);
  MoveAndScale(marker, 0, 0, UIConstants::tweenTimeOut, UIConstants::tweenEaseOut).SetTarget(marker);
}

// Call after MapSpecific, since the goal is the slot that is current now. The ring shrinks,
// travels and grows back in 0.9 s. Only its scale and place change; making it active is a separate
// step.
void ArenaMapSelector::MoveCurrentMapDot() {
  Transform* ring = tCurrentMap.Get();
  const Transform* slot = Slot(currentSlot);
  if (!ring || !slot) return;
  ::Engine::Vector3 to = slot->Position();
  // Keeps the ring's own depth, so the move does not change its order against the dots.
  to.z = ring->Position().z;
  // A quick second map change drops the unfinished move, and the ring sets off from wherever it
  // has got to.
  Tweens::Kill(ring);
  ::Engine::Sequence move = Tweens::NewSequence();
  move.Append(Tweens::Scale(ring, kCurrentMapShrunk, kCurrentMapStepSeconds).SetEase(Ease::OutBack));
  move.Append(Tweens::Move(ring, to, kCurrentMapStepSeconds).SetEase(Ease::InOutQuad));
  move.Append(Tweens::Scale(ring, 1.0f, kCurrentMapStepSeconds).SetEase(Ease::OutBack));
  move.SetTarget(ring);
}

}  // namespace Quenthal
