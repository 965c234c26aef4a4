// The language popup over the shipped languages: which button it marks as it
// shows, and what a choice hands to the locale service, hides, saves and
// redraws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/UILanguageButton.h"
#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "framework/FrameworkTypes.h"
#include "screens/hub/LanguageSelectionPopupController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::LanguageSelectionPopupController;
using Quenthal::PopupController;
using Quenthal::UILanguageButton;
using Quenthal::Testing::CloudSaveFake;

// The popup framework beside a core whose locale service has the shipped
// languages and texts, and one language more that no button names, over a
// data service that records its saves.
class LanguageSelectionPopupTest : public PopupTests::PopupFixture {
 protected:
  // WriteConfig appends this name to the configured languages, so it can become the active one
  // although no button stands for it. The marking test relies on that to reach the fallback to
  // button 0.
  static constexpr const char* kUnlisted = "Latin";

  void SetUp() override {
    PopupFixture::SetUp();
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    // The configuration names its data service as the string "Tests.CloudSaveFake", so the type
    // has to be registered before Initialize looks it up. The pointer is kept for TearDown, which
    // unregisters it.
    fakeType_ = &Quenthal::Testing::RegisterCloudSaveFake();
    WriteConfig();
    // The root points at the temporary folder just while the core starts. WriteConfig has to run
    // before the switch, because it loads the shipped Core/config through the root still in place.
    const std::filesystem::path shipped = Engine::Resources::Root();
    Engine::Resources::SetRoot(config_.Path());
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    // The outcome is kept in a variable and asserted further down, so the shipped root is put back
    // even when the start fails; an assertion here would leave SetUp with the temporary root still
    // set.
    const bool started = host.RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 100);
    // Fonts, sprites and templates come from the shipped resources.
    Engine::Resources::SetRoot(shipped);
    ASSERT_TRUE(started) << "the module core did not start";
    data = CloudSaveFake::Current();
    ASSERT_NE(data, nullptr);
    locale = Orvandel::Core::Locale();
    ASSERT_NE(locale, nullptr);
    // Both lists grow by one entry for each change, and the hiding flag is read at the moment of
    // the change, since it would say nothing about the order if read later. Without a watched
    // popup the entry is false. SetActive clears just the names, so a test that compares
    // hidingAtChange clears it first.
    locale->LanguageChanged() += [this](const auto& language) {
      changes.push_back(language->Name());
      hidingAtChange.push_back(watched && watched->IsWhileHiding);
    };
  }
  void TearDown() override {
    // The popups' labels leave the locale service while it still runs: one
    // asked after the reset would start a core of the shipped configuration.
    Engine::Object::Destroy(managersObject);
    // One frame runs between the destruction and the reset, so that work the destroyed objects
    // leave for the next frame still finds the locale service.
    host.Step();
    Orvandel::Core::Reset();
    // The type goes after the core that was configured to use it has been reset, never while that
    // core may still need it.
    Orvandel::TypeRegistry::Unregister(*fakeType_);
    PopupFixture::TearDown();
  }

  // Builds a small configuration by hand and takes over just the localization section of the
  // shipped one, with one language added. Automatic start is switched off, so the core starts when
  // SetUp calls Initialize.
  void WriteConfig() {
    const auto shipped = Engine::Resources::LoadText("Core/config");
    ASSERT_TRUE(shipped);
    Engine::JsonReadResult read = Engine::JsonReader::Parse(*shipped);
    ASSERT_TRUE(read) << read.error;
    Engine::JsonValue localization = read.value["localization"];
    Engine::JsonValue* languages = localization.Find("languages");
    // The pointer leads into the local localization value, so the entry appended through it is
    // part of what ToJson writes at the end.
    ASSERT_NE(languages, nullptr);
    Engine::JsonValue extra = Engine::JsonValue::MakeObject();
    extra.Set("name", kUnlisted);
    extra.Set("translatedName", kUnlisted);
    extra.Set("cultureInfoName", "la");
    languages->Append(std::move(extra));
    // An ofstream creates no missing folders, so the folder comes first. The stream is a temporary
    // that closes at the end of its statement, which leaves the file complete before the core
    // reads it.
    std::filesystem::create_directories(config_.Path() / "Core");
    std::ofstream(config_.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"engineHostServiceType":"Orvandel.Engine.EngineHostService",)"
           R"("dataServiceType":"Tests.CloudSaveFake",)"
           R"("localizationServiceType":"Orvandel.Localization.LocalizationService"}},)"
           R"("diagnostics":{"throwExceptions":"true"},"data":{},"localization":)"
        << localization.ToJson() << "}";
  }

  // With no active language the placeholder makes a failed comparison readable and matches no
  // language name the tests use.
  std::string Active() const { return locale->ActiveLanguage() ? locale->ActiveLanguage()->Name() : "<none>"; }
  // Clears the recorded changes afterwards, so that a test counts what the popup's choice causes
  // and not its own preparation.
  void SetActive(const std::string& name) {
    locale->SetActiveLanguage(std::string_view(name));
    changes.clear();
  }

  // Opens the popup and lets its entrance end.
  LanguageSelectionPopupController* Open() {
    // A function that returns a value cannot use ASSERT, so a missing popup is recorded as a
    // failure and null comes back. Callers have to check the result before they use it.
    popups->ShowLanguageSelectionPopup();
    Settle();
    PopupController* popup = Front();
    EXPECT_NE(popup, nullptr);
    return popup ? popup->GetComponent<LanguageSelectionPopupController>() : nullptr;
  }
  // The buttons shown yellow, as the active language's.
  static std::vector<size_t> Marked(const LanguageSelectionPopupController& controller) {
    // Looks at the sprite of every button instead of at buttonLanguageCurrent, so a second button
    // left yellow shows up as an extra index.
    std::vector<size_t> marked;
    for (size_t i = 0; i < controller.buttonsLanguage.size(); ++i)
      if (controller.buttonsLanguage[i]->spriteButtonBackground->SpriteName() == UILanguageButton::SelectedSprite)
        marked.push_back(i);
    return marked;
  }
  // Clicks button i as a tap would, with a preference changed just before,
  // so a flush shows as nothing left pending.
  static void Choose(LanguageSelectionPopupController& controller, size_t i) {
    Engine::PlayerPrefs::SetInt("languageTestPending", static_cast<int32_t>(i));
    controller.buttonsLanguage[i]->GetComponent<Engine::UIItem>()->SimulateClick();
  }
  // Says something just after Choose, which leaves a changed preference behind; without such a
  // change the store could be clean with no flush at all.
  bool PreferencesFlushed() { return !host.GetRuntime().Preferences().Dirty(); }
  bool Hidden() const { return Front() == nullptr; }
  std::string Title(const LanguageSelectionPopupController& controller) const {
    return controller.GetComponent<PopupController>()->Title->TextMesh()->Text();
  }

  CloudSaveFake* data = nullptr;
  Orvandel::Localization::ILocalizationService* locale = nullptr;
  std::vector<std::string> changes;
  // The popup a test chose in, and whether it was already hiding at each
  // language change.
  PopupController* watched = nullptr;
  std::vector<bool> hidingAtChange;

 private:
  Quenthal::Testing::TempFolder config_;
  const Orvandel::TypeInfo* fakeType_ = nullptr;
};

