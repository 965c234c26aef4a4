#pragma once
// The older names of the localized text types, kept so that content written
// against them still builds: LabelText is a LocalizedEntry (a new one is a key
// entry) and LabelContent a LocalizedText with the older accessors of its
// main entry and parameters. Entries are held by value, so every entry reads
// back as a LabelText.

#include <vector>

#include "core/localization/LocalizedEntry.h"
#include "core/localization/LocalizedText.h"

namespace Orvandel::UI {

class LabelText : public Localization::LocalizedEntry {
 public:
  using LocalizedEntry::LocalizedEntry;
  LabelText() = default;
  explicit LabelText(const LocalizedEntry& entry) : LocalizedEntry(entry) {}
};

class LabelContent : public Localization::LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  LabelText labelText() const { return LabelText(localizedEntry); }
  void SetLabelText(const LabelText& entry) { localizedEntry = entry; }

  // A new list of the parameter entries.
  std::vector<LabelText> labelTextParams() const {
    return std::vector<LabelText>(localizedTextParams.begin(), localizedTextParams.end());
  }
  void SetLabelTextParams(const std::vector<LabelText>& entries) {
    localizedTextParams.assign(entries.begin(), entries.end());
  }
};

}  // namespace Orvandel::UI
