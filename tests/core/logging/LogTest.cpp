/*
 * Checks the logging front end and the filtered logger behind it: which entries pass by severity,
 * category and priority, how their text is built, and how the engine's own log is routed through.
 * Outputs are named by registered type and created by the logger, so the recording ones write to
 * one shared list that the tests read. The fixture puts configurations on the process-wide logger
 * and takes them off again. Categories come from the name of the calling function, which is why
 * some callers stand in namespaces of their own. Later tests build separate loggers and parse
 * function names directly.
 */
#include "core/logging/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <tuple>
#include <string>
#include <vector>

#include "core/logging/EngineConsole.h"
#include "core/logging/EngineConsoleOutput.h"
#include "core/logging/LogCategories.h"
#include "core/logging/Logger.h"
#include "core/logging/LoggerConfiguratorOutputLoader.h"
#include "core/logging/LoggingTypes.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "tests/support/StreamToFile.h"

namespace Orvandel::LoggingTests {

// The context comes last and defaults to null, so the Log overload without a context can leave it
// out.
struct Entry {
  std::string output;
  std::string message;
  uint32_t priority;
  Severity severity;
  const Engine::Object* context = nullptr;
};

// Tests have no hold on the output objects, so all of them record here. The list has no lock; the
// test with several threads counts with an atomic instead.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// The number makes each instance a type of its own, which can be registered and configured
// separately. It also goes into the entry, to tell which output wrote it.
template <int N>
class RecordingOutput : public FilteredLogger::ILoggerOutput {
 public:
  void Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object* context) override {
    // The view is copied into a string, because the text behind it need not outlive the call.
    Entries().push_back({"out" + std::to_string(N), std::string(message), priority, severity, context});
  }
  void Log(std::string_view message, uint32_t priority, Severity severity) override {
    Entries().push_back({"out" + std::to_string(N), std::string(message), priority, severity});
  }
};

// Logs a formatted entry of its own before it records the one it was given,
// as an output that reports its own trouble would.
class NestingOutput : public FilteredLogger::ILoggerOutput {
 public:
  void Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object*) override {
    Log(message, priority, severity);
  }
  void Log(std::string_view message, uint32_t priority, Severity severity) override {
    // The inner warning comes back to this same output. Without the flag it would log another one
    // and never end; with it, the inner entry is recorded first and the outer one after it.
    if (!nested_) {
      nested_ = true;
      Orvandel::Log::WarningFormat("inner {0} of {1}", 1, std::string("nesting output"));
      nested_ = false;
    }
    Entries().push_back({"nest", std::string(message), priority, severity});
  }

 private:
  bool nested_ = false;
};

class TestConfig : public FilteredLogger::ILoggerOutputConfig {
 public:
  // By default a configuration takes every severity, writes to the first recording output and puts
  // the built-in output out of force, so entries land in Entries() and not on the console.
  TestConfig(std::vector<FilteredLogger::CategoryConfig> categories, Severity filter = EverySeverity,
             const TypeInfo* output = &TypeRegistry::Of<RecordingOutput<1>>(), bool disableBuiltIn = true)
      : categories_(std::move(categories)), filter_(filter), output_(output), disable_(disableBuiltIn) {}
  const std::vector<FilteredLogger::CategoryConfig>* Categories() const override { return &categories_; }
  Severity TypeFilter() const override { return filter_; }
  const TypeInfo* OutputProviderType() const override { return output_; }
  bool DisableBuiltInOutput() const override { return disable_; }

 private:
  std::vector<FilteredLogger::CategoryConfig> categories_;
  Severity filter_;
  const TypeInfo* output_;
  bool disable_;
};

// Called before every test, since a run-wide reset between tests takes the registrations back.
void RegisterOutputs() {
  TypeRegistry::Register<RecordingOutput<1>>("Tests.Logging.RecordingOutput1")
      .Implements<FilteredLogger::ILoggerOutput>();
  TypeRegistry::Register<RecordingOutput<2>>("Tests.Logging.RecordingOutput2")
      .Implements<FilteredLogger::ILoggerOutput>();
  TypeRegistry::Register<NestingOutput>("Tests.Logging.NestingOutput").Implements<FilteredLogger::ILoggerOutput>();
  TypeRegistry::Register<TestConfig>("Tests.Logging.TestConfig").Implements<FilteredLogger::ILoggerOutputConfig>();
}

