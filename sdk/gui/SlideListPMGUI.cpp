/*
 * Scrolls a list by moving one holder object that all its elements are children of. Drag handlers
 * and SetCurrentElement change only the target, desiredPosition_; Glide then eases the holder
 * towards it in each Update, and Snap picks the resting place when a drag ends. Positions are
 * signed: with intDirection_ 1 the elements run towards positive coordinates, so the holder moves
 * to negative ones to reveal them. Awake creates the holder, so it must have run before elements
 * are added. BeginMove and FocusChange tell the hider at the end when to show the elements and
 * when to hide them.
 */
#include "sdk/gui/SlideListPMGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/ListElementPMGUI.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "sdk/gui/PlacementManagerPMGUI.h"
#include "sdk/gui/UtilPMGUI.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

using Engine::Vector3;
using TouchHandler = Engine::Delegate<void(ObserverTouchPMGUI&)>;

namespace {
// Axis 0 is x and any other value is y, so the same sums serve rows and columns.
float& At(Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Engine::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Now() { return Engine::Time::RealtimeSinceStartup(); }
}  // namespace

Engine::BoxCollider* SlideListPMGUI::Box() {
  if (!boxCollider_) boxCollider_ = GetComponent<Engine::BoxCollider>();
  return boxCollider_;
}

void SlideListPMGUI::Awake() {
  if (matchColliderToVisibleArea) {
    if (Engine::BoxCollider* box = Box()) {
      box->SetSize(visibleArea_);
      box->SetCenter({});
    }
  }
  parent_ = Engine::GameObject::Create("Parent", GetTransform())->GetTransform();
  parent_->SetLocalPosition({});
  blockMoving = false;
  SetIntEnums();
}

void SlideListPMGUI::Start() {
  if (direction != DirectionPMGUI::Increasing && direction != DirectionPMGUI::Decreasing) {
    QZLogger::Warning(GetGameObject()->Name() + ": no direction set, Increasing taken", this);
    direction = DirectionPMGUI::Increasing;
  }
  // Awake has already derived these, but the direction may just have been replaced above.
  SetIntEnums();
  observerCollider_ = GetComponent<ObserverColliderPMGUI>();
  if (observerCollider_) SetColliderEvents(*observerCollider_);
  if (createBlockingColliders) CreateBlockingColliders();
  // Gives listeners that are already attached a focused element before anything has moved.
  RaiseFocusChange();
}

void SlideListPMGUI::SetIntEnums() {
  intAlignment_ = alignment == AlignmentPMGUI::Horizontal ? 0 : 1;
  int d = static_cast<int>(direction);
  if (d != 1 && d != -1) d = 1;
  // World y grows upwards, so a vertical list flips the sign: Increasing gives -1 and the elements
  // run down the screen.
  intDirection_ = alignment == AlignmentPMGUI::Horizontal ? d : -d;
}

void SlideListPMGUI::SetVisibleArea(Engine::Vector2 area) {
  if (area == visibleArea_) return;
  visibleArea_ = area;
  if (matchColliderToVisibleArea) {
    if (Engine::BoxCollider* box = Box()) box->SetSize(area);
  }
  // Before Start the strips don't exist yet; Start then places them with the area set by that
  // time.
  if (createBlockingColliders && blockingColliders_[0]) PlaceBlockingColliders();
  ListVisibleAreaChanged(area);
}

void SlideListPMGUI::SetColliderEvents(ObserverColliderPMGUI& collider) {
  // A drag must go on after the finger has left the element it began on.
  collider.registerInAreaOnly = false;
  collider.BeginMove.Add(TouchHandler::Bind(this, &SlideListPMGUI::OnDragBegin));
  collider.Moving.Add(TouchHandler::Bind(this, &SlideListPMGUI::OnDragMoving));
  collider.EndMove.Add(TouchHandler::Bind(this, &SlideListPMGUI::OnDragEnd));
}

void SlideListPMGUI::RemoveColliderEvents(ObserverColliderPMGUI& collider) {
  collider.BeginMove.Remove(TouchHandler::Bind(this, &SlideListPMGUI::OnDragBegin));
  collider.Moving.Remove(TouchHandler::Bind(this, &SlideListPMGUI::OnDragMoving));
  collider.EndMove.Remove(TouchHandler::Bind(this, &SlideListPMGUI::OnDragEnd));
}

void SlideListPMGUI::DisconnectElementsColliders(ListElementPMGUI& element) {
  // The element stays in the list and only stops dragging it.
  for (ObserverColliderPMGUI* c : UtilPMGUI::GetComponentsInChildrenRecursively<ObserverColliderPMGUI>(*element.GetGameObject())) {
    RemoveColliderEvents(*c);
  }
}

int SlideListPMGUI::CalculateCurrentElement() const {
  // A window of no size along the list holds no page to count in.
  const float window = At(visibleArea_, intAlignment_);
  if (window == 0) return 0;
  // Works from the target, not from where the holder is now: with a window of 175, a target of
  // -350 gives page -2, and -260 rounds to -1.
  return Engine::Mathf::RoundToInt(At(desiredPosition_, intAlignment_) / window);
}

float SlideListPMGUI::PositionOutOfBoundsDistance(Vector3 position) const {
  const float p = At(position, intAlignment_);
  if (p < sliderPositionMin_) return sliderPositionMin_ - p;
  if (p > sliderPositionMax_) return p - sliderPositionMax_;
  return 0;
}

void SlideListPMGUI::Update() { Glide(); }

void SlideListPMGUI::Glide() {
  CalculateMovementSpeed();
  const int a = intAlignment_;
  const Vector3 holder = parent_->LocalPosition();
  const float dist = std::fabs(At(holder, a) - At(desiredPosition_, a));
  const float now = Now();
  if (dist > 0.05f) {
    // Covers a share of the remaining distance, so the list slows down as it arrives: at speed 10
    // a frame of 0.02 s covers a fifth of it. The clamp keeps a long frame from overshooting the
    // target.
    const float f = Engine::Mathf::Clamp01((now - realTime_) * slideSpeed_);
    currentPosition_ = holder + (desiredPosition_ - holder) * f;
    // Focus is reported from 2 units away, and again on each further frame until the gap is down
    // to 0.05, so listeners must put up with repeats.
    if (dist < 2 && !isMoving_) RaiseFocusChange();
  } else if (!isMoving_) {
    currentPosition_ = desiredPosition_;
  }
  // Stored on idle frames too, so that the first step after a rest spans one frame and not the
  // whole rest.
  realTime_ = now;
  MoveElements();
}

void SlideListPMGUI::MoveElements() {
  if (!(parent_->LocalPosition() == currentPosition_)) parent_->SetLocalPosition(currentPosition_);
}

void SlideListPMGUI::OnDragBegin(ObserverTouchPMGUI&) {
  if (blockMoving || !hasEnoughElementsForMovement_) return;
  previousRealTime_ = Now();
  isMoving_ = true;
  // The signed page at the start of the drag is what a flick counts from in Snap.
  startingFocusedElement_ = CalculateCurrentElement();
  BeginMove();
}

void SlideListPMGUI::OnDragMoving(ObserverTouchPMGUI& touch) {
  if (blockMoving || !hasEnoughElementsForMovement_) return;
  const int a = intAlignment_;
  offset_ = {};
  // Only the part of the step along the list's axis counts. The target may run past the ends here;
  // Snap pulls it back on release unless snapMode is None.
  At(offset_, a) = At(Vector3{touch.deltaWorldPosition.x, touch.deltaWorldPosition.y, 0}, a);
  desiredPosition_ = desiredPosition_ + offset_;
  const float now = Now();
  const float elapsed = now - previousRealTime_;
  // Two steps in one frame would divide by nothing: the speed then stays.
  if (elapsed > 0) fingerVelocity_ = At(offset_, a) / elapsed;
  previousRealTime_ = now;
}

void SlideListPMGUI::OnDragEnd(ObserverTouchPMGUI&) {
  if (blockMoving || !hasEnoughElementsForMovement_) return;
  Snap();
  isMoving_ = false;
}

bool SlideListPMGUI::ClampToBounds() {
  float& p = At(desiredPosition_, intAlignment_);
  if (p < sliderPositionMin_) {
    p = sliderPositionMin_;
    return true;
  }
  if (p > sliderPositionMax_) {
    p = sliderPositionMax_;
    return true;
  }
  return false;
}

void SlideListPMGUI::Snap() {
  switch (snapMode) {
    case SnapMode::None: return;
    case SnapMode::ListBounds: ClampToBounds(); return;
    case SnapMode::CurrentPage: break;
  }
  // A target beyond an end has just been put on that end, so neither rounding nor a flick applies.
  if (ClampToBounds()) return;
  int page = CalculateCurrentElement();
  if (std::fabs(fingerVelocity_) > changeFingerVelocity) {
    const int s = -intDirection_ < 0 ? -1 : 1;
    const int count = static_cast<int>(elements_.size());
    const int towards = fingerVelocity_ < 0 ? -1 : 1;
    // Multiplying by s turns a signed page into an element index for the clamp, and back again.
    // With intDirection_ 1, start page -1 and a velocity of -40, (-1 - 1) * -1 = 2 and the page
    // becomes -2; in a list of two the clamp gives 1, so it stays at -1. Counting from the start
    // page limits a flick to one page.
    page = std::clamp((startingFocusedElement_ + towards) * s, 0, std::max(count - 1, 0)) * s;
  }
  At(desiredPosition_, intAlignment_) = At(visibleArea_, intAlignment_) * static_cast<float>(page);
}

void SlideListPMGUI::SetBounds(float newest) {
  const int a = intAlignment_;
  const float V = At(visibleArea_, a);
  const float d = static_cast<float>(intDirection_);
  switch (snapMode) {
    case SnapMode::CurrentPage:
      // The limits are holder positions that centre the first and the newest element: with the
      // newest at 350 the holder may run from -350 to 0.
      if (d >= 0) {
        sliderPositionMin_ = -newest;
        sliderPositionMax_ = 0;
      } else {
        sliderPositionMin_ = 0;
        sliderPositionMax_ = -newest;
      }
      break;
    case SnapMode::ListBounds: {
      const float f = At(elements_.front()->Size(), a), l = At(elements_.back()->Size(), a);
      if (d >= 0) {
        // Here the outer edges of the end elements meet the window's edges. With a window of 175
        // and a first element of 35 the maximum is 17.5 - 87.5 = -70, which puts that element's
        // near edge at -87.5, the window's start.
        sliderPositionMax_ = f * d / 2 - V / 2;
        sliderPositionMin_ = V / 2 - newest - l * d / 2;
      } else {
        sliderPositionMin_ = V / 2 + f * d / 2;
        sliderPositionMax_ = -newest - V / 2 - l * d / 2;
      }
      break;
    }
    case SnapMode::None: break;
  }
}

void SlideListPMGUI::UpdateHasEnough() {
  const int a = intAlignment_;
  switch (snapMode) {
    case SnapMode::CurrentPage: hasEnoughElementsForMovement_ = elements_.size() > 1; break;
    case SnapMode::ListBounds: {
      if (elements_.empty()) {
        hasEnoughElementsForMovement_ = false;
        break;
      }
      const float span = std::fabs(At(elements_.front()->GetTransform()->LocalPosition(), a) -
                                   At(elements_.back()->GetTransform()->LocalPosition(), a));
      hasEnoughElementsForMovement_ =
          span + At(elements_.front()->Size(), a) + At(elements_.back()->Size(), a) > At(visibleArea_, a);
      break;
    }
    case SnapMode::None: break;
  }
}

void SlideListPMGUI::AddElement(ListElementPMGUI* element) {
  SetIntEnums();
  element->Init();
  const int a = intAlignment_;
  const float V = At(visibleArea_, a);
  const float d = static_cast<float>(intDirection_);
  element->GetTransform()->SetParent(parent_, false);
  Vector3 p{0, 0, depthElementOffset};
  const float n = static_cast<float>(elements_.size());
  if (snapMode == SnapMode::CurrentPage) {
    At(p, a) = V * n * d;
  } else if (snapMode == SnapMode::ListBounds && !elements_.empty()) {
    const ListElementPMGUI* previous = elements_.back();
    // Centres are half of each element plus the margin apart: after an element of 40 at 0, one of
    // 20 with margin 1 lands at 20 + 1 + 10 = 31.
    At(p, a) = At(previous->GetTransform()->LocalPosition(), a) +
               (At(previous->Size(), a) / 2 + elementMargin + At(element->Size(), a) / 2) * d;
  }
  // The element has to be in the list before SetBounds, which reads the first and last entries,
  // and has to be placed before UpdateHasEnough, which measures between their positions.
  elements_.push_back(element);
  SetBounds(At(p, a));
  element->GetTransform()->SetLocalPosition(p);
  UpdateHasEnough();
  UtilPMGUI::MoveToLayer(*element->GetTransform(), GetGameObject()->Layer());
  for (ObserverColliderPMGUI* c : UtilPMGUI::GetComponentsInChildrenRecursively<ObserverColliderPMGUI>(*element->GetGameObject())) {
    SetColliderEvents(*c);
  }
  // Each added element sends the list back to its first one, whose limit is the maximum or the
  // minimum depending on the direction.
  const float start = intDirection_ < 0 ? sliderPositionMin_ : sliderPositionMax_;
  At(currentPosition_, a) = start;
  At(desiredPosition_, a) = start;
  Glide();
  ElementAdded(element);
}

void SlideListPMGUI::ClearList() {
  // The list destroys the elements' objects, so pointers taken from Elements() must not be used
  // after this.
  for (ListElementPMGUI* element : elements_) Engine::Object::Destroy(element->GetGameObject());
  At(currentPosition_, intAlignment_) = 0;
  At(desiredPosition_, intAlignment_) = 0;
  elements_.clear();
  MoveElements();
  ListCleared();
}

void SlideListPMGUI::SetCurrentElement(int index, bool animate) {
  const int count = static_cast<int>(elements_.size());
  index = std::clamp(index, 0, std::max(count - 1, 0));
  const int a = intAlignment_;
  // Element 2 in a window of 175 has its target at -350 with intDirection_ 1, and at 350 with -1.
  At(desiredPosition_, a) = At(visibleArea_, a) * -static_cast<float>(index * intDirection_);
  BeginMove();
  if (!animate) {
    At(currentPosition_, a) = At(desiredPosition_, a);
    MoveElements();
    // A jump leaves Glide no distance to cover, so the focus change is raised here.
    RaiseFocusChange();
  }
}

void SlideListPMGUI::SwitchToElementByOne(int towards) {
  // Counts from the target, so a second call during a glide moves on by another element. Zero
  // counts as forward, and the ends are clamped in SetCurrentElement.
  SetCurrentElement(std::abs(CalculateCurrentElement()) + (towards < 0 ? -1 : 1));
}

void SlideListPMGUI::CreateBlockingColliders() {
  Engine::GameObject* holder = Engine::GameObject::Create("CollisionBlockers", GetTransform());
  holder->SetLayer(GetGameObject()->Layer());
  for (int i = 0; i < 2; ++i) {
    Engine::GameObject* strip = Engine::GameObject::Create("CollisionBlocker" + std::to_string(i + 1), holder->GetTransform());
    strip->SetLayer(GetGameObject()->Layer());
    blockingColliders_[i] = strip->AddComponent<Engine::BoxCollider>();
    // The strip's own observer takes the touch, and the list's drag handlers are not attached to
    // it, so a drag there moves nothing.
    strip->AddComponent<ObserverColliderPMGUI>();
  }
  PlaceBlockingColliders();
}

void SlideListPMGUI::PlaceBlockingColliders() {
  const Engine::Camera* cam = PlacementManagerPMGUI::Instance().Cam();
  const int a = intAlignment_;
  float E = cam ? cam->OrthographicSize() : 0;
  if (a == 0) E *= static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  const float p = At(GetTransform()->LocalPosition(), a);
  const float V = At(visibleArea_, a), W = At(visibleArea_, 1 - a);
  // Each strip fills the gap from the window to the screen's edge. With E 160, p 10 and V 175 the
  // lengths are 82.5 and 62.5, which with the window make up the full 320. This takes p as
  // measured from the camera's centre.
  const float lengths[2] = {E + p - V / 2, E - p - V / 2};
  for (int i = 0; i < 2; ++i) {
    const float sign = i == 0 ? -1.0f : 1.0f;
    Engine::Vector2 size = a == 0 ? Engine::Vector2{lengths[i], W} : Engine::Vector2{W, lengths[i]};
    blockingColliders_[i]->SetSize(size);
    Vector3 at{0, 0, -0.9f};
    At(at, a) = sign * (lengths[i] / 2 + V / 2);
    blockingColliders_[i]->GetTransform()->SetLocalPosition(at);
  }
}

void SlideListElementHiderPMGUI::Start() {
  if (!list) list = GetComponent<SlideListPMGUI>();
  visibleLayer_ = Engine::LayerMask::NameToLayer(guiLayerVisible);
  invisibleLayer_ = Engine::LayerMask::NameToLayer(guiLayerInvisible);
  if (!list) return;
  // Any move shows all elements first; Hide sorts them again once the list nears its target.
  list->BeginMove.Add(Engine::Delegate<void()>::Bind(this, &SlideListElementHiderPMGUI::ShowAll));
  list->FocusChange.Add(Engine::Delegate<void(int)>::Bind(this, &SlideListElementHiderPMGUI::Hide));
}

void SlideListElementHiderPMGUI::OnDestroy() {
  // The list may be gone before its hider, and then there is nothing to unsubscribe from.
  if (!list) return;
  list->BeginMove.Remove(Engine::Delegate<void()>::Bind(this, &SlideListElementHiderPMGUI::ShowAll));
  list->FocusChange.Remove(Engine::Delegate<void(int)>::Bind(this, &SlideListElementHiderPMGUI::Hide));
}

void SlideListElementHiderPMGUI::ShowAll() {
  for (ListElementPMGUI* e : list->Elements()) UtilPMGUI::MoveToLayer(*e->GetTransform(), visibleLayer_);
}

void SlideListElementHiderPMGUI::Hide(int focused) {
  const int a = list->Axis();
  const float V = At(list->VisibleArea(), a);
  const float centre = At(list->GetTransform()->Position(), a);
  const float lo = centre - V / 2, hi = centre + V / 2;
  const auto& elements = list->Elements();
  for (size_t k = 0; k < elements.size(); ++k) {
    ListElementPMGUI* e = elements[k];
    if (hideOutsideAreaOnly) {
      const float c = At(e->GetTransform()->Position(), a), s = At(e->Size(), a);
      // Compares world positions, and an element that only touches or overlaps the window stays
      // visible. With the window's low edge at -87.5, an element of 20 at -100 ends at -90 and is
      // hidden; one of 30 ends at -85 and is shown.
      UtilPMGUI::MoveToLayer(*e->GetTransform(), c + s / 2 < lo || c - s / 2 > hi ? invisibleLayer_ : visibleLayer_);
    } else if (static_cast<int>(k) != focused) {
      UtilPMGUI::MoveToLayer(*e->GetTransform(), invisibleLayer_);
    }
  }
}

}  // namespace PM
