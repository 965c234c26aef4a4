// The event menu and node map: the pool of columns over the generated map,
// node states as the player passes nodes, the level markers, the node
// heights, the countdown's text, the day state's buttons and the menu's
// handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/EventMapContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_NodeChunkController.h"
#include "screens/events/Event_NodeController.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Node.h"
#include "state/events/Event_Manager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

using Engine::GameObject;

// The shipped column template in a loaded "event_shared", the event manager
// (no league: it sets nothing up by itself), and the map on its own object.
class EventMapMenu : public ::testing::Test {
 protected:
  // Registers what the shipped templates are built from, loads the column template through a
  // bundle, and then creates the popup managers, the event manager and the map with its container
  // and pivot. Nothing is drawn yet: tests that need columns call nodes->Init, and the others work
  // on the generated nodes alone.
  void SetUp() override {
    Engine::RunWideState::Reset();
    RegisterUIAtlases();
    RegisterPopupTemplates();
    RegisterEventMapTemplates();
    ASSERT_TRUE(core.Started());
    ASSERT_TRUE(Testing::LoadBundle(folder.Path(), Event_Manager::SharedBundle,
                                    {{"ChunkNodes", std::string(Event_Manager::TemplateFolder) + "ChunkNodes"}}));
    managers = GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    manager = GameObject::Create("EventManager")->AddComponent<Event_Manager>();
    GameObject* map = GameObject::Create("Map");
    nodes = map->AddComponent<Event_NodesManager>();
    nodes->container = GameObject::Create("Container", map->GetTransform())->GetTransform();
    nodes->pivotCenter = GameObject::Create("Pivot", map->GetTransform())->GetTransform();
    Event_Manager::ready = true;
    // Replaced after the event manager is created, so each test starts on step 0 with no currency
    // and no generated steps.
    Event_Manager::eventData = Event_Manager::EventData{};
  }
  // The order matters: the objects go first, a step lets their destruction take effect, and only
  // then is the bundle their columns came from unloaded together with its assets. The static state
  // is reset last.
  void TearDown() override {
    Engine::Object::Destroy(managers);
    Engine::Object::Destroy(manager->GetGameObject());
    Engine::Object::Destroy(nodes->GetGameObject());
    core.Host().Step();
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    Engine::RunWideState::Reset();
  }

  // The column showing a step, or null.
  Event_NodeChunkController* Column(int32_t step) const {
    // The columns form a pool that is redrawn for different steps, so a column is found by the
    // step it shows, not by its index.
    for (const auto& chunk : nodes->nodeChunkControllers)
      if (chunk && chunk->step == step) return chunk.Get();
    return nullptr;
  }
  // Reads the state the widget was last drawn with, not the node's own, so a node that changed
  // without a redraw is noticed.
  static Node_State Drawn(const Event_NodeChunkController* column, size_t level) {
    return column->nodeControllers[level]->state;
  }
  // False for an empty handle too, and for an object that is active itself under a hidden parent.
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
  }
  // The first generated step from `from` on with that many nodes.
  static int32_t StepWith(size_t count, int32_t from = 1) {
    // GetNodes generates steps on demand, so the search extends the map as it goes. When it finds
    // nothing it records a failure and still returns a usable step, which lets the caller run on.
    for (int32_t s = from; s < 200; ++s)
      if (Event_NodesManager::GetNodes(s)->list.size() == count) return s;
    ADD_FAILURE() << "no step of " << count << " nodes";
    return from;
  }

  Testing::ShippedCoreHost core;
  Testing::TempFolder folder;
  GameObject* managers = nullptr;
  VARNPopupManager* popups = nullptr;
  Event_Manager* manager = nullptr;
  Event_NodesManager* nodes = nullptr;
};

TEST_F(EventMapMenu, AFreshEventShowsStepZeroActiveTheNextStepsLockedAndNothingBeforeIt) {
  nodes->Init(manager, 7, 1);
  // Seven columns cover the current step and three on each side, here -3 to 3.
  ASSERT_EQ(nodes->nodeChunkControllers.size(), 7u);
  EXPECT_EQ(nodes->currentBlock, 0);
  for (int32_t step = -3; step < 0; ++step) {
    SCOPED_TRACE(step);
    ASSERT_NE(Column(step), nullptr);
    // Columns for steps before 0 exist in the pool but keep their container hidden.
    EXPECT_FALSE(Shown(Column(step)->container));
  }
  Event_NodeChunkController* first = Column(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Drawn(first, 0), Node_State::Active);
  EXPECT_TRUE(first->nodeControllers[0]->buttonPlay->GetGameObject()->ActiveInHierarchy());
  for (int32_t step = 1; step <= 3; ++step) {
    const Event_NodeChunkController* column = Column(step);
    ASSERT_NE(column, nullptr);
    // Bounded by the step's node count, because a column has three widgets and the surplus ones
    // show no node.
    for (size_t level = 0; level < Event_NodesManager::GetNodes(step)->list.size(); ++level)
      EXPECT_EQ(Drawn(column, level), Node_State::Lock) << step << " " << level;
  }
}

