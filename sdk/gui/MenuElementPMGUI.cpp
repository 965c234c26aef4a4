/*
 * Runs a window's opening and closing as a small state machine, in which the window's own
 * animation and those of its child elements run one after another or together. Open and Close
 * start the players, finish handlers carry the change on, and the last one to end settles the
 * state, gives back the touch block and tells the menu manager. The handlers consult two flags,
 * one for the window and one for its children, to see whether the other side is still running.
 */
#include "sdk/gui/MenuElementPMGUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "sdk/gui/BoundsObjectPMGUI.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/GameObjectAnimationPMGUI.h"
#include "sdk/gui/MenuManagerPMGUI.h"
#include "sdk/gui/UtilPMGUI.h"

namespace PM {

using Handler = Engine::Delegate<void(GameObjectAnimationPMGUI*)>;

bool MenuElementPMGUI::IsAnimationPlayable() const { return gameObjectAnimation && gameObjectAnimation->IsDefined(); }

void MenuElementPMGUI::Awake() {
  if (!gameObjectAnimation) gameObjectAnimation = GetComponent<GameObjectAnimationPMGUI>();
  if (!boundsObject) boundsObject = GetComponent<BoundsObjectPMGUI>();
}

bool MenuWindowPMGUI::IsAnimationMovementDefined() const {
  return IsAnimationPlayable() && gameObjectAnimation->IsTypeDefined(AnimationType::Move);
}

// The order matters. The base class finds the player that SetupAnimation needs, SetDepth fixes the
// z that ResetPlacementEnabled keeps, and SetupAnimation then reads the resulting local z.
void MenuWindowPMGUI::Awake() {
  MenuElementPMGUI::Awake();
  SetDepth();
  ResetPlacementEnabled();
  SetupAnimation();
  InitChildElements();
  // Without a camera the screen has no size in the world: the box stays.
  auto* box = GetComponent<Engine::BoxCollider>();
  if (const Engine::Camera* cam = PlacementManagerPMGUI::Instance().Cam(); box && cam) {
    // The orthographic size is half the view's height, so a size of 5 gives a box 10 units high.
    // ResetPlacementDisabled later measures the window by this box.
    box->SetSize({UtilPMGUI::ScreenWorldWidth(cam), 2 * cam->OrthographicSize()});
  }
  Engine::SceneManager::SceneLoaded().Add(Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)>::Bind(
      this, &MenuWindowPMGUI::SceneLoaded));
}

// The window goes off screen before it registers, because registering opens a default window at
// once; in the reverse order that window would be hidden again.
void MenuWindowPMGUI::Start() {
  SetDisabledPlacement();
  MenuManagerPMGUI::Instance().RegisterElement(this);
}

// A deactivated window's player stops without a word: its block would
// never be given back.
void MenuWindowPMGUI::OnDisable() { SetAnimationTouchDetectionState(true); }

void MenuWindowPMGUI::OnDestroy() {
  Engine::SceneManager::SceneLoaded().Remove(Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)>::Bind(
      this, &MenuWindowPMGUI::SceneLoaded));
  // Existing is asked rather than Instance, so that destroying a window does not make a new
  // manager.
  if (MenuManagerPMGUI* manager = MenuManagerPMGUI::Existing()) manager->RemoveElement(this);
}

// Runs Open again for a window that is open when a scene loads, so it is placed or animated anew
// and its open events are raised again. A window still opening or closing is left to its handlers.
void MenuWindowPMGUI::SceneLoaded(Engine::Scene*, Engine::LoadSceneMode) {
  if (state_ == MenuState::Open) Open();
}

void MenuWindowPMGUI::SetDepth() {
  Engine::Vector3 p = GetTransform()->Position();
  p.z = guiZPosition;
  GetTransform()->SetPosition(p);
}

void MenuWindowPMGUI::ResetPlacementEnabled() {
  const Engine::Camera* cam = PlacementManagerPMGUI::Instance().Cam();
  if (!cam) return;
  const Engine::Vector3 eye = cam->GetTransform()->Position();
  Engine::Vector3 p = GetTransform()->Position();
  GetTransform()->SetPosition({eye.x, eye.y, p.z});
}

