/*
 * Runs the real ActivityService inside a core, against a state machine and a window whose progress
 * the tests control step by step. Enter makes the service request the activity state, Activate
 * reports that state as active, the service then shows the window, and the window's answer decides
 * what the entry callback receives. Exit runs the other way: the window is hidden first and the
 * state is left afterwards. StartCore has to come first in a test, because it builds the core and
 * fills in the pointers to the services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ActivityService.h"
#include "core/Core.h"
#include "core/CoreService.h"
#include "core/IActivityWindow.h"
#include "core/ServiceAttributes.h"
#include "core/WaitForWindowHide.h"
#include "core/WaitForWindowShow.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IStateService.h"
#include "core/services/IUIService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Core;
using Orvandel::States::IState;
using Orvandel::UI::IUIElement;
using Quenthal::Testing::LogCapture;

struct FakeState : IState {
  explicit FakeState(std::string id) : id(std::move(id)) {}
  const std::string& Identifier() const override { return id; }
  // Hands out the state's own event, so listeners are attached to this object. It is raised by
  // FakeStateService::ExitState, or directly by a test that plays another party leaving the state.
  Engine::Event<IState*>& Exited() override { return exited; }
  std::string id;
  Engine::Event<IState*> exited;
};

// A state machine the test drives: requests are recorded and a switch ends
// when the test activates a state.
struct FakeStateService : Orvandel::CoreService, Orvandel::States::IStateService {
  // Static because the core creates the service itself, so a test has no object to configure
  // before StartUp runs. It must be set before StartCore, and TearDown puts it back to true for
  // the next test.
  static inline bool startsOnStartUp = true;
  void OnInitialize() override {}
  void OnDeinitialize() override {}
  void StartUp() override {
    if (!startsOnStartUp) return;
    started = true;
    startSucceeded.Raise();
  }
  void ShutDown(std::function<void()> callback) override {
    if (callback) callback();
  }
  void ProcessBackRequest() override {}
  bool IsStarted() const override { return started; }
  bool IsShuttingDown() const override { return shuttingDown; }
  bool IsSwitchingState() const override { return switching; }
  Engine::Event<>& StartSucceeded() override { return startSucceeded; }
  Engine::Event<IState*, IState*>& ActiveStateChanged() override { return changed; }
  // Only records the request: neither active nor switching changes. This leaves a gap between
  // request and arrival in which tests can act, until they call Activate.
  void EnterState(const std::string& id) override { requests.push_back(id); }
  void ExitState(IState* state) override {
    exits.push_back(state->Identifier());
    // The cast holds because the states handed out here, activity and menu, are both FakeState
    // objects. The exit is recorded before the event is raised, and active keeps its value until
    // the next Activate.
    static_cast<FakeState*>(state)->exited.Raise(state);
  }
  // A switch to the state has finished.
  void Activate(FakeState& state) {
    // The old state is saved before it is overwritten, and all fields are updated before the event
    // is raised, so a listener that asks IsSwitchingState already gets false. For example,
    // Activate(menu) on a new service raises (nullptr, menu), and Activate(activity) after it
    // raises (menu, activity).
    IState* previous = active;
    active = &state;
    switching = false;
    changed.Raise(previous, &state);
  }

  bool started = false, shuttingDown = false, switching = false;
  IState* active = nullptr;
  FakeState activity{"activity"}, menu{"menu"};
  std::vector<std::string> requests, exits;
  Engine::Event<> startSucceeded;
  Engine::Event<IState*, IState*> changed;
};

// The activity window: it records what it was asked and answers when the
// test says.
struct FakeWindow : Orvandel::UI::PredefinedWindows::IActivityWindow {
  // Hold leaves a request open until the test calls Finish. Succeed and Fail finish it inside the
  // Show or Hide call, so the callback has run before that call returns.
  enum class Answer { Hold, Succeed, Fail };
  bool IsVisible() const override { return visible; }
  // A window being hidden still counts as visible until Finish(true). During a hide IsVisible and
  // IsHiding are both true and IsHidden is false.
  bool IsHidden() const override { return !visible && !showing; }
  bool IsShowing() const override { return showing; }
  bool IsHiding() const override { return hiding; }
  bool IsRegisteredInShowQueue() const override { return false; }
  bool IsRegisteredInHideQueue() const override { return false; }
  void Show(Callback success, Callback fail) override { Ask("Show", true, success, fail); }
  void ShowWithoutTransition(Callback success, Callback fail) override {
    Ask("ShowWithoutTransition", true, success, fail);
  }
  void Hide(Callback success, Callback fail) override { Ask("Hide", false, success, fail); }
  void HideWithoutTransition(Callback success, Callback fail) override {
    Ask("HideWithoutTransition", false, success, fail);
  }
  bool HandlesBackRequests() const override { return false; }
  void ProcessBackRequest() override {}

  // Holds one request at a time: a new one replaces the callbacks of the previous one. Everything
  // is stored before Finish is called, since Finish reads pendingShow and takes the callbacks.
  void Ask(const char* what, bool show, Callback success, Callback fail) {
    calls.push_back(what);
    (show ? showing : hiding) = true;
    pendingShow = show;
    pendingSuccess = std::move(success);
    pendingFail = std::move(fail);
    if (answer != Answer::Hold) Finish(answer == Answer::Succeed);
  }
  // Ends the open request. On failure visible keeps its value, so a failed show leaves a hidden
  // window hidden. The chosen callback is moved out and both slots are cleared before it runs,
  // because it may ask the window for something new, and clearing afterwards would wipe that
  // request's callbacks.
  void Finish(bool ok) {
    showing = hiding = false;
    if (ok) visible = pendingShow;
    auto callback = ok ? std::move(pendingSuccess) : std::move(pendingFail);
    pendingSuccess = pendingFail = nullptr;
    if (callback) callback();
  }

  Answer answer = Answer::Succeed;
  bool visible = false, showing = false, hiding = false, pendingShow = false;
  Callback pendingSuccess, pendingFail;
  std::vector<std::string> calls;
};

struct FakeUIService : Orvandel::CoreService, Orvandel::UI::IUIService {
  void OnInitialize() override {}
  void OnDeinitialize() override {}
  Orvandel::UI::IWindow* CurrentFocusedWindow() override { return nullptr; }
  void HideCurrentFocusedWindow() override {}
  Orvandel::UI::IWindow* GetWindow(std::type_index type) override {
    // Lookup by type and lookup by key lead to the same window, which the service owns. Anything
    // else gives nullptr, which the test with the key NoSuchWindow relies on.
    return type == std::type_index(typeid(Orvandel::UI::PredefinedWindows::IActivityWindow)) ? &window : nullptr;
  }
  Orvandel::UI::IWindow* GetWindow(const std::string& key) override {
    return key == "ActivityWindow" ? &window : nullptr;
  }
  FakeWindow window;
};

struct Results {
  std::vector<std::string> calls;
  Orvandel::IActivityService::Callback Named(std::string name) {
    return [this, name](bool ok) { calls.push_back(name + (ok ? ":true" : ":false")); };
  }
};
using Calls = std::vector<std::string>;

// The real activity service in a core with a state machine and a window
// service that the test drives.
class ActivityStatesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    using namespace Orvandel;
    // StartCore refers to these types by their registered names, so they must be registered before
    // it runs. The returned addresses are kept because TearDown unregisters by type info.
    registered.push_back(&TypeRegistry::Register<FakeStateService>("ActivityTests.StateService")
                              .Base<CoreService>()
                              .Implements<States::IStateService>()
                              .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
                              .Info());
    registered.push_back(&TypeRegistry::Register<FakeUIService>("ActivityTests.UIService")
                              .Base<CoreService>()
                              .Implements<UI::IUIService>()
                              .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
                              .Info());
  }
  void TearDown() override {
    // The core is reset while the types of its services are still registered and while results,
    // which the callbacks point to, still exists. Unregistering matters because the next test's
    // SetUp registers the same names again.
    Core::Reset();
    for (const auto* type : registered) Orvandel::TypeRegistry::Unregister(*type);
    FakeStateService::startsOnStartUp = true;
    CoreFixture::TearDown();
  }
  // The section is pasted into the document as it is, so it has to be valid JSON. The default key
  // matches the identifier of FakeStateService::activity.
  void StartCore(const std::string& activitySection = R"({"activityStateKey":"activity"})") {
    std::string document = Fakes::ConfigDocument();
    const std::string fake = "\"Fakes.ActivityService\"";
    document.replace(document.find(fake), fake.size(), "\"Orvandel.ActivityService\"");
    const std::string services = "\"servicesConfig\":{";
    // Inserts straight after the opening brace of servicesConfig. The inserted text ends with a
    // comma so that the existing entries can follow it.
    document.insert(document.find(services) + services.size(),
                    R"("stateServiceType":"ActivityTests.StateService","uiModuleType":"ActivityTests.UIService",)");
    // The last closing brace in the document is that of the root object, so the section becomes
    // the root's final member, and the leading comma separates it from the one before.
    document.insert(document.rfind('}'), ",\"activityConfig\":" + activitySection);
    WriteConfig(document);
    StartHost();
    Core::Initialize();
    while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
    ASSERT_TRUE(Core::IsInitialized());
    states = Core::GetService<FakeStateService>();
    ui = Core::GetService<FakeUIService>();
    activity = dynamic_cast<Orvandel::ActivityService*>(Core::Activity());
    ASSERT_TRUE(states && ui && activity);
    // Gives every test an active state other than the activity to start from. The log is cleared
    // last, so that start-up messages cannot satisfy a test's expectations.
    states->Activate(states->menu);
    logs.Clear();
  }
  FakeWindow& Window() { return ui->window; }

  std::vector<const Orvandel::TypeInfo*> registered;
  // These three are set by StartCore and point to services of the running core, so they must not
  // be used after Core::Reset until StartCore has run again.
  FakeStateService* states = nullptr;
  FakeUIService* ui = nullptr;
  Orvandel::ActivityService* activity = nullptr;
  Results results;
  LogCapture logs;
};

TEST_F(ActivityStatesTest, EnterRequestsTheStateThenShowsTheWindowAndExitUndoesBoth) {
  StartCore();
  // With Hold, the moment between the Show request and its callback can be checked. With the
  // default answer both would happen inside Activate.
  Window().answer = FakeWindow::Answer::Hold;
  activity->Enter(results.Named("enter"));
  EXPECT_EQ(states->requests, Calls{"activity"});
  EXPECT_TRUE(Window().calls.empty());
  states->Activate(states->activity);
  EXPECT_TRUE(logs.Contains("ActivityState became active over 'menu'"));
  EXPECT_EQ(Window().calls, Calls{"Show"});
  EXPECT_TRUE(results.calls.empty());
  Window().Finish(true);
  EXPECT_EQ(results.calls, Calls{"enter:true"});

  // Passing false picks the hide without transition. The overload without that argument leads to a
  // plain Hide, as the test of the last exit during a switch shows.
  activity->Exit(false, results.Named("exit"));
  EXPECT_EQ(Window().calls, (Calls{"Show", "HideWithoutTransition"}));
  EXPECT_TRUE(states->exits.empty()) << "the state is left once the window is hidden";
  Window().Finish(true);
  EXPECT_EQ(states->exits, Calls{"activity"});
  EXPECT_EQ(results.calls, (Calls{"enter:true", "exit:true"}));
  // Leaving the state ourselves is not the state being taken away.
  EXPECT_FALSE(logs.Contains("ActivityState exited."));
}

TEST_F(ActivityStatesTest, AnEntryWaitsForTheStateMachineToStart) {
  FakeStateService::startsOnStartUp = false;
  StartCore();
  activity->Enter(results.Named("enter"));
  EXPECT_TRUE(logs.Contains("Activity awaiting for state machine startup."));
  EXPECT_TRUE(states->requests.empty());
  // Set before the event is raised, in the same order as StartUp, so a listener that checks
  // IsStarted sees true.
  states->started = true;
  states->startSucceeded.Raise();
  EXPECT_EQ(states->requests, Calls{"activity"});
  states->Activate(states->activity);
  EXPECT_EQ(results.calls, Calls{"enter:true"});
}

TEST_F(ActivityStatesTest, ExitWhileWaitingForASwitchCancelsTheEntry) {
  StartCore();
  // Stands for a switch to some other state, which makes Enter hold back its request. Exit can
  // then settle both callbacks at once, and when the switch ends no request is left to send.
  states->switching = true;
  activity->Enter(results.Named("enter"));
  EXPECT_TRUE(logs.Contains("Activity awaiting for end of state transition."));
  activity->Exit(results.Named("exit"));
  EXPECT_EQ(results.calls, (Calls{"enter:false", "exit:true"}));
  states->Activate(states->menu);
  EXPECT_TRUE(states->requests.empty());
  EXPECT_TRUE(Window().calls.empty());
}

TEST_F(ActivityStatesTest, TheLastExitDuringASwitchWaitsForTheActivityState) {
  StartCore();
  activity->Enter(results.Named("enter"));
  // The activity state has already been requested and the switch to it is running, so the exit has
  // to wait for its arrival. Activate then sets off the hide, the state exit and both callbacks in
  // one go, with the entry reported as false because the window was never shown.
  states->switching = true;
  activity->Exit(results.Named("exit"));
  EXPECT_TRUE(results.calls.empty());
  EXPECT_TRUE(Window().calls.empty());
  states->Activate(states->activity);
  EXPECT_EQ(Window().calls, Calls{"Hide"});
  EXPECT_EQ(states->exits, Calls{"activity"});
  EXPECT_EQ(results.calls, (Calls{"enter:false", "exit:true"}));
}

TEST_F(ActivityStatesTest, AnEnterCallsOffAPendingExit) {
  StartCore();
  activity->Enter(results.Named("enter1"));
  states->switching = true;
  activity->Exit(results.Named("exit"));
  // The count goes 1, 0, 1 while the switch is still running. The waiting exit is answered with
  // false and enter2 with true at once, whereas enter1 stays open until the state arrives and the
  // window is shown.
  activity->Enter(results.Named("enter2"));
  EXPECT_EQ(results.calls, (Calls{"exit:false", "enter2:true"}));
  EXPECT_TRUE(activity->IsEntered());
  EXPECT_TRUE(Window().calls.empty());
  states->Activate(states->activity);
  EXPECT_EQ(Window().calls, Calls{"Show"});
  EXPECT_EQ(results.calls, (Calls{"exit:false", "enter2:true", "enter1:true"}));
}

TEST_F(ActivityStatesTest, AStateTakenAwayIsResumedAtTheNextChange) {
  StartCore();
  activity->Enter(results.Named("enter"));
  states->Activate(states->activity);
  ASSERT_EQ(results.calls, Calls{"enter:true"});
  // Someone else leaves the activity state.
  states->activity.exited.Raise(&states->activity);
  EXPECT_TRUE(logs.Contains("ActivityState exited. It will be resumed once next state is loaded."));
  EXPECT_EQ(Window().calls, (Calls{"Show", "HideWithoutTransition"}));
  // Any next change triggers the resume, here one to menu. The window comes back at once, without
  // transition, and the activity state is requested a second time, before it is active again.
  states->Activate(states->menu);
  EXPECT_EQ(Window().calls, (Calls{"Show", "HideWithoutTransition", "ShowWithoutTransition"}));
  EXPECT_EQ(states->requests, (Calls{"activity", "activity"}));
}

TEST_F(ActivityStatesTest, TheStateBecomingActiveAfterTheActivityEndedOnlyWarns) {
  StartCore();
  activity->Enter(results.Named("enter"));
  // Left before the requested state came: nothing was held, so nothing waits.
  activity->Exit(results.Named("exit"));
  // Unlike the exit during a switch, switching is false here, so the exit completes inside the
  // call.
  EXPECT_EQ(results.calls, Calls{"exit:true"});
  // Drops whatever the exit asked of the window, so the check below sees just what the late
  // activation causes.
  Window().calls.clear();
  states->Activate(states->activity);
  EXPECT_TRUE(logs.Contains("Activity State became active without use of Core.Activity service."));
  EXPECT_TRUE(Window().calls.empty());
  EXPECT_TRUE(states->exits.empty());
}

TEST_F(ActivityStatesTest, WindowAnswersDecideTheEntry) {
  struct Case {
    const char* name;
    // With the window already visible, Hold proves that the entry does not depend on an answer,
    // since none would come. In the failing case Show answers inside Activate, the entry gets
    // false and the service leaves the state again.
    bool visibleBefore;
    FakeWindow::Answer answer;
    const char* expected;
    const char* log;
    Calls exits;
  } cases[] = {
      {"already visible", true, FakeWindow::Answer::Hold, "enter:true",
       "Activity cannot show ActivityWindow. Reporting successful show anyways.", {}},
      {"show fails", false, FakeWindow::Answer::Fail, "enter:false",
       "Something is interfering with ActivityWindow while Activity is using it. This should never happen!",
       {"activity"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCore();
    Window().visible = c.visibleBefore;
    Window().answer = c.answer;
    activity->Enter(results.Named("enter"));
    states->Activate(states->activity);
    EXPECT_EQ(results.calls, Calls{c.expected});
    EXPECT_TRUE(logs.Contains(c.log));
    EXPECT_EQ(states->exits, c.exits);
    results.calls.clear();
    // Each case needs its own core and host, because StartCore starts both anew. The registered
    // types stay in place for the next round, and the results are cleared because they are
    // compared as a whole list.
    Core::Reset();
    host.reset();
  }
}

TEST_F(ActivityStatesTest, AnEmptyStateKeyLeavesTheEntryWaiting) {
  StartCore(R"({"activityStateKey":""})");
  activity->Enter(results.Named("enter"));
  EXPECT_TRUE(logs.Contains("Activity State in activity config is not configured. Check ActivityConfig."));
  EXPECT_TRUE(states->requests.empty());
  EXPECT_TRUE(results.calls.empty());
}

TEST_F(ActivityStatesTest, WindowWaitsEndWhenTheWindowIsThere) {
  StartCore();
  FakeWindow& window = Window();
  window.answer = FakeWindow::Answer::Hold;
  // Creating the wait already sends the Show request. KeepWaiting then stays true until the window
  // has answered.
  Orvandel::WaitForWindowShow show(&window);
  EXPECT_EQ(window.calls, Calls{"Show"});
  EXPECT_TRUE(show.KeepWaiting());
  window.Finish(true);
  EXPECT_FALSE(show.KeepWaiting());
  // Already visible: no wait.
  EXPECT_FALSE(Orvandel::WaitForWindowShow(&window).KeepWaiting());
  // Closes any request the wait above may have made. With nothing open, pendingShow is still true
  // from the first Show, so the window simply stays visible and no callback runs.
  window.Finish(true);
  // A key that finds nothing, or no window at all.
  EXPECT_FALSE(Orvandel::WaitForWindowShow(std::string("NoSuchWindow")).KeepWaiting());
  EXPECT_FALSE(Orvandel::WaitForWindowHide(static_cast<Orvandel::UI::IWindow*>(nullptr)).KeepWaiting());

  // A routine waits across frames until the window is hidden.
  struct Owner : Engine::Behaviour {};
  auto* owner = Engine::GameObject::Create("owner")->AddComponent<Owner>();
  bool resumed = false;
  // The flag is passed as a parameter instead of being captured. Parameters are copied into the
  // coroutine's frame, while captures live in the lambda object, a temporary that is gone by the
  // time the routine resumes. The reference itself stays valid because resumed lives to the end of
  // the test.
  owner->StartRoutine([](bool& done) -> Engine::Routine {
    co_await std::make_shared<Orvandel::WaitForWindowHide>(std::string("ActivityWindow"));
    done = true;
  }(resumed));
  // The window is on Hold, so several frames pass without an answer and the routine must stay
  // suspended. After Finish, one more frame lets it notice that the window is hidden.
  host->Step(3);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(window.calls.back(), "Hide");
  window.Finish(true);
  host->Step(1);
  EXPECT_TRUE(resumed);
}

}  // namespace
