/*
 * Drives ConsentService from configuration to stored answer with fake views, a counting store and
 * a fake advertising source. The service finds views by registered type name, so a test holds no
 * pointer to them; they report through the single static ViewLog, which the fixture resets before
 * and after each test. An ask goes to the views, their answers come back through a callback, and
 * the tests then compare the result, the change events, the PlayerPrefs keys and the number of
 * saves. Setting a status directly is a separate path that writes the keys but raises no event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/reflection/TypeRegistry.h"
#include "data/consent/ConsentService.h"
#include "data/consent/ConsentStatusController.h"
#include "data/consent/PreferencesConsentStatusData.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Privacy {
namespace {

using ::Engine::PlayerPrefs;
using Quenthal::Testing::LogCapture;
using Quenthal::Testing::TempFolder;

// What the fake views were shown, and the answers they hold back.
struct ViewLog {
  struct Shown {
    std::string view;
    ConsentStatusList statuses;
  };
  std::vector<Shown> shown;
  // When set, views answer at once with this status for every pair.
  bool answerAtOnce = true;
  // Takes effect when a view is shown, so it has to be set before the ask; it replaces whatever
  // status each pair came in with.
  ConsentStatus answer = ConsentStatus::Granted;
  std::string error;  // a view named here answers with an error
  // Compared with the short name passed to RecordingView, such as "tracking", not with the
  // registered type name.
  std::string erroringView;
  // Filled while answerAtOnce is false: the callback together with the answer the view would have
  // given, for the test to deliver later.
  std::vector<std::pair<ConsentViewCallback, ConsentStatusList>> pending;

  static ViewLog& Get() {
    static ViewLog log;
    return log;
  }
  // Assigns a fresh object, so the defaults come back along with the empty lists, and held
  // callbacks are released.
  void Reset() { *this = ViewLog(); }
};

// The mask is fixed per class, because the service checks the configured types against what the
// view supports; a configuration that goes beyond the mask makes the ask fail.
template <ConsentType Supported>
class RecordingView : public IConsentView {
 public:
  explicit RecordingView(std::string name) : name_(std::move(name)) {}
  ConsentType SupportedConsentTypes() const override { return Supported; }
  void Show(const ConsentStatusList& statuses, ConsentViewCallback done) override {
    auto& log = ViewLog::Get();
    log.shown.push_back({name_, statuses});
    // Checked after the show is recorded and before answerAtOnce, so an erroring view still counts
    // as shown and never holds its answer back.
    if (log.erroringView == name_) {
      done(ConsentViewResult(log.error));
      return;
    }
    // One pair per shown pair and in the same order, which lets tests compare the result list
    // exactly.
    ConsentStatusList answer;
    for (const auto& pair : statuses) answer.emplace_back(pair.first, log.answer);
    if (log.answerAtOnce)
      done(ConsentViewResult(answer));
    else
      log.pending.emplace_back(std::move(done), answer);
  }

 private:
  std::string name_;
};

struct PolicyView : RecordingView<ConsentType::PrivacyPolicy | ConsentType::Over16YearsOld> {
  PolicyView() : RecordingView("policy") {}
};
struct TrackingView : RecordingView<ConsentType::Analytics | ConsentType::Profiling> {
  TrackingView() : RecordingView("tracking") {}
};
struct ManagementView : RecordingView<ConsentType::All> {
  ManagementView() : RecordingView("management") {}
};

// A store that counts saves, over the preference store.
class CountingStore : public PreferencesConsentStatusData {
 public:
  // Counts the call, then really saves. One ask that changes two statuses is expected to arrive
  // here once.
  void SaveConsentStatuses(SaveCallback done) override {
    ++saves;
    PreferencesConsentStatusData::SaveConsentStatuses(std::move(done));
  }
  int saves = 0;
};

class FakeAdvertisingSource : public IAdvertisingIdentifierStatusData {
 public:
  ::Engine::Event<ConsentStatus>& ConsentStatusChanged() override { return changed; }
  // Runs the callback inside the call when ready, otherwise keeps it until Answer. An ask can
  // therefore be held up simply by clearing ready before the service starts.
  void WaitForInitialization(CompletionCallback done) override {
    if (ready)
      done();
    else
      waiting.push_back(std::move(done));
  }
  ConsentStatus GetConsentStatus() override { return status; }
  // Only counts. The status stays as Answer left it, so a test can see that the service passed the
  // call on.
  void SetConsentStatus(ConsentStatus) override { ++setCalls; }
  // Status and ready are set first, so a listener that reads back sees the new value. The change
  // is raised before the waiters run, which puts the advertising event ahead of anything a waiting
  // ask causes. std::exchange empties the list before the loop, so a waiter that waits again does
  // not alter the list being walked.
  void Answer(ConsentStatus value) {
    status = value;
    ready = true;
    changed.Raise(value);
    for (auto& w : std::exchange(waiting, {})) w();
  }

  ::Engine::Event<ConsentStatus> changed;
  ConsentStatus status = ConsentStatus::Unknown;
  bool ready = true;
  int setCalls = 0;
  std::vector<CompletionCallback> waiting;
};

// The fixture constructor calls this for each test, but the types are registered once per process.
void RegisterFakes() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterFrameworkTypes();
    TypeRegistry::Register<PolicyView>("Quenthal.Tests.PolicyView").Implements<IConsentView>();
    TypeRegistry::Register<TrackingView>("Quenthal.Tests.TrackingView").Implements<IConsentView>();
    TypeRegistry::Register<ManagementView>("Quenthal.Tests.ManagementView").Implements<IConsentView>();
  });
}

ConsentTypeViewConfiguration View(ConsentType type, std::string name, bool automatic = false) {
  return ConsentTypeViewConfiguration{type, std::move(name), automatic};
}

std::shared_ptr<ConsentConfigNode> Config(std::vector<ConsentTypeViewConfiguration> views,
                                          std::string management = "") {
  auto config = std::make_shared<ConsentConfigNode>();
  config->consentTypeViewConfigurations = std::move(views);
  config->consentManagementViewTypeName = std::move(management);
  return config;
}

// The defaulted comparison lets EXPECT_EQ compare whole vectors, and so the order of the events as
// well as their content.
struct Change {
  ConsentType type;
  ConsentStatus status;
  bool operator==(const Change&) const = default;
};

class ConsentServiceTest : public ::testing::Test {
 protected:
  ConsentServiceTest() {
    RegisterFakes();
    ViewLog::Get().Reset();
  }
  // The log is static and outlives the fixture; callbacks still held in it would otherwise stay
  // alive into the next test.
  ~ConsentServiceTest() override { ViewLog::Get().Reset(); }

  // Starts a service on the preference store (or the given controller) and
  // records its events.
  std::unique_ptr<ConsentService> Start(std::shared_ptr<ConsentConfigNode> config,
                                        std::shared_ptr<ConsentStatusController> controller = nullptr) {
    auto service = std::make_unique<ConsentService>();
    // Subscribed before InitializeWith, since an automatic ask can already run and raise changes
    // inside that call.
    service->ConsentStatusChanged().Add(::Engine::Delegate<void(ConsentType, ConsentStatus)>(
        [this](ConsentType type, ConsentStatus status) { changes.push_back({type, status}); }));
    service->InitializeWith(std::move(config), std::move(controller));
    return service;
  }

  std::shared_ptr<ConsentStatusController> Controller(std::shared_ptr<IConsentStatusData> store,
                                                      std::shared_ptr<IAdvertisingIdentifierStatusData> source) {
    return std::make_shared<ConsentStatusController>(std::move(store), std::move(source));
  }

  TempFolder folder;
  std::unique_ptr<::Engine::TestHost> host =
      std::make_unique<::Engine::TestHost>(::Engine::TestHostOptions{.preferencesPath = (folder / "prefs.db").string(),
                                                                     .dataFolder = folder.Path()});
  std::vector<Change> changes;
  LogCapture logs;
};

// Needs no host, so it stands outside the fixture. Members are joined in a fixed order, while the
// full mask has its own name instead of a list of its members.
TEST(ConsentTypeText, MasksListTheirMembers) {
  struct Case {
    ConsentType type;
    const char* text;
  } cases[] = {
      {ConsentType::None, "None"},
      {ConsentType::Analytics, "Analytics"},
      {ConsentType::Analytics | ConsentType::Profiling, "Analytics, Profiling"},
      {ConsentType::PrivacyPolicy | ConsentType::Over16YearsOld, "PrivacyPolicy, Over16YearsOld"},
      {ConsentType::All, "All"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.type), c.text);
  EXPECT_EQ(ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType::Over16YearsOld),
            "consent_status_Over16YearsOld");
}

TEST_F(ConsentServiceTest, ReadingAMaskWarnsAndGivesUnknown) {
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")}));
  // Writing accepts a mask and reading does not: All is spread over the single types, which is why
  // Analytics reads Granted at the end.
  service->SetConsentStatus(ConsentType::All, ConsentStatus::Granted);
  // None is refused as well, since a read needs exactly one type.
  for (ConsentType mask : {ConsentType::Analytics | ConsentType::Profiling, ConsentType::All, ConsentType::None}) {
    // Cleared for each mask, so the warning found below comes from this read and not from the one
    // before.
    logs.Clear();
    EXPECT_EQ(service->GetConsentStatus(mask), ConsentStatus::Unknown) << ToText(mask);
    EXPECT_TRUE(logs.Contains("ConsentService GetConsentStatus invalid 'consentType'. GetConsentStatus method does "
                              "not support 'consentType' parameter in form of bitmask."));
  }
  EXPECT_EQ(service->GetConsentStatus(ConsentType::Analytics), ConsentStatus::Granted);
}

TEST_F(ConsentServiceTest, SettingTwoTypesStoresBothKeysWithoutEvents) {
  auto store = std::make_shared<CountingStore>();
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")}), Controller(store, nullptr));
  service->SetConsentStatus(ConsentType::Analytics | ConsentType::Profiling, ConsentStatus::Granted);
  // The default of -1 tells a missing key from a stored Unknown; 1 is the stored form of Granted.
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_Analytics", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_Profiling", -1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("consent_status_PrivacyPolicy"));
  EXPECT_TRUE(changes.empty());
  // A direct set writes the values but leaves saving to the caller, unlike an ask, which saves
  // after applying its answers.
  EXPECT_EQ(store->saves, 0);
}

TEST_F(ConsentServiceTest, AskShowsViewsByPriorityAndAppliesTheAnswers) {
  auto store = std::make_shared<CountingStore>();
  // Analytics is configured first, yet the policy view is shown first below, so the order does not
  // come from the configuration.
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView"),
                               View(ConsentType::PrivacyPolicy, "Quenthal.Tests.PolicyView")}),
                       Controller(store, nullptr));
  // Starts out as an error, so the HasError check below also proves that the callback ran.
  ConsentViewResult result(std::string("not called"));
  service->AskForConsentAsync(ConsentType::Analytics | ConsentType::PrivacyPolicy,
                              [&](const ConsentViewResult& r) { result = r; });
  const auto& shown = ViewLog::Get().shown;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].view, "policy");
  EXPECT_EQ(shown[1].view, "tracking");
  // TrackingView could ask for Profiling too, but it is given only the type it was configured for.
  EXPECT_EQ(shown[1].statuses, (ConsentStatusList{{ConsentType::Analytics, ConsentStatus::Unknown}}));
  EXPECT_FALSE(result.HasError());
  // The answers of both views are joined in the order in which the views were shown; the events
  // follow the same order.
  EXPECT_EQ(result.ConsentsStatuses(), (ConsentStatusList{{ConsentType::PrivacyPolicy, ConsentStatus::Granted},
                                                          {ConsentType::Analytics, ConsentStatus::Granted}}));
  EXPECT_EQ(changes, (std::vector<Change>{{ConsentType::PrivacyPolicy, ConsentStatus::Granted},
                                          {ConsentType::Analytics, ConsentStatus::Granted}}));
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_PrivacyPolicy"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_Analytics"), 1);
  // Two statuses changed, but they are applied together and saved once.
  EXPECT_EQ(store->saves, 1);
  EXPECT_TRUE(logs.Contains("consent type 'PrivacyPolicy' status changed from 'Unknown' to 'Granted'."));
}

TEST_F(ConsentServiceTest, OneViewClassForTwoConfigurationsIsShownOnceWithBoth) {
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView"),
                               View(ConsentType::Profiling, "Quenthal.Tests.TrackingView")}));
  // The two entries name the same class, so they merge into one view whose mask is Analytics and
  // Profiling.
  ASSERT_EQ(service->ConsentViewsInfo().size(), 1u);
  service->AskForConsentAsync(ConsentType::Profiling, {});
  const auto& shown = ViewLog::Get().shown;
  ASSERT_EQ(shown.size(), 1u);
  // The whole mask of the view is shown, not only the asked type.
  EXPECT_EQ(shown[0].statuses, (ConsentStatusList{{ConsentType::Analytics, ConsentStatus::Unknown},
                                                  {ConsentType::Profiling, ConsentStatus::Unknown}}));
}

// An ask is all or nothing. In the first case Analytics alone could be asked, but the unsupported
// PrivacyPolicy fails the whole ask. In the second the configured mask holds PrivacyPolicy, which
// TrackingView lacks, so even asking for Analytics fails. In the third the policy view has already
// answered Granted when the tracking view reports its error, and that grant is dropped: no event
// is raised and no key is written.
TEST_F(ConsentServiceTest, FailedAsksReportTheirErrorAndStoreNothing) {
  struct Case {
    const char* name;
    std::vector<ConsentTypeViewConfiguration> views;
    ConsentType asked;
    std::string erroringView;
    std::string expectedError;
    std::string expectedLog;
  } cases[] = {
      {"unsupported type",
       {View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")},
       ConsentType::Analytics | ConsentType::PrivacyPolicy,
       "",
       "Unable to ask for consent. Unsupported consent type.",
       "unable to ask for consent of type 'PrivacyPolicy'. Supported consent types are 'Analytics'."},
      {"view cannot ask its configured types",
       {View(ConsentType::Analytics | ConsentType::PrivacyPolicy, "Quenthal.Tests.TrackingView")},
       ConsentType::Analytics,
       "",
       "Configuration error. Invalid consent type for view.",
       "'Quenthal.Tests.TrackingView' does not support consent types"},
      {"a later view fails",
       {View(ConsentType::PrivacyPolicy, "Quenthal.Tests.PolicyView"),
        View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")},
       ConsentType::Analytics | ConsentType::PrivacyPolicy,
       "tracking",
       "closed by the player",
       "Result is an error: 'closed by the player'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewLog::Get().Reset();
    ViewLog::Get().erroringView = c.erroringView;
    ViewLog::Get().error = "closed by the player";
    changes.clear();
    logs.Clear();
    // Made anew for each case, after the view log is set up, and destroyed at the end of the
    // round.
    auto service = Start(Config(c.views));
    ConsentViewResult result;
    service->AskForConsentAsync(c.asked, [&](const ConsentViewResult& r) { result = r; });
    EXPECT_EQ(result.Error(), c.expectedError);
    EXPECT_TRUE(logs.Contains(c.expectedLog));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("consent_status_PrivacyPolicy"));
    EXPECT_FALSE(PlayerPrefs::HasKey("consent_status_Analytics"));
  }
}

TEST_F(ConsentServiceTest, AnAnswerThatKeepsTheStatusRaisesNothingAndSavesNothing) {
  auto store = std::make_shared<CountingStore>();
  // Written straight to the store before the service exists. The view answers Granted by default,
  // so old and new status are equal.
  store->SetConsentStatus(ConsentType::Analytics, ConsentStatus::Granted);
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")}), Controller(store, nullptr));
  service->AskForConsentAsync(ConsentType::Analytics, {});
  // An explicit ask shows the view even though the status is already known; only the unchanged
  // result is passed over.
  ASSERT_EQ(ViewLog::Get().shown.size(), 1u);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(store->saves, 0);
}

TEST_F(ConsentServiceTest, UnknownViewClassIsLoggedAndSkipped) {
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.NoSuchView"),
                               View(ConsentType::PrivacyPolicy, "Quenthal.Tests.PolicyView")}));
  EXPECT_TRUE(logs.Contains("ConsentService consent view type 'Quenthal.Tests.NoSuchView' not found. Check "
                            "'ConsentConfigNode'."));
  // The mask is built from the views that were found, so Analytics drops out and the policy view
  // keeps working.
  EXPECT_EQ(service->SupportedConsentTypes(), ConsentType::PrivacyPolicy);
}

TEST_F(ConsentServiceTest, ManagementViewShowsEveryStatusAndAppliesTheAnswer) {
  {
    auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")}));
    ConsentViewResult result;
    // Without a management view the callback still runs, with an error, and the ordinary views are
    // not used in its place.
    service->OpenConsentManagementAsync([&](const ConsentViewResult& r) { result = r; });
    EXPECT_EQ(result.Error(), "Configuration consent view is not configured.");
    EXPECT_TRUE(ViewLog::Get().shown.empty());
  }
  // Differs from the Unknown that the statuses start with, so each pair in the answer counts as a
  // change.
  ViewLog::Get().answer = ConsentStatus::Denied;
  auto service = Start(Config({View(ConsentType::Analytics, "Quenthal.Tests.TrackingView")},
                              "Quenthal.Tests.ManagementView"),
                       Controller(std::make_shared<PreferencesConsentStatusData>(), nullptr));
  ConsentViewResult result(std::string("not called"));
  service->OpenConsentManagementAsync([&](const ConsentViewResult& r) { result = r; });
  ASSERT_EQ(ViewLog::Get().shown.size(), 1u);
  // One pair for each single type, the advertising one included, although just one type has an
  // ordinary view configured.
  EXPECT_EQ(ViewLog::Get().shown[0].statuses.size(), 5u);
  EXPECT_FALSE(result.HasError());
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_Over16YearsOld"), 2);
  // The advertising kind is reported too, though without a source it stays Unknown.
  EXPECT_EQ(changes.size(), 5u);
  EXPECT_EQ(service->GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Unknown);
}

TEST_F(ConsentServiceTest, AutomaticAskRunsOnceAndTheAnswerSurvivesARestart) {
  // Builds a new configuration for each start, so the second service shares no object with the
  // first.
  auto config = [] {
    return Config({View(ConsentType::PrivacyPolicy, "Quenthal.Tests.PolicyView", true),
                   View(ConsentType::Analytics, "Quenthal.Tests.TrackingView", false)});
  };
  {
    auto service = Start(config());
    // Only the entry flagged as automatic is shown at start; Analytics is configured too but stays
    // Unknown until someone asks.
    ASSERT_EQ(ViewLog::Get().shown.size(), 1u);
    EXPECT_EQ(ViewLog::Get().shown[0].view, "policy");
    EXPECT_EQ(service->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Granted);
    host->Step();
    service->Deinitialize();
  }
  // Destroys the old host first. A plain assignment would build the new host while the old one is
  // still alive. The new host uses the same preference path, which is how the answer survives.
  host.reset();
  host = std::make_unique<::Engine::TestHost>(
      ::Engine::TestHostOptions{.preferencesPath = (folder / "prefs.db").string(), .dataFolder = folder.Path()});
  ViewLog::Get().Reset();
  auto service = Start(config());
  // The stored Granted is enough to skip the automatic ask.
  EXPECT_TRUE(ViewLog::Get().shown.empty());
  EXPECT_EQ(service->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Granted);
  EXPECT_EQ(service->GetConsentStatus(ConsentType::Analytics), ConsentStatus::Unknown);
}

TEST_F(ConsentServiceTest, AutomaticAskWithoutConfigurationLogsAnError) {
  auto config = Config({});
  // The flag, not the empty list, tells the service that the views are not configured.
  config->hasConsentTypeViewConfigurations = false;
  auto service = Start(config);
  EXPECT_TRUE(logs.Contains("ConsentService AskForConsentAutomatically 'ConsentConfigNode' is not configured. This "
                            "is required for ConsentService to work."));
  EXPECT_TRUE(ViewLog::Get().shown.empty());
}

TEST_F(ConsentServiceTest, AsksWaitForTheAdvertisingSourceAndPassItsChangesOn) {
  auto source = std::make_shared<FakeAdvertisingSource>();
  // Holds the automatic ask back: with the source not ready, starting the service shows no view.
  source->ready = false;
  ViewLog::Get().answerAtOnce = false;
  auto service = Start(Config({View(ConsentType::PrivacyPolicy, "Quenthal.Tests.PolicyView", true)}),
                       Controller(std::make_shared<PreferencesConsentStatusData>(), source));
  EXPECT_TRUE(ViewLog::Get().shown.empty());
  source->Answer(ConsentStatus::Granted);
  // Just the advertising change so far, because the policy view holds its answer back.
  EXPECT_EQ(changes, (std::vector<Change>{{ConsentType::AdvertisingIdentifier, ConsentStatus::Granted}}));
  ASSERT_EQ(ViewLog::Get().shown.size(), 1u);
  EXPECT_EQ(service->GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Granted);
  service->SetConsentStatus(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
  // For this type the service calls the source and does not write a status itself.
  EXPECT_EQ(source->setCalls, 1);
  // A late answer after the service stopped changes nothing.
  service->Deinitialize();
  // Moved out of the log, so the callback is now owned here and outlives the stopped service.
  auto pending = std::move(ViewLog::Get().pending);
  ASSERT_EQ(pending.size(), 1u);
  // The held answer is Granted for PrivacyPolicy, which a running service would store under the
  // key checked below.
  pending[0].first(ConsentViewResult(pending[0].second));
  EXPECT_FALSE(PlayerPrefs::HasKey("consent_status_PrivacyPolicy"));
}

}  // namespace
}  // namespace Orvandel::Privacy
