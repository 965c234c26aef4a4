/*
 * Runs the platform-backed advertising identifier status against a fake platform and a preference
 * store in a temporary folder. The fixture installs the fake as the current platform; the status
 * object sends it one request, and the test decides when and how that is answered. An answer
 * reaches PlayerPrefs and the waiting callback at once, while the change event arrives on a later
 * host step, so the tests step the host before they judge the recorded changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/consent/PlatformAdvertisingIdentifierStatusData.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Privacy {
namespace {

using ::Engine::PlayerPrefs;

// Holds the platform's callbacks until the test answers them.
class FakePlatform : public IAdvertisingIdentifierPlatform {
 public:
  bool RequestAdvertisingIdentifierAsync(Callback callback) override {
    ++requests;
    if (!canStart) return false;
    callbacks.push_back(std::move(callback));
    return true;
  }
  // Keeps the list as it is, so a second Answer calls the same callbacks again; the first test
  // uses this to send a contradicting answer.
  void Answer(bool trackingEnabled) {
    for (auto& c : callbacks) c("id", trackingEnabled, "");
  }
  bool canStart = true;
  int requests = 0;
  std::vector<Callback> callbacks;
};

class AdvertisingIdentifierStatusTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so platform already exists here.
  AdvertisingIdentifierStatusTest() { AdvertisingIdentifierPlatform::SetCurrent(platform); }
  ~AdvertisingIdentifierStatusTest() override { AdvertisingIdentifierPlatform::SetCurrent(nullptr); }

  std::unique_ptr<PlatformAdvertisingIdentifierStatusData> Make() {
    auto data = std::make_unique<PlatformAdvertisingIdentifierStatusData>();
    data->ConsentStatusChanged().Add(
        ::Engine::Delegate<void(ConsentStatus)>([this](ConsentStatus s) { changes.push_back(s); }));
    return data;
  }

  Quenthal::Testing::TempFolder folder;
  // Declared after folder and so destroyed before it, while the folder of the preference file
  // still exists.
  std::unique_ptr<::Engine::TestHost> host = std::make_unique<::Engine::TestHost>(
      ::Engine::TestHostOptions{.preferencesPath = (folder / "prefs.db").string(), .dataFolder = folder.Path()});
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
  std::vector<ConsentStatus> changes;
};

TEST_F(AdvertisingIdentifierStatusTest, ThePlatformAnswerIsStoredAndReportedOnce) {
  struct Case {
    bool trackingEnabled;
    ConsentStatus expected;
  } cases[] = {{true, ConsentStatus::Granted}, {false, ConsentStatus::Denied}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trackingEnabled);
    // Without this the second case would start from the status stored by the first, not from
    // Unknown.
    PlayerPrefs::DeleteAll();
    changes.clear();
    // Drops the callback of the previous case, whose status object is gone, so the count below is
    // 1 again.
    platform->callbacks.clear();
    auto data = Make();
    bool ready = false;
    data->WaitForInitialization([&] { ready = true; });
    EXPECT_EQ(data->GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ready);
    ASSERT_EQ(platform->callbacks.size(), 1u) << "one request while one is pending";
    platform->Answer(c.trackingEnabled);
    platform->Answer(!c.trackingEnabled);  // only the first answer counts
    EXPECT_TRUE(ready);
    EXPECT_EQ(PlayerPrefs::GetInt("consent_status_AdvertisingIdentifier"), static_cast<int>(c.expected));
    EXPECT_TRUE(changes.empty()) << "the change is reported a moment later";
    host->Step();
    EXPECT_EQ(changes, std::vector<ConsentStatus>{c.expected});
    EXPECT_EQ(data->GetConsentStatus(), c.expected);
  }
}

TEST_F(AdvertisingIdentifierStatusTest, AStoredStatusIsKeptAndAnEqualAnswerChangesNothing) {
  PlayerPrefs::SetInt("consent_status_AdvertisingIdentifier", 2);
  auto data = Make();
  EXPECT_EQ(data->GetConsentStatus(), ConsentStatus::Denied);
  EXPECT_EQ(platform->requests, 1);
  platform->Answer(false);
  // The event comes one step after an answer, so an empty list after two steps means that none was
  // raised.
  host->Step(2);
  EXPECT_TRUE(changes.empty());
  Quenthal::Testing::LogCapture logs;
  data->SetConsentStatus(ConsentStatus::Granted);
  EXPECT_TRUE(logs.Contains("You can't set advertising identifier consent status. This action will have no effect!"));
  EXPECT_EQ(data->GetConsentStatus(), ConsentStatus::Denied);
}

TEST_F(AdvertisingIdentifierStatusTest, APlatformThatCannotAskGivesDenied) {
  platform->canStart = false;
  auto data = std::make_unique<PlatformAdvertisingIdentifierStatusData>();
  EXPECT_FALSE(data->IsRequestPending());
  EXPECT_EQ(data->GetConsentStatus(), ConsentStatus::Denied);
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_AdvertisingIdentifier"), 2);
  bool ready = false;
  // The request never started, so there is nothing to wait for and the callback runs inside this
  // call.
  data->WaitForInitialization([&] { ready = true; });
  EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace Orvandel::Privacy
