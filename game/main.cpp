// quenthal: boots the engine and the game and runs the frame loop.
//
//   quenthal [--headless] [--frames N] [--screenshot FILE.png] [--scene NAME]
//            [--seed N] [--presentation-seed N] [--trace FILE] [--script FILE]
//            [--fight quick-bot|skills-1|skills-2|skills-3] [--ui-script FILE]
//            [--league-end] [--rewarded-videos] [--relay host:port]
//            [--live-match ROOM] [--scripted-player LEVEL]
//            [--remote-parameter KEY=VALUE]... [--local-parameter KEY=VALUE]...
//            [--ca-file FILE]
//   quenthal --relay-server PORT
//
// With a display it opens the game's window; without one, or with
// --headless, it runs the same loop with nothing drawn. Without --frames it
// runs until it is told to quit; closing the window, SIGINT and SIGTERM quit
// cleanly (quit callbacks run and the preference store is committed).
// --screenshot writes the window's pixels after the last frame. --scene
// changes from the start-up scene to the named one, the way the game does.
// --seed seeds the gameplay random stream (and the presentation stream with
// a seed made from it, unless --presentation-seed names one) and, headless,
// runs on frames of exactly 1/60 s as fast as they go, so one seed and one
// script play the same run. --trace writes the fight's trace to FILE, and
// --script presses the keys of FILE on the fight's frames (format:
// game/FightReplay.h). --ui-script taps the screens as FILE says, on the
// run's frames (format: game/UIScript.h); a step whose object never comes,
// or steps left when the run ends, end it with status 1. A run with
// --trace, --script or --ui-script plays on a scratch
// copy of the save (the data folder: QUENTHAL_DATA, else the user's data
// folder; plain files and folders only, no links) made in the temp
// directory and removed when the run ends: it never changes the player's
// save, so the same seed plays the same run, result and rewards included,
// every time, from whichever save. With --trace and no --frames the run
// goes on until the fight's result popup is up, quits a few frames later,
// and gives up with an error line after three minutes of frames. --fight
// quick-bot fights the sandbox's hero against a generated quick-match bot,
// the computer playing both sides, and without --frames ends as a traced
// run does. --fight skills-1 is the sandbox's fight against an archer, a mage
// and a shinobi (resources/Fight/skills-1.json), and ends the same way;
// --fight skills-2 against a spearman, a reaper, an assassin and a paladin
// (resources/Fight/skills-2.json), --fight skills-3 against the bosses'
// hook, thrown-item, swarm, falling, gas and stunning skills
// (resources/Fight/skills-3.json). --fight colosseum starts this week's
// colosseum run on a scratch copy of the save, whose perk choices wait
// for a tap (--ui-script), so it ends with --frames only; only a developer
// build (the test build) carries it out. A fight whose content is refused does
// not start: the game says so and goes back to the hub, and a headless or
// traced run quits with status 1, the refusal its last error line. A
// headless run, or one that takes a screenshot, taps through the first
// fight's tutorial screens by itself, one second after each asks for a tap
// (game/TutorialOverlayAutoTap.h). --league-end ends the league period at
// start as the debug menu's button does (the PvP button then leads to the
// ended league's standings); it resets the day's PvP fights and grants a
// league reward, so only a developer build carries it out.
// --remote-parameter KEY=VALUE (repeatable) has the desktop backend answer
// that remote parameter for the run, as a server's tuning would: the pairs
// are the plug-in manager's first remote document. --local-parameter
// KEY=VALUE (repeatable) sets a text of its local document alike, and
// --ca-file FILE is the trust store of every web request of the module core
// and the plug-in manager. Only a developer build carries these three out; a
// release build ignores them with a log line. A --ca-file that cannot be
// read is refused (code 2): every fetch would fail with it.
// --rewarded-videos makes every rewarded video available, and each one shown
// counts as watched to the end at once (the desktop has no video ads of its
// own). --relay-server PORT runs only the real-time relay on 127.0.0.1 (0: a
// free port, which its log line names) until interrupted; --relay host:port
// (or QUENTHAL_REALTIME_RELAY) connects the game's real-time layer there, and
// a seeded headless run then paces its frames to the wall clock
// (game/RealtimeRelay.h). --live-match ROOM, once the hub's first arrival
// has ended, searches a live opponent in that room as a cloud match would
// (game/LiveMatch.h); without --frames the run quits a few frames after the
// fight's result. QUENTHAL_REMOTE_PARAMETERS ("key=value;key=value")
// answers those remote tuning keys, which the desktop has none of.
// --scripted-player LEVEL plays the save on as a player would, tapping
// what each screen offers, until story level LEVEL is passed
// (tests/support/ScriptedPlayer.h); it plays on the save itself, not a
// scratch copy, so a run killed midway goes on from where it was, and ends
// with status 1 when the player got stuck or found a fault. Only the test
// build and the soak's build carry it.

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "core/Core.h"
#include "game/Boot.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/LiveMatch.h"
#include "game/QuickBotFight.h"
#include "game/RealtimeRelay.h"
#include "game/TutorialOverlayAutoTap.h"
#include "game/ScratchSave.h"
#include "game/UIScript.h"
#ifdef QUENTHAL_SCRIPTED_PLAYER
#include "tests/support/ScriptedPlayer.h"
#endif
#ifdef QUENTHAL_CLOUD_CONSOLE
#include "net/cloud/console/CloudConsoleScene.h"
#endif
#include "game/content/FightSceneContent.h"
#include "state/SharedManager.h"
#include "game/content/SplashContent.h"
#include "screens/tutorial/TutorialManager.h"
#include "tools/debug/VARNDebugManager.h"

