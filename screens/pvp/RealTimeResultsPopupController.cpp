/*
 * Presents a fight's result and leads the player on from it. The parts start hidden; Setup stores
 * the outcome and builds one banner sequence, which moves the result in, then the flags with the
 * crown or skull, and brings up the Next button. A callback inside that sequence starts the
 * endless idle animations, so they begin only once the main parts have arrived. Click then returns
 * to the hub, in some tutorial fights by way of a chest opening. Each running animation is held in
 * a member, so it can be stopped before a replacement or on destruction.
 */
#include "screens/pvp/RealTimeResultsPopupController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/ResultBannerTweens.h"
#include "screens/ScreenPartTweens.h"
#include "screens/ScreenParts.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Sequence;
using ::Engine::Transform;
using ::Engine::Tween;
using ::Engine::Tweens;
using ::Engine::Vector3;
using ScreenParts::Add;
using ScreenParts::MoveY;
using ScreenParts::Place;
using ScreenParts::PlayEffect;
using ScreenParts::ScaleTo;
using ScreenParts::SetScale;
using ScreenParts::Show;
using ScreenParts::Tr;
using Action = ::Engine::Delegate<void()>;
using FightStep = EnumTutorialFightAndInventoryStep;

constexpr float tIn = UIConstants::tweenTimeIn;
constexpr Ease easeIn = UIConstants::tweenEaseIn;

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

void RealTimeResultsPopupController::Awake() { PrepareScreen(); }

// The sound depends on isWon, so Setup has to be called before Start runs; otherwise the sound
// follows the flag's earlier value.
void RealTimeResultsPopupController::Start() {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) {
    audio->PlayMusic(audio->MusicMenu);
    audio->PlayOneShoot(isWon ? SoundEffects::Popup_Win : SoundEffects::Popup_Defeat);
  }
}

// The detail loop and both ray spins repeat without end and would not finish by themselves, so
// they are stopped here along with the banner.
void RealTimeResultsPopupController::OnDestroy() {
  banner_.Kill();
  detailsLoop_.Kill();
  raysSmallSpin_.Kill();
  raysBigSpin_.Kill();
}

// ---- Set-up -------------------------------------------------------------------------------------

void RealTimeResultsPopupController::PrepareScreen() {
  // Both banners and the button are hidden because the outcome isn't known yet. Setup must come
  // after this, or the banner it has just shown would be hidden again.
  Show(containerResultVictory, false);
  Show(containerResultDefeat, false);
  Show(buttonNext, false);
  Place(Tr(containerResult), {0, sPosContainerResult, 0}, 0.7f);
}

void RealTimeResultsPopupController::Setup(bool won) {
  isWon = won;
  won ? InContainerResultVictory() : InContainerResultDefeat();
}

// The pose is set while the container is still hidden; showing it first could let the flags and
// crown be seen in their template places.
void RealTimeResultsPopupController::SeqInStartedContainerResultVictory() {
  ResultBanner::VictoryStartPose(Tr(spriteVictoryFlagLeft), Tr(spriteVictoryFlagRight), Tr(spriteCrown),
                                 Tr(containerLightRays));
  Show(containerResultVictory, true);
}

void RealTimeResultsPopupController::SeqInStartedContainerResultDefeat() {
  ResultBanner::DefeatStartPose(Tr(spriteDefeatFlagLeft), Tr(spriteDefeatFlagRight), Tr(containerSkull));
  Show(containerResultDefeat, true);
}

void RealTimeResultsPopupController::SeqInStartedButtonNext() {
  // The button waits at its starting height and at 0.7 of its size, from which the banner sequence
  // moves and scales it.
  Place(Tr(buttonNext), {0, sPosButtonOpenChest, 0}, 0.7f);
  Show(buttonNext, true);
}

// ---- Banners ------------------------------------------------------------------------------------

