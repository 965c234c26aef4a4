/*
 * Runs the entrance, the exit and the refill panel of the pre-fight summary, building each run as
 * one tween sequence. TweenPopup is the way in: it readies the parts once, arranges the top HUD
 * for players far enough along, then hands over to InPopup or OutPopup, whose small steps each add
 * their own stretch to the shared sequence. The entrance gives its locks back and calls the caller
 * at a fixed point, while the exit hides the popup through its controller before calling back. The
 * refill panel runs apart from both, under its own busy and open flags.
 */
#include "screens/fight_entry/SummaryEnemiesPopupTweens.h"

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/FightButtonFlash.h"
#include "screens/ScreenParts.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Sequence;
using ::Engine::SlicedSprite;
using ::Engine::Transform;
using ::Engine::Tween;
using ::Engine::Tweens;
using ::Engine::Vector2;
using ::Engine::Vector3;
using Label = SummaryEnemiesPopupTweens::Label;

constexpr float tIn = UIConstants::tweenTimeIn;
constexpr float tOut = UIConstants::tweenTimeOut;
constexpr Ease easeIn = UIConstants::tweenEaseIn;
constexpr Ease easeOut = UIConstants::tweenEaseOut;
// The bound is inclusive, because the test below compares with 60 - 1: a last passed level of 59
// gives false, 60 gives true. The top HUD handling and the refill info box both depend on it.
constexpr int32_t kFirstTierLevels = 60;
// The entrance: the Fight button's flash starts after the two blocks.
constexpr float kCallbackPoint = 2 * tIn;
// Delays the whole exit sequence, so every time inside the exit steps counts from 0.1 seconds
// after OutPopup is called.
constexpr float kOutDelay = 0.1f;
// The chest-token container stands at this local z while the refill panel is open;
// HideRefillInfoFinished puts it back to 0.
constexpr float kRefillLayerZ = -9;

bool FirstTierDone() { return StoryManager::LastPassedLevelMain_ForRewards() > kFirstTierLevels - 1; }

using ScreenParts::Show;
using ScreenParts::Tr;
using ::Engine::SetLocalY;
using ::Engine::SetLocalZ;
// Takes a null transform quietly, as the other setters here take an empty handle, so the set-up
// code can name each part without checking whether the template has it.
void SetScale(Transform* t, Vector3 s) {
  if (t) t->SetLocalScale(s);
}
void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (auto* s = sprite.Get()) s->SetAlpha(alpha);
}
void SetAlpha(const ::Engine::Handle<SlicedSprite>& sprite, float alpha) {
  if (auto* s = sprite.Get()) s->SetAlpha(alpha);
}
void SetAlpha(const ::Engine::Handle<Label>& label, float alpha) {
  if (auto* l = label.Get()) l->SetAlpha(alpha);
}
void SetSize(const ::Engine::Handle<SlicedSprite>& sprite, Vector2 size) {
  if (auto* s = sprite.Get()) s->SetDimensions(size);
}
void SetButtonEnabled(const ::Engine::Handle<::Engine::UIItem>& button, bool enabled) {
  if (auto* b = button.Get()) b->SetEnabled(enabled);
}

