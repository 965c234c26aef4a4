#pragma once
// Runs the game's own program as a player starts it, on a fresh save in a
// temp folder, and reads what it logged: the program tests' tours and runs.

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

struct GameProgramStart {
  std::string executable;         // the game's program
  std::vector<std::string> args;  // after the program's name
  bool window = false;            // headless ("--headless", no display) unless set
  bool tutorialOff = false;       // the fresh save starts with the tutorial switched off
  // Text entries the fresh save's device preferences start with (key, value).
  std::vector<std::pair<std::string, std::string>> deviceTexts{};
  // Whole-number entries it starts with (key, value).
  std::vector<std::pair<std::string, int32_t>> deviceInts{};
  // When set, the save starts as a copy of this folder's files (a save a
  // test built further on), before the entries above are written.
  std::filesystem::path startFrom{};
  // Environment entries the program starts with (name, value): the
  // addresses of loopback servers, say. No value removes an inherited one.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment{};
  // When above 0, the program and every process it started are killed after
  // this many seconds of wall time, and the run says it timed out.
  int timeoutSeconds = 0;
};

struct GameProgramRun {
  int status = -1;     // the exit status; -1 when it did not exit
  std::string output;  // standard error, where the log goes
  bool timedOut = false;
};

GameProgramRun RunGameProgram(const GameProgramStart& start);

// The program started and left running beside the test, for games that must
// run side by side (two that meet through a relay). Its log goes to a file
// the test reads while it runs; when this goes, the program and every
// process it started are killed, unless it ended first. The start's
// timeoutSeconds is not used: WaitExit takes the deadline.
class RunningGameProgram {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RunningGameProgram(const GameProgramStart& start);
  ~RunningGameProgram();
  RunningGameProgram(const RunningGameProgram&) = delete;
  RunningGameProgram& operator=(const RunningGameProgram&) = delete;

  // What it has logged so far.
  std::string Output() const;
  // Whether the log holds the text by the deadline.
  bool WaitForOutput(const std::string& text, Clock::time_point deadline) const;
  // The exit status once it ended by the deadline (-1 when a signal ended
  // it); none while it still runs.
  std::optional<int> WaitExit(Clock::time_point deadline);

 private:
  TempFolder folder_;  // the save under "data", the log beside it
  std::filesystem::path log_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Each line is found in the output after the one before it.
::testing::AssertionResult LinesInOrder(const std::string& output, const std::vector<std::string>& lines);
// How many times the fragment stands in the output.
size_t CountInOutput(const std::string& output, const std::string& fragment);
// Copies a run's screenshot into the folder QUENTHAL_KEEP_SHOTS names, to
// look at after the test; nothing when it names none.
void KeepShotIfAsked(const std::filesystem::path& shot);
// The shipped core configuration's text under a node and key (the program's
// own server settings, for a loopback server it is to meet).
std::string ShippedConfigValue(const std::string& node, const std::string& key);

}  // namespace Quenthal::Testing
