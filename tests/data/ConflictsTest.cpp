#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConflictingDataProviders.h"
#include "data/providers/PreferencesDataProvider.h"
#include "engine/core/Event.h"
#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using Orvandel::Data::IDataConflict;
using Orvandel::Data::IDataConflictResolutionStatus;
using Orvandel::Data::IDataProvider;
using Orvandel::Data::IReadonlyDataContainer;

// A device-store provider whose conflict checks the test drives: it
// announces a check, reports the copy of another container's store as the
// alternative copy, and answers each choice as scripted.
class ScriptedConflictProvider : public Orvandel::Data::PreferencesDataProvider {
 public:
  static void Register() {
    Orvandel::TypeRegistry::Register<ScriptedConflictProvider>("DataTests.ScriptedConflictProvider")
        .Base<Orvandel::Data::PreferencesDataProvider>();
  }

  void AddWillCheckDataConflict(ConflictCheckHandler h) override { willCheck.Add(std::move(h)); }
  void RemoveWillCheckDataConflict(const ConflictCheckHandler& h) override { willCheck.Remove(h); }
  void AddDataConflictChecked(ConflictCheckHandler h) override { checked.Add(std::move(h)); }
  void RemoveDataConflictChecked(const ConflictCheckHandler& h) override { checked.Remove(h); }
  void AddDataUpdateConflict(DataUpdateConflictHandler h) override { conflict.Add(std::move(h)); }
  void RemoveDataUpdateConflict(const DataUpdateConflictHandler& h) override { conflict.Remove(h); }
  void AddDataConflictResolutionFinished(DataConflictResolutionFinishedHandler h) override {
    finished.Add(std::move(h));
  }
  void RemoveDataConflictResolutionFinished(const DataConflictResolutionFinishedHandler& h) override {
    finished.Remove(h);
  }

  void BeginCheck() { willCheck.Raise(); }
  void EndCheck() { checked.Raise(); }
  // The copy stored under the other data identifier is the alternative one,
  // filed under the given profile identifier.
  void ReportConflict(const std::shared_ptr<IDataProvider>& self, const std::string& alternativeIdentifier,
                      const std::string& profileIdentifier = "") {
    auto alternative = std::make_shared<Orvandel::Data::PreferencesDataProvider>();
    alternative->SetDataIdentifier(alternativeIdentifier);
    IDataProvider::ConflictingProviders pairs;
    pairs.Set(profileIdentifier, std::make_shared<Orvandel::Data::ConflictingDataProviders>(self, alternative));
    conflict.Raise(pairs, IDataProvider::Action([this] { Answer("current"); }),
                   IDataProvider::Action([this] { Answer("alternative"); }),
                   IDataProvider::Action([this] { Answer("failed"); }));
  }

  std::vector<std::string> answers;
  bool restartOnAlternative = false;
  std::string errorOnAlternative;

 private:
  void Answer(const std::string& choice) {
    answers.push_back(choice);
    const bool alternative = choice == "alternative";
    finished.Raise(alternative && restartOnAlternative,
                   alternative ? errorOnAlternative : (choice == "failed" ? "gave up" : ""));
  }

  ::Engine::Event<> willCheck, checked;
  ::Engine::Event<const ConflictingProviders&, const Action&, const Action&, const Action&> conflict;
  ::Engine::Event<bool, const std::string&> finished;
};

constexpr const char* kScripted = "DataTests.ScriptedConflictProvider";

class ConflictsTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    ScriptedConflictProvider::Register();
  }

  // Containers A and B check their copies through scripted providers; C is
  // a plain store holding the "server" copy.
  void Start(bool openConflictingContainers = false) {
    const std::string open = openConflictingContainers ? R"(,"initializeConflictingContainers":true)" : "";
    WriteConfig(R"({"dataContainers":[)" + Container("A", "a", 2, open, kScripted) + "," +
                Container("B", "b", 2, open, kScripted) + "," + Container("C", "c", 2) + "]}");
    StartProcess();
    Data().DataConflict().Add([this](const std::shared_ptr<IDataConflict>& c) { conflicts.push_back(c); });
    Data().DataConflictResolutionFinished().Add(
        [this](const std::shared_ptr<IDataConflictResolutionStatus>& s) { statuses.push_back(s); });
  }
  ScriptedConflictProvider& Provider(const std::string& key) {
    auto* provider = dynamic_cast<ScriptedConflictProvider*>(Data().GetDataProvider(key).get());
    if (!provider) throw std::runtime_error("no scripted provider for " + key);
    return *provider;
  }
  void Conflict(const std::string& key, const std::string& alternativeIdentifier = "c",
                const std::string& profile = "") {
    Provider(key).ReportConflict(Data().GetDataProvider(key), alternativeIdentifier, profile);
  }
  // Both containers check; the listed ones find a conflict.
  void CheckBoth(const std::vector<std::string>& conflicting) {
    Provider("A").BeginCheck();
    Provider("B").BeginCheck();
    for (const auto& key : conflicting) Conflict(key);
    Provider("A").EndCheck();
    Provider("B").EndCheck();
  }

  std::vector<std::shared_ptr<IDataConflict>> conflicts;
  std::vector<std::shared_ptr<IDataConflictResolutionStatus>> statuses;
};