// Tweens of a missing part are left out: a template may lack one.
Tween MoveY(Transform* t, float y, float seconds, Ease ease) {
  return t ? Tweens::LocalMoveY(t, y, seconds).SetEase(ease) : Tween();
}
Tween ScaleTo(Transform* t, float s, float seconds, Ease ease) {
  return t ? Tweens::Scale(t, Vector3{s, s, 1}, seconds).SetEase(ease) : Tween();
}
Tween Fade(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha, float seconds, Ease ease = Ease::InOutSine) {
  return sprite ? SpriteAlphaTween(sprite, alpha, seconds).SetEase(ease) : Tween();
}
// Goes through the plain sprite overload by way of a base-class handle, so both kinds of sprite
// share one fade.
Tween Fade(const ::Engine::Handle<SlicedSprite>& sprite, float alpha, float seconds, Ease ease = Ease::InOutSine) {
  return Fade(::Engine::Handle<::Engine::Sprite>(sprite.Get()), alpha, seconds, ease);
}
Tween Fade(const ::Engine::Handle<Label>& label, float alpha, float seconds, Ease ease = Ease::InOutSine) {
  return label ? LabelAlphaTween(label, alpha, seconds).SetEase(ease) : Tween();
}
// The getter and setter hold the handle by value and test it at every call, because the sprite can
// be destroyed while the tween still runs. The zero size is only what the getter answers once the
// sprite is gone.
Tween Size(const ::Engine::Handle<SlicedSprite>& sprite, Vector2 size, float seconds, Ease ease) {
  if (!sprite) return Tween();
  return Tweens::To([sprite] { return sprite ? sprite->Dimensions() : Vector2{}; },
                    [sprite](Vector2 v) {
                      if (sprite) sprite->SetDimensions(v);
                    },
                    size, seconds)
      .SetEase(ease);
}
// Same pattern as Size: the label is tested again at each call, and clear stands in for the colour
// of a label that has gone.
Tween LabelColour(const ::Engine::Handle<Label>& label, Color colour, float seconds) {
  if (!label) return Tween();
  return Tweens::To([label] { return label ? label->Color() : Color::clear(); },
                    [label](Color c) {
                      if (label) label->SetColor(c);
                    },
                    colour, seconds)
      .SetEase(Ease::InOutSine);
}
Tween LabelOutline(const ::Engine::Handle<Label>& label, Color colour, float seconds) {
  if (!label) return Tween();
  return Tweens::To([label] { return label ? label->OutlineColor() : Color::clear(); },
                    [label](Color c) {
                      if (label) label->SetOutlineColor(c);
                    },
                    colour, seconds)
      .SetEase(Ease::InOutSine);
}

// The one place where empty tweens are dropped. The builders above return an empty Tween for a
// missing part, so sequence code should add tweens through here rather than straight to the
// sequence.
void Insert(Sequence& s, float at, Tween tween) {
  if (tween) s.Insert(at, tween);
}
// A block's move to a local y and scale, together.
void Slide(Sequence& s, float at, Transform* t, float y, float scale, float seconds, Ease ease) {
  Insert(s, at, MoveY(t, y, seconds, ease));
  Insert(s, at, ScaleTo(t, scale, seconds, ease));
}

void ToggleTopHud(EnumTopHudState state) {
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(state, {});
}

}  // namespace

// ---- Life --------------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::Awake() { Prepare(); }

// Reached from Awake and again from TweenPopup, so the parts are ready whichever comes first. The
// flag makes later calls do nothing; without it, a call at the start of the exit would hide the
// parts that are about to slide out.
void SummaryEnemiesPopupTweens::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  PrepareScreen();
  PrepareRefillInfo();
  // A camera already set is kept; then the main camera is tried, and last the one that draws this
  // object's layer.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  if (::Engine::Camera* cam = camera.Get()) {
    // The rest pose is read once, here, before this component has shaken the camera. Reading it
    // during a shake would store a displaced pose, and ShakeCamera would then return the camera to
    // that.
    cameraRestPosition_ = cam->GetTransform()->LocalPosition();
    cameraRestRotation_ = cam->GetTransform()->LocalEulerZ();
  }
}

// The info box is decided again at every enable, so it follows the story progress at that moment.
void SummaryEnemiesPopupTweens::OnEnable() {
  if (auto* box = infoContainer.Get()) box->SetActive(FirstTierDone());
  BindToggle(true);
}

void SummaryEnemiesPopupTweens::OnDisable() { BindToggle(false); }

// Needed because the sequence callbacks here capture a bare this. Each sequence names this
// component as its target, which is how this one call reaches them all; a new sequence must do the
// same.
void SummaryEnemiesPopupTweens::OnDestroy() {
  BindToggle(false);
  // The sequences are tied to this component; the ids name them for the
  // screen that comes next.
  Tweens::Kill(this);
}

