#pragma once
// The kit's drag-scrolled list: a row or column of elements in a visible
// window, dragged by any element or the list's own collider, gliding each
// frame towards a target and snapping page by page (a flick moves one page)
// or to the list's ends. Two strips of blocking colliders cover the screen
// beyond the window, so that elements scrolled out of it take no touches.
// The list needs a box collider and an observing collider on its object.
// A list whose direction was never set runs Increasing, with a warning.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
}

namespace PM {

class ListElementPMGUI;
class ObserverColliderPMGUI;
class ObserverTouchPMGUI;

enum class AlignmentPMGUI : int32_t { Horizontal = 0, Vertical = 1 };
// 0 is a direction never set.
enum class DirectionPMGUI : int32_t { Increasing = 1, Decreasing = -1 };
enum class SlideMode : int32_t { Together = 0 };
enum class SnapMode : int32_t { None = 0, CurrentPage = 1, ListBounds = 2 };

class SlideListPMGUI : public Engine::Behaviour {
 public:
  bool matchColliderToVisibleArea = true;
  bool createBlockingColliders = true;
  AlignmentPMGUI alignment = AlignmentPMGUI::Horizontal;
  DirectionPMGUI direction = static_cast<DirectionPMGUI>(0);
  SlideMode slideMode = SlideMode::Together;
  SnapMode snapMode = SnapMode::CurrentPage;
  float elementMargin = 1;
  float depthElementOffset = -0.2f;
  float slideSpeedBase = 10;
  float changeFingerVelocity = 30;
  bool blockMoving = false;

  Engine::Event<> BeginMove;
  Engine::Event<int> FocusChange;
  Engine::Event<ListElementPMGUI*> ElementAdded;
  Engine::Event<> ListCleared;
  Engine::Event<Engine::Vector2> ListVisibleAreaChanged;

  Engine::Vector2 VisibleArea() const { return visibleArea_; }
  void SetVisibleArea(Engine::Vector2 area);

  void AddElement(ListElementPMGUI* element);
  void ClearList();
  void SetCurrentElement(int index) { SetCurrentElement(index, !blockMoving); }
  void SetCurrentElement(int index, bool animate);
  void SwitchToElementByOne(int towards);
  // The signed page of the target; its absolute value is the element.
  int CalculateCurrentElement() const;
  void SetIntEnums();
  void MoveElements();
  void CalculateMovementSpeed() { slideSpeed_ = slideSpeedBase; }
  float PositionOutOfBoundsDistance(Engine::Vector3 position) const;
  void SetColliderEvents(ObserverColliderPMGUI& collider);
  void RemoveColliderEvents(ObserverColliderPMGUI& collider);
  void DisconnectElementsColliders(ListElementPMGUI& element);

  // The drag, as the observing colliders report it.
  void OnDragBegin(ObserverTouchPMGUI& touch);
  void OnDragMoving(ObserverTouchPMGUI& touch);
  void OnDragEnd(ObserverTouchPMGUI& touch);

  const std::vector<ListElementPMGUI*>& Elements() const { return elements_; }
  Engine::Transform* Holder() const { return parent_; }
  Engine::Vector3 DesiredPosition() const { return desiredPosition_; }
  float SliderPositionMin() const { return sliderPositionMin_; }
  float SliderPositionMax() const { return sliderPositionMax_; }
  bool HasEnoughElementsForMovement() const { return hasEnoughElementsForMovement_; }
  int Axis() const { return intAlignment_; }
  int IntDirection() const { return intDirection_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Glide();
  void Snap();
  bool ClampToBounds();
  void SetBounds(float newest);
  void UpdateHasEnough();
  void CreateBlockingColliders();
  void PlaceBlockingColliders();
  void RaiseFocusChange() { FocusChange(std::abs(CalculateCurrentElement())); }
  Engine::BoxCollider* Box();

  Engine::Vector2 visibleArea_{175, 118};
  bool hasEnoughElementsForMovement_ = true;
  std::vector<ListElementPMGUI*> elements_;
  int intAlignment_ = 0;
  int intDirection_ = 1;
  ObserverColliderPMGUI* observerCollider_ = nullptr;
  Engine::BoxCollider* boxCollider_ = nullptr;
  Engine::BoxCollider* blockingColliders_[2] = {nullptr, nullptr};
  float slideSpeed_ = 10;
  Engine::Vector3 desiredPosition_, currentPosition_, offset_;
  float fingerVelocity_ = 0;
  int startingFocusedElement_ = 0;
  float previousRealTime_ = 0, realTime_ = 0;
  float sliderPositionMin_ = 0, sliderPositionMax_ = 0;
  bool isMoving_ = false;
  Engine::Transform* parent_ = nullptr;
};

// Moves elements outside the list's window to an unseen layer: all but the
// focused one, or only those wholly outside the window.
class SlideListElementHiderPMGUI : public Engine::Behaviour {
 public:
  std::string guiLayerVisible = "GUI";
  std::string guiLayerInvisible = "GUIInvisible";
  Engine::Handle<SlideListPMGUI> list;
  bool hideOutsideAreaOnly = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowAll();
  void Hide(int focused);
  int visibleLayer_ = 0, invisibleLayer_ = 0;
};

}  // namespace PM
