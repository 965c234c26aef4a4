/*
 * Drives the localization service through a started core and checks what callers see: active
 * language, stored choice, looked-up texts, font verdicts, display order and log messages. Most
 * tests follow one path: set the device state, start the core with a JSON section, call the
 * service, then compare results and captured log lines. Device language and culture are read
 * during start-up, so they are set before the core starts. A log capture sees only what is logged
 * after it is made, so its place in a test decides which messages count.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/json/Json.h"
#include "core/localization/ILanguageChangeObserver.h"
#include "core/utility/FontUtility.h"
#include "core/utility/SystemExceptions.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/DataPointTypes.h"
#include "engine/text/FormatError.h"
#include "engine/ui/FontRegistry.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::ILanguage;
using Orvandel::Localization::ILanguageChangeObserver;
using Engine::FormatArg;

// Builds the JSON section for a list of language names, with each name also serving as its
// translated name. Names go in unescaped, so they must not hold quotes or backslashes.
// Languages({"A","B"}, "A") gives defaultLanguage A, forceDefaultLanguage false and two entries
// parted by a comma; an empty list gives "languages":[].
std::string Languages(std::initializer_list<const char*> names, const char* defaultLanguage, bool force = false) {
  std::string list;
  for (const char* name : names) {
    if (!list.empty()) list += ",";
    list += std::string(R"({"name":")") + name + R"(","translatedName":")" + name + R"("})";
  }
  return std::string(R"({"defaultLanguage":")") + defaultLanguage + R"(","forceDefaultLanguage":)" +
         (force ? "true" : "false") + R"(,"languages":[)" + list + "]}";
}

// Pins the order in which a starting language is chosen: a forced default, then the stored choice,
// then the device language, then the fallbacks. In every case the result is also written back to
// storage, even when it came from a fallback.
TEST_F(LocalizationFixture, StartingLanguageComesFromStoredChoiceDeviceAndFallbacks) {
  struct Case {
    const char* name;
    std::string section;
    std::optional<std::string> stored;
    const char* device;
    const char* active;  // "" for none
    // Compared exactly, so it also pins the spelling: a stored "polish" must come back as the
    // configured "Polish".
    const char* storedAfter;
  };
  const auto two = Languages({"English", "Polish"}, "English");
  // A stored choice that is not configured leads to the default language and not to the device's:
  // stored "Klingon" on a Polish device gives English. Only with nothing stored does the device
  // language get its turn.
  const Case cases[] = {
      {"device language", two, std::nullopt, "Polish", "Polish", "Polish"},
      {"stored choice wins over the device", two, "Polish", "English", "Polish", "Polish"},
      {"stored in another letter case", two, "polish", "English", "Polish", "Polish"},
      {"stored choice not configured", two, "Klingon", "Polish", "English", "English"},
      {"device language not configured", two, std::nullopt, "Unknown", "English", "English"},
      {"default language forced", Languages({"English", "Polish"}, "English", true), std::nullopt, "Polish",
       "English", "English"},
      {"default not configured: a name with english",
       Languages({"Polish", "British English"}, "German"), std::nullopt, "Unknown", "British English",
       "British English"},
      {"default not configured, no english: the first", Languages({"Polish", "German"}, "French"), "Klingon",
       "Unknown", "Polish", "Polish"},
      {"unsupported languages are not offered",
       R"({"defaultLanguage":"English","languages":[{"name":"English","isSupported":false},{"name":"Polish"}]})",
       std::nullopt, "English", "Polish", "Polish"},
      {"no section: English only", "", std::nullopt, "Polish", "English", "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once before the body, so each case first takes that
    // fixture down and builds a fresh one. The last SetUp is matched by the framework's own
    // TearDown. Without the pair, a case would start on what the previous one stored.
    TearDown();
    SetUp();
    Engine::Device::SetSystemLanguage(c.device);
    StartCore(c.section, c.stored);
    auto active = Service().ActiveLanguage();
    // With no active language the pointer is null, which is compared as the empty name.
    EXPECT_EQ(active ? active->Name() : "", c.active);
    EXPECT_EQ(StoredLanguage(), c.storedAfter);
  }
}

TEST_F(LocalizationFixture, WithoutUsableLanguagesStartUpStillSucceeds) {
  // Made before StartCore because the message about having no language is logged during start-up.
  Quenthal::Testing::LogCapture log;
  StartCore(R"({"defaultLanguage":"English","languages":[{"name":"English","isSupported":false}]})");
  EXPECT_EQ(Service().ActiveLanguage(), nullptr);
  EXPECT_TRUE(Service().IsInitialized());
  EXPECT_EQ(StoredLanguage(), "");
  EXPECT_TRUE(log.Contains(Orvandel::Localization::LocalizationService::NoLanguageMessage));
  // Cleared so that the next check can match only what GetString logs.
  log.Clear();
  EXPECT_EQ(Service().GetString("ID_HELLO"), "ID_HELLO");
  EXPECT_TRUE(log.Contains("Language passed to 'TryGetString' is null."));
  EXPECT_TRUE(Service().GetAllLanguages().empty());
}

TEST_F(LocalizationFixture, WithoutDataServiceTheChoiceLivesInMemory) {
  Engine::Device::SetSystemLanguage("Polish");
  // Data points cannot run without a data service, so this set-up has none.
  Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<Orvandel::DataPoints::DataPointService>());
  // Puts the registration back when the test body is left by any path, a failed assertion or an
  // exception included, so that later tests find data points registered again.
  struct Restore {
    ~Restore() { Orvandel::DataPoints::RegisterDataPointServices(); }
  } restore;
  StartCore(kTwoLanguages, std::nullopt, "LocaleTests.NoDataService");
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "Polish");
  // Differs from the "" expected above when no language was usable: here there is no data service
  // that could hold a value at all.
  EXPECT_EQ(StoredLanguage(), "<none>");
  Service().SetActiveLanguage("Arabic");
  // The property still follows the change, so code that listens to it works without storage.
  EXPECT_EQ(Service().LanguageProperty()->Value(), "Arabic");
}

TEST_F(LocalizationFixture, TheChoiceSurvivesARestartInTheDataService) {
  Engine::Device::SetSystemLanguage("English");
  // The shipped containers, with the local one as the default.
  auto shipped = Orvandel::Serialization::Json::Json::GetPropertyTreeFromJson(*Engine::Resources::LoadText("Core/config"));
  // This tree is edited in place by the loop below, so the edits have to come before it is turned
  // into text for dataSection.
  auto data = shipped->GetPropertyTree("data");
  // Encoded on this thread, so the save completes within the frames below.
  for (const auto& [index, container] : data->GetPropertyTree("dataContainers")->PropertyTrees())
    container->AddOrUpdateProperty("serializeOnThread", "false");
  // A bare "data": member without outer braces, which StartCore takes beside the localization
  // section.
  const std::string dataSection = R"("data":)" + Orvandel::Serialization::Json::Json::GetJsonFromPropertyTree(*data);
  StartCore(kTwoLanguages, std::nullopt, "Orvandel.Data.DataService", dataSection);
  // An assertion that ends the test, since the lines below dereference this pointer.
  ASSERT_NE(Orvandel::Core::Data(), nullptr);
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "English");
  Service().SetActiveLanguage("Polish");
  // The local container keeps its changes until it is saved (on pause and quit).
  bool saved = false;
  // The callback stores the result and not just the fact that it ran, so a failed save leaves the
  // flag false and the wait below fails after 100 frames.
  Orvandel::Core::Data()->SaveAll([&](bool ok) { saved = ok; });
  ASSERT_TRUE(host->RunUntil([&] { return saved; }, 100));
  Stop();
  // Arabic is configured as well, so a lost choice would show up as Arabic after the restart.
  // Polish can then come only from the saved data.
  Engine::Device::SetSystemLanguage("Arabic");
  Restart();
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "Polish");
  // Asked for again after the restart instead of keeping a pointer from before it.
  auto* service = Orvandel::Core::Data();
  // Reads the local container directly with "" as the default, so a value kept in another
  // container would not pass.
  EXPECT_EQ(service->GetProperty<std::string>("localeLang", "", service->DefaultLocalContainerKey())->Value(),
            "Polish");
}

TEST_F(LocalizationFixture, LookupsByKeyAndLanguage) {
  StartCore(kTwoLanguages);
  // Made after start-up, so that the check for an empty log covers the successful lookups alone.
  Quenthal::Testing::LogCapture log;
  auto& service = Service();
  EXPECT_EQ(service.GetString("ID_HELLO"), "Hello");
  EXPECT_EQ(service.GetString("ID_HELLO", "polish"), "Cze\u015b\u0107");
  EXPECT_EQ(service.GetString("ID_SWORD", service.GetLanguage("Arabic")), "\u0633\u064a\u0641");
  std::string text;
  EXPECT_TRUE(service.TryGetString("ID_SWORD", text));
  EXPECT_EQ(text, "Sword");
  EXPECT_TRUE(log.Lines().empty());

  // A missing key shows the key, with a warning; no fallback to another language.
  EXPECT_FALSE(service.TryGetString("ID_GET", "Arabic", text));
  // A failed lookup overwrites the output: the "Sword" from the earlier call is gone and the key
  // stands in its place.
  EXPECT_EQ(text, "ID_GET");
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "Key 'ID_GET' not found in localization data for 'Arabic'"), 1u);
  // An empty key is the empty text.
  EXPECT_FALSE(service.TryGetString("", text));
  EXPECT_EQ(text, "");
  // Unknown language.
  log.Clear();
  // Two messages follow from one call: the name is not found, and the null language that results
  // is then refused by the lookup itself.
  EXPECT_EQ(service.GetString("ID_HELLO", "Klingon"), "ID_HELLO");
  EXPECT_TRUE(log.Contains("There's no language with identifier: 'Klingon' in the Localization Config."));
  EXPECT_TRUE(log.Contains("Language passed to 'TryGetString' is null."));

  // Names come in the order of the configuration, not sorted.
  EXPECT_EQ(service.GetAllLanguageNames(), (std::vector<std::string>{"English", "Arabic", "Polish"}));
  EXPECT_EQ(service.GetAllStrings(service.GetLanguage("Polish")),
            (std::vector<std::string>{"Cze\u015b\u0107", "We\u017a {0}!", "Miecz"}));
  // Two entries, as Arabic has no ID_GET, the key whose lookup failed above.
  EXPECT_EQ(service.GetAllLocales("Arabic").size(), 2u);
  EXPECT_EQ(service.GetAllStrings().size(), 6u);
}

// With returnDebugInfoInLocalizedStrings on, a failed lookup returns the reason, followed by " / "
// and the key if there is one, in place of the bare key.
TEST_F(LocalizationFixture, DebugInfoExplainsFailedLookups) {
  StartCore(R"({"returnDebugInfoInLocalizedStrings":true,"languages":[{"name":"English"}],
               "languageTranslationsCollection":{"english":{"A":"a"}}})");
  auto& service = Service();
  EXPECT_EQ(service.GetString("B"), "key not found in lang English / B");
  EXPECT_EQ(service.GetString(""), "key is empty");
  // A typed null picks the overload that takes a language; a bare nullptr could convert to a
  // string parameter as well.
  EXPECT_EQ(service.GetString("A", Orvandel::Localization::ILocalizationService::LanguagePtr()),
            "language is null / A");
}

TEST_F(LocalizationFixture, CompositeFormatOfTranslatedTexts) {
  StartCore(R"({"languages":[{"name":"English"}],"languageTranslationsCollection":{"english":{
      "GET":"Get {0}!", "BRACES":"{0} coins {{x}}", "GOLD":"{0:N0} gold", "CLOCK":"{0:D2}:{1:D2}",
      "TWO":"{1} after {0}", "WIDE":"[{0,4}]", "NONE":"plain"}}})");
  struct Case {
    const char* key;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // N0 groups digits and D2 pads to two, but only for numbers. {0,4} pads on the left to four
  // characters, so "ab" gains two spaces. Values without a placeholder are ignored, and a missing
  // key is itself the text that comes out.
  const Case cases[] = {
      {"GET", {"5"}, "Get 5!"},
      {"BRACES", {3}, "3 coins {x}"},
      {"GOLD", {1234567}, "1,234,567 gold"},
      {"GOLD", {"1234567"}, "1234567 gold"},  // a text ignores number formats
      {"CLOCK", {5, 7}, "05:07"},
      {"TWO", {"a", "b"}, "b after a"},
      {"WIDE", {"ab"}, "[  ab]"},
      {"NONE", {"unused"}, "plain"},
      {"MISSING", {"x"}, "MISSING"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Service().GetStringFormat(c.key, std::span<const FormatArg>(c.args)), c.expected) << c.key;
  EXPECT_EQ(Service().GetStringFormat("GET", std::vector<std::string>{"it"}), "Get it!");
  // More placeholders than values: a format failure for the caller.
  EXPECT_THROW(Service().GetStringFormat("TWO", std::vector<std::string>{"a"}), Engine::FormatError);
  std::string text;
  // The Try form throws too: its result tells whether the key was found, not whether the values
  // sufficed. Here "{0}" meets an empty list.
  EXPECT_THROW(Service().TryGetStringFormat("GET", text, {}), Engine::FormatError);
}

// Records calls for the tests to compare. The overload that takes a name adds a prefix, so a
// change delivered through it would not match a plain "Polish".
class Observer : public ILanguageChangeObserver {
 public:
  void OnRegisteredToLanguageChanges() override { ++registered; }
  void OnUnregisteredFromLanguageChanges() override { ++unregistered; }
  void OnLanguageChanged(const ILanguage& language) override { changes.push_back(language.Name()); }
  void OnLanguageChanged(const std::string& language) override { changes.push_back("by name " + language); }
  // These count notifications, not entries in the service's list.
  int registered = 0, unregistered = 0;
  std::vector<std::string> changes;
};

TEST_F(LocalizationFixture, LanguageChangesReachObserversAndSubscribersOnce) {
  StartCore(kTwoLanguages);
  auto& service = Service();
  // The service is handed the bare addresses of these two, so they have to live until it lets go
  // of them; the core is stopped below while both still exist.
  Observer a, b;
  service.RegisterILanguageChangeObserver(&a);
  service.RegisterILanguageChangeObserver(&a);  // one entry, told twice
  service.RegisterILanguageChangeObserver(&b);
  // Both registrations of the same observer are confirmed, yet it is entered once: the single
  // change checked below would otherwise reach it twice.
  EXPECT_EQ(a.registered, 2);
  std::vector<std::string> events;
  service.LanguageChanged() += [&](const Orvandel::Localization::ILocalizationService::LanguagePtr& language) {
    events.push_back(language->Name());
  };

  service.SetActiveLanguage("polish");  // names compare ignoring case
  EXPECT_EQ(a.changes, std::vector<std::string>{"Polish"});
  EXPECT_EQ(b.changes, std::vector<std::string>{"Polish"});
  EXPECT_EQ(events, std::vector<std::string>{"Polish"});
  EXPECT_EQ(StoredLanguage(), "Polish");
  EXPECT_EQ(service.GetString("ID_HELLO"), "Cze\u015b\u0107");

  // The active language again: nothing.
  service.SetActiveLanguage(service.ActiveLanguage());
  // Already active, whichever way it is named, so the counts below stay at one.
  service.SetActiveLanguage(27);  // Polish by device-language number
  EXPECT_EQ(a.changes.size(), 1u);
  EXPECT_EQ(events.size(), 1u);

  // A language object that is not configured.
  Quenthal::Testing::LogCapture log;
  // Has a name but does not come from the configuration. The service logs this and keeps the
  // active language, while an unknown name ends in an exception.
  service.SetActiveLanguage(std::make_shared<const Orvandel::Localization::Language>("Klingon", "", ""));
  EXPECT_TRUE(log.Contains("Attempting to set language 'Klingon' but it is not defined in Config"));
  EXPECT_EQ(service.ActiveLanguage()->Name(), "Polish");
  // None: the exception policy raises it here.
  EXPECT_THROW(service.SetActiveLanguage("Klingon"), Orvandel::ArgumentNullException);

  service.UnregisterILanguageChangeObserver(&b);
  EXPECT_EQ(b.unregistered, 1);
  service.SetActiveLanguage(10);  // English
  EXPECT_EQ(a.changes, (std::vector<std::string>{"Polish", "English"}));
  // Still the one change from before it was unregistered.
  EXPECT_EQ(b.changes.size(), 1u);

  // Stopping unregisters every observer; the active language stays.
  bool stopped = false;
  // Stopping finishes over several frames and reports through the callback, so the host has to be
  // run until the flag is set.
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  host->RunUntil([&] { return stopped; }, 50);
  EXPECT_EQ(a.unregistered, 1);
  // Still one: an observer that was unregistered by hand is not told again when the service stops.
  EXPECT_EQ(b.unregistered, 1);
}

TEST_F(LocalizationFixture, FontsAreCheckedAgainstEveryTextOfALanguageOnce) {
  StartCore(R"({"languages":[{"name":"English"},{"name":"Arabic","rightToLeft":true},{"name":"Chinese"},
                              {"name":"Braces"},{"name":"Broken"}],
      "fontsConfiguration":[{"fontName":"DejaVu Sans","unsupportedLanguages":["English"]}],
      "languageTranslationsCollection":{
        "english":{"A":"Hello {0}"}, "arabic":{"A":"\u0633\u064a\u0641"}, "chinese":{"A":"\u4e2d\u6587\u3002"},
        "braces":{"A":"{0} coins {{x}}"}, "broken":{"A":"a } b {0{1}} c"}}})");
  auto& service = Service();
  auto dejavu = Engine::FontRegistry::Find("DejaVu Sans");
  auto wqy = Engine::FontRegistry::Find("WenQuanYi Micro Hei");
  Quenthal::Testing::LogCapture log;
  EXPECT_TRUE(service.ValidateFont(dejavu, "Arabic"));
  // The rule decides although the text is plain Latin, and it does so without a warning: the total
  // counted below belongs to Chinese alone.
  EXPECT_FALSE(service.ValidateFont(dejavu, "English"));  // a font rule says so
  EXPECT_FALSE(service.ValidateFont(dejavu, "Chinese"));
  // The number is the code point in decimal, 0x4E2D = 20013. The scan ends at the first character
  // the font lacks, so the second one adds no warning.
  EXPECT_EQ(log.Count(Engine::LogType::Warning,
                      "Unsupported character '\u4e2d' (20013) in text \"\u4e2d\u6587\u3002\""), 1u);
  EXPECT_FALSE(service.ValidateFont(dejavu, "Chinese"));  // cached: no second scan
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  EXPECT_TRUE(service.ValidateFont(wqy, "Chinese"));
  EXPECT_FALSE(service.ValidateFont(wqy, "Arabic"));

  // Placeholders are skipped; the braces that "{{" and "}}" stand for are checked.
  auto withBraces = Engine::Font::Fixed("WithBraces", {.characters = U" cinosx{}"});
  auto withoutBraces = Engine::Font::Fixed("WithoutBraces", {.characters = U" cinosx"});
  // "{0} coins {{x}}" is checked as " coins {x}". The font has no '0', so it passes only because
  // the placeholder is skipped.
  EXPECT_TRUE(service.ValidateFont(withBraces, "Braces"));
  EXPECT_FALSE(service.ValidateFont(withoutBraces, "Braces"));
  log.Clear();
  // Malformed braces are logged but do not fail the font: only the characters outside them count,
  // and " abc" covers those.
  EXPECT_TRUE(service.ValidateFont(Engine::Font::Fixed("Letters", {.characters = U" abc"}), "Broken"));
  EXPECT_GE(log.Count(Engine::LogType::Warning, "Incorrect curly brackets sequence in phrase 'a } b {0{1}} c'"), 2u);

  service.SetActiveLanguage("Chinese");
  EXPECT_EQ(service.ValidateFontForCurrentLanguage(wqy), wqy);
  // A font that fails is answered with the default font, so the result can be used as it is,
  // whereas ValidateFont gives a plain yes or no.
  EXPECT_EQ(service.ValidateFontForCurrentLanguage(dejavu), Orvandel::Utility::FontUtility::DefaultFont());
  EXPECT_THROW(service.FontSupportsLanguage(nullptr, service.ActiveLanguage()), Orvandel::ArgumentNullException);
  EXPECT_THROW(service.FontSupportsLanguage(wqy, nullptr), Orvandel::ArgumentNullException);
}

// Letters found in one text are not asked again in the next; a brace never
// counts as found, so the texts after it still see their placeholders.
TEST_F(LocalizationFixture, FontChecksCarryFoundLettersAcrossTexts) {
  StartCore(R"({"languages":[{"name":"Later"},{"name":"Hidden"},{"name":"Escaped"}],
      "languageTranslationsCollection":{
        "later":{"A":"abc cab","B":"cab bac","C":"bad"},
        "hidden":{"A":"{{ab}}","B":"ab {x} ba","C":"{0}ab{1}"},
        "escaped":{"A":"ab {0} ba","B":"ba {{"}}})");
  struct Case {
    const char* language;
    std::u32string characters;
    bool supported;
    const char* warning;  // the one warning, or none
  };
  // In Hidden, "{{ab}}" proves that the font has both braces. If they were remembered as found,
  // "{x}" in the next text would no longer be seen as a placeholder and the missing 'x' would be
  // reported. In Escaped, the placeholder in the first text needs no brace, but "{{" in the second
  // does.
  const Case cases[] = {
      {"Later", U" abc", false, "Unsupported character 'd' (100) in text \"bad\""},
      {"Later", U" abcd", true, nullptr},
      {"Hidden", U" ab{}", true, nullptr},  // 'x' sits in a placeholder
      {"Escaped", U" ab", false, "Unsupported character '{' (123) in text \"ba {{\""},
      {"Escaped", U" ab{", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " with " + std::to_string(c.characters.size()) + " characters");
    Quenthal::Testing::LogCapture log;
    // Verdicts are cached, so cases of one language must not share a font. Their sizes differ:
    // Later gets "Check 4" and "Check 5", Escaped "Check 3" and "Check 4".
    auto font = Engine::Font::Fixed("Check " + std::to_string(c.characters.size()), {.characters = c.characters});
    EXPECT_EQ(Service().ValidateFont(font, c.language), c.supported);
    // Counts all warnings, while the check below counts the expected text. Together they rule out
    // a second, different warning.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_EQ(log.Count(Engine::LogType::Warning, c.warning), 1u);
    }
  }
}

TEST_F(LocalizationFixture, RightToLeftTextComesOutInDisplayOrder) {
  StartCore(kTwoLanguages);
  // "مرحبا": meem, reh, hah, beh, alef, shaped and reversed.
  const std::string display = Service().ApplyBiDi("\u0645\u0631\u062d\u0628\u0627");
  EXPECT_EQ(display, "\u200F\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  EXPECT_EQ(Service().ApplyBiDi("abc"), "abc");
  // Lines keep their own order; a marked line is laid out right to left.
  EXPECT_EQ(Service().ApplyBiDi("\u0628\u0627\n\u200F12 \u0628\nab"), "\u200F\uFE8E\uFE91\n\u200F\uFE8F 12\nab");
}

TEST_F(LocalizationFixture, LanguagesResolveTheirCultures) {
  // Stands in for languages without a cultureInfoName, such as Polish below. A name that is given
  // but unknown does not fall back to it.
  Engine::Device::SetCurrentCultureName("de-DE");
  StartCore(R"({"languages":[{"name":"English","cultureInfoName":"en-GB"},{"name":"Polish"},
                              {"name":"Klingon","cultureInfoName":"qq-ZZ"}]})");
  EXPECT_EQ(Service().GetLanguage("English")->CultureInfo(), "en-GB");
  EXPECT_EQ(Service().GetLanguage("Polish")->CultureInfo(), "de-DE");  // the device's
  EXPECT_EQ(Service().GetLanguage("Klingon")->CultureInfo(), "");      // invariant
  Engine::Device::SetCurrentCultureName("");
  // Made without the service. With an empty device culture and no culture of its own, only its
  // name is left to look up.
  Orvandel::Localization::Language thai("Thai", "", "");
  EXPECT_EQ(thai.CultureInfo(), "th-TH");  // the built-in table
  // The setting sits behind a static call and not in the service, so the test withdraws it before
  // it ends.
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

}  // namespace
}  // namespace LocaleTests
