/*
 * Animates the overlay with tween sequences whose parts start together at time 0. Awake puts the
 * steps into their hidden start state; the StepN() methods list each step's captions, and
 * ShowCaptions and HideCaptions animate such a list. A show adds absYMoveOffset to the height it
 * finds, so steps 3 to 6 are first placed that much lower beside the fight's buttons. Sequences
 * end through Finish, where the idle loops or resets run before the caller's callback, and only
 * while the overlay lives. Endless loops are reached again only by their tag.
 */
#include "screens/tutorial/UITutorialInGameTweens.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/buttons/UIItemPressTween.h"
#include "balance/constants/UIConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/UITutorialInGameController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::GameObject;
using ::Engine::Handle;
using ::Engine::Sprite;
using ::Engine::Transform;
using ::Engine::Tweens;
using ::Engine::Vector3;

// An arrow grows from 0 to 0.95 on a show, then swings between 0.95 and 1.05. A hide shrinks it
// toward 0.6 while it fades, and the reset then puts it back to 0.
constexpr float kArrowShownScale = 0.95f;
constexpr float kArrowHiddenScale = 0.6f;
constexpr float kArrowLoopScale = 1.05f;
constexpr float kArrowLoopTime = 0.75f;
// The prompt's show ends at scale 1, so its loop swings between 1 and 1.1, 1.5 s each way.
constexpr float kTapLoopScale = 1.1f;
constexpr float kTapLoopTime = 1.5f;
// A glow first fades in to 1, then swings between 1 and 0.7; at 0.4 s each way a full pulse takes
// 0.8 s.
constexpr float kGlowLowAlpha = 0.7f;
constexpr float kGlowPulseTime = 0.4f;

// Takes null, so callers can pass the result of a handle's Get() without testing it.
void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// For handles to components such as arrows and labels: it switches the whole object that carries
// the component, not just the component.
template <class T>
void SetActive(const Handle<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

// The press effect of a button, where it has one.
void SetPressScale(GameObject* button, bool on) {
  if (!button) return;
  if (auto* press = button->GetComponent<UIItemPressTween>()) press->SetEnabled(on);
}

// Without an audio manager the sound is skipped and the animation goes on.
void PlaySound(const char* name) {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(name);
}

GameObject* Get(const Handle<GameObject>& handle) { return handle.Get(); }

}  // namespace

void UITutorialInGameTweens::Awake() { PrepareSteps(); }

// ---- the captions of each step ----

UITutorialInGameTweens::Captions UITutorialInGameTweens::Step1() const {
  // The values follow the order of Caption's fields: container, arrows, labels, risesOnHide. The
  // last one is true only here, so this caption leaves upward while the others sink.
  return {{containerStep1YourHPBar, {spriteStep1ArrowHPBar}, {labelStep1YourHPBar}, true},
          {containerStep1You, {spriteStep1ArrowYou}, {labelStep1You}}};
}
UITutorialInGameTweens::Captions UITutorialInGameTweens::Step2() const {
  return {{containerStep2EnemyHPBar, {spriteStep2ArrowHPBar}, {labelStep2EnemyHPBar}},
          {containerStep2Enemy, {spriteStep2ArrowEnemy}, {labelStep2Enemy}}};
}
UITutorialInGameTweens::Captions UITutorialInGameTweens::Step3() const {
  // Move and block share one container, so both arrows and both labels travel as a single caption.
  return {{containerStep3MoveControls,
           {spriteStep3ArrowLeft, spriteStep3ArrowRight},
           {labelStep3Move, labelStep3Block}}};
}
UITutorialInGameTweens::Captions UITutorialInGameTweens::Step4() const {
  return {{containerStep4JumpControls, {spriteStep4Arrow}, {labelStep4Jump}}};
}
UITutorialInGameTweens::Captions UITutorialInGameTweens::Step5() const {
  return {{containerStep5AttackControls, {spriteStep5Arrow}, {labelStep5Attack}}};
}
UITutorialInGameTweens::Captions UITutorialInGameTweens::Step6() const {
  return {{containerStep6Skill1, {spriteStep6ArrowSkill1}, {labelStep6Skill1}},
          {containerStep6Skill2, {spriteStep6ArrowSkill2}, {labelStep6Skill2}}};
}

