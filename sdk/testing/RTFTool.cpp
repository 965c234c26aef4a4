/*
 * Builds the whole document in memory, then writes it in one go. SaveLogToRTF flattens the file
 * name, takes the text from ToRTF and reports failure through its result. ToRTF passes the
 * subject, messages and stack traces through Escape before wrapping them in control words, so a
 * brace or backslash in a log cannot change the document's structure.
 */
#include "sdk/testing/RTFTool.h"

#include <filesystem>
#include <fstream>

#include "engine/text/Utf8.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {

namespace {

// Follows a lone backslash in ToRTF: the pair is RTF's paragraph break, while readers ignore a
// bare newline.
constexpr const char* kLineBreak = "\n";

// RTF's \u takes a signed 16-bit number: one per UTF-16 unit, "?" for
// readers without Unicode.
void AppendUnicode(std::string& out, uint32_t unit) {
  const int value = unit > 32767 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit);
  out += "\\u" + std::to_string(value) + "?";
}

}  // namespace

// A run of characters past ASCII goes in a group of its own: some readers
// (unrtf) take the whole word after a "\uN?" for its fallback text, and the
// group's end stops them there.
std::string RTFTool::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool inRun = false;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = ::Engine::Utf8::Decode(text, pos);
    if (c >= 0x80 && !inRun) out += '{';
    if (c < 0x80 && inRun) out += '}';
    inRun = c >= 0x80;
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
      AppendUnicode(out, c);
    } else {
      const uint32_t v = c - 0x10000;
      AppendUnicode(out, 0xD800 + (v >> 10));
      AppendUnicode(out, 0xDC00 + (v & 0x3FF));
    }
  }
  if (inRun) out += '}';
  return out;
}

std::string RTFTool::ToRTF(const std::vector<ConsoleMessage>& messages, const std::string& subject,
                           const std::string& firstMessage) {
  std::string rtf = rtfHead;
  rtf.reserve(rtf.size() + messages.size() * 96);
  rtf += "\\b " + Escape(subject) + "\\b0 \\" + kLineBreak;
  rtf += "\\b " + Escape(firstMessage) + "\\b0 \\" + kLineBreak;
  for (size_t i = 0; i < messages.size(); ++i) {
    const ConsoleMessage& entry = messages[i];
    const std::string text = Escape(StringUtils::ChangeLinkPrefixes(entry.message));
    const std::string number = "[" + std::to_string(i) + "] ";
    switch (entry.type) {
      case ConsoleLogType::Error:
      case ConsoleLogType::Exception:
        // The colour is not reset after the message, so the stack trace stays red; the next
        // message sets its own.
        rtf += "\\b \\cf3 " + number + text + "\\b0 \\" + kLineBreak;
        rtf += Escape(entry.stackTrace) + "\\" + kLineBreak;
        break;
      case ConsoleLogType::Warning: rtf += "\\b \\cf2 " + number + text + "\\b0 \\" + kLineBreak; break;
      case ConsoleLogType::Assert:
      case ConsoleLogType::Log: rtf += "\\cf0 " + number + text + "\\" + kLineBreak; break;
    }
  }
  rtf += rtfEnd;
  return rtf;
}

std::string RTFTool::FlatFileName(std::string fileName) {
  // A leading slash left in place could make the path join in SaveLogToRTF drop the folder;
  // "a/b.rtf" becomes "a-b.rtf".
  for (char& c : fileName)
    if (c == '/' || c == '\\') c = '-';
  return fileName;
}

bool RTFTool::SaveLogToRTF(const std::string& folderPath, const std::string& fileName,
                           const std::vector<ConsoleMessage>& messages, const std::string& subject,
                           const std::string& firstMessage) {
  const std::string path = (std::filesystem::path(folderPath) / FlatFileName(fileName)).string();
  if (QZLogger::DEBUG()) QZLogger::Info("RTFTool : SaveLogToRTF: '" + path + "'", LogPriority::Low);
  const std::string rtf = ToRTF(messages, subject, firstMessage);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
  // Closing flushes the buffer and can fail too, so the result is judged after it. A missing
  // folder already fails at the open.
  if (file) file.close();
  if (!file) {
    QZLogger::Warning("RTFTool : SaveLogToRTF: '" + path + "' could not be written");
    return false;
  }
  return true;
}

}  // namespace PM
