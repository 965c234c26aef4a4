#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "combat/fight/FightTrace.h"
#include "engine/device/PreferenceStore.h"
#include "engine/image/ImageDecoder.h"
#include "engine/resources/Resources.h"
#include "tests/support/ResourcesOverlay.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::Testing::TempFolder;

struct Child {
  pid_t pid = -1;
  FILE* output = nullptr;  // the child's standard error
};

// `prepare` runs in the child just before the program starts; without
// withDisplay the child sees no display, as on a server.
Child Launch(const std::vector<std::string>& args, const std::string& dataFolder,
             const std::function<void()>& prepare = {}, bool withDisplay = false) {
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
    if (prepare) prepare();
    std::vector<char*> argv;
    std::string exe = QUENTHAL_EXECUTABLE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  child.output = fdopen(pipeFds[0], "r");
  return child;
}

std::string ReadUntil(FILE* in, const std::string& marker) {
  std::string text;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), in)) {
    text += line.data();
    if (text.find(marker) != std::string::npos) break;
  }
  return text;
}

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
    const size_t found = output.find(std::string("\n  ") + service + "\n", at);
    ASSERT_NE(found, std::string::npos) << service << " missing or out of order:\n" << output;
    at = found + 1;
  }
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
}

// Once the core has started the balance data loads: the desktop plug-in
// manager has no remote copy, so the built-in one is applied and cached, and
// the next start applies that cached copy.
TEST(QuenthalProgram, StartUpLoadsTheBalanceDataAndKeepsItsCopy) {
  TempFolder data;
  for (const char* copy : {"built-in", "cached"}) {
    Child child = Launch({"--headless", "--frames", "5"}, data.Path().string());
    std::string output;
    int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    const std::string line = std::string("Quenthal: balance data revision 1 from the ") + copy + " copy\n";
    const size_t found = output.find(line);
    ASSERT_NE(found, std::string::npos) << line << output;
    EXPECT_EQ(output.find("Quenthal: balance data revision", found + 1), std::string::npos) << output;
    EXPECT_LT(output.find("module core started"), found) << output;
  }
}

// The first scene's audio manager starts the menu music at the default
// music level; headless, the recording backend takes the request.
TEST(QuenthalProgram, HeadlessRunStartsTheMenuMusic) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "10"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  const size_t music = output.find("Music 'musicMenu' plays at volume 0.4\n");
  ASSERT_NE(music, std::string::npos) << output;
  EXPECT_EQ(output.find("Music '", music + 1), std::string::npos) << "the music starts once:\n" << output;
  EXPECT_LT(music, output.find("ran 10 frames")) << output;
}

TEST(QuenthalProgram, TerminationSignalsQuitCleanly) {
  for (int signal : {SIGINT, SIGTERM}) {
    TempFolder data;
    Child child = Launch({"--headless"}, data.Path().string());
    std::string output = ReadUntil(child.output, "loaded scene");
    ASSERT_NE(output.find("loaded scene"), std::string::npos) << output;
    kill(child.pid, signal);
    int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << ": " << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("quit cleanly"), std::string::npos) << output;
  }
}

