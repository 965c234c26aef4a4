/*
 * Shows a list of any length through a small pool of views that are moved and refilled as the
 * content scrolls. SetValue stores the entries, and its first call measures the template and
 * builds the pool through Init. Update then carries whole lines of views from one end to the
 * other, keeping elements[k] on entry currentFirst + k. LateUpdate folds long distances, so
 * positions exist in two forms: virtual, counted from the start of the list, and real, as held by
 * the scroll view. Drags are passed to the scroll view and end in a routine that aligns the
 * content to a whole element.
 */
#include "app/widgets/list/ScrollableList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UILayout.h"

namespace Quenthal {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// Bounds the lines recycled in one Update; whatever a very fast scroll leaves over waits for the
// next frame.
constexpr int kMaxRecyclingRounds = 25;
}

// ---------------------------------------------------------------- set-up

void ScrollableList::Awake() {
  ListScrollView* view = GetGameObject()->GetComponent<ListScrollView>();
  if (!view) view = GetGameObject()->AddComponent<ListScrollView>();
  scrollView_ = view;
  if (!view->content.Get()) view->content = Engine::GameObject::Create("Content", GetTransform())->GetTransform();
  content_ = view->content;
  if (!Layout()) GetGameObject()->AddComponent<Engine::UILayout>();
}

Engine::UILayout* ScrollableList::Layout() const { return GetGameObject()->GetComponent<Engine::UILayout>(); }
Engine::Transform* ScrollableList::content() const { return content_.Get(); }

Vector3 ScrollableList::LeadingPoint() const {
  // The top left corner of the layout box, which is the zero point for the offsets and anchored
  // positions below.
  const Engine::UILayout* r = Layout();
  return r ? Vector3{r->bMin.x, r->bMax.y, 0} : Vector3{};
}

int ScrollableList::AdjustIndexForGrid(int i) const {
  if (!grid || _secondarySize == 0) return i;
  return static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(_secondarySize)));
}

void ScrollableList::Init() {
  if (initiated) return;
  initiated = true;
  Rebuild();
  // Bound only after Rebuild, so that placing the content during the set-up does not reach
  // OnValueChanged while the pool is unfinished.
  if (ListScrollView* view = scrollView_.Get())
    view->OnValueChanged = Engine::Delegate<void(Vector2)>::Bind(this, &ScrollableList::OnValueChanged);
  Initialized.Raise();
}

void ScrollableList::Rebuild() {
  Vector3 templateSize;
  // A throwaway instance is the only source of the element's size; it is destroyed once its layout
  // box has been read.
  if (Engine::GameObject* probe = Engine::Templates::Instantiate(elementPrefab)) {
    if (const auto* box = probe->GetComponent<Engine::UILayout>()) templateSize = box->bMax - box->bMin;
    probe->SetActive(false);
    Engine::Object::Destroy(probe);
  }
  const bool vertical = scrollMode == ScrollMode::Vertical;
  singleElementSize = (vertical ? templateSize.y : templateSize.x) + gap;
  singleElementSecondarySize = (vertical ? templateSize.x : templateSize.y) + gap;
  // A given step replaces the measured pitch together with its gap.
  if (step != 0) singleElementSize = step;
  if (singleElementSize <= 0) {
    // Nothing to lay out against; a zero pitch would divide by zero below.
    Engine::Debug::LogError("ScrollableList: element template \"" + elementPrefab + "\" has no size.");
    singleElementSize = 1;
  }
  if (singleElementSecondarySize <= 0) singleElementSecondarySize = 1;
  ResizeRectTransform();
  GenerateElements();
  if (ListScrollView* view = scrollView_.Get()) {
    view->horizontal = !vertical;
    view->vertical = vertical;
    if (loop) view->movementType = ListScrollView::MovementType::Unrestricted;
  }
}

void ScrollableList::ResizeAxis(bool mainAxis, ResizeMode mode) {
  Engine::UILayout* r = Layout();
  if (!r) return;
  const bool alongY = (scrollMode == ScrollMode::Vertical) == mainAxis;
  const float length = alongY ? r->bMax.y - r->bMin.y : r->bMax.x - r->bMin.x;
  const float pitch = mainAxis ? singleElementSize : singleElementSecondarySize;
  // For a length of 450 and a pitch of 100, cutting gives 4 elements and a delta of -50, extending
  // gives 5 and +50. The plain modes move only the trailing end by that amount; the centred ones
  // move both ends by 25. At least one element is kept, however short the list is.
  float n = std::max(1.0f, length / pitch);
  n = (mode == ResizeMode::Cut || mode == ResizeMode::CenteredCut) ? std::floor(n) : std::ceil(n);
  const float delta = n * pitch - length;
  const bool centred = mode == ResizeMode::CenteredCut || mode == ResizeMode::CenteredExtend;
  const float trailing = centred ? delta / 2 : delta;
  const float leading = centred ? delta / 2 : 0;
  // A positive delta moves each end outwards.
  if (alongY) r->Reshape({0, -trailing, 0}, {0, leading, 0});
  else r->Reshape({-leading, 0, 0}, {trailing, 0, 0});
}