std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (const auto& e : Entries()) out.push_back(e.message);
  return out;
}

// A fixture that installs configurations on the process-wide logger and
// takes them away again.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types come first: a configuration added later names its output by type, and the logger
    // must be able to create it.
    FilteredLogger::RegisterLoggingTypes();
    RegisterOutputs();
    // The logger holds only what this test adds: the section it read from
    // the core's document goes for the test (the first call lets a reload
    // that is due happen before the section is looked up).
    Log::RemoveConfig(nullptr);
    Log::RemoveConfig(FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader::ConfigNode());
    Entries().clear();
    // Stands in for the engine console and keeps the sink that was there, which TearDown puts
    // back.
    previousSink_ = Engine::Debug::SetSink([this](Engine::LogType, std::string_view m) { console_.emplace_back(m); });
  }
  void TearDown() override {
    // Covers configurations a test has already removed itself as well, so that none stays behind
    // on the process-wide logger.
    for (auto& c : added_) Log::RemoveConfig(c);
    // The sink refers to this fixture, so it has to go before the fixture does.
    Engine::Debug::SetSink(std::move(previousSink_));
    // SetUp took the document's section away; this has it read again for whoever logs next.
    Log::ReloadOnNextUse();
  }
  // Remembers the configuration for TearDown as well as returning it, so a test can remove it
  // early.
  std::shared_ptr<TestConfig> Add(std::vector<FilteredLogger::CategoryConfig> categories,
                                  Severity filter = EverySeverity,
                                  const TypeInfo* output = &TypeRegistry::Of<RecordingOutput<1>>()) {
    auto config = std::make_shared<TestConfig>(std::move(categories), filter, output);
    Log::AddConfig(config);
    added_.push_back(config);
    return config;
  }
  std::vector<std::string> console_;
  std::vector<std::shared_ptr<TestConfig>> added_;
  Engine::Debug::Sink previousSink_;
};

}  // namespace Orvandel::LoggingTests

// Callers in the namespaces the category rules talk about.
namespace Orvandel::Data {
struct DataService {
  static void Save(uint32_t priority) { Log::Info("data", priority); }
  // Counts through a pointer each time the message is really built, so a test can tell a refused
  // entry from one built and then dropped.
  static void Build(uint32_t priority, int* calls) {
    Log::Info([calls] { ++*calls; return std::string("built"); }, priority);
  }
};
}  // namespace Orvandel::Data
namespace Orvandel::Assets {
struct AssetsService {
  static void Load(uint32_t priority) { Log::Info("assets", priority); }
  // Asked from inside this namespace, because the category comes from the function that makes the
  // call.
  static bool Can(uint32_t priority) { return Log::CanDisplayLog(priority, Severity::Info); }
};
}  // namespace Orvandel::Assets
struct NoNamespaceCaller {
  static void Call() { Orvandel::Log::Warning("plain"); }
};

namespace Orvandel::LoggingTests {
namespace {

using FilteredLogger::CategoryConfig;

TEST_F(LogTest, DeeperCategoryDecidesOverItsParent) {
  // The parent stands first in the list and the deeper category must still win, so the order given
  // does not decide.
  Add({{"Orvandel", EverySeverity, 5}, {"Orvandel.Data", EverySeverity, 0}});
  Log::SetAutogenerateCategories(true);
  struct Case {
    void (*call)(uint32_t);
    uint32_t priority;
    bool shown;
  };
  const Case cases[] = {
      {&Data::DataService::Save, 0, true},     // Orvandel.Data (0) wins over Orvandel (5)
      {&Assets::AssetsService::Load, 0, false},  // only Orvandel matches: needs 5
      {&Assets::AssetsService::Load, 4, false},
      {&Assets::AssetsService::Load, 5, true},
  };
  for (const auto& c : cases) {
    Entries().clear();
    c.call(c.priority);
    EXPECT_EQ(Entries().size(), c.shown ? 1u : 0u) << "priority " << c.priority;
  }
  // The question is answered by the same rule as logging: the minimum is 5, so 0 is refused and 7
  // passes.
  EXPECT_FALSE(Assets::AssetsService::Can(0));
  EXPECT_TRUE(Assets::AssetsService::Can(7));
}

TEST_F(LogTest, RefusedEntriesNeverBuildTheirMessage) {
  Add({{"Orvandel.Data", EverySeverity, 3}});
  Log::SetAutogenerateCategories(true);
  int calls = 0;
  // The minimum is 3: an entry of 2 is refused before the builder runs, and 3 itself is enough to
  // pass.
  Data::DataService::Build(2, &calls);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Entries().empty());
  Data::DataService::Build(3, &calls);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"built"});
}

