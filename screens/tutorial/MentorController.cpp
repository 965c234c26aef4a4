/*
 * Presents the tutorial mentor: a figure slides in from one side, a speech bubble opens, the words
 * are written out with a voice, and taps move it on or send it away. The long Show stores the
 * whole presentation in members and starts the slide; ShowCompleted then reads those members to
 * write the text. Hide plays the way out, and HideCompleted switches the parts off and runs the
 * stored OnHide. The state goes from Hidden through Tweening to Visible and decides what a tap, a
 * new Show or the back key may do. The sequences carry ids, so any method can stop one by name.
 */
#include "screens/tutorial/MentorController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/presentation/CinematicViewController.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/tutorial/VOConstants.h"

namespace Quenthal {

using Tw = ::Engine::Tweens;
using ::Engine::Ease;

namespace {
// The shared screen timings: in with an overshoot, out with a quadratic ease.
constexpr float kInTime = 0.4f;
constexpr float kOutTime = 0.3f;

bool NoVoiceOver() { return PMBindings::PM_RemoteParameters::NO_VOICE_OVER(); }

std::string LocalizedText(const std::string& key) {
  auto* locale = ::Orvandel::Core::Locale();
  // With no localization service the key itself becomes the text, so the bubble is not left blank.
  return locale ? locale->GetString(key) : key;
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool on) {
  if (::Engine::GameObject* shown = object.Get()) shown->SetActive(on);
}

void SetActive(const ::Engine::Handle<::Engine::Transform>& transform, bool on) {
  if (::Engine::Transform* shown = transform.Get()) shown->GetGameObject()->SetActive(on);
}

void SetScale(const ::Engine::Handle<::Engine::Transform>& transform, float scale) {
  if (::Engine::Transform* t = transform.Get()) t->SetLocalScale({scale, scale, scale});
}

void SetLocalX(const ::Engine::Handle<::Engine::Transform>& transform, float x) {
  if (::Engine::Transform* t = transform.Get()) {
    ::Engine::Vector3 at = t->LocalPosition();
    at.x = x;
    t->SetLocalPosition(at);
  }
}

}  // namespace

// Registered for the whole life of the object, not just while it is enabled or shown; the
// destructor is the matching removal.
MentorController::MentorController() { FightPauseBlockers::Add(*this); }

MentorController::~MentorController() { FightPauseBlockers::Remove(*this); }

std::string MentorController::StepKey(EnumTutorialStep step) {
  // The result serves both as the localization key and as the voice id. A step named
  // TutorialSecondFight gives ID_TUTORIALSECONDFIGHT.
  return "ID_" + ::Engine::ToUpperInvariant(EnumName(step));
}

// ---- life cycle ------------------------------------------------------------------------------

// The scene builds the mentor on the managers object, which survives scene
// loads, so it is found in every scene.
void MentorController::Awake() {
  // Starts hidden at once, so a Show in the first frames is never undone.
  if (HasParts()) DisableMentor();
}

void MentorController::OnEnable() { BindHandlers(true); }

void MentorController::OnDisable() { BindHandlers(false); }

void MentorController::OnDestroy() {
  Tw::Kill(ShowSequenceId);
  Tw::Kill(HideSequenceId);
}

void MentorController::BindHandlers(bool bind) {
  using Method = void (MentorController::*)();
  // The three tap areas share OnClick, so a tap means the same wherever it lands.
  const std::pair<::Engine::UIItem*, Method> buttons[] = {
      {buttonTapToHide.Get(), &MentorController::OnClick},
      {buttonTapToHideBubble.Get(), &MentorController::OnClick},
      {buttonTapToHideCharacter.Get(), &MentorController::OnClick},
      {buttonConfirmation.Get(), &MentorController::OnConfirmHandler},
      {buttonRejection.Get(), &MentorController::OnRejectionHandler},
  };
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const auto handler = ::Engine::Delegate<void()>::Bind(this, method);
    // Removed before it is added, so binding twice still leaves one handler. This relies on two
    // delegates made from the same object and method comparing equal, as a new one is built on
    // every call.
    button->OnClick.Remove(handler);
    if (bind) button->OnClick.Add(handler);
  }
  const auto began = ::Engine::Delegate<void()>::Bind(this, &MentorController::OnWritingBegan);
  const auto ended = ::Engine::Delegate<void()>::Bind(this, &MentorController::OnWritingEnded);
  // The labels of all three bubbles are bound, because which one is in use changes with each
  // presentation.
  for (const MentorSpeechBubble* bubble :
       {&containerSpeechBubbleNormal, &containerSpeechBubbleVideo, &containerSpeechBubbleConfirmation}) {
    TextMeshWriter* label = bubble->label.Get();
    if (!label) continue;
    label->OnWritingBegan.Remove(began);
    label->OnWritingEnded.Remove(ended);
    if (!bind) continue;
    label->OnWritingBegan.Add(began);
    label->OnWritingEnded.Add(ended);
  }
  if (::Engine::UIClipPlayer* player = videoPlayer.Get()) {
    const auto ready = ::Engine::Delegate<void()>::Bind(this, &MentorController::OnVideoPrepared);
    player->prepared.Remove(ready);
    if (bind) player->prepared.Add(ready);
  }
}

