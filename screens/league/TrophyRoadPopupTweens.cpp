/*
 * Runs the trophy road's motion as timed sequences: one for the screen's entrance or exit, and one
 * each for the Fight button, the toast and the camera shake. Awake sets the hidden starting pose
 * and records the camera's rest pose. TweenScreen then plays the entrance, whose last callback
 * leads through EntranceEnded to the controller, or the exit, whose last callback is the
 * controller's HidePopup. A sequence is killed before it is built again, so two runs do not pull
 * the same parts.
 */
#include "screens/league/TrophyRoadPopupTweens.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/ParticlePictureFlash.h"
#include "app/widgets/ParticleStartStop.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/FightButtonFlash.h"
#include "screens/ScreenParts.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Sequence;
using ::Engine::SlicedSprite;
using ::Engine::Transform;
using ::Engine::Tweens;
using ScreenParts::Show;
using ScreenParts::Tr;
using Self = TrophyRoadPopupTweens;

// The final callbacks fire at fixed times and do not wait for these tweens. The groups start at
// 1.0 s and the entrance ends at 1.4 s, so a tIn above 0.4 s would leave them moving after
// isTweening has cleared.
constexpr float tIn = UIConstants::tweenTimeIn;
constexpr float tOut = UIConstants::tweenTimeOut;
constexpr Ease easeIn = UIConstants::tweenEaseIn;
constexpr Ease easeOut = UIConstants::tweenEaseOut;
// The entrance: the mask's slide, the Fight button's start, the strip's
// drop and the other groups' arrival.
constexpr float kMaskIn = 0.5f, kFightAt = 0.6f, kGroupsAt = 1.0f;
// The exit: the strip leaves after the groups, the mask after the strip.
constexpr float kMaskParticlesAt = 0.1f, kStripOutAt = 0.3f, kMaskParticlesStopAt = 0.5f, kMaskOutAt = 0.6f;

void SetLocalScale(Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, 1});
}
void SetAlpha(const ::Engine::Handle<SlicedSprite>& sprite, float alpha) {
  if (auto* s = sprite.Get()) s->SetAlpha(alpha);
}
// An empty tween is skipped. MoveY and ScaleTo return one for a null transform, so a part the
// content leaves unset drops out of the timeline without disturbing the rest.
void Insert(Sequence& s, float at, ::Engine::Tween tween) {
  if (tween) s.Insert(at, tween);
}
::Engine::Tween MoveY(Transform* t, float y, float seconds, Ease ease) {
  return t ? Tweens::LocalMoveY(t, y, seconds).SetEase(ease) : ::Engine::Tween();
}
::Engine::Tween ScaleTo(Transform* t, float s, float seconds, Ease ease) {
  return t ? Tweens::Scale(t, ::Engine::Vector3{s, s, 1}, seconds).SetEase(ease) : ::Engine::Tween();
}
// A group's move to a local y with `scaled` growing or shrinking to `scale`.
void Slide(Sequence& s, float at, Transform* t, Transform* scaled, float y, float scale, float seconds, Ease ease) {
  // Both tweens share start, length and ease. The moved and the scaled transform are separate
  // parameters because the leaderboards container moves while only its Rankings button changes
  // size.
  Insert(s, at, MoveY(t, y, seconds, ease));
  Insert(s, at, ScaleTo(scaled, scale, seconds, ease));
}
void PlayEffect(const ::Engine::Handle<::Engine::ParticleSystem>& effect) {
  if (auto* e = effect.Get()) {
    e->Play();
    // The window draws no particles: the effect's picture flashes instead.
    FlashParticlePicture(*e, 0.5f, 0.5f);
  }
}

}  // namespace

// ---------------------------------------------------------------- poses