void ScrollableList::ResizeRectTransform() {
  if (resizeMode == ResizeMode::None) return;
  ResizeAxis(true, resizeMode);
  if (grid) {
    // The cross axis is rounded the other way: a list cut down to whole lines is widened to whole
    // columns, and the reverse.
    ResizeMode flipped = resizeMode;
    switch (resizeMode) {
      case ResizeMode::Cut: flipped = ResizeMode::Extend; break;
      case ResizeMode::Extend: flipped = ResizeMode::Cut; break;
      case ResizeMode::CenteredCut: flipped = ResizeMode::CenteredExtend; break;
      case ResizeMode::CenteredExtend: flipped = ResizeMode::CenteredCut; break;
      case ResizeMode::None: break;
    }
    ResizeAxis(false, flipped);
  }
}

void ScrollableList::SetScrollRectContent() {
  ListScrollView* view = scrollView_.Get();
  if (!view) return;
  view->SetOrigin(LeadingPoint());
  view->SetAnchoredPosition({});
}

void ScrollableList::GenerateElements() {
  // The old views go first, because the pool is rebuilt from nothing and elements must hold only
  // views of the new layout.
  for (IScrollableElement* e : elements) {
    e->GetGameObject()->SetActive(false);
    Engine::Object::Destroy(e->GetGameObject());
  }
  elements.clear();
  elementsRectTransforms.clear();
  SetScrollRectContent();

  const bool vertical = scrollMode == ScrollMode::Vertical;
  const Engine::UILayout* r = Layout();
  const float L = r ? (vertical ? r->bMax.y - r->bMin.y : r->bMax.x - r->bMin.x) : 0;
  const float W = r ? (vertical ? r->bMax.x - r->bMin.x : r->bMax.y - r->bMin.y) : 0;
  const Vector3 d = ForwardDir() * singleElementSize;
  const Vector3 o = vertical ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
  const Vector3 S = step == 0 ? d * 0.5f + o * offset : o * initPos;

  // Has to be known before the views are placed, since AdjustIndexForGrid divides by it.
  _secondarySize = std::max(1, Mathf::CeilToInt(std::fabs(W / singleElementSecondarySize)));
  const int A = additionalVisibleElements;
  firstSlotIndex = A;
  // With a length of 500, a pitch of 100 and one additional element, n is 6, the visible slots are
  // 1 to 5 and there are 7 slots in all, one spare at either end.
  const int n = Mathf::CeilToInt(std::fabs(L / singleElementSize)) + A;
  lastSlotIndex = n - 1;
  slotsCount_ = n + A;

  // Cross position of a view: the middle of the list, or its grid column.
  const float middle = W * 0.5f;
  topElementOffset_ = S + d * static_cast<float>(-A - 1);
  bottomElementOffset_ = S + d * static_cast<float>(n);

  const int perLine = secondarySize();
  // The pool covers the slots and one more line at both ends: indices -2 to 6 in the example, nine
  // views. In a grid of three columns that becomes -6 to 20, again nine lines.
  int from = -(A + 1) * perLine;
  int to = grid ? (n + 1) * perLine - 1 : n;
  // A static list gets one view per entry and is not recycled, so its pool depends on entries
  // being set beforehand.
  if (staticList) {
    from = 0;
    to = static_cast<int>(entries.size()) - 1;
  }
  Engine::Transform* parent = content_.Get();
  for (int j = from; j <= to; ++j) {
    Engine::GameObject* view = Engine::Templates::Instantiate(elementPrefab, parent);
    if (!view) break;
    auto* element = view->GetComponent<IScrollableElement>();
    if (!element) {
      Engine::Debug::LogError("ScrollableList: element template \"" + elementPrefab + "\" has no list element view.");
      Engine::Object::Destroy(view);
      break;
    }
    elements.push_back(element);
    Vector3 p = S + d * static_cast<float>(AdjustIndexForGrid(j));
    // The column is counted from the first index of the pool, since the remainder of a negative j
    // would be negative. With three columns and from = -6, index -5 falls in column 1 of line -2.
    const float cross = grid ? singleElementSecondarySize * 0.5f +
                                   singleElementSecondarySize * static_cast<float>(((j - from) % perLine))
                             : middle;
    if (vertical) p.x = cross;
    else p.y = -cross;
    view->GetTransform()->SetLocalPosition(p);
    elementsRectTransforms.push_back(view->GetTransform());
  }
  AdjustElements();
}