TEST_F(ConflictsTest, ConflictIsRaisedOnceAfterTheLastContainerChecked) {
  Start();
  Provider("A").BeginCheck();
  Provider("B").BeginCheck();
  Conflict("A");
  Provider("A").EndCheck();
  EXPECT_TRUE(conflicts.empty()) << "B is still checking";
  Provider("B").EndCheck();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0]->DataContainersConflicts().Keys(), std::vector<std::string>{"A"});
  EXPECT_FALSE(conflicts[0]->IsResolved());

  // A check that finds nothing raises nothing, and the signalled conflict
  // is no longer pending.
  Provider("B").BeginCheck();
  Provider("B").EndCheck();
  EXPECT_EQ(conflicts.size(), 1u);
}

TEST_F(ConflictsTest, ChecksWithoutConflictRaiseNothing) {
  Start();
  CheckBoth({});
  Provider("A").EndCheck();  // unannounced: must not underflow or signal
  EXPECT_TRUE(conflicts.empty());
  EXPECT_TRUE(statuses.empty());
}

TEST_F(ConflictsTest, CopiesAreTheContainerItselfAndTheAlternativeStore) {
  Start(true);
  Data().SetPropertyValue<int>("coins", 7, "A");
  Data().SetPropertyValue<int>("gems", 40, "C");
  bool saved = false;
  Data().SaveAllImmediately([&](bool ok) { saved = ok; });
  ASSERT_TRUE(RunUntilDone([&] { return saved; }));

  CheckBoth({"A"});
  ASSERT_EQ(conflicts.size(), 1u);
  auto current = conflicts[0]->GetCurrentReadOnlyDataContainer("A");
  EXPECT_EQ(current.get(), Data().GetController("A")->Container().get());
  EXPECT_EQ(current, conflicts[0]->GetCurrentReadOnlyDataContainer("A", "DefaultProfile"));
  auto alternative = conflicts[0]->GetAlternativeReadOnlyDataContainer("A");
  ASSERT_TRUE(alternative);
  EXPECT_TRUE(alternative->IsInitialized()) << "opened before the conflict is handed out";
  EXPECT_EQ(alternative->GetPropertyValue<int>("gems"), 40);
  EXPECT_EQ(current->GetPropertyValue<int>("coins"), 7);
  EXPECT_EQ(conflicts[0]->GetCurrentReadOnlyDataContainer("B"), nullptr);

  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(conflicts[0]->GetCurrentReadOnlyDataContainer("A", "NoSuchProfile"), nullptr);
  EXPECT_TRUE(log.Contains("Profile with id 'NoSuchProfile' not found. Unable to get container."));
}

TEST_F(ConflictsTest, AlternativeCopyStaysClosedUnlessConfigured) {
  Start(false);
  CheckBoth({"A"});
  ASSERT_EQ(conflicts.size(), 1u);
  auto alternative = conflicts[0]->GetAlternativeReadOnlyDataContainer("A");
  ASSERT_TRUE(alternative);
  EXPECT_FALSE(alternative->IsInitialized());
}

TEST_F(ConflictsTest, FirstChoiceWinsForEveryContainer) {
  Start();
  CheckBoth({"A", "B"});
  ASSERT_EQ(conflicts.size(), 1u);
  conflicts[0]->DataContainersConflicts().Find("B")->get()->UseAlternativeData();
  conflicts[0]->UseCurrentData();
  conflicts[0]->UseAlternativeData();
  conflicts[0]->ConflictResolutionFailed();
  EXPECT_EQ(Provider("A").answers, std::vector<std::string>{"current"});
  EXPECT_EQ(Provider("B").answers, std::vector<std::string>{"alternative"});
  EXPECT_TRUE(conflicts[0]->IsResolved());
  ASSERT_EQ(statuses.size(), 1u) << "one status once both containers reported";
  EXPECT_TRUE(statuses[0]->IsSuccessful());
}