// ---- resets ----

void UITutorialInGameTweens::ResetStep(GameObject* stepContainer, const Captions& captions, bool lowerContainers) {
  SetActive(stepContainer, false);
  // Arrows and labels are reset even where their container is null, because each handle is tested
  // on its own.
  for (const Caption& caption : captions) {
    GameObject* container = caption.container.Get();
    SetActive(container, false);
    // Used for steps 1 and 2, whose captions keep their place from the layout. At Awake a
    // container at y 100 drops to 85, and the 15 that ShowCaptions adds brings it back to 100.
    // Steps 3 to 6 pass false because their placement already subtracts the offset.
    if (container && lowerContainers) {
      Transform* t = container->GetTransform();
      Vector3 at = t->LocalPosition();
      at.y -= absYMoveOffset;
      t->SetLocalPosition(at);
    }
    for (const auto& arrow : caption.arrows) {
      if (Sprite* sprite = arrow.Get()) {
        sprite->GetGameObject()->SetActive(false);
        // Scale 0 and alpha 0 are the values the next show starts from, since its tweens name only
        // their targets. Labels get no scale here because only their alpha is animated.
        sprite->GetTransform()->SetLocalScale(Vector3::zero());
        sprite->SetColor(colorWhiteNoAlpha);
      }
    }
    for (const auto& label : caption.labels) {
      if (Label* text = label.Get()) {
        text->GetGameObject()->SetActive(false);
        text->SetColor(colorWhiteNoAlpha);
      }
    }
  }
}

void UITutorialInGameTweens::PrepareSteps() {
  PrepareStep1();
  PrepareStep2();
  PrepareStep3();
  PrepareStep4();
  PrepareStep5();
  PrepareStep6();
}
void UITutorialInGameTweens::PrepareStep1() { ResetStep(Get(containerStep1), Step1(), true); }
void UITutorialInGameTweens::PrepareStep2() { ResetStep(Get(containerStep2), Step2(), true); }
void UITutorialInGameTweens::PrepareStep3() { ResetStep(Get(containerStep3), Step3(), false); }
void UITutorialInGameTweens::PrepareStep4() { ResetStep(Get(containerStep4), Step4(), false); }
void UITutorialInGameTweens::PrepareStep5() { ResetStep(Get(containerStep5), Step5(), false); }
void UITutorialInGameTweens::PrepareStep6() { ResetStep(Get(containerStep6), Step6(), false); }

// ---- placements beside the fight's buttons ----

namespace {

using Element = EnumTutorialEntryStepReferencedUIElements;

// Puts the container on the anchor, then at the offset from the local
// position that gave (as a world position at depth z, or as a local one).
void PlaceBy(GameObject* container, Vector3 anchor, float dx, float dy, bool asWorld, float z) {
  if (!container) return;
  Transform* t = container->GetTransform();
  // Setting the world position and reading back the local one converts the anchor into the
  // parent's space.
  t->SetPosition(anchor);
  const Vector3 local = t->LocalPosition();
  // x and y are offsets from the anchor, but z replaces the depth instead of adding to it.
  const Vector3 placed{local.x + dx, local.y + dy, z};
  if (asWorld) t->SetPosition(placed);
  else t->SetLocalPosition(placed);
}

Vector3 MoveButtonsMiddle() {
  const GameManager* fight = GameManager::Instance();
  const GameObject* left = fight ? fight->T_MoveLeftButton.Get() : nullptr;
  const GameObject* right = fight ? fight->T_MoveRightButton.Get() : nullptr;
  // Without a fight, or with either button gone, no midpoint can be taken, so the registered
  // position of the move control stands in.
  if (!left || !right) return UITutorialInGameController::GetUIElementReferencedPosition(Element::ButtonMove);
  // With buttons at x 100 and x 300 the caption is anchored at x 200.
  return (left->GetTransform()->Position() + right->GetTransform()->Position()) * 0.5f;
}

}  // namespace