// ---------------------------------------------------------------- data

void ScrollableList::SetValue(const std::vector<ListEntryPtr>* value) {
  if (!value) return;
  // A static pool matches the number of entries and is rebuilt when that changes. Before the first
  // Init there is nothing to rebuild, as Init makes the pool itself.
  const bool regenerate = staticList && initiated && value->size() != elements.size();
  entries = *value;
  // Comes after the entries are stored, because GenerateElements takes the size of a static pool
  // from them.
  if (regenerate) GenerateElements();
  Init();
  // Static views are filled here, as ScrollTo leaves the contents of a static pool alone.
  if (staticList)
    for (int i = 0; i < PoolSize(); ++i) SetElement(elements[i], i);
  ScrollTo(0, firstSlotIndex, false);
  SetContentSize();
  if (ListScrollView* view = scrollView_.Get()) {
    view->SetVelocity({});
    if (blockSwiping) view->SetEnabled(false);
  }
  ValueSet.Raise();
  // Raises both direction events even if neither state changed, so that listeners learn the state
  // that belongs to the new entries.
  CheckIsScrollingEnabled(true);
}

void ScrollableList::Clear() {
  const std::vector<ListEntryPtr> none;
  // Going through SetValue also takes the scroll position back to the start and gives the views of
  // the pool null entries.
  SetValue(&none);
}

ListEntryPtr ScrollableList::GetEntryAtIndex(int i) const {
  const int count = static_cast<int>(entries.size());
  if (loop) {
    if (count == 0) return nullptr;
    // The second remainder handles negative indices: with 5 entries, -1 gives -1, then 4, which is
    // the last entry.
    return entries[((i % count) + count) % count];
  }
  if (i < 0 || i >= count) return nullptr;
  return entries[i];
}

void ScrollableList::RefreshElements() {
  for (int k = 0; k < PoolSize(); ++k) SetElement(elements[k], initiated ? currentFirst + k : -1);
}

// ---------------------------------------------------------------- positions

float ScrollableList::ElementMain(int k) const {
  // Counted from the leading point, because the content's origin is left out. Comparisons with
  // slot positions therefore subtract LeadingPoint from the slot.
  const Vector2 anchored = scrollView_.Get() ? scrollView_.Get()->AnchoredPosition() : Vector2{};
  return Main(anchored) + Main(elements[k]->GetTransform()->LocalPosition());
}

Vector2 ScrollableList::GetContentAnchoredPositionForEntry(int index, int slotIndex) const {
  Vector2 p = contentAnchoredPosition();
  // The result is a virtual position. With firstSlotIndex 1 and a pitch of 100, entry 10 in slot 1
  // needs 10 lines, which is y = 1000 in a vertical list and x = -1000 in a horizontal one.
  const float lines = static_cast<float>(firstSlotIndex + AdjustIndexForGrid(index) - slotIndex);
  if (scrollMode == ScrollMode::Vertical) p.y = singleElementSize * lines;
  else p.x = -singleElementSize * lines;
  return p;
}

Vector3 ScrollableList::GetSlotLocalPosition(int slot) const {
  // The two offsets are one step outside the slots, hence the + 1 on both sides: of 7 slots, slot
  // 0 lies at 1/8 of the way and slot 6 at 7/8.
  const float t = static_cast<float>(slot + 1) / static_cast<float>(slotsCount_ + 1);
  const Vector3 lead = LeadingPoint();
  return {lead.x + Mathf::LerpUnclamped(topElementOffset_.x, bottomElementOffset_.x, t),
          lead.y + Mathf::LerpUnclamped(topElementOffset_.y, bottomElementOffset_.y, t),
          lead.z + Mathf::LerpUnclamped(topElementOffset_.z, bottomElementOffset_.z, t)};
}

Vector3 ScrollableList::GetSlotPosition(int slot) const { return GetTransform()->TransformPoint(GetSlotLocalPosition(slot)); }

Vector3 ScrollableList::GetLocalPositionForElementAtIndex(int index) const {
  const Vector2 shift = GetContentAnchoredPositionForEntry(index, 0) - contentAnchoredPosition();
  const Vector3 slot = GetSlotLocalPosition(firstSlotIndex);
  return {slot.x - shift.x, slot.y - shift.y, slot.z};
}

int ScrollableList::GetElementIndexAtSlot(int slot) const {
  if (elements.empty()) return -1;
  const float target = Main(GetSlotLocalPosition(slot)) - Main(LeadingPoint());
  // Picks the view closest to the slot, since between two recyclings or snaps the views seldom sit
  // exactly on one.
  return NearestIndex(PoolSize(), [&](int k) { return std::fabs(ElementMain(k) - target); });
}

