#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"

// Saves encoded on a worker thread come back on later frames, in whatever
// order the workers finish. What is read back after a restart must still be
// what was saved last.

namespace DataTests {
namespace {

constexpr const char* kStringLayout = "Orvandel.Data.StringContainerToDictionaryProviderFormatter";
constexpr const char* kDictionaryLayout = "Orvandel.Data.DictionaryContainerFormatter";

const char* LayoutName(const std::string& formatter) {
  return formatter == kStringLayout ? "string layout" : "dictionary layout";
}

class SaveOrderTest : public DataFixture {
 protected:
  // "Local": binary, encoded on a worker thread.
  void StartWith(const std::string& formatter, int savingMode = 0, const std::string& extra = "") {
    WriteConfig(R"({"dataContainers":[)" +
                Container("Local", "0", savingMode, R"(,"serializeOnThread":true)" + extra,
                          "Orvandel.Data.PreferencesDataProvider", formatter, 0) +
                "]}");
    StartProcess();
  }
  // A new process over the same store: only what reached it counts.
  void ReadBackInANewProcess() {
    CrashProcess();
    StartProcess();
  }
  int32_t Gold() { return Data().GetProperty<int32_t>("gold", -1)->Value(); }
  std::string Name() { return Data().GetProperty<std::string>("name", "absent", Data().DefaultContainerKey())->Value(); }
};

TEST_F(SaveOrderTest, AThreadedSaveFinishingAfterANewerOneLeavesTheNewerValue) {
  struct Case {
    const char* formatter;
    bool byPause;  // the newer save: the application pausing, else an immediate save
  };
  const Case cases[] = {{kStringLayout, false}, {kStringLayout, true}, {kDictionaryLayout, false},
                        {kDictionaryLayout, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LayoutName(c.formatter)) + (c.byPause ? ", pause" : ", immediate save"));
    StartWith(c.formatter);
    auto gold = Data().GetProperty<int32_t>("gold", 0);
    gold->SetValue(1);
    std::vector<bool> deferred;
    Data().Save("Local", [&](const std::string&, bool ok) { deferred.push_back(ok); });
    gold->SetValue(2);
    if (c.byPause) {
      host->GetRuntime().SetPaused(true);
      host->GetRuntime().SetPaused(false);
    } else {
      Data().SaveImmediately("Local", nullptr);
    }
    ASSERT_TRUE(RunUntilDone([&] { return !deferred.empty(); }));
    host->Step(3);
    EXPECT_EQ(deferred, std::vector<bool>{true}) << "answered once, with success: newer data is stored";

    ReadBackInANewProcess();
    EXPECT_EQ(Gold(), 2);
    StopProcess();
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

TEST_F(SaveOrderTest, TwoDeferredSavesFinishingSecondFirstLeaveTheSecond) {
  // String layout: a large text then a small one, each on its own worker.
  // Dictionary layout: the whole container (record after record, one frame
  // each) and then one property, which finishes first.
  for (const char* formatter : {kStringLayout, kDictionaryLayout}) {
    SCOPED_TRACE(LayoutName(formatter));
    StartWith(formatter);
    auto gold = Data().GetProperty<int32_t>("gold", 0);
    auto name = Data().GetProperty<std::string>("name");
    int answers = 0;
    const bool stringLayout = std::string(formatter) == kStringLayout;
    if (stringLayout) {
      name->SetValue(std::string(4 * 1024 * 1024, 'x'));
      Data().Save("Local", [&](const std::string&, bool ok) { answers += ok; });
      name->SetValue("small");
      Data().Save("Local", [&](const std::string&, bool ok) { answers += ok; });
    } else {
      gold->SetValue(1);
      name->SetValue("small");
      Data().Save("Local", [&](const std::string&, bool ok) { answers += ok; });
      gold->SetValue(2);
      Data().SaveProperty("gold", [&](const std::string&, bool ok) { answers += ok; });
    }
    ASSERT_TRUE(RunUntilDone([&] { return answers == 2; }));

    ReadBackInANewProcess();
    const std::string readBack = Name();
    EXPECT_TRUE(readBack == "small") << "read back " << readBack.size() << " characters";
    if (!stringLayout) {
      EXPECT_EQ(Gold(), 2);
    }
    StopProcess();
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

TEST_F(SaveOrderTest, ADeleteAfterAThreadedSaveStaysDeleted) {
  for (const char* formatter : {kStringLayout, kDictionaryLayout}) {
    SCOPED_TRACE(LayoutName(formatter));
    StartWith(formatter);
    Data().GetProperty<int32_t>("gold", 0)->SetValue(3);
    auto name = Data().GetProperty<std::string>("name");
    name->SetValue("stored");
    Data().SaveImmediately("Local", nullptr);
    // Large, so that the save holding it is the slower of the two encodings.
    name->SetValue(std::string(4 * 1024 * 1024, 'n'));
    name.reset();
    int saved = -1, deleted = -1;
    Data().Save("Local", [&](const std::string&, bool ok) { saved = ok; });
    Data().DeleteProperty("name", [&](bool ok) { deleted = ok; });
    ASSERT_TRUE(RunUntilDone([&] { return saved != -1 && deleted != -1; }));
    host->Step(3);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(deleted, 1);

    ReadBackInANewProcess();
    EXPECT_EQ(Gold(), 3);
    const std::string readBack = Name();
    EXPECT_TRUE(readBack == "absent") << "read back " << readBack.size() << " characters";
    StopProcess();
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

TEST_F(SaveOrderTest, ASavePendingWhenTheCoreStopsIsWrittenAndAnsweredOnce) {
  struct Case {
    const char* title;
    std::string extra;  // how the save is still pending: encoding on a worker, or waiting in a batch
    bool quit;          // the program quits, else the module core restarts
  };
  const Case cases[] = {
      {"threaded, restart", "", false},
      {"batched, restart", R"(,"enableSaveBatching":true,"saveBatchingDuration":10)", false},
      {"threaded, quit", "", true},
      {"batched, quit", R"(,"enableSaveBatching":true,"saveBatchingDuration":10)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Manual only: nothing but the pending save itself can store the value.
    StartWith(kStringLayout, 2, c.extra);
    Data().GetProperty<int32_t>("gold", 0)->SetValue(7);
    std::vector<bool> answers;
    Data().Save("Local", [&](const std::string&, bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(answers.empty());
    if (c.quit) {
      host->GetRuntime().Shutdown();
      EXPECT_EQ(answers, std::vector<bool>{true});
      CrashProcess();
    } else {
      bool stopped = false;
      Orvandel::Core::Deinitialize([&] { stopped = true; });
      ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 20));
      EXPECT_EQ(answers, std::vector<bool>{true});
      StartCore();
      host->Step(5);
      EXPECT_EQ(answers, std::vector<bool>{true});
      EXPECT_EQ(Gold(), 7) << "the restarted core reads it back";
      CrashProcess();
    }
    StartProcess();
    EXPECT_EQ(Gold(), 7);
    StopProcess();
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

}  // namespace
}  // namespace DataTests
