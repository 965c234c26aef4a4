/*
 * Checks that the logger obeys the "logger" section of the configuration document, both when it is
 * loaded and when it is patched at run time. Each test writes the document before it starts the
 * host, then either logs through the probe and looks at what was captured, or loads the section
 * through its loader and reads the node.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigTools.h"
#include "core/logging/Log.h"
#include "core/logging/LoggerConfiguratorOutputLoader.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

// Log calls from a named place, so their categories are known:
// "Quenthal", "Quenthal.LogProbe", "Quenthal.LogProbe.Emit".
namespace Quenthal::LogProbe {
// Any severity other than Error is logged as information.
void Emit(Orvandel::Severity severity, uint32_t priority, const std::string& text) {
  if (severity == Orvandel::Severity::Error) {
    Orvandel::Log::Error(text, priority);
  } else {
    Orvandel::Log::Info(text, priority);
  }
}
}  // namespace Quenthal::LogProbe

namespace {

using Orvandel::Config::ConfigTools;
using Orvandel::Severity;
using Quenthal::LogProbe::Emit;

TEST_F(CoreFixture, TheLoggerSectionSwitchesSeveritiesAndCategoryPrioritiesAtRunTime) {
  // The logger reads the section when it is first used, so the document is
  // in place before anything logs.
  WriteConfig(R"({"servicesFacade":{"initializeCoreAutomatically":false},"logger":{
      "releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":7,
                                    "autogenerateCategories":true},
      "customCategories":[{"category":"Quenthal.LogProbe","logTypeFilter":7,"minimumPriority":5}]}})");
  StartHost();
  Quenthal::Testing::LogCapture log;
  // The category asks for at least 5, so 1 is refused and 9 passes.
  Emit(Severity::Info, 1, "low priority");
  Emit(Severity::Info, 9, "high priority");
  EXPECT_FALSE(log.Contains("low priority"));
  EXPECT_TRUE(log.Contains("high priority"));

  // The patch reaches the array entry by its index and gives the number as a string. With the
  // minimum down from 5 to 0, an entry of priority 1 passes.
  ConfigTools::ApplyPatch(R"({"logger":{"customCategories":{"0":{"minimumPriority":"0"}}}})", false);
  Emit(Severity::Info, 1, "low after the patch");
  EXPECT_TRUE(log.Contains("low after the patch"));

  // Both entries have priority 9, so the severity filter alone decides between them.
  ConfigTools::ApplyPatch(R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":"4"}}})", false);
  Emit(Severity::Info, 9, "information when only errors pass");
  Emit(Severity::Error, 9, "an error when only errors pass");
  EXPECT_FALSE(log.Contains("information when only errors pass"));
  EXPECT_TRUE(log.Contains("an error when only errors pass"));
}

TEST_F(CoreFixture, TheLoggerServicePublishesTheLoadedSection) {
  WriteConfig(R"({"servicesFacade":{"initializeCoreAutomatically":false},"logger":{
      "releaseBuildFilterSettings":{"typeFilter":6}}})");
  StartHost();
  Orvandel::FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader loader;
  auto node = loader.Load();
  ASSERT_TRUE(node);
  EXPECT_EQ(node->TypeFilter(), static_cast<Severity>(6));
  // Neither this setting nor the automatic categories are in the document, so both values are
  // defaults.
  EXPECT_TRUE(node->DisableBuiltInOutput());
  EXPECT_TRUE(loader.AutogenerateCategories());
  int changes = 0;
  loader.LoggerOutputConfigChangedFrom() += [&](auto, auto) { ++changes; };
  ConfigTools::ApplyPatch(R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":"7"}}})", false);
  // One patch raises one change, and the node obtained earlier shows the new filter without
  // another Load().
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(node->TypeFilter(), static_cast<Severity>(7));
}

TEST_F(CoreFixture, AnOutputTypeThatResolvesToNoneLeavesTheBuiltInOutputInForce) {
  // The section's own output is unknown: the first entry still reaches the
  // engine console, and one error names the type.
  WriteConfig(R"({"servicesFacade":{"initializeCoreAutomatically":false},"logger":{
      "releaseBuildFilterSettings":{"outputType":"Nowhere.Output","typeFilter":7}}})");
  StartHost();
  Quenthal::Testing::LogCapture log;
  Emit(Severity::Info, 0, "the first entry");
  EXPECT_TRUE(log.Contains("the first entry"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("'Nowhere.Output'"));

  struct Case {
    const char* outputType;
    bool reachesEngineConsole;  // the standard-output console is not the engine's
    bool namedInAnError;
  };
  const Case cases[] = {
      {"Orvandel.FilteredLogger.EngineConsoleOutput", true, false},
      {"FilteredLogger.EngineConsoleOutput", true, false},
      {"Orvandel.FilteredLogger.ConsoleOutput", false, false},
      {"FilteredLogger.ConsoleOutput", false, false},
      {"FilteredLogger.NoSuchOutput", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outputType);
    // A new node for each case, so its output type is looked up afresh. The names resolve with and
    // without the leading "Orvandel.".
    auto node = std::make_shared<Orvandel::FilteredLoggerConfigurator::LoggerConfiguratorConfigNode>();
    node->releaseBuildFilterSettings.outputType = c.outputType;
    // Cleared before the node is added, so an error about its type counts whether it is logged on
    // adding or on the first entry.
    log.Clear();
    Orvandel::Log::AddConfig(node);
    Emit(Severity::Info, 0, "an entry");
    EXPECT_EQ(log.Contains("an entry"), c.reachesEngineConsole);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.namedInAnError ? 1u : 0u);
    EXPECT_EQ(log.Contains(std::string("'") + c.outputType + "'"), c.namedInAnError);
    // A node left in place would go on writing to the engine console and spoil the ConsoleOutput
    // cases, which expect nothing there.
    Orvandel::Log::RemoveConfig(node);
  }
}

}  // namespace