IScrollableElement* ScrollableList::GetElementAtSlot(int slot) const {
  const int k = GetElementIndexAtSlot(slot);
  return k < 0 ? nullptr : elements[k];
}

int ScrollableList::GetEntryIndexAtSlot(int slot) const { return GetElementIndexAtSlot(slot) + currentFirst; }

int ScrollableList::GetEntryIndexForElement(const IScrollableElement* e) const {
  const auto it = std::find(elements.begin(), elements.end(), e);
  if (it == elements.end()) return -1;
  return static_cast<int>(it - elements.begin()) + currentFirst;
}

ListEntryPtr ScrollableList::GetEntryForElement(const IScrollableElement* e) const {
  // An entry index may be negative in a looping list: ask the pool itself.
  if (std::find(elements.begin(), elements.end(), e) == elements.end()) return nullptr;
  return GetEntryAtIndex(GetEntryIndexForElement(e));
}

int ScrollableList::GetSlotIndexAtGlobalSpacePosition(Vector3 p) const {
  return NearestIndex(slotsCount_, [&](int s) { return std::fabs(Main(GetSlotPosition(s)) - Main(p)); });
}

int ScrollableList::GetElementIndexAtGlobalSpacePosition(Vector3 p) const {
  return NearestIndex(PoolSize(), [&](int k) { return std::fabs(Main(elements[k]->GetTransform()->Position()) - Main(p)); });
}

ListEntryPtr ScrollableList::GetEntryAtGlobalSpacePosition(Vector3 p, bool returnValueWhileScrolling) const {
  if (!initiated) return nullptr;
  // Only the speed of the scroll view counts here. SnapRoutine sets it to zero, so an entry is
  // still returned while a snap is moving the content.
  if (!returnValueWhileScrolling && velocity() != 0) return nullptr;
  const int k = GetElementIndexAtGlobalSpacePosition(p);
  if (k < 0) return nullptr;
  return GetEntryAtIndex(currentFirst + k);
}

float ScrollableList::velocity() const { return scrollView_.Get() ? Main(scrollView_.Get()->Velocity()) : 0; }
float ScrollableList::contentOffset() const { return scrollView_.Get() ? Main(scrollView_.Get()->AnchoredPosition()) : 0; }

Vector3 ScrollableList::topPosition() const { return GetTransform()->TransformPoint(topElementOffset_ + LeadingPoint()); }
void ScrollableList::SetTopPosition(Vector3 world) { topElementOffset_ = GetTransform()->InverseTransformPoint(world) - LeadingPoint(); }
Vector3 ScrollableList::bottomPosition() const { return GetTransform()->TransformPoint(bottomElementOffset_ + LeadingPoint()); }
void ScrollableList::SetBottomPosition(Vector3 world) {
  bottomElementOffset_ = GetTransform()->InverseTransformPoint(world) - LeadingPoint();
}

// ---------------------------------------------------------------- folding

int ScrollableList::FoldFor(float main) const {
  const float pool = singleElementSize * static_cast<float>(PoolSize());
  if (pool <= 0 || screensCount <= 0) return 0;
  // A horizontal list runs negative as it scrolls forward: it folds by distance.
  const float distance = scrollMode == ScrollMode::Vertical ? main : std::fabs(main);
  // One pool length is held back before folding. With a pool of 900 and screensCount 5, position
  // 5400 is 6 pools and gives fold 1; the next fold starts at 11 pools, or 9900. A vertical
  // position above the start gives 0.
  const int b = Mathf::ToInt(std::trunc(distance / pool));
  return b < 1 ? 0 : (b - 1) / screensCount;
}

Vector2 ScrollableList::VirtualToReal(Vector2 v, int fold) const {
  // Continuing that example, one fold is worth 4500, so a virtual 5400 becomes a real 900.
  const float shift = singleElementSize * static_cast<float>(PoolSize()) * static_cast<float>(screensCount) * static_cast<float>(fold);
  if (scrollMode == ScrollMode::Vertical) v.y -= shift;
  else v.x -= Mathf::Sign(v.x) * shift;
  return v;
}

Vector2 ScrollableList::RealToVirtual(Vector2 v, int fold) const {
  const float shift = singleElementSize * static_cast<float>(PoolSize()) * static_cast<float>(screensCount) * static_cast<float>(fold);
  if (scrollMode == ScrollMode::Vertical) v.y += shift;
  else v.x += Mathf::Sign(v.x) * shift;
  return v;
}

Vector2 ScrollableList::contentAnchoredPosition() const {
  const ListScrollView* view = scrollView_.Get();
  if (!view) return {};
  // A static list is not folded, so its real and virtual positions are the same.
  return staticList ? view->AnchoredPosition() : RealToVirtual(view->AnchoredPosition(), foldedScreensCount);
}