void MenuWindowPMGUI::ResetPlacementDisabled() {
  const auto* box = GetComponent<Engine::BoxCollider>();
  Engine::Bounds bounds;
  if (box) {
    const Engine::Rect r = box->Bounds();
    // Half sizes are passed here: a box 8 wide and 10 high gives 4 and 5, with no thickness in z.
    // Without a box the bounds keep their defaults.
    bounds = {{r.center().x, r.center().y, box->Depth()}, {r.width / 2, r.height / 2, 0}};
  }
  const WindowPlacementData& d = defaultPlacementData;
  GetTransform()->SetLocalPosition(PlacementManagerPMGUI::Instance().GetScreenEdgePosition(
      d.defaultOffscreenPosition, GetTransform(), GetTransform()->LocalPosition(), bounds, d.defaultOffscreenMargin,
      d.useLocalPosition, false));
}

void MenuWindowPMGUI::SetupAnimation() {
  if (!IsAnimationPlayable()) return;
  gameObjectAnimation->InitStartValues();
  AnimationDataPMGUI* move = gameObjectAnimation->GetDataOfType(AnimationType::Move);
  // A move to a local position must end at the window's own depth, so its target z is replaced.
  // With compensation the camera's local z is taken off: a window at 5 and a camera at -10 give
  // 15.
  if (move && move->positionToType == PositionType::LocalPosition) {
    float z = GetTransform()->LocalPosition().z;
    if (move->compensateLocalPosition) {
      if (const Engine::Camera* cam = PlacementManagerPMGUI::Instance().Cam()) {
        z -= cam->GetTransform()->LocalPosition().z;
      }
    }
    move->positionTo.z = z;
  }
}

void MenuWindowPMGUI::InitChildElements() {
  childElements.clear();
  canAnimateChildren_ = false;
  for (MenuElementPMGUI* element : GetGameObject()->GetComponentsInChildren<MenuElementPMGUI>(true)) {
    if (element == this) continue;
    childElements.emplace_back(element);
    canAnimateChildren_ = canAnimateChildren_ || element->IsAnimationPlayable();
  }
}

// A window with a move waits at the move's start, since opening plays on from there; others are
// put outside their screen edge.
void MenuWindowPMGUI::SetDisabledPlacement() {
  if (IsAnimationMovementDefined()) gameObjectAnimation->Rewind();
  else ResetPlacementDisabled();
}

// False takes the touch block and true gives it back. The release does not look at isLockingMenu,
// so a block already held is returned even if that setting has changed meanwhile.
void MenuWindowPMGUI::SetAnimationTouchDetectionState(bool enabled) {
  if (enabled) {
    touchBlock_.Release();
    return;
  }
  if (!isLockingMenu || touchBlock_.IsHeld()) return;
  if (DragObserverPMGUI* observer = DragObserverPMGUI::Instance()) {
    touchBlock_ = observer->BlockTouchesFor("menu " + GetGameObject()->Name());
  }
}

void MenuWindowPMGUI::BeginAnimating() {
  isAnimating_ = true;
  SetAnimationTouchDetectionState(false);
}

// The block is released and the state settled before the manager is told, so a listener that
// closes the window at once finds no animation to interrupt.
void MenuWindowPMGUI::OpenAnimationFinished() {
  SetAnimationTouchDetectionState(true);
  isAnimating_ = false;
  state_ = MenuState::Open;
  MenuManagerPMGUI::Instance().OnMenuOpened(this);
}

void MenuWindowPMGUI::Open() {
  if (!IsAnimationPlayable() && !canAnimateChildren_) {
    OpenImmediate();
    return;
  }
  // Without a move nothing would bring the window in from its offscreen place, so it is centred
  // first.
  if (!IsAnimationMovementDefined()) ResetPlacementEnabled();
  // This must come before the new state is set: it reads state_ to report an interrupted change,
  // and an interrupted closing would otherwise be announced as opened.
  StopCurrentAnimation();
  state_ = MenuState::Opening;
  MenuManagerPMGUI::Instance().OnMenuOpen(this);
  if (IsAnimationPlayable()) {
    BeginAnimating();
    isAnimatingMain_ = true;
    gameObjectAnimation->AnimationFinished.Add(Handler::Bind(this, &MenuWindowPMGUI::MainOpeningFinished));
    gameObjectAnimation->Play();
  }
  if (!canAnimateChildren_) return;
  if (!Sequential()) {
    if (!isAnimatingMain_) BeginAnimating();
    ChildrenAnimationsFinished.Add(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenOpeningFinished));
    PlayChildrenAnimations(false);
    return;
  }
  // Children that play after the window are rewound now, so that they do not show their finished
  // look while it animates.
  RewindChildrenAnimation(false);
  // Without an own animation nothing would play the children after it:
  // they play now.
  if (!IsAnimationPlayable()) {
    BeginAnimating();
    ChildrenAnimationsFinished.Add(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenOpeningFinished));
    PlayChildrenAnimations(false);
  }
}

