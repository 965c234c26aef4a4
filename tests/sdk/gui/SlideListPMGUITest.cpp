// The kit's slide list and the managers that fill it: page positions and
// bounds, snapping after a slow drag, elements laid edge to edge, and grid
// pages of equal cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RunWide.h"
#include "engine/core/ScopeExit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/BoundsObjectPMGUI.h"
#include "sdk/gui/ListElementPMGUI.h"
#include "sdk/gui/ListManagerPMGUI.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "sdk/gui/SlideListPMGUI.h"
#include "sdk/gui/UtilPMGUI.h"
#include "sdk/utilities/QZLogger.h"

namespace {

using PM::SlideListPMGUI;

// An orthographic size of 360 on a screen 720 pixels high makes one world unit one pixel. The
// lists have a window of 175 x 118 units unless a test sets another, which is where the expected
// positions come from.
class SlideListTest : public ::testing::Test {
 protected:
  SlideListTest() {
    Engine::Screen::SetResolution(1280, 720);
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>()->SetOrthographicSize(360);
  }
  ~SlideListTest() override { Engine::RunWideState::Reset(); }

  // The snap mode and direction are set before the step, so the list's first frame already sees
  // them. The caller gets a list that has run one frame.
  SlideListPMGUI* List(PM::SnapMode snap) {
    Engine::GameObject* object = Engine::GameObject::Create("list");
    object->AddComponent<Engine::BoxCollider>();
    object->AddComponent<PM::ObserverColliderPMGUI>();
    auto* list = object->AddComponent<SlideListPMGUI>();
    list->snapMode = snap;
    list->direction = PM::DirectionPMGUI::Increasing;
    host.Step();
    return list;
  }
  // An object drawing a width x height quad.
  static Engine::GameObject* Quad(const std::string& name, float width, float height, Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // PrepareMesh builds a quad a tenth of the size asked for, so the factor 10 gives width x
    // height in world units.
    object->AddComponent<Engine::MeshFilter>()->mesh = PM::UtilPMGUI::PrepareMesh(width * 10, height * 10);
    object->AddComponent<Engine::MeshRenderer>();
    return object;
  }
  // The movement is a step since the previous touch, not the distance from the start of the drag.
  static PM::ObserverTouchPMGUI Touch(float dx) {
    PM::ObserverTouchPMGUI t;
    t.deltaWorldPosition = {dx, 0};
    return t;
  }

  Engine::TestHost host;
};

// The holder moves against the pages to bring one into the window, from 0 for the first to -700
// for the last, so page 2 needs 2 * -175 = -350. The false asks for no animation: the holder is
// there at once, without a step.
TEST_F(SlideListTest, PagesLieOneWindowApartAndFocusMovesTheTarget) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  for (int k = 0; k < 5; ++k) list->AddElement(Quad("e" + std::to_string(k), 100, 50)->AddComponent<PM::ListElementPMGUI>());
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(list->Elements()[static_cast<size_t>(k)]->GetTransform()->LocalPosition().x, 175.0f * k);
  EXPECT_FLOAT_EQ(list->SliderPositionMin(), -700);
  EXPECT_FLOAT_EQ(list->SliderPositionMax(), 0);
  int focus = -1;
  list->FocusChange.Add([&](int i) { focus = i; });
  list->SetCurrentElement(2, false);
  EXPECT_FLOAT_EQ(list->DesiredPosition().x, -350);
  EXPECT_FLOAT_EQ(list->Holder()->LocalPosition().x, -350);
  EXPECT_EQ(focus, 2);
}