// The count lives outside the argument, so copies made on the way to the formatter add to the same
// number.
struct CountingArg {
  int* conversions;
  std::string ToString() const {
    ++*conversions;
    return "arg";
  }
};

TEST_F(LogTest, RefusedFormatNeverConvertsItsArguments) {
  Add({}, Severity::Warning | Severity::Error);
  int conversions = 0;
  CountingArg arg{&conversions};
  Log::InfoFormat("value {0}", arg);
  // A high priority does not help against the severity filter, and none of the four arguments may
  // be converted.
  Log::InfoFormat(9, "value {0} {1} {2} {3}", arg, arg, arg, arg);
  EXPECT_EQ(conversions, 0);
  Log::WarningFormat("value {0}", arg);
  EXPECT_EQ(conversions, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"value arg"});
}

TEST_F(LogTest, BuilderRunsOncePerAcceptingOutput) {
  Add({});
  Add({}, EverySeverity, &TypeRegistry::Of<RecordingOutput<2>>());
  int calls = 0;
  // Both outputs accept the entry and each has the text built for itself, in the order the
  // configurations were added. A builder with side effects therefore runs more than once.
  Log::Error([&] { ++calls; return "twice"; });
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[0].output, "out1");
  EXPECT_EQ(Entries()[1].output, "out2");
  EXPECT_EQ(Entries()[0].severity, Severity::Error);
}

TEST_F(LogTest, EntryTextIsTheMessageAlone) {
  Add({});
  Log::Info("plain text", 4);
  Log::Warning(std::string("owned text"));
  // Values that are not strings are turned into text.
  Log::Error(42);
  Log::InfoFormat("{0}+{1}={2}", 1, 2.5f, 3.5);
  // With no arguments the text is not formatted, so the placeholder stays and nothing fails.
  Log::WarningFormat("none {0}");
  // A vector of arguments is spread over the placeholders, and a bool is written as "True".
  Log::ErrorFormat("array {0} {1}", std::vector<MessageArg>{MessageArg(std::string("a")), MessageArg(true)});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"plain text", "owned text", "42", "1+2.5=3.5", "none {0}",
                                                  "array a True"}));
  EXPECT_EQ(Entries()[0].priority, 4u);
  EXPECT_EQ(Entries()[1].severity, Severity::Warning);
}

// The inner entry is built while the outer one's text is still being
// written: neither may overwrite the other.
TEST_F(LogTest, EntryLoggedByAnOutputKeepsTheOuterTextWhole) {
  Add({}, EverySeverity, &TypeRegistry::Of<NestingOutput>());
  // Much longer than the inner text, so a buffer shared by both entries would show as damage in
  // the outer one.
  const std::string longer(300, 'z');
  Log::InfoFormat("outer {0} {1}", 2, longer);
  // A second entry shows that the logger formats normally again after a nested one.
  Log::InfoFormat("after {0}", 3);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"inner 1 of nesting output", "outer 2 " + longer,
                                                  "inner 1 of nesting output", "after 3"}));
  EXPECT_EQ(Entries()[0].severity, Severity::Warning);
}

TEST_F(LogTest, ContextTravelsWithTheEntry) {
  Add({});
  Engine::TestHost host;
  Engine::GameObject* object = Engine::GameObject::Create("context");
  // A null string is logged as an empty message, on its own and as a format argument.
  const char* none = nullptr;
  Log::Info("a", object);
  Log::Warning("b", 3u, object);
  Log::ErrorFormat(object, "c {0}", 1);
  Log::InfoFormat(2u, object, "d");
  Log::Info(none);
  Log::InfoFormat("{0}", none);
  ASSERT_EQ(Entries().size(), 6u);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"a", "b", "c 1", "d", "", ""}));
  // The first four entries were given the object, through different orders of priority, context
  // and text.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Entries()[i].context, object) << i;
  EXPECT_EQ(Entries()[1].priority, 3u);
  EXPECT_EQ(Entries()[3].priority, 2u);
  EXPECT_EQ(Entries()[4].context, nullptr);
}