// Removes itself first, because closing plays the same player in reverse and would otherwise end
// up here too. In the sequential modes the children start now; in the others the window waits if
// children still run, and whichever side finishes last completes the opening.
void MenuWindowPMGUI::MainOpeningFinished(GameObjectAnimationPMGUI* player) {
  player->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::MainOpeningFinished));
  isAnimatingMain_ = false;
  if (canAnimateChildren_) {
    if (Sequential()) {
      ChildrenAnimationsFinished.Add(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenOpeningFinished));
      PlayChildrenAnimations(false);
      return;
    }
    if (isAnimatingChildren_) return;
  }
  OpenAnimationFinished();
}

void MenuWindowPMGUI::ChildrenOpeningFinished() {
  ChildrenAnimationsFinished.Remove(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenOpeningFinished));
  isAnimatingChildren_ = false;
  Engine::Debug::Log("Menu " + GetGameObject()->Name() + ": children opened");
  if (isAnimatingMain_) return;
  OpenAnimationFinished();
}

void MenuWindowPMGUI::OpenImmediate() {
  state_ = MenuState::Opening;
  MenuManagerPMGUI::Instance().OnMenuOpen(this);
  if (IsAnimationMovementDefined()) gameObjectAnimation->SetLastFrame();
  else ResetPlacementEnabled();
  state_ = MenuState::Open;
  MenuManagerPMGUI::Instance().OnMenuOpened(this);
}

void MenuWindowPMGUI::Close() {
  if (!IsAnimationPlayable() && !canAnimateChildren_) {
    CloseImmediate();
    return;
  }
  StopCurrentAnimation();
  state_ = MenuState::Closing;
  MenuManagerPMGUI::Instance().OnMenuClose(this);
  const bool childrenClose = canAnimateChildren_ && (animationMode == MenuAnimationMode::ChildrenSequential ||
                                                     animationMode == MenuAnimationMode::ChildrenSimultaneous);
  if (childrenClose) {
    BeginAnimating();
    isAnimatingChildren_ = true;
    ChildrenAnimationsFinished.Add(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenClosingFinished));
    PlayChildrenAnimations(true);
    if (animationMode == MenuAnimationMode::ChildrenSequential) return;
  }
  if (IsAnimationPlayable()) {
    if (!isAnimatingChildren_) BeginAnimating();
    isAnimatingMain_ = true;
    gameObjectAnimation->AnimationFinished.Add(Handler::Bind(this, &MenuWindowPMGUI::MainClosingFinished));
    gameObjectAnimation->PlayReverse();
  } else if (!isAnimatingChildren_) {
    // Children that do not close and no own animation: nothing is left to
    // wait for.
    CloseFinished();
  }
}

void MenuWindowPMGUI::ChildrenClosingFinished() {
  ChildrenAnimationsFinished.Remove(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenClosingFinished));
  isAnimatingChildren_ = false;
  if (animationMode == MenuAnimationMode::ChildrenSequential) {
    if (IsAnimationPlayable()) {
      isAnimatingMain_ = true;
      gameObjectAnimation->AnimationFinished.Add(Handler::Bind(this, &MenuWindowPMGUI::MainClosingFinished));
      gameObjectAnimation->PlayReverse();
      return;
    }
    CloseImmediate();
    CloseFinished();
    return;
  }
  if (isAnimatingMain_) return;
  CloseFinished();
}

void MenuWindowPMGUI::MainClosingFinished(GameObjectAnimationPMGUI* player) {
  player->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::MainClosingFinished));
  isAnimatingMain_ = false;
  if (!isAnimatingChildren_) CloseFinished();
}

