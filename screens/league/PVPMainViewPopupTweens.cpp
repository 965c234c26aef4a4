/*
 * Plays the league screen in and out as two tween sequences, run_ for the entrance and fight_ for
 * the exit. Awake puts the parts in their hidden start pose, and the tweens start from wherever a
 * part stands, so the pose must be set before the entrance is built. Callers go through
 * TweenPopup, which raises isTweening, has InPopup or OutPopup build the motion and lowers the
 * flag once that reports its end. The controller's isFightsAvailable picks which labels and
 * sprites fade. Callbacks that need this object later reach it through a handle and test it first.
 */
#include "screens/league/PVPMainViewPopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/FightButtonFlash.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Woven = UIWovenBackgroundController;
using SpriteRef = ::Engine::Handle<::Engine::Sprite>;

// Null is accepted here and in the helpers below, so parts the template lacks can be passed in
// untested.
void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}
template <class C>
void SetActive(const ::Engine::Handle<C>& c, bool active) {
  if (c) c->GetGameObject()->SetActive(active);
}
void SetAlpha(::Engine::Sprite* sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}
// A label takes a whole colour, so its present one is read back and only the alpha replaced.
void SetAlpha(Orvandel::Localization::TextMeshOutline* label, float alpha) {
  if (!label) return;
  ::Engine::Color c = label->Color();
  c.a = alpha;
  label->SetColor(c);
}
// Lets a sliced sprite join the plain sprites in one list, to be faded by the same loop.
SpriteRef Ref(const ::Engine::Handle<::Engine::SlicedSprite>& sliced) { return SpriteRef(sliced.Get()); }

// Without a menu there is no bar to move, but `done` still runs, so a caller waiting on it is not
// left hanging.
void ToggleTopHud(EnumTopHudState state, ::Engine::Delegate<void()> done = {}) {
  if (MenuManager* menu = MenuManager::Instance())
    menu->ToggleTopHUD(state, std::move(done));
  else
    done.InvokeIfSet();
}

}  // namespace

// Uses the controller on the same object when the template names none, then hides the parts at
// once, before an entrance can be asked for.
void PVPMainViewPopupTweens::Awake() {
  if (!pvpMainViewPopupController) pvpMainViewPopupController = GetComponent<PVPMainViewPopupController>();
  PrepareScreen();
}

// Both sequences hold the screen's transforms and labels as targets, so neither may outlive it.
void PVPMainViewPopupTweens::OnDestroy() {
  run_.Kill();
  fight_.Kill();
}

// No controller counts as no fights left, which leads to the count-down's parts.
bool PVPMainViewPopupTweens::FightsLeft() const {
  const PVPMainViewPopupController* screen = pvpMainViewPopupController.Get();
  return screen && screen->isFightsAvailable;
}

// Sets the pose InPopup starts from: moving parts at their s-positions and HiddenScale, labels and
// sprites at alpha 0, and all of them inactive. InPopup has to activate whatever it wants seen.
void PVPMainViewPopupTweens::PrepareScreen() {
  prepared_ = true;
  const std::pair<::Engine::Transform*, float> moving[] = {{buttonClose.Get(), sPosButtonClose},
                                                           {containerTeamFormation.Get(), sPosContainerTeamFormation},
                                                           {containerLeagueInformations.Get(),
                                                            sPosContainerLeagueInformations}};
  for (const auto& [part, y] : moving)
    if (part) {
      ::Engine::SetLocalY(part, y);
      part->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    }
  for (auto* part : {buttonClose.Get(), containerLeagueInformations.Get(), containerTeamFormation.Get(),
                     buttonFight.Get(), containerRemainingFights.Get()})
    SetActive(part, false);
  for (auto* label : {labelRemainingFightsTitle.Get(), labelFight.Get(), labelRemainingFights.Get(),
                      labelRemainingFightsTimer.Get()}) {
    SetAlpha(label, 0);
    if (label) label->GetGameObject()->SetActive(false);
  }
  // Alpha and active state are both reset because the entrance switches a sprite on first and then
  // fades it up; at full alpha it would pop in.
  for (auto* sprite : {spriteButtonFightBackground.Get(), spriteButtonFightOutline.Get(), spriteButtonFightMask.Get(),
                       spriteButtonFightMaskOutline.Get(), spriteButtonGamesLimitBg.Get()}) {
    SetAlpha(sprite, 0);
    if (sprite) sprite->GetGameObject()->SetActive(false);
  }
  for (const SpriteRef& sprite : spritesRemainigFights) {
    SetAlpha(sprite.Get(), 0);
    SetActive(sprite, false);
  }
  if (auto* outline = spriteButtonFightOutline.Get()) outline->SetDimensions({586, 172});
  if (auto* fight = buttonFight.Get()) fight->SetLocalScale({1.3f, 1.3f, 1.3f});
  // The main camera is preferred; failing that, the one that draws this object's layer. A camera
  // set by the template is kept.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

// Going in, `callback` runs after the flag and the entrance locks are released; going out, after
// HidePopup. It may therefore already treat the transition as over.
void PVPMainViewPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  const ::Engine::Handle<PVPMainViewPopupTweens> self(this);
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    // Held back until the backdrop reports that it is shown, so the hub and the top bar do not
    // leave before there is something behind them. The screen may be gone by then, hence the test.
    const auto start = [self, callback] {
      auto* tweens = self.Get();
      if (!tweens) return;
      ToggleTopHud(EnumTopHudState::Hidden);
      if (MainMenuTweens* hub = MainMenuTweens::instance()) hub->TweenScreen(MainMenuTweens::EnumTweenDirection::Out);
      if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Enable();
      tweens->InPopup(Callback([self, callback] {
        // Only the levels this screen's request held go back: a bare unlock
        // would free a level another screen still holds.
        if (auto* t = self.Get()) {
          t->isTweening = false;
          t->ReleaseEntranceLocksAndInput();
        }
        callback.InvokeIfSet();
      }));
    };
    // With no backdrop to wait for, the entrance starts within this call.
    if (Woven* woven = wovenBackgroundController.Get())
      woven->Show(Woven::AnimationType::AlternatingRows, start, false);
    else
      start();
    return;
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  // HidePopup comes only after OutPopup's motion and the backdrop's hiding have both ended; called
  // earlier, it would cut them off.
  OutPopup(Callback([self, callback] {
    if (auto* t = self.Get()) {
      t->isTweening = false;
      if (auto* screen = t->pvpMainViewPopupController.Get()) screen->HidePopup();
    }
    callback.InvokeIfSet();
  }));
}