// A slow drag takes the page nearest to the holder: 270 / 175 is 1.54 pages and rounds to 2, while
// 260 / 175 is 1.49 and rounds to 1. A flick goes by its direction: 40 units in half a second is
// 80 a second and moves on to page 1, though page 0 is nearer.
TEST_F(SlideListTest, ASlowDragSnapsToTheNearestPageAndAFlickMovesOnePage) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  for (int k = 0; k < 5; ++k) list->AddElement(Quad("e" + std::to_string(k), 100, 50)->AddComponent<PM::ListElementPMGUI>());
  struct Case {
    float drag;
    float seconds;
    float snapped;
  };
  // 270 units in 10 s is 27 a second, below the flick speed.
  const Case cases[] = {{-270, 10, -350}, {-260, 10, -175}, {-260, 1, -175}, {-40, 0.5f, -175}};
  for (const Case& c : cases) {
    list->SetCurrentElement(0, false);
    auto start = Touch(0);
    list->OnDragBegin(start);
    host.StepSeconds(c.seconds);
    auto move = Touch(c.drag);
    list->OnDragMoving(move);
    list->OnDragEnd(move);
    EXPECT_FLOAT_EQ(list->DesiredPosition().x, c.snapped) << c.drag << " in " << c.seconds << " s";
  }
  // A second step in the same instant keeps the slow speed instead of
  // making an endless one.
  {
    list->SetCurrentElement(0, false);
    auto start = Touch(0);
    list->OnDragBegin(start);
    host.StepSeconds(10);
    auto slow = Touch(-270);
    list->OnDragMoving(slow);
    // No time passes between the two moves, so a speed taken from the second alone would divide by
    // zero and count as a flick, ending at -175. At the kept 27 a second the holder's -271 rounds
    // to page 2.
    auto same = Touch(-1);
    list->OnDragMoving(same);
    list->OnDragEnd(same);
    EXPECT_FLOAT_EQ(list->DesiredPosition().x, -350);
  }
  // A flick back past the first element stays on it.
  list->SetCurrentElement(0, false);
  // 20 units to the right within one frame ask for a page before the first, so the target is held
  // at 0.
  auto start = Touch(0);
  list->OnDragBegin(start);
  host.Step();
  auto move = Touch(20);
  list->OnDragMoving(move);
  list->OnDragEnd(move);
  EXPECT_FLOAT_EQ(list->DesiredPosition().x, 0);
}

// The distance between elements comes from their own widths here, not from the window: 40 / 2 + 60
// / 2 and a margin of 1 put the second centre at 51.
TEST_F(SlideListTest, ListBoundsLaysElementsEdgeToEdgeWithTheirMargin) {
  SlideListPMGUI* list = List(PM::SnapMode::ListBounds);
  list->AddElement(Quad("narrow", 40, 20)->AddComponent<PM::ListElementPMGUI>());
  list->AddElement(Quad("wide", 60, 20)->AddComponent<PM::ListElementPMGUI>());
  EXPECT_FLOAT_EQ(list->Elements()[1]->GetTransform()->LocalPosition().x, 51);
  EXPECT_FALSE(list->HasEnoughElementsForMovement()) << "101 units fit the 175-unit window";
}

