/*
 * Runs the data service against small configured containers and checks when values reach the
 * store, in which order, and what callers are told. A test writes its configuration, starts a
 * process, changes properties and triggers saving by a call, a pause or a quit. Several tests
 * count writes through a provider whose counters and refusal switch are reached by static
 * functions. Where the stored data itself matters, the process is crashed and started again, so
 * that values held only in memory are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"

namespace DataTests {
namespace {

constexpr const char* kCounting = "DataTests.CountingDataProvider";

class SavingTest : public DataFixture {
 protected:
  // Registration must come before a test calls StartProcess, since the configuration names this
  // provider by its type name.
  void SetUp() override {
    DataFixture::SetUp();
    CountingDataProvider::Register();
  }
  // Takes the container's data identifier, not its key: "m" for the container "Minimal".
  int Writes(const std::string& identifier) { return CountingDataProvider::Writes()[identifier]; }
};

TEST_F(SavingTest, EachSavingModeWritesExactlyWhenItShould) {
  WriteConfig(R"({"dataContainers":[)" + Container("Minimal", "m", 0, "", kCounting) + "," +
              Container("Aggressive", "a", 1, "", kCounting) + "," + Container("Manual", "n", 2, "", kCounting) +
              "]}");
  StartProcess();
  // The counts are running totals, not writes per step. For "Aggressive", creating the property
  // and two real changes make 3, then the pause, the explicit save and the quit add one each: 4,
  // 5, 6. "Manual" moves only on the explicit save.
  struct Case {
    const char* container;
    const char* identifier;
    int afterChanges;  // a property created, then changed twice
    int afterPause;
    int afterExplicitSave;
    int afterQuit;
  };
  const Case cases[] = {
      {"Minimal", "m", 0, 1, 2, 3},
      {"Aggressive", "a", 3, 4, 5, 6},
      {"Manual", "n", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    auto property = Data().GetProperty<int32_t>(std::string("gold.") + c.container, 0, c.container);
    ASSERT_NE(property, nullptr);
    property->SetValue(1);
    property->SetValue(2);
    property->SetValue(2);  // no change, no write
  }
  // Lets a few frames pass before counting, so that a write put off to a later frame would show up
  // too.
  host->Step(3);
  for (const Case& c : cases) EXPECT_EQ(Writes(c.identifier), c.afterChanges) << c.container;

  host->GetRuntime().SetPaused(true);
  host->GetRuntime().SetPaused(false);  // resuming saves nothing
  for (const Case& c : cases) EXPECT_EQ(Writes(c.identifier), c.afterPause) << c.container;

  for (const Case& c : cases) {
    bool saved = false;
    // With neither batching nor a worker thread configured, the answer arrives before Save
    // returns, so saved can be checked on the next line.
    Data().Save(c.container, [&](const std::string&, bool ok) { saved = ok; });
    EXPECT_TRUE(saved) << c.container;
    EXPECT_EQ(Writes(c.identifier), c.afterExplicitSave) << c.container;
  }

  host->GetRuntime().Shutdown();
  for (const Case& c : cases) EXPECT_EQ(Writes(c.identifier), c.afterQuit) << c.container;
}

TEST_F(SavingTest, AnAggressiveContainerLetsGoOfARemovedPropertysRecord) {
  WriteConfig(R"({"dataContainers":[)" + Container("Aggressive", "a", 1, "", kCounting) + "]}");
  StartProcess();
  for (const bool byDelete : {true, false}) {
    SCOPED_TRACE(byDelete ? "deleted" : "removed from the table");
    const std::string key = byDelete ? "deleted" : "removed";
    // The returned property is not kept, so the test itself holds nothing that could keep the
    // record alive.
    Data().GetProperty<int32_t>(key, 0, "Aggressive")->SetValue(4);
    // A weak pointer watches the record without owning it. The check that follows proves it was
    // alive at first; otherwise the final expired() would pass for nothing.
    std::weak_ptr<Orvandel::Data::PropertyData> record = Data().PropertyTable()->GetPropertyData(key);
    ASSERT_FALSE(record.expired());
    if (byDelete) {
      bool deleted = false;
      Data().DeleteProperty(key, [&](bool ok) { deleted = ok; });
      EXPECT_TRUE(deleted);
    } else {
      EXPECT_TRUE(Data().RemoveProperty(key));
    }
    host->Step();
    EXPECT_TRUE(record.expired());
  }
}

TEST_F(SavingTest, TenDeferredSavesInOneFrameMakeOneWriteAndTenCallbacks) {
  // Mode 2 keeps the value changes themselves from writing, so the write counted below comes from
  // the batched requests.
  WriteConfig(R"({"dataContainers":[)" + Container("Batched", "b", 2, R"(,"enableSaveBatching":true)", kCounting) +
              "]}");
  StartProcess();
  std::vector<std::string> keys;
  for (int i = 0; i < 10; ++i) {
    keys.push_back("k" + std::to_string(i));
    Data().GetProperty<int32_t>(keys.back(), 0, "Batched")->SetValue(i + 1);
  }
  std::vector<std::pair<std::string, bool>> answers;
  for (const auto& key : keys)
    Data().SaveProperty(key, [&](const std::string& k, bool ok) { answers.emplace_back(k, ok); });
  // Nothing may be written or answered within the calls; both happen at the end of the frame
  // stepped next.
  EXPECT_EQ(Writes("b"), 0);
  EXPECT_TRUE(answers.empty());

  host->Step();
  EXPECT_EQ(Writes("b"), 1);
  ASSERT_EQ(answers.size(), 10u);
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].first, keys[i]);
    EXPECT_TRUE(answers[i].second);
  }
  host->Step(3);
  EXPECT_EQ(Writes("b"), 1);
}

TEST_F(SavingTest, AStoreThatRefusesTheWriteReportsFailureEverywhere) {
  // Mode 2 again: a change does not write by itself, so the explicit saves below decide what
  // reaches the store.
  WriteConfig(R"({"dataContainers":[)" + Container("Local", "0", 2, "", kCounting) + "]}");
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0)->SetValue(10);
  std::vector<std::string> failed, errors, succeeded;
  Data().SavingContainerFailed().Add([&](const std::string& k) { failed.push_back(k); });
  Data().SavingContainerSucceeded().Add([&](const std::string& k) { succeeded.push_back(k); });
  Data().DataSaveError().Add([&](const std::string& e) { errors.push_back(e); });
  CountingDataProvider::Refuse() = true;

  // Starts at -1 so that "not answered" differs from failure (0) and success (1).
  int answer = -1;
  Data().Save("Local", [&](const std::string&, bool ok) { answer = ok; });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(failed, std::vector<std::string>{"Local"});
  EXPECT_TRUE(succeeded.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "DataService failed to save data container 'Local' with error:\n"
                       "Save failed becase of provider error..");

  // The value is still in memory; the next save that the store takes writes it.
  CountingDataProvider::Refuse() = false;
  Data().Save("Local", [&](const std::string&, bool ok) { answer = ok; });
  EXPECT_EQ(answer, 1);
  // The crash discards the value in memory, so reading 10 afterwards proves that the second save
  // stored it.
  CrashProcess();
  StartProcess();
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 10);
}

TEST_F(SavingTest, SavingAllWithAMovedPropertyWritesTheNewContainerFirstThenTheOldThenTheRest) {
  const std::string config = R"({"dataContainers":[)" + Container("A", "a", 2) + "," + Container("B", "b", 2) + "," +
                             Container("C", "c", 2) + "]}";
  WriteConfig(config);
  StartProcess();
  // The first run stores x in A and y in C; the second run then asks for x in B.
  Data().GetProperty<int32_t>("x", 0, "A")->SetValue(5);
  Data().GetProperty<int32_t>("y", 0, "C")->SetValue(6);
  bool saved = false;
  Data().SaveAll([&](bool ok) { saved = ok; });
  ASSERT_TRUE(saved);

  RestartProcess();
  // A newer build keeps "x" in B.
  auto x = Data().GetProperty<int32_t>("x", 0, "B");
  // The default is 0, so 5 can only have been carried over from A.
  EXPECT_EQ(x->Value(), 5);
  std::vector<std::string> order;
  Data().WillSaveContainer().Add([&](const std::string& k) { order.push_back(k); });
  Data().GetProperty<int32_t>("y", 0, "C")->SetValue(7);
  int result = -1;
  Data().SaveAll([&](bool ok) { result = ok; });
  EXPECT_EQ(result, 1);
  // The moved property is written into B before it leaves A; every other
  // container is saved too.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "Internal", "C"}));

  // The move is finished by now, so a second full save goes back to the plain order: the internal
  // container, then the others as configured.
  order.clear();
  Data().SaveAll();
  EXPECT_EQ(order, (std::vector<std::string>{"Internal", "A", "B", "C"}));

  CrashProcess();
  StartProcess();
  // Reads the containers directly, since asking the service for x with a container key could move
  // it again and hide where it was stored. A must no longer yield 5, while B must.
  EXPECT_FALSE(Data().GetController("A")->Container()->GetPropertyValue<int32_t>("x", -1) == 5);
  EXPECT_EQ(Data().GetController("B")->Container()->GetPropertyValue<int32_t>("x", -1), 5);
  EXPECT_EQ(Data().GetProperty<int32_t>("y", 0, "C")->Value(), 7);
}

TEST_F(SavingTest, AThreadedSaveAnswersOnALaterFrameWithTheValuesOfTheCall) {
  WriteConfig(R"({"dataContainers":[)" + Container("Local", "0", 2, R"(,"serializeOnThread":true)") + "]}");
  StartProcess();
  auto gold = Data().GetProperty<int32_t>("gold", 0);
  auto name = Data().GetProperty<std::string>("name");
  gold->SetValue(100);
  name->SetValue("first");
  int answer = -1;
  Data().Save("Local", [&](const std::string&, bool ok) { answer = ok; });
  EXPECT_EQ(answer, -1);
  // Changed while the save is still unanswered. The stored data must keep 100 and "first", the
  // values at the time of the call, even though memory now says 200 and "second".
  gold->SetValue(200);
  name->SetValue("second");
  ASSERT_TRUE(RunUntilDone([&] { return answer != -1; }));
  EXPECT_EQ(answer, 1);

  // Manual mode and a crash rule out a later save, so whatever is read back was written by the
  // threaded one.
  CrashProcess();
  StartProcess();
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 100);
  EXPECT_EQ(Data().GetProperty<std::string>("name")->Value(), "first");
}

TEST_F(SavingTest, SavingAllWithNoContainerStillAnswersWithFailure) {
  // Even the internal container is switched off with null, so there is nothing to save. The caller
  // must still get its one answer, and it is a failure.
  WriteConfig(R"({"dataContainers":[],"internalDataContainer":null,"defaultDataContainerKey":""})");
  StartProcess();
  int answer = -1;
  Data().SaveAll([&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(Data().InternalContainerKey(), "");
}

TEST_F(SavingTest, AStoppedAndRestartedContainerSavesAndBatchesAgain) {
  WriteConfig(R"({"dataContainers":[)" +
              Container("Local", "0", 0, R"(,"enableSaveBatching":true)", kCounting) + "]}");
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0)->SetValue(1);
  bool stopped = false, started = false;
  // Both answers are checked without stepping a frame, so stopping and starting this container
  // must finish within the calls.
  Data().DeinitializeDataContainer("Local", [&](bool ok) { stopped = ok; });
  Data().InitializeDataContainer("Local", [&](bool ok) { started = ok; });
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(started);

  // Pause still saves the whole container...
  host->GetRuntime().SetPaused(true);
  EXPECT_EQ(Writes("0"), 1);
  // ...and deferred saves are batched again: three requests, one write.
  int answers = 0;
  for (int i = 0; i < 3; ++i) Data().Save("Local", [&](const std::string&, bool ok) { answers += ok; });
  // Still the one write from the pause: the three requests are waiting. The next frame brings the
  // total to 2 and answers all three.
  EXPECT_EQ(Writes("0"), 1);
  host->Step();
  EXPECT_EQ(Writes("0"), 2);
  EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace DataTests