void RealTimeResultsPopupController::InContainerResultVictory() {
  // The start poses are applied before the sequence is built, so the parts are already in place
  // when its first step plays.
  SeqInStartedContainerResultVictory();
  SeqInStartedButtonNext();
  Transform* result = Tr(containerResult);
  Transform* crown = Tr(spriteCrown);
  Transform* rays = Tr(containerLightRays);
  // Stops a banner left from an earlier Setup, so two sequences never move the same parts.
  banner_.Kill();
  banner_ = Tweens::NewSequence();
  banner_.SetTarget(GetTransform());
  ResultBanner::ResultIn(banner_, result, midPosContainerResult, tIn, easeIn);
  // Sits between the result's arrival and the flags, so the confetti bursts as the flags begin to
  // come in.
  banner_.AppendCallback(Action::Bind(this, &RealTimeResultsPopupController::PlayVictoryParticles));
  ResultBanner::VictoryFlagsAndCrownIn(banner_, Tr(spriteVictoryFlagLeft), Tr(spriteVictoryFlagRight), crown, rays);
  // Queued after the crown's entrance because the details punch the crown's scale, and the two
  // would otherwise fight over it.
  banner_.AppendCallback(Action::Bind(this, &RealTimeResultsPopupController::VictoryBannerDetails));
  Add(banner_, true, ScaleTo(rays, 1, 0.5f, Ease::OutBack));
  Add(banner_, false, MoveY(Tr(buttonNext), ePosButtonOpenChest, tIn, easeIn));
  Add(banner_, true, ScaleTo(Tr(buttonNext), 1, tIn, easeIn));
}

void RealTimeResultsPopupController::InContainerResultDefeat() {
  SeqInStartedContainerResultDefeat();
  SeqInStartedButtonNext();
  Transform* result = Tr(containerResult);
  Transform* skull = Tr(containerSkull);
  banner_.Kill();
  banner_ = Tweens::NewSequence();
  banner_.SetTarget(GetTransform());
  ResultBanner::ResultIn(banner_, result, midPosContainerResult, tIn, easeIn);
  ResultBanner::DefeatFlagsAndSkullIn(banner_, Tr(spriteDefeatFlagLeft), Tr(spriteDefeatFlagRight), skull);
  // Placed after the skull's entrance for the same reason as in the victory banner: the idle loop
  // animates parts of the same group.
  banner_.AppendCallback(Action::Bind(this, &RealTimeResultsPopupController::DefeatBannerDetails));
  Add(banner_, true, MoveY(Tr(buttonNext), ePosButtonOpenChest, tIn, easeIn));
  Add(banner_, true, ScaleTo(Tr(buttonNext), 1, tIn, easeIn));
}

void RealTimeResultsPopupController::PlayVictoryParticles() {
  PlayEffect(particleConfettiLeft);
  PlayEffect(particleConfettiRight);
}

void RealTimeResultsPopupController::VictoryBannerDetails() {
  // A missing transform gives an empty tween, so the caller can store the result without checking.
  // Linear easing keeps the speed constant where one turn passes into the next.
  const auto spin = [](Transform* t, float seconds) {
    if (!t) return Tween();
    return Tweens::BlendableRotateBy(t, -360, seconds).SetEase(Ease::Linear).SetLoops(-1);
  };
  raysSmallSpin_.Kill();
  raysBigSpin_.Kill();
  // One full turn takes 10 seconds for the small rays and 15 for the big ones, 36 and 24 degrees a
  // second, so the two layers drift apart.
  raysSmallSpin_ = spin(Tr(containerLightRaysSmall), 10);
  raysBigSpin_ = spin(Tr(containerLightRaysBig), 15);
  detailsLoop_.Kill();
  detailsLoop_ = Tweens::NewSequence();
  detailsLoop_.SetTarget(GetTransform());
  // No punch on z, since only the width and height of these flat parts should pulse.
  const Vector3 punch{0.15f, 0.15f, 0};
  if (Transform* crown = Tr(spriteCrown))
    detailsLoop_.Join(Tweens::PunchScale(crown, punch, 0.7f, 4, 2.5f).SetEase(Ease::OutSine));
  if (Transform* small = Tr(containerLightRaysSmall))
    detailsLoop_.Insert(0.05f, Tweens::PunchScale(small, punch, 0.7f, 4, 2).SetEase(Ease::OutSine));
  if (Transform* big = Tr(containerLightRaysBig))
    detailsLoop_.Insert(0.1f, Tweens::PunchScale(big, punch, 0.7f, 4, 1.5f).SetEase(Ease::OutSine));
  // The punches start at 0, 0.05 and 0.1 seconds and last 0.7 each, so with all parts present the
  // last ends at 0.8. The pause then makes each round 2.8 seconds long.
  detailsLoop_.AppendInterval(2).SetLoops(-1);
}