void UITutorialInGameTweens::SetReferencedPositionsStep3() {
  // With the default offset of 15 the caption starts 130 above the midpoint, and the show's rise
  // brings it to 145.
  PlaceBy(Get(containerStep3MoveControls), MoveButtonsMiddle(), 0, 145 - absYMoveOffset, false, 0);
}
void UITutorialInGameTweens::SetReferencedPositionsStep4() {
  // The offset is taken off the 71.1 in advance because ShowCaptions adds it again; a change to
  // the final height belongs in the 71.1 alone.
  PlaceBy(Get(containerStep4JumpControls),
          UITutorialInGameController::GetUIElementReferencedPosition(Element::ButtonJump), -83.6f,
          71.1f - absYMoveOffset, true, 50);
}
void UITutorialInGameTweens::SetReferencedPositionsStep5() {
  PlaceBy(Get(containerStep5AttackControls),
          UITutorialInGameController::GetUIElementReferencedPosition(Element::ButtonAttack), -91.6f,
          66.5f - absYMoveOffset, true, 50);
}
void UITutorialInGameTweens::SetReferencedPositionsStep6() {
  PlaceBy(Get(containerStep6Skill1), UITutorialInGameController::GetUIElementReferencedPosition(Element::ButtonSkill1),
          -87, 74 - absYMoveOffset, true, 50);
  // The second skill's own height offset is 0, so only the show's rise is subtracted here.
  PlaceBy(Get(containerStep6Skill2), UITutorialInGameController::GetUIElementReferencedPosition(Element::ButtonSkill2),
          -107.6f, -absYMoveOffset, true, 50);
}

// ---- shows and hides of the captions ----

void UITutorialInGameTweens::Finish(::Engine::Sequence sequence, Callback callback) {
  // The sequence can outlast the overlay, so the completion holds a handle and tests it. The
  // lambdas passed in by this class use self without a test of their own and depend on this one.
  Handle<UITutorialInGameTweens> self(this);
  sequence.OnComplete([self, callback = std::move(callback)] {
    // An empty std::function throws when called, hence the second test. Methods that wrap the
    // caller's callback in a lambda must repeat it, because the wrapper itself is never empty.
    if (self && callback) callback();
  });
}

void UITutorialInGameTweens::ShowCaptions(const std::vector<Handle<GameObject>>& steps, const Captions& captions,
                                          Callback callback) {
  // Both levels have to be on: ResetStep switched off the step container as well as each caption
  // inside it.
  for (const auto& step : steps) SetActive(step.Get(), true);
  for (const Caption& caption : captions) {
    SetActive(caption.container.Get(), true);
    for (const auto& arrow : caption.arrows) SetActive(arrow, true);
    for (const auto& label : caption.labels) SetActive(label, true);
  }
  ::Engine::Sequence sequence = Tweens::NewSequence();
  // Collects the arrows that exist now, as handles, since their loops start only after the
  // sequence has ended.
  std::vector<Handle<Sprite>> arrows;
  for (const Caption& caption : captions) {
    if (GameObject* container = caption.container.Get()) {
      Transform* t = container->GetTransform();
      // The target is worked out from the current height at the time of the call, so any placement
      // must be done before ShowCaptions runs.
      sequence.Insert(0, Tweens::LocalMoveY(t, t->LocalPosition().y + absYMoveOffset, UIConstants::tweenTimeIn)
                             .SetEase(UIConstants::tweenEaseIn));
    }
    for (const auto& arrow : caption.arrows) {
      Sprite* sprite = arrow.Get();
      if (!sprite) continue;
      arrows.push_back(arrow);
      // The fade uses the shorter out-time, so an arrow is fully opaque while it is still growing.
      sequence.Insert(0, SpriteAlphaTween(arrow, 1, UIConstants::tweenTimeOut).SetEase(Ease::InOutSine));
      sequence.Insert(0, Tweens::Scale(sprite->GetTransform(), kArrowShownScale, UIConstants::tweenTimeIn)
                             .SetEase(UIConstants::tweenEaseIn));
    }
    for (const auto& label : caption.labels)
      if (label) sequence.Insert(0, LabelAlphaTween(label, 1, UIConstants::tweenTimeIn).SetEase(Ease::InOutSine));
  }
  Handle<UITutorialInGameTweens> self(this);
  // The loops wait for the end because a loop swings from the scale it finds: started here that is
  // 0.95, started earlier it would be some smaller value.
  Finish(sequence, [self, arrows = std::move(arrows), callback = std::move(callback)] {
    for (const auto& arrow : arrows) self->LoopScaleArrow(arrow.Get());
    if (callback) callback();
  });
}