// Removes the old handler before adding another, so enabling twice leaves one subscription. With
// two, a single tap would call ToggleRefillInfo twice. The handler is cleared even if the button
// is gone.
void SummaryEnemiesPopupTweens::BindToggle(bool on) {
  if (toggleHandler_)
    if (auto* button = buttonToggleRefillInfo.Get()) button->OnClick.Remove(toggleHandler_);
  toggleHandler_ = {};
  if (!on) return;
  if (auto* button = buttonToggleRefillInfo.Get()) {
    toggleHandler_ = Callback::Bind(this, &SummaryEnemiesPopupTweens::ToggleRefillInfo);
    button->OnClick.Add(toggleHandler_);
  }
}

// ---- Preparation -------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::PrepareScreen() {
  // Sets the pose the entrance starts from. The parts hidden here are shown again by the
  // SeqIn...Started steps, just before the sequence is built.
  Show(buttonClose, false);
  Show(containerArenaInformations, false);
  Show(containerTeamFormation, false);
  Show(buttonFight, false);
  for (const auto& skip : buttonSkipFight) SetScale(Tr(skip), {0, 0, 1});
  // The start position and the 0.7 scale match where the exit steps send the same blocks, so a
  // change to one side should be made on the other too.
  if (Transform* t = Tr(containerArenaInformations)) {
    SetLocalY(t, sPosContainerArenaInformations);
    SetScale(t, {0.7f, 0.7f, 1});
  }
  if (Transform* t = Tr(containerTeamFormation)) {
    SetLocalY(t, sPosContainerTeamFormation);
    SetScale(t, {0.7f, 0.7f, 1});
  }
  // Hidden as well as transparent. InButtonFight shows the info background and the info label
  // itself before fading them in; the other layers and the Fight label are handed to the flash.
  for (const auto* layer : {&spriteButtonFightBackground, &spriteButtonFightInfoBackground, &spriteButtonFightOutline,
                            &spriteButtonFightMask, &spriteButtonFightMaskOutline}) {
    SetAlpha(*layer, 0);
    Show(*layer, false);
  }
  for (const auto* label : {&labelFight, &labelInfo}) {
    SetAlpha(*label, 0);
    Show(*label, false);
  }
  SetScale(Tr(buttonFight), {1.3f, 1.3f, 1});
  SetSize(spriteButtonFightOutline, {586, 172});
}

// Resets the panel to its closed look. It runs once from Prepare and again at the start of every
// ShowRefillInfo, so an opening doesn't depend on where the last closing left the parts.
void SummaryEnemiesPopupTweens::PrepareRefillInfo() {
  Show(containerChestTokensRefill, false);
  Show(spriteButtonToggleRefillInfoBgBlue, false);
  SetSize(spriteChestTokensBg, {kChestTokensBgWidth, kChestTokensBgClosedHeight});
  Show(spriteChestTokenBaseDimmer, false);
  SetAlpha(spriteChestTokenBaseDimmer, 0);
  // Unlike the other parts, these two start opaque: they cover the refill buttons when those
  // appear, and the opening then fades them to 0 to reveal the buttons.
  for (const auto* dimmer : {&spriteButtonRefillVideoAdDimmer, &spriteButtonRefillDiamondsDimmer}) {
    Show(*dimmer, false);
    SetAlpha(*dimmer, 1);
  }
  for (const auto* label : {&labelTextRefillMultiplier, &labelBoostMultiplierVideoAd, &labelAdditionalTokensVideoAd,
                            &labelBoostMultiplierDiamonds, &labelAdditionalTokensDiamonds, &labelAvailableAdRefills,
                            &labelAvailableDiamondsRefills})
    SetAlpha(*label, 0);
  SetAlpha(spriteChestTokenVideoAd, 0);
  SetAlpha(spriteChestTokenDiamonds, 0);
  // Hidden, and deaf until an opening is over.
  for (const auto* button : {&buttonRefillVideoAd, &buttonRefillDiamonds}) {
    Show(*button, false);
    SetButtonEnabled(*button, false);
  }
}