// ---- showing ---------------------------------------------------------------------------------

void MentorController::ShowPvpLimitReached() {
  // The message is passed twice: localized as the words, and as the bare key for the voice id.
  if (MentorController* mentor = Instance())
    mentor->Show(VARNPopupManager::Localized("ID_PVP_LIMIT_REACHED"), "ID_PVP_LIMIT_REACHED", EnumMentorSide::Left,
                 EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, true);
}

void MentorController::Show(EnumTutorialStep step, EnumMentorSide side, EnumMentorVisibility visibility,
                            EnumSpeechBubblePosition bubble, bool /*dimBackground*/, bool tapScreenToHide,
                            Action OnHideLocal, float delay, Action OnConfirm, Action OnRejection) {
  // Repeats the guard of the long Show on purpose: without it a refused call would still change
  // the current step and the video of the presentation on screen. A mentor that is still sliding
  // in, or a dimmer on its own, may be replaced.
  if (currentMentorState == EnumMentorState::Visible && !onlyDimmer) return;
  currentTutorialStep = step;
  const std::string key = StepKey(step);
  const std::string text = LocalizedText(key);
  // Zero means the step has no video.
  int32_t clip = 0;
  switch (step) {
    case EnumTutorialStep::TutorialSecondFight: clip = 1; break;
    case EnumTutorialStep::TutorialThirdFight: clip = 2; break;
    case EnumTutorialStep::TutorialSkillsWarrior1: clip = 3; break;
    case EnumTutorialStep::TutorialSkillsWarrior2: clip = 4; break;
    case EnumTutorialStep::TutorialSkillsArcher1: clip = 5; break;
    case EnumTutorialStep::TutorialSkillsArcher2: clip = 6; break;
    case EnumTutorialStep::TutorialSkillsMage1: clip = 7; break;
    case EnumTutorialStep::TutorialSkillsMage2: clip = 8; break;
    default: break;
  }
  if (clip > 0) {
    ::Engine::UIClipPlayer* player = videoPlayer.Get();
    // The number is used directly as an index, so clip 8 needs at least nine entries in the list.
    // With a shorter list or no player the video bubble still opens, but no clip is set.
    if (player && static_cast<size_t>(clip) < videoClips.size()) {
      player->SetClip(videoClips[static_cast<size_t>(clip)]);
      player->Prepare();
    }
    // The confirm and reject actions are not passed on here: a confirm action would make the long
    // Show pick the confirmation bubble over the video one.
    Show(text, key, side, visibility, bubble, true, tapScreenToHide, std::move(OnHideLocal), delay, true);
    return;
  }
  Show(text, key, side, visibility, bubble, true, tapScreenToHide, std::move(OnHideLocal), delay, false,
       std::move(OnConfirm), std::move(OnRejection));
  // Must follow Show, which switches the indicator off and resets wasOn.
  if (step == EnumTutorialStep::TutorialSkillsEnter) TweenIndicator(true);
}