void TrophyRoadPopupTweens::PrepareScreen() {
  // The mask waits at x 1310, and InPopup slides it to 0 from there.
  if (Transform* mask = containerScreenMask.Get()) {
    ::Engine::SetLocalX(mask, MaskHiddenX);
    mask->GetGameObject()->SetActive(false);
  }
  Show(containerScreenBackdrop, false);
  if (Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    // x is set only here; the entrance and exit tween just y and scale.
    close->SetLocalPosition({posXButtonClose, sPosButtonClose, 0});
    SetLocalScale(close, SmallScale);
  }
  // These groups move and scale as one transform. The strip, which never scales, and the
  // leaderboards container, whose button alone scales, are posed separately below.
  const std::pair<Transform*, float> groups[] = {{Tr(containerTrophyRoadInfo), sPosContainerTrophyRoadInfo},
                                                 {Tr(containerCommunity), sPosContainerCommunity},
                                                 {Tr(containerSelectedCharacter), sPosContainerSelectedCharacter}};
  for (const auto& [group, y] : groups) {
    ::Engine::SetLocalY(group, y);
    SetLocalScale(group, SmallScale);
  }
  ::Engine::SetLocalY(Tr(containerTrophyRoad), sPosContainerTrophyRoad);
  ::Engine::SetLocalY(Tr(containerLeaderboards), sPosContainerLeaderboards);
  SetLocalScale(Tr(buttonRankings), SmallScale);
  if (Transform* fight = buttonFight.Get()) {
    fight->GetGameObject()->SetActive(false);
    // The Fight button starts at 1.3, not at the 0.7 of the other parts, because its entrance
    // belongs to the flash in InButtonFight and not to a Slide.
    SetLocalScale(fight, FightButtonStartScale);
  }
  // The layers later handed to the flash start both inactive and fully transparent, so activating
  // one does not make it appear at full strength.
  for (const auto* layer : {&spriteButtonFightBackground, &spriteButtonFightOutline, &spriteButtonFightMask,
                            &spriteButtonFightMaskOutline}) {
    Show(*layer, false);
    SetAlpha(*layer, 0);
  }
  Show(labelFight, false);
  if (auto* label = labelFight.Get()) label->SetAlpha(0);
}

// ---------------------------------------------------------------- the screen

void TrophyRoadPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden, {});
    InPopup(Callback::Bind(this, &Self::EntranceEnded));
    return;
  }
  // Without a controller the exit still plays: the strip's buttons are skipped and an empty
  // callback is passed, which InvokeIfSet ignores.
  TrophyRoadPopupController* controller = trophyRoadPopupController.Get();
  if (UITrophyRoadSectionsController* strip = controller ? controller->sectionsController.Get() : nullptr) {
    strip->HideButtonGoToCurrentSection(true);
    strip->HideButtonGoToProfile(true);
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->InHudFullInstantly();
  // Hiding is asked for only while the tooltip is up, so an ordinary exit starts no hide
  // animation.
  if (tooltipSeasonEndActive) TooltipSeasonEndHide();
  OutPopup(controller ? Callback::Bind(controller, &TrophyRoadPopupController::HidePopup) : Callback());
}