// ---- In and out --------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Prepare();
  const bool topHud = FirstTierDone();
  if (direction == EnumTweenDirection::Out) {
    // The skip-token button is disabled in the callback handed to the HUD's hide tween rather than
    // at once, so that it isn't switched off ahead of the hide.
    if (topHud)
      if (TopHUDTweens* tweens = TopHUDController::InstanceTweens())
        tweens->TweenHUD(EnumTopHudTweenMode::Hide, Callback([] {
                           if (TopHUDController* hud = TopHUDController::Instance())
                             hud->DisableSkipTokensButton(false, true);
                         }),
                         false);
    ::Engine::Handle<SummaryEnemiesPopupTweens> self(this);
    // HidePopup comes first and the caller's callback second. The lambda holds its own copy of the
    // callback and reaches the component through a handle, so the callback still runs if the
    // component is gone by then.
    OutPopup(Callback([self, callback] {
      if (auto* tweens = self.Get())
        if (auto* summary = tweens->summaryEnemiesPopupController.Get()) summary->HidePopup();
      callback.InvokeIfSet();
    }));
    return;
  }
  // Any direction other than In or Out ends here with nothing but the preparation done.
  if (direction != EnumTweenDirection::In) return;
  if (topHud) {
    // The HUD's buttons and the skip-token position are arranged before the entrance starts; the
    // HUD state itself is toggled only at the entrance's callback point.
    if (TopHUDTweens* tweens = TopHUDController::InstanceTweens()) tweens->PrepareHUD(true);
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->DisableDiamondsButton(false, true);
      hud->DisableGoldButton(false, true);
      hud->EnableSkipTokensButton();
    }
    if (TopHUDTweens* tweens = TopHUDController::InstanceTweens()) tweens->SkipTokensPosChangeInstant(true);
  }
  // No one-shot flag: no request follows this lock.
  entryLock_ = VARNBackButtonManager::Hold("popup SummaryEnemies: entry animation");
  ::Engine::Handle<SummaryEnemiesPopupTweens> self(this);
  // Because this wrapper is always set, InPopup's callback point does its work even when the
  // caller passed no callback. The locks are given back before the caller's code runs, so that
  // code doesn't start under them.
  InPopup(Callback([self, topHud, callback] {
    SummaryEnemiesPopupTweens* tweens = self.Get();
    if (!tweens) return;
    // Its own lock and the presenting step's, each once.
    tweens->entryLock_.Release();
    tweens->ReleaseEntranceLocks();
    if (topHud) ToggleTopHud(EnumTopHudState::VisibleCurrenciesOnly);
    callback.InvokeIfSet();
  }));
}

void SummaryEnemiesPopupTweens::InPopup(Callback callback) {
  // The id belongs to the whole entrance sequence, not just the button's part, so this stops an
  // entrance still under way before another is built on the same parts.
  Tweens::Kill(kInButtonFightId);
  isTweening = true;
  // The parts must be active before their tweens start, since PrepareScreen or an earlier exit has
  // left them hidden.
  SeqInButtonCloseStarted();
  SeqInContainerArenaInformationsStarted();
  SeqInContainerTeamFormationStarted();
  SeqInButtonFightStarted();
  Sequence sequence = Tweens::NewSequence();
  InBackground(sequence);
  InButtonClose(sequence);
  InContainerArenaInformations(sequence);
  InContainerTeamFormation(sequence);
  // Falls when the team block lands. If tIn were 0.3, the arena block would move from 0 to 0.3,
  // the team block from 0.3 to 0.6, and this would run at 0.6. The tutorial prompts follow the
  // callback, after the locks are released, and an empty callback skips both.
  sequence.InsertCallback(kCallbackPoint, [this, callback] {
    if (!callback) return;
    callback.InvokeIfSet();
    if (auto* summary = summaryEnemiesPopupController.Get()) summary->ShowTutorialPrompts();
  });
  InButtonFight(sequence);
  // isTweening clears at the end of the full run, later than the callback point, because the Fight
  // button's flash and the skip buttons' growth only start there.
  sequence.SetUpdate(true).SetTarget(this).OnComplete([this] { isTweening = false; });
}