// The reset receives the overlay as an argument instead of capturing this, so it works on the
// object that Finish has just found alive. Unlike the callback it must not be empty, as it is
// called untested.
void UITutorialInGameTweens::HideCaptions(const Captions& captions, std::function<void(UITutorialInGameTweens&)> reset,
                                          Callback callback) {
  ::Engine::Sequence sequence = Tweens::NewSequence();
  for (const Caption& caption : captions) {
    if (GameObject* container = caption.container.Get()) {
      Transform* t = container->GetTransform();
      // With an offset of 15 a caption moves by -15, or by +15 when risesOnHide is set.
      const float by = caption.risesOnHide ? absYMoveOffset : -absYMoveOffset;
      sequence.Insert(0, Tweens::LocalMoveY(t, t->LocalPosition().y + by, UIConstants::tweenTimeOut)
                             .SetEase(UIConstants::tweenEaseOut));
    }
    for (const auto& arrow : caption.arrows) {
      Sprite* sprite = arrow.Get();
      if (!sprite) continue;
      sequence.Insert(0, SpriteAlphaTween(arrow, 0, UIConstants::tweenTimeOut).SetEase(Ease::InOutSine));
      // Stopping at 0.6 is enough, because alpha reaches 0 at the same moment; the reset sets the
      // scale to 0 unseen.
      sequence.Insert(0, Tweens::Scale(sprite->GetTransform(), kArrowHiddenScale, UIConstants::tweenTimeOut)
                             .SetEase(UIConstants::tweenEaseOut));
    }
    for (const auto& label : caption.labels)
      if (label) sequence.Insert(0, LabelAlphaTween(label, 0, UIConstants::tweenTimeOut).SetEase(Ease::InOutSine));
  }
  Handle<UITutorialInGameTweens> self(this);
  Finish(sequence, [self, reset = std::move(reset), callback = std::move(callback)] {
    // The reset comes before the callback: if the callback shows the same step again, a later
    // reset would switch it off.
    reset(*self);
    if (callback) callback();
  });
}

void UITutorialInGameTweens::ShowStep1(Callback callback) {
  ShowCaptions({containerStep1}, Step1(), std::move(callback));
}
void UITutorialInGameTweens::HideStep1(Callback callback) {
  HideCaptions(Step1(), [](UITutorialInGameTweens& t) { t.PrepareStep1(); }, std::move(callback));
}
void UITutorialInGameTweens::ShowStep2(Callback callback) {
  ShowCaptions({containerStep2}, Step2(), std::move(callback));
}
void UITutorialInGameTweens::HideStep2(Callback callback) {
  HideCaptions(Step2(), [](UITutorialInGameTweens& t) { t.PrepareStep2(); }, std::move(callback));
}

void UITutorialInGameTweens::ShowStep3(Callback callback) {
  // Steps 3, 4 and 5 appear as one screen, so their captions are joined into one list and a single
  // sequence and callback cover them all.
  Captions captions = Step3();
  // The range-for keeps the vector returned by Step4() alive for the whole loop, so its captions
  // can be moved out.
  for (Caption& caption : Step4()) captions.push_back(std::move(caption));
  for (Caption& caption : Step5()) captions.push_back(std::move(caption));
  // Shown first: a placement reads the world position of an active tree.
  for (const auto& step : {containerStep3, containerStep4, containerStep5}) SetActive(step.Get(), true);
  // The placements come after the activation above and before ShowCaptions, which reads the
  // heights set here.
  SetReferencedPositionsStep3();
  SetReferencedPositionsStep4();
  SetReferencedPositionsStep5();
  ShowCaptions({containerStep3, containerStep4, containerStep5}, captions, std::move(callback));
}