std::string ShippedConfig() {
  std::ifstream in(Engine::Resources::Root() / "Core" / "config.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(QuenthalProgram, AnUnreadableConfigurationEndsTheStartWithCodeOne) {
  const std::string shipped = ShippedConfig();
  ASSERT_GT(shipped.size(), 100u);
  struct Case {
    const char* title;
    std::string document;
  };
  const Case cases[] = {
      {"malformed", R"({"servicesFacade":{"initializeCoreAutomatically":true,"servicesConfig":}})"},
      {"cut inside its top-level object", shipped.substr(0, shipped.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFolder data;
    const std::map<std::string, std::string> files = {{"Core/config.json", c.document}};
    Quenthal::Testing::ResourcesOverlay resources(files);
    Child child = Launch({"--headless", "--frames", "10"}, data.Path().string(),
                         [&] { setenv("QUENTHAL_RESOURCES", resources.Path().c_str(), 1); });
    std::string output;
    const int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    const size_t corrupted = output.find("Corrupted config file. Check config.json.");
    EXPECT_NE(corrupted, std::string::npos) << output;
    EXPECT_EQ(output.rfind("Corrupted config file. Check config.json."), corrupted) << "told once\n" << output;
    EXPECT_NE(output.find("quenthal: the module core could not start"), std::string::npos) << output;
    EXPECT_EQ(output.find("quit cleanly"), std::string::npos) << output;
  }
}

TEST(QuenthalProgram, ALaunchFolderThatIsGoneDoesNotMatter) {
  TempFolder data;
  TempFolder launch;
  Child child = Launch({"--headless", "--frames", "5"}, data.Path().string(), [&] {
    unsetenv("HOME");
    if (chdir(launch.Path().c_str()) != 0 || rmdir(launch.Path().c_str()) != 0) _exit(126);
  });
  std::string output;
  const int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("ran 5 frames"), std::string::npos) << output;
}

TEST(QuenthalProgram, NoFolderForTheSavesEndsWithCodeOne) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as an account the password database does not know";
  Child child = Launch({"--headless", "--frames", "5"}, "", [] {
    for (const char* name : {"QUENTHAL_DATA", "XDG_DATA_HOME", "HOME"}) unsetenv(name);
    // An id no account has: no home on record either.
    if (setgid(54321) != 0 || setuid(54321) != 0) _exit(126);
  });
  std::string output;
  const int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("no folder to keep the game's saves in"), std::string::npos) << output;
}

TEST(QuenthalProgram, BadArgumentsAreRefused) {
  TempFolder data;
  Child child = Launch({"--frames", "ten"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("--frames"), std::string::npos);
}

// A trust store the web requests could not read would fail every fetch
// of the run: the start refuses it and names the file.
TEST(QuenthalProgram, AnUnreadableTrustStoreIsRefusedWithCodeTwo) {
  TempFolder data;
  const std::string missing = (data.Path() / "no-such-ca.pem").string();
  Child child = Launch({"--headless", "--frames", "2", "--ca-file", missing}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("--ca-file '" + missing + "' is no file"), std::string::npos) << output;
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
    Child child = Launch({"--frames", "5", "--screenshot", shot.string()}, data.Path().string(), {}, true);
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
    Child child = Launch({"--headless", "--frames", "3"}, data.Path().string(), {}, true);
    std::string output;
    const int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.find("Window:"), std::string::npos) << output;
    EXPECT_EQ(output.find("Sound:"), std::string::npos) << output;
  }
}

// What the libraries behind the window keep until the exit (D-Bus under SDL,
// the GL driver) is no leak of ours: a windowed run of the sanitizer build
// ends with 0, with no leak report, without any list given to it from outside.
TEST(QuenthalProgram, AWindowedRunOfThirtyFramesEndsWithoutALeakReport) {
  Quenthal::Testing::VirtualDisplay display;
  ASSERT_TRUE(display.Available()) << display.Error();
  TempFolder data;
  Child child = Launch({"--frames", "30"}, data.Path().string(), [] { unsetenv("LSAN_OPTIONS"); }, true);
  std::string output;
  const int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("Window: 1280x720 pixels"), std::string::npos) << output;
  EXPECT_NE(output.find("ran 30 frames, quit cleanly"), std::string::npos) << output;
  EXPECT_EQ(output.find("LeakSanitizer"), std::string::npos) << output;
}