TEST_F(EventMapMenu, PassingStepZerosNodeOpensAllOfStepOneAndTheWidgetsRedraw) {
  nodes->Init(manager, 7, 1);
  const auto zero = Event_NodesManager::GetNodes(0);
  // Arguments are the mode, the level within the step and the step itself. Passing also moves
  // currentStep on by one.
  Event_NodesManager::SetPassed(static_cast<Event_Mode>(zero->list[0]->mode), 0, zero);
  EXPECT_EQ(Event_Manager::eventData.currentStep, 1);
  EXPECT_EQ(Drawn(Column(0), 0), Node_State::Passed);
  const Event_NodeChunkController* one = Column(1);
  // Step 0 has a single node, so each node of step 1 leads from it and all of them open.
  for (size_t level = 0; level < Event_NodesManager::GetNodes(1)->list.size(); ++level) {
    EXPECT_EQ(Drawn(one, level), Node_State::Active) << level;
    EXPECT_TRUE(one->nodeControllers[level]->buttonPlay->GetGameObject()->ActiveInHierarchy()) << level;
  }
}

TEST_F(EventMapMenu, PassingTheTopNodeOfATwoNodeStepOpensOnlyTheNodesLeadingFromIt) {
  const int32_t step = StepWith(2);
  const auto here = Event_NodesManager::GetNodes(step);
  // The test jumps straight to this step, so it sets by hand what playing up to it would have
  // left: the current step and, below, both nodes active.
  Event_Manager::eventData.currentStep = step;
  for (const auto& node : here->list) node->Setstate(Node_State::Active);
  Event_NodesManager::SetPassed(static_cast<Event_Mode>(here->list[0]->mode), 0, here);
  EXPECT_EQ(here->list[0]->state(), Node_State::Passed);
  EXPECT_EQ(here->list[1]->state(), Node_State::Deactivated);
  const auto following = Event_NodesManager::GetNodes(step + 1);
  for (const auto& next : following->list) {
    bool fromTop = false;
    // One path from the passed node is enough: a node reached from both levels 0 and 1 opens as
    // well, and one reached from level 1 alone is deactivated.
    for (const auto& previous : next->prevNodes.list) fromTop = fromTop || previous->level == 0;
    EXPECT_EQ(next->state(), fromTop ? Node_State::Active : Node_State::Deactivated) << next->level;
  }
}

TEST_F(EventMapMenu, AMediumFightOnStepTwentyPaysSixEventCurrency) {
  // Built by hand, so that the mode and step number are certain and not up to the week's generated
  // map.
  Nodes twenty;
  twenty.step = 20;
  twenty.list.push_back(std::make_shared<Node>(20, 0, static_cast<int32_t>(Event_Mode::MediumFight)));
  // Generates the steps up to the following one before the log is captured, so the capture starts
  // at the pass itself.
  Event_NodesManager::GetNodes(21);
  Testing::LogCapture log;
  Event_NodesManager::SetPassed(Event_Mode::MediumFight, 0, std::make_shared<Nodes>(twenty));
  EXPECT_EQ(Event_Manager::eventData.currency, 6);
  EXPECT_TRUE(log.Contains("Event node: step 20 level 0 MediumFight passed, +6 EventCurrency"));

  // A mode the game does not know pays nothing and says so.
  log.Clear();
  Event_NodesManager::SetPassed(static_cast<Event_Mode>(7), 0, std::make_shared<Nodes>(twenty));
  EXPECT_EQ(Event_Manager::eventData.currency, 6);
  // Exactly one error, counted from the cleared log, and the currency above is still the 6 from
  // the first pass.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(EventMapMenu, EveryTenthStepCarriesItsNumberAndTheNodesSitByTheirCount) {
  nodes->Init(manager, 7, 1);
  // One and the same column is redrawn for each case below, so every Draw also has to undo what
  // the previous one left.
  Event_NodeChunkController* column = nodes->nodeChunkControllers[0].Get();
  struct Marker {
    int32_t step;
    const char* shown;  // null: no marker
  };
  // Steps count from 0, so step 9 is the tenth and carries "10", while step 10 carries nothing.
  // The order goes from marked to unmarked steps, which catches a marker that is not hidden again.
  for (const Marker& m : {Marker{9, "10"}, Marker{19, "20"}, Marker{8, nullptr}, Marker{10, nullptr}}) {
    SCOPED_TRACE(m.step);
    column->Draw(m.step, Event_NodesManager::GetNodes(m.step));
    EXPECT_EQ(Shown(column->levelContainer), m.shown != nullptr);
    if (m.shown) {
      EXPECT_EQ(column->levelLabel->TextMesh()->Text(), m.shown);
    }
  }
  struct Heights {
    size_t count;
    std::vector<float> y;
  };
  // Each arrangement is centred on 20: (280 - 240) / 2 and (160 - 120) / 2 both give 20, where a
  // single node sits.
  for (const Heights& h : {Heights{3, {280, 20, -240}}, Heights{2, {160, -120}}, Heights{1, {20}}}) {
    SCOPED_TRACE(h.count);
    const int32_t step = StepWith(h.count, 30);
    column->Draw(step, Event_NodesManager::GetNodes(step));
    for (size_t i = 0; i < 3; ++i) {
      Event_NodeController* widget = column->nodeControllers[i].Get();
      // The column keeps its three widgets and switches off those beyond the step's count.
      EXPECT_EQ(widget->GetGameObject()->ActiveSelf(), i < h.count) << i;
      if (i < h.count) {
        EXPECT_FLOAT_EQ(widget->GetTransform()->LocalPosition().y, h.y[i]) << i;
      }
    }
  }
}