TEST_F(LanguageSelectionPopupTest, EachShowingMarksTheActiveLanguagesButtonOnly) {
  struct Case {
    std::string active;
    size_t marked;
  };
  // The last row is the language without a button: it marks button 0, the same one as English.
  const std::vector<Case> cases = {
      {"ChineseSimplified", 16}, {"English", 0}, {"Polish", 6}, {"Arabic", 18}, {kUnlisted, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    // The language has to be active before the popup opens, because the mark is set as it shows.
    // Each round closes its popup, so the next one is a fresh showing.
    SetActive(c.active);
    ASSERT_EQ(Active(), c.active);
    LanguageSelectionPopupController* controller = Open();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->buttonLanguageCurrent.Get(), controller->buttonsLanguage[c.marked].Get());
    // The braces make a list with one element, the index itself; {16} means button 16 and no
    // other.
    EXPECT_EQ(Marked(*controller), std::vector<size_t>{c.marked});
    CloseFront();
  }
}

TEST_F(LanguageSelectionPopupTest, AnUndefinedLanguageIsRefusedAfterThePopupHidAndStillSaves) {
  SetActive("ChineseSimplified");
  LanguageSelectionPopupController* controller = Open();
  ASSERT_NE(controller, nullptr);
  Quenthal::Testing::LogCapture log;
  // Whether the popup was hiding when the locale service refused the name.
  PopupController* popup = controller->GetComponent<PopupController>();
  std::vector<bool> hidingAtRefusal;
  Engine::Debug::Sink captured;
  // The new sink passes every message on to the one it replaced, so log still collects them. It
  // refers to captured, which is therefore declared first and filled by the value SetSink returns.
  captured = Engine::Debug::SetSink([&](Engine::LogType type, std::string_view message) {
    if (message.find("'ChineseTraditional'") != std::string_view::npos) hidingAtRefusal.push_back(popup->IsWhileHiding);
    captured(type, message);
  });
  // The configuration turns throwExceptions on, and still the refusal may not leave the click as
  // an exception.
  EXPECT_NO_THROW(Choose(*controller, 15));
  // The sink refers to locals of this test, so the earlier one is put back before they go out of
  // scope.
  Engine::Debug::SetSink(std::move(captured));
  EXPECT_TRUE(log.Contains("'ChineseTraditional'")) << "the name handed to the locale service";
  // The one-element list checks count and moment together: a second message with the name would
  // add an entry, and a refusal before the hiding would record false.
  EXPECT_EQ(hidingAtRefusal, std::vector<bool>{true}) << "refused once, with the popup already hiding";
  EXPECT_EQ(Active(), "ChineseSimplified");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"});
  EXPECT_TRUE(PreferencesFlushed());
  Settle();
  StepSeconds(0.5);
  EXPECT_TRUE(Hidden());

  // The refused button does not stay marked beside the active one.
  controller = Open();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Marked(*controller), std::vector<size_t>{16});
}