// The window's libraries (SDL and everything it pulls in: X, Wayland, GL,
// sound, D-Bus) load only when a window or the sound device opens. The
// program runs under ptrace and is held at its exit, while everything it
// loaded, from its start or later by dlopen, is still mapped.
std::string MappedAtExit(const std::vector<std::string>& args, const std::string& dataFolder, int& exitStatus,
                         std::string& output) {
  const std::string log = dataFolder + "/output.log";
  Child child = Launch(args, dataFolder, [log] {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    // The leak check at exit stops the process's threads with ptrace, which
    // a traced process cannot.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", ((asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(), 1);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
  });
  std::string maps;
  int status = 0;
  // The first stop is at the start of the new program.
  if (waitpid(child.pid, &status, 0) == child.pid && WIFSTOPPED(status)) {
    ptrace(PTRACE_SETOPTIONS, child.pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    int deliver = 0;
    while (ptrace(PTRACE_CONT, child.pid, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(deliver))) == 0 &&
           waitpid(child.pid, &status, 0) == child.pid && WIFSTOPPED(status)) {
      deliver = 0;
      if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
        std::ifstream in("/proc/" + std::to_string(child.pid) + "/maps");
        maps.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      } else {
        deliver = WSTOPSIG(status);  // the program's own signals still reach it
      }
    }
  }
  exitStatus = status;
  fclose(child.output);
  std::ifstream in(log);
  output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return maps;
}

TEST(QuenthalProgram, HeadlessRunMapsNoWindowSoundOrGraphicsLibrary) {
  TempFolder data;
  int status = 0;
  std::string output;
  const std::string maps = MappedAtExit({"--headless", "--frames", "1"}, data.Path().string(), status, output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  ASSERT_EQ(WEXITSTATUS(status), 0) << output;
  ASSERT_NE(output.find("quit cleanly"), std::string::npos) << output;
  ASSERT_NE(maps.find("/libc.so"), std::string::npos) << maps;
  for (const char* library : {"/libSDL2", "/libGL", "/libEGL", "/libOpenGL", "/libepoxy", "/libgbm", "/libdrm",
                              "/libX", "/libxcb", "/libxkbcommon", "/libwayland", "/libpulse", "/libasound",
                              "/libdbus", "/libsndfile"})
    EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped:\n" << maps;
}

}  // namespace

namespace {

// The whole change from the start-up scene, through its logged steps.
TEST(QuenthalProgram, SceneArgumentChangesToThatSceneThroughTheSceneManager) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "120", "--scene", "Main_Scene"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  size_t at = 0;
  for (const char* step : {"Scene change: from SplashScene to Main_Scene", "Scene change: loading Main_Scene",
                           "Scene change: done in Main_Scene"}) {
    const size_t found = output.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << " missing or out of order:\n" << output;
    at = found;
  }
}

// The hub's start says where the free rewards stand and what the day's six
// deals are, a fresh save starting at the first step of the first cycle.
TEST(QuenthalProgram, TheHubLogsTheFreeRewardsPositionAndTheSixDeals) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "120", "--scene", "Main_Scene"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("free rewards: cycle 0 step 0 day "), std::string::npos) << output;
  const size_t deals = output.find("DirectDealsManager: direct deals; slot 1: ");
  ASSERT_NE(deals, std::string::npos) << output;
  EXPECT_NE(output.find("; slot 6: ", deals), std::string::npos) << output.substr(deals, 400);
}

// Left to itself, the game walks the splash's three waits: a fresh save
// goes into the first tutorial fight (the computer plays the tutorial's
// knight, who wins it) and on to the intro cut-scene; the next start, with
// the first fight stored as done, goes into the hub.
TEST(QuenthalProgram, AFreshSaveFightsTheFirstFightOnceAndThenStartsInTheHub) {
  TempFolder data;
  auto expectInOrder = [](const std::string& output, std::initializer_list<const char*> steps) {
    size_t at = 0;
    for (const char* step : steps) {
      const size_t found = output.find(step, at);
      ASSERT_NE(found, std::string::npos) << step << " missing or out of order:\n"
                                          << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
      at = found;
    }
  };
  std::string first;
  Child firstRun = Launch({"--headless", "--seed", "7", "--frames", "4200"}, data.Path().string());
  int status = Wait(firstRun, &first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << first;
  expectInOrder(first, {"SplashController: the plug-in manager is ready", "SplashController: the cloud save is ready",
                        "SplashController: the game state is set up",
                        "SplashController: the first fight is not finished; starting it",
                        "Scene change: done in FightScene", "Fight over: Graz (WeaponShield) won",
                        "Scene change: done in Cutscene_Intro"});
  EXPECT_EQ(first.find("is not a JSON object"), std::string::npos) << "both fighters have their records";

  std::string second;
  Child secondRun = Launch({"--headless", "--frames", "300"}, data.Path().string());
  status = Wait(secondRun, &second);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << second;
  expectInOrder(second, {"SplashController: the game state is set up", "SplashController: navigating to Main_Scene",
                         "Scene change: done in Main_Scene"});
  EXPECT_EQ(second.find("FightScene"), std::string::npos);
}

// The hub's stands carry the party from the default roster, each hero
// logged with its items, then the team's power.
TEST(QuenthalProgram, TheHubsStandsCarryThePartyAndLogIt) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "300", "--scene", "Main_Scene"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  size_t at = 0;
  for (const char* line : {"Hub hero 1: WeaponShield (save id 0), power ", "Hub hero 2: Archer (save id 1), power ",
                           "Hub hero 3: Mage (save id 2), power ", "Hub team power: "}) {
    const size_t found = output.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " missing or out of order:\n" << output;
    at = found;
  }
  EXPECT_NE(output.find("wears Helmet Common, Armor Common, Weapon Common"), std::string::npos) << output;
  EXPECT_EQ(output.find("Hub team power: 0\n"), std::string::npos) << "the party has power";
}

