// The log's RTF export: its fixed frame, the lines by severity, every text
// escaped so that no message, subject or trace breaks the document, the
// file name kept inside its folder, a failed write reported, and a real RTF
// reader (unrtf) reading the text back.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/text/Utf8.h"
#include "sdk/testing/RTFTool.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

// Checks the export at two levels: the exact strings that ToRTF and Escape return, and the files
// that SaveLogToRTF writes into a temporary folder, read back byte for byte with ReadFile. The
// last test takes a longer path: HaveUnrtf decides whether it can run, RunUnrtf turns a saved
// export into text, and ExpectInOrder looks for the messages in it, the second time after
// DecodeReferences. The child process started there gets this process's environment through
// environ.
extern char** environ;

namespace {

using PM::ConsoleLogType;
using PM::ConsoleMessage;
using PM::RTFTool;

// Binary mode keeps line ends as written, which the exact comparisons need. A file that cannot be
// opened reads as "", so a missing export shows up as a mismatch.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The empty entry before the first semicolon is colour 0, the reader's default; white is 1, orange
// 2 and red 3. The \cf numbers in the expected lines index this table, so reordering it would
// recolour the severities.
const std::string kHead =
    "{\n{\\colortbl;\\red255\\green255\\blue255;\\red255\\green140\\blue0;\\red255\\green0\\blue0;}\n\n";

// GoogleTest builds a new fixture for each test, so no test shares its folder object with another.
class RTFToolTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
  Quenthal::Testing::TempFolder folder;
};

TEST_F(RTFToolTest, AnEmptyLogIsTheFrameTheSubjectAndTheFirstMessage) {
  ASSERT_TRUE(RTFTool::SaveLogToRTF(folder.Path().string(), "log.rtf", {}, "Subject", "First"));
  EXPECT_EQ(ReadFile(folder / "log.rtf"), kHead + "\\b Subject\\b0 \\\n\\b First\\b0 \\\n}");
}

// The number in brackets is the message's index from 0, and a trace follows its message on a line
// of its own, without a number. An assert is written like a plain log line, in colour 0. Web
// addresses come out altered: "http" as "htpt" and "www" as "wuwu". A backslash before the newline
// is RTF's line break.
TEST_F(RTFToolTest, EachSeverityHasItsLineAndAnExceptionItsTrace) {
  const std::vector<ConsoleMessage> messages{{"said", "", ConsoleLogType::Log},
                                             {"warned", "", ConsoleLogType::Warning},
                                             {"boom", "at Fight.Update ()", ConsoleLogType::Exception},
                                             {"failed", "at Save ()", ConsoleLogType::Error},
                                             {"asserted", "", ConsoleLogType::Assert},
                                             {"see http://www.example.com", "", ConsoleLogType::Log}};
  EXPECT_EQ(RTFTool::ToRTF(messages, "S", "F"), kHead +
                                                    "\\b S\\b0 \\\n"
                                                    "\\b F\\b0 \\\n"
                                                    "\\cf0 [0] said\\\n"
                                                    "\\b \\cf2 [1] warned\\b0 \\\n"
                                                    "\\b \\cf3 [2] boom\\b0 \\\n"
                                                    "at Fight.Update ()\\\n"
                                                    "\\b \\cf3 [3] failed\\b0 \\\n"
                                                    "at Save ()\\\n"
                                                    "\\cf0 [4] asserted\\\n"
                                                    "\\cf0 [5] see htpt://wuwu.example.com\\\n"
                                                    "}");
}

