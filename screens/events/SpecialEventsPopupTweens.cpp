// The special events screen's motion (SpecialEventsPopupController.h): the
// parts sliding in and out, the medal's result sequence after an event
// fight, and the camera shake the reward tiles borrow.

#include <string>

#include "app/widgets/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/tween/Tweens.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/events/UISpecialEventRewardsController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

// The entrance takes 0.4 s and overshoots a little with OutBack before it settles. The exit is
// shorter, 0.3 s, and slows to a stop without overshoot.
constexpr float kTimeIn = 0.4f;
constexpr float kTimeOut = 0.3f;
constexpr Ease kEaseIn = Ease::OutBack;
constexpr Ease kEaseOut = Ease::OutQuad;

// Changes only y, so x and z stay as the layout set them. A missing part is skipped.
void SetY(::Engine::Transform* t, float y) {
  if (!t) return;
  Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

// The getter and setter hold the raw part pointer and are called while the tween runs, so the part
// has to outlive it. Callers check for null first.
template <class T>
::Engine::Tween FadeTo(T* part, float alpha, float duration) {
  return Tweens::ToAlpha([part] { return part->GetColor(); }, [part](::Engine::Color c) { part->SetColor(c); }, alpha,
                         duration)
      .SetTarget(part);
}
// The same fade for text labels, whose colour getter is called Color rather than GetColor. The
// label has to outlive the tween here too.
template <class T>
::Engine::Tween LabelFadeTo(T* label, float alpha, float duration) {
  return Tweens::ToAlpha([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); }, alpha,
                         duration)
      .SetTarget(label);
}

}  // namespace

// Records the rest poses that later motion returns to, then hides the parts. A camera set
// beforehand wins, then the main camera, then the one that draws this object's layer. The pose is
// read once, before this class starts a shake, so ShakeCamera has a still position and angle to
// come back to.
void SpecialEventsPopupTweens::Awake() {
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  if (::Engine::Camera* cam = camera.Get()) {
    cameraRestPosition_ = cam->GetTransform()->LocalPosition();
    cameraRestRotation_ = cam->GetTransform()->LocalEulerZ();
  }
  // Read before PrepareGameResult shifts the sprite. The medal's landing point and the sprite's
  // own final position are both worked out from this value.
  if (auto* start = spriteProgressBarStart.Get()) progressStartRest_ = start->GetTransform()->LocalPosition();
  PrepareHidden();
}

void SpecialEventsPopupTweens::PlaySound(const char* clip) const { SharedManagerNeighbours::PlayOneShot.IfPresent(clip); }

// Puts each part where its entrance starts: inactive, at its hidden height and shrunk to
// kHiddenScale. The tweens run from the current values, so these are also their start values. The
// next button shares the join button's hidden height, but MovePartsIn does not bring it in.
void SpecialEventsPopupTweens::PrepareHidden() {
  const std::pair<const H<::Engine::Transform>*, float> parts[] = {
      {&buttonClose, kCloseHiddenY},   {&containerTickets, kTicketsHiddenY}, {&containerSpecialEventsBanner, kBannerHiddenY},
      {&containerRewards, kRewardsHiddenY}, {&buttonJoin, kJoinHiddenY},  {&buttonNext, kJoinHiddenY}};
  for (const auto& [part, y] : parts) {
    ::Engine::Transform* t = part->Get();
    if (!t) continue;
    t->GetGameObject()->SetActive(false);
    SetY(t, y);
    t->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
  }
  // Fixes x at 43 and z at 0 and keeps the hidden y set just above. Later tweens move this button
  // only in y, so x stays as set here.
  if (::Engine::Transform* close = buttonClose.Get()) {
    Vector3 p = close->LocalPosition();
    close->SetLocalPosition({43, p.y, 0});
  }
}

// Entry point for both directions. The running sequence is killed first, so an entrance and an
// exit do not pull the same parts at once. An entrance plays the medal sequence when the screen
// was opened from a game result, and the plain slide otherwise, also when no screen is set.
void SpecialEventsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  run_.Kill();
  if (direction == EnumTweenDirection::Out) {
    Out(std::move(callback));
    return;
  }
  isTweening = true;
  const SpecialEventsPopupController* screen = specialEventsPopupController.Get();
  const bool result = screen && screen->currentPopupLocation == SpecialEventsPopupController::PopupLocation::GameResult;
  if (result) {
    // Must come before InGameResult, whose tweens start from the positions, scales and alphas set
    // here.
    PrepareGameResult();
    InGameResult();
  } else {
    InMainMenu();
  }
  // Added after the chosen entrance has filled run_, so it runs at the very end in both cases.
  // isTweening is cleared and the locks released before the caller's callback, which therefore
  // sees a finished entrance and may start another tween.
  run_.AppendCallback([this, callback] {
    isTweening = false;
    ReleaseEntranceLocks();
    callback.InvokeIfSet();
  });
}

