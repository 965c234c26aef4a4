/*
 * Checks that an event whose actions name their class and method as text reaches the data service.
 * The test starts the core, fills two parameter components on one object, gives each its own
 * action, resolves and executes the event, and reads both properties back through Core::Data().
 */
#include <gtest/gtest.h>

#include "core/Core.h"
#include "core/DataCommands.h"
#include "core/events/EventList.h"
#include "engine/core/GameObject.h"
#include "tests/core/initialization/CoreFixture.h"

namespace {

using namespace Orvandel;

class DataCommandsTest : public CoreFixture {};

TEST_F(DataCommandsTest, SceneBindingsSetDataServiceProperties) {
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  bool started = false;
  // Start-up may still wait for async work when Initialize returns, so started is read only after
  // the loop below has finished that work.
  Core::Initialize([&](bool ok) { started = ok; });
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  ASSERT_TRUE(started);

  auto* object = Engine::GameObject::Create("binding");
  auto* flag = object->AddComponent<Data::SetBoolPropertyParam>();
  flag->propertyKey = "tutorial_done";
  flag->propertyValue = true;
  auto* name = object->AddComponent<Data::SetStringPropertyParam>();
  name->propertyKey = "player_title";
  name->propertyValue = "Warden";

  Events::Event<> event;
  for (auto [method, parameter] : {std::pair<const char*, Events::EventParameterComponent*>{"SetBoolProperty", flag},
                                   {"SetStringProperty", name}}) {
    Events::EventAction<> action;
    action.classType = "Orvandel.Data.DataCommands";
    action.classMethod = method;
    action.parameterType = Events::ParameterType::Component;
    action.parameters->parametersComponent = parameter;
    event.actions.push_back(action);
  }
  event.Initialize();
  // Resolving is asserted before Execute, so a name that does not bind fails here and not as a
  // wrong property value.
  ASSERT_TRUE(event.actions[0].IsResolved());
  ASSERT_TRUE(event.actions[1].IsResolved());
  event.Execute();
  EXPECT_TRUE(Core::Data()->GetProperty<bool>("tutorial_done")->Value());
  EXPECT_EQ(Core::Data()->GetProperty<std::string>("player_title")->Value(), "Warden");
}

}  // namespace