TEST_F(ConflictsTest, StatusCollectsRestartRequestsAndErrors) {
  struct Case {
    const char* name;
    bool restartA;
    const char* errorA;
    bool restartB;
    const char* errorB;
    bool expectRestart;
    bool expectSuccess;
  };
  const Case cases[] = {
      {"clean", false, "", false, "", false, true},
      {"restart only", true, "", false, "", true, true},
      {"restart and a failure", true, "", false, "upload refused", true, false},
      {"both fail", false, "bad copy", false, "upload refused", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopProcess();
    conflicts.clear();
    statuses.clear();
    Start();
    Provider("A").restartOnAlternative = c.restartA;
    Provider("A").errorOnAlternative = c.errorA;
    Provider("B").restartOnAlternative = c.restartB;
    Provider("B").errorOnAlternative = c.errorB;
    CheckBoth({"A", "B"});
    ASSERT_EQ(conflicts.size(), 1u);
    conflicts[0]->DataContainersConflicts().Find("A")->get()->UseAlternativeData();
    EXPECT_TRUE(statuses.empty()) << "B has not reported yet";
    conflicts[0]->UseAlternativeData();
    ASSERT_EQ(statuses.size(), 1u);
    const auto& status = *statuses[0];
    EXPECT_EQ(status.IsCoreRestartRequired(), c.expectRestart);
    EXPECT_EQ(status.IsSuccessful(), c.expectSuccess);
    EXPECT_EQ(status.ConflictingDataContainersKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(status.GetDataContainerConflictResolutionError("A"), c.errorA);
    EXPECT_EQ(status.GetDataContainerConflictResolutionError("B"), c.errorB);
    EXPECT_EQ(status.IsDataContainerConflictResolutionSuccessful("B"), std::string(c.errorB).empty());
  }
}

TEST_F(ConflictsTest, GivingUpIsReportedAsAFailure) {
  Start();
  CheckBoth({"A"});
  ASSERT_EQ(conflicts.size(), 1u);
  conflicts[0]->ConflictResolutionFailed();
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_FALSE(statuses[0]->IsSuccessful());
  EXPECT_EQ(statuses[0]->GetDataContainerConflictResolutionError("A"), "gave up");
}

TEST_F(ConflictsTest, LegacyListenerChoosesPerContainer) {
  Start();
  std::vector<std::string> keys;
  std::vector<std::shared_ptr<IReadonlyDataContainer>> alternatives;
  Data().DataConflictLegacy().Add([&](const std::string& key, const std::shared_ptr<IReadonlyDataContainer>& current,
                                      const std::shared_ptr<IReadonlyDataContainer>& alternative,
                                      const std::function<void()>&, const std::function<void()>& useAlternative) {
    keys.push_back(key);
    EXPECT_TRUE(current && current->IsInitialized());
    EXPECT_TRUE(alternative && alternative->IsInitialized()) << "legacy listeners always get open copies";
    alternatives.push_back(alternative);
    useAlternative();
  });
  CheckBoth({"A", "B"});
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_TRUE(conflicts[0]->IsResolved());
  conflicts[0]->UseCurrentData();  // too late: the legacy choice stands
  EXPECT_EQ(Provider("A").answers, std::vector<std::string>{"alternative"});
  ASSERT_EQ(statuses.size(), 1u) << "choices made during the announcement are counted";
  EXPECT_TRUE(statuses[0]->IsSuccessful());
}

TEST_F(ConflictsTest, LegacyListenerIsSkippedWhenTheCurrentProfileHasNoPair) {
  Start();
  int legacyCalls = 0;
  Data().DataConflictLegacy().Add(
      [&](const std::string&, const std::shared_ptr<IReadonlyDataContainer>&,
          const std::shared_ptr<IReadonlyDataContainer>&, const std::function<void()>&,
          const std::function<void()>&) { ++legacyCalls; });
  Quenthal::Testing::LogCapture log;
  Provider("A").BeginCheck();
  Conflict("A", "c", "another-profile");
  Provider("A").EndCheck();
  EXPECT_EQ(legacyCalls, 0);
  EXPECT_TRUE(log.Contains("DataConflictLegacy does not support projects with multiple profiles"));
  EXPECT_EQ(conflicts.size(), 1u) << "the full announcement still goes out";
}

TEST_F(ConflictsTest, MissingListenersAreLogged) {
  WriteConfig(R"({"dataContainers":[)" + Container("A", "a", 2, "", kScripted) + "," + Container("C", "c", 2) +
              "]}");
  StartProcess();
  Quenthal::Testing::LogCapture log;
  Provider("A").BeginCheck();
  Conflict("A");
  Provider("A").EndCheck();
  EXPECT_TRUE(log.Contains("DataService SignalPendingDataConflict Data Conflict occured, but DataConflict event is "
                           "not subscribed to."));
  // Nobody answers: the provider is never told anything.
  EXPECT_TRUE(Provider("A").answers.empty());
}

}  // namespace
}  // namespace DataTests