// Appends the shared slide-in to a sequence the caller owns, so it can stand alone or end the
// medal sequence. Banner, close button and tickets move together for 0.4 s, then the sound plays,
// then rewards and join button move for another 0.4 s. After a result, banner and tickets use the
// plain ease without overshoot.
void SpecialEventsPopupTweens::MovePartsIn(::Engine::Sequence& sequence, bool afterResult) {
  auto move = [&](const H<::Engine::Transform>& part, float y, Ease ease, bool join) {
    ::Engine::Transform* t = part.Get();
    if (!t) return;
    // The part is activated while the sequence is being built, not when its own step begins. Until
    // then it waits at its hidden place and scale.
    t->GetGameObject()->SetActive(true);
    ::Engine::Tween m = Tweens::LocalMoveY(t, y, kTimeIn).SetEase(ease).SetTarget(t);
    // Join starts the move together with the step before it, Append waits for that step to end.
    // Only the rewards container appends, which makes it open the second group.
    if (join)
      sequence.Join(m);
    else
      sequence.Append(m);
    // Joined to the move just added, so the part grows to full size as it travels.
    sequence.Join(Tweens::Scale(t, 1.0f, kTimeIn).SetEase(ease).SetTarget(t));
  };
  // A zero-length step at the current end gives the joined moves below a place to start. Without
  // it they would run alongside whatever the caller added last.
  sequence.AppendInterval(0);
  move(containerSpecialEventsBanner, kBannerShownY, afterResult ? kEaseOut : kEaseIn, true);
  move(buttonClose, kCloseShownY, kEaseIn, true);
  move(containerTickets, kTicketsShownY, afterResult ? kEaseOut : kEaseIn, true);
  sequence.AppendCallback([this] { PlaySound("ShowPopup"); });
  move(containerRewards, kRewardsShownY, kEaseIn, false);
  move(buttonJoin, kJoinShownY, kEaseIn, true);
}

void SpecialEventsPopupTweens::InMainMenu() {
  run_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  MovePartsIn(run_, false);
}

// Sets the first frame of the medal sequence: everything it later reveals is made transparent,
// inactive or flat. Each part is optional and is skipped when missing.
void SpecialEventsPopupTweens::PrepareGameResult() {
  if (::Engine::Transform* rewards = containerRewards.Get()) {
    rewards->GetGameObject()->SetActive(true);
    // The rewards container waits at y -50 at full scale, visible during the whole sequence, and
    // moves to its normal height only near the end.
    SetY(rewards, -50);
    rewards->SetLocalScale({1, 1, 1});
  }
  if (auto* medal = spriteMedal.Get()) {
    medal->GetGameObject()->SetActive(true);
    medal->GetTransform()->SetLocalPosition({0, 135, medal->GetTransform()->LocalPosition().z});
    medal->GetTransform()->SetLocalScale({1, 1, 1});
    medal->SetAlpha(0);
  }
  if (auto* mask = spriteMedalMask.Get()) {
    mask->GetGameObject()->SetActive(true);
    mask->SetAlpha(0);
  }
  // Starts far below at half size and transparent. InGameResult lifts it to y -5, then sends it
  // back to -400.
  if (auto* label = labelMedalsEarned.Get()) {
    label->GetGameObject()->SetActive(true);
    label->GetTransform()->SetLocalPosition({0, -400, label->GetTransform()->LocalPosition().z});
    label->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    label->SetColor(label->Color().WithAlpha(0));
  }
  if (auto* label = labelMedalsEarnedUnderBar.Get()) {
    label->GetGameObject()->SetActive(true);
    label->SetColor(label->Color().WithAlpha(0));
  }
  // The text goes back to 0 so that the later fade-in does not open on an older count.
  if (auto* label = labelCurrentMedals.Get()) {
    label->SetColor(label->Color().WithAlpha(0));
    label->SetTextDirectly("0");
  }
  // The start is counted from the stored rest position, not from the current one, so repeated
  // results do not drift. A rest y of -200 starts at -114 and ends at -200 again.
  if (auto* start = spriteProgressBarStart.Get()) {
    start->GetGameObject()->SetActive(false);
    start->SetAlpha(0);
    // It rises onto its place at the bar's start.
    start->GetTransform()->SetLocalPosition(progressStartRest_ + Vector3{0, 86, 0});
    start->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  }
  // Zero width with full height lets the bar stretch out sideways when InGameResult scales it to
  // 1.
  for (const auto* bar : {&spriteProgressBarBorder, &spriteProgressBarInside})
    if (auto* part = bar->Get()) {
      part->GetGameObject()->SetActive(false);
      part->GetTransform()->SetLocalScale({0, 1, 1});
    }
  // Emptied and kept inactive until the step that starts the track's progress, so no old fill
  // shows while the bar stretches out.
  for (const auto* thumb : {&spriteProgressBarThumb, &spriteProgressBarEarnedMedalsThumb})
    if (auto* bar = thumb->Get()) {
      bar->GetGameObject()->SetActive(false);
      bar->SetValue(0);
    }
  if (auto* label = labelTextProgressBarMax.Get()) label->SetColor(label->Color().WithAlpha(0));
  if (auto* sparks = goParticlesPointSparks.Get()) sparks->SetActive(false);
}

