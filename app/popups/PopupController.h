#pragma once
// The component on the root of every popup template: the dimming overlay and
// its fade, the entrance and exit of the content (a move and scale, or a
// cascade of elements one after another), the popup's sound, the generic
// title/body/buttons of the simple text popups, and the three actions the
// popup manager's presenting step hands to Show (on-shown, on-hidden,
// while-hide).
//
// Rules it keeps:
//   - Show does nothing while animating or visible; Hide does nothing while
//     animating or not visible unless forced.
//   - The entrance ends when the overlay fade ends (at once without an
//     overlay); every tween runs on unscaled time, so popups play while the
//     game is paused.
//   - A forced hide during the entrance cancels that entrance for good: the
//     on-shown action never runs after the exit began.
//   - A tap on the overlay acts as the back key, except while animating.
//   - Locks it holds (its request's, handed over at the entrance end, and
//     those held until it has hidden) and the back actions registered for
//     it go with it: given back and removed when it is destroyed at any
//     moment, and its back actions also when its exit ends.
//   - Its caller's hide callback runs once: at the exit end, or when it is
//     destroyed on its own before that. Destroyed with its parent or by a
//     clear, it runs none. What an ended exit's callbacks hold is let go.
// Feature screens put their own controller beside it; none derives from it.

#include <string>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupAnimationEnums.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class PopupController : public Engine::Behaviour {
 public:
  using Action = Engine::Delegate<void()>;
  using Label = Orvandel::Localization::LocalizedTextMesh;

  // ---- Set by the template's builder -------------------------------------------
  Engine::Handle<Engine::Sprite> Overlay;
  Engine::Handle<Engine::GameObject> Content;
  EnumPopup Type = EnumPopup::Count;
  bool ignoreDefaultBackQueue = false;
  float OverlayShowAlpha = 0.65f;
  bool ForceTweenBackgroundAlpha = false;
  bool DestroyOnHide = false;
  float DepthRequired = 5;
  bool IsShowFinished = false;
  bool IsWhileHiding = false;
  Engine::Handle<Engine::GameObject> CloseButton;
  Engine::Handle<Label> Title;
  Engine::Handle<Label> Body;
  Engine::Handle<Label> AdditionalLabel;
  bool AddDefaultOverlayClick = true;
  EnumEnterAnimation EnterAnimation = EnumEnterAnimation::ScaleUp;
  EnumExitAnimation ExitAnimation = EnumExitAnimation::ScaleDown;
  float SlideUpAndDown_Value = 550;
  float SlideLeftRight_Value = 1200;
  std::vector<Engine::Handle<Engine::GameObject>> CascadeElements;
  // Resting local positions, taken when the popup first runs (or first shows).
  std::vector<Engine::Vector3> CascadeElements_DestinationPositions;
  std::vector<Engine::Handle<Engine::UIItem>> buttons;
  // Buttons (by index) whose click also closes the popup, after the action
  // wired to them: the text popups' buttons and every close button.
  std::vector<bool> closingButtons;

  // Run by the popup manager right after it pushed this popup's back action.
  Action AfterAddBackButtonAction;
  // The back action the popup manager pushed for this popup (empty when none),
  // so a close by button removes this one and no other.
  Action standardBackAction;
  Engine::Event<> onShowEvents;
  Engine::Event<> onHideEvents;

  // ---- Showing and hiding ---------------------------------------------------------
  // The easing is accepted for the callers' sake; every entrance eases out-back.
  void Show(Action callback, Action hideCallback, Action whileHideCallback,
            Engine::Ease easing = Engine::Ease::OutBack);
  // Times above 0.11 s become the standard exit time.
  void Hide(Action callback, bool useWhileHide, Engine::Ease easing, float time, bool isForced);
  // The close button: while-hide action run, standard time, not forced.
  void HideClick();
  void HideClickInstant();
  void HideClickInstantForced();

  bool IsVisible() const { return isVisible_; }
  // true shows with no callbacks, false hides as HideClick does.
  void SetIsVisible(bool visible);
  bool IsWhileAnimation() const { return isWhileAnimation_; }

  void SubscribeToOnShow(Action callback) { onShowEvents.Add(std::move(callback)); }
  void SubscribeToOnHide(Action callback) { onHideEvents.Add(std::move(callback)); }
  // One hide step however often a kept popup is set up again: an equal
  // step already subscribed is replaced.
  void SubscribeToOnHideOnce(const Action& callback) {
    onHideEvents.Remove(callback);
    onHideEvents.Add(callback);
  }
  void ClearOnHide() { onHideEvents.Clear(); }

  // ---- Locks and back actions it holds -----------------------------------------------
  // Its request's levels, kept from the entrance end for the feature's
  // entry animation to give back.
  void HoldEntranceLocks(std::vector<Engine::LockToken> locks);
  void ReleaseEntranceLocks();
  // Held until the popup has hidden; its on-hidden action gives them back.
  void HoldUntilHidden(Engine::LockToken lock);
  void ReleaseUntilHidden();
  // The caller's hide callback of the request this popup presents, made
  // at-most-once: its on-hidden action runs it at the exit end; a popup
  // destroyed on its own before then runs it as it goes, so a caller
  // waiting for the hide hears of it. A clear of the popups drops it.
  void OweHiddenAnswer(Action answer) { hiddenAnswer_ = std::move(answer); }
  void DropHiddenAnswer() { hiddenAnswer_ = {}; }
  // Pushes a back action of this popup's own (a feature screen's), which
  // leaves the back-action stack when the popup's exit ends or it goes.
  void AddBackAction(Action action);
  // AddBackAction on `popup`; without one, straight on the back-action stack.
  static void AddBackActionOf(PopupController* popup, Action action);

  // ---- Generic text popups -----------------------------------------------------------
  // Shows title and body as given (no key lookup); wires the actions, or
  // without any hides the first button.
  void SetGenericPopup(const std::string& title, const std::string& body, const std::vector<Action>* actions);
  void SetButtonActions(const std::vector<Action>& actions);
  void RemoveButtonsactions();
  const std::vector<Action>& ButtonsActions() const { return buttonsActions_; }
  // Runs stored action i for the text "i"; anything else does nothing.
  virtual void GenericButtonClick(const std::string& number);

  // Makes the overlay a button running `action` (by default the back key).
  void CreateOverlayClick(Action action);
  void TweenBackgroundAlpha(float alpha, float fullTime, Action onComplete);
  void alphaValueTo(float value);
  Engine::UIHitArea* overlayBoxCollider();
  void Destroy();
  virtual void OnShowComplete() {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // What the first run does; Show runs it too when it comes first (a popup
  // is shown in the frame it is created, before its Start).
  void EnsureStarted();
  void CompleteEntrance();
  void CompleteExit();
  void KillTweens();
  void StartEntranceMoves(float t);
  void StartExitMoves(float time);
  void PlayShowSound();
  // Keeps each closing button's close after any action wired to it.
  void AttachCloseHandlers();
  Engine::Transform* ContentTransform() const;
  // Takes this popup's back actions off the back-action stack.
  void RemoveBackActions();

  bool started_ = false;
  bool isWhileAnimation_ = false;
  bool isVisible_ = false;
  bool entering_ = false;
  std::vector<Action> buttonsActions_;
  std::vector<Engine::Handle<Engine::UIItem>> wiredButtons_;
  Action showCallback_;
  Action hideCallbackFromShow_;
  Action whileHideCallbackFromShow_;
  Action hideCallback_;
  Engine::Handle<Engine::UIHitArea> overlayBoxCollider_;
  Engine::Handle<Engine::UIItem> overlayButton_;
  Action overlayAction_;
  std::vector<Action> closeHandlers_;
  std::vector<Engine::LockToken> entranceLocks_;
  // Set once this showing's entry animation gave its levels back.
  bool entranceLocksReleased_ = false;
  std::vector<Engine::LockToken> untilHiddenLocks_;
  std::vector<Action> ownBackActions_;
  Action hiddenAnswer_;
  // Each fade carries its own number: a fade's end only counts while it is
  // still the popup's latest one.
  uint64_t fadeSerial_ = 0;
};

}  // namespace Quenthal
