/*
 * Checks the localization settings and texts at three levels: section objects built by hand, a
 * core started over a small test section, and the shipped configuration. The plain tests need no
 * core. Two of the fixture tests go through StartCore before they use Service(), while the last
 * one sets up its own host and reads the configuration tree directly. Texts are found in two
 * steps, by lower-cased language name and then by text key, both in the tree the collection writes
 * and in the shipped one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/LanguageTranslationsCollection.h"
#include "core/localization/LocalizationCommands.h"
#include "core/localization/LocalizationConfigNode.h"
#include "core/localization/UIShadowsConfig.h"
#include "core/events/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::Configuration::LocalizationConfigNode;

TEST(LocalizationConfigNodeTest, AFreshSectionOffersEnglishAndKnowsArial) {
  LocalizationConfigNode node;
  EXPECT_EQ(node.Key(), "localization");
  EXPECT_FALSE(node.WantsExternalUpdates());
  EXPECT_FALSE(node.SupportsGoogleSheets());
  EXPECT_EQ(node.defaultLanguage, "English");
  EXPECT_EQ(node.activeEditorLanguage, "English");
  EXPECT_EQ(node.languagesDocSheetName, "languages");
  EXPECT_FALSE(node.forceDefaultLanguage);
  EXPECT_FALSE(node.returnDebugInfoInLocalizedStrings);
  ASSERT_EQ(node.languages.size(), 1u);
  EXPECT_EQ(node.languages[0].name, "English");
  EXPECT_EQ(node.languages[0].translatedName, "English");
  EXPECT_EQ(node.languages[0].cultureInfoName, "en-US");
  EXPECT_TRUE(node.languages[0].isSupported);
  EXPECT_FALSE(node.languages[0].rightToLeft);
  ASSERT_EQ(node.fontsConfiguration.size(), 1u);
  EXPECT_EQ(node.fontsConfiguration[0].fontName, "Arial");
  EXPECT_FLOAT_EQ(node.fontsConfiguration[0].lineHeightOffset, 0.94873f);
  // A bare FontConfiguration starts at 1, so the Arial offset above belongs to the section's
  // default entry and not to the type.
  EXPECT_FLOAT_EQ(Orvandel::Localization::Configuration::FontConfiguration{}.lineHeightOffset, 1);

  Orvandel::UI::Config::UIShadowsConfig shadows;
  EXPECT_EQ(shadows.Key(), "UIShadows");
  shadows.excludedFontsNames = {"Thin"};
  EXPECT_FALSE(shadows.IsFontSupported("Thin"));
  EXPECT_TRUE(shadows.IsFontSupported("Arial"));
}

TEST_F(LocalizationFixture, AConfiguredSectionReplacesTheDefaults) {
  StartCore(kTwoLanguages);
  const auto& node = Service().ConfigNode();
  ASSERT_NE(node, nullptr);
  // The configured list takes the place of the default one and is not appended to it: three
  // languages here, where adding to the default English entry would give four.
  ASSERT_EQ(node->languages.size(), 3u);
  EXPECT_EQ(node->languages[1].name, "Arabic");
  EXPECT_TRUE(node->languages[1].rightToLeft);
  // The Polish entry has no "isSupported" field, so true is the value the language type starts
  // with.
  EXPECT_TRUE(node->languages[2].isSupported);
  // Fields the document leaves out keep their defaults.
  ASSERT_EQ(node->fontsConfiguration.size(), 1u);
  EXPECT_EQ(node->fontsConfiguration[0].fontName, "Arial");
}

TEST(LanguageTranslationsCollectionTest, WritesTheDocumentTreeSkippingUnnamedEntries) {
  Orvandel::Localization::LanguageTranslationsCollection collection;
  collection.languageTranslations = {
      {"English", {{"ID_A", "a"}, {"", "skipped"}, {"ID_B", "b {0}"}}},
      {"", {{"ID_C", "skipped"}}},
      {"Polish", {{"ID_A", "\u0105"}}},
  };
  const auto tree = collection.Serialize();
  // Three languages go in and two trees come out, because the unnamed language is dropped together
  // with its text.
  ASSERT_EQ(tree->PropertyTrees().size(), 2u);
  // Trees are named by the language name in lower case, so "English" is looked up as "english".
  auto english = tree->GetPropertyTree("english");
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->Properties().size(), 2u);
  EXPECT_EQ(english->GetProperty("ID_B")->Value(), "b {0}");
  EXPECT_EQ(tree->GetPropertyTree("polish")->GetProperty("ID_A")->Value(), "\u0105");
  // Reading does nothing: the texts are read from the configuration itself.
  collection.Deserialize(tree);
  // The count still includes the unnamed language, which the tree lacks; a list rebuilt from the
  // tree would have two entries.
  EXPECT_EQ(collection.languageTranslations.size(), 3u);
}

TEST_F(LocalizationFixture, EventActionsSwitchTheLanguageThroughTheCommands) {
  StartCore(kTwoLanguages);
  struct Case {
    const char* classType;
    const char* language;
    const char* active;
    size_t obsoleteWarnings;
  };
  // The cases share one core and run in order, so each starts from the language the one before it
  // left; the last therefore really switches back from Arabic to English. The second also shows
  // that "arabic" finds "Arabic", with the configured spelling then reported and stored, and that
  // going through LocaleCommands logs one obsolete warning.
  const Case cases[] = {
      {"Orvandel.Localization.LocalizationCommands", "Polish", "Polish", 0},
      {"Orvandel.Localization.LocaleCommands", "arabic", "Arabic", 1},
      {"Orvandel.Localization.LocalizationCommands", "English", "English", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.classType) + " " + c.language);
    // A new capture for each case keeps the warnings of earlier cases out of the count below.
    Quenthal::Testing::LogCapture log;
    auto* parameter = Engine::GameObject::Create("Param")->AddComponent<Orvandel::Localization::LanguageParam>();
    parameter->language = c.language;
    Orvandel::Events::Event<> event;
    Orvandel::Events::EventAction<> action;
    action.classType = c.classType;
    action.classMethod = "SetActiveLanguage";
    action.parameterType = Orvandel::Events::ParameterType::Component;
    action.parameters->parametersComponent = parameter;
    // The list takes a copy, so the action is filled in first, and the resolved state is read from
    // event.actions[0] rather than from the local variable.
    event.actions.push_back(action);
    // The class and method are given as strings and must be resolved before Execute can call them.
    event.Initialize();
    ASSERT_TRUE(event.actions[0].IsResolved());
    event.Execute();
    EXPECT_EQ(Service().ActiveLanguage()->Name(), c.active);
    // Read back from the data service, which shows that the choice was saved as well as made
    // active.
    EXPECT_EQ(StoredLanguage(), c.active);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, Orvandel::Localization::LocaleCommands::ObsoleteMessage),
              c.obsoleteWarnings);
  }
}

TEST_F(LocalizationFixture, TheShippedTextsCoverEveryLanguage) {
  // The empty root selects the shipped resources and has to be set before the configuration is
  // loaded.
  Engine::Resources::SetRoot({});
  Orvandel::RegisterFrameworkTypes();
  Engine::TestHost shippedHost;
  auto config = Orvandel::Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  auto node = config->GetDeserializedPropertyTree<LocalizationConfigNode>("localization");
  ASSERT_TRUE(node);
  EXPECT_EQ(config->GetProperty("servicesFacade/servicesConfig/localizationServiceType")->Value(),
            "Orvandel.Localization.LocalizationService");
  std::vector<std::string> names;
  for (const auto& language : node->languages) names.push_back(language.name);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Polish", "Arabic", "ChineseSimplified"}));
  EXPECT_TRUE(node->languages[2].rightToLeft);
  // Texts are taken from the raw tree because the collection's Deserialize leaves its list
  // untouched.
  auto texts = config->GetPropertyTree("localization/languageTranslationsCollection");
  ASSERT_TRUE(texts);
  auto english = texts->GetPropertyTree("english");
  ASSERT_TRUE(english);
  EXPECT_EQ(english->GetProperty("ID_LEVEL_LONG_X")->Value(), "Level {0}");
  // Every language has a text for every English key, and every key is an
  // "ID_" key but the betting module's message-dialog button, which the
  // module names "okText".
  for (const auto& language : node->languages) {
    auto tree = texts->GetPropertyTree(Engine::ToLowerInvariant(language.name));
    ASSERT_TRUE(tree) << language.name;
    // English is the reference: its keys are looked up in every listed language, its own tree
    // included.
    for (const auto& [key, text] : english->Properties()) {
      if (key != "okText") {
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        EXPECT_EQ(key.rfind("ID_", 0), 0u) << key;
      }
      EXPECT_NE(tree->GetProperty(key), nullptr) << language.name << " " << key;
    }
  }
  // The story arena's titles fill in the level and the team sizes; its sixty
  // boss speeches are all different and shown as they are.
  std::vector<std::string> arenaKeys{"ID_ARENA_X",
                                     "ID_X_VS_Y",
                                     "ID_ARENA_WARRIORS_CHALLANGE",
                                     "ID_ARENA_MAGES_CHALLANGE",
                                     "ID_ARENA_ARCHERS_CHALLANGE",
                                     "ID_ARENA_BOSS_CHALLENGE"};
  // Numbers are not zero-padded: the keys run from ID_ARENA_BOSSSPEECH_1 to
  // ID_ARENA_BOSSSPEECH_60, making 66 with the six titles.
  for (int i = 1; i <= 60; ++i) arenaKeys.push_back("ID_ARENA_BOSSSPEECH_" + std::to_string(i));
  for (const auto& language : node->languages) {
    auto tree = texts->GetPropertyTree(Engine::ToLowerInvariant(language.name));
    ASSERT_TRUE(tree) << language.name;
    // Created per language, so speeches must differ within a language but may match between two.
    std::set<std::string> speeches;
    for (const std::string& key : arenaKeys) {
      const auto text = tree->GetProperty(key);
      ASSERT_NE(text, nullptr) << language.name << " " << key;
      EXPECT_FALSE(text->Value().empty()) << language.name << " " << key;
      // Titles stop here, since they may hold placeholders; the checks below are for speeches.
      if (key.rfind("ID_ARENA_BOSSSPEECH_", 0) != 0) continue;
      EXPECT_EQ(text->Value().find('{'), std::string::npos) << language.name << " " << key;
      speeches.insert(text->Value());
    }
    // The set drops duplicates, so two equal speeches would leave 59.
    EXPECT_EQ(speeches.size(), 60u) << language.name;
    const std::string title = tree->GetProperty("ID_ARENA_X")->Value();
    const std::string versus = tree->GetProperty("ID_X_VS_Y")->Value();
    // The placeholders may stand anywhere in the text, so a translation is free to put {1} before
    // {0}.
    EXPECT_NE(title.find("{0}"), std::string::npos) << language.name;
    EXPECT_NE(versus.find("{0}"), std::string::npos) << language.name;
    EXPECT_NE(versus.find("{1}"), std::string::npos) << language.name;
  }
}

}  // namespace
}  // namespace LocaleTests