void SummaryEnemiesPopupTweens::OutPopup(Callback callback) {
  // The entrance stops where it stands; the button leaves from there.
  Tweens::Kill(kInButtonFightId);
  // Set after the kill, so the flag covers the exit whatever the stopped entrance left in it.
  isTweening = true;
  Sequence sequence = Tweens::NewSequence();
  OutButtonClose(sequence);
  OutContainerArenaInformations(sequence);
  OutContainerTeamFormation(sequence);
  OutButtonFight(sequence);
  OutBackground(sequence);
  // The run takes the delay plus twice tOut: with tOut at 0.25 that is 0.1 + 0.5 = 0.6 seconds.
  // The parts are hidden before the callback, which leads to HidePopup, so nothing here touches
  // them after it.
  sequence.SetDelay(kOutDelay).SetUpdate(true).SetTarget(this).OnComplete([this, callback] {
    isTweening = false;
    SeqOutButtonCloseFinished();
    SeqOutContainerArenaInformationsFinished();
    SeqOutContainerTeamFormationFinished();
    SeqOutButtonFightFinished();
    callback.InvokeIfSet();
  });
}

// ---- Steps -------------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::InBackground(Sequence& sequence) {
  // The backdrop is darker, 0.95 against 0.85, when the summary opens over a fight's result.
  // Without a controller the map's value is used.
  const auto* summary = summaryEnemiesPopupController.Get();
  const bool fromResult = summary && summary->currentPopupLocation == EnumSummaryEnemiesLocation::GameResult;
  Insert(sequence, 0, Fade(spriteBackground, fromResult ? 0.95f : 0.85f, tIn));
}

void SummaryEnemiesPopupTweens::InButtonClose(Sequence& sequence) {
  Slide(sequence, 0, Tr(buttonClose), ePosButtonClose, 1, tIn, easeIn);
}

void SummaryEnemiesPopupTweens::InContainerArenaInformations(Sequence& sequence) {
  Slide(sequence, 0, Tr(containerArenaInformations), ePosContainerArenaInformations, 1, tIn, easeIn);
}

void SummaryEnemiesPopupTweens::InContainerTeamFormation(Sequence& sequence) {
  // Starts at tIn, when the arena block has finished, so the two blocks arrive one after the
  // other.
  Slide(sequence, tIn, Tr(containerTeamFormation), ePosContainerTeamFormation, 1, tIn, easeIn);
}

void SummaryEnemiesPopupTweens::InButtonFight(Sequence& sequence) {
  // The info line rides on the button: its layers come in with the flash.
  Show(spriteButtonFightInfoBackground, true);
  Show(labelInfo, true);
  // Names the entire entrance, which lets OutPopup or a new InPopup stop all of it with one kill.
  sequence.SetId(kInButtonFightId);

  const float at = kCallbackPoint;
  const FightButtonFlash flash{buttonFight,          spriteButtonFightBackground, spriteButtonFightOutline,
                               spriteButtonFightMask, spriteButtonFightMaskOutline, labelFight,
                               psInsideRaysBelow,     psWanderingSparksAbove,      psGlowBelow,
                               psExplodeSparksAbove,  psWanderingSparksOutsideAbove, easeIn};
  // The flash decides when to call this, so the component is held by a handle and tested then
  // instead of being captured as a bare pointer.
  flash.Insert(sequence, at, [self = ::Engine::Handle<SummaryEnemiesPopupTweens>(this)] {
    if (self) self->ShakeCamera(2);
  });
  Insert(sequence, at, Fade(spriteButtonFightInfoBackground, 1, 0.25f));
  Insert(sequence, at, Fade(labelInfo, 1, 0.25f));
  // The skip buttons grow from the zero scale set before the sequence, starting together with the
  // flash.
  for (const auto& skip : buttonSkipFight) Insert(sequence, at, ScaleTo(Tr(skip), 1, 0.3f, easeIn));
}

