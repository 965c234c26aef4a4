#pragma once
// The authoring tools' link of a configuration section to an online
// spreadsheet, kept with the section: the address, the sheets' names and
// GUIDs by index, and the sheet to use.

#include <string>
#include <vector>

namespace Orvandel::Config {

struct GoogleSheetsCache {
  std::string url;
  std::vector<std::string> sheetsNames;
  std::vector<std::string> sheetsGuids;
  std::string preferredSheet;

  // The GUID at the index of the first name equal to preferredSheet; empty
  // when no name matches or the GUID list is shorter than that index.
  std::string PreferredSheetGuid() const {
    for (size_t i = 0; i < sheetsNames.size(); ++i)
      if (sheetsNames[i] == preferredSheet) return i < sheetsGuids.size() ? sheetsGuids[i] : std::string();
    return {};
  }
};

}  // namespace Orvandel::Config