TEST_F(LogTest, CategoryRules) {
  struct Case {
    std::string name;
    std::vector<CategoryConfig> categories;
    uint32_t priority;
    bool shown;
  };
  // The probe is a Warning logged without a priority. A category that matches it can hide it, by a
  // minimum of 9 or by a mask without Warning; one that does not match leaves it shown.
  const Case cases[] = {
      {"no categories take every priority", {}, 0, true},
      {"an empty category never matches", {{"", EverySeverity, 9}}, 0, true},
      {"a type without namespace matches its name", {{"NoNamespaceCaller", EverySeverity, 9}}, 0, false},
      {"a type without namespace has no method category",
       {{"NoNamespaceCaller.Call", EverySeverity, 9}},
       0,
       true},
      {"category severity mask refuses", {{"NoNamespaceCaller", Severity::Info, 0}}, 0, false},
      {"unrelated category", {{"Orvandel", EverySeverity, 9}}, 0, true},
  };
  Log::SetAutogenerateCategories(true);
  for (const auto& c : cases) {
    auto config = Add(c.categories);
    Entries().clear();
    NoNamespaceCaller::Call();
    EXPECT_EQ(Entries().size(), c.shown ? 1u : 0u) << c.name;
    // Removed within the loop, so that one configuration at a time decides and records.
    Log::RemoveConfig(config);
  }
}

TEST_F(LogTest, WithoutAutogeneratedCategoriesEveryCategoryPasses) {
  Add({{"Orvandel", EverySeverity, 5}});
  Log::SetAutogenerateCategories(false);
  // A priority of 0 would fail the minimum of 5, but with no categories derived there is nothing
  // for the rule to match.
  Data::DataService::Save(0);
  EXPECT_EQ(Entries().size(), 1u);
  // The switch belongs to the process-wide logger, so it is put back for the tests that follow.
  Log::SetAutogenerateCategories(true);
}

TEST_F(LogTest, EngineLogRoutedIntoLogWithoutLoopingBack) {
  Add({});
  EngineConsole::RouteEngineLogIntoLog();
  Engine::Debug::LogWarning("from engine");
  // The log has no severity for exceptions, so this one arrives as an Error.
  Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("boom")), "frame");
  EngineConsole::StopRoutingEngineLog();
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[0].message, "from engine");
  EXPECT_EQ(Entries()[0].severity, Severity::Warning);
  EXPECT_EQ(Entries()[1].severity, Severity::Error);
  // The recording configuration disables the built-in output, so routed lines must not show up at
  // the sink as well.
  EXPECT_TRUE(console_.empty());

  // With the built-in console output, routed lines reach the engine's
  // previous sink exactly once.
  Log::RemoveConfig(added_.back());
  EngineConsole::RouteEngineLogIntoLog();
  Engine::Debug::Log("once");
  EngineConsole::StopRoutingEngineLog();
  EXPECT_EQ(console_, std::vector<std::string>{"once"});
  // Once routing stops, the engine writes straight to the sink that was set before.
  Engine::Debug::Log("direct");
  EXPECT_EQ(console_.back(), "direct");
}

// Routed with nothing before it, the engine's lines and the built-in output's
// reach standard error once each, errors at once; once routing stops, a sink
// set afterwards gets the engine's lines again.
TEST_F(LogTest, RoutedWithoutASinkLinesReachTheConsoleOnce) {
  // With an empty sink the engine writes to standard error, which the file below takes in.
  Engine::Debug::SetSink({});
  std::string written;
  {
    Quenthal::Testing::StreamToFile stderrFile(STDERR_FILENO);
    EngineConsole::RouteEngineLogIntoLog();
    Engine::Debug::Log("from the engine");
    Log::InfoFormat("from {0}", "the framework");
    Log::Error("an error");
    // Read before routing stops, so the lines must have been written by then and not merely on the
    // way out.
    written = stderrFile.Text();
    EngineConsole::StopRoutingEngineLog();
    Engine::Debug::SetSink([this](Engine::LogType, std::string_view m) { console_.emplace_back(m); });
    Engine::Debug::Log("to the sink");
  }
  // Lines from the engine and from the framework carry the same severity marks.
  EXPECT_EQ(written, "[info] from the engine\n[info] from the framework\n[error] an error\n");
  EXPECT_EQ(console_, std::vector<std::string>{"to the sink"});
}