void MentorController::Show(const std::string& text, const std::string& audioID, EnumMentorSide side,
                            EnumMentorVisibility visibility, EnumSpeechBubblePosition bubble, bool dimBackground,
                            bool tapScreenToHide, Action OnHide, float delay, bool showVideo, Action OnConfirm,
                            Action OnRejection, bool fiveStars, bool isBoss) {
  // 1. The indicator goes with any new presentation; a shown one stays.
  if (::Engine::Sprite* indicator = spriteSkillPoint.Get()) indicator->GetGameObject()->SetActive(false);
  // Reset together with the sprite, or the next TweenIndicator(true) would see no change and do
  // nothing.
  wasOn = false;
  if (currentMentorState == EnumMentorState::Visible && !onlyDimmer) return;
  // 2.
  onlyDimmer = false;
  if (!NoVoiceOver())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->InitPlayVO();
  // 3.
  if (!isBoss) SpawnFigure(TutorialPlayerRecord(), false);
  // 4.
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Show();
  // A hide still running has to be stopped first, since its completion would switch off the mentor
  // that is now being shown.
  Tw::Kill(HideSequenceId);
  Tw::Kill(ShowSequenceId);
  // From here on the parameters of the same names have been moved from, so the code below must
  // read the members.
  this->OnHide = std::move(OnHide);
  this->OnConfirm = std::move(OnConfirm);
  this->OnRejection = std::move(OnRejection);
  this->showVideo = showVideo;
  currentText = text;
  currentAudioID = audioID;
  currentMentorSide = side;
  currentMentorVisibility = visibility;
  currentSpeechBubblePosition = bubble;
  this->dimBackground = dimBackground;
  this->tapScreenToHide = tapScreenToHide;

  // 5. The bubble.
  const bool confirming = static_cast<bool>(this->OnConfirm);
  // A confirmation wins over a video, and a video over the normal bubble. LabelInUse makes the
  // same choice in the same order, so the two have to change together.
  containerSpeechBubbleConfirmation.SetShown(confirming);
  containerSpeechBubbleVideo.SetShown(!confirming && showVideo);
  containerSpeechBubbleNormal.SetShown(!confirming && !showVideo);
  const MentorSpeechBubble& used = confirming ? containerSpeechBubbleConfirmation
                                   : showVideo ? containerSpeechBubbleVideo
                                               : containerSpeechBubbleNormal;
  used.HideTails();
  if (TextMeshWriter* label = used.label.Get()) {
    // A confirmation shows its whole text from the start. The other bubbles are only prepared
    // here, and ShowCompleted starts the writing once the slide is over.
    if (confirming) label->SetTextDirectly(text, true, 0);
    else label->PrepareForAnimation();
  }
  if (confirming) SetActive(fiveStarsContainer, fiveStars);

  // 6. The figure waits outside the screen on its side.
  const bool right = side == EnumMentorSide::Right;
  if (::Engine::Transform* container = containerMentor.Get()) {
    if (::Engine::Transform* anchor = (right ? anchorRight : anchorLeft).Get()) container->SetParent(anchor, false);
    // Set after the parent, because the position is relative to the anchor: positive x lies
    // outside on the right, negative x outside on the left.
    container->SetLocalPosition({right ? posAbsMentorOutsideScreen : -posAbsMentorOutsideScreen, 0, 0});
    container->GetGameObject()->SetActive(true);
  }
  if (PlayerUIController* figure = Figure())
    if (SkeletonController* rig = figure->Skeleton.Get()) rig->SetFlipX(right, true);

  // 7. Where it comes to, and where its bubble points from.
  const float reach = visibility == EnumMentorVisibility::Full ? posAbsMentorFull : posAbsMentorPartial;
  // The sign is the opposite of the starting one. A figure on the right starts at plus the outside
  // distance and stops at minus the reach; on the left both are mirrored.
  posTweenMoveTo = right ? -reach : reach;
  const float bubbleY = bubble == EnumSpeechBubblePosition::Up     ? posSpeechBubbleUp
                        : bubble == EnumSpeechBubblePosition::Down ? posSpeechBubbleDown
                                                                   : posSpeechBubbleUpHigh;
  if (::Engine::Transform* bubbles = containerSpeechBubble.Get())
    bubbles->SetLocalPosition({right ? -posAbsSpeechBubble : posAbsSpeechBubble, bubbleY, -1});
  const bool low = bubble == EnumSpeechBubblePosition::Down;
  // Only Down counts as low; Up and the high position share the same tail on a given side.
  const MentorSpeechBubble::Tail tail = right ? (low ? MentorSpeechBubble::MR : MentorSpeechBubble::LR)
                                              : (low ? MentorSpeechBubble::ML : MentorSpeechBubble::LL);
  // Both bubbles that have a use for the tail are set alike, whichever is shown. A confirmation
  // keeps the tails hidden as they were left above.
  if (!confirming) {
    containerSpeechBubbleNormal.HideTails();
    containerSpeechBubbleVideo.HideTails();
    containerSpeechBubbleNormal.ShowTail(tail);
    containerSpeechBubbleVideo.ShowTail(tail);
  }

  // 8.
  SetTapArea(buttonTapToHide, true);
  // The extra areas over the figure and the bubble are on when a screen tap may not hide the
  // mentor. They too lead to OnClick, which can then finish the words but does not call Hide.
  SetTapArea(buttonTapToHideCharacter, !tapScreenToHide);
  SetTapArea(buttonTapToHideBubble, !tapScreenToHide);

  // 9.
  currentMentorState = EnumMentorState::Tweening;
  // Nothing can be animated without the parts, so the presentation goes straight to its completed
  // state and callers still find it Visible.
  if (!HasParts()) return ShowCompleted();
  SetScale(containerSpeechBubble, 0);
  ::Engine::Sequence in = Tw::NewSequence();
  in.SetId(ShowSequenceId);
  // From transparent, or off: a replaced presentation may have dimmed.
  SetDimmer(dimBackground, 0);
  // The steps are appended, so they play one after another: dimming, slide and bubble take 0.4 s
  // each, 1.2 s together, or 0.8 s without dimming. The delay comes on top.
  if (dimBackground) in.Append(SpriteAlphaTween(spriteBackgroundDimmer, bgAlpha, kInTime).SetEase(Ease::InOutSine));
  if (::Engine::Transform* container = containerMentor.Get())
    in.Append(Tw::LocalMoveX(container, posTweenMoveTo, kInTime).SetEase(Ease::OutBack));
  if (::Engine::Transform* bubbles = containerSpeechBubble.Get())
    in.Append(Tw::Scale(bubbles, 1.0f, kInTime).SetEase(Ease::OutBack));
  in.SetDelay(delay);
  const ::Engine::Handle<MentorController> self = this;
  // The handle lets the completion do nothing if the mentor was destroyed in the meantime.
  in.OnComplete([self] {
    if (MentorController* mentor = self.Get()) mentor->ShowCompleted();
  });
}