void SummaryEnemiesPopupTweens::OutButtonClose(Sequence& sequence) {
  Slide(sequence, 0, Tr(buttonClose), sPosButtonClose, 0.7f, tOut, easeOut);
}

void SummaryEnemiesPopupTweens::OutContainerArenaInformations(Sequence& sequence) {
  Slide(sequence, 0, Tr(containerArenaInformations), sPosContainerArenaInformations, 0.7f, tOut, easeOut);
}

void SummaryEnemiesPopupTweens::OutContainerTeamFormation(Sequence& sequence) {
  Slide(sequence, 0, Tr(containerTeamFormation), sPosContainerTeamFormation, 0.7f, tOut, easeOut);
}

void SummaryEnemiesPopupTweens::OutButtonFight(Sequence& sequence) {
  Slide(sequence, 0, Tr(buttonFight), sPosButtonFight, 0.7f, tOut, easeOut);
}

void SummaryEnemiesPopupTweens::OutBackground(Sequence& sequence) {
  // The backdrop waits until the blocks have left, fading from tOut to twice tOut.
  Insert(sequence, tOut, Fade(spriteBackground, 0, tOut));
  // The run lasts its full length even without a background to fade.
  if (!spriteBackground) sequence.InsertCallback(2 * tOut, [] {});
}

void SummaryEnemiesPopupTweens::SeqInButtonCloseStarted() { Show(buttonClose, true); }
void SummaryEnemiesPopupTweens::SeqInContainerArenaInformationsStarted() { Show(containerArenaInformations, true); }
void SummaryEnemiesPopupTweens::SeqInContainerTeamFormationStarted() { Show(containerTeamFormation, true); }
void SummaryEnemiesPopupTweens::SeqInButtonFightStarted() {
  Show(buttonFight, true);
  // Repeated here because Prepare runs only once: a second entrance would otherwise find the skip
  // buttons already at full size.
  for (const auto& skip : buttonSkipFight) SetScale(Tr(skip), {0, 0, 1});
}
void SummaryEnemiesPopupTweens::SeqOutButtonCloseFinished() { Show(buttonClose, false); }
void SummaryEnemiesPopupTweens::SeqOutContainerArenaInformationsFinished() { Show(containerArenaInformations, false); }
void SummaryEnemiesPopupTweens::SeqOutContainerTeamFormationFinished() { Show(containerTeamFormation, false); }
void SummaryEnemiesPopupTweens::SeqOutButtonFightFinished() { Show(buttonFight, false); }

// ---- Refill panel ------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::ToggleRefillInfo() {
  // Taps during a run are dropped, not queued. That matters while closing, when isRefillInfoActive
  // is still true.
  if (isTweeningRefillInfo) return;
  if (isRefillInfoActive)
    HideRefillInfo(false);
  else
    ShowRefillInfo();
}

