/*
 * Checks how a real ActivityService counts entries and answers callbacks, by recording callback
 * results and log lines. The first two tests build the service themselves and call Enter and Exit
 * directly. The last one names it in the core's configuration and drives it through plug-in touch
 * events, pumping pending work until start-up and shutdown are done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ActivityService.h"
#include "core/Core.h"
#include "core/utility/Exceptions.h"
#include "tests/core/ExceptionPolicy.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::ActivityService;
using Orvandel::Core;
using Quenthal::Testing::LogCapture;

// Records what each callback received, by name.
struct Results {
  std::vector<std::string> calls;
  Orvandel::IActivityService::Callback Named(std::string name) {
    // The callback keeps a pointer to this Results, which therefore has to outlive any service
    // still holding it. As a fixture member it outlives the services that tests create as locals.
    return [this, name](bool ok) { calls.push_back(name + (ok ? ":true" : ":false")); };
  }
};

class ActivityServiceTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    StartHost();
  }
  Results results;
  LogCapture logs;
};

TEST_F(ActivityServiceTest, NestedEntriesActOnlyOnTheFirstEnterAndTheLastExit) {
  ActivityService service;
  service.Initialize();
  ASSERT_TRUE(service.IsInitialized());
  EXPECT_EQ(service.Config()->activityStateKey, "activity");

  service.Enter(results.Named("enter1"));
  EXPECT_EQ(results.calls, (std::vector<std::string>{"enter1:true"}));
  EXPECT_TRUE(logs.Contains("Activity cannot show ActivityWindow. Reporting successful show anyways."));
  service.Enter(results.Named("enter2"));
  EXPECT_TRUE(logs.Contains("Activity was already entered. Raising entered state to '2'"));
  // The count goes from 2 to 1 and exit1 is kept. The next Exit reaches 0, and both kept callbacks
  // then run in the order of their exits.
  service.Exit(results.Named("exit1"));
  EXPECT_TRUE(logs.Contains("Activity entered state released. Current entered state is '1'"));
  EXPECT_TRUE(service.IsEntered());
  // The first exit's callback waits for the last exit.
  EXPECT_EQ(results.calls, (std::vector<std::string>{"enter1:true", "enter2:true"}));
  service.Exit(false, results.Named("exit2"));
  EXPECT_FALSE(service.IsEntered());
  EXPECT_EQ(results.calls, (std::vector<std::string>{"enter1:true", "enter2:true", "exit1:true", "exit2:true"}));
  service.Deinitialize();
}

TEST_F(ActivityServiceTest, ExitWithoutEnterFailsItsCallbacks) {
  ActivityService service;
  service.Initialize();
  struct Case {
    bool throws;
  } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.throws);
    results.calls.clear();
    Orvandel::Testing::SetThrowExceptions(c.throws);
    if (c.throws) {
      try {
        service.Exit(results.Named("exit"));
        ADD_FAILURE() << "no error raised";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Trying to exit Activity when it was not entered");
      }
      // With throwing on, the failure is reported twice: the callback gets false and the exception
      // is raised as well.
      EXPECT_EQ(results.calls, (std::vector<std::string>{"exit:false"}));
    } else {
      service.Exit(results.Named("exit"));
      EXPECT_FALSE(service.IsEntered());
      EXPECT_EQ(service.EnteredCount(), 0);
    }
  }
  Orvandel::Exceptions::Initialize();
  service.Deinitialize();
}

TEST_F(ActivityServiceTest, TheBusyCountFollowsThePluginTouchSwitches) {
  std::string document = Fakes::ConfigDocument();
  const std::string fake = "Fakes.ActivityService";
  // If the document did not contain the fake's name, find would return npos and replace would
  // throw std::out_of_range, so the test cannot run on with the fake by mistake.
  document.replace(document.find(fake), fake.size(), "Orvandel.ActivityService");
  WriteConfig(document);
  bool started = false;
  Core::Initialize([&](bool ok) { started = ok; });
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  ASSERT_TRUE(started);
  auto* activity = dynamic_cast<ActivityService*>(Core::Activity());
  ASSERT_NE(activity, nullptr);
  auto* plugins = Core::GetService<Fakes::PluginsService>();
  ASSERT_NE(plugins, nullptr);

  // Two disables count as two entries. The first enable goes from 2 to 1, so the activity stays
  // entered, and the second reaches 0.
  plugins->system.disableAllTouches.Raise();
  plugins->system.disableAllTouches.Raise();
  EXPECT_EQ(activity->EnteredCount(), 2);
  plugins->system.enableAllTouches.Raise();
  EXPECT_TRUE(activity->IsEntered());
  plugins->system.enableAllTouches.Raise();
  EXPECT_FALSE(activity->IsEntered());
  // One switch too many is logged, never thrown into the plug-in side.
  plugins->system.enableAllTouches.Raise();
  EXPECT_EQ(activity->EnteredCount(), 0);

  bool stopped = false;
  // The callback writes to a local by reference, so the test must not return before it has run.
  Core::Deinitialize([&] { stopped = true; });
  while (!stopped) Fakes::AsyncService::FinishPending();
}

}  // namespace