// The engine's log-message event sees each line once, whether the engine
// or the framework wrote it, and an exception keeps its type.
TEST_F(LogTest, RoutedLinesAreRaisedAsLogMessagesOnce) {
  Engine::Debug::SetSink({});
  std::vector<std::tuple<std::string, std::string, Engine::LogType>> raised;
  // Kept in a variable because Remove() needs the same handler that was added.
  Engine::Debug::LogMessageEvent::Handler handler = [&](const std::string& m, const std::string& t,
                                                        Engine::LogType type) { raised.emplace_back(m, t, type); };
  Engine::Debug::LogMessageReceived().Add(handler);
  {
    // Keeps the lines out of the test's own output; here only the event is looked at.
    Quenthal::Testing::StreamToFile stderrFile(STDERR_FILENO);
    EngineConsole::RouteEngineLogIntoLog();
    Engine::Debug::Log("from the engine");
    Log::Error("from the framework");
    Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("boom")), "frame");
    EngineConsole::StopRoutingEngineLog();
  }
  Engine::Debug::LogMessageReceived().Remove(handler);
  using T = Engine::LogType;
  // The exception keeps its own type and its stack text, although the log itself knows it only as
  // an Error.
  EXPECT_EQ(raised, (std::vector<std::tuple<std::string, std::string, T>>{
                        {"from the engine", "", T::Info}, {"from the framework", "", T::Error}, {"boom", "frame", T::Exception}}));
}

TEST_F(LogTest, EngineCategoryFiltersRoutedLines) {
  // Lines routed from the engine carry the category "Engine", so this mask drops the information
  // and lets the error pass.
  Add({{"Engine", Severity::Error, 0}});
  EngineConsole::RouteEngineLogIntoLog();
  Engine::Debug::Log("dropped");
  Engine::Debug::LogError("kept");
  EngineConsole::StopRoutingEngineLog();
  EXPECT_EQ(Messages(), std::vector<std::string>{"kept"});
}

// Written from four threads at once, hence atomic.
std::atomic<int> countedEntries{0};
class CountingOutput : public FilteredLogger::ILoggerOutput {
 public:
  void Log(std::string_view, uint32_t, Severity, const Engine::Object*) override { ++countedEntries; }
  void Log(std::string_view, uint32_t, Severity) override { ++countedEntries; }
};

TEST_F(LogTest, EntriesFromSeveralThreadsAtOnce) {
  TypeRegistry::Register<CountingOutput>("Tests.Logging.CountingOutput").Implements<FilteredLogger::ILoggerOutput>();
  Add({{"Orvandel.Data", EverySeverity, 1}}, EverySeverity, &TypeRegistry::Of<CountingOutput>());
  Log::SetAutogenerateCategories(true);
  // The counter outlives a test, so a repeated run would otherwise start from the old number.
  countedEntries = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) {
        // The minimum for this category is 1, so priority 0 is refused and 250 of each thread's
        // 500 entries pass. The formatted entry below is logged outside Orvandel.Data and passes
        // each time.
        Data::DataService::Save(static_cast<uint32_t>(i % 2));  // half refused by priority
        Log::InfoFormat("thread {0} entry {1}", t, i);
      }
    });
  }
  // The count is final only after every thread has been joined.
  for (auto& thread : threads) thread.join();
  // 4 × (250 + 500) = 3000 entries.
  EXPECT_EQ(countedEntries.load(), 4 * (250 + 500));
}

TEST_F(LogTest, LoggerExistsAfterFirstUse) {
  Log::Info("first");
  EXPECT_TRUE(Log::IsCreated());
  EXPECT_NE(Log::Logger(), nullptr);
}

