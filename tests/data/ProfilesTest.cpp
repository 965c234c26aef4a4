/*
 * Drives profile switches and clears through the data service and checks which data each profile
 * sees afterwards. Both act by restarting the module core, so the tests go through RestartThrough,
 * which counts the core's stop events and runs frames until a new service is up. Property handles
 * are then asked for again from Data(), since the earlier ones came from the service that was
 * stopped. A restart of the whole process, raw store keys and a provider that counts its writes
 * show what was really stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/core/Delegate.h"
#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"

namespace DataTests {
namespace {

const std::string kTwoProfiles = R"({"profiles":[{"key":"First","uniqueIdentifier":""},{"key":"Second","uniqueIdentifier":"2"}],"dataContainers":[)" +
                                 Container("Local", "0", 0) + "]}";

// Counts the module core's stops while it lives. A restart is told by the
// core's stop event, not by the data service's address: the new service may
// be made where the old one was.
class CoreStops {
 public:
  // Adds the delegate held as a member, so that the destructor can name the very same one when it
  // takes it off.
  CoreStops() { Orvandel::Core::Deinitialized() += onStopped_; }
  // The core's event outlives this object and the delegate captures `this`; left subscribed, the
  // next stop would write to a dead counter.
  ~CoreStops() { Orvandel::Core::Deinitialized() -= onStopped_; }
  // A copy would carry a delegate that still counts into the object it was copied from.
  CoreStops(const CoreStops&) = delete;
  CoreStops& operator=(const CoreStops&) = delete;
  int Count() const { return count_; }

 private:
  int count_ = 0;
  const Engine::Delegate<void()> onStopped_{[this] { ++count_; }};
};

class ProfilesTest : public DataFixture {
 protected:
  // Runs `ask`, which has the service restart the module core, and waits
  // until the core is back up.
  void RestartThrough(const std::function<void()>& ask) {
    // Made before the request, so a stop that happens inside `ask` is counted too.
    const CoreStops stops;
    ask();
    // IsInitialized alone could be true before the restart has begun, so a stop must have been
    // counted first. The service is checked as well because callers use Data() straight away.
    ASSERT_TRUE(host->RunUntil(
        [&] { return stops.Count() > 0 && Orvandel::Core::IsInitialized() && Orvandel::Core::Data(); }, 20));
  }
};

// "gold" is 10 in First, starts at 0 in Second and is set to 20 there. After a process restart
// Second still shows 20, and switching back shows 10, so the switch itself stored the unsaved
// value.
TEST_F(ProfilesTest, SwitchingRestartsTheCoreAndEachProfileSeesOnlyItsOwnData) {
  WriteConfig(kTwoProfiles);
  StartProcess();
  EXPECT_EQ(Data().CurrentProfileKey(), "First");
  EXPECT_EQ(Data().GetProfilesKeys(), (std::vector<std::string>{"First", "Second"}));
  Data().GetProperty<int32_t>("gold", 0)->SetValue(10);  // not saved yet

  RestartThrough([&] { Data().SwitchProfile("Second"); });
  EXPECT_EQ(Data().CurrentProfileKey(), "Second");
  auto gold = Data().GetProperty<int32_t>("gold", 0);
  EXPECT_EQ(gold->Value(), 0);
  gold->SetValue(20);

  // The choice and each profile's data survive a restart of the process.
  RestartProcess();
  EXPECT_EQ(Data().CurrentProfileKey(), "Second");
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 20);
  RestartThrough([&] { Data().SwitchProfile("First"); });
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 10);
  // Both chunks exist side by side: the one of Second carries its identifier as "2#", the one of
  // First has no prefix.
  EXPECT_TRUE(Store().HasKey("2#chunk_0_0"));
  EXPECT_TRUE(Store().HasKey("chunk_0_0"));
}

TEST_F(ProfilesTest, SwitchingToTheCurrentOrAnUnknownProfileChangesNothing) {
  WriteConfig(kTwoProfiles);
  StartProcess();
  const CoreStops stops;
  for (const char* key : {"First", "Nobody"}) {
    Data().SwitchProfile(key);
    // Runs a few frames, because a restart takes place after the request and would be missed by an
    // immediate check.
    host->Step(3);
    EXPECT_EQ(stops.Count(), 0) << key << ": the core was restarted";
    EXPECT_EQ(Data().CurrentProfileKey(), "First") << key;
  }
}

TEST_F(ProfilesTest, SwitchingSavesWhatWouldBeLostButNeverAManualOnlyContainer) {
  // The configuration names this provider by its type name, so it is registered before the process
  // starts.
  CountingDataProvider::Register();
  WriteConfig(R"({"profiles":[{"key":"First","uniqueIdentifier":""},{"key":"Second","uniqueIdentifier":"2"}],)"
              R"("dataContainers":[)" +
              Container("Minimal", "m", 0, "", "DataTests.CountingDataProvider") + "," +
              Container("Manual", "n", 2, "", "DataTests.CountingDataProvider") + "]}");
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0, "Minimal")->SetValue(10);
  Data().GetProperty<int32_t>("draft", 0, "Manual")->SetValue(5);
  std::vector<std::string> events;
  // The delegates write into `events` by reference, so the vector has to outlive the service they
  // are added to.
  auto record = [&](const char* what) {
    return Engine::Delegate<void(const std::string&)>(
        [&events, what](const std::string& key) { events.push_back(std::string(what) + " " + key); });
  };
  Data().WillSaveContainer().Add(record("will save"));
  Data().SavingContainerSucceeded().Add(record("saved"));
  Data().WillSaveProperty().Add(record("will save property"));

  RestartThrough([&] { Data().SwitchProfile("Second"); });
  EXPECT_EQ(CountingDataProvider::Writes()["m"], 1) << "the Minimal container's change is kept";
  EXPECT_EQ(CountingDataProvider::Writes()["n"], 0) << "the manual-only container was never asked to save";
  // The order counts: the container is saved first, and only then is the new choice of profile
  // written.
  EXPECT_EQ(events, (std::vector<std::string>{"will save Minimal", "saved Minimal",
                                              "will save property dataServiceCurrentProfileId"}));

  // Back in the first profile: the manual-only value was never stored.
  RestartThrough([&] { Data().SwitchProfile("First"); });
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0, "Minimal")->Value(), 10);
  EXPECT_EQ(Data().GetProperty<int32_t>("draft", 0, "Manual")->Value(), 0);
  EXPECT_EQ(CountingDataProvider::Writes()["n"], 0);
}

TEST_F(ProfilesTest, ProfileStatesTellWhichProfilesHoldData) {
  WriteConfig(kTwoProfiles);
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0)->SetValue(5);
  Data().SaveAll();
  std::vector<std::pair<std::string, bool>> states;
  bool ok = false;
  Data().GetProfilesStates([&](bool success, const std::vector<std::shared_ptr<Orvandel::Data::IProfileState>>& all) {
    ok = success;
    for (const auto& s : all) states.emplace_back(s->Key(), s->IsEmpty());
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(states, (std::vector<std::pair<std::string, bool>>{{"First", false}, {"Second", true}}));

  struct Case {
    const char* profile;
    const char* container;  // empty: every container
    bool success;
    bool empty;
  };
  // A failed query still hands over a state, which `answer` reads without a null check. An unknown
  // profile is reported as not empty when asked about as a whole, but as empty when one container
  // is named.
  for (const Case& c : {Case{"Nobody", "", false, false}, Case{"Nobody", "Local", false, true},
                        Case{"First", "Missing", false, true}, Case{"First", "Local", true, false},
                        Case{"Second", "", true, true}}) {
    // An int starting at -1 shows a missing answer, since a bool stored in it becomes 0 or 1.
    int success = -1;
    bool empty = false;
    auto answer = [&](bool s, std::shared_ptr<Orvandel::Data::IProfileState> state) {
      success = s;
      empty = state->IsEmpty();
    };
    if (std::string(c.container).empty()) {
      Data().GetProfileState(c.profile, answer);
    } else {
      Data().GetProfileState(c.profile, c.container, answer);
    }
    EXPECT_EQ(success, c.success) << c.profile << " " << c.container;
    EXPECT_EQ(empty, c.empty) << c.profile << " " << c.container;
  }
}

TEST_F(ProfilesTest, ClearingAllRestartsTheCoreWithNothingStored) {
  WriteConfig(kTwoProfiles);
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0)->SetValue(5);
  Data().SaveAll();
  int cleared = -1;
  RestartThrough([&] { Data().ClearAllAndReinitialize([&](bool ok) { cleared = ok; }); });
  // The core can be up again before the answer to the clear arrives, so that is waited for
  // separately.
  ASSERT_TRUE(host->RunUntil([&] { return cleared != -1; }, 5));
  EXPECT_EQ(cleared, 1);
  // Must come before GetProperty, which would create "gold" again.
  EXPECT_FALSE(Data().ContainsPropertyKey("gold"));
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 0);
  EXPECT_FALSE(Store().HasKey("chunk_0_0"));
}

TEST_F(ProfilesTest, ClearingIsRefusedWhenTheSectionForbidsItButTheCoreStillRestarts) {
  WriteConfig(R"({"allowClear":false,"dataContainers":[)" + Container("Local", "0", 2) + "]}");
  StartProcess();
  Data().GetProperty<int32_t>("gold", 0)->SetValue(5);
  Data().SaveAll();
  int cleared = -1;
  // A refused clear answers with false before the call returns, so no frame is run here.
  Data().ClearAll([&](bool ok) { cleared = ok; });
  EXPECT_EQ(cleared, 0);
  cleared = -1;
  RestartThrough([&] { Data().ClearAllAndReinitialize([&](bool ok) { cleared = ok; }); });
  ASSERT_TRUE(host->RunUntil([&] { return cleared != -1; }, 5));
  EXPECT_EQ(cleared, 0);
  // The container has saving mode 2, so this 5 comes from the SaveAll above and shows that the
  // refused clear left it stored.
  EXPECT_EQ(Data().GetProperty<int32_t>("gold", 0)->Value(), 5);
}

}  // namespace
}  // namespace DataTests
