#pragma once
// The content of the predefined message dialog window: title, text and one
// text per button, stored with scene content. The older key-and-parameters
// fields are moved into the content texts by MoveOlderFields, which the
// authoring tools run whenever the record is edited.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizedText.h"

namespace Orvandel::UI::PredefinedWindows {

class MessageDialogContent {
 public:
  using TextPtr = std::shared_ptr<Localization::LocalizedText>;

  TextPtr titleContent = std::make_shared<Localization::LocalizedText>();
  TextPtr textContent = std::make_shared<Localization::LocalizedText>();
  std::vector<TextPtr> buttonsContent;
  int32_t buttonToPressWhenHiding = 0;
  // Older forms.
  std::string title;
  std::vector<std::string> titleParams;
  std::string text;
  std::vector<std::string> textParams;
  std::vector<std::string> buttons;
  std::vector<std::vector<std::string>> buttonParams;

  void MoveOlderFields();
  // A non-empty key becomes the content's main key entry and is emptied;
  // non-empty parameters become literal parameter entries and are emptied.
  // A missing content is an argument error.
  static void FillLabelContent(const TextPtr& content, std::string& key, std::vector<std::string>& parameters);
};

}  // namespace Orvandel::UI::PredefinedWindows

namespace Orvandel::UI::DefinedWindows {

class MessageDialogContent : public PredefinedWindows::MessageDialogContent {};

}  // namespace Orvandel::UI::DefinedWindows