void PVPMainViewPopupTweens::InPopup(Callback callback) {
  // An entrance still running is stopped first, or two sequences would drive the same parts.
  run_.Kill();
  for (auto* part : {buttonClose.Get(), containerLeagueInformations.Get(), containerTeamFormation.Get(),
                     buttonFight.Get()})
    SetActive(part, true);
  // The whole entrance is timed in multiples of this. If it were 0.3 s, the drop would run from 0
  // to 0.3, the party row from 0.3 to 0.6, and the button's burst would start at 0.6.
  const float in = UIConstants::tweenTimeIn;
  const Ease ease = UIConstants::tweenEaseIn;
  run_ = Tweens::NewSequence();
  const std::pair<::Engine::Transform*, float> drops[] = {{buttonClose.Get(), ePosButtonClose},
                                                          {containerLeagueInformations.Get(),
                                                           ePosContainerLeagueInformations}};
  for (const auto& [part, y] : drops)
    if (part)
      run_.Insert(0, Tweens::LocalMoveY(part, y, in).SetEase(ease)).Insert(0, Tweens::Scale(part, 1.0f, in).SetEase(ease));
  const ::Engine::Handle<PVPMainViewPopupTweens> self(this);
  // Falls on the instant the drop ends. The screen is looked up again because the callback runs
  // later than this call.
  run_.InsertCallback(in, [self] {
    if (auto* t = self.Get())
      if (auto* screen = t->pvpMainViewPopupController.Get()) screen->FinishSetup();
  });
  if (auto* team = containerTeamFormation.Get())
    run_.Insert(in, Tweens::LocalMoveY(team, ePosContainerTeamFormation, in).SetEase(ease))
        .Insert(in, Tweens::Scale(team, 1.0f, in).SetEase(ease));

  // The fight button's burst, under one id so that a close stops it.
  run_.SetId(InButtonFightId);
  const float burst = 2 * in;
  // This screen's effects only play (no picture flash) and its button
  // springs in.
  FightButtonFlash flash{buttonFight,          spriteButtonFightBackground, spriteButtonFightOutline,
                         spriteButtonFightMask, spriteButtonFightMaskOutline, labelFight,
                         psInsideRaysBelow,     psWanderingSparksAbove,      psGlowBelow,
                         psExplodeSparksAbove,  psWanderingSparksOutsideAbove, Ease::OutBack};
  flash.flashPictures = false;
  flash.Insert(run_, burst, [self] {
    if (auto* t = self.Get()) t->ShakeCamera(2);
  });
  // The remaining-fights group waits for the burst's ring, so it fades in after the button has
  // appeared.
  const float ring = burst + FightButtonFlash::RingAfter;
  // Read while the sequence is being built, which is before FinishSetup runs at `in`;
  // isFightsAvailable must already be set when InPopup is called.
  if (FightsLeft()) {
    if (labelRemainingFights) {
      SetActive(labelRemainingFights, true);
      run_.Insert(ring, LabelAlphaTween(labelRemainingFights, 1, 0.25f).SetEase(Ease::InOutSine));
    }
  } else {
    // PrepareScreen switched this container off and it is not in the list activated above, so it
    // comes on only when the count-down is to show.
    SetActive(containerRemainingFights.Get(), true);
    for (const auto& label : {labelRemainingFightsTitle, labelRemainingFightsTimer})
      if (label) {
        SetActive(label, true);
        run_.Insert(ring, LabelAlphaTween(label, 1, 0.4f).SetEase(Ease::InOutSine));
      }
    // A copy, so adding the background does not lengthen the template's own list.
    std::vector<SpriteRef> sprites = spritesRemainigFights;
    sprites.push_back(Ref(spriteButtonGamesLimitBg));
    for (const SpriteRef& sprite : sprites)
      if (sprite) {
        SetActive(sprite, true);
        run_.Insert(ring, SpriteAlphaTween(sprite, 1, 0.4f).SetEase(Ease::InOutSine));
      }
  }
  // The caller's callback goes first: it releases the input locks, and only then does the tutorial
  // put its mentor up.
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    callback.InvokeIfSet();
    if (auto* t = self.Get()) t->SetTutorial();
  });
}