TEST_F(RTFToolTest, EveryTextIsEscaped) {
  struct Case {
    const char* text;
    const char* written;
  };
  for (const Case& c : {Case{"a{b}c", "a\\{b\\}c"}, Case{"C:\\logs\\", "C:\\\\logs\\\\"},
                        Case{"łódź", "{\\u322?\\u243?}d{\\u378?}"}, Case{"中文", "{\\u20013?\\u25991?}"},
                        Case{"가", "{\\u-21504?}"}, Case{"😀!", "{\\u-10179?\\u-8704?}!"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RTFTool::Escape(c.text), c.written);
  }
  // In the subject, the first message and the traces too.
  const std::string rtf =
      RTFTool::ToRTF({{"x", "at {lambda}\\", ConsoleLogType::Error}}, "Log {1}", "C:\\first");
  EXPECT_NE(rtf.find("\\b Log \\{1\\}\\b0 \\\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\b C:\\\\first\\b0 \\\n"), std::string::npos);
  // Three backslashes end this line: two are the trace's own one escaped, the third is the line
  // break.
  EXPECT_NE(rtf.find("\nat \\{lambda\\}\\\\\\\n"), std::string::npos);
}

TEST_F(RTFToolTest, TheFileNameStaysInsideItsFolderAndAFailedWriteIsReported) {
  struct Case {
    const char* name;
    const char* written;
  };
  // Both kinds of slash become "-" while dots stay, so "../../out.rtf" turns into the plain name
  // "..-..-out.rtf".
  for (const Case& c : {Case{"logs/today.rtf", "logs-today.rtf"}, Case{"..\\up.rtf", "..-up.rtf"},
                        Case{"../../out.rtf", "..-..-out.rtf"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RTFTool::SaveLogToRTF(folder.Path().string(), c.name, {}, "S", "F"));
    EXPECT_TRUE(std::filesystem::exists(folder / c.written));
  }
  // Three names must give exactly three entries; a "logs" subfolder would count too. This has to
  // run before old.rtf is added below.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3) << "nothing outside";

  // The unnamed stream closes at the end of the statement, so the old text is on disk before the
  // export starts.
  std::ofstream(folder / "old.rtf") << "an older and much longer file than the new one";
  ASSERT_TRUE(RTFTool::SaveLogToRTF(folder.Path().string(), "old.rtf", {}, "S", "F"));
  EXPECT_EQ(ReadFile(folder / "old.rtf"), kHead + "\\b S\\b0 \\\n\\b F\\b0 \\\n}") << "replaced whole";

  PM::QZLogger::EnableDebug();
  Quenthal::Testing::LogCapture log;
  // The folder does not exist, so the file cannot be opened. The capture must already be in place
  // to catch the message, which names the full path.
  EXPECT_FALSE(RTFTool::SaveLogToRTF((folder / "missing").string(), "log.rtf", {}, "S", "F"));
  EXPECT_TRUE(log.Contains("RTFTool : SaveLogToRTF: '" + (folder / "missing" / "log.rtf").string() +
                           "' could not be written"));
}

// unrtf's output for the file with these arguments before it; "" when it
// cannot be run.
std::string RunUnrtf(std::vector<std::string> arguments, const std::filesystem::path& rtf,
                     const std::filesystem::path& output) {
  // The program is started directly, without a shell, so paths need no quoting. Its standard
  // output goes to the output file and its error text is dropped.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  arguments.insert(arguments.begin(), "unrtf");
  arguments.push_back(rtf.string());
  std::vector<char*> argv;
  // The pointers refer to the strings' own buffers, so they are collected only after the last
  // insertion into the vector, which could move the strings. The list must end in a null pointer.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, "unrtf", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without a started child there is no process to wait for. Below, a child ended by a signal or
  // with a non-zero code also gives "".
  if (started != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return ReadFile(output);
}

bool HaveUnrtf() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  // Searches the same PATH folders that posix_spawnp will use, skipping empty entries; an unset
  // PATH means not found.
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && access((std::filesystem::path(folder) / "unrtf").c_str(), X_OK) == 0) return true;
  return false;
}

// "&#N;" references turned back into UTF-8.
std::string DecodeReferences(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = text.find(';', i);
    if (text.compare(i, 2, "&#") == 0 && end != std::string::npos) {
      // For "&#322;" the end lies five past i, so three digits are taken and "ł" is appended.
      // Moving i to the semicolon lets the loop's increment step past it. An "&" without "#" is
      // copied as it is.
      Engine::Utf8::Append(out, static_cast<char32_t>(std::stoul(text.substr(i + 2, end - i - 2))));
      i = end;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Each search starts after the previous match, so a line found too early does not count. A failed
// ASSERT leaves only this helper; the calling test goes on.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& expected : lines) {
    SCOPED_TRACE(expected);
    const size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << text;
    at = found + expected.size();
  }
}

TEST_F(RTFToolTest, AnRtfReaderReadsPolishAndChineseBackInOrder) {
  if (!HaveUnrtf()) GTEST_SKIP() << "unrtf is not installed (scripts/setup installs it)";
  // The full-width comma U+FF0C is above 32767 and is exported as -244, so reading it back also
  // covers negative numbers.
  const std::vector<ConsoleMessage> messages{{"Zażółć gęślą jaźń", "", ConsoleLogType::Log},
                                             {"你好，世界", "", ConsoleLogType::Warning},
                                             {"Błąd {zapisu} w C:\\gra", "w Zapis()", ConsoleLogType::Exception},
                                             {"日志结束", "", ConsoleLogType::Log}};
  ASSERT_TRUE(RTFTool::SaveLogToRTF(folder.Path().string(), "log.rtf", messages, "Dziennik {test}", "Pierwsza"));

  // Plain text is ASCII there: each character past it reads as one "?".
  const std::string text = RunUnrtf({"--text"}, folder / "log.rtf", folder / "log.txt");
  ASSERT_FALSE(text.empty()) << "unrtf could not read the export";
  // The question marks are counted: "Zażółć" keeps "Za" and gives four, and the five Chinese
  // characters, comma included, give five.
  ExpectInOrder(text, {"Dziennik {test}", "Pierwsza", "[0] Za???? g??l? ja??", "[1] ?????",
                       "[2] B??d {zapisu} w C:\\gra", "w Zapis()", "[3] ????"});

  // Its text output told to write those characters by number reads every one back.
  const std::filesystem::path shipped = "/usr/share/unrtf/text.conf";
  // The plain-text checks above have already run by now; only the check by number is skipped.
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no text.conf of unrtf's to extend";
  std::filesystem::create_directory(folder / "conf");
  // A copy is extended, so the installed configuration stays untouched; -P points unrtf to the
  // copy's folder.
  std::filesystem::copy_file(shipped, folder / "conf" / "text.conf");
  std::ofstream(folder / "conf" / "text.conf", std::ios::app) << "unisymbol_print\n\t&#%;\n";
  const std::string numbered =
      RunUnrtf({"-P", (folder / "conf").string(), "--text"}, folder / "log.rtf", folder / "numbered.txt");
  // An empty result needs no check of its own, as the first search would fail on it.
  ExpectInOrder(DecodeReferences(numbered), {"Dziennik {test}", "Pierwsza", "[0] Zażółć gęślą jaźń", "[1] 你好，世界",
                                             "[2] Błąd {zapisu} w C:\\gra", "w Zapis()", "[3] 日志结束"});
}

}  // namespace