void MentorController::ShowCompleted() {
  // 10.
  StartWritingText(currentText, currentAudioID);
  // From here a new Show is refused until the mentor is hidden, and a tap acts on the words
  // instead of the slide.
  currentMentorState = EnumMentorState::Visible;
  if (showVideo) ShowTapToContinue();
}

void MentorController::FinishSlideIn() {
  // Killing the sequence leaves the parts wherever they were, so its end values are set by hand:
  // full dimming, the figure at its stop, the bubble at full size. They must match the targets
  // used in Show.
  Tw::Kill(ShowSequenceId);
  if (dimBackground) SetDimmer(true, bgAlpha);
  SetLocalX(containerMentor, posTweenMoveTo);
  SetScale(containerSpeechBubble, 1);
}

void MentorController::ShowMessage(const std::string& key, const std::vector<std::string>& arguments,
                                   Action onConfirm) {
  auto* locale = ::Orvandel::Core::Locale();
  // Without the service the bare key is shown and the arguments are dropped. An empty onConfirm
  // gives the normal bubble, a set one the confirmation.
  const std::string text = locale ? locale->GetStringFormat(key, arguments) : key;
  Show(text, key, EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, true, {}, 0,
       false, std::move(onConfirm));
}

void MentorController::ShowDimer(bool dimBackground, bool screenCollider, bool tapScreenToHide) {
  // Works only from Hidden, so it cannot disturb a presentation that is sliding or on screen.
  if (currentMentorState != EnumMentorState::Hidden) return;
  this->tapScreenToHide = tapScreenToHide;
  currentMentorState = EnumMentorState::Visible;
  // The state says Visible although there is no figure; this flag is what lets a later Show take
  // over and lets Hide accept a call meant for the dimmer alone.
  onlyDimmer = true;
  this->dimBackground = dimBackground;
  // Drops an action left from before, which would otherwise run when the dimmer is hidden.
  OnHide = {};
  SetTapArea(buttonTapToHide, screenCollider);
  // Without dimming the screen's tap area may still be on, so the call can block input with
  // nothing to see.
  if (!dimBackground) return;
  SetDimmer(true, 0);
  SpriteAlphaTween(spriteBackgroundDimmer, bgAlpha, kInTime).SetEase(Ease::InOutSine);
}