void UITutorialInGameTweens::HideStep3(Callback callback) {
  // The glows fade outside the caption sequence but over the same out-time. Without a fight the
  // captions still hide and the callback still runs.
  if (const GameManager* fight = GameManager::Instance()) {
    HideButtonGlow(fight->spriteInGameGlowMoveLeft.Get());
    HideButtonGlow(fight->spriteInGameGlowMoveRight.Get());
    HideButtonGlow(fight->spriteInGameGlowJump.Get());
    HideButtonGlow(fight->spriteInGameGlowAttack.Get());
  }
  Captions captions = Step3();
  for (Caption& caption : Step4()) captions.push_back(std::move(caption));
  for (Caption& caption : Step5()) captions.push_back(std::move(caption));
  HideCaptions(
      captions,
      [](UITutorialInGameTweens& t) {
        t.PrepareStep3();
        t.PrepareStep4();
        t.PrepareStep5();
      },
      std::move(callback));
}

void UITutorialInGameTweens::ShowStep6(Callback callback) {
  SetActive(containerStep6.Get(), true);
  // Same order as in ShowStep3: activate, place, then show.
  SetReferencedPositionsStep6();
  ShowCaptions({containerStep6}, Step6(), std::move(callback));
}

void UITutorialInGameTweens::HideStep6(Callback callback) {
  // Hiding the first glow already stops the pulse of both; the second call is still needed to fade
  // its own sprite.
  if (const GameManager* fight = GameManager::Instance()) {
    HideButtonGlow(fight->spriteInGameGlowSkill1.Get());
    HideButtonGlow(fight->spriteInGameGlowSkill2.Get());
  }
  HideCaptions(Step6(), [](UITutorialInGameTweens& t) { t.PrepareStep6(); }, std::move(callback));
}

// ---- the dimmer and the tap prompt ----

void UITutorialInGameTweens::ShowBackgroundOverlay(Callback callback) {
  // A hide still running would pull the alpha the other way. The new fade starts from the alpha
  // reached so far: stopped at 0.4, it goes from there to overlayAlphaValue over the full time.
  Tweens::Kill(HideBackgroundOverlayTag);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.SetId(ShowBackgroundOverlayTag);
  // SpriteAlphaTween gets a Sprite handle, so one is built from the SlicedSprite's pointer. Only
  // the alpha changes; neither the show nor the hide switches the dimmer's object on or off.
  sequence.Append(SpriteAlphaTween(Handle<Sprite>(spriteBackgroundOverlay.Get()), overlayAlphaValue,
                                   UIConstants::tweenTimeOut)
                      .SetEase(Ease::InOutSine));
  Finish(sequence, std::move(callback));
}

void UITutorialInGameTweens::HideBackgroundOverlay(Callback callback) {
  Tweens::Kill(ShowBackgroundOverlayTag);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.SetId(HideBackgroundOverlayTag);
  sequence.Append(SpriteAlphaTween(Handle<Sprite>(spriteBackgroundOverlay.Get()), 0, UIConstants::tweenTimeOut)
                      .SetEase(Ease::InOutSine));
  Finish(sequence, std::move(callback));
}

void UITutorialInGameTweens::ShowTapToContinue(Callback callback) {
  // Otherwise a running hide would move the label toward TapToContinueHiddenY while this show
  // moves it toward TapToContinueShownY.
  Tweens::Kill(HideTapToContinueTag);
  SetActive(containerTapToContinue.Get(), true);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.SetId(ShowTapToContinueTag);
  // Appended while the sequence is empty, so the sound plays at time 0 together with the inserted
  // tweens.
  sequence.AppendCallback([] { PlaySound(SoundEffects::Notification); });
  if (GameObject* label = labelTapToContinue.Get()) {
    Transform* t = label->GetTransform();
    sequence.Insert(0, Tweens::LocalMoveY(t, TapToContinueShownY, UIConstants::tweenTimeIn).SetEase(Ease::OutBack));
    sequence.Insert(0, Tweens::Scale(t, 1, UIConstants::tweenTimeIn).SetEase(Ease::OutBack));
  }
  Handle<UITutorialInGameTweens> self(this);
  Finish(sequence, [self, callback = std::move(callback)] {
    // Started only now, when the label has settled at scale 1, so that the loop swings from 1.
    self->LoopScaleLabelTapToContinue();
    if (callback) callback();
  });
}