TEST_F(LanguageSelectionPopupTest, TheButtonsNameTheirLanguagesEvenThoseNotShipped) {
  struct Case {
    size_t button;
    const char* name;
  };
  // None of these becomes active, so English, the language the core started with, stays active
  // through all four rounds.
  const std::vector<Case> cases = {{19, "Malay"}, {23, "Hindi"}, {1, "Spanish"}, {13, "Japanese"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LanguageSelectionPopupController* controller = Open();
    ASSERT_NE(controller, nullptr);
    // A new capture in each round keeps a name logged in an earlier one from satisfying the check.
    Quenthal::Testing::LogCapture log;
    Choose(*controller, c.button);
    EXPECT_TRUE(log.Contains(std::string("'") + c.name + "'"));
    EXPECT_EQ(Active(), "English");
    Settle();
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden());
  }
  // The requests add up over the rounds: four refused choices, four saves.
  EXPECT_EQ(data->saveRequests.size(), cases.size());
}

TEST_F(LanguageSelectionPopupTest, TheActiveLanguageAgainHidesChangesNothingAndStillSaves) {
  SetActive("ChineseSimplified");
  LanguageSelectionPopupController* controller = Open();
  ASSERT_NE(controller, nullptr);
  const std::string title = Title(*controller);
  Choose(*controller, 16);
  EXPECT_EQ(Active(), "ChineseSimplified");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Title(*controller), title);
  EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"});
  EXPECT_TRUE(PreferencesFlushed());
  Settle();
  StepSeconds(0.5);
  EXPECT_TRUE(Hidden());
}

TEST_F(LanguageSelectionPopupTest, AShippedLanguageRedrawsTheTextsAtOnceAndIsStored) {
  struct Case {
    size_t button;
    std::string name;
  };
  // Each row differs from the language active when its turn comes, from English over Polish,
  // Arabic and Chinese back to English. Choosing the active language raises no change, so a
  // repeated row would fail.
  const std::vector<Case> cases = {{6, "Polish"}, {18, "Arabic"}, {16, "ChineseSimplified"}, {0, "English"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LanguageSelectionPopupController* controller = Open();
    ASSERT_NE(controller, nullptr);
    changes.clear();
    hidingAtChange.clear();
    // Set for the click alone, so the listener never reads a popup left over from an earlier
    // round.
    watched = controller->GetComponent<PopupController>();
    Choose(*controller, c.button);
    watched = nullptr;
    EXPECT_EQ(Active(), c.name);
    EXPECT_EQ(changes, std::vector<std::string>{c.name});
    EXPECT_EQ(hidingAtChange, std::vector<bool>{true}) << "the popup hides before the texts change";
    // Shown in the new language before the next frame, in display order.
    EXPECT_EQ(Title(*controller), locale->ApplyBiDi(locale->GetString("ID_LANGUAGE")));
    EXPECT_EQ(data->GetProperty<std::string>("localeLang", "", data->DefaultLocalContainerKey())->Value(), c.name);
    EXPECT_TRUE(PreferencesFlushed());
    Settle();
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden());
  }
  EXPECT_EQ(data->saveRequests.size(), cases.size());
}

}  // namespace
