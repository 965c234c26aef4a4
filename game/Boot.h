#pragma once
// Everything the program does before its first scene: type registration,
// log routing, the main-thread dispatcher, the game's content and the start
// of the module core.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Quenthal {

// The folder the game keeps its saves in; empty, with the reason on standard
// error, when none can be had (the game then does not start).
std::filesystem::path ChooseDataFolder();

// What a run's command line changes in the start-up wiring.
struct BootOptions {
  // The desktop's rewarded videos are always available and count as watched
  // as soon as they are shown.
  bool rewardedVideos = false;
  // Remote parameters the desktop backend answers for the run (key, value).
  std::vector<std::pair<std::string, std::string>> remoteParameters;
  // Local parameters set over the plug-in manager's document for the run.
  std::vector<std::pair<std::string, std::string>> localParameters;
  // The trust store of the web requests; empty keeps the system's.
  std::string caFile;
};

// The plug-in manager's developer switches (the run's remote and local
// parameters, the trust store): a developer build keeps them; a release
// build plays as shipped and drops them, logging each one it was given.
void KeepDeveloperSwitches(BootOptions& options);
// Why the trust store file cannot be used ("" when it can be read). A file
// curl cannot read would only fail every fetch later, far from its cause.
std::string TrustStoreProblem(const std::filesystem::path& caFile);

// A failed start of the module core quits the frame loop: the game cannot
// run without its core services.
void Boot(Engine::Runtime& runtime, const BootOptions& options = {});

// After the frame loop: 0, or 1 (with the reason on standard error) when the
// module core failed to start.
int ExitCode();
// Whether the module core failed to start, telling nobody.
bool StartFailed();

}  // namespace Quenthal