void ScrollableList::SetContentAnchoredPosition(Vector2 virtualPosition) {
  ListScrollView* view = scrollView_.Get();
  if (!view) return;
  if (staticList) {
    view->SetAnchoredPosition(virtualPosition);
    return;
  }
  const int oldFold = foldedScreensCount;
  const int newFold = FoldFor(Main(virtualPosition));
  const Vector2 real = VirtualToReal(virtualPosition, newFold);
  if (newFold != oldFold) {
    // Views move against the content so that nothing moves on screen.
    const Vector2 shift = VirtualToReal(virtualPosition, oldFold) - real;
    ShiftElements({shift.x, shift.y, 0});
    // The fold has to be updated before the scroll view moves, because that calls OnValueChanged,
    // and a snap started there converts positions with this count.
    foldedScreensCount = newFold;
  }
  if (!(real == view->AnchoredPosition())) view->SetAnchoredPosition(real);
  if (newFold != oldFold) {
    // The reachable length depends on the fold, so the limits for the spring must follow it.
    SetContentSize();
    if (view->Enabled()) view->RebuildLayout();
    if (draging_) {
      // The drag goes on from the new content position.
      view->OnEndDrag(lastPointer_);
      view->OnBeginDrag(lastPointer_);
    }
  }
}

bool ScrollableList::isLastScreen() const {
  // With a pool of 9 and screensCount 5, fold 0 covers 63 entries and fold 1 covers 108; a list of
  // 100 is therefore on its last screen from fold 1 on.
  return PoolSize() * (screensCount * (foldedScreensCount + 1) + 2) >= static_cast<int>(entries.size());
}

void ScrollableList::SetContentSize() {
  ListScrollView* view = scrollView_.Get();
  const Engine::UILayout* r = Layout();
  if (!view || !r) return;
  const int total = static_cast<int>(entries.size());
  int count;
  if (staticList) count = total;
  else if (isLastScreen()) count = total - screensCount * foldedScreensCount * PoolSize();
  else count = PoolSize() * (screensCount + 2);
  const float L = scrollMode == ScrollMode::Vertical ? r->bMax.y - r->bMin.y : r->bMax.x - r->bMin.x;
  const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(secondarySize()));
  // Not shorter than the list itself, so a few entries leave no range to scroll.
  view->contentLength = std::max(L, singleElementSize * lines);
  view->viewLength = L;
}

void ScrollableList::ShiftElements(Vector3 delta) {
  for (IScrollableElement* e : elements) {
    Engine::Transform* t = e->GetTransform();
    Vector3 p = t->LocalPosition();
    SetMain(p, Main(p) + Main(delta));
    t->SetLocalPosition(p);
  }
}

// ---------------------------------------------------------------- scrolling

void ScrollableList::ScrollTo(int index, bool setTargetIndexInTheMiddleOfTheList, bool animate) {
  // Slot 0 receives the shifted index, so in a single-column list with 7 slots entry 10 is reached
  // by putting entry 7 there, which brings 10 to slot 3.
  if (setTargetIndexInTheMiddleOfTheList) index -= slotsCount_ / 2;
  ScrollTo(index, 0, animate);
}

void ScrollableList::ScrollTo(int index, int slotIndex, bool animate) {
  const Vector2 target = GetContentAnchoredPositionForEntry(index, slotIndex);
  if (animate) {
    StartSnaping(target, scrollingSpeed);
    return;
  }
  SetContentAnchoredPosition(target);
  // A jump assigns the whole pool anew instead of relying on recycling, which handles a limited
  // number of lines per frame.
  if (!staticList && !elements.empty()) {
    const int perLine = secondarySize();
    if (grid) slotIndex *= perLine;
    // The pool starts one line before slot 0. For entry 0 in slot 1 with nine views and one column
    // this gives -2 to 6, the same indices GenerateElements used.
    currentFirst = index - slotIndex - perLine;
    currentLast = index + PoolSize() - slotIndex - perLine - 1;
    // Moves the pool as one block until its first view lies on the top offset; the spacing between
    // the views is untouched.
    const float delta = Main(topElementOffset_) - ElementMain(0);
    Vector3 shift;
    SetMain(shift, delta);
    ShiftElements(shift);
    for (int k = 0; k < PoolSize(); ++k) SetElement(elements[k], currentFirst + k);
  }
  if (ListScrollView* view = scrollView_.Get()) view->SetVelocity({});
  // Comes after the move, because the move can start a snap of its own through OnValueChanged, and
  // that must not pull the content away from the requested entry.
  StopSnaping();
  CheckIsScrollingEnabled(false);
}