void UITutorialInGameTweens::HideTapToContinue(Callback callback) {
  Tweens::Kill(ShowTapToContinueTag);
  // The loop never ends by itself and would keep working against the tween back to scale 1 below.
  Tweens::Kill(LoopScaleLabelTapToOpenTag);
  // The screen being left stops its arrows with the prompt.
  Tweens::Kill(LoopScaleArrowTag);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.SetId(HideTapToContinueTag);
  if (GameObject* label = labelTapToContinue.Get()) {
    Transform* t = label->GetTransform();
    sequence.Insert(0, Tweens::LocalMoveY(t, TapToContinueHiddenY, UIConstants::tweenTimeOut).SetEase(Ease::OutQuad));
    sequence.Insert(0, Tweens::Scale(t, 1, UIConstants::tweenTimeOut).SetEase(Ease::OutQuad));
  } else {
    // Without a label the interval keeps the sequence at the out-time, so the callback comes no
    // earlier than usual.
    sequence.AppendInterval(UIConstants::tweenTimeOut);
  }
  Handle<UITutorialInGameTweens> self(this);
  Finish(sequence, [self, callback = std::move(callback)] {
    // The container stays on until the label has finished moving; switching it off sooner would
    // cut the hide short.
    SetActive(self->containerTapToContinue.Get(), false);
    if (callback) callback();
  });
}

// ---- idle loops ----

void UITutorialInGameTweens::LoopScaleArrow(Sprite* arrow) {
  if (!arrow) return;
  // Loop count -1 repeats without end. All arrows share one tag, so a single kill stops every one
  // of them.
  Tweens::Scale(arrow->GetTransform(), kArrowLoopScale, kArrowLoopTime)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetId(LoopScaleArrowTag);
}

void UITutorialInGameTweens::LoopScaleLabelTapToContinue() {
  GameObject* label = labelTapToContinue.Get();
  if (!label) return;
  Tweens::Scale(label->GetTransform(), kTapLoopScale, kTapLoopTime)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetId(LoopScaleLabelTapToOpenTag);
}

// ---- the fight's controls ----

void UITutorialInGameTweens::PrepareInGameUI() {
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  // The two methods that show controls switch on only the groups inside this container, not the
  // container itself.
  SetActive(fight->InputContainer.Get(), true);
  SetActive(fight->InputMovementContainer.Get(), false);
  SetActive(fight->InputJumpContainer.Get(), false);
  SetActive(fight->InputAttackContainer.Get(), false);
  SetActive(fight->InputSkillsContainer.Get(), false);
}

void UITutorialInGameTweens::PopInButtons(const std::vector<GameObject*>& buttons,
                                          const std::vector<GameObject*>& pressScale,
                                          const std::vector<Sprite*>& glows, Callback callback) {
  // The press effect stays off while the pop-in is animating the button's scale, and comes back in
  // the completion below.
  for (GameObject* button : pressScale) SetPressScale(button, false);
  for (Sprite* glow : glows)
    if (glow) glow->SetColor(colorWhiteNoAlpha);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.AppendCallback([] { PlaySound(SoundEffects::Whoosh_v5); });
  // The lists hold raw pointers, but the completion runs later, when a button or glow may be gone;
  // handles can be tested then.
  std::vector<Handle<GameObject>> pressed(pressScale.begin(), pressScale.end());
  std::vector<Handle<Sprite>> glowing(glows.begin(), glows.end());
  for (GameObject* button : buttons) {
    if (!button) continue;
    // Set at once, not by the sequence, so a button whose group was just switched on doesn't
    // appear at full size first.
    button->GetTransform()->SetLocalScale(Vector3::zero());
    sequence.Insert(0, Tweens::Scale(button->GetTransform(), 1, UIConstants::tweenTimeIn).SetEase(Ease::OutBack));
  }
  if (buttons.empty()) sequence.AppendInterval(UIConstants::tweenTimeIn);
  Handle<UITutorialInGameTweens> self(this);
  Finish(sequence, [self, pressed = std::move(pressed), glowing = std::move(glowing), callback = std::move(callback)] {
    // Glows start after the pop-in, from the zero alpha set above, so none shows around a button
    // that is still growing.
    for (const auto& glow : glowing) self->ShowButtonGlow(glow.Get());
    for (const auto& button : pressed) SetPressScale(button.Get(), true);
    if (callback) callback();
  });
}

