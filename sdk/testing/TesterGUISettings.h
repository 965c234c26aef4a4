#pragma once
// The tester tools' built-in settings, resources/PluginManager/
// tester_gui.json (its README says what each key means). Read when asked;
// a missing file or key reads as the empty text. Main thread.

#include <string>

namespace PM {

class TesterGUISettings {
 public:
  static constexpr const char* SettingsResource = "PluginManager/tester_gui.json";

  // The text of the key; "" when the file, the key or a text there is missing.
  static std::string Text(const char* key);
  // Where the log console mails the log: "" leaves the choice to the player.
  static std::string LogRecipient() { return Text("logRecipient"); }
};

}  // namespace PM