bool ScrollableList::CanScrollForward() const {
  if (loop) return true;
  // Lines are compared and not entries, so a partly filled last line of a grid counts as reached.
  return AdjustIndexForGrid(GetEntryIndexAtSlot(lastSlotIndex)) < AdjustIndexForGrid(static_cast<int>(entries.size()) - 1);
}

bool ScrollableList::CanScrollBack() const {
  if (loop) return true;
  return AdjustIndexForGrid(GetEntryIndexAtSlot(firstSlotIndex)) > AdjustIndexForGrid(0);
}

void ScrollableList::CheckIsScrollingEnabled(bool callEventsWithoutChangeOfStates) {
  const bool forward = CanScrollForward();
  const bool back = CanScrollBack();
  if (forward != isScrollForwadEnabled || callEventsWithoutChangeOfStates) {
    isScrollForwadEnabled = forward;
    (forward ? ScrollForwardEnabled : ScrollForwardDisabled).Raise();
  }
  if (back != isScrollBackEnabled || callEventsWithoutChangeOfStates) {
    isScrollBackEnabled = back;
    (back ? ScrollBackEnabled : ScrollBackDisabled).Raise();
  }
}

void ScrollableList::ScrollForward() {
  // The entry one line past the last slot is brought into that slot, which advances the list by a
  // single line. At the end the same call lines up the last entry instead.
  const int target = CanScrollForward() ? GetEntryIndexAtSlot(lastSlotIndex) + secondarySize()
                                        : static_cast<int>(entries.size()) - 1;
  AnimatedScrollTo(target, lastSlotIndex);
}

void ScrollableList::ScrollBack() {
  if (CanScrollBack()) AnimatedScrollTo(GetEntryIndexAtSlot(firstSlotIndex) - secondarySize(), firstSlotIndex);
  else AnimatedScrollTo(0, firstSlotIndex);
}

// ---------------------------------------------------------------- per frame

void ScrollableList::FirstToLast() {
  const int perLine = secondarySize();
  std::rotate(elements.begin(), elements.begin() + 1, elements.end());
  IScrollableElement* moved = elements.back();
  Engine::Transform* t = moved->GetTransform();
  Vector3 p = t->LocalPosition();
  // After the rotation elements[perLine - 1] is the view of the same column one line further on.
  // In the nine-line pool of the example the offsets are eight pitches apart, so the moved view
  // lands nine lines beyond its old place, right after the last line.
  SetMain(p, Main(bottomElementOffset_) + Main(elements[perLine - 1]->GetTransform()->LocalPosition()) - Main(topElementOffset_));
  t->SetLocalPosition(p);
  ++currentFirst;
  ++currentLast;
  SetElement(moved, currentLast);
}

void ScrollableList::LastToFirst() {
  const int perLine = secondarySize();
  std::rotate(elements.rbegin(), elements.rbegin() + 1, elements.rend());
  IScrollableElement* moved = elements.front();
  Engine::Transform* t = moved->GetTransform();
  Vector3 p = t->LocalPosition();
  // The mirror image of FirstToLast: the reference is the view of the same column in the line
  // before, and the moved view goes the same distance back.
  SetMain(p, Main(topElementOffset_) + Main(elements[PoolSize() - perLine]->GetTransform()->LocalPosition()) -
                 Main(bottomElementOffset_));
  t->SetLocalPosition(p);
  --currentFirst;
  --currentLast;
  SetElement(moved, currentFirst);
}

void ScrollableList::Update() {
  if (!initiated) return;
  const int perLine = secondarySize();
  // The tests below look at the second line from either end, so a pool of two lines or fewer is
  // left as it is.
  if (!staticList && PoolSize() > 2 * perLine) {
    const bool vertical = scrollMode == ScrollMode::Vertical;
    const float top = Main(topElementOffset_);
    const float bottom = Main(bottomElementOffset_);
    for (int round = 0; round < kMaxRecyclingRounds; ++round) {
      const float lead = ElementMain(perLine);
      const float tail = ElementMain(PoolSize() - perLine - 1);
      // Once the second line has reached the top offset, the first line is past it and can go to
      // the far end. A whole line moves at a time, so that the columns stay in order. The
      // comparisons turn round for a horizontal list, whose positions fall as it scrolls forward.
      if (vertical ? lead >= top : lead <= top) {
        for (int i = 0; i < perLine; ++i) FirstToLast();
      } else if (vertical ? tail <= bottom : tail >= bottom) {
        for (int i = 0; i < perLine; ++i) LastToFirst();
      } else {
        break;
      }
    }
  }
  CheckIsScrollingEnabled(false);
  AdjustElements();
  // Covers a press that did not become a drag: OnBeginDrag clears the flag, and otherwise the
  // release aligns the content here.
  if (trackPointer_ && Engine::Input::GetMouseButtonUp(0)) {
    trackPointer_ = false;
    SnapContent();
  }
}