void UITutorialInGameTweens::ShowInGameUIBasicControls(Callback callback) {
  GameManager* fight = GameManager::Instance();
  if (!fight) {
    // With no fight there is nothing to animate, yet the callback runs, here before the method
    // returns, so a caller waiting for it can go on.
    if (callback) callback();
    return;
  }
  // The groups must be on before the pop-in, as a button inside an inactive parent stays invisible
  // whatever its scale.
  SetActive(fight->InputMovementContainer.Get(), true);
  SetActive(fight->InputJumpContainer.Get(), true);
  SetActive(fight->InputAttackContainer.Get(), true);
  // All four buttons pop in and glow, but only jump and attack are listed for the press effect;
  // the move buttons' effect is left untouched.
  PopInButtons({fight->T_MoveLeftButton.Get(), fight->T_MoveRightButton.Get(), fight->T_JumpButton.Get(),
                fight->T_AttackButton.Get()},
               {fight->T_JumpButton.Get(), fight->T_AttackButton.Get()},
               {fight->spriteInGameGlowMoveLeft.Get(), fight->spriteInGameGlowMoveRight.Get(),
                fight->spriteInGameGlowJump.Get(), fight->spriteInGameGlowAttack.Get()},
               std::move(callback));
}

void UITutorialInGameTweens::ShowInGameUISkills(Callback callback) {
  GameManager* fight = GameManager::Instance();
  if (!fight) {
    if (callback) callback();
    return;
  }
  SetActive(fight->InputSkillsContainer.Get(), true);
  PopInButtons({fight->T_Skill1Button.Get(), fight->T_Skill2Button.Get()},
               {fight->T_Skill1Button.Get(), fight->T_Skill2Button.Get()},
               {fight->spriteInGameGlowSkill1.Get(), fight->spriteInGameGlowSkill2.Get()}, std::move(callback));
}

void UITutorialInGameTweens::ShowButtonGlow(Sprite* glow) {
  if (!glow) return;
  glow->GetGameObject()->SetActive(true);
  Handle<Sprite> sprite(glow);
  SpriteAlphaTween(sprite, 1, UIConstants::tweenTimeIn)
      .SetEase(Ease::InOutSine)
      .SetId(SpriteGlowTag)
      .OnComplete([sprite] {
        // The sprite may be destroyed during the fade-in, so the handle is tested again before the
        // pulse starts.
        if (!sprite) return;
        // The pulse carries the same tag as the fade-in, so HideButtonGlow stops whichever of the
        // two is running.
        SpriteAlphaTween(sprite, kGlowLowAlpha, kGlowPulseTime)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, ::Engine::LoopType::Yoyo)
            .SetId(SpriteGlowTag);
      });
}

void UITutorialInGameTweens::HideButtonGlow(Sprite* glow) {
  // Every glow's show and pulse stop; the fade-outs are untagged, so the
  // glows hidden just before keep fading.
  Tweens::Kill(SpriteGlowTag);
  // Tested after the kill, so even a null glow stops the pulses of the others.
  if (!glow) return;
  Handle<Sprite> sprite(glow);
  // The object is switched off only once alpha has reached 0, or the glow would vanish without its
  // fade.
  SpriteAlphaTween(sprite, 0, UIConstants::tweenTimeOut).SetEase(Ease::InOutSine).OnComplete([sprite] {
    if (sprite) sprite->GetGameObject()->SetActive(false);
  });
}

}  // namespace Quenthal