// Sends the parts back to their s-positions while the hub slides in. The top bar, the backdrop and
// `callback` follow in that order once the sequence completes.
void PVPMainViewPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  Tweens::Kill(InButtonFightId);
  const float out = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  fight_ = Tweens::NewSequence();
  const std::pair<::Engine::Transform*, float> parts[] = {
      {buttonClose.Get(), sPosButtonClose},
      {containerLeagueInformations.Get(), sPosContainerLeagueInformations},
      {containerTeamFormation.Get(), sPosContainerTeamFormation},
      {buttonFight.Get(), sPosButtonFight}};
  for (const auto& [part, y] : parts)
    if (part)
      fight_.Insert(0, Tweens::LocalMoveY(part, y, out).SetEase(ease))
          .Insert(0, Tweens::Scale(part, HiddenScale, out).SetEase(ease));
  // Mirrors the choice in InPopup, with shorter fades (0.1 s and 0.2 s) that do not depend on
  // tweenTimeOut.
  if (FightsLeft()) {
    if (labelRemainingFights) {
      SetActive(labelRemainingFights, true);
      fight_.Insert(0, LabelAlphaTween(labelRemainingFights, 0, 0.1f).SetEase(Ease::InOutSine));
    }
  } else {
    for (const auto& label : {labelRemainingFightsTitle, labelRemainingFightsTimer})
      if (label) fight_.Insert(0, LabelAlphaTween(label, 0, 0.2f).SetEase(Ease::InOutSine));
    std::vector<SpriteRef> sprites = spritesRemainigFights;
    sprites.push_back(Ref(spriteButtonGamesLimitBg));
    for (const SpriteRef& sprite : sprites)
      if (sprite) fight_.Insert(0, SpriteAlphaTween(sprite, 0, 0.2f).SetEase(Ease::InOutSine));
  }
  if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Disable();
  if (MainMenuTweens* hub = MainMenuTweens::instance()) hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In);
  // The exit lasts its full time even when the template has none of its parts.
  fight_.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, out));
  const ::Engine::Handle<PVPMainViewPopupTweens> self(this);
  fight_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    auto* t = self.Get();
    // If the screen is gone by now, neither the top bar nor `callback` is touched from here.
    if (!t) return;
    SetActive(t->containerTeamFormation.Get(), false);
    SetActive(t->buttonFight.Get(), false);
    ToggleTopHud(EnumTopHudState::VisibleFull);
    if (Woven* woven = t->wovenBackgroundController.Get())
      woven->Hide(Woven::AnimationType::AlternatingRows, [callback] { callback.InvokeIfSet(); }, false);
    else
      callback.InvokeIfSet();
  });
}

// The pose is read at the moment of the call and becomes the rest pose, so a shake should start
// while the camera stands still.
void PVPMainViewPopupTweens::ShakeCamera(int shakeLevel) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Back to the pose the camera rests at: the UI camera stands back from the popups it draws.
  ShakeCameraThenRest(*cam, CameraShakeOfLevel(shakeLevel),
                      {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()})
      .SetUpdate(true);
}

// Runs at the end of an entrance. The flag reads true when the save has none, and it is cleared
// before anything is shown, so the explanation comes up on one visit only.
void PVPMainViewPopupTweens::SetTutorial() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (!save.GetBoolFromCore(PVPMainViewPopupController::FirstEntryPvpKey, true)) return;
  save.SetBoolFromCore(PVPMainViewPopupController::FirstEntryPvpKey, false);
  using M = UITutorialElementsManager;
  if (UITutorialElement* panel = M::Live(&M::containerLeagueInformations))
    panel->Activate(EnumIndicatorType::None, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false, true,
                    0);
  // The league panel stays highlighted until the mentor's callback deactivates it.
  if (MentorController* mentor = MentorController::instance())
    mentor->Show(VARNPopupManager::Localized("ID_TUTORIAL_PVP_EXPLAINED"),
                 "ID_TUTORIAL_PVP_EXPLAINED", EnumMentorSide::Right, EnumMentorVisibility::Partial,
                 EnumSpeechBubblePosition::Down, true, true,
                 [] { M::Deactivate(&M::containerLeagueInformations); });
}

}  // namespace Quenthal