void SummaryEnemiesPopupTweens::ShowRefillInfo() {
  if (isTweeningRefillInfo) return;
  isTweeningRefillInfo = true;
  isRefillInfoActive = true;
  if (auto* label = labelTextButtonToggleRefillInfo.Get()) label->SetText("ID_REFILLHIDE");
  // Must come before the Show calls below, since it hides the same parts and puts the fading ones
  // back to their starting alpha.
  PrepareRefillInfo();
  Show(containerChestTokensRefill, true);
  Show(spriteChestTokenBaseDimmer, true);
  Show(spriteButtonToggleRefillInfoBgBlue, true);
  SetLocalZ(Tr(containerChestTokens), kRefillLayerZ);

  Sequence s = Tweens::NewSequence();
  Insert(s, 0, Fade(spriteChestTokenBaseDimmer, 1, 0.15f));
  Insert(s, 0, Size(spriteChestTokensBg, {kChestTokensBgWidth, kChestTokensBgOpenHeight}, 0.3f, Ease::OutBack));
  Insert(s, 0, Fade(spriteButtonToggleRefillInfoBgBlue, 1, 0.3f));
  Insert(s, 0, LabelColour(labelTextButtonToggleRefillInfo, UIConstants::colorUIButtonBlueLabel, 0.3f));
  Insert(s, 0, LabelOutline(labelTextButtonToggleRefillInfo, UIConstants::colorUIButtonBlueLabelOutline, 0.3f));
  // By now the dimmer, which took 0.15 seconds to fade in, fully covers the base view, so the base
  // can be swapped out unseen. The refill buttons appear under their own opaque dimmers.
  s.InsertCallback(0.15f, [this] {
    Show(containerChestTokensBase, false);
    Show(spriteChestTokenBaseDimmer, false);
    Show(spriteButtonRefillVideoAdDimmer, true);
    Show(spriteButtonRefillDiamondsDimmer, true);
    Show(buttonRefillVideoAd, true);
    Show(buttonRefillDiamonds, true);
  });
  // The contents come in as a stagger: multiplier at 0.3, video offer from 0.35, diamond offer
  // from 0.45. The last fades end at 0.45 + 0.3 = 0.75 seconds, which matters when choosing
  // kShowRefillInfoTime, as the buttons start to listen at that moment.
  Insert(s, 0.3f, Fade(labelTextRefillMultiplier, 1, 0.3f));
  Insert(s, 0.35f, Fade(spriteChestTokenVideoAd, 1, 0.3f));
  Insert(s, 0.35f, Fade(labelBoostMultiplierVideoAd, 1, 0.3f));
  Insert(s, 0.35f, Fade(labelAdditionalTokensVideoAd, 1, 0.3f));
  Insert(s, 0.4f, Fade(labelAvailableAdRefills, 1, 0.3f));
  Insert(s, 0.4f, Fade(spriteButtonRefillVideoAdDimmer, 0, 0.3f));
  Insert(s, 0.4f, Fade(spriteButtonRefillDiamondsDimmer, 0, 0.3f));
  Insert(s, 0.45f, Fade(spriteChestTokenDiamonds, 1, 0.3f));
  Insert(s, 0.45f, Fade(labelBoostMultiplierDiamonds, 1, 0.3f));
  Insert(s, 0.45f, Fade(labelAdditionalTokensDiamonds, 1, 0.3f));
  Insert(s, 0.45f, Fade(labelAvailableDiamondsRefills, 1, 0.3f));
  s.InsertCallback(kShowRefillInfoTime, [this] { ShowRefillInfoFinished(); });
  // The id lets a forced hide stop an opening midway.
  s.SetId(kShowRefillInfoId).SetUpdate(true).SetTarget(this);
}

