/*
 * Tests the privacy policy view from its configured texts to the consent it grants, with a fake in
 * place of the native popup. Show passes texts and links to the popup and returns; the answer
 * comes only when the popup reports that it was closed, through a callback object that exists
 * while the popup is open. Closing grants whatever types were asked for. The current popup and the
 * core's configuration are shared by the whole process, so the fixture resets both around each
 * test, and a test loads its configuration before showing a view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"
#include "core/platform/NativeProxyUtility.h"
#include "core/reflection/TypeRegistry.h"
#include "data/consent/ConsentService.h"
#include "data/consent/ConsentStatusController.h"
#include "data/consent/NativePrivacyPopup.h"
#include "data/consent/PreferencesConsentStatusData.h"
#include "data/consent/PrivacyPolicyView.h"
#include "data/consent/PrivacyPolicyViewConfigNode.h"
#include "data/consent/PrivacyPolicyViewController.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Privacy {
namespace {

using ::Engine::PlayerPrefs;
using Quenthal::Testing::TempFolder;

// The native popup as a test drives it: it records what it was asked to show
// and is closed by the test (or fails, or stays open).
class FakePopup : public INativePrivacyPopup {
 public:
  struct Shown {
    std::vector<std::string> texts;  // title, content, terms, privacy, acknowledge, terms url, privacy url
    bool pause = false;
  };
  // Only remembers the flag, which the next Show copies into its record. The pause checks
  // therefore hold only if the view configures the popup before showing it.
  void ConfigureTosAndPrivacyPolicyPopup(bool pauseGame) override { pause = pauseGame; }
  void ShowTosAndPrivacyPolicyPopup(const std::string& title, const std::string& description,
                                    const std::string& tosButton, const std::string& ppButton,
                                    const std::string& acknowledgeButton, const std::string& tosUrl,
                                    const std::string& ppUrl) override {
    // Thrown before anything is recorded, so a refused popup does not count as shown.
    if (fail) throw std::runtime_error("popup refused");
    shown.push_back({{title, description, tosButton, ppButton, acknowledgeButton, tosUrl, ppUrl}, pause});
  }
  // The player pressed the acknowledge button.
  void Acknowledge() { NativePrivacyPopup::ReportClosed(); }

  bool fail = false;
  bool pause = false;
  std::vector<Shown> shown;
};

class PrivacyPolicyViewTest : public ::testing::Test {
 protected:
  PrivacyPolicyViewTest() {
    RegisterFrameworkTypes();
    // Core state is static; a configuration loaded by an earlier test would otherwise still be
    // there.
    Core::Reset();
    NativePrivacyPopup::SetCurrent(popup);
  }
  ~PrivacyPolicyViewTest() override {
    NativePrivacyPopup::SetCurrent(nullptr);
    Core::Reset();
    ::Engine::Resources::SetRoot({});
  }

  // A configuration document with the given "core.default_pp_screen"
  // section, loaded as the core's configuration (which does not start the
  // core by itself).
  void LoadConfig(const std::string& section) {
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false},"core.default_pp_screen":)" << section << "}";
    ::Engine::Resources::SetRoot(resources.Path());
    Core::CoreInitializer().InitializeLocalConfig();
    // ASSERT_ macros return from the enclosing function without a value, so this helper has to
    // return void.
    ASSERT_TRUE(Core::Config());
  }

  // Looks up the object that receives the close report by its fixed name. Tests use it to see that
  // the object is there only while a popup is open.
  bool CallbackObjectExists() {
    return Native::NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(
               NativePrivacyPopup::CallbackObjectName) != nullptr;
  }

  // The view is given by type name and found in the registry that the constructor filled. Both
  // types sit in one configuration entry, so one popup covers them. The listener is added before
  // InitializeWith, because an automatic ask starts inside that call.
  std::unique_ptr<ConsentService> StartConsent(bool automatic) {
    auto config = std::make_shared<ConsentConfigNode>();
    config->consentTypeViewConfigurations = {
        {ConsentType::PrivacyPolicy | ConsentType::Over16YearsOld, "Orvandel.Privacy.PrivacyPolicyView", automatic}};
    auto service = std::make_unique<ConsentService>();
    service->ConsentStatusChanged().Add(::Engine::Delegate<void(ConsentType, ConsentStatus)>(
        [this](ConsentType type, ConsentStatus status) { changes.emplace_back(type, status); }));
    service->InitializeWith(config, std::make_shared<ConsentStatusController>(
                                        std::make_shared<PreferencesConsentStatusData>(), nullptr));
    return service;
  }

  TempFolder folder;
  TempFolder resources;
  std::unique_ptr<::Engine::TestHost> host = std::make_unique<::Engine::TestHost>(::Engine::TestHostOptions{
      .preferencesPath = (folder / "prefs.db").string(), .dataFolder = folder.Path()});
  std::shared_ptr<FakePopup> popup = std::make_shared<FakePopup>();
  ConsentStatusList changes;
};

TEST_F(PrivacyPolicyViewTest, ClosingThePopupGrantsEveryAskedConsentInOrder) {
  LoadConfig("{}");
  PrivacyPolicyView view;
  // 23 is 16 + 4 + 2 + 1, so the type whose bit is 8 is not one this view can ask for.
  EXPECT_EQ(static_cast<int>(view.SupportedConsentTypes()), 23);
  std::vector<ConsentViewResult> results;
  // Analytics comes in as Denied and is granted too: the answer depends on which types were asked,
  // not on their earlier status.
  view.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}, {ConsentType::Analytics, ConsentStatus::Denied}},
            [&](const ConsentViewResult& result) { results.push_back(result); });
  ASSERT_EQ(popup->shown.size(), 1u);
  // Without a configuration the defaults are shown as they stand.
  EXPECT_EQ(popup->shown[0].texts,
            (std::vector<std::string>{"Important Notice",
                                      "I confirm I have read and accept the Privacy Policy and Terms of Service.",
                                      "Terms of Service", "Privacy Policy", "Accept & Continue", "", ""}));
  EXPECT_TRUE(popup->shown[0].pause);
  EXPECT_TRUE(CallbackObjectExists());
  // Show has returned, but nothing is answered until the popup closes.
  EXPECT_TRUE(results.empty());

  popup->Acknowledge();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].HasError());
  EXPECT_EQ(results[0].ConsentsStatuses(),
            (ConsentStatusList{{ConsentType::PrivacyPolicy, ConsentStatus::Granted},
                               {ConsentType::Analytics, ConsentStatus::Granted}}));
  EXPECT_FALSE(view.IsShowing());
  // The lookup by proxy fails at once, while the game object itself is checked one step later,
  // when its removal has taken effect.
  EXPECT_FALSE(CallbackObjectExists());
  host->Step(1);
  EXPECT_EQ(::Engine::GameObject::Find(NativePrivacyPopup::CallbackObjectName), nullptr);
  // A late close report reaches nobody.
  popup->Acknowledge();
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(PrivacyPolicyViewTest, ASecondShowWhileOpenIsRefusedAndTheFirstStillCompletes) {
  LoadConfig("{}");
  PrivacyPolicyView first;
  // A separate view object, to show that the limit is one open popup in all, not one per view.
  PrivacyPolicyView second;
  std::vector<std::string> answers;
  auto record = [&](const char* who) {
    // who is captured by value, because it is a parameter of the outer lambda and is gone when the
    // answer arrives; answers lives as long as the test and is captured by reference.
    return [&answers, who](const ConsentViewResult& result) {
      answers.push_back(std::string(who) + ":" + (result.HasError() ? result.Error() : "ok"));
    };
  };
  first.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, record("first"));
  first.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, record("again"));
  second.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, record("second"));
  // Both refusals were delivered inside their Show calls, before the first popup was closed.
  EXPECT_EQ(answers, (std::vector<std::string>{"again:Can't show multiple consent screens at once",
                                               "second:Can't show multiple consent screens at once"}));
  EXPECT_EQ(popup->shown.size(), 1u);
  popup->Acknowledge();
  EXPECT_EQ(answers.back(), "first:ok");
  // Once closed, the popup can be shown again.
  second.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, record("second"));
  EXPECT_EQ(popup->shown.size(), 2u);
}

TEST_F(PrivacyPolicyViewTest, ConfiguredTextsAreLookedUpOrShownAsTheyStand) {
  // No localization service runs here, so the texts pass through unchanged. Each label is
  // different, and the section names the privacy label before the terms label while the popup
  // takes them the other way round, so a swap would show up.
  LoadConfig(R"({"termsOfServiceUrl":"https://tos.test/","privacyPolicyUrl":"https://pp.test/",)"
             R"("pauseGameWhenDisplayingPopup":false,"popupTitle":"Read this","popupContent":"Body",)"
             R"("privacyPolicyButtonLabel":"PP","termsOfServiceButtonLabel":"TOS","acknowledgeButtonLabel":"OK!"})");
  PrivacyPolicyView view;
  view.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, {});
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(popup->shown[0].texts, (std::vector<std::string>{"Read this", "Body", "TOS", "PP", "OK!",
                                                             "https://tos.test/", "https://pp.test/"}));
  EXPECT_FALSE(popup->shown[0].pause);
  // No callback was given to Show; closing the popup has to work without one.
  popup->Acknowledge();
}

TEST_F(PrivacyPolicyViewTest, TextsThatAreKeysAreShownInTheActiveLanguage) {
  std::filesystem::create_directories(resources.Path() / "Core");
  // Written by hand instead of through LoadConfig, because looking up keys needs a started core
  // with a localization service and a translation table. Two of the texts are keys in that table,
  // and the content is not.
  std::ofstream(resources.Path() / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService",)"
         R"("localizationServiceType":"Orvandel.Localization.LocalizationService"}},"data":{},)"
         R"("localization":{"defaultLanguage":"English","languages":[{"name":"English","isSupported":true,)"
         R"("translatedName":"English","cultureInfoName":"en-US"}],)"
         R"("languageTranslationsCollection":{"english":{"ID_TITLE":"Read me","ID_OK":"Fine"}}},)"
         R"("core.default_pp_screen":{"popupTitle":"ID_TITLE","popupContent":"Plain words","acknowledgeButtonLabel":"ID_OK"}})";
  ::Engine::Resources::SetRoot(resources.Path());
  bool started = false;
  // Automatic start is switched off in the configuration, so the core is started here and the test
  // waits for its callback.
  Core::Initialize([&](bool ok) { started = ok; });
  ASSERT_TRUE(host->RunUntil([&] { return started; }, 50));
  ASSERT_NE(Core::Localization(), nullptr);

  PrivacyPolicyView view;
  view.Show({{ConsentType::PrivacyPolicy, ConsentStatus::Unknown}}, {});
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(popup->shown[0].texts[0], "Read me");
  // Not a key in the table, so it is shown as written.
  EXPECT_EQ(popup->shown[0].texts[1], "Plain words");
  EXPECT_EQ(popup->shown[0].texts[4], "Fine");
  // The section sets no label for this button, so the default text stands.
  EXPECT_EQ(popup->shown[0].texts[2], "Terms of Service");
  popup->Acknowledge();
}

TEST_F(PrivacyPolicyViewTest, TheConsentServiceAsksOnceAndRemembersTheAnswer) {
  LoadConfig("{}");
  auto service = StartConsent(true);
  // Asked at start, for both configured kinds.
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_TRUE(changes.empty());
  popup->Acknowledge();
  EXPECT_EQ(changes, (ConsentStatusList{{ConsentType::PrivacyPolicy, ConsentStatus::Granted},
                                        {ConsentType::Over16YearsOld, ConsentStatus::Granted}}));
  // The default of -1 would show a key that was never written; 1 stands for Granted.
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_PrivacyPolicy", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("consent_status_Over16YearsOld", -1), 1);
  // Stops the first service before the second starts, so the second one has only the stored
  // statuses to go by.
  service->Deinitialize();
  service.reset();

  // The next start finds the answers and shows nothing.
  changes.clear();
  auto again = StartConsent(true);
  // The fake popup is the same one as before and its list was not cleared, so 1 means that the
  // second start added nothing.
  EXPECT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(again->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Granted);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PrivacyPolicyViewTest, APopupThatFailsEndsTheAskWithItsErrorAndStoresNothing) {
  LoadConfig("{}");
  popup->fail = true;
  auto service = StartConsent(false);
  ConsentViewResult result;
  bool answered = false;
  // The exception from the popup does not reach this caller. It comes back as an error result
  // whose text is the exception's message, and it does so within this call.
  service->AskForConsentAsync(ConsentType::PrivacyPolicy, [&](const ConsentViewResult& r) {
    result = r;
    answered = true;
  });
  ASSERT_TRUE(answered);
  EXPECT_EQ(result.Error(), "popup refused");
  EXPECT_FALSE(PlayerPrefs::HasKey("consent_status_PrivacyPolicy"));
  EXPECT_TRUE(changes.empty());
  // The callback object is removed on failure too, and the same service can open the popup again
  // below.
  EXPECT_FALSE(CallbackObjectExists());

  // A popup that stays open keeps the ask waiting.
  popup->fail = false;
  answered = false;
  service->AskForConsentAsync(ConsentType::PrivacyPolicy, [&](const ConsentViewResult&) { answered = true; });
  // Several frames pass without an answer: the ask does not end by itself, and the status stays
  // Unknown until the popup is closed.
  host->Step(5);
  EXPECT_FALSE(answered);
  EXPECT_EQ(service->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Unknown);
  popup->Acknowledge();
  EXPECT_TRUE(answered);
  EXPECT_EQ(service->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Granted);
}

TEST_F(PrivacyPolicyViewTest, TheDesktopPopupIsAcknowledgedOnTheNextFrame) {
  LoadConfig("{}");
  // Removes the fake, so the view uses the popup that stands in when none is set. That one closes
  // itself, and no test code acknowledges it.
  NativePrivacyPopup::SetCurrent(nullptr);
  PrivacyPolicyView view;
  bool granted = false;
  // Starts from Denied, so the flag is set only by a result that really turned the status to
  // Granted.
  view.Show({{ConsentType::Profiling, ConsentStatus::Denied}}, [&](const ConsentViewResult& result) {
    granted = !result.HasError() && result.ConsentsStatuses() ==
                                        ConsentStatusList{{ConsentType::Profiling, ConsentStatus::Granted}};
  });
  // The acknowledgement is not given inside Show; it needs the step that follows.
  EXPECT_FALSE(granted);
  host->Step(1);
  EXPECT_TRUE(granted);
}

TEST_F(PrivacyPolicyViewTest, TheShippedConfigurationAsksForThePrivacyPolicyThroughThisView) {
  // No resource root is set in this test, so the file loaded is the one that ships with the
  // program.
  auto config = Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  auto consent = config->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::ConfigKey);
  ASSERT_TRUE(consent);
  ASSERT_EQ(consent->consentTypeViewConfigurations.size(), 1u);
  EXPECT_EQ(consent->consentTypeViewConfigurations[0].consentType, ConsentType::PrivacyPolicy);
  EXPECT_EQ(consent->consentTypeViewConfigurations[0].consentViewTypeName, "Orvandel.Privacy.PrivacyPolicyView");
  EXPECT_TRUE(consent->consentTypeViewConfigurations[0].askForConsentAutomatically);
  // A misspelt type name would not stop the service, which logs and skips unknown views, so the
  // name is checked against the registry here.
  EXPECT_NE(TypeRegistry::Find(std::string_view(consent->consentTypeViewConfigurations[0].consentViewTypeName)),
            nullptr);
  auto screen = config->GetDeserializedPropertyTree<PrivacyPolicyViewConfigNode>(PrivacyPolicyViewConfigNode::ConfigKey);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->pauseGameWhenDisplayingPopup);
  // These are translation keys, which the view replaces with text of the active language when it
  // is shown.
  EXPECT_EQ(screen->popupTitle, "ID_PP_POPUP_TITLE");
  EXPECT_EQ(screen->acknowledgeButtonLabel, "ID_PP_POPUP_ACKNOWLEDGE");
}

}  // namespace
}  // namespace Orvandel::Privacy