// Without a move the window is still on screen here and has to be put outside its edge; with one,
// the reversed play has taken it out.
void MenuWindowPMGUI::CloseFinished() {
  if (!IsAnimationMovementDefined()) ResetPlacementDisabled();
  SetAnimationTouchDetectionState(true);
  isAnimating_ = false;
  state_ = MenuState::Closed;
  MenuManagerPMGUI::Instance().OnMenuClosed(this);
}

void MenuWindowPMGUI::CloseImmediate() {
  state_ = MenuState::Closing;
  MenuManagerPMGUI::Instance().OnMenuClose(this);
  SetDisabledPlacement();
  state_ = MenuState::Closed;
  MenuManagerPMGUI::Instance().OnMenuClosed(this);
}

// Children that are gone or have nothing to play are not counted. With three children, one of them
// without steps, childAnimationsStarted_ becomes 2, and ChildFinished raises
// ChildrenAnimationsFinished at the second end: 1 is below 2, 2 is not.
void MenuWindowPMGUI::PlayChildrenAnimations(bool reversed) {
  childAnimationCounter_ = 0;
  childAnimationsStarted_ = 0;
  for (const auto& element : childElements) {
    MenuElementPMGUI* child = element.Get();
    if (!child || !child->IsAnimationPlayable()) continue;
    isAnimatingChildren_ = true;
    ++childAnimationsStarted_;
    child->gameObjectAnimation->AnimationFinished.Add(Handler::Bind(this, &MenuWindowPMGUI::ChildFinished));
    if (reversed) child->gameObjectAnimation->PlayReverse();
    else child->gameObjectAnimation->Play();
  }
}

void MenuWindowPMGUI::ChildFinished(GameObjectAnimationPMGUI* player) {
  player->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::ChildFinished));
  if (++childAnimationCounter_ < childAnimationsStarted_) return;
  isAnimatingChildren_ = false;
  ChildrenAnimationsFinished();
}

void MenuWindowPMGUI::StopChildrenAnimation() {
  for (const auto& element : childElements) {
    MenuElementPMGUI* child = element.Get();
    if (!child || !child->IsAnimationPlayable()) continue;
    // The handler goes before the player is stopped, so a stopped child cannot count as a finished
    // one.
    child->gameObjectAnimation->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::ChildFinished));
    child->gameObjectAnimation->Stop();
  }
  isAnimatingChildren_ = false;
  childAnimationCounter_ = 0;
}

void MenuWindowPMGUI::RewindChildrenAnimation(bool reversed) {
  for (const auto& element : childElements) {
    MenuElementPMGUI* child = element.Get();
    if (!child || !child->IsAnimationPlayable()) continue;
    if (reversed) child->gameObjectAnimation->RewindReversed();
    else child->gameObjectAnimation->Rewind();
  }
}

// Cuts a running change short and reports it as completed: an interrupted opening ends as Open and
// a closing as Closed, so listeners that heard the change begin also hear it end. The window is
// not moved to its final place here; Open and Close call this just before they start a new change.
void MenuWindowPMGUI::StopCurrentAnimation() {
  if (!isAnimating_) return;
  StopChildrenAnimation();
  ChildrenAnimationsFinished.Remove(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenOpeningFinished));
  ChildrenAnimationsFinished.Remove(Engine::Delegate<void()>::Bind(this, &MenuWindowPMGUI::ChildrenClosingFinished));
  // The player would otherwise run its old routine beside the next one.
  if (IsAnimationPlayable()) {
    gameObjectAnimation->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::MainOpeningFinished));
    gameObjectAnimation->AnimationFinished.Remove(Handler::Bind(this, &MenuWindowPMGUI::MainClosingFinished));
    gameObjectAnimation->Stop();
  }
  isAnimating_ = false;
  isAnimatingMain_ = false;
  SetAnimationTouchDetectionState(true);
  if (state_ == MenuState::Closing) {
    state_ = MenuState::Closed;
    MenuManagerPMGUI::Instance().OnMenuClosed(this);
  } else if (state_ == MenuState::Opening) {
    state_ = MenuState::Open;
    MenuManagerPMGUI::Instance().OnMenuOpened(this);
  }
}

}  // namespace PM