// ---- the words and the voice ----------------------------------------------------------------

TextMeshWriter* MentorController::LabelInUse() const {
  const MentorSpeechBubble& used = OnConfirm  ? containerSpeechBubbleConfirmation
                                   : showVideo ? containerSpeechBubbleVideo
                                               : containerSpeechBubbleNormal;
  return used.label.Get();
}

void MentorController::StartWritingText(const std::string& text, const std::string& audioID) {
  // A figure that is not the mentor speaks in the normal bubble, with a writing time taken from
  // the bosses' table. The mentor's own time also depends on the voice id, except for a
  // confirmation, which is set at once with time 0.
  if (!IsMentorFigure()) {
    if (TextMeshWriter* label = containerSpeechBubbleNormal.label.Get())
      label->SetTextDirectly(text, false, VOConstants::GetBossesTextTime(audioID));
  } else if (OnConfirm) {
    if (TextMeshWriter* label = containerSpeechBubbleConfirmation.label.Get()) label->SetTextDirectly(text, true, 0);
  } else if (TextMeshWriter* label = LabelInUse()) {
    label->SetTextDirectly(text, false, VOConstants::GetMentorTextTime(audioID));
  }
  PlayVO(audioID);
}

void MentorController::ChangeText(EnumTutorialStep step) {
  // The old voice is stopped before the new one starts. The words are replaced in place: there is
  // no slide, and the state, the side and the stored actions stay as they are.
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopVO();
  currentTutorialStep = step;
  currentAudioID = StepKey(step);
  currentText = LocalizedText(currentAudioID);
  const MentorSpeechBubble& used = showVideo ? containerSpeechBubbleVideo : containerSpeechBubbleNormal;
  if (TextMeshWriter* label = used.label.Get()) label->PrepareForAnimation();
  StartWritingText(currentText, currentAudioID);
}

void MentorController::StopVO() const {
  if (NoVoiceOver()) return;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopVO();
}

// ---- taps ------------------------------------------------------------------------------------

void MentorController::OnClick() {
  // What a tap does depends on the phase. During the slide it jumps to the end, during the writing
  // it completes the words, and after that it hides the mentor if tapScreenToHide allows it. The
  // voice stops in every case.
  StopVO();
  TextMeshWriter* label = LabelInUse();
  if (currentMentorState == EnumMentorState::Tweening) {
    FinishSlideIn();
    // ShowCompleted will not run any more, as its sequence was just killed, so the prompt and the
    // Visible state have to be set here.
    if (showVideo) ShowTapToContinue();
    // The whole text at once, and no voice for this presentation.
    if (label) {
      label->StopWriting();
      label->SetTextDirectly(currentText, true, 0);
    }
    currentMentorState = EnumMentorState::Visible;
    return;
  }
  // One tap ends the writing and the next one hides, so a player who taps early can still read the
  // text.
  if (label && label->IsWriting()) label->StopWriting();
  else if (tapScreenToHide) Hide();
}

void MentorController::OnConfirmHandler() {
  const TextMeshWriter* video = containerSpeechBubbleVideo.label.Get();
  // Too early for an answer: the press counts as a plain tap, and the player has to confirm again.
  if (currentMentorState == EnumMentorState::Tweening || (video && video->IsWriting())) return OnClick();
  // Set before the test below, so later taps may hide the mentor even when there is no confirm
  // action.
  tapScreenToHide = true;
  if (!OnConfirm) return;
  // A copy: the answer may start another presentation.
  Action confirmed = OnConfirm;
  confirmed();
  Hide();
}

void MentorController::OnRejectionHandler() {
  tapScreenToHide = true;
  // With tapScreenToHide now true, OnClick hides a confirmation that has settled; during the slide
  // it just finishes the entrance. The reject action runs afterwards in both cases, from a copy,
  // as hiding or the action itself may lead to a new presentation.
  if (OnConfirm) OnClick();
  if (Action rejected = OnRejection) rejected();
}

// ---- hiding ----------------------------------------------------------------------------------