// Timeline in seconds: 0 the mask and its particles start, 0.5 the mask rests at x 0, 0.6 the
// strip and the Fight button start, 1.0 the other groups follow, 1.4 the backdrop replaces the
// mask and the callback runs.
void TrophyRoadPopupTweens::InPopup(Callback callback) {
  Show(containerScreenMask, true);
  for (const auto* part : {&buttonClose, &containerTrophyRoadInfo, &containerCommunity, &containerTrophyRoad,
                           &containerLeaderboards, &containerSelectedCharacter, &buttonFight})
    Show(*part, true);
  // An exit still under way has to stop here, or its last callback would hide the parts just
  // shown.
  screen_.Kill();
  isTweening = true;
  screen_ = Tweens::NewSequence();
  screen_.InsertCallback(0, [self = ::Engine::Handle<Self>(this)] {
    if (!self) return;
    PlayParticleWithSetSimulationSpeed(self->psMaskParticles1, 8);
    PlayParticleWithSetSimulationSpeed(self->psMaskParticles2, 6);
  });
  if (Transform* mask = containerScreenMask.Get())
    screen_.Insert(0, Tweens::LocalMoveX(mask, 0, kMaskIn).SetEase(Ease::OutQuart));
  // The Fight button gets its own sequence. With FightButtonSeconds at 1.0 it runs until about 0.6
  // + 1.0 = 1.6 s, past the end of this one at 1.4 s, so the entrance can be reported finished
  // while the flash still plays.
  screen_.InsertCallback(kFightAt, [self = ::Engine::Handle<Self>(this)] {
    if (self) self->InButtonFight();
  });
  Insert(screen_, kFightAt, MoveY(Tr(containerTrophyRoad), ePosContainerTrophyRoad, tIn, easeIn));
  Slide(screen_, kGroupsAt, Tr(buttonClose), Tr(buttonClose), ePosButtonClose, 1, tIn, easeIn);
  Slide(screen_, kGroupsAt, Tr(containerTrophyRoadInfo), Tr(containerTrophyRoadInfo), ePosContainerTrophyRoadInfo, 1,
        tIn, easeIn);
  Slide(screen_, kGroupsAt, Tr(containerCommunity), Tr(containerCommunity), ePosContainerCommunity, 1, tIn, easeIn);
  Slide(screen_, kGroupsAt, Tr(containerLeaderboards), Tr(buttonRankings), ePosContainerLeaderboards, 1, tIn, easeIn);
  Slide(screen_, kGroupsAt, Tr(containerSelectedCharacter), Tr(containerSelectedCharacter),
        ePosContainerSelectedCharacter, 1, tIn, easeIn);
  // isTweening clears before the callback, so code run from EntranceEnded already sees a screen at
  // rest. The handle check covers a screen destroyed before this moment.
  screen_.InsertCallback(InSeconds, [self = ::Engine::Handle<Self>(this), callback] {
    if (!self) return;
    Show(self->containerScreenMask, false);
    Show(self->containerScreenBackdrop, true);
    self->isTweening = false;
    callback.InvokeIfSet();
  });
  screen_.SetUpdate(true).SetTarget(this);
}

// Called from the entrance at 0.6 s, when the mask has been at rest for 0.1 s, so its particles
// are faded out first.
void TrophyRoadPopupTweens::InButtonFight() {
  StopParticleWithQuickFade(psMaskParticles1, 8);
  StopParticleWithQuickFade(psMaskParticles2, 8);
  fightButton_.Kill();
  fightButton_ = Tweens::NewSequence();
  const ::Engine::Handle<Self> self(this);
  const FightButtonFlash flash{buttonFight,          spriteButtonFightBackground, spriteButtonFightOutline,
                               spriteButtonFightMask, spriteButtonFightMaskOutline, labelFight,
                               psInsideRaysBelow,     psWanderingSparksAbove,      psGlowBelow,
                               psExplodeSparksAbove,  psWanderingSparksOutsideAbove, easeIn};
  flash.Insert(fightButton_, 0, [self] {
    if (self) self->ShakeCamera(2);
  });
  fightButton_.SetUpdate(true).SetTarget(this);
}