TEST_F(EventMapMenu, TheCountdownShowsDaysHoursMinutesThenSecondsThenTheWaitingText) {
  struct Case {
    int32_t seconds;
    const char* text;  // null: the waiting text
  };
  // Two units at most, the rest cut off: 90061 seconds are 1 day, 1 hour and 61 seconds, shown as
  // "1d 1h", and 119 seconds are "1m". Below 60 seconds are shown, down to 2; from 1 on the
  // waiting text takes over, also for negative values.
  for (const Case& c : {Case{90061, "1d 1h"}, Case{7140, "1h 59m"}, Case{190, "3m"}, Case{119, "1m"}, Case{90, "1m"},
                        Case{60, "1m"}, Case{40, "40s"}, Case{2, "2s"}, Case{1, nullptr}, Case{0, nullptr},
                        Case{-5, nullptr}}) {
    SCOPED_TRACE(c.seconds);
    const auto text = Event_MenuManager::CountdownText(c.seconds);
    // value_or turns an unexpected empty result into a readable mismatch.
    if (c.text) EXPECT_EQ(text.value_or("(waiting)"), c.text);
    else EXPECT_FALSE(text.has_value());
  }
}

TEST_F(EventMapMenu, WhileNoEventRunsNodesHaveNoPlayButtonAndTheCurrencyButtonDoesNothing) {
  nodes->Init(manager, 7, 0);
  EXPECT_EQ(Drawn(Column(0), 0), Node_State::Active);
  // The state and the button are separate: the node is drawn active, yet without a running event
  // it offers nothing to press.
  EXPECT_FALSE(Column(0)->nodeControllers[0]->buttonPlay->GetGameObject()->ActiveSelf());

  GameObject* object = GameObject::Create("Menu");
  auto* menu = object->AddComponent<Event_MenuManager>();
  GameObject* waiting = GameObject::Create("Waiting", object->GetTransform());
  menu->waitingPopup = waiting;
  menu->buttonEventCurrency = GameObject::Create("Currency", object->GetTransform())->AddComponent<Engine::UIItem>();
  // Gives the menu its first frame before Init is called on it.
  core.Host().Step();
  for (int32_t day : {0, 1}) {
    SCOPED_TRACE(day);
    menu->Init(manager, 7, 3, day);
    EXPECT_EQ(waiting->ActiveSelf(), day == 0);
    EXPECT_EQ(menu->buttonEventCurrency->Enabled(), day == 1);
    // Called directly and not through the button, so the button being disabled on day 0 cannot be
    // what stops it: the handler has to check for itself.
    menu->ButtonEventCurrency();
    // The popup may be waiting in the queue or already on show, and either counts as opened. On
    // day 0 there must be neither.
    EXPECT_EQ(popups->Queue().empty() && !popups->IsWhileShowing(), day == 0);
  }
  // Ends the menu's countdown before the fixture is taken down.
  menu->StopTimer();
}

TEST_F(EventMapMenu, SwitchingTheMenuOnAndOffLeavesEachButtonOneHandler) {
  GameObject* object = GameObject::Create("Menu");
  auto* menu = object->AddComponent<Event_MenuManager>();
  std::vector<Engine::UIItem*> buttons;
  // Walks over pointers to the menu's own fields, so each gets a button of its own and none is
  // shared between two handlers.
  for (auto* field : {&menu->buttonBack, &menu->buttonInfo, &menu->buttonStatistics, &menu->buttonUpgrades,
                      &menu->buttonStore, &menu->buttonStoreBig, &menu->buttonCenterMap, &menu->buttonRanking,
                      &menu->buttonRankingBig, &menu->buttonEventCurrency}) {
    buttons.push_back(GameObject::Create("Button", object->GetTransform())->AddComponent<Engine::UIItem>());
    *field = buttons.back();
  }
  // The buttons are assigned after the menu was added, so their handlers first go on when the
  // object is switched on again. If switching off did not take them away, three rounds would leave
  // three on each button.
  for (int i = 0; i < 3; ++i) {
    object->SetActive(false);
    for (Engine::UIItem* b : buttons) EXPECT_EQ(b->OnClick.Count(), 0u);
    object->SetActive(true);
  }
  for (Engine::UIItem* b : buttons) EXPECT_EQ(b->OnClick.Count(), 1u);
}

}  // namespace
}  // namespace Quenthal