namespace {
Engine::Runtime* gRuntime = nullptr;

void OnQuitSignal(int) {
  // Quit() only stores an atomic flag, which is safe in a signal handler.
  if (gRuntime) gRuntime->Quit();
}

struct Arguments {
  bool headless = false;
  long long frames = -1;
  std::string screenshot;
  std::string scene;
  std::optional<int32_t> seed;
  std::optional<int32_t> presentationSeed;
  std::string trace;
  std::string fight;
  std::string script;
  std::string uiScript;
  bool leagueEnd = false;
  std::vector<std::pair<std::string, std::string>> remoteParameters;
  std::vector<std::pair<std::string, std::string>> localParameters;
  std::string caFile;
  bool rewardedVideos = false;
  std::optional<uint16_t> relayServer;
  std::string relay;
  std::string liveMatch;
  std::optional<int32_t> scriptedPlayer;  // the story level it plays to
};

bool ParseSeed(const char* text, const char* option, std::optional<int32_t>& seed) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  if (!end || end == text || *end || errno || value < INT32_MIN || value > INT32_MAX) {
    std::cerr << "quenthal: " << option << " needs a whole number that fits 32 bits\n";
    return false;
  }
  seed = static_cast<int32_t>(value);
  return true;
}

bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      args.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      args.frames = std::strtoll(argv[++i], &end, 10);
      if (!end || *end || args.frames < 0) {
        std::cerr << "quenthal: --frames needs a non-negative whole number\n";
        return false;
      }
    } else if (a == "--screenshot" && i + 1 < argc) {
      args.screenshot = argv[++i];
    } else if (a == "--scene" && i + 1 < argc) {
      args.scene = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      if (!ParseSeed(argv[++i], "--seed", args.seed)) return false;
    } else if (a == "--presentation-seed" && i + 1 < argc) {
      if (!ParseSeed(argv[++i], "--presentation-seed", args.presentationSeed)) return false;
    } else if (a == "--trace" && i + 1 < argc) {
      args.trace = argv[++i];
    } else if (a == "--script" && i + 1 < argc) {
      args.script = argv[++i];
    } else if (a == "--ui-script" && i + 1 < argc) {
      args.uiScript = argv[++i];
    } else if (a == "--league-end") {
      args.leagueEnd = true;
    } else if ((a == "--remote-parameter" || a == "--local-parameter") && i + 1 < argc) {
      const std::string pair = argv[++i];
      const size_t mark = pair.find('=');
      if (mark == std::string::npos || mark == 0) {
        std::cerr << "quenthal: " << a << " needs KEY=VALUE\n";
        return false;
      }
      (a == "--remote-parameter" ? args.remoteParameters : args.localParameters)
          .emplace_back(pair.substr(0, mark), pair.substr(mark + 1));
    } else if (a == "--ca-file" && i + 1 < argc) {
      args.caFile = argv[++i];
      if (args.caFile.empty()) {
        std::cerr << "quenthal: --ca-file needs a file\n";
        return false;
      }
    } else if (a == "--rewarded-videos") {
      args.rewardedVideos = true;
    } else if (a == "--relay-server" && i + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      const long port = std::strtol(argv[++i], &end, 10);
      if (!end || *end || errno || port < 0 || port > 65535) {
        std::cerr << "quenthal: --relay-server needs a port from 0 to 65535\n";
        return false;
      }
      args.relayServer = static_cast<uint16_t>(port);
    } else if (a == "--relay" && i + 1 < argc) {
      args.relay = argv[++i];
    } else if (a == "--live-match" && i + 1 < argc) {
      args.liveMatch = argv[++i];
      if (args.liveMatch.empty()) {
        std::cerr << "quenthal: --live-match needs a room name\n";
        return false;
      }
    } else if (a == "--scripted-player" && i + 1 < argc) {
      if (!ParseSeed(argv[++i], "--scripted-player", args.scriptedPlayer)) return false;
      if (*args.scriptedPlayer < 1) {
        std::cerr << "quenthal: --scripted-player needs a story level of 1 or more\n";
        return false;
      }
    } else if (a == "--fight" && i + 1 < argc) {
      args.fight = argv[++i];
      if (args.fight != "quick-bot" && args.fight != "skills-1" && args.fight != "skills-2" &&
          args.fight != "skills-3" && args.fight != "colosseum") {
        std::cerr << "quenthal: --fight knows only quick-bot, skills-1, skills-2, skills-3 and colosseum\n";
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: quenthal [--headless] [--frames N] [--screenshot FILE.png] [--scene NAME]\n"
                   "                [--seed N] [--presentation-seed N] [--trace FILE] [--script FILE]\n"
                   "                [--fight quick-bot|skills-1|skills-2|skills-3|colosseum] [--ui-script FILE]\n"
                   "                [--league-end] [--rewarded-videos] [--relay host:port]\n"
                   "                [--live-match ROOM] [--scripted-player LEVEL]\n"
                   "                [--remote-parameter KEY=VALUE]... [--local-parameter KEY=VALUE]...\n"
                   "                [--ca-file FILE]\n"
                   "       quenthal --relay-server PORT\n"
                   "--ui-script FILE taps the screens, one step a line: '<frame> click|press <path>',\n"
                   "'<frame> release', '<frame> key <key>' or '<frame> quit', where <frame> is a run frame\n"
                   "(0 first) or +N after the previous step, and <path> an object's path from its root.\n"
                   "A run with --trace, --script or --ui-script plays on a scratch copy of the save\n"
                   "(QUENTHAL_DATA or the user's data folder), removed when the run ends: it never changes\n"
                   "the player's save, so the same seed plays the same run, result and rewards included,\n"
                   "every time.\n"
                   "--rewarded-videos: every rewarded video is there to watch and counts as watched at once.\n"
                   "--relay-server PORT runs only the real-time relay on 127.0.0.1 (0: a free port);\n"
                   "--relay host:port (or QUENTHAL_REALTIME_RELAY) connects the real-time layer to one.\n"
                   "--live-match ROOM: from the hub, searches a live opponent in that room (a bot after\n"
                   "about 9 s alone) and quits after the fight's result unless --frames is given.\n"
                   "QUENTHAL_REMOTE_PARAMETERS='key=value;...' answers those remote tuning keys.\n"
                   "--scripted-player LEVEL: plays the save on, tapping as a player would, until story level\n"
                   "LEVEL is passed (test builds only).\n";
      std::exit(0);
    } else {
      std::cerr << "quenthal: unknown argument '" << a << "'\n";
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) return 2;
  if (args.relayServer) return Quenthal::RunRelayServer(*args.relayServer);
  std::optional<std::string> relay;
  if (!Quenthal::ChooseRelayAddress(args.relay, relay)) {
    std::cerr << "quenthal: --relay (or QUENTHAL_REALTIME_RELAY) needs host:port\n";
    return 2;
  }

#ifdef QUENTHAL_SCRIPTED_PLAYER
  constexpr bool carriesScriptedPlayer = true;
#else
  constexpr bool carriesScriptedPlayer = false;
#endif
  if (args.scriptedPlayer && (!carriesScriptedPlayer || !Engine::Application::IsDeveloperBuild())) {
    std::cerr << "quenthal: --scripted-player is refused: only the test build carries it out\n";
    return 2;
  }
  // A colosseum run from the command line passes by the colosseum screen's
  // entry check: a developer's tour, not a way onto the week's board.
  if (args.fight == "colosseum" && !Engine::Application::IsDeveloperBuild()) {
    std::cerr << "quenthal: --fight colosseum is refused: only the test build carries it out\n";
    return 2;
  }
  Quenthal::BootOptions boot;
  boot.rewardedVideos = args.rewardedVideos;
  boot.remoteParameters = args.remoteParameters;
  boot.localParameters = args.localParameters;
  boot.caFile = args.caFile;
  Quenthal::KeepDeveloperSwitches(boot);
  if (!boot.caFile.empty()) {
    if (const std::string problem = Quenthal::TrustStoreProblem(boot.caFile); !problem.empty()) {
      std::cerr << "quenthal: --ca-file " << problem << "\n";
      return 2;
    }
  }
  if (args.scriptedPlayer && (!args.uiScript.empty() || !args.script.empty() || !args.trace.empty())) {
    std::cerr << "quenthal: --scripted-player plays alone: not with --ui-script, --script or --trace\n";
    return 2;
  }

  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (!args.headless && !hasDisplay) Engine::Debug::Log("Quenthal: no display, running headless");
  const bool wantsWindow = !args.headless && hasDisplay;
  if (!wantsWindow && !args.screenshot.empty()) {
    std::cerr << "quenthal: --screenshot needs the window; it cannot be used with --headless or without a display\n";
    return 2;
  }

  Quenthal::FightReplay::Options replay;
  replay.seed = args.seed;
  replay.presentationSeed = args.presentationSeed;
  if (!args.script.empty()) {
    std::ifstream in(args.script, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<std::vector<Quenthal::FightScriptStep>> steps = Quenthal::ParseFightScript(text, error);
    if (!in.is_open() || !steps) {
      std::cerr << "quenthal: --script: cannot read '" << args.script << "'"
                << (error.empty() ? std::string() : ": " + error) << "\n";
      return 2;
    }
    replay.script = std::move(*steps);
  }
  std::vector<Quenthal::UIScriptStep> uiSteps;
  if (!args.uiScript.empty()) {
    std::ifstream in(args.uiScript, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error = "it cannot be opened";
    std::optional<std::vector<Quenthal::UIScriptStep>> steps;
    if (in.is_open()) steps = Quenthal::ParseUIScript(text, error);
    if (!steps) {
      std::cerr << "quenthal: --ui-script: cannot read '" << args.uiScript << "': " << error << "\n";
      return 2;
    }
    uiSteps = std::move(*steps);
  }
  if (!args.trace.empty()) {
    auto out = std::make_shared<std::ofstream>(args.trace, std::ios::binary | std::ios::trunc);
    if (!*out) {
      std::cerr << "quenthal: --trace: cannot write '" << args.trace << "'\n";
      return 2;
    }
    replay.trace = std::move(out);
  }
  // A traced run and a quick-bot fight without --frames end with the fight.
  // A colosseum run waits for its perk choices: it ends with --frames only.
  const bool untilResult =
      (!args.trace.empty() || !args.liveMatch.empty() || (!args.fight.empty() && args.fight != "colosseum")) &&
      args.frames < 0;
  replay.quitAfterResult = untilResult;
  // Nobody can close a refused fight's popup in a headless run.
  // A run nobody plays ends on a refused fight; a player is led back to the hub.
  const bool quitOnRefusal = untilResult || !wantsWindow;
  replay.quitOnRefusal = quitOnRefusal;

  const std::filesystem::path dataFolder = Quenthal::ChooseDataFolder();
  if (dataFolder.empty()) return 1;
  // Declared before the runtime, so it outlives everything that writes in it.
  std::optional<Quenthal::ScratchSave> scratch;
  // A colosseum run from the command line spends entries: it plays on a copy too.
  if (!args.trace.empty() || !args.script.empty() || !args.uiScript.empty() || args.fight == "colosseum") {
    std::string error;
    scratch = Quenthal::ScratchSave::CopyOf(dataFolder, error);
    if (!scratch) {
      std::cerr << "quenthal: cannot copy the save to play on: " << error << "\n";
      return 1;
    }
  }
  Engine::RuntimeOptions options;
  options.dataFolder = scratch ? scratch->Path() : dataFolder;
  // A seeded headless run keeps time by frames, not by the wall clock.
  // With a relay it still steps 1/60 s a frame, but at the wall clock's pace,
  // so the games and the relay share one time.
  if (args.seed && !wantsWindow)
    options.clock = relay ? Quenthal::MakeWallPacedFrameClock() : std::make_unique<Engine::ManualClock>();
  Engine::Runtime runtime(std::move(options));
  // Before the game starts, so the screen has the window's size from the first frame.
  std::unique_ptr<Engine::DesktopWindow> window;
  if (wantsWindow) {
    window = Engine::DesktopWindow::Open(runtime);
    if (!window && !args.screenshot.empty()) {
      std::cerr << "quenthal: --screenshot needs the window, and the window could not be opened\n";
      return 2;
    }
    if (!window) Engine::Debug::Log("Quenthal: no window, running headless");
  }
  gRuntime = &runtime;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  Quenthal::FightReplay fightReplay(runtime, std::move(replay));
  // After the fight's replay, so both drive one input script.
  std::shared_ptr<Quenthal::UIScriptPlayer> uiScript;
  if (!args.uiScript.empty()) uiScript = Quenthal::UIScriptPlayer::Install(runtime, std::move(uiSteps));
#ifdef QUENTHAL_SCRIPTED_PLAYER
  std::shared_ptr<Quenthal::Testing::ScriptedPlayer> scriptedPlayer;
  if (args.scriptedPlayer) {
    Quenthal::Testing::ScriptedPlayer::Options playing;
    playing.lastLevel = *args.scriptedPlayer;
    if (window) {
      playing.screenshotFile = "scripted-player-stuck.png";  // beside the log, where the run was started
      playing.screenshot = [&window](const std::string& file) {
        if (window->WriteScreenshot(file)) Engine::Debug::Log("Scripted player: screenshot written to " + file);
      };
    }
    scriptedPlayer = Quenthal::Testing::ScriptedPlayer::Install(runtime, std::move(playing));
  }
#endif
  Quenthal::Boot(runtime, boot);
#ifdef QUENTHAL_CLOUD_CONSOLE
  TarvoskCloud::RegisterCloudConsoleScene();
#endif
  if (relay) Quenthal::UseRelay(*relay);
  if (!args.liveMatch.empty()) Quenthal::LiveMatch::Install(args.liveMatch);
  if (!args.scene.empty() && !Engine::SceneRegistry::Contains(args.scene)) {
    std::cerr << "quenthal: --scene: there is no scene named '" << args.scene << "'\n";
    return 2;
  }
  const std::string scratchNote =
      scratch ? " (a scratch copy of " + dataFolder.string() + ", removed at the end)" : std::string();
  Engine::Debug::Log("Quenthal: data folder " + runtime.DataFolder().string() + scratchNote);
  // A run that names its scene or fight goes straight there: the splash
  // does not lead on by itself, and the run starts past the first tutorial
  // fight (for this run only: nothing of it is stored).
  if (!args.scene.empty() || !args.fight.empty()) {
    Quenthal::SetSplashNavigates(false);
    Quenthal::TutorialManager::developerRunSkipsFirstFight = true;
  }
  if (!Engine::SceneManager::LoadScene(Quenthal::kFirstScene)) return 1;
  Engine::Debug::Log(std::string("Quenthal: loaded scene ") + Quenthal::kFirstScene);
  if (args.leagueEnd) Quenthal::VARNDebugManager::ClickLeagueEnd();
  // Nobody taps through the first fight's tutorial in a run nobody plays.
  // The scripted player taps the overlay itself.
  if ((!wantsWindow || !args.screenshot.empty()) && !args.scriptedPlayer) Quenthal::TutorialOverlayAutoTap::Install();
  if (args.fight == "skills-1" || args.fight == "skills-2" || args.fight == "skills-3") {
    Quenthal::UseFightSandboxOpponents("Fight/" + args.fight);
    args.scene = "FightScene";
  }
  if (!args.scene.empty()) {
    Quenthal::VARNScenesManager* scenes = Quenthal::VARNScenesManager::Instance();
    if (!scenes) {
      std::cerr << "quenthal: --scene: the start-up scene has no scene manager\n";
      return 1;
    }
    scenes->LoadLevel(args.scene, {}, Quenthal::TransitionType::BackgroundIn, Quenthal::TransitionType::BackgroundOut);
  } else if (args.fight == "quick-bot" && !Quenthal::StartQuickBotFight()) {
    return 1;
  } else if (args.fight == "colosseum") {
    Quenthal::SharedManager* state = Quenthal::SharedManager::Instance();
    if (!state) {
      std::cerr << "quenthal: --fight colosseum needs the central state\n";
      return 1;
    }
    state->StartCompetitiveGameMode();
  }

  runtime.Run(untilResult ? Quenthal::FightReplay::MostFramesToResult : args.frames);
  if (untilResult && !runtime.QuitRequested())
    Engine::Debug::LogError("Quenthal: the fight showed no result in " +
                            std::to_string(Quenthal::FightReplay::MostFramesToResult) + " frames; quitting");
  // A run that ended on a fight that could not start: its refusal is already
  // the last error line. A player who went back to the hub quits as usual.
  int code = quitOnRefusal && fightReplay.Refusal() ? 1 : 0;
  if (uiScript && !uiScript->Finish()) code = 1;
#ifdef QUENTHAL_SCRIPTED_PLAYER
  if (scriptedPlayer && !scriptedPlayer->Finish()) code = 1;
#endif
  if (window && !args.screenshot.empty()) {
    if (window->WriteScreenshot(args.screenshot)) Engine::Debug::Log("Quenthal: screenshot written to " + args.screenshot);
    else code = 1;
  }
  // Told before the core's reset: after it, the log would read and parse
  // the whole configuration document again for this one line.
  if (code == 0 && !Quenthal::StartFailed())
    Engine::Debug::Log("Quenthal: ran " + std::to_string(runtime.GetTime().frameCount) + " frames, quit cleanly");
  // The core's services go while the engine they live on is still there.
  Orvandel::Core::Reset();
  int exitCode = Quenthal::ExitCode();
  if (exitCode == 0) exitCode = code;
  window.reset();
  gRuntime = nullptr;
  return exitCode;
}