TEST(QuenthalProgram, AnUnknownSceneArgumentIsRefused) {
  TempFolder data;
  Child child = Launch({"--headless", "--frames", "5", "--scene", "NoSuchScene"}, data.Path().string());
  std::string output;
  int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  EXPECT_NE(output.find("no scene named 'NoSuchScene'"), std::string::npos) << output;
}

// ---- reproducible fights ----

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kGolden = QUENTHAL_GOLDEN_DIR;

// The fight scene for fifteen seconds with the golden script, traced; the trace's
// text, or empty (with a failure) when the run did not end cleanly.
std::string TraceFight(const std::vector<std::string>& seeds) {
  TempFolder data;
  const auto trace = data.Path() / "fight.trace";
  std::vector<std::string> args = {"--headless", "--scene", "FightScene", "--frames", "900", "--trace",
                                   trace.string(), "--script", (kGolden / "exchange.script").string()};
  args.insert(args.end(), seeds.begin(), seeds.end());
  Child child = Launch(args, data.Path().string());
  std::string output;
  const int status = Wait(child, &output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  return ReadFile(trace);
}

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// One seed and one script play the same fight frame by frame; the
// presentation seed changes only what is seen, never the fight; another
// gameplay seed plays another fight.
TEST(QuenthalProgram, ASeedAndAScriptPlayTheSameFightEveryTime) {
  const std::string first = TraceFight({"--seed", "7"});
  ASSERT_EQ(first.rfind(std::string(Quenthal::FightTrace::Header) + "\n0 ", 0), 0u) << first.substr(0, 300);
  // The fight scene runs most of the run's frames.
  EXPECT_GT(LineCount(first), 400u);
  EXPECT_NE(first.find(" | P0 x="), std::string::npos);
  EXPECT_NE(first.find(" | E0 x="), std::string::npos);
  struct Case {
    const char* name;
    std::vector<std::string> seeds;
    bool same;
  };
  const Case cases[] = {
      {"the same seed again", {"--seed", "7"}, true},
      {"another presentation seed", {"--seed", "7", "--presentation-seed", "424242"}, true},
      {"another gameplay seed", {"--seed", "8", "--presentation-seed", std::to_string(~7)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string again = TraceFight(c.seeds);
    if (c.same) {
      ASSERT_EQ(again.size(), first.size());
      EXPECT_TRUE(again == first) << "the runs part at byte " << std::mismatch(first.begin(), first.end(), again.begin()).first - first.begin();
    } else {
      EXPECT_NE(again, first);
    }
  }
}

struct StoryRun {
  std::string trace;
  std::string log;
};

// The sandbox's story fight on auto battle, traced with no frame count: the
// run goes on until the result popup is up.
StoryRun RunStoryFight() {
  TempFolder data;
  const auto trace = data.Path() / "fight.trace";
  Child child = Launch({"--headless", "--scene", "FightScene", "--seed", "7", "--trace", trace.string()},
                       data.Path().string());
  StoryRun run;
  const int status = Wait(child, &run.log);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
  run.trace = ReadFile(trace);
  return run;
}

// The whole story fight, to its result popup, against the known trace
// (tests/game/golden/README.md says how to renew it).
TEST(QuenthalProgram, TheFightTraceMatchesTheGoldenOne) {
  const std::string trace = RunStoryFight().trace;
  ASSERT_FALSE(trace.empty());
  const auto golden = kGolden / "fight-seed7.trace";
  if (const char* update = std::getenv("QUENTHAL_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << trace;
    GTEST_SKIP() << "wrote " << golden;
  }
  const std::string expected = ReadFile(golden);
  ASSERT_FALSE(expected.empty()) << golden << " is missing";
  if (trace == expected) return;
  // The first line that differs, with its frame, is where the fight changed.
  std::istringstream want(expected), got(trace);
  std::string wantLine, gotLine;
  int line = 1;
  while (std::getline(want, wantLine) && std::getline(got, gotLine) && wantLine == gotLine) ++line;
  ADD_FAILURE() << "the trace leaves the golden one at line " << line << ":\n  golden: " << wantLine
                << "\n  now:    " << gotLine;
}

// Two runs of the story fight with one seed are the same fight to the end,
// and the run ends either a few frames after the result popup (its line in
// the trace and the result and rewards in the log) or, when the fight never
// shows a result, on the frame cap with an error line.
TEST(QuenthalProgram, TheStoryFightRunsAlikeToItsEnd) {
  const StoryRun first = RunStoryFight();
  const StoryRun second = RunStoryFight();
  ASSERT_GT(LineCount(first.trace), 600u);
  ASSERT_EQ(second.trace.size(), first.trace.size());
  EXPECT_TRUE(second.trace == first.trace)
      << "the runs part at byte "
      << std::mismatch(first.trace.begin(), first.trace.end(), second.trace.begin()).first - first.trace.begin();
  // The fighters of a story fight: the hero alone against the sandbox
  // level's three generated opponents, each named in the log.
  for (const char* opponent : {"FightScene: opponent 0: ", "FightScene: opponent 1: ", "FightScene: opponent 2: "})
    EXPECT_NE(first.log.find(opponent), std::string::npos) << opponent;
  EXPECT_EQ(first.log.find("FightScene: opponent 3: "), std::string::npos);
  EXPECT_NE(first.trace.find(" | P0 x="), std::string::npos);
  EXPECT_EQ(first.trace.find(" | P1 "), std::string::npos);
  EXPECT_NE(first.trace.find(" | E0 x="), std::string::npos);
  EXPECT_NE(first.trace.find(" started=1 "), std::string::npos) << "the fight started";

  const size_t result = first.trace.find("\n# result won=");
  if (result == std::string::npos) {
    EXPECT_NE(first.log.find("the fight showed no result in 10800 frames; quitting"), std::string::npos);
    return;
  }
  EXPECT_EQ(first.trace.find("\n# result ", result + 1), std::string::npos) << "one result line";
  const std::string resultLine = first.trace.substr(result + 1, first.trace.find('\n', result + 1) - result - 1);
  EXPECT_NE(resultLine.find(" stars="), std::string::npos) << resultLine;
  EXPECT_NE(resultLine.find(" chestTokens="), std::string::npos) << resultLine;
  // The popup is up from that frame on, and the run stops a few frames after
  // its entrance: the banner, the stars and the buttons, about five seconds.
  const std::string after = first.trace.substr(result + 1 + resultLine.size() + 1);
  EXPECT_GE(LineCount(after), 3u) << after.substr(0, 300);
  EXPECT_LE(LineCount(after), 400u) << after.substr(0, 300);
  EXPECT_EQ(after.find(" result=0 "), std::string::npos);
  EXPECT_NE(first.log.find("Fight result: "), std::string::npos);
  // Only a won fight pays.
  const bool won = resultLine.rfind("# result won=1 ", 0) == 0;
  EXPECT_EQ(first.log.find("Fight rewards: ") != std::string::npos, won) << resultLine;
  EXPECT_EQ(first.log.find("showed no result"), std::string::npos);
}

TEST(QuenthalProgram, BadReplayArgumentsAreRefused) {
  TempFolder data;
  const auto badScript = data.Path() / "bad.script";
  std::ofstream(badScript) << "10 tap B\n20 hold D\n";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--seed", "seven"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--presentation-seed", "1x"}, "--presentation-seed needs a whole number"},
      {{"--script", (data.Path() / "none.script").string()}, "--script: cannot read"},
      {{"--script", badScript.string()}, "line 2: 'hold' is not press, release or tap"},
      {{"--trace", (data.Path() / "no" / "such" / "folder.trace").string()}, "--trace: cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"--headless", "--frames", "3"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Child child = Launch(args, data.Path().string());
    std::string output;
    const int status = Wait(child, &output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

// A fight whose content is refused does not start: the headless traced run
// ends within a second of the fight's first frame with status 1, the
// refusal its last error line, and never says it quit cleanly. The broken
// file is in a copy of the resources made of links, so nothing shipped
// changes; a rig is read once per process, so it is broken here, in a
// process of its own.
TEST(QuenthalProgram, ARefusedFightEndsTheHeadlessRunWithCodeOne) {
  std::string record = ReadFile(Engine::Resources::Root() / "DefaultJSON" / "default_json_player_ws.json");
  const size_t hp = record.find("\"HP\": 900");
  ASSERT_NE(hp, std::string::npos) << "the knight's class record has changed";
  record.replace(hp, 9, "\"HP\": \"lots\"");
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    const char* refusal;
  };
  const Case cases[] = {
      {"an empty sandbox", {{"Fight/sandbox.json", ""}}, "sandbox refused"},
      {"a class record with one bad number", {{"DefaultJSON/default_json_player_ws.json", record}},
       "class record refused"},
      {"a refused rig", {{"Rig/Male.json", "{}"}}, "rig refused"},
      {"a refused clip table", {{"Rig/clips/WeaponShield.json", "{}"}}, "clip table refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    Quenthal::Testing::ResourcesOverlay resources(c.files);
    const auto trace = data.Path() / "fight.trace";
    Child child = Launch({"--headless", "--scene", "FightScene", "--seed", "7", "--trace", trace.string()},
                         data.Path().string(), [&] { setenv("QUENTHAL_RESOURCES", resources.Path().c_str(), 1); });
    std::string output;
    const int status = Wait(child, &output);
    const std::string tail = output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    ASSERT_TRUE(WIFEXITED(status)) << tail;
    EXPECT_EQ(WEXITSTATUS(status), 1) << tail;
    std::istringstream lines(ReadFile(trace));
    int64_t frames = 0;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] != '#') ++frames;
    EXPECT_GT(frames, 0) << "the fight scene loaded";
    EXPECT_LE(frames, 60) << "frames of the fight before the run ended";
    std::istringstream log(output);
    std::string lastError;
    for (std::string line; std::getline(log, line);)
      if (line.find("[error]") != std::string::npos) lastError = line;
    EXPECT_NE(lastError.find(std::string("GameManager: the fight cannot start, ") + c.refusal), std::string::npos)
        << lastError << "\n" << tail;
    EXPECT_EQ(output.find("quit cleanly"), std::string::npos) << tail;
  }
  // Untraced, with frames to spare: the run still ends on the refusal.
  TempFolder data;
  const std::map<std::string, std::string> emptySandbox = {{"Fight/sandbox.json", ""}};
  Quenthal::Testing::ResourcesOverlay resources(emptySandbox);
  Child child = Launch({"--headless", "--scene", "FightScene", "--frames", "36000"}, data.Path().string(),
                       [&] { setenv("QUENTHAL_RESOURCES", resources.Path().c_str(), 1); });
  std::string output;
  const int status = Wait(child, &output);
  ASSERT_TRUE(WIFEXITED(status)) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