// --- the filtered logger on its own ----------------------------------------

class LoggerTest : public LogTest {};

TEST_F(LoggerTest, BuiltInOutputWritesEverySeverityToTheEngineConsole) {
  // A logger without loaders reads no section and is separate from the process-wide one. Its
  // built-in output still ends at the fixture's sink.
  FilteredLogger::Logger logger(std::vector<std::shared_ptr<FilteredLogger::ILoggerOutputConfigLoader>>{});
  FilteredLogger::LogCategories none;
  logger.Log(FilteredLogger::LogMessage::Text("i"), 0, Severity::Info, none);
  logger.Log(FilteredLogger::LogMessage::Text("w"), 0, Severity::Warning, none);
  logger.Log(FilteredLogger::LogMessage::Text("e"), 9, Severity::Error, none);
  // An entry of no severity is dropped; the high priority of the one before it changes nothing.
  logger.Log(FilteredLogger::LogMessage::Text("none"), 0, Severity::None, none);
  EXPECT_EQ(console_, (std::vector<std::string>{"i", "w", "e"}));
  EXPECT_TRUE(logger.AutogenerateCategories()) << "no loaders";
}

TEST_F(LoggerTest, DefaultConfigurationAndCanDisplayLog) {
  FilteredLogger::Logger logger(std::vector<std::shared_ptr<FilteredLogger::ILoggerOutputConfigLoader>>{});
  FilteredLogger::LogCategories none;
  EXPECT_EQ(logger.DefaultOutputConfiguration(), nullptr);
  EXPECT_TRUE(logger.CanDisplayLog(0, Severity::None, none)) << "no default configuration yet";

  auto config = std::make_shared<TestConfig>(std::vector<CategoryConfig>{});
  logger.AddConfig(config);
  EXPECT_EQ(logger.DefaultOutputConfiguration()->config, config);
  // With a default configuration in place its filter is asked, and None passes no filter.
  EXPECT_FALSE(logger.CanDisplayLog(0, Severity::None, none));
  EXPECT_EQ(logger.OutputConfigurations().size(), 1u) << "the built-in entry gave way";

  logger.RemoveConfig(config);
  ASSERT_EQ(logger.OutputConfigurations().size(), 1u);
  // Not the state from the start, where the default was null: after a removal the built-in entry
  // itself becomes the default.
  EXPECT_EQ(logger.DefaultOutputConfiguration(), logger.OutputConfigurations()[0].get());
  EXPECT_NE(dynamic_cast<FilteredLogger::DefaultOutputConfig*>(logger.OutputConfigurations()[0]->config.get()),
            nullptr)
      << "the built-in entry is back and is the default";
}

TEST_F(LoggerTest, SameOutputKindSharesOneOutput) {
  FilteredLogger::Logger logger(std::vector<std::shared_ptr<FilteredLogger::ILoggerOutputConfigLoader>>{});
  auto a = std::make_shared<TestConfig>(std::vector<CategoryConfig>{});
  auto b = std::make_shared<TestConfig>(std::vector<CategoryConfig>{});
  auto c = std::make_shared<TestConfig>(std::vector<CategoryConfig>{}, EverySeverity,
                                        &TypeRegistry::Of<RecordingOutput<2>>());
  logger.AddConfig(a);
  logger.AddConfig(b);
  logger.AddConfig(c);
  const auto& entries = logger.OutputConfigurations();
  ASSERT_EQ(entries.size(), 3u);
  // The first two name the same output type and share one object; the third names another type and
  // gets its own.
  EXPECT_EQ(entries[0]->output, entries[1]->output);
  EXPECT_NE(entries[0]->output, entries[2]->output);
}