// Builds the whole medal sequence in advance: medal and label appear, the hit lands, the medal
// flies to the bar's start, the bar opens and fills, and the other parts slide in. Optional parts
// add their steps only when present, so the timing shifts a little without them.
void SpecialEventsPopupTweens::InGameResult() {
  run_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  // Active from the start but still at the place PrepareHidden or Out left them. MovePartsIn at
  // the end brings them into view.
  for (const auto* part : {&buttonClose, &containerTickets, &containerSpecialEventsBanner, &buttonJoin})
    if (auto* t = part->Get()) t->GetGameObject()->SetActive(true);
  run_.AppendCallback([this] { PlaySound("MedalEarned"); });
  auto* earned = labelMedalsEarned.Get();
  auto* medal = spriteMedal.Get();
  auto* mask = spriteMedalMask.Get();
  if (earned) {
    run_.Append(Tweens::LocalMoveY(earned->GetTransform(), -5, kTimeIn).SetTarget(earned));
    run_.Join(Tweens::Scale(earned->GetTransform(), 1.0f, kTimeIn).SetTarget(earned));
    run_.Join(LabelFadeTo(earned, 1, kTimeIn));
  }
  // These fades start together with the label's rise but last 0.55 s against its 0.4 s, so the
  // medal finishes appearing after the label has stopped.
  if (mask) run_.Join(FadeTo(mask, 1, 0.55f).SetEase(Ease::InOutSine));
  if (medal) run_.Join(FadeTo(medal, 1, 0.55f).SetEase(Ease::InOutSine));
  // Placed at an absolute 0.9 s from the start of the sequence, so it is not tied to the fades,
  // which last 0.55 s. Punch, sound, particles and a level 4 shake all fire in the same moment.
  // The handles are read again because this runs later, when a part may be gone.
  run_.InsertCallback(0.9f, [this] {
    if (auto* m = spriteMedal.Get()) Tweens::PunchScale(m->GetTransform(), {0.2f, 0.2f, 0}, 0.5f).SetTarget(m);
    PlaySound("Tickets");
    for (const auto* ps : {&psMedalWanderingSparks, &psMedalDisappearSmoke, &psMedalExplodeLightGlow})
      if (auto* p = ps->Get()) p->Play();
    if (auto* sparks = goParticlesPointSparks.Get()) sparks->SetActive(true);
    ShakeCamera(4);
  });
  if (mask) run_.Append(FadeTo(mask, 0, 0.5f).SetEase(Ease::OutQuint));
  run_.AppendInterval(0.4f);
  // The label drops back while the medal flies. Its 0.4 s end before the medal's 0.6 s, and the
  // next appended step waits for the longer one.
  if (earned) {
    run_.Append(Tweens::LocalMoveY(earned->GetTransform(), -400, kTimeIn).SetTarget(earned));
    run_.Join(Tweens::Scale(earned->GetTransform(), 0.5f, kTimeIn).SetTarget(earned));
  }
  if (medal) {
    // Onto the medal count at the bar's start, where this layout has it.
    const Vector3 landing = progressStartRest_ + Vector3{0, 0, -1};
    run_.Join(Tweens::LocalMove(medal->GetTransform(), landing, 0.6f).SetTarget(medal));
    run_.Join(Tweens::Scale(medal->GetTransform(), 0.5f, 0.6f).SetTarget(medal));
  }
  if (auto* start = spriteProgressBarStart.Get()) {
    // The landed medal becomes the bar's own medal, whose count it would cover.
    run_.AppendCallback([this, start] {
      start->GetGameObject()->SetActive(true);
      if (auto* m = spriteMedal.Get()) m->GetGameObject()->SetActive(false);
    });
    // From here the start sprite covers the 86 units back to its rest height while it grows from
    // half size and fades in.
    run_.Append(Tweens::LocalMoveY(start->GetTransform(), progressStartRest_.y, kTimeIn).SetTarget(start));
    run_.Join(Tweens::Scale(start->GetTransform(), 1.0f, kTimeIn).SetTarget(start));
    run_.Join(FadeTo(start, 1, kTimeIn));
  }
  // The bars are switched on while their width is still zero, so nothing shows until the scale
  // tweens below open them over 0.2 s. The track's tiles begin their own reveal at the same time.
  run_.AppendCallback([this] {
    for (const auto* bar : {&spriteProgressBarBorder, &spriteProgressBarInside})
      if (auto* part = bar->Get()) part->GetGameObject()->SetActive(true);
    if (SpecialEventsPopupController* screen = specialEventsPopupController.Get())
      if (UISpecialEventRewardsController* track = screen->rewardsController.Get()) track->ShowRewards();
  });
  if (auto* current = labelCurrentMedals.Get()) run_.Append(LabelFadeTo(current, 1, 0.2f));
  for (const auto* bar : {&spriteProgressBarBorder, &spriteProgressBarInside})
    if (auto* part = bar->Get()) run_.Join(Tweens::Scale(part->GetTransform(), 1.0f, 0.2f).SetTarget(part));
  if (auto* max = labelTextProgressBarMax.Get()) run_.Append(LabelFadeTo(max, 1, 0.2f));
  run_.AppendInterval(0.5f);
  // The thumbs appear only when the progress starts. TweenProgress is merely called from here and
  // this sequence does not wait for it, so the interval below has to leave room for it.
  run_.AppendCallback([this] {
    for (const auto* thumb : {&spriteProgressBarThumb, &spriteProgressBarEarnedMedalsThumb})
      if (auto* bar = thumb->Get()) bar->GetGameObject()->SetActive(true);
    if (SpecialEventsPopupController* screen = specialEventsPopupController.Get())
      if (UISpecialEventRewardsController* track = screen->rewardsController.Get()) track->TweenProgress();
  });
  // The track's bar runs 1.6 s on its own sequence.
  run_.AppendInterval(1.6f + 0.6f);
  // The line under the bar fades in only after the bar has had its 2.2 s, and then stays alone for
  // 1.2 s before the layout moves.
  if (auto* under = labelMedalsEarnedUnderBar.Get()) run_.Append(LabelFadeTo(under, 1, 0.2f));
  run_.AppendInterval(1.2f);
  // Lifts the rewards container ahead of the rest. When MovePartsIn moves it again it is already
  // at kRewardsShownY and at full scale, so that step leaves it still while the join button slides
  // in.
  if (::Engine::Transform* rewards = containerRewards.Get())
    run_.Append(Tweens::LocalMoveY(rewards, kRewardsShownY, kTimeIn).SetEase(kEaseIn).SetTarget(rewards));
  run_.AppendInterval(0.3f);
  MovePartsIn(run_, true);
}

