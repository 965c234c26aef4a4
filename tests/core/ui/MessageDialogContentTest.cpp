/*
 * Checks how a dialog's older title, text and button fields move into its localized content texts.
 * The move empties the older fields, which lets a second call leave the texts alone, and the
 * content texts must exist beforehand or it throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/MessageDialogContent.h"
#include "core/utility/SystemExceptions.h"

namespace {

using Orvandel::UI::PredefinedWindows::MessageDialogContent;

// Marks locale keys with a prefix, so a parameter wrongly stored as a key would show as "key:3"
// and not pass for the raw string "3".
std::vector<std::string> Literals(const Orvandel::Localization::LocalizedText& text) {
  std::vector<std::string> out;
  for (const auto& entry : text.localizedTextParams)
    out.push_back(entry.IsLocaleKey() ? "key:" + entry.localizedStringKey : entry.rawString);
  return out;
}

TEST(MessageDialogContent, OlderFieldsMoveIntoTheContentTextsOnce) {
  MessageDialogContent content;
  content.title = "T";
  content.text = "ID_BODY";
  content.textParams = {"3", "gems"};
  content.buttons = {"ID_YES", "ID_NO"};
  // One array for two buttons: parameters are matched to buttons by index.
  content.buttonParams = {{"now"}};
  content.MoveOlderFields();

  // The older title is taken as a key whatever it looks like, whereas the older parameters become
  // raw strings.
  EXPECT_TRUE(content.titleContent->localizedEntry.IsLocaleKey());
  EXPECT_EQ(content.titleContent->localizedEntry.localizedStringKey, "T");
  EXPECT_TRUE(content.titleContent->localizedTextParams.empty());
  EXPECT_EQ(content.textContent->localizedEntry.localizedStringKey, "ID_BODY");
  EXPECT_EQ(Literals(*content.textContent), (std::vector<std::string>{"3", "gems"}));
  ASSERT_EQ(content.buttonsContent.size(), 2u);
  EXPECT_EQ(content.buttonsContent[0]->localizedEntry.localizedStringKey, "ID_YES");
  EXPECT_EQ(Literals(*content.buttonsContent[0]), std::vector<std::string>{"now"});
  EXPECT_EQ(content.buttonsContent[1]->localizedEntry.localizedStringKey, "ID_NO");
  EXPECT_TRUE(content.buttonsContent[1]->localizedTextParams.empty()) << "no parameter array for the second button";
  EXPECT_TRUE(content.title.empty() && content.text.empty() && content.textParams.empty());
  EXPECT_TRUE(content.buttons.empty() && content.buttonParams.empty());

  // A second move finds nothing to move and keeps the texts.
  const auto buttons = content.buttonsContent;
  content.MoveOlderFields();
  EXPECT_EQ(content.titleContent->localizedEntry.localizedStringKey, "T");
  EXPECT_EQ(content.buttonsContent, buttons);
}

TEST(MessageDialogContent, AMissingContentTextIsAnArgumentError) {
  MessageDialogContent content;
  content.titleContent.reset();
  content.title = "T";
  try {
    content.MoveOlderFields();
    // Reached only when nothing was thrown. The try block is written out because the exception's
    // parameter name is checked too.
    ADD_FAILURE() << "no error";
  } catch (const Orvandel::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "content");
  }
}

}  // namespace