TEST_F(LoggerTest, RefusesTheSameConfigTwiceAndDropsDuplicateCategories) {
  FilteredLogger::Logger logger(std::vector<std::shared_ptr<FilteredLogger::ILoggerOutputConfigLoader>>{});
  auto config = std::make_shared<TestConfig>(std::vector<CategoryConfig>{
      {"A", Severity::Info, 1}, {"A.B", EverySeverity, 0}, {"A", Severity::Error, 2}, {"A.B.C", EverySeverity, 0}});
  logger.AddConfig(config);
  // This warning goes to the engine console, while the one about loading twice, further down,
  // arrives at the configured output.
  ASSERT_EQ(console_.size(), 1u);
  EXPECT_EQ(console_[0],
            "Output config 'Tests.Logging.TestConfig' contains duplicate categories:\nA\nFirst found category will be "
            "used and duplicates will be removed. Remove duplicates from config to get rid of this warning.");
  // Deeper categories are sorted to the front, so the first match is the most specific one. Of the
  // two "A" entries the one with minimum 1 stays and the one with 2 is dropped.
  const auto& sorted = logger.OutputConfigurations()[0]->sortedCategories;
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].category, "A.B.C");
  EXPECT_EQ(sorted[1].category, "A.B");
  EXPECT_EQ(sorted[2].category, "A");
  EXPECT_EQ(sorted[2].minimumPriority, 1u) << "the first one found is kept";

  logger.AddConfig(config);
  EXPECT_EQ(Messages(), std::vector<std::string>{"You are trying to load already loaded config."})
      << "the warning reaches the configured output";
  EXPECT_EQ(logger.OutputConfigurations().size(), 1u);
}

// Its fields are public so that a test can change what the loader supplies and raise the change
// event by hand.
class TestLoader : public FilteredLogger::ILoggerOutputConfigLoader {
 public:
  Engine::Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() override { return changed; }
  bool AutogenerateCategories() const override { return autogenerate; }
  ConfigPtr Load() override { return config; }
  Engine::Event<ConfigPtr, ConfigPtr> changed;
  bool autogenerate = false;
  ConfigPtr config;
};

TEST_F(LoggerTest, LoadersSupplyAndReplaceConfigurations) {
  auto loader = std::make_shared<TestLoader>();
  auto first = std::make_shared<TestConfig>(std::vector<CategoryConfig>{});
  // Set before the logger is built, since its constructor asks the loader for a configuration.
  loader->config = first;
  loader->autogenerate = false;
  FilteredLogger::Logger logger({loader});
  EXPECT_FALSE(logger.AutogenerateCategories());
  ASSERT_EQ(logger.OutputConfigurations().size(), 1u);
  EXPECT_EQ(logger.DefaultOutputConfiguration()->config, first);

  auto second = std::make_shared<TestConfig>(std::vector<CategoryConfig>{}, Severity::Error);
  // Switched before the event is raised: the logger takes the value over when it handles the
  // change.
  loader->autogenerate = true;
  // The new configuration comes first and the one it replaces second. One entry must remain, not
  // two.
  loader->changed.Raise(second, first);
  ASSERT_EQ(logger.OutputConfigurations().size(), 1u);
  EXPECT_EQ(logger.DefaultOutputConfiguration()->config, second);
  EXPECT_TRUE(logger.AutogenerateCategories());

  // Null as the new configuration means a removal, which brings the built-in entry back.
  loader->changed.Raise(nullptr, second);
  EXPECT_NE(dynamic_cast<FilteredLogger::DefaultOutputConfig*>(logger.DefaultOutputConfiguration()->config.get()),
            nullptr);
}

TEST_F(LoggerTest, LoaderWithoutConfigurationLeavesTheBuiltInEntry) {
  auto loader = std::make_shared<TestLoader>();
  loader->autogenerate = true;
  FilteredLogger::Logger logger({loader});
  EXPECT_FALSE(logger.AutogenerateCategories()) << "only loaders that gave a configuration count";
  EXPECT_EQ(logger.OutputConfigurations().size(), 1u);
}

// Names its output by its registered name, as the core's document does.
class NamedOutputConfig : public FilteredLogger::ILoggerOutputConfig {
 public:
  const std::vector<CategoryConfig>* Categories() const override { return &categories_; }
  Severity TypeFilter() const override { return EverySeverity; }
  const TypeInfo* OutputProviderType() const override {
    // Looked up on each call and not stored, so the answer follows what is registered at that
    // moment. The test below depends on this.
    return TypeRegistry::Find("Orvandel.FilteredLogger.EngineConsoleOutput");
  }
  bool DisableBuiltInOutput() const override { return false; }

 private:
  std::vector<CategoryConfig> categories_;
};