// Items of 50 units with a margin of 5 fit three across 175 and two down 118, so a page takes six
// and the seventh item opens another. The cells then share the window evenly, 175 / 3 = 58.33 by
// 118 / 2 = 59, instead of keeping the items' size.
TEST_F(SlideListTest, AGridPageHoldsEqualCellsAndSevenItemsMakeTwoPages) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  Engine::GameObject* holder = Engine::GameObject::Create("items");
  for (const char* name : {"10", "2", "1", "4", "5", "6", "7"}) {
    Quad(name, 50, 50, holder->GetTransform())->AddComponent<PM::BoundsObjectPMGUI>();
  }
  auto* manager = holder->AddComponent<PM::GridListManagerPMGUI>();
  manager->list = list;
  manager->elementMargin = {5, 5};
  host.Step();

  ASSERT_EQ(manager->grids.size(), 2u);
  PM::GridPMGUI* first = manager->grids[0];
  EXPECT_EQ(first->GetGameObject()->Name(), "grid1");
  EXPECT_EQ(manager->grids[1]->GetGameObject()->Name(), "grid2");
  EXPECT_EQ(first->Columns(), 3);
  EXPECT_EQ(first->Rows(), 2);
  EXPECT_EQ(first->Elements().size(), 6u);
  EXPECT_EQ(manager->grids[1]->Elements().size(), 1u);
  EXPECT_EQ(list->Elements().size(), 2u);
  const Engine::Vector3 centre = first->GetTransform()->Position();
  // Slot (0, 0) is the top left one: half a window out from the page's centre, then half a cell
  // back in.
  EXPECT_NEAR(first->Slot(0, 0).x, centre.x - 87.5f + 29.1667f, 1e-3f);
  EXPECT_NEAR(first->Slot(0, 0).y, centre.y + 59 - 29.5f, 1e-3f);
  // Items are sorted by name as text, so "10" comes before "2" whatever the order of creation.
  // They fill a row from left to right, which puts the second item in column 1 of row 0.
  std::vector<std::string> order;
  for (auto* item : first->Elements()) order.push_back(item->Name());
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3), (std::vector<std::string>{"1", "10", "2"}));
  EXPECT_NEAR(first->Elements()[1]->GetTransform()->Position().x, first->Slot(1, 0).x, 1e-3f);

  // A grid recomputes its cells only after it moved.
  const int computed = first->SlotComputations();
  // Frames in which the page stands still must not recompute. Focusing page 1 shifts the holder
  // and the grids with it, and the next step recomputes once.
  host.Step(3);
  EXPECT_EQ(first->SlotComputations(), computed);
  list->SetCurrentElement(1, false);
  host.Step();
  EXPECT_EQ(first->SlotComputations(), computed + 1);
}

TEST_F(SlideListTest, AWindowSmallerThanAnItemMakesNoPage) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  // A 40-unit window has no room for a 50-unit cell, so a page could take no item. The list has to
  // stay empty instead of getting an empty page.
  list->SetVisibleArea({40, 40});
  Engine::GameObject* holder = Engine::GameObject::Create("items");
  Quad("only", 50, 50, holder->GetTransform())->AddComponent<PM::BoundsObjectPMGUI>();
  auto* manager = holder->AddComponent<PM::GridListManagerPMGUI>();
  manager->list = list;
  host.Step();
  EXPECT_TRUE(list->Elements().empty());
}

TEST_F(SlideListTest, AWindowOrCellsOfNoSizeCountNoPages) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  // With no page width there is nothing to divide the holder's position by, and the current
  // element has to come out as 0.
  list->SetVisibleArea({0, 0});
  list->AddElement(Quad("a", 10, 10)->AddComponent<PM::ListElementPMGUI>());
  host.Step();
  EXPECT_EQ(list->CalculateCurrentElement(), 0);

  auto* grid = Engine::GameObject::Create("grid")->AddComponent<PM::GridPMGUI>();
  grid->SetSize({175, 118});
  // The second vector holds half sizes, so a cell is 0.001 units wide. Taken literally that makes
  // 175 / 0.001 = 175000 columns; a cell this small counts as having no size and gives none.
  grid->SetGridCellSize(Engine::Bounds{{}, {0.0005f, 0.0005f, 0}});
  EXPECT_EQ(grid->Columns(), 0);
  EXPECT_EQ(grid->GridCapacity(), 0);
}

