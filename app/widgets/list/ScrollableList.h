#pragma once
// A list of any number of entries shown through a small fixed pool of element
// views (slotsCount + 2, times the line width in a grid) that it recycles:
// a view leaving the band at one end moves to the other and shows the next
// entry. Snaps to whole elements, optionally loops, lays out a grid, scales
// views by their distance from a central slot, and folds long content so the
// scrolled coordinate stays within (screensCount + 2) pool lengths and float
// precision holds on long lists.
//
// The list's object carries a UILayout (its rectangle) and a ListScrollView;
// the element template's UILayout gives the element size. Positions of views
// are kept relative to the list's leading point (top left), so recycling
// reads no world transform.

#include <string>
#include <vector>

#include "app/widgets/list/IScrollableElement.h"
#include "app/widgets/list/ListEntry.h"
#include "app/widgets/list/ListScrollView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class UILayout;
}

namespace Quenthal {

// The index in 0..count-1 with the smallest distance, the first on ties; -1
// when there is none.
template <class DistanceOf>
int NearestIndex(int count, const DistanceOf& distanceOf) {
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    const float distance = distanceOf(i);
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

class ScrollableList : public Engine::Behaviour {
 public:
  enum class ScrollMode { Horizontal = 0, Vertical = 1 };
  enum class ResizeMode { None = 0, Cut = 1, Extend = 2, CenteredCut = 3, CenteredExtend = 4 };

  // Settings.
  std::string elementPrefab;
  float gap = 0;
  float offset = 0;
  bool loop = false;
  bool grid = false;
  bool staticList = false;
  bool swipeToSnap = false;
  float scrollingSpeed = 1;
  float snapingSpeed = 1;
  bool blockSwiping = false;
  ScrollMode scrollMode = ScrollMode::Vertical;
  ResizeMode resizeMode = ResizeMode::Cut;
  int additionalVisibleElements = 0;
  int centralSlot = -1;
  float selectedElementScaleFactor = 1;
  float unselectedElementScaleFactor = 1;
  float scaleCurve = 1;
  float initPos = 0;
  float step = 0;
  int screensCount = 10;
  int _secondarySize = 1;

  // Run-time state the companions read.
  std::vector<ListEntryPtr> entries;
  std::vector<IScrollableElement*> elements;
  std::vector<Engine::Transform*> elementsRectTransforms;
  int currentFirst = 0;
  int currentLast = 0;
  int firstSlotIndex = 0;
  int lastSlotIndex = 0;
  float singleElementSize = 0;
  float singleElementSecondarySize = 0;
  int foldedScreensCount = 0;
  bool isScrollForwadEnabled = false;
  bool isScrollBackEnabled = false;
  bool initiated = false;

  Engine::Event<> Initialized, ValueSet, ScrollForwardEnabled, ScrollForwardDisabled, ScrollBackEnabled,
      ScrollBackDisabled, ListSwiped;

  void SetValue(const std::vector<ListEntryPtr>* value);
  void SetValue(const std::vector<ListEntryPtr>& value) { SetValue(&value); }
  virtual void Clear();

  void ScrollTo(int index, int slotIndex, bool animate);
  void ScrollTo(int index, bool setTargetIndexInTheMiddleOfTheList, bool animate);
  void AnimatedScrollTo(int index, int slotIndex) { ScrollTo(index, slotIndex, true); }
  void ScrollForward();
  void ScrollBack();
  bool CanScrollForward() const;
  bool CanScrollBack() const;

  ListEntryPtr GetEntryAtIndex(int i) const;
  int GetEntryIndexForElement(const IScrollableElement* e) const;
  ListEntryPtr GetEntryForElement(const IScrollableElement* e) const;
  int GetEntryIndexAtSlot(int slot) const;
  ListEntryPtr GetEntryAtSlot(int slot) const { return GetEntryAtIndex(GetEntryIndexAtSlot(slot)); }
  int GetElementIndexAtSlot(int slot) const;
  IScrollableElement* GetElementAtSlot(int slot) const;
  int GetSlotIndexAtGlobalSpacePosition(Engine::Vector3 p) const;
  int GetElementIndexAtGlobalSpacePosition(Engine::Vector3 p) const;
  ListEntryPtr GetEntryAtGlobalSpacePosition(Engine::Vector3 p, bool returnValueWhileScrolling) const;
  Engine::Vector3 GetSlotPosition(int slot) const;
  Engine::Vector3 GetSlotLocalPosition(int slot) const;
  Engine::Vector3 GetLocalPositionForElementAtIndex(int index) const;
  Engine::Vector2 GetContentAnchoredPositionForEntry(int index, int slotIndex) const;
  bool isLastScreen() const;

  int slotsCount() const { return slotsCount_; }
  Engine::Transform* content() const;
  ListScrollView* scrollView() const { return scrollView_.Get(); }
  float velocity() const;
  float contentOffset() const;
  int secondarySize() const { return grid ? _secondarySize : 1; }
  Engine::Vector2 contentAnchoredPosition() const;
  void SetContentAnchoredPosition(Engine::Vector2 virtualPosition);
  Engine::Vector3 topPosition() const;
  void SetTopPosition(Engine::Vector3 world);
  Engine::Vector3 bottomPosition() const;
  void SetBottomPosition(Engine::Vector3 world);

  void RefreshElements();
  void SetContentSize();
  void Rebuild();

  // Drag handlers, called by whatever routes the pointer to the list.
  void OnInitializePotentialDrag(const ListPointerData& data);
  void OnBeginDrag(const ListPointerData& data);
  void OnDrag(const ListPointerData& data);
  void OnEndDrag(const ListPointerData& data);

  bool IsSnaping() const { return snaping_; }
  bool IsDraging() const { return draging_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

  void Init();
  void CheckIsScrollingEnabled(bool callEventsWithoutChangeOfStates);
  void SnapContent();
  int PoolSize() const { return static_cast<int>(elements.size()); }

 private:
  friend Engine::Routine SnapRoutine(ScrollableList* list, Engine::Vector2 target, float speed);

  Engine::UILayout* Layout() const;
  float Main(Engine::Vector2 v) const { return scrollMode == ScrollMode::Vertical ? v.y : v.x; }
  float Main(Engine::Vector3 v) const { return scrollMode == ScrollMode::Vertical ? v.y : v.x; }
  void SetMain(Engine::Vector3& v, float m) const { (scrollMode == ScrollMode::Vertical ? v.y : v.x) = m; }
  // Down in a vertical list, right in a horizontal one.
  Engine::Vector3 ForwardDir() const { return scrollMode == ScrollMode::Vertical ? Engine::Vector3{0, -1, 0} : Engine::Vector3{1, 0, 0}; }
  Engine::Vector3 LeadingPoint() const;
  int AdjustIndexForGrid(int i) const;
  // Main coordinate of a pool view relative to the leading point.
  float ElementMain(int k) const;
  void ResizeRectTransform();
  void ResizeAxis(bool mainAxis, ResizeMode mode);
  void SetScrollRectContent();
  void GenerateElements();
  void SetElement(IScrollableElement* element, int index) { element->DisplayValue(GetEntryAtIndex(index)); }
  void FirstToLast();
  void LastToFirst();
  void AdjustElements();
  void ShiftElements(Engine::Vector3 delta);
  bool IsOutOfBounds() const;
  float RoundSnap(float v) const;
  void StartSnaping(Engine::Vector2 target, float speed);
  void StopSnaping();
  void OnValueChanged(Engine::Vector2 position);
  int FoldFor(float main) const;
  Engine::Vector2 VirtualToReal(Engine::Vector2 v, int fold) const;
  Engine::Vector2 RealToVirtual(Engine::Vector2 v, int fold) const;

  Engine::Handle<ListScrollView> scrollView_;
  Engine::Handle<Engine::Transform> content_;
  int slotsCount_ = 0;
  Engine::Vector3 topElementOffset_;
  Engine::Vector3 bottomElementOffset_;
  Engine::RoutineHandle snapRoutine_;
  bool draging_ = false;
  bool trackPointer_ = false;
  bool roundedSnap_ = false;
  bool swiping_ = false;
  bool snaping_ = false;
  bool scrollViewWasEnabled_ = true;
  ListPointerData lastPointer_;
};

}  // namespace Quenthal