// The log outlives every core, and the run-wide reset between tests takes the
// registrations back: reading its sections again, it still knows its outputs.
TEST_F(LoggerTest, SectionsReadAgainAfterTheRunWideResetStillFindTheirOutputs) {
  auto loader = std::make_shared<TestLoader>();
  loader->config = std::make_shared<NamedOutputConfig>();
  FilteredLogger::Logger logger({loader});
  // This configuration does not disable the built-in output, so its own entry stands beside the
  // built-in one.
  ASSERT_EQ(logger.OutputConfigurations().size(), 2u);

  ::Engine::RunWideState::Reset();
  // The reset has taken the registrations away. When the sections are read on the next entry, the
  // output's name must be registered again or the lookup finds nothing.
  logger.ReloadSectionsOnNextUse();
  FilteredLogger::LogCategories none;
  logger.Log(FilteredLogger::LogMessage::Text("after"), 0, Severity::Info, none);
  EXPECT_EQ(logger.OutputConfigurations().size(), 2u) << "the section's output is known again";
  // A complaint about an unknown output type would appear here as a different line.
  for (const std::string& line : console_) EXPECT_EQ(line, "after");
}

TEST(LogCategoriesTest, DerivedFromTheCompilersFunctionNames) {
  struct Case {
    const char* function;
    std::vector<std::string> categories;
  };
  // The return type, parameters, template arguments, lambda suffix and anonymous namespaces are
  // left out, and each step of the remaining name becomes a category, the outermost first:
  // A::B::T::Run gives A, A.B, A.B.T and A.B.T.Run. A type outside any namespace gives its own
  // name without the method, a free function gives none, and unreadable input gives an empty list.
  const Case cases[] = {
      {"void Orvandel::Data::DataService::Save(int)",
       {"Orvandel", "Orvandel.Data", "Orvandel.Data.DataService", "Orvandel.Data.DataService.Save"}},
      {"static A::B::Gen<T> A::B::Gen<T>::Make() [with T = int]", {"A", "A.B", "A.B.Gen", "A.B.Gen.Make"}},
      {"A::B::Gen<std::pair<int, char> >::M(std::vector<int>)::<lambda()>", {"A", "A.B", "A.B.Gen", "A.B.Gen.M"}},
      {"std::function<void()> A::B::T::Run() const", {"A", "A.B", "A.B.T", "A.B.T.Run"}},
      {"bool A::B::Gen<T>::operator()(int) const [with T = int]", {"A", "A.B", "A.B.Gen", "A.B.Gen.operator()"}},
      {"void Orvandel::{anonymous}::Helper::Run()", {"Orvandel", "Orvandel.Helper", "Orvandel.Helper.Run"}},
      {"void NoNs::M()", {"NoNs"}},
      {"void Glob()", {}},
      {"int main()", {}},
      {"", {}},
      {"((((", {}},
      {"<<<>>>::", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilteredLogger::LogCategories::FromFunctionName(c.function), c.categories) << c.function;
}

TEST(LogCategoriesTest, GivenCategoriesAreUsedAsTheyStand) {
  const std::vector<std::string> categories{"X"};
  FilteredLogger::LogCategories given(&categories);
  // Given categories are returned whether or not categories are generated. With none given and no
  // function name the result is null, even with generation on.
  ASSERT_NE(given.Get(true), nullptr);
  EXPECT_EQ(*given.Get(false), std::vector<std::string>{"X"});
  FilteredLogger::LogCategories none;
  EXPECT_EQ(none.Get(true), nullptr);
}

TEST(CategoryConfigTest, SeverityFilterFromSwitches) {
  using FilteredLogger::CategoryConfig;
  // The switches stand for Info, Warning and Error in that order; the array form below takes them
  // in one argument.
  EXPECT_EQ(CategoryConfig::EvaluateSeverityFilter(true, false, true), Severity::Info | Severity::Error);
  const bool all[3] = {true, true, true};
  EXPECT_EQ(CategoryConfig::EvaluateSeverityFilter(all), Severity::All);
  EXPECT_EQ(CategoryConfig::EvaluateSeverityFilter(false, false, false), Severity::None);
}

}  // namespace
}  // namespace Orvandel::LoggingTests
