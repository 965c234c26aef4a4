/*
 * Drives the scrolling list, its paged variant, the selector frame and the row anchor through a
 * test host, and checks which entry each slot shows. Entries carry a number and rows remember the
 * entry they were last given, so a test can read back what is on show at a slot. The usual order
 * is to make a list, set its options, call SetValue, move the content and step the host before
 * looking. The paged tests add a fake data source that holds its callbacks until the test answers
 * or fails them. Selection order is checked through a log that the rows and the test's own event
 * handlers write to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/list/AsyncScrollableList.h"
#include "app/widgets/list/ScrollableList.h"
#include "app/widgets/list/ScrollableListAnchor.h"
#include "app/widgets/list/SelectorFrame.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UILayout.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Quenthal::AsyncScrollableList;
using Quenthal::ListEntry;
using Quenthal::ListEntryPtr;
using Quenthal::ScrollableList;

// An entry that can be told apart by its number once the list has handed it on as a plain
// ListEntryPtr.
struct Numbered : ListEntry {
  explicit Numbered(int n_) : n(n_) {}
  int n;
};

// A row that remembers what it was told to show, and whether it was picked.
class Row : public Quenthal::IScrollableElement, public Quenthal::ISelectableElement {
 public:
  // Keeps the pointer and notes the call, so that a row told to show nothing (told is true, shown
  // is null) differs from a row that was never filled.
  void DisplayValue(const ListEntryPtr& value) override {
    shown = value;
    told = true;
  }
  // Views are named by a label of their own: a scroll re-fills them.
  void OnSelect() override { log->push_back("select " + label); }
  void OnUnselect() override { log->push_back("unselect " + label); }
  std::string label;
  // Gives "none" for an empty row as well as for an entry that is not Numbered, because
  // dynamic_cast yields null for both.
  std::string Name() const {
    const auto* e = dynamic_cast<const Numbered*>(shown.get());
    return e ? std::to_string(e->n) : "none";
  }
  ListEntryPtr shown;
  bool told = false;
  // Points at the fixture's log and is set by the row template. A row made in any other way must
  // be given one before it is selected, as OnSelect and OnUnselect use it unchecked.
  std::vector<std::string>* log = nullptr;
};

constexpr const char* kRow = "Tests/ListRow";

// Numbers run up from first: Numbers(3) holds 0, 1, 2 and Numbers(10, 10) holds 10 to 19.
std::vector<ListEntryPtr> Numbers(int count, int first = 0) {
  std::vector<ListEntryPtr> out;
  for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Numbered>(first + i));
  return out;
}

// Returns -1 for a null entry and for one without a number, such as the paged list's placeholder,
// so -1 never clashes with the entries made by Numbers here.
int NumberOf(const ListEntryPtr& e) {
  const auto* n = dynamic_cast<const Numbered*>(e.get());
  return n ? n->n : -1;
}

// Registers the row template for as long as the fixture lives and makes lists whose slot counts
// follow from the row size: a vertical list 350 long has 350 / 50 = 7 slots, and a horizontal one
// 700 long has 700 / 100 = 7.
class ScrollableListTest : public ::testing::Test {
 protected:
  ScrollableListTest() {
    // Rows are 100 wide and 50 high.
    Engine::Templates::Register(kRow, [this] {
      Engine::GameObject* go = Engine::GameObject::Create("Row");
      go->AddComponent<Engine::UILayout>()->SetBounds({-50, -25, 0}, {50, 25, 0});
      go->AddComponent<Row>()->log = &log;
      return go;
    });
  }
  // The registered factory captures this, so it must not outlive the fixture.
  ~ScrollableListTest() override { Engine::Templates::Unregister(kRow); }

  // A list whose rectangle is `length` long on its main axis.
  template <class L = ScrollableList>
  L* MakeList(float length, ScrollableList::ScrollMode mode = ScrollableList::ScrollMode::Vertical) {
    Engine::GameObject* go = Engine::GameObject::Create("List");
    auto* box = go->AddComponent<Engine::UILayout>();
    // A vertical list hangs down from y = 0 and is one row wide. A horizontal one runs right from
    // x = 0 and is one row high, so both hold a single line of rows across.
    if (mode == ScrollableList::ScrollMode::Vertical) box->SetBounds({0, -length, 0}, {100, 0, 0});
    else box->SetBounds({0, -50, 0}, {length, 0, 0});
    L* list = go->AddComponent<L>();
    // SetValue is left to the caller, because the views are made there and options such as loop,
    // grid or staticList have to be set first.
    list->elementPrefab = kRow;
    list->scrollMode = mode;
    return list;
  }

  // Reads the entry from the view now at that slot, not from the list's data, so it also catches a
  // view that was moved without being refilled. An empty slot gives -1.
  static int ShownAt(const ScrollableList* list, int slot) {
    return NumberOf(static_cast<Row*>(list->GetElementAtSlot(slot))->shown);
  }

  Engine::TestHost host;
  std::vector<std::string> log;
};

TEST_F(ScrollableListTest, EmptyListShowsNothingCannotScrollAndSaysSo) {
  ScrollableList* list = MakeList(350);
  int forwardOff = 0, backOff = 0, forwardOn = 0, backOn = 0;
  // The handlers are attached before SetValue, since the first report that scrolling is off is
  // raised during that call.
  list->ScrollForwardDisabled += [&] { ++forwardOff; };
  list->ScrollBackDisabled += [&] { ++backOff; };
  list->ScrollForwardEnabled += [&] { ++forwardOn; };
  list->ScrollBackEnabled += [&] { ++backOn; };
  list->SetValue(std::vector<ListEntryPtr>{});

  ASSERT_EQ(list->elements.size(), 9u);  // 7 slots and one view past each end
  for (auto* e : list->elements) {
    EXPECT_TRUE(static_cast<Row*>(e)->told);
    EXPECT_EQ(static_cast<Row*>(e)->shown, nullptr);
  }
  EXPECT_FALSE(list->CanScrollForward());
  EXPECT_FALSE(list->CanScrollBack());
  EXPECT_EQ(forwardOff, 1);
  EXPECT_EQ(backOff, 1);
  EXPECT_EQ(forwardOn + backOn, 0);
  host.Step(3);
  EXPECT_EQ(forwardOff + backOff, 2);  // no state change, no more events
}

TEST_F(ScrollableListTest, LoopingListWrapsBothWays) {
  ScrollableList* list = MakeList(350);
  list->loop = true;
  const auto data = Numbers(5);
  list->SetValue(data);
  EXPECT_EQ(list->GetEntryAtIndex(-1), data[4]);
  EXPECT_EQ(list->GetEntryAtIndex(5), data[0]);
  // Wrapping also works more than one length back: -6 + 2 * 5 = 4.
  EXPECT_EQ(list->GetEntryAtIndex(-6), data[4]);
  EXPECT_TRUE(list->CanScrollForward());
  EXPECT_TRUE(list->CanScrollBack());
  EXPECT_EQ(ShownAt(list, 0), 0);
  EXPECT_EQ(NumberOf(static_cast<Row*>(list->elements[0])->shown), 4);  // the view above entry 0

  ScrollableList* plain = MakeList(350);
  plain->SetValue(data);
  EXPECT_EQ(plain->GetEntryAtIndex(-1), nullptr);
  EXPECT_EQ(plain->GetEntryAtIndex(5), nullptr);
}

TEST_F(ScrollableListTest, ScrollToTheMiddlePutsTheEntryHalfTheSlotsDown) {
  ScrollableList* list = MakeList(350);
  list->SetValue(Numbers(200));
  ASSERT_EQ(list->slotsCount(), 7);
  for (int index : {3, 10, 150}) {
    SCOPED_TRACE(index);
    // Half of 7 slots rounds down to 3, so entry 10 at slot 3 puts entry 7 at slot 0. The result
    // is read without a step in between, which the last argument, false, makes possible by moving
    // at once.
    list->ScrollTo(index, true, false);
    EXPECT_EQ(list->GetEntryIndexAtSlot(0), index - 3);
    EXPECT_EQ(ShownAt(list, 0), index - 3);
    EXPECT_EQ(ShownAt(list, 3), index);
  }
}

TEST_F(ScrollableListTest, ScrollingFarRecyclesTheSameViewsAndFoldsTheContent) {
  // A horizontal list scrolls forward with x falling; it folds all the same.
  for (const auto mode : {ScrollableList::ScrollMode::Vertical, ScrollableList::ScrollMode::Horizontal}) {
    const bool vertical = mode == ScrollableList::ScrollMode::Vertical;
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ScrollableList* list = MakeList(vertical ? 350 : 700, mode);
    list->SetValue(Numbers(1000));
    ASSERT_EQ(list->elements.size(), 9u);
    // Sorted copies are compared because recycling changes the order of the views. Equal sorted
    // pointers mean that no view was created or lost on the way.
    std::vector<Quenthal::IScrollableElement*> pool = list->elements;
    std::sort(pool.begin(), pool.end());
    const float pitch = list->singleElementSize;
    const float poolLength = pitch * 9;
    // Forward 400 entries and back, one entry a frame.
    std::vector<int> path;
    for (int k = 1; k <= 400; ++k) path.push_back(k);
    for (int k = 399; k >= 0; --k) path.push_back(k);
    int maxFold = 0;
    for (int k : path) {
      const float along = pitch * static_cast<float>(k);
      // The position is given as if the content had never been folded: entry 400 is always 400
      // pitches along. The list folds it internally, which is why contentOffset stays bounded
      // below while the entry index keeps counting.
      list->SetContentAnchoredPosition(vertical ? Vector2{0, along} : Vector2{-along, 0});
      host.Step();
      ASSERT_EQ(list->GetEntryIndexAtSlot(0), k);
      ASSERT_EQ(ShownAt(list, 0), k);
      ASSERT_EQ(ShownAt(list, 6), k + 6);
      // The bound does not grow with k. Without folding, the offset would rise by one pitch per
      // entry and pass it long before entry 400.
      ASSERT_LT(std::fabs(list->contentOffset()), poolLength * static_cast<float>(list->screensCount + 2));
      maxFold = std::max(maxFold, list->foldedScreensCount);
    }
    EXPECT_GE(maxFold, 3);
    // Back at entry 0 all the folds have been undone, so folding has to work in both directions.
    EXPECT_EQ(list->foldedScreensCount, 0);
    std::vector<Quenthal::IScrollableElement*> after = list->elements;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, pool);
    // The list is destroyed and a frame run, so that the next mode starts without the old list
    // still being updated.
    Engine::Object::Destroy(list->GetGameObject());
    host.Step();
  }
}

TEST_F(ScrollableListTest, PageScrollingStopsAtTheEnds) {
  ScrollableList* list = MakeList(350);
  // Fast enough for a page move to finish within the 20 frames that follow it.
  list->scrollingSpeed = 50;
  list->SetValue(Numbers(20));
  // At the start there is nothing further back, so entry 0 has to stay at the first slot.
  list->ScrollBack();
  host.Step(20);
  EXPECT_EQ(list->GetEntryIndexAtSlot(list->firstSlotIndex), 0);

  list->ScrollForward();  // one page: entry 7 to the last slot
  host.Step(20);
  EXPECT_EQ(list->GetEntryIndexAtSlot(list->lastSlotIndex), 7);
  list->ScrollTo(19, list->lastSlotIndex, false);
  EXPECT_FALSE(list->CanScrollForward());
  // Entry 19 is the last of 20 and already at the last slot, so this call must change nothing.
  list->ScrollForward();
  host.Step(20);
  EXPECT_EQ(list->GetEntryIndexAtSlot(list->lastSlotIndex), 19);
}

TEST_F(ScrollableListTest, SlowReleaseSnapsToTheNearestElementHalvesToEven) {
  struct Case {
    float dragElements;
    float expected;
  };
  // The values are in elements. Halves go to the even neighbour, so 2.5 goes down to 2 while 3.5
  // goes up to 4; rounding halves up would give 3 for the first of these.
  const Case cases[] = {{1.4f, 1}, {1.6f, 2}, {2.5f, 2}, {3.5f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dragElements);
    ScrollableList* list = MakeList(350);
    list->snapingSpeed = 50;
    list->SetValue(Numbers(100));
    const float pitch = list->singleElementSize;
    list->OnInitializePotentialDrag({});
    list->OnBeginDrag({});
    // With a pitch of 50, a drag of 1.4 elements is 70 units, and the list should settle at 50.
    list->OnDrag({{}, {0, c.dragElements * pitch}});
    host.Step(5);  // held still: no fling
    list->OnEndDrag({});
    host.Step(20);
    EXPECT_FLOAT_EQ(list->contentAnchoredPosition().y, c.expected * pitch);
    EXPECT_FALSE(list->IsSnaping());
    Engine::Object::Destroy(list->GetGameObject());
    host.Step();
  }
}

TEST_F(ScrollableListTest, ModerateSwipeSnapsOnInItsDirectionOnlyWithSwipeToSnap) {
  struct Case {
    bool swipeToSnap;
    float expectedElements;
  };
  const Case cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swipeToSnap);
    ScrollableList* list = MakeList(350);
    list->swipeToSnap = c.swipeToSnap;
    list->scrollingSpeed = 50;
    list->snapingSpeed = 50;
    list->SetValue(Numbers(100));
    const float pitch = list->singleElementSize;
    list->OnBeginDrag({});
    // A tenth of an element is nearest to element 0, so ending at element 1 can only come from the
    // direction of the swipe. That is what separates the two cases.
    list->OnDrag({{}, {0, 0.1f * pitch}});
    host.Step();  // released at a pitch a second: above 6 x deceleration, below 2 pitches
    // These two checks hold the test to the moderate range. A release outside it would be a plain
    // slow snap or a fling, and the results below would prove nothing about swipeToSnap.
    ASSERT_GT(list->velocity(), 6 * list->scrollView()->decelerationRate);
    ASSERT_LT(list->velocity(), 2 * pitch);
    list->OnEndDrag({});
    EXPECT_FALSE(list->IsSnaping());  // the snap waits for the next movement
    host.Step(20);
    EXPECT_FLOAT_EQ(list->contentAnchoredPosition().y, c.expectedElements * pitch);
    Engine::Object::Destroy(list->GetGameObject());
    host.Step();
  }
}

TEST_F(ScrollableListTest, FoldDuringADragKeepsTheViewsInPlace) {
  ScrollableList* list = MakeList(350);
  list->SetValue(Numbers(1000));
  const float pitch = list->singleElementSize;
  list->ScrollTo(98, 0, false);
  host.Step();
  list->OnBeginDrag({});
  const Vector3 before = list->GetElementAtSlot(0)->GetTransform()->Position();
  const int entryBefore = list->GetEntryIndexAtSlot(0);
  const int foldBefore = list->foldedScreensCount;
  // A whole number of pitches leaves a view exactly at slot 0 again, so its position can be
  // compared with the one before the drag. A fold that moved the content but not the views would
  // show up as a jump.
  list->OnDrag({{}, {0, 3 * pitch}});  // across the first fold
  host.Step();
  EXPECT_GT(list->foldedScreensCount, foldBefore);
  EXPECT_EQ(list->GetEntryIndexAtSlot(0), entryBefore + 3);
  const Vector3 after = list->GetElementAtSlot(0)->GetTransform()->Position();
  EXPECT_NEAR(after.y, before.y, 0.01f);
  list->OnEndDrag({});
}

TEST_F(ScrollableListTest, StaticListHasAViewPerEntryAndNeverRecycles) {
  ScrollableList* list = MakeList(350);
  list->staticList = true;
  list->SetValue(Numbers(3));
  // Three views for three entries, where a recycling list of this length would make 9.
  ASSERT_EQ(list->elements.size(), 3u);
  list->SetValue(Numbers(12));  // a new length makes new views
  host.Step();
  ASSERT_EQ(list->elements.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(NumberOf(static_cast<Row*>(list->elements[i])->shown), i);
  // Far past the end, as 12 rows are only 600 long. A recycling list would fold or refill its
  // views here, while the static one must keep entry 0 in view 0.
  list->SetContentAnchoredPosition({0, 5000});
  host.Step();
  EXPECT_EQ(list->foldedScreensCount, 0);
  EXPECT_EQ(NumberOf(static_cast<Row*>(list->elements[0])->shown), 0);
}

TEST_F(ScrollableListTest, GridListRecyclesWholeLines) {
  ScrollableList* list = MakeList(350);
  list->grid = true;
  // 300 wide, so three rows of 100 fit side by side. The views cover 7 lines in sight plus one
  // past each end: 9 * 3 = 27.
  list->GetGameObject()->GetComponent<Engine::UILayout>()->SetBounds({0, -350, 0}, {300, 0, 0});
  list->SetValue(Numbers(60));  // 20 lines of 3, 7 in view
  ASSERT_EQ(list->secondarySize(), 3);
  ASSERT_EQ(list->elements.size(), 27u);
  for (int line = 1; line <= 13; ++line) {
    list->SetContentAnchoredPosition({0, list->singleElementSize * static_cast<float>(line)});
    host.Step();
  }
  // Line 13 at the first slot: entries 39, 40 and 41 across it.
  std::vector<int> firstLine;
  for (auto* e : list->elements) {
    // The views on the first line are found by their height in the list's own space, because a
    // slot covers a whole line of three here.
    const float y = list->GetTransform()->InverseTransformPoint(e->GetTransform()->Position()).y;
    if (std::fabs(y - list->GetSlotLocalPosition(0).y) < 0.5f) firstLine.push_back(NumberOf(static_cast<Row*>(e)->shown));
  }
  std::sort(firstLine.begin(), firstLine.end());
  EXPECT_EQ(firstLine, (std::vector<int>{39, 40, 41}));
  EXPECT_FALSE(list->CanScrollForward());
  EXPECT_TRUE(list->CanScrollBack());
}

TEST_F(ScrollableListTest, ListRectangleIsFittedToWholeElements) {
  using Mode = ScrollableList::ResizeMode;
  struct Case {
    Mode mode;
    float length, top, bottom;
  };
  // Whole elements make 350. Cutting 370 removes 20 and extending 330 adds 20, both at the bottom
  // end; the centred modes split the 20, so the top moves by 10 and the bottom by 10.
  const Case cases[] = {
      {Mode::Cut, 370, 0, -350},         {Mode::Extend, 330, 0, -350},  {Mode::CenteredCut, 370, -10, -360},
      {Mode::CenteredExtend, 330, 10, -340}, {Mode::None, 370, 0, -370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ScrollableList* list = MakeList(c.length);
    list->resizeMode = c.mode;
    list->SetValue(Numbers(20));
    const auto* box = list->GetGameObject()->GetComponent<Engine::UILayout>();
    EXPECT_FLOAT_EQ(box->bMax.y, c.top);
    EXPECT_FLOAT_EQ(box->bMin.y, c.bottom);
    Engine::Object::Destroy(list->GetGameObject());
    host.Step();
  }
}

TEST_F(ScrollableListTest, ViewsShrinkAwayFromTheCentralSlotAndTheCentreIsDrawnLast) {
  ScrollableList* list = MakeList(350);
  list->centralSlot = 3;
  list->selectedElementScaleFactor = 1;
  list->unselectedElementScaleFactor = 0.5f;
  list->SetValue(Numbers(20));
  host.Step();
  // Three slots from the centre of a 7-slot list: 3/4 of the way out.
  EXPECT_FLOAT_EQ(list->GetElementAtSlot(3)->GetTransform()->LocalScale().x, 1);
  // The distance is divided by 4, one more than the 3 slots on either side. Slot 0 is 3/4 out: 1 -
  // 0.75 * 0.5 = 0.625. Slot 5 is 2/4 out: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(list->GetElementAtSlot(0)->GetTransform()->LocalScale().x, 0.625f);
  EXPECT_FLOAT_EQ(list->GetElementAtSlot(5)->GetTransform()->LocalScale().x, 0.75f);
  Engine::Transform* content = list->content();
  // The central view has to be the last child for it to be drawn over its neighbours.
  EXPECT_EQ(content->GetChild(content->ChildCount() - 1), list->GetElementAtSlot(3)->GetTransform());
}

// -------------------------------------------------------------- paged list

class FakeSource : public Quenthal::IAsyncDataContainer {
 public:
  struct Ask {
    int from, to;
  };
  // Records the range and keeps both callbacks without calling them, so the test decides when and
  // how a request ends. There is room for one request at a time: a second one replaces the
  // callbacks of the first.
  void GetData(int from, int to, Quenthal::GetDataHandler callback, std::function<void()> fail) override {
    asks.push_back({from, to});
    pendingOk = std::move(callback);
    pendingFail = std::move(fail);
  }
  // Has no number, so a row showing it reads as -1 or "none".
  ListEntryPtr GetDummy() override { return placeholder; }
  // Hands over count entries numbered from from, along with the total. The callback is moved out
  // and its member cleared before the call, so a new request made from inside it is not wiped
  // afterwards. Call it only while a request is pending, since an empty std::function throws.
  void Answer(int from, int count, int total) {
    auto ok = std::move(pendingOk);
    pendingOk = nullptr;
    ok(Numbers(count, from), total);
  }
  // Ends the pending request as a failure. The success callback is dropped first, so a late Answer
  // cannot complete a request that has already failed.
  void Fail() {
    auto f = std::move(pendingFail);
    pendingOk = nullptr;
    f();
  }
  std::vector<Ask> asks;
  Quenthal::GetDataHandler pendingOk;
  std::function<void()> pendingFail;
  ListEntryPtr placeholder = std::make_shared<ListEntry>();
};

TEST_F(ScrollableListTest, PagedListAsksForThePageBeforeTheLoadedEntries) {
  auto* list = MakeList<AsyncScrollableList>(300);  // 6 slots, 8 views
  list->Clear();
  FakeSource source;
  // Entries 10 to 19 of 40 are loaded, so those before 10 and from 20 on still have to be fetched.
  list->SetValue(&source, Numbers(10, 10), 10, 40);
  ASSERT_EQ(list->elements.size(), 8u);
  list->ScrollTo(5, 0, false);  // views show entries 4 to 11
  ASSERT_EQ(list->currentFirst, 4);
  // The views start at entry 4, which is not loaded, while entry 10 is the first loaded one and
  // needs nothing.
  EXPECT_TRUE(list->NeedsToRefresh(4));
  EXPECT_FALSE(list->NeedsToRefresh(10));
  host.StepSeconds(1.2);
  // One request is made after the wait, and it ends at 9, the last entry before the loaded ones,
  // so nothing already held is fetched again.
  ASSERT_EQ(source.asks.size(), 1u);
  EXPECT_EQ(source.asks[0].from, 1);
  EXPECT_EQ(source.asks[0].to, 9);
  host.StepSeconds(2);
  EXPECT_EQ(source.asks.size(), 1u);  // still outstanding

  source.Answer(1, 9, 40);
  EXPECT_FALSE(list->NeedsToRefresh(4));
  EXPECT_EQ(NumberOf(list->GetEntryAtIndex(9)), 9);
  // Filling in earlier entries must not shift the view: entry 5 is still at slot 0.
  EXPECT_EQ(ShownAt(list, 0), 5);
}

TEST_F(ScrollableListTest, PagedListWaitsWhileFlungFast) {
  struct Case {
    float pitchesPerSecond;
    float across;  // pitches per second across the list, which never count
    bool asks;
  };
  // The limit is a fifth of a pitch per second along the list: 0.2 still waits and 0.19 asks. The
  // last case moves at 0.5 across the list but only 0.1 along it, so it asks.
  const Case cases[] = {{0.5f, 0, false}, {0.2f, 0, false}, {0.19f, 0, true}, {0, 0, true}, {0.1f, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pitchesPerSecond << " along, " << c.across << " across");
    auto* list = MakeList<AsyncScrollableList>(300);
    list->Clear();
    FakeSource source;
    // No entries but a total of 40, so there is something to fetch and only the speed can hold the
    // request back.
    list->SetValue(&source, {}, 0, 40);
    // Held at that speed: a disabled view keeps its velocity and does not move.
    list->scrollView()->SetEnabled(false);
    list->scrollView()->SetVelocity(
        {c.across * list->singleElementSize, c.pitchesPerSecond * list->singleElementSize});
    host.StepSeconds(2);
    EXPECT_EQ(!source.asks.empty(), c.asks);
    // The source is a local of this pass and the list was given its address, so the list is
    // cleared and destroyed before the source goes out of scope.
    list->Clear();
    Engine::Object::Destroy(list->GetGameObject());
    host.Step();
  }
}

TEST_F(ScrollableListTest, PagedListFirstPageShrinkingTotalAndFailure) {
  auto* list = MakeList<AsyncScrollableList>(300);
  list->Clear();
  FakeSource source;
  int failures = 0;
  list->DataDownloadFailed += [&] { ++failures; };
  // Without starting entries the first page is requested at once, with no wait and no step.
  list->SetValue(&source);
  ASSERT_EQ(source.asks.size(), 1u);
  EXPECT_EQ(source.asks[0].from, 0);
  EXPECT_EQ(source.asks[0].to, 8);
  source.Answer(0, 8, 40);
  // The list takes the size of the whole total straight away, although only the first 8 entries
  // have arrived.
  EXPECT_EQ(list->entries.size(), 40u);
  EXPECT_EQ(ShownAt(list, 0), 0);

  list->ScrollTo(20, 0, false);
  host.StepSeconds(1.2);
  ASSERT_EQ(source.asks.size(), 2u);
  source.Fail();
  EXPECT_EQ(failures, 1);
  // A failed request must clear this flag, or the list would go on waiting and never ask again for
  // the same range as it does below.
  EXPECT_FALSE(list->downloading);
  host.StepSeconds(1);
  ASSERT_EQ(source.asks.size(), 3u);  // asked again
  EXPECT_EQ(source.asks[2].from, source.asks[1].from);

  source.Answer(source.asks[2].from, 4, 12);  // the board got shorter
  // The list follows a total that has dropped from 40 to 12, even though it had been scrolled to
  // entry 20.
  EXPECT_EQ(list->entries.size(), 12u);
}

// -------------------------------------------------------------- selector and anchor

TEST_F(ScrollableListTest, SelectorReportsTheNewEntryThenUnselectsTheOldViewThenSelectsTheNew) {
  ScrollableList* list = MakeList(500, ScrollableList::ScrollMode::Horizontal);  // 5 slots
  list->SetValue(Numbers(30));
  Engine::GameObject* marker = Engine::GameObject::Create("Marker");
  // The frame works out its slot from where the marker stands. Slot 2 is the middle of 5, and
  // Setup passes it on to the list as its central slot.
  marker->GetTransform()->SetPosition(list->GetSlotPosition(2));
  auto* frame = Engine::GameObject::Create("Selector")->AddComponent<Quenthal::SelectorFrame>();
  frame->selectorTransform = marker->GetTransform();
  frame->scrollableList = list;
  frame->Setup();
  EXPECT_EQ(frame->centerIndex, 2);
  EXPECT_EQ(list->centralSlot, 2);

  frame->SelectedEntryChanged += [&](ListEntryPtr e) { log.push_back("entry " + std::to_string(NumberOf(e))); };
  frame->PanelUnselected += [&](Quenthal::IScrollableElement* p) { log.push_back("unselected " + static_cast<Row*>(p)->label); };
  frame->PanelSelected += [&](Quenthal::IScrollableElement* p) { log.push_back("selected " + static_cast<Row*>(p)->label); };
  // Labels are given before the first step, so that the events of the first selection already have
  // names to log.
  for (size_t k = 0; k < list->elements.size(); ++k) static_cast<Row*>(list->elements[k])->label = "v" + std::to_string(k);
  host.Step();
  EXPECT_EQ(NumberOf(frame->GetSelectedElement()), 2);
  auto* first = static_cast<Row*>(frame->selectedPanel);
  ASSERT_NE(first, nullptr);
  // Drops the events of the first selection, so that the exact comparison below sees only the
  // change from entry 2 to entry 3.
  log.clear();

  // One element forward: the next view comes under the frame.
  list->SetContentAnchoredPosition({-list->singleElementSize, 0});
  host.Step();
  auto* second = static_cast<Row*>(frame->selectedPanel);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name(), "3");
  const std::string a = first->label, b = second->label;
  EXPECT_NE(a, b);
  // The order matters to handlers: the new entry is reported first, then the old view is released,
  // and only then is the new one selected. On each view its own callback runs before the frame's
  // event.
  EXPECT_EQ((std::vector<std::string>{"entry 3", "unselect " + a, "unselected " + a, "select " + b, "selected " + b}), log);
  EXPECT_EQ(frame->selectedEntryIndex, 3);
  log.clear();
  host.Step(2);
  EXPECT_TRUE(log.empty());  // the same entry raises nothing

  // There are 30 entries, so the frame ends up over an empty slot. The old view is released, but
  // no new entry is reported and no view selected, which leaves the index at -1.
  frame->CenterAt(40, false);  // past the end: an empty slot
  EXPECT_EQ((std::vector<std::string>{"unselect " + b, "unselected " + b}), log);
  EXPECT_EQ(frame->selectedEntryIndex, -1);
  // Selection has to recover from the empty slot once a real entry is centred.
  frame->CenterAt(7, false);
  EXPECT_EQ(NumberOf(frame->GetSelectedElement()), 7);
}

TEST_F(ScrollableListTest, AnchorFollowsItsRowAndStaysInsideTheSlots) {
  ScrollableList* list = MakeList(350);
  list->SetValue(Numbers(100));
  Engine::GameObject* pinned = Engine::GameObject::Create("Pinned");
  auto* anchor = pinned->AddComponent<Quenthal::ScrollableListAnchor>();
  anchor->SetAt(list, 3);
  // Measured in the list's own space, hence the TransformPoint in the check below.
  anchor->horizontalPosition = 10;
  host.Step();
  EXPECT_NEAR(pinned->GetTransform()->Position().y, list->GetSlotPosition(3).y, 0.01f);
  EXPECT_NEAR(pinned->GetTransform()->Position().x, list->GetTransform()->TransformPoint({10, 0, 0}).x, 0.01f);

  list->ScrollTo(50, 0, false);  // row 3 far above the list
  host.Step();
  // Row 3 is 47 rows above the first slot, so the pinned object is held at slot 0 and does not
  // follow its row out of the list.
  EXPECT_NEAR(pinned->GetTransform()->Position().y, list->GetSlotPosition(0).y, 0.01f);
  // Passing only an index keeps the list given earlier. With the list back at entry 0, row 99 lies
  // far below, so the object is held at the last slot, number 6 of 7 counted from 0.
  anchor->SetAt(99);  // far below
  list->ScrollTo(0, 0, false);
  host.Step();
  EXPECT_NEAR(pinned->GetTransform()->Position().y, list->GetSlotPosition(list->slotsCount() - 1).y, 0.01f);
}

}  // namespace
