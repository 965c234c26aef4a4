/*
 * Checks how a JSON section becomes containers and profiles, and how the data service answers
 * questions about them once it runs. The DataConfiguration tests deserialize sections directly;
 * the ServiceQueries tests write a configuration first and then start the process, which reads it,
 * before they query Data(). The combined container list is kept for the whole process, so
 * Core::Reset separates one simulated program from the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/LogCapture.h"

#include "core/Core.h"
#include "framework/FrameworkTypes.h"
#include "core/json/Json.h"
#include "data/DataService.h"
#include "data/Profiles.h"
#include "data/configuration/DataConfigNode.h"
#include "tests/data/DataFixture.h"

namespace DataTests {
namespace {

using Orvandel::Data::Profiles;
using Orvandel::Data::SavingMode;
using Orvandel::Data::Configuration::DataConfigNode;
using Orvandel::Data::Configuration::DataConfigNodeExtensions;

// Registers the framework types before deserializing, so a caller needs no fixture or other
// preparation. It may run many times in one process.
std::shared_ptr<DataConfigNode> Section(const std::string& text) {
  Orvandel::RegisterFrameworkTypes();
  return Orvandel::Serialization::Json::Json::DeserializeFromString<DataConfigNode>(text);
}

// Goes through GetAllDataContainers, so the first call after a reset also fixes the list for the
// process; later calls return that list whatever section they pass.
std::vector<std::string> Keys(const std::shared_ptr<DataConfigNode>& section) {
  std::vector<std::string> keys;
  for (const auto& c : DataConfigNodeExtensions::GetAllDataContainers(section)) keys.push_back(c->key);
  return keys;
}

TEST(DataConfiguration, DocumentsAndTheirContainers) {
  struct Case {
    const char* document;
    std::vector<std::string> containers;
    const char* defaultKey;
  };
  // The combined order is the internal container, then dataContainers, then
  // generatedDataContainers. An explicit null removes the internal one, whereas leaving the field
  // out keeps its default.
  for (const Case& c : {
           Case{"{}", {"Internal", "Local"}, "Local"},
           Case{R"({"internalDataContainer":null})", {"Local"}, "Local"},
           // Replacing the list without naming the defaults leaves them at "Local".
           Case{R"({"dataContainers":[{"key":"A"},{"key":"B"}]})", {"Internal", "A", "B"}, "Local"},
           Case{R"({"dataContainers":[{"key":"A"}],"defaultDataContainerKey":"A","generatedDataContainers":[{"key":"G"}]})",
                {"Internal", "A", "G"}, "A"},
       }) {
    SCOPED_TRACE(c.document);
    Orvandel::Core::Reset();  // each document is a program of its own
    auto section = Section(c.document);
    ASSERT_TRUE(section);
    EXPECT_EQ(Keys(section), c.containers);
    EXPECT_EQ(section->defaultDataContainerKey, c.defaultKey);
  }
  // No reset is needed here, because the checks below read the section's own fields and not the
  // combined list.
  auto defaults = Section("{}");
  const auto local = defaults->dataContainers.at(0);
  EXPECT_EQ(local->uniqueDataIdentifier, "0");
  EXPECT_EQ(local->savingMode, SavingMode::Minimal);
  EXPECT_TRUE(local->serializeOnThread);
  EXPECT_FLOAT_EQ(local->saveBatchingDuration, 0.0333f);
  // The internal container has an identifier of its own, "-1" against the "0" of "Local", so the
  // two stay distinct.
  EXPECT_EQ(defaults->internalDataContainer->uniqueDataIdentifier, "-1");
  EXPECT_EQ(defaults->internalDataContainer->savingMode, SavingMode::ManualOnly);
  // The internal container has profile support switched off in its current definition.
  EXPECT_FALSE(defaults->internalDataContainer->CurrentDataContainerDefinition()->enableProfileSupport);
  EXPECT_TRUE(defaults->allowClear);
  EXPECT_TRUE(defaults->reinitializeCoreOnProfileSwitch);
  EXPECT_FALSE(defaults->UpgradeVersion());
}

TEST(DataConfiguration, TheFirstCombinedListIsKeptForTheProcess) {
  Orvandel::Core::Reset();
  auto section = Section("{}");
  const auto first = DataConfigNodeExtensions::GetAllDataContainers(section);
  ASSERT_EQ(Keys(section), (std::vector<std::string>{"Internal", "Local"}));
  // The list was already built, so emptying the section no longer changes the answer.
  section->dataContainers.clear();
  // first is a copy taken before the section was emptied, so this compares against the original
  // content.
  EXPECT_EQ(DataConfigNodeExtensions::GetAllDataContainers(section), first);
  // Another section object, with other containers, still gets the first list.
  auto other = Section(R"({"dataContainers":[{"key":"A"},{"key":"B"}]})");
  EXPECT_EQ(DataConfigNodeExtensions::GetAllDataContainers(other), first);
  // A null section gives an empty list even while a built one is being kept.
  EXPECT_TRUE(DataConfigNodeExtensions::GetAllDataContainers(std::shared_ptr<DataConfigNode>()).empty());
  // A fresh program builds its list from its own section.
  Orvandel::Core::Reset();
  EXPECT_EQ(Keys(other), (std::vector<std::string>{"Internal", "A", "B"}));
  // Leaves no list behind that a later test in the same process would receive.
  Orvandel::Core::Reset();
}

TEST(DataConfiguration, ProfilesFallBackToTheDefaultProfile) {
  // A missing profiles field and an empty list must both lead to the default profile.
  for (const char* document : {"{}", R"({"profiles":[]})"}) {
    Profiles profiles;
    profiles.Initialize(Section(document)->profiles);
    EXPECT_EQ(profiles.GetProfilesKeys(), std::vector<std::string>{"DefaultProfile"}) << document;
    // An empty identifier finds the default profile. This is an assertion because the next line
    // dereferences the result.
    ASSERT_TRUE(profiles.GetProfileByIdentifier(""));
    EXPECT_EQ(profiles.GetProfileByIdentifier("")->Key(), "DefaultProfile");
  }
  Profiles profiles;
  profiles.Initialize(Section(R"({"profiles":[{"key":"A","uniqueIdentifier":"1"},{"key":"B","uniqueIdentifier":"2"}]})")
                          ->profiles);
  EXPECT_EQ(profiles.GetProfilesKeys(), (std::vector<std::string>{"A", "B"}));
  // GetProfile searches by key, not by identifier, and the case must match: "B" is found and "b"
  // gives null.
  EXPECT_EQ(profiles.GetProfile("B")->UniqueIdentifier(), "2");
  EXPECT_EQ(profiles.GetProfile("b"), nullptr);
  EXPECT_FALSE(profiles.ProfileExists("C"));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ServiceQueries : public DataFixture {};

// What the save facade asks before every cloud read and write: the default
// cloud key, only while the service runs and names one, and the same answer
// as any data service gives from its two separate questions.
TEST_F(ServiceQueries, TheUsableCloudKeyIsTheDefaultCloudKeyOnlyWhileTheServiceRuns) {
  // Built directly and never started, so it has no cloud key to offer and answers null.
  Orvandel::Data::DataService notStarted;
  EXPECT_EQ(notStarted.UsableCloudContainerKey(), nullptr);
  // "Cloud" is both the default container and the default cloud container here. The "{}" section
  // names no default cloud key, so the service runs but still answers null.
  const char* cloud =
      R"({"dataContainers":[{"key":"Cloud","initializeAutomatically":true,"uniqueDataIdentifier":"1","savingMode":2,)"
      R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
      R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]}],)"
      R"("defaultDataContainerKey":"Cloud","defaultCloudDataContainerKey":"Cloud"})";
  struct Case {
    const char* section;
    const char* usable;  // null: none
  };
  for (const Case& c : {Case{"{}", nullptr}, Case{cloud, "Cloud"}}) {
    WriteConfig(c.section);
    StartProcess();
    const std::string* usable = Data().UsableCloudContainerKey();
    // The qualified call skips virtual dispatch and runs the base class version. The pointers
    // themselves are compared, so both must give the same string object or both null.
    EXPECT_EQ(usable, Data().IDataService::UsableCloudContainerKey()) << c.section;
    if (c.usable) {
      // Must stop the test on null, since the next line dereferences the pointer.
      ASSERT_NE(usable, nullptr) << c.section;
      EXPECT_EQ(*usable, c.usable);
    } else {
      EXPECT_EQ(usable, nullptr) << c.section;
    }
    // Ends this run so that the next section is read by a fresh start.
    StopProcess();
  }
}

TEST_F(ServiceQueries, WithAnEmptySectionTheBuiltInContainersRun) {
  WriteConfig("{}");
  StartProcess();
  EXPECT_EQ(Data().DefaultContainerKey(), "Local");
  EXPECT_EQ(Data().DefaultLocalContainerKey(), "Local");
  // With no cloud container configured the key is an empty string, while UsableCloudContainerKey
  // reports the same state as null.
  EXPECT_EQ(Data().DefaultCloudContainerKey(), "");
  EXPECT_EQ(Data().InternalContainerKey(), "Internal");
  EXPECT_EQ(Data().CurrentProfileKey(), "DefaultProfile");
  struct Case {
    const char* key;
    bool initialized, available, has, formatCorrect;
  };
  // For a key without a container the first three questions answer false, but the data format
  // still counts as correct.
  for (const Case& c : {Case{"Local", true, true, true, true}, Case{"Internal", true, true, true, true},
                        Case{"Unknown", false, false, false, true}}) {
    EXPECT_EQ(Data().IsContainerInitialized(c.key), c.initialized) << c.key;
    EXPECT_EQ(Data().IsContainerAvailable(c.key), c.available) << c.key;
    EXPECT_EQ(Data().HasContainer(c.key), c.has) << c.key;
    EXPECT_EQ(Data().IsDataFormatCorrect(c.key), c.formatCorrect) << c.key;
  }
  // Starting a started container reports false.
  int started = -1;
  Data().InitializeDataContainer("Local", [&](bool ok) { started = ok; });
  EXPECT_EQ(started, 0);
  // Starting or stopping a container of no configured key fails, saying why.
  {
    // The capture lives only in this block, so it covers just these two calls.
    Quenthal::Testing::LogCapture log;
    int answers[2] = {-1, -1};
    Data().InitializeDataContainer("Unknown", [&](bool ok) { answers[0] = ok; });
    Data().DeinitializeDataContainer("Unknown", [&](bool ok) { answers[1] = ok; });
    EXPECT_EQ(answers[0], 0);
    EXPECT_EQ(answers[1], 0);
    EXPECT_TRUE(log.Contains("Cannot initialize data container 'Unknown'. Container with this key not found."));
    EXPECT_TRUE(log.Contains("Cannot deinitialize data container 'Unknown'. Container with this key not found."));
  }
  // A property of no configured container lives in memory only.
  auto stray = Data().GetProperty<int32_t>("stray", 1, "Nowhere");
  ASSERT_NE(stray, nullptr);
  int saved = -1;
  Data().SaveProperty("stray", [&](const std::string&, bool ok) { saved = ok; });
  EXPECT_EQ(saved, 0);
  auto temporary = Data().GetTemporaryProperty<int32_t>("temp", 2);
  std::vector<std::string> events;
  // Subscribed only after the failed save of "stray", so the list holds the events of "temp"
  // alone.
  Data().WillSaveProperty().Add([&](const std::string& k) { events.push_back("will " + k); });
  Data().SavingPropertyFailed().Add([&](const std::string& k) { events.push_back("failed " + k); });
  Data().SaveProperty("temp");
  // A temporary property is announced before its save is refused, so listeners see both events, in
  // this order.
  EXPECT_EQ(events, (std::vector<std::string>{"will temp", "failed temp"}));
}

TEST_F(ServiceQueries, DeletingPropertiesNeedsEveryKeyOnce) {
  WriteConfig(R"({"dataContainers":[{"key":"Local","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,"dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]}]})");
  StartProcess();
  Data().GetProperty<int32_t>("a", 1);
  Data().GetProperty<int32_t>("b", 2);
  // Saves both values, so that the check after the restart has something in the store to miss.
  Data().SaveAll();
  struct Case {
    std::vector<std::string> keys;
    bool result;
  };
  // A repeated key or an unknown one rejects the whole request. The last case needs "a" and "b" to
  // be there still, so it also shows that the two rejected calls deleted nothing.
  for (const Case& c : {Case{{"a", "a"}, false}, Case{{"a", "missing"}, false}, Case{{"a", "b"}, true}}) {
    // Starts at -1 so that a callback that never ran matches neither false (0) nor true (1).
    int result = -1;
    Data().DeleteProperties(c.keys, [&](bool ok) { result = ok; });
    EXPECT_EQ(result, c.result) << c.keys.size();
  }
  EXPECT_FALSE(Data().ContainsPropertyKey("a"));
  EXPECT_FALSE(Data().ContainsPropertyKey("b"));
  RestartProcess();
  // The default of 0 differs from the saved 1, so getting 0 shows that the deletion reached the
  // store and not just memory.
  EXPECT_EQ(Data().GetProperty<int32_t>("a", 0)->Value(), 0);
}

// With two arguments a text always names the container, whatever the
// property's type; a default beside a container takes the full form.
TEST_F(ServiceQueries, ATextSecondArgumentNamesTheContainer) {
  // Both containers share this provider and formatter; their identifiers "0" and "c" differ.
  const std::string store =
      R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
      R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}])";
  WriteConfig(R"({"dataContainers":[{"key":"Local","uniqueDataIdentifier":"0",)" + store +
              R"(},{"key":"Cloud","uniqueDataIdentifier":"c",)" + store + "}]}");
  StartProcess();
  const std::string cloud = "Cloud";
  struct Case {
    const char* behaviour;
    const char* key;
    std::function<std::string()> request;  // the handle's value as text
    const char* container;
    const char* value;
  };
  // A string literal converts to bool as true, so GetProperty<bool>("flag", "Cloud") taken as a
  // default would give "1"; the expected "0" in "Cloud" shows it was taken as a container. A
  // literal 0 can also convert to a null pointer, yet for "score" it has to count as the number.
  const std::vector<Case> cases = {
      {"a text property with a literal", "title",
       [&] { return Data().GetProperty<std::string>("title", "Cloud")->Value(); }, "Cloud", ""},
      {"a flag with a literal is no default of true", "flag",
       [&] { return std::to_string(Data().GetProperty<bool>("flag", "Cloud")->Value()); }, "Cloud", "0"},
      {"a text property with a std::string", "name",
       [&] { return Data().GetProperty<std::string>("name", cloud)->Value(); }, "Cloud", ""},
      {"a number with a text", "gems", [&] { return std::to_string(Data().GetProperty<int32_t>("gems", cloud)->Value()); },
       "Cloud", "0"},
      {"a number with a number is a default", "gold",
       [&] { return std::to_string(Data().GetProperty<int32_t>("gold", 7)->Value()); }, "Local", "7"},
      {"a wide number with a literal zero is a default", "score",
       [&] { return std::to_string(Data().GetProperty<int64_t>("score", 0)->Value()); }, "Local", "0"},
      {"a text default in the full form", "motto",
       [&] { return Data().GetProperty<std::string>("motto", "Onward", Data().DefaultContainerKey())->Value(); },
       "Local", "Onward"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.behaviour);
    EXPECT_EQ(c.request(), c.value);
    // Looked up after the request, because it is the request that creates the property. Its record
    // shows which container was really chosen, which the value alone could not.
    auto record = Data().PropertyTable()->GetPropertyData(c.key);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CurrentDataContainerKey(), c.container);
  }
}

// A container whose provider cannot be built still answers the caller.
TEST_F(ServiceQueries, AContainerThatCannotBeBuiltAnswersOnceWithFailure) {
  // "Broken" names a provider type that does not exist and is not initialized automatically, so
  // starting the process does not try it. The failure happens at the explicit call below, once the
  // log capture and the listener are in place.
  WriteConfig(R"({"dataContainers":[{"key":"Local","uniqueDataIdentifier":"0",)"
              R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
              R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]},)"
              R"({"key":"Broken","initializeAutomatically":false,)"
              R"("dataContainerDefinitionHistory":[{"providerTypeName":"Tests.NoSuchProvider",)"
              R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]}]})");
  StartProcess();
  Quenthal::Testing::LogCapture log;
  std::vector<std::string> failed;
  Data().ContainerInitializationFailed().Add([&](const std::string& key) { failed.push_back(key); });
  std::vector<bool> answers;
  Data().InitializeDataContainer("Broken", [&](bool ok) { answers.push_back(ok); });
  // One more frame gives a second answer the chance to appear; comparing whole lists then checks
  // for exactly one answer and one failure event.
  host->Step();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(failed, std::vector<std::string>{"Broken"});
  EXPECT_TRUE(log.Contains("Could not load provider type 'Tests.NoSuchProvider'"));
  // The failed attempt must not leave the container marked as still initializing.
  EXPECT_FALSE(Data().IsContainerInitializing("Broken"));
}

}  // namespace
}  // namespace DataTests
