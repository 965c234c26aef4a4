/*
 * Moves the older key-and-parameters fields of a dialog into its localized texts. MoveOlderFields
 * hands each pair to FillLabelContent, which empties what it has moved, so a second run finds
 * nothing left to do.
 */
#include "core/ui/MessageDialogContent.h"

#include "core/utility/SystemExceptions.h"

namespace Orvandel::UI::PredefinedWindows {

void MessageDialogContent::FillLabelContent(const TextPtr& content, std::string& key,
                                            std::vector<std::string>& parameters) {
  if (!content) throw ArgumentNullException("content");
  // Must be read before the moves, because both sources are empty after them.
  const bool changes = !key.empty() || !parameters.empty();
  if (!key.empty()) {
    content->localizedEntry = Localization::LocalizedEntry(key);
    key.clear();
  }
  if (!parameters.empty()) {
    std::vector<Localization::LocalizedEntry> entries;
    entries.reserve(parameters.size());
    for (const auto& parameter : parameters) entries.emplace_back(parameter, false);
    content->localizedTextParams = std::move(entries);
    parameters.clear();
  }
  if (changes) content->MarkDirty();
}

void MessageDialogContent::MoveOlderFields() {
  FillLabelContent(titleContent, title, titleParams);
  FillLabelContent(textContent, text, textParams);
  // Without older buttons the existing button texts stay; otherwise they are all replaced.
  if (buttons.empty()) return;
  buttonsContent.clear();
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttonsContent.push_back(std::make_shared<Localization::LocalizedText>());
    std::vector<std::string> none;
    // Buttons beyond the end of buttonParams get no parameters.
    FillLabelContent(buttonsContent[i], buttons[i], i < buttonParams.size() ? buttonParams[i] : none);
  }
  buttons.clear();
  buttonParams.clear();
}

}  // namespace Orvandel::UI::PredefinedWindows
