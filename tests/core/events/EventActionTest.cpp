/*
 * Exercises event lists, whose actions name a class and a method as text and are called on a scene
 * component. The fixture registers Door and its methods, then builds a fresh door, parameter
 * object and hub for each test. A test fills an Event with actions, calls Initialize to resolve
 * the names and Execute to run them. Door writes each recorded call as text, so one comparison
 * checks method, argument and order together.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventList.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Orvandel::Events;
using Quenthal::Testing::LogCapture;

// A scene component whose methods event lists name.
class Door : public Engine::Behaviour {
 public:
  void Open() { calls.push_back("Open"); }
  void SetLabel(std::string text) { calls.push_back("SetLabel " + text); }
  void SetSpeed(float speed) { calls.push_back("SetSpeed " + std::to_string(speed)); }
  void SetCount(int32_t count) { calls.push_back("SetCount " + std::to_string(count)); }
  void SetLocked(bool locked) { calls.push_back(std::string("SetLocked ") + (locked ? "true" : "false")); }
  // Follows the parameter to its host and records that name, or "none" if either pointer is null,
  // so "Attach hub" shows that the whole chain arrived.
  void Attach(EventParameterComponent* parameter) {
    calls.push_back("Attach " + (parameter && parameter->eventHost ? parameter->eventHost->Name() : "none"));
  }
  void Jam() { throw std::runtime_error("jammed"); }
  static void Ring(std::string text) { rung.push_back(text); }

  std::vector<std::string> calls;
  // Static because Ring has no instance to write to. It outlives a test, so the fixture's
  // constructor has to clear it.
  static inline std::vector<std::string> rung;
};

// The fixture calls this for each test, but call_once lets the registration run a single time per
// process.
void RegisterDoor() {
  static std::once_flag once;
  std::call_once(once, [] {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::TypeRegistry::Register<Door>("Quenthal.Tests.Door").NoFactory();
    // Current name first, former name second. An untyped action that still says Gate reaches Door
    // through this entry.
    Orvandel::Utility::ReflectionUtility::AddFormerTypeName("Quenthal.Tests.Door", "Quenthal.Tests.Gate");
    EventMethodRegistry::Register("Open", &Door::Open);
    EventMethodRegistry::Register("SetLabel", &Door::SetLabel);
    EventMethodRegistry::Register("SetSpeed", &Door::SetSpeed);
    EventMethodRegistry::Register("SetCount", &Door::SetCount);
    EventMethodRegistry::Register("SetLocked", &Door::SetLocked);
    EventMethodRegistry::Register("Attach", &Door::Attach);
    EventMethodRegistry::Register("Jam", &Door::Jam);
    // The class is spelled out because a pointer to a static method is a plain function pointer
    // and carries no class, unlike &Door::Open.
    EventMethodRegistry::RegisterStatic<Door>("Ring", &Door::Ring);
  });
}

class EventActionTest : public ::testing::Test {
 protected:
  EventActionTest() {
    RegisterDoor();
    Door::rung.clear();
    // The scene: a door and a parameter object pointing at a hub.
    auto* object = Engine::GameObject::Create("door");
    door = object->AddComponent<Door>();
    parameter = Engine::GameObject::Create("parameter")->AddComponent<EventParameterComponent>();
    parameter->eventHost = Engine::GameObject::Create("hub");
  }

  // Builds an action aimed at this test's door whatever class name is passed in. Parameter values
  // are not set here; the caller writes them through parameters afterwards.
  EventAction<> Action(std::string type, std::string method, ParameterType parameterType) {
    EventAction<> action;
    action.classType = std::move(type);
    action.classMethod = std::move(method);
    action.parameterType = parameterType;
    action.actionComponent = door;
    return action;
  }

  // Members are built before the constructor's body runs, so the host is already there when the
  // scene objects are created. The fixture never deletes door or parameter.
  Engine::TestHost host;
  Door* door = nullptr;
  EventParameterComponent* parameter = nullptr;
  LogCapture logs;
};

TEST_F(EventActionTest, AnEventListCallsTheNamedMethodsWithTheirParameters) {
  Event<> event;
  event.actions.push_back(Action("Quenthal.Tests.Door", "Open", ParameterType::Void));
  event.actions.push_back(Action("Quenthal.Tests.Door", "SetLabel", ParameterType::String));
  event.actions.back().parameters->stringParameter = "Exit";
  event.actions.push_back(Action("Quenthal.Tests.Door", "SetSpeed", ParameterType::Float));
  event.actions.back().parameters->floatParameter = 1.5f;
  event.actions.push_back(Action("Quenthal.Tests.Door", "SetCount", ParameterType::Int));
  event.actions.back().parameters->intParameter = -3;
  // The former class name is deliberate: this action runs only if Gate is followed to Door.
  event.actions.push_back(Action("Quenthal.Tests.Gate", "SetLocked", ParameterType::Bool));
  event.actions.back().parameters->boolParameter = true;
  event.actions.push_back(Action("Quenthal.Tests.Door", "Attach", ParameterType::Component));
  event.actions.back().parameters->parametersComponent = parameter;
  // A static method leaves its trace in rung, so it is missing from the expected calls and checked
  // separately.
  event.actions.push_back(Action("Quenthal.Tests.Door", "Ring", ParameterType::String));
  event.actions.back().parameters->stringParameter = "bell";

  event.Execute();
  EXPECT_TRUE(door->calls.empty()) << "nothing runs before Initialize";
  event.Initialize();
  event.Execute();
  // std::to_string prints a float with six decimals, so 1.5 reads 1.500000. A single run is
  // listed, since the Execute before Initialize added nothing.
  EXPECT_EQ(door->calls, (std::vector<std::string>{"Open", "SetLabel Exit", "SetSpeed 1.500000", "SetCount -3",
                                                   "SetLocked true", "Attach hub"}));
  EXPECT_EQ(Door::rung, (std::vector<std::string>{"bell"}));
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 0u);
}

// Each case puts a broken action ahead of a working Open. Exactly one "Open" in calls shows that
// the broken one was skipped without ending the list.
TEST_F(EventActionTest, UnresolvedActionsStayInertAndTheOthersRun) {
  struct Case {
    const char* name;
    std::string type, method;
    ParameterType parameterType;
    std::string expectedLog;  // empty: nothing logged
  } cases[] = {
      {"unknown method", "Quenthal.Tests.Door", "Slam", ParameterType::Void,
       "Event definition error. Method 'Slam' not found on 'Quenthal.Tests.Door'"},
      {"unknown type", "Quenthal.Tests.Window", "Open", ParameterType::Void, ""},
      {"wrong parameter list", "Quenthal.Tests.Door", "Open", ParameterType::Int, ""},
      {"component missing", "Quenthal.Tests.Door", "Attach", ParameterType::Component,
       "Event definition error. Event cannot be initialized"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The door and the log capture are shared by all cases, so what the previous case left would
    // otherwise count in this one.
    door->calls.clear();
    logs.Clear();
    Event<> event;
    // No parameter value is filled in, which is why the Attach case has no component to pass and
    // fails to initialize.
    event.actions.push_back(Action(c.type, c.method, c.parameterType));
    event.actions.push_back(Action("Quenthal.Tests.Door", "Open", ParameterType::Void));
    event.Initialize();
    event.Execute();
    EXPECT_FALSE(event.actions[0].IsResolved());
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Open"}));
    if (c.expectedLog.empty())
      EXPECT_EQ(logs.Count(Engine::LogType::Error), 0u);
    else
      EXPECT_TRUE(logs.Contains(c.expectedLog));
  }
}

TEST_F(EventActionTest, TypedEventsPassTheirValueOnlyToEventDefinedActions) {
  // An EventDefined action receives the argument of Execute, while an Int action keeps its stored
  // value: Execute(5) gives "SetCount 5" and then "SetCount 3".
  Event<int32_t> event;
  event.actions.push_back(Action("Quenthal.Tests.Door", "SetCount", ParameterType::EventDefined));
  event.actions.push_back(Action("Quenthal.Tests.Door", "SetCount", ParameterType::Int));
  event.actions.back().parameters->intParameter = 3;
  event.Initialize();
  // Repeating Initialize must not add the actions again: two actions still give two generic ones,
  // not four, and each Execute still makes two calls.
  event.Initialize();
  ASSERT_EQ(event.genericActions.size(), 2u);
  event.Execute(5);
  event.Execute(7);
  EXPECT_EQ(door->calls, (std::vector<std::string>{"SetCount 5", "SetCount 3", "SetCount 7", "SetCount 3"}));
  // The untyped actions themselves are not resolved on this path.
  door->calls.clear();
  event.Execute();
  EXPECT_TRUE(door->calls.empty());

  // A former name is not followed on the typed path.
  Event<int32_t> renamed;
  renamed.actions.push_back(Action("Quenthal.Tests.Gate", "SetCount", ParameterType::EventDefined));
  renamed.Initialize();
  renamed.Execute(1);
  EXPECT_TRUE(door->calls.empty());
  EXPECT_TRUE(logs.Contains("Undefined action"));
}

// An exception from a called method passes straight out of Execute, so the Open behind it is never
// reached. An unresolved action, by contrast, is just skipped.
TEST_F(EventActionTest, AThrowingMethodStopsTheRestOfTheList) {
  Event<> event;
  event.actions.push_back(Action("Quenthal.Tests.Door", "Jam", ParameterType::Void));
  event.actions.push_back(Action("Quenthal.Tests.Door", "Open", ParameterType::Void));
  event.Initialize();
  EXPECT_THROW(event.Execute(), std::runtime_error);
  EXPECT_TRUE(door->calls.empty());
}

}  // namespace
