/*
 * Links a player account to a cloud container that keeps a device cache beside its data point, and
 * checks which copy survives. Each test starts a process, saves coins, names the account and calls
 * AssignCloud, whose reply lands in answers. If the account's alias already belongs to another
 * data point, a conflict is raised and the test picks a copy before it waits for that reply. The
 * stored id, the holder of the alias and the coins then show whether device and server ended up on
 * the same data point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/datapoints/CachedDataPointDataProvider.h"
#include "tests/data/datapoints/AliasingFixture.h"

namespace AliasingTests {
namespace {

using Orvandel::Data::IDataConflict;
using Orvandel::Data::IDataConflictResolutionStatus;
using Orvandel::DataPoints::CachedDataPointDataProvider;

// The cloud container kept by the cached provider: a device cache and a
// data point.
class CachedAliasAssignmentTest : public AliasingFixture {
 protected:
  // Starting the process is left to the tests, so that settings such as defaultSaveToServer can
  // still be changed after this.
  void SetUp() override {
    AliasingFixture::SetUp();
    cloudProviderType = "Orvandel.DataPoints.CachedDataPointDataProvider";
  }

  // Null when the container runs on another provider type; the first test asserts on this before
  // it uses the pointer.
  std::shared_ptr<CachedDataPointDataProvider> Cached() {
    return std::dynamic_pointer_cast<CachedDataPointDataProvider>(Provider("Cloud"));
  }
  void ListenForConflicts() {
    Data().DataConflict().Add(Engine::Delegate<void(const std::shared_ptr<IDataConflict>&)>(
        [this](const std::shared_ptr<IDataConflict>& c) { conflicts.push_back(c); }));
    Data().DataConflictResolutionFinished().Add(
        Engine::Delegate<void(const std::shared_ptr<IDataConflictResolutionStatus>&)>(
            [this](const std::shared_ptr<IDataConflictResolutionStatus>& s) { statuses.push_back(s); }));
  }
  // Saves on the device and, when online, waits for the upload as well.
  void SaveCoins(int coins) {
    // Holds whether the server part was reported, not whether it worked: an offline provider
    // reports false and the wait below still ends. Only the device save has to succeed.
    std::optional<bool> uploaded;
    Engine::Delegate<void(bool, const std::string&)> persisted([&](bool ok, const std::string&) { uploaded = ok; });
    // Subscribed before the save starts, so a report made while the save is still running is not
    // missed.
    Cached()->PersistFinished.Add(persisted);
    Data().SetPropertyValue<int>("coins", coins, "Cloud");
    std::optional<bool> saved;
    Data().SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
    const bool done = Wait([&] { return saved.has_value() && uploaded.has_value(); });
    // The delegate refers to a local variable, so it is removed before the assertions, which can
    // leave the function early.
    Cached()->PersistFinished.Remove(persisted);
    ASSERT_TRUE(done);
    ASSERT_TRUE(*saved);
  }
  void AssignCloud() {
    DataPoints().AssignAlias("Cloud", Orvandel::DataPoints::AssignAliasCallback(
                                          [this](bool ok, bool restart) { answers.emplace_back(ok, restart); }));
  }

  std::vector<std::shared_ptr<IDataConflict>> conflicts;
  std::vector<std::shared_ptr<IDataConflictResolutionStatus>> statuses;
  // One entry for each reply: whether the assignment worked, then whether a restart is needed.
  std::vector<std::pair<bool, bool>> answers;
};

TEST_F(CachedAliasAssignmentTest, ChoosingTheServerCopyReplacesTheCacheAndAsksForARestart) {
  StartProcess();
  ASSERT_TRUE(Cached());
  ASSERT_FALSE(Cached()->IsOffline());
  ListenForConflicts();
  const std::string local = StoredId("Cloud");
  ASSERT_FALSE(local.empty());
  // Another device left 900 coins under the account; this one has 5.
  SaveCoins(900);
  // Copies the local data point while it still holds 900, so the save of 5 has to come afterwards.
  // The copies then differ in coins as well as in time.
  server.PutDataPoint("dp-server", {server.DataPoints()[local].contents, server.DataPoints()[local].lastSave + 10,
                                    {GameServicesAlias("Cloud", "player-1")}});
  SaveCoins(5);
  gameServices.nextAccount = "player-1";

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !conflicts.empty(); }));
  ASSERT_EQ(conflicts.size(), 1u);
  conflicts[0]->UseAlternativeData();
  ASSERT_TRUE(Wait([&] { return !answers.empty() && !statuses.empty(); }));
  // Comparing the whole vector also catches a second reply.
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_TRUE(statuses[0]->IsSuccessful());
  EXPECT_TRUE(statuses[0]->IsCoreRestartRequired());
  EXPECT_EQ(StoredId("Cloud"), "dp-server");
  EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), "dp-server");

  // The cache now holds the server's copy, even without the network.
  server.SetNetworkReachable(false);
  // With the server out of reach, 900 can only come from the cache; 5 would mean that the stored
  // id had changed but the cache had not.
  RestartProcess();
  EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 900);
  server.SetNetworkReachable(true);
  RestartProcess();
  EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 900);
  EXPECT_FALSE(Cached()->IsOffline()) << "cache and server copy agree: no conflict";
}

TEST_F(CachedAliasAssignmentTest, ChoosingTheDeviceCopyPointsTheAliasAtTheDeviceDataPoint) {
  StartProcess();
  ListenForConflicts();
  const std::string local = StoredId("Cloud");
  SaveCoins(900);
  server.PutDataPoint("dp-server", {server.DataPoints()[local].contents, server.DataPoints()[local].lastSave + 10,
                                    {GameServicesAlias("Cloud", "player-1")}});
  SaveCoins(5);
  gameServices.SignInNow("player-1");

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !conflicts.empty(); }));
  conflicts[0]->UseCurrentData();
  ASSERT_TRUE(Wait([&] { return !answers.empty() && !statuses.empty(); }));
  // No restart is asked for, as the running container already holds the chosen 5 coins.
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_FALSE(statuses[0]->IsCoreRestartRequired());
  EXPECT_EQ(StoredId("Cloud"), local);
  // The alias was put on dp-server above, so this shows that it moved.
  EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), local);
  EXPECT_TRUE(DataPoints().HasAlias("Cloud"));
  RestartProcess();
  EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 5);
}

// Saving to the server is off, so the provider has never had a data point;
// linking the account gives it one and leaves it as it was.
TEST_F(CachedAliasAssignmentTest, OfflineProviderWithoutADataPointGetsOneForTheAlias) {
  defaultSaveToServer = false;
  StartProcess();
  ASSERT_TRUE(Cached()->IsOffline());
  ASSERT_TRUE(StoredId("Cloud").empty());
  SaveCoins(7);
  gameServices.SignInNow("player-1");

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
  const std::string made = StoredId("Cloud");
  ASSERT_FALSE(made.empty()) << "a data point was made on the way";
  EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), made);
  EXPECT_TRUE(Cached()->IsOffline()) << "back offline afterwards";
  EXPECT_FALSE(Cached()->SaveToServer()) << "the save-to-server choice is restored";
  EXPECT_TRUE(DataPoints().HasAlias("Cloud"));
  EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 7);
}

}  // namespace
}  // namespace AliasingTests