void MentorController::Hide(Action forceHideAction, bool justDimmer) {
  // 1.
  if (justDimmer && !onlyDimmer) return;
  // 2.
  Tw::Kill(ShowSequenceId);
  // Done before the state is tested, so the indicator fades even when the mentor is already
  // hidden.
  TweenIndicator(false);
  // The state stays as it is until HideCompleted. A second Hide during the way out therefore gets
  // past this line and starts the sequence again from where the parts are.
  if (currentMentorState == EnumMentorState::Hidden) return;
  // 3.
  if (forceHideAction) OnHide = std::move(forceHideAction);
  // 4.
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Hide();
  if (TextMeshWriter* label = LabelInUse()) label->StopWriting();
  StopVO();
  // Switched off at once instead of at the end, so taps on the screen area do not reach OnClick
  // while the mentor leaves.
  SetTapArea(buttonTapToHide, false);
  HideTapToContinue();
  if (!HasParts()) return HideCompleted();
  // 5.
  Tw::Kill(HideSequenceId);
  ::Engine::Sequence out = Tw::NewSequence();
  out.SetId(HideSequenceId);
  if (::Engine::Transform* bubbles = containerSpeechBubble.Get())
    out.Append(Tw::Scale(bubbles, 0.0f, kOutTime).SetEase(Ease::InQuad));
  const float outside =
      currentMentorSide == EnumMentorSide::Right ? posAbsMentorOutsideScreen : -posAbsMentorOutsideScreen;
  if (::Engine::Transform* container = containerMentor.Get())
    out.Append(Tw::LocalMoveX(container, outside, kOutTime).SetEase(Ease::InQuad));
  else
    out.AppendInterval(kOutTime);
  // Joined to the step before it, so the dimmer clears while the figure slides out. The bubble
  // shrinks for 0.3 s first, then both take 0.3 s: 0.6 s in all.
  if (dimBackground) out.Join(SpriteAlphaTween(spriteBackgroundDimmer, 0, kOutTime).SetEase(Ease::InOutSine));
  // 6.
  const ::Engine::Handle<MentorController> self = this;
  out.OnComplete([self] {
    if (MentorController* mentor = self.Get()) mentor->HideCompleted();
  });
}

void MentorController::HideCompleted() {
  currentMentorState = EnumMentorState::Hidden;
  // Everything is off and the state is Hidden before the action runs, so a Show made from it is
  // accepted and is not undone afterwards.
  DisableMentor();
  // Taken out first: the action may show the mentor again.
  if (Action hidden = std::exchange(OnHide, {})) hidden();
}

void MentorController::DisableMentor() {
  // Puts the mentor into its resting state without animation. Both sequences go first, or they
  // would keep moving the parts being reset here. OnHide is neither run nor cleared; that is left
  // to HideCompleted.
  Tw::Kill(ShowSequenceId);
  Tw::Kill(HideSequenceId);
  StopVO();
  SetTapArea(buttonTapToHide, false);
  SetDimmer(false, 0);
  currentMentorState = EnumMentorState::Hidden;
  onlyDimmer = false;
  SetScale(containerSpeechBubble, 0);
  SetActive(containerMentor, false);
  if (::Engine::Transform* label = labelTapToContinue.Get()) {
    // The pulse is stopped before its label is switched off, so it does not go on scaling a hidden
    // object.
    Tw::Kill(TapToContinueLoopId);
    label->GetGameObject()->SetActive(false);
  }
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Hide();
}

// ---- small parts -----------------------------------------------------------------------------

void MentorController::SetTapArea(const ::Engine::Handle<::Engine::UIItem>& area, bool on) const {
  if (::Engine::UIItem* item = area.Get()) item->GetGameObject()->SetActive(on);
}

void MentorController::SetDimmer(bool on, float alpha) const {
  ::Engine::Sprite* dimmer = spriteBackgroundDimmer.Get();
  if (!dimmer) return;
  // The colour is set before the object is switched on, so the dimmer does not appear with the
  // alpha of an earlier use.
  dimmer->SetColor(::Engine::Color{0, 0, 0, alpha});
  dimmer->GetGameObject()->SetActive(on);
}

