#pragma once
// Writes captured log messages as a small RTF document that a word
// processor opens: the subject and a first message in bold, then one line
// per message, "[i] text", errors and exceptions bold red with their stack
// trace on the next line, warnings bold orange, the rest plain. Every text
// is escaped ("\", "{" and "}"; characters past ASCII as "\uN?", each run
// of them in a group), and the
// messages hold no live links ("htpt", "wuwu"). Stateless; main thread.

#include <string>
#include <vector>

#include "sdk/testing/ConsoleMessage.h"

namespace PM {

class RTFTool {
 public:
  // The colour table: 1 white, 2 orange for warnings, 3 red for errors.
  static constexpr const char* rtfHead =
      "{\n{\\colortbl;\\red255\\green255\\blue255;\\red255\\green140\\blue0;\\red255\\green0\\blue0;}\n\n";
  static constexpr const char* rtfEnd = "}";

  // Writes the document to the folder under the file name, every "/" and
  // "\" of the name turned into "-", replacing a file of that name. False,
  // with a log line, when it cannot be written.
  static bool SaveLogToRTF(const std::string& folderPath, const std::string& fileName,
                           const std::vector<ConsoleMessage>& messages, const std::string& subject,
                           const std::string& firstMessage);

  // The document's text.
  static std::string ToRTF(const std::vector<ConsoleMessage>& messages, const std::string& subject,
                           const std::string& firstMessage);
  // The text as RTF shows it literally.
  static std::string Escape(const std::string& text);
  // The file name with no folder in it.
  static std::string FlatFileName(std::string fileName);
};

}  // namespace PM