TEST_F(SlideListTest, ClippingSendsTheListsWindowToItsMaterialsOnlyWhenItChanges) {
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  Engine::Materials::Register({.name = "pm_clipped", .shader = "Custom2D/Clip"});
  const Engine::ScopeExit unregister([] { Engine::Materials::Unregister("pm_clipped"); });
  auto* clipping = list->GetGameObject()->AddComponent<PM::ListClippingPMGUI>();
  clipping->list = list;
  // The unknown name must not keep the registered material from getting its rectangle, which is
  // the list's position followed by the window's size.
  clipping->elementMaterials = {"pm_clipped", "not registered"};
  list->GetTransform()->SetPosition({10, 20, 0});
  host.Step();
  EXPECT_EQ(Engine::Materials::Find("pm_clipped")->vectors.at("_ClipRect"), (Engine::Vector4{10, 20, 175, 118}));
  const uint64_t version = Engine::Materials::Version();
  host.Step(3);
  EXPECT_EQ(Engine::Materials::Version(), version) << "nothing changed, nothing sent";
  list->SetVisibleArea({100, 50});
  host.Step();
  EXPECT_EQ(Engine::Materials::Find("pm_clipped")->vectors.at("_ClipRect"), (Engine::Vector4{10, 20, 100, 50}));
}

TEST_F(SlideListTest, AListWithoutADirectionRunsIncreasingAndSaysSo) {
  PM::QZLogger::EnableDebug();
  std::vector<std::string> warnings;
  // The sink refers to the local vector of warnings, so the previous sink goes back before the
  // first ASSERT, which may leave the test early.
  const auto previous = Engine::Debug::SetSink([&](Engine::LogType type, std::string_view line) {
    if (type == Engine::LogType::Warning) warnings.emplace_back(line);
  });
  // The object is built by hand because List() would give it a direction.
  Engine::GameObject* object = Engine::GameObject::Create("undirected");
  object->AddComponent<Engine::BoxCollider>();
  auto* list = object->AddComponent<SlideListPMGUI>();
  list->alignment = PM::AlignmentPMGUI::Vertical;
  host.Step();
  Engine::Debug::SetSink(previous);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("WARN : SlideListPMGUI : undirected: no direction set"), std::string::npos) << warnings[0];
  // A vertical list steps by the window's height, 118, and towards negative y.
  list->AddElement(Quad("a", 10, 10)->AddComponent<PM::ListElementPMGUI>());
  list->AddElement(Quad("b", 10, 10)->AddComponent<PM::ListElementPMGUI>());
  EXPECT_FLOAT_EQ(list->Elements()[1]->GetTransform()->LocalPosition().y, -118) << "downwards";
}

TEST_F(SlideListTest, TheHiderKeepsOnlyTheFocusedElementSeenAndShowsAllWhileDragging) {
  // Visibility is a matter of layers: 8 is seen, 9 is not. A drag puts the neighbours back on 8,
  // since they can slide into the window.
  Engine::LayerMask::SetLayerName(8, "GUI");
  Engine::LayerMask::SetLayerName(9, "GUIInvisible");
  SlideListPMGUI* list = List(PM::SnapMode::CurrentPage);
  list->GetGameObject()->SetLayer(8);
  auto* hider = list->GetGameObject()->AddComponent<PM::SlideListElementHiderPMGUI>();
  host.Step();
  for (int k = 0; k < 3; ++k) list->AddElement(Quad("e" + std::to_string(k), 100, 50)->AddComponent<PM::ListElementPMGUI>());
  list->SetCurrentElement(1, false);
  auto layers = [&] {
    std::vector<int> out;
    for (auto* e : list->Elements()) out.push_back(e->GetGameObject()->Layer());
    return out;
  };
  EXPECT_EQ(layers(), (std::vector<int>{9, 8, 9}));
  auto touch = Touch(0);
  list->OnDragBegin(touch);
  EXPECT_EQ(layers(), (std::vector<int>{8, 8, 8}));
  list->OnDragEnd(touch);
  (void)hider;

  // A hider elsewhere outlives its list at a teardown.
  auto* apart = Engine::GameObject::Create("hider")->AddComponent<PM::SlideListElementHiderPMGUI>();
  apart->list = list;
  host.Step();
  // The list goes first and the hider a step later, so the hider is torn down while its list is
  // already gone.
  Engine::Object::Destroy(list->GetGameObject());
  host.Step();
  Engine::Object::Destroy(apart->GetGameObject());
  host.Step();
  Engine::LayerMask::ResetNames();
}

}  // namespace