void ScrollableList::LateUpdate() {
  if (!initiated || staticList) return;
  // Not a no-op: the scroll view has moved the real position meanwhile, and passing the virtual
  // one back through the setter chooses the fold again. While the fold stays the same, nothing
  // moves.
  SetContentAnchoredPosition(contentAnchoredPosition());
}

void ScrollableList::AdjustElements() {
  // Scaling is off without a central slot or when both factors are 1, which also leaves the
  // drawing order alone.
  if (centralSlot == -1 || (selectedElementScaleFactor == 1 && unselectedElementScaleFactor == 1)) return;
  if (elements.empty()) return;
  // The larger distance from the central slot to an end, in slots. With 7 slots and slot 3 in the
  // centre it is 4, so a view two pitches away has t = 0.5; with factors 0.8 and 1.2 and a curve
  // of 1 its scale is 1.
  const float h = static_cast<float>(std::max(centralSlot, slotsCount_ - centralSlot));
  const float centre = Main(GetSlotLocalPosition(centralSlot)) - Main(LeadingPoint());
  for (int k = 0; k < PoolSize(); ++k) {
    const float t = Mathf::Clamp01(std::fabs(centre - ElementMain(k)) / (singleElementSize * h));
    const float scale = Mathf::LerpUnclamped(unselectedElementScaleFactor, selectedElementScaleFactor, std::pow(1 - t, scaleCurve));
    Engine::Transform* tr = elements[k]->GetTransform();
    if (tr->LocalScale().x != scale) tr->SetLocalScale({scale, scale, scale});
  }
  // Larger views are drawn over smaller ones; equal scales keep their order.
  const size_t count = elementsRectTransforms.size();
  // Sorts a list kept apart from elements, whose order must go on matching the order of the
  // entries.
  for (size_t i = 0; i + 1 < count; ++i)
    for (size_t j = 0; j + 1 < count - i; ++j)
      if (elementsRectTransforms[j]->LocalScale().x > elementsRectTransforms[j + 1]->LocalScale().x)
        std::swap(elementsRectTransforms[j], elementsRectTransforms[j + 1]);
  for (size_t i = 0; i < count; ++i)
    if (elementsRectTransforms[i]->GetSiblingIndex() != static_cast<int>(i)) elementsRectTransforms[i]->SetSiblingIndex(static_cast<int>(i));
}

// ---------------------------------------------------------------- dragging and snapping

void ScrollableList::OnInitializePotentialDrag(const ListPointerData&) {
  if (!blockSwiping) trackPointer_ = true;
}

void ScrollableList::OnBeginDrag(const ListPointerData& data) {
  if (blockSwiping) return;
  trackPointer_ = false;
  // A running snap has switched the scroll view off, and a disabled view ignores the start of a
  // drag. Stopping the snap first switches it on again.
  StopSnaping();
  draging_ = true;
  lastPointer_ = data;
  // With swipeToSnap a slow swipe is rounded in its direction; OnValueChanged withdraws this once
  // the speed shows a fling.
  roundedSnap_ = swipeToSnap;
  if (ListScrollView* view = scrollView_.Get()) view->OnBeginDrag(data);
}

void ScrollableList::OnDrag(const ListPointerData& data) {
  lastPointer_ = data;
  if (ListScrollView* view = scrollView_.Get()) view->OnDrag(data);
}

void ScrollableList::OnEndDrag(const ListPointerData& data) {
  ListScrollView* view = scrollView_.Get();
  if (view) view->OnEndDrag(data);
  draging_ = false;
  // With a rate of 0.135 the limit is 0.81 units a second, so the content was practically at rest
  // and goes to the nearest element. A faster release coasts on, and OnValueChanged snaps it
  // later.
  if (view && std::fabs(velocity()) < 6 * view->decelerationRate) {
    roundedSnap_ = false;
    SnapContent();
  }
  lastPointer_ = data;
}

void ScrollableList::OnValueChanged(Vector2) {
  // Raises ListSwiped once per movement; StopSnaping clears the flag and so marks the end of that
  // movement.
  if (!swiping_) {
    swiping_ = true;
    ListSwiped.Raise();
  }
  if (PoolSize() < 2) return;
  const float speed = std::fabs(velocity());
  if (speed > 2 * singleElementSize) roundedSnap_ = false;
  // For a pitch of 100 the limit is 200 units a second: above it the content coasts, and as soon
  // as it is slower the snap takes over. A drag or a snap in progress is not interrupted.
  if (!draging_ && !snaping_ && speed < 2 * singleElementSize) SnapContent();
}