void MentorController::ShowTapToContinue() {
  ::Engine::Transform* label = labelTapToContinue.Get();
  if (!label) return;
  label->GetGameObject()->SetActive(true);
  ::Engine::Vector3 at = label->LocalPosition();
  // Starts from y -70, so the rise to 70 is the same after every call.
  label->SetLocalPosition({at.x, -70, at.z});
  // Stops a loop from an earlier call, so two of them do not scale the label together.
  Tw::Kill(TapToContinueLoopId);
  ::Engine::Sequence in = Tw::NewSequence();
  in.SetId(TapToContinueLoopId);
  in.AppendInterval(0.2f);
  in.Append(Tw::LocalMoveY(label, 70, kInTime).SetEase(Ease::OutBack));
  in.Join(Tw::Scale(label, 1.0f, kInTime));
  // After a 0.2 s wait and a 0.4 s rise the label swells from 1 to 1.1 and back, 1.5 s each way.
  // The -1 asks for endless repeats; killing the id ends them.
  in.Append(Tw::Scale(label, 1.1f, 1.5f).SetEase(Ease::OutQuad).SetLoops(-1, ::Engine::LoopType::Yoyo));
}

void MentorController::HideTapToContinue() {
  ::Engine::Transform* label = labelTapToContinue.Get();
  // A label that is already off is left alone, so calling this twice does no harm.
  if (!label || !label->GetGameObject()->ActiveSelf()) return;
  Tw::Kill(TapToContinueLoopId);
  const ::Engine::Handle<::Engine::Transform> shown = label;
  // The label sinks and shrinks to 0.7 before it is switched off. The next ShowTapToContinue sets
  // no scale, so it grows from that value back to 1.
  Tw::NewSequence()
      .Append(Tw::LocalMoveY(label, -70, kOutTime).SetEase(Ease::InQuad))
      .Join(Tw::Scale(label, 0.7f, kOutTime).SetEase(Ease::InQuad))
      .OnComplete([shown] {
        if (::Engine::Transform* t = shown.Get()) t->GetGameObject()->SetActive(false);
      });
}

void MentorController::TweenIndicator(bool isOn) {
  ::Engine::Sprite* sprite = spriteSkillPoint.Get();
  // wasOn holds the last request, so repeating it does not restart the pulse or the fade.
  if (isOn == wasOn) return;
  wasOn = isOn;
  // The three phases have ids of their own; stopping all of them leaves the sprite to the one
  // started next.
  for (const char* id : {"skillPointIndicatorIn", "skillPointIndicatorLoop", "skillPointIndicatorOut"}) Tw::Kill(id);
  if (!sprite) return;
  ::Engine::Transform* t = sprite->GetTransform();
  const ::Engine::Handle<::Engine::Sprite> indicator = sprite;
  if (!isOn) {
    // Fades and shrinks to nothing but leaves the object active; the next Show is what switches it
    // off.
    Tw::NewSequence()
        .Append(SpriteAlphaTween(indicator, 0, 0.3f))
        .Join(Tw::Scale(t, 0.0f, 0.3f))
        .SetId("skillPointIndicatorOut");
    return;
  }
  sprite->GetGameObject()->SetActive(true);
  const ::Engine::Handle<::Engine::Transform> at = t;
  // Waits 0.3 s, then fades in over 0.2 s while it grows over 0.3 s, so the pulse starts after 0.6
  // s.
  Tw::NewSequence()
      .AppendInterval(0.3f)
      .Append(SpriteAlphaTween(indicator, 1, 0.2f).SetEase(Ease::InOutSine))
      .Join(Tw::Scale(t, 1.0f, 0.3f))
      .SetId("skillPointIndicatorIn")
      .OnComplete([indicator, at] {
        ::Engine::Transform* pulse = at.Get();
        // The sprite may have been destroyed during the entrance. The pulse is a separate sequence
        // so that the entrance is not repeated: it dims to 0.6 and shrinks to 0.8 in 2 s, then
        // returns in 2 s, a cycle of 4 s.
        if (!pulse || !indicator) return;
        Tw::NewSequence()
            .Append(SpriteAlphaTween(indicator, 0.6f, 2))
            .Join(Tw::Scale(pulse, 0.8f, 2))
            .Append(SpriteAlphaTween(indicator, 1, 2))
            .Join(Tw::Scale(pulse, 1.0f, 2))
            .SetLoops(-1)
            .SetId("skillPointIndicatorLoop");
      });
}

// The back key asks the mentor first: while shown it takes the key.
bool VARNBackButtonManager::MentorTakesKey() {
  // A shown mentor handles the key like a tap. True is returned even if that tap just finished the
  // words or changed nothing, so the popups behind do not react; a dimmer on its own takes the key
  // too.
  auto* mentor = MentorController::Instance();
  if (!mentor || mentor->currentMentorState == EnumMentorState::Hidden) return false;
  mentor->OnClick();
  return true;
}

}  // namespace Quenthal