void TrophyRoadPopupTweens::OutPopup(Callback callback) {
  // After a full entrance the mask still stands at x 0, so showing it as the backdrop goes keeps
  // the screen covered until the sweep at 0.6 s.
  Show(containerScreenMask, true);
  Show(containerScreenBackdrop, false);
  screen_.Kill();
  // The flash can outlast the entrance, and would otherwise work against the Fight button's slide
  // out below.
  fightButton_.Kill();
  isTweening = true;
  screen_ = Tweens::NewSequence();
  Slide(screen_, 0, Tr(buttonClose), Tr(buttonClose), sPosButtonClose, SmallScale, tOut, easeOut);
  Slide(screen_, 0, Tr(containerTrophyRoadInfo), Tr(containerTrophyRoadInfo), sPosContainerTrophyRoadInfo, SmallScale,
        tOut, easeOut);
  Slide(screen_, 0, Tr(containerCommunity), Tr(containerCommunity), sPosContainerCommunity, SmallScale, tOut, easeOut);
  Slide(screen_, 0, Tr(containerLeaderboards), Tr(buttonRankings), sPosContainerLeaderboards, SmallScale, tOut,
        easeOut);
  Slide(screen_, 0, Tr(containerSelectedCharacter), Tr(containerSelectedCharacter), sPosContainerSelectedCharacter,
        SmallScale, tOut, easeOut);
  Slide(screen_, 0, Tr(buttonFight), Tr(buttonFight), sPosButtonFight, SmallScale, tOut, easeOut);
  const ::Engine::Handle<Self> self(this);
  screen_.InsertCallback(kMaskParticlesAt, [self] {
    if (!self) return;
    PlayParticleWithSetSimulationSpeed(self->psMaskParticles1, 8);
    PlayParticleWithSetSimulationSpeed(self->psMaskParticles2, 6);
  });
  Insert(screen_, kStripOutAt, MoveY(Tr(containerTrophyRoad), sPosContainerTrophyRoad, tOut, easeOut));
  screen_.InsertCallback(kMaskParticlesStopAt, [self] {
    if (!self) return;
    StopParticleWithQuickFade(self->psMaskParticles1, 12);
    StopParticleWithQuickFade(self->psMaskParticles2, 12);
  });
  // The slide lasts 1.1 - 0.6 = 0.5 s, so it ends just as the mask is deactivated. Changing
  // OutSeconds alone changes the speed of this sweep.
  if (Transform* mask = containerScreenMask.Get())
    screen_.Insert(kMaskOutAt, Tweens::LocalMoveX(mask, MaskHiddenX, OutSeconds - kMaskOutAt).SetEase(Ease::OutQuart));
  // The parts are hidden and isTweening is cleared first; the callback comes last because it hands
  // control to the controller's HidePopup. The backdrop is not in the list, having gone off at the
  // start of the exit.
  screen_.InsertCallback(OutSeconds, [self, callback] {
    if (!self) return;
    for (const auto* part : {&self->containerScreenMask, &self->buttonClose, &self->containerTrophyRoadInfo,
                             &self->containerCommunity, &self->containerTrophyRoad, &self->containerLeaderboards,
                             &self->containerSelectedCharacter, &self->buttonFight})
      Show(*part, false);
    self->isTweening = false;
    callback.InvokeIfSet();
  });
  screen_.SetUpdate(true).SetTarget(this);
}

void TrophyRoadPopupTweens::EntranceEnded() {
  TrophyRoadPopupController* controller = trophyRoadPopupController.Get();
  UITrophyRoadSectionsController* strip = controller ? controller->sectionsController.Get() : nullptr;
  if (strip) strip->FirstSectionVisibilityCheck();
  if (controller) controller->InPopupFinished();
  // A due bar animation keeps the input off until its end; the strip holds
  // that itself, so the levels the request held go back now either way.
  if (strip && strip->progressWillTween) strip->HoldInputUntilProgressEnds("trophy road: progress animation");
  // Comes after the strip's own hold, so that input does not open for a moment between the two.
  ReleaseEntranceLocks();
  if (showSeasonEndToast) ShowSeasonEndToast();
}

// ---------------------------------------------------------------- toast

void TrophyRoadPopupTweens::ShowSeasonEndToast() {
  // Cleared before anything can return, so a request is used up even when the content has no
  // toast.
  showSeasonEndToast = false;
  Transform* toast = containerSeasonEndToast.Get();
  toast_.Kill();
  if (!toast) return;
  ::Engine::SetLocalY(toast, sPosContainerSeasonEndToast);
  toast->GetGameObject()->SetActive(true);
  // The last callback needs only the toast, so it holds a handle to that and not to this screen.
  const ::Engine::Handle<Transform> shown(toast);
  toast_ = Tweens::NewSequence();
  Slide(toast_, ToastInAt, toast, toast, ePosContainerSeasonEndToast, 1, tIn, easeIn);
  toast_.InsertCallback(ToastShownAt, [self = ::Engine::Handle<Self>(this)] {
    if (self) PlayEffect(self->psSeasonEndToastAppeard);
  });
  // The toast rests for 2.9 - 0.9 = 2 s, then goes back to the y and scale it started from, ready
  // for another showing.
  Slide(toast_, ToastOutAt, toast, toast, sPosContainerSeasonEndToast, SmallScale, tOut, easeOut);
  toast_.InsertCallback(ToastGoneAt, [shown] {
    if (Transform* t = shown.Get()) t->GetGameObject()->SetActive(false);
  });
  toast_.SetUpdate(true).SetTarget(this);
}

