/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its
 * standard error and the files it leaves. Launch starts the child with a data folder and a pipe,
 * ReadUntil follows the log up to a marker, and Wait drains what is left and collects the status.
 * A launched child has to be given to Wait once, which closes the stream and reaps the process.
 * The tests use temporary data folders, so a run does not touch the player's save.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/device/PreferenceStore.h"
#include "engine/image/ImageDecoder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::Testing::TempFolder;

struct Child {
  pid_t pid = -1;
  FILE* output = nullptr;  // the child's standard error
};

// Without withDisplay the child sees no display, as on a server.
Child Launch(const std::vector<std::string>& args, const std::string& dataFolder, bool withDisplay = false) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    setenv("QUENTHAL_DATA", dataFolder.c_str(), 1);
    if (!withDisplay) unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // argv holds bare pointers into exe and copy, so both strings' owners must live until execv;
    // the null pointer at the end is how execv finds the end of the list.
    std::vector<char*> argv;
    std::string exe = QUENTHAL_EXECUTABLE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, and 127 reaches the parent as the exit status.
    _exit(127);
  }
  // The parent must give up its own writing end, or the pipe would stay open after the child's
  // death and reading would not come to an end.
  close(pipeFds[1]);
  child.output = fdopen(pipeFds[0], "r");
  return child;
}

// Blocks until the marker or the end of the stream, so a caller has to check which of the two it
// got. fgets hands over at most 511 characters at a time; the search runs over the gathered text,
// so a marker cut in two by that limit is still found.
std::string ReadUntil(FILE* in, const std::string& marker) {
  std::string text;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), in)) {
    text += line.data();
    if (text.find(marker) != std::string::npos) break;
  }
  return text;
}

// Returns the raw status of waitpid, to be asked with WIFEXITED before WEXITSTATUS. The output is
// read to its end first: a child blocked on a full pipe could not exit. The tail is appended to
// rest, which keeps what a caller has already read.
int Wait(Child& child, std::string* rest = nullptr) {
  std::string tail = ReadUntil(child.output, "\x01never");
  if (rest) *rest += tail;
  fclose(child.output);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return status;
}

TEST(QuenthalProgram, HeadlessFixedFrameRunExitsCleanly) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "10"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("ran 10 frames"), std::string::npos) << output;
  // Every service of the start order, in that order (others may stand
  // between them).
  const size_t listed = output.find("module core started; services in start order:\n");
  ASSERT_NE(listed, std::string::npos) << output;
  size_t at = listed;
  for (const char* service : {"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",
                              "Orvandel.Engine.EngineHostService",
                              "QZSDK.NativeStore.Android.GooglePlayStoreService",
                              "PM.CoreModule.PluginsService",
                              "Orvandel.GameHost.GameHostClient",
                              "QZSDK.NativeStore.AndroidPurchaseReporting",
                              "Orvandel.Data.DataService",
                              "Orvandel.ActivityService",
                              "Orvandel.Localization.LocalizationService",
                              "Orvandel.Input.InputService",
                              "TarvoskCloud.Chat.ChatModule",
                              "TarvoskCloud.Friends.FriendsModule",
                              "TarvoskCloud.Mailbox.MailboxModule",
                              "TarvoskCloud.Matchmaking.MatchmakingModule",
                              "TarvoskCloud.Proxy.ProxyModule",
                              "Orvandel.Privacy.ConsentService",
                              "Orvandel.DataPoints.DataPointService"}) {
    // The name must fill its line, so a longer name that begins alike does not match. A match
    // starts at the newline before the name, and the next search starts one past it, so the
    // newline that closes one service can open the next.
    const size_t found = output.find(std::string("\n  ") + service + "\n", at);
    ASSERT_NE(found, std::string::npos) << service << " missing or out of order:\n" << output;
    at = found + 1;
  }
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
}

TEST(QuenthalProgram, TerminationSignalsQuitCleanly) {
  for (int signal : {SIGINT, SIGTERM}) {
    TempFolder data;
    Child child = Launch({"--headless"}, data.Path().string());
    std::string output = ReadUntil(child.output, "loaded scene");
    ASSERT_NE(output.find("loaded scene"), std::string::npos) << output;
    // Sent once the scene is reported loaded. A child killed by the signal itself would fail
    // WIFEXITED below, so passing means the program took the signal and exited by its own path.
    kill(child.pid, signal);
    int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << ": " << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("quit cleanly"), std::string::npos) << output;
  }
}

TEST(QuenthalProgram, BadArgumentsAreRefused) {
  TempFolder data;
  Child child = Launch({"--frames", "ten"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status));
  // Status 2 tells a refused command line from 127, which Launch's child gives when the program
  // cannot be executed.
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("--frames"), std::string::npos);
}

TEST(QuenthalProgram, ScreenshotWithoutAWindowExitsWithCodeTwo) {
  TempFolder data;
  const auto shot = data.Path() / "shot.png";
  Child child = Launch({"--headless", "--frames", "3", "--screenshot", shot.string()}, data.Path().string());
  std::string output;
  const int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  EXPECT_NE(output.find("--screenshot needs the window"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(QuenthalProgram, WindowRunWritesTheScreenshotAndHeadlessOpensNoWindow) {
  Quenthal::Testing::VirtualDisplay display;
  ASSERT_TRUE(display.Available()) << display.Error();
  TempFolder data;
  const auto shot = data.Path() / "shot.png";
  {
    Child child = Launch({"--frames", "5", "--screenshot", shot.string()}, data.Path().string(), true);
    std::string output;
    const int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("Window: 1280x720 pixels"), std::string::npos) << output;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(Engine::ImageDecoder::Decode(bytes, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
  }
  {
    // The display is offered to this run as well, so the missing window line comes from --headless
    // and not from the lack of a display.
    Child child = Launch({"--headless", "--frames", "3"}, data.Path().string(), true);
    std::string output;
    const int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.find("Window:"), std::string::npos) << output;
    EXPECT_EQ(output.find("Sound:"), std::string::npos) << output;
  }
}

}  // namespace
