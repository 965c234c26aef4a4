#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"

namespace DataTests {
namespace {

class RecoveryTest : public DataFixture {
 protected:
  // Puts entries into the store before the engine that reads them starts.
  void Seed(const std::vector<std::pair<std::string, std::string>>& entries) {
    Engine::TestHost seed(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (data.Path() / "prefs.sqlite").string(), .dataFolder = data.Path()});
    for (const auto& [key, value] : entries) Engine::PlayerPrefs::SetString(key, value);
    Engine::PlayerPrefs::Save();
  }
  size_t DumpFiles() {
    const auto folder = data.Path() / "DataContainerDump";
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
};

TEST_F(RecoveryTest, AnUnreadableChunkMarksTheContainerCorruptedAndLeavesTheTextAlone) {
  WriteConfig(R"({"dataContainers":[)" + Container("Local", "0", 0, R"(,"initializeAutomatically":false)") + "]}");
  Seed({{"chunk_0_0", "not base64 at all!"}, {"dict_formatter_meta_0", "chunk_0_0"}});
  StartProcess();
  std::vector<std::string> formatErrors, started;
  Data().DataFormatError().Add([&](const std::string& key) { formatErrors.push_back(key); });
  Data().ContainerInitializationSucceeded().Add([&](const std::string& key) { started.push_back(key); });
  int initialized = -1;
  Data().InitializeDataContainer("Local", [&](bool ok) { initialized = ok; });

  EXPECT_EQ(initialized, 0);
  EXPECT_EQ(formatErrors, std::vector<std::string>{"Local"});
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(DumpFiles(), 1u);
  EXPECT_FALSE(Data().IsDataFormatCorrect("Local"));
  EXPECT_FALSE(Data().IsContainerInitialized("Local"));

  // Nothing may write over the unreadable text: not a save, not a pause, not a quit.
  Data().GetProperty<int32_t>("gold", 0)->SetValue(3);
  int saved = -1;
  Data().Save("Local", [&](const std::string&, bool ok) { saved = ok; });
  EXPECT_EQ(saved, 0);
  host->GetRuntime().SetPaused(true);
  host->GetRuntime().SetPaused(false);
  StopProcess();
  host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
      .frameTime = 0.1f, .preferencesPath = (data.Path() / "prefs.sqlite").string(), .dataFolder = data.Path()});
  EXPECT_EQ(Store().GetString("chunk_0_0"), "not base64 at all!");
  EXPECT_EQ(Store().GetString("dict_formatter_meta_0"), "chunk_0_0");
}

// A damaged text that fails at every start keeps one dump, named by the
// text; another damaged text gets its own.
TEST_F(RecoveryTest, EachDistinctDamagedTextIsDumpedOnceWhateverTheStarts) {
  WriteConfig(R"({"dataContainers":[)" + Container("Local", "0", 0, R"(,"initializeAutomatically":false)") + "]}");
  const struct {
    const char* chunk;
    size_t dumps;
  } starts[] = {{"not base64 at all!", 1}, {"not base64 at all!", 1}, {"not base64 at all!", 1}, {"also broken!", 2}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.chunk);
    StopProcess();
    Seed({{"chunk_0_0", start.chunk}, {"dict_formatter_meta_0", "chunk_0_0"}});
    StartProcess();
    int initialized = -1;
    Data().InitializeDataContainer("Local", [&](bool ok) { initialized = ok; });
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(DumpFiles(), start.dumps);
  }
}

TEST_F(RecoveryTest, AnEmptyNewestStoreIsFilledFromTheNewestOlderDefinitionWithData) {
  // Three storage definitions: the oldest and the middle one kept their data
  // under the profile "p" (dictionary layout, JSON); the newest keeps chunks
  // without a profile and is empty.
  const std::string history =
      R"([{"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.DictionaryContainerFormatter","serializationFormat":1,"enableProfileSupport":true},)"
      R"({"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.DictionaryContainerFormatter","serializationFormat":1,"enableProfileSupport":true},)"
      R"({"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0,"enableProfileSupport":false}])";
  WriteConfig(R"({"profiles":[{"key":"Main","uniqueIdentifier":"p"}],"dataContainers":[{"key":"Local","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,"dataContainerDefinitionHistory":)" +
              history + "}]}");
  const std::string record =
      R"({"property":{"core_InstanceType":"Orvandel.SmartProperty`1[[System.Int32]], Orvandel.Core","storedValue":77},"version":0})";
  Seed({{"p#gold", record},
        {"p#dict_formatter_meta_0", "gold"},
        {"dataServiceCurrentProfileId",
         R"({"property":{"core_InstanceType":"Orvandel.SmartProperty`1[[System.String]], Orvandel.Core","storedValue":"p"},"version":0})"},
        {"dict_formatter_meta_-1", "dataServiceCurrentProfileId"}});
  StartProcess();
  EXPECT_TRUE(Data().IsDataFormatCorrect("Local"));
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 77);
  // The newest store holds the data now; the older copy is left in place.
  EXPECT_TRUE(Store().HasKey("chunk_0_0"));
  EXPECT_EQ(Store().GetString("dict_formatter_meta_0"), "chunk_0_0");
  EXPECT_EQ(Store().GetString("p#gold"), record);
  EXPECT_EQ(Store().GetString("p#dict_formatter_meta_0"), "gold");

  // The next start reads the newest store.
  Store().DeleteKey("p#gold");
  Store().Commit();
  RestartProcess();
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 77);
}

}  // namespace
}  // namespace DataTests