// ---------------------------------------------------------------- tooltip

TooltipBubble TrophyRoadPopupTweens::Bubble() const {
  // Built anew for each call from the current handles. It keeps nothing between calls, so whether
  // the tooltip is up is known only from tooltipSeasonEndActive.
  return {containerTooltipSeasonEnd, spriteTooltipSeasonEndBackgroundFrame, spriteTooltipSeasonEndBackgroundInside,
          spriteTooltipSeasonEndArrow, labelTooltipSeasonEndDesc};
}

void TrophyRoadPopupTweens::TooltipSeasonEndPrepare() { Bubble().Prepare(); }

void TrophyRoadPopupTweens::TooltipSeasonEndShow() {
  if (tooltipSeasonEndActive) return;
  tooltipSeasonEndActive = true;
  Bubble().Show(ShowTooltipId, HideTooltipId, GetGameObject());
}

void TrophyRoadPopupTweens::TooltipSeasonEndHide() {
  // The flag falls when the hide animation finishes, not when it is asked for; until then
  // TooltipSeasonEndShow returns at once.
  Bubble().Hide(ShowTooltipId, HideTooltipId, GetGameObject(), [self = ::Engine::Handle<Self>(this)] {
    if (self) self->tooltipSeasonEndActive = false;
  });
}

// ---------------------------------------------------------------- shake, particles

void TrophyRoadPopupTweens::ShakeCamera(int32_t shakeLevel) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // A shake still running is dropped, so two do not move one camera. Since the rest pose was read
  // in Awake and not here, a shake cut short does not become the new resting place.
  shake_.Kill();
  // Back to the pose the camera rested at, not the origin: the UI camera
  // stands back from the popups it draws.
  shake_ = ShakeCameraThenRest(*cam, CameraShakeOfLevel(shakeLevel), {cameraRestPosition_, cameraRestRotation_});
  shake_.SetUpdate(true);
}

void TrophyRoadPopupTweens::PlayParticleWithSetSimulationSpeed(const H<::Engine::ParticleSystem>& effect, float speed) {
  StartParticle(effect.Get(), speed);
}

// The inner call is qualified because inside the class the plain name finds this member, which
// hides the free function taking a pointer.
void TrophyRoadPopupTweens::StopParticleWithQuickFade(const H<::Engine::ParticleSystem>& effect, float speed) {
  ::Quenthal::StopParticleWithQuickFade(effect.Get(), speed);
}

// ---------------------------------------------------------------- life

void TrophyRoadPopupTweens::Awake() {
  PrepareScreen();
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  // The rest pose is read once, in local space, with only the z angle of the rotation. Code that
  // moves or replaces the camera later must update both values, or the next shake will end at the
  // old pose.
  if (::Engine::Camera* cam = camera.Get()) {
    cameraRestPosition_ = cam->GetTransform()->LocalPosition();
    cameraRestRotation_ = cam->GetTransform()->LocalEulerZ();
  }
}

// Runs at each enabling, unlike Awake, so a tooltip or toast left over from an earlier showing
// does not reappear. The toast's y is set in ShowSeasonEndToast.
void TrophyRoadPopupTweens::OnEnable() {
  TooltipSeasonEndPrepare();
  if (Transform* toast = containerSeasonEndToast.Get()) {
    toast->GetGameObject()->SetActive(false);
    SetLocalScale(toast, SmallScale);
  }
}

void TrophyRoadPopupTweens::Update() {
  // The flag is tested first, so the pointer is looked at only while the tooltip is up.
  if (tooltipSeasonEndActive && ::Engine::Input::PrimaryPointerWentDown()) TooltipSeasonEndHide();
}

void TrophyRoadPopupTweens::OnDestroy() {
  // Stops the timelines that move this screen's parts, so that none goes on after the object is
  // gone.
  screen_.Kill();
  fightButton_.Kill();
  toast_.Kill();
  // A shake the screen leaves behind ends on its camera by itself.
}

}  // namespace Quenthal