void RealTimeResultsPopupController::DefeatBannerDetails() {
  detailsLoop_.Kill();
  detailsLoop_ = Tweens::NewSequence();
  detailsLoop_.SetTarget(GetTransform());
  // The skull's punch opens the round and the bones' shakes are joined to it, so they start
  // together. A missing part is skipped and the others still play.
  if (Transform* skull = Tr(spriteSkull))
    detailsLoop_.Append(Tweens::PunchScale(skull, {0.1f, 0.1f, 0}, 0.7f, 4, 2.5f).SetEase(Ease::OutSine));
  for (const Part* bone : {&spriteBoneLeft, &spriteBoneRight})
    if (Transform* t = Tr(*bone)) {
      detailsLoop_.Join(Tweens::ShakePosition(t, 2, Vector3{0.5f, 0.5f, 0}, 10, 40, true, true).SetEase(Ease::OutQuart));
      detailsLoop_.Join(Tweens::ShakeRotation(t, 2, Vector3{0, 0, 2.5f}, 15, 40, true).SetEase(Ease::OutSine));
    }
  // The shakes last 2 seconds, longer than the skull's 0.7, so with the bones present a round
  // takes 4 seconds including the pause.
  detailsLoop_.AppendInterval(2).SetLoops(-1);
}

void RealTimeResultsPopupController::SeqOutFinishedContainerResultVictory() { Show(containerResultVictory, false); }
void RealTimeResultsPopupController::SeqOutFinishedContainerResultDefeat() { Show(containerResultDefeat, false); }

// ---- Next ---------------------------------------------------------------------------------------

void RealTimeResultsPopupController::ReturnToHub() {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

void RealTimeResultsPopupController::Click() {
  TutorialManager* tutorial = TutorialManager::Instance();
  // Without a tutorial manager both tutorials count as finished, which sends the tap straight to
  // the hub.
  const bool entryFinished = !tutorial || tutorial->currentTutorialEntryStep == EnumTutorialEntryStep::Finished;
  const FightStep step = tutorial ? static_cast<FightStep>(tutorial->currentTutorialFightAndInventoryStep)
                                  : FightStep::Finished;
  // A single match is enough for the direct way to the hub: another game type, an unfinished entry
  // tutorial or a finished fight tutorial. The chest below is reached only in an arena battle
  // while the fight tutorial is under way.
  if (CurrentFight::CurrentGameType != GameType::ArenaBattle || !entryFinished || step == FightStep::Finished) {
    // The pointer needs no check here: entryFinished can be false only when a tutorial manager
    // exists.
    if (!entryFinished) tutorial->SetTutorialEntryStep(EnumTutorialEntryStep::Finished);
    return ReturnToHub();
  }
  // During these two steps the tap is ignored and the screen stays open.
  if (step == FightStep::SixthFight || step == FightStep::Congratulations) return;
  // The seventh fight gives a big chest, and any other step that gets this far a regular one.
  const EnumChestType chest = step == FightStep::SeventhFight ? EnumChestType::Big : EnumChestType::Regular;
  // The way to the hub is handed over as the popup's callback, so the scene is not changed here
  // while the chest is being opened.
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowChestOpen(chest, {}, Action::Bind(this, &RealTimeResultsPopupController::ReturnToHub));
}

}  // namespace Quenthal