bool ScrollableList::IsOutOfBounds() const {
  if (loop) return false;
  const ListScrollView* view = scrollView_.Get();
  if (!view) return false;
  // The same range as in ListScrollView::BoundsOffset, so both agree on when the content is
  // outside.
  const float range = std::max(0.0f, view->contentLength - view->viewLength);
  const Vector2 p = view->AnchoredPosition();
  if (scrollMode == ScrollMode::Vertical) return p.y < 0 || p.y > range;
  return p.x > 0 || p.x < -range;
}

float ScrollableList::RoundSnap(float v) const {
  // At 3.2 elements a directed snap goes to 4 with positive speed and to 3 with negative speed.
  // Without direction the nearest whole number is taken, and in the default rounding mode a tie
  // such as 2.5 goes to the even 2.
  if (roundedSnap_ && velocity() < 0) return std::floor(v);
  if (roundedSnap_ && velocity() > 0) return std::ceil(v);
  return std::nearbyint(v);
}

void ScrollableList::SnapContent() {
  // Outside the range the spring of the scroll view has to work first, and a snap would switch it
  // off. Its movements call OnValueChanged again, so the snap follows once the content is back
  // inside.
  if (snaping_ || IsOutOfBounds()) return;
  Vector2 target = contentAnchoredPosition();
  // At 340 with a pitch of 100 this gives 300, or 400 when a swipe rounds up.
  const float snapped = RoundSnap(Main(target) / singleElementSize) * singleElementSize;
  if (scrollMode == ScrollMode::Vertical) target.y = snapped;
  else target.x = snapped;
  StartSnaping(target, roundedSnap_ ? scrollingSpeed : snapingSpeed);
}

Engine::Routine SnapRoutine(ScrollableList* list, Vector2 target, float speed) {
  list->snaping_ = true;
  ListScrollView* view = list->scrollView_.Get();
  if (view) {
    // While the view is disabled its LateUpdate cannot coast or spring against the positions set
    // below.
    view->SetEnabled(false);
    view->SetVelocity({});
  }
  // The speeds are given in elements per second and become units per second here.
  speed *= list->singleElementSize;
  Vector2 direction = target - list->contentAnchoredPosition();
  const float length = std::sqrt(direction.sqrMagnitude());
  // Already in place: leaving here also avoids a division by zero when the direction is
  // normalised. The handle is cleared first, so that StopSnaping does not try to stop the routine
  // it is called from.
  if (length == 0) {
    list->snapRoutine_ = {};
    list->StopSnaping();
    co_return;
  }
  direction = direction / length;
  for (;;) {
    co_await Engine::NextFrame{};
    const float move = speed * Engine::Time::DeltaTime();
    // Measured in virtual positions, so a change of fold on the way does not disturb the distance.
    const Vector2 remaining = target - list->contentAnchoredPosition();
    // When less is left than this frame would cover, the content is put exactly on the target
    // instead of running past it.
    if (std::sqrt(remaining.sqrMagnitude()) < move) {
      list->SetContentAnchoredPosition(target);
      break;
    }
    list->SetContentAnchoredPosition(list->contentAnchoredPosition() + direction * move);
  }
  // Finishing from inside: the routine ends by itself, nothing to stop.
  list->snapRoutine_ = {};
  list->StopSnaping();
}

void ScrollableList::StartSnaping(Vector2 target, float speed) {
  // At most one snap runs at a time, as two would push the content towards different targets. On
  // an inactive list the request ends here and the position stays as it is.
  StopSnaping();
  if (!IsActiveAndEnabled()) return;
  snapRoutine_ = StartRoutine(SnapRoutine(this, target, speed));
}

void ScrollableList::StopSnaping() {
  if (snapRoutine_.IsRunning()) StopRoutine(snapRoutine_);
  snapRoutine_ = {};
  // Gives the view back after a snap, except where swiping is blocked and SetValue has switched it
  // off on purpose.
  if (ListScrollView* view = scrollView_.Get(); view && !blockSwiping) view->SetEnabled(true);
  snaping_ = false;
  swiping_ = false;
}

// ---------------------------------------------------------------- life cycle

void ScrollableList::OnEnable() {
  // Raises both direction events again on enabling, whether or not the states have changed
  // meanwhile.
  if (initiated) CheckIsScrollingEnabled(true);
}

// Also resets the flags and the scroll view; a snaping_ left set would make SnapContent refuse
// later snaps.
void ScrollableList::OnDisable() { StopSnaping(); }

void ScrollableList::OnDestroy() {
  entries.clear();
  elements.clear();
  elementsRectTransforms.clear();
  elementPrefab.clear();
}

}  // namespace Quenthal