// Moves the five parts out together in 0.3 s. They are switched off only in the final callback,
// since doing so earlier would hide the slide. TweenPopup has already killed the previous sequence
// before run_ is replaced here.
void SpecialEventsPopupTweens::Out(Callback callback) {
  isTweening = true;
  PlaySound("ShowPopup");
  run_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  const std::pair<const H<::Engine::Transform>*, float> parts[] = {{&buttonClose, kCloseHiddenY},
                                                                   {&containerTickets, kTicketsHiddenY},
                                                                   {&containerSpecialEventsBanner, kBannerHiddenY},
                                                                   {&containerRewards, kRewardsHiddenY},
                                                                   {&buttonJoin, kJoinHiddenY}};
  run_.AppendInterval(0);
  for (const auto& [part, y] : parts) {
    ::Engine::Transform* t = part->Get();
    if (!t) continue;
    run_.Join(Tweens::LocalMoveY(t, y, kTimeOut).SetEase(kEaseOut).SetTarget(t));
    run_.Join(Tweens::Scale(t, kHiddenScale, kTimeOut).SetEase(kEaseOut).SetTarget(t));
  }
  // The caller hears back last, when the parts are inactive and isTweening is false, so it can
  // close the screen or start a new entrance from here.
  run_.AppendCallback([this, callback] {
    for (const auto* part : {&buttonClose, &containerTickets, &containerSpecialEventsBanner, &containerRewards, &buttonJoin})
      if (auto* t = part->Get()) t->GetGameObject()->SetActive(false);
    isTweening = false;
    callback.InvokeIfSet();
  });
}

// Shakes at the given level and hands over the pose stored in Awake as the one to end on. Reading
// the camera's current pose instead would keep the offset of a shake still running. The medal's
// hit asks for level 4, a reward tile for level 1.
void SpecialEventsPopupTweens::ShakeCamera(int shakeLevel) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  ShakeCameraThenRest(*cam, CameraShakeOfLevel(shakeLevel), {cameraRestPosition_, cameraRestRotation_}).SetUpdate(true);
}

}  // namespace Quenthal