// A plain hide is ignored while the panel is moving. A forced one kills the opening first, so
// ShowRefillInfoFinished can't run later and enable the buttons of a closing panel.
void SummaryEnemiesPopupTweens::HideRefillInfo(bool force) {
  if (force)
    Tweens::Kill(kShowRefillInfoId);
  else if (isTweeningRefillInfo)
    return;
  if (auto* label = labelTextButtonToggleRefillInfo.Get()) label->SetText("ID_REFILLSHOW");
  isTweeningRefillInfo = true;
  // Deaf again as soon as the panel starts to close.
  SetButtonEnabled(buttonRefillVideoAd, false);
  SetButtonEnabled(buttonRefillDiamonds, false);

  Sequence s = Tweens::NewSequence();
  Insert(s, 0, Fade(labelTextRefillMultiplier, 0, 0.2f));
  Insert(s, 0, Fade(spriteButtonToggleRefillInfoBgBlue, 0, 0.3f));
  Insert(s, 0, LabelColour(labelTextButtonToggleRefillInfo, UIConstants::colorUIButtonYellowLabel, 0.3f));
  Insert(s, 0, LabelOutline(labelTextButtonToggleRefillInfo, UIConstants::colorUIButtonYellowLabelOutline, 0.3f));
  Insert(s, 0.05f, Fade(spriteChestTokenVideoAd, 0, 0.2f));
  Insert(s, 0.05f, Fade(labelBoostMultiplierVideoAd, 0, 0.2f));
  Insert(s, 0.05f, Fade(labelAdditionalTokensVideoAd, 0, 0.2f));
  Insert(s, 0.1f, Fade(labelAvailableAdRefills, 0, 0.2f));
  Insert(s, 0.1f, Fade(spriteButtonRefillVideoAdDimmer, 1, 0.2f));
  Insert(s, 0.15f, Fade(spriteChestTokenDiamonds, 0, 0.2f));
  Insert(s, 0.15f, Fade(labelBoostMultiplierDiamonds, 0, 0.2f));
  Insert(s, 0.15f, Fade(labelAdditionalTokensDiamonds, 0, 0.2f));
  Insert(s, 0.2f, Fade(labelAvailableDiamondsRefills, 0, 0.2f));
  Insert(s, 0.2f, Fade(spriteButtonRefillDiamondsDimmer, 1, 0.2f));
  // The last content fades begin at 0.2 and take 0.2, so at 0.4 the offers have faded and the
  // refill dimmers are opaque again. The base view then returns beneath its own dimmer, which the
  // fade at 0.45 lifts while the background shrinks.
  s.InsertCallback(0.4f, [this] {
    Show(spriteChestTokenBaseDimmer, true);
    Show(containerChestTokensBase, true);
    Show(buttonRefillVideoAd, false);
    Show(buttonRefillDiamonds, false);
    Show(spriteButtonRefillVideoAdDimmer, false);
    Show(spriteButtonRefillDiamondsDimmer, false);
  });
  Insert(s, 0.4f, Size(spriteChestTokensBg, {kChestTokensBgWidth, kChestTokensBgClosedHeight}, 0.2f, Ease::OutQuart));
  Insert(s, 0.45f, Fade(spriteChestTokenBaseDimmer, 0, 0.2f));
  s.InsertCallback(kHideRefillInfoTime, [this] { HideRefillInfoFinished(); });
  s.SetUpdate(true).SetTarget(this);
}

// The buttons start to listen in the same step that allows the toggle again, so an offer can't be
// tapped while the panel is still opening.
void SummaryEnemiesPopupTweens::ShowRefillInfoFinished() {
  isTweeningRefillInfo = false;
  SetButtonEnabled(buttonRefillVideoAd, true);
  SetButtonEnabled(buttonRefillDiamonds, true);
}

// The panel counts as open until this point. Clearing both flags together means the next tap on
// the toggle opens it.
void SummaryEnemiesPopupTweens::HideRefillInfoFinished() {
  Show(containerChestTokensRefill, false);
  Show(spriteChestTokenBaseDimmer, false);
  Show(spriteButtonToggleRefillInfoBgBlue, false);
  SetLocalZ(Tr(containerChestTokens), 0);
  isTweeningRefillInfo = false;
  isRefillInfoActive = false;
}

// ---- Camera ------------------------------------------------------------------------------

void SummaryEnemiesPopupTweens::ShakeCamera(int shakeLevel) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Back to the pose the camera rested at, not the origin: the UI camera
  // stands back from the popups it draws.
  ShakeCameraThenRest(*cam, CameraShakeOfLevel(shakeLevel), {cameraRestPosition_, cameraRestRotation_}).SetUpdate(true);
}

}  // namespace Quenthal
