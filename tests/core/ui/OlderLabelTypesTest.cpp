// The older label types and the editor pick-list declarations: what content
// and tools written against them still get.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SelectorAttributes.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/ui/LabelContent.h"
#include "framework/FrameworkTypes.h"

namespace {

using Orvandel::UI::LabelContent;
using Orvandel::UI::LabelText;

TEST(OlderLabelTypes, LabelContentReadsAndWritesItsEntriesAsLabelTexts) {
  EXPECT_TRUE(LabelText().IsLocaleKey()) << "a new label text is a key entry";

  // An entry is a locale key unless false is passed, so the parameters are one key and one raw
  // string, and each is read back from the matching member.
  LabelContent content("ID_GET", {Orvandel::Localization::LocalizedEntry("ID_SWORD"),
                                  Orvandel::Localization::LocalizedEntry("3", false)});
  EXPECT_EQ(content.labelText().localizedStringKey, "ID_GET");
  const std::vector<LabelText> params = content.labelTextParams();
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].localizedStringKey, "ID_SWORD");
  EXPECT_EQ(params[1].rawString, "3");

  // The setters write into the same localizedEntry and localizedTextParams that the content uses
  // itself. The label texts are only another view of them, so the checks below read those members
  // directly.
  content.SetLabelText(LabelText("ID_PAIR"));
  content.SetLabelTextParams({LabelText("a", false), LabelText("b", false)});
  EXPECT_EQ(content.localizedEntry.localizedStringKey, "ID_PAIR");
  EXPECT_EQ(content.Value(), "ID_PAIR") << "without a localization service a key shows itself";
  ASSERT_EQ(content.localizedTextParams.size(), 2u);
  EXPECT_EQ(content.localizedTextParams[1].rawString, "b");
  // The list handed out is a copy: changing it leaves the content alone.
  auto copy = content.labelTextParams();
  copy.clear();
  EXPECT_EQ(content.localizedTextParams.size(), 2u);
}

TEST(OlderLabelTypes, EverySelectorIsListedWithEmptyItemsAndTheSharedDefaults) {
  // Must come first: the lookups by name below find the selector types only once they are
  // registered.
  Orvandel::RegisterFrameworkTypes();
  const Orvandel::TypeInfo* base = Orvandel::TypeRegistry::Find(std::string_view("Orvandel.SelectorAttribute"));
  ASSERT_NE(base, nullptr);
  std::vector<std::string> listed;
  for (const auto* type : Orvandel::Utility::ReflectionUtility::GetInheritingTypes(*base)) listed.push_back(type->FullName());
  for (const char* name :
       {"Orvandel.Config.ConfigValueSelectorAttribute", "Orvandel.Config.ConfigNestedValueSelectorAttribute",
        "Orvandel.Config.ConfigsMultipleValueSelectorAttribute", "Orvandel.Store.CurrencySelectorAttribute",
        "Orvandel.Store.StoreItemSelectorAttribute", "Orvandel.Advertisements.BannerSelectorAttribute",
        "Orvandel.Advertisements.InterstitialSelectorAttribute", "Orvandel.Advertisements.VideoSelectorAttribute",
        "Orvandel.Data.DataContainerSelectorAttribute", "Orvandel.Data.DataContainerUniqueDataIdentifierSelectorAttribute",
        "Orvandel.Data.PropertySelectorAttribute", "Orvandel.StateSelectorAttribute", "Orvandel.SubStateSelectorAttribute",
        "Orvandel.Localization.LanguageSelectorAttribute", "Orvandel.Localization.LocalizedStringIdentifierSelectorAttribute",
        "Orvandel.Localization.LocaleSelectorAttribute", "Orvandel.Assets.AssetsResourceSelectorAttribute",
        "Orvandel.Assets.AssetsResourceVariantSelectorAttribute"}) {
    SCOPED_TRACE(name);
    // Asks only that each named type is among the inheriting ones, so a further selector type does
    // not break the test, while a renamed one or one registered without its base does.
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
    // Creates the selector from its name alone and hands it back as the base type, so the defaults
    // below are read through SelectorAttribute whatever the concrete type.
    const auto selector = Orvandel::Utility::ReflectionUtility::CreateInstance<Orvandel::SelectorAttribute>(name);
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->Elements().empty());
    EXPECT_TRUE(selector->DisplayLabel);
    // The three switches are joined with or, so the check passes only if all of them are off; a
    // failure does not say which one was on.
    EXPECT_FALSE(selector->AllowEmpty || selector->AllowManualInput || selector->SearchCaseSensitive);
    EXPECT_TRUE(selector->AllowSearch);
    EXPECT_EQ(selector->EmptyLabel, "<Empty>");
    EXPECT_EQ(selector->UndefinedItemsWarning, "No items found");
  }
  // Constructed directly, because these members belong to the concrete selector and cannot be
  // reached through the base pointer used in the loop.
  const Orvandel::Assets::AssetsResourceSelectorAttribute resources;
  EXPECT_EQ(resources.Path, "CoreAssets/resources");
  EXPECT_EQ(resources.FieldName, "identifier");
  EXPECT_EQ(Orvandel::Data::DataContainerSelectorAttribute().NoDataLabel,
            "Data service is not installed. Module's parameters have to be saved manually.");
}

}  // namespace
