#include "game/Boot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "combat/records/DownloadStoryProgress.h"
#include "config/DownloadRemoteParameters.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "core/logging/EngineConsole.h"
#include "core/logging/Log.h"
#include "core/services/StoreService.h"
#include "core/threading/ThreadUtility.h"
#include "core/web/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/text/GeneralFormat.h"
#include "framework/FrameworkTypes.h"
#include "game/GameContent.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/server/DownloadMultiplayerState.h"
#include "balance/calculator/LeagueConfig.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/providers/ProviderClasses.h"
#include "sdk/testing/CounterHooks.h"
#include "sdk/testing/TesterGUITemplate.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/PluginsTypes.h"
#include "sdk/store/NativeStoreTypes.h"
#include "sdk/testing/Console.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
bool gStartFailed = false;

// QUENTHAL_REMOTE_PARAMETERS, "key=value;key=value", answers those keys in
// place of the remote document the desktop has not got: a run tuned without
// a server (two test games on a busy machine wait longer for each other).
void UseRemoteParametersOfTheRun() {
  const char* text = std::getenv("QUENTHAL_REMOTE_PARAMETERS");
  if (!text || !*text) return;
  auto values = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  for (std::string_view rest = text; !rest.empty();) {
    const size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view pair = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const size_t mark = pair.find('=');
    if (mark != std::string_view::npos) (*values)[std::string(pair.substr(0, mark))] = std::string(pair.substr(mark + 1));
  }
  PMBindings::PM_RemoteParameters::SetSource([values](const std::string& key) {
    const auto found = values->find(key);
    return found != values->end() ? found->second : PM::PluginManager::GetRemoteParameter(key);
  });
}

void LogStartOrder(bool succeeded) {
  std::string order;
  for (const auto& service : Orvandel::Core::CoreInitializer().Services())
    order += "\n  " + (service->ServiceType() ? service->ServiceType()->FullName() : std::string("?"));
  Orvandel::Log::Info(std::string("Quenthal: module core ") + (succeeded ? "started" : "failed to start") +
                      "; services in start order:" + (order.empty() ? std::string(" none") : order));
}

// Once the game state has set itself up: which balance data the game runs
// on and what the wallet holds.
void LogGameStateSetUp() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  Orvandel::Log::Info(fmt::format("Quenthal: game state set up; wallet {} gold, {} diamonds, {} rubies, {} ingots, {} "
                                  "skip tokens",
                                  Engine::FloatToText(shared->Gold()), shared->Diamonds(), shared->Rubies(),
                                  shared->ingots(), Engine::FloatToText(shared->SkipTokens())));
  const auto* balance = GMCalculator::DataHandler::Instance();
  Orvandel::Log::Info(fmt::format("Quenthal: balance data revision {} from the {} copy",
                                  Engine::FloatToText(balance->jsonRevisionNumber),
                                  DataSetLoader::CopyName(balance->AppliedCopy())));
}
}  // namespace

std::filesystem::path ChooseDataFolder() {
  std::filesystem::path folder = Engine::Device::DefaultDataFolder();
  if (folder.empty())
    std::cerr << "quenthal: there is no folder to keep the game's saves in; set QUENTHAL_DATA or HOME\n";
  return folder;
}

bool StartFailed() { return gStartFailed; }

int ExitCode() {
  if (!gStartFailed) return 0;
  std::cerr << "quenthal: the module core could not start (the log above says why); the game cannot run\n";
  return 1;
}

void KeepDeveloperSwitches(BootOptions& options) {
  if (Engine::Application::IsDeveloperBuild()) return;
  for (const auto& [flag, given] : {std::pair{"--remote-parameter", !options.remoteParameters.empty()},
                                    std::pair{"--local-parameter", !options.localParameters.empty()},
                                    std::pair{"--ca-file", !options.caFile.empty()}})
    if (given) Engine::Debug::Log(std::string("Quenthal: ") + flag + " is ignored: only a developer build carries it out");
  options.remoteParameters.clear();
  options.localParameters.clear();
  options.caFile.clear();
}

std::string TrustStoreProblem(const std::filesystem::path& caFile) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(caFile, error)) return "'" + caFile.string() + "' is no file";
  std::ifstream file(caFile, std::ios::binary);
  if (!file || file.peek() == std::ifstream::traits_type::eof()) return "'" + caFile.string() + "' cannot be read";
  return {};
}

void Boot(Engine::Runtime& runtime, const BootOptions& options) {
  gStartFailed = false;
  // Types first: the logger looks for its configuration among them. The
  // store and cloud services take their place in the start order among the
  // framework's own; the plug-ins bridge is named by the configuration.
  Orvandel::RegisterFrameworkTypes({&QZSDK::NativeStore::RegisterNativeStoreTypes,
                                    &TarvoskCloud::RegisterCloudModuleTypes, &VelmoStore::RegisterStoreServiceTypes});
  PM::CoreModule::RegisterPluginsTypes();
  PM::RegisterProviderClasses();
  // The provider registry makes the testers' counters at its set-up.
  PM::InstallCounterHooks();
  // The platform engine makes the tester overlay at the end of its set-up.
  PM::TesterGUITemplate::InstallPrepareHook();
  PM::Console::Register();
  OPLUX::RegisterLeagueTypes();
  Orvandel::EngineConsole::RouteEngineLogIntoLog();
  Orvandel::Utility::ThreadUtility::Install(runtime);
  RegisterGameContent();
  // The downloader reads saved values through the game's save facade, which
  // lives for the whole run: the pointer it keeps owns nothing.
  DownloadAssetsManagerSpace::DownloadAssetsNeighbours::SetSaveLoadManager(
      std::shared_ptr<DownloadAssetsManagerSpace::ISaveLoadManager>(std::shared_ptr<void>(),
                                                                    &VARNSaveLoadManager::Instance()));
  // The desktop plug-in manager: ready as soon as it starts, with no remote
  // parameters, and videos only when the run asks for them. The plug-in
  // manager binding of the start-up scene starts it. The downloader reads
  // its keys through the game's reader.
  auto backend = std::make_shared<PM::DesktopPluginManagerBackend>(options.rewardedVideos);
  for (const auto& [key, value] : options.remoteParameters) backend->SetRemoteParameter(key, value);
  for (const auto& [key, value] : options.localParameters) backend->SetLocalParameter(key, value);
  if (!options.caFile.empty()) Orvandel::Web::WebRequest::SetCertificateAuthorityFile(options.caFile);
  PM::PluginManager::SetBackend(std::move(backend));
  UseRemoteParametersOfTheRun();
  DownloadAssetsManagerSpace::DownloadAssetsNeighbours::SetRemoteParameters(
      std::make_shared<PMBindings::DownloadRemoteParameters>());
  // And the story's reward level through the game's story progress.
  DownloadAssetsManagerSpace::DownloadAssetsNeighbours::SetStoryManager(std::make_shared<DownloadStoryProgress>());
  // And the running event, whose design's bundle it fetches, through the
  // game-server client's state.
  DownloadAssetsManagerSpace::DownloadAssetsNeighbours::SetMultiplayerState(
      std::make_shared<OPLUX::DownloadMultiplayerState>());
  Orvandel::Core::InitializationSucceeded() += [] { LogStartOrder(true); };
  // The game state sets itself up on its own road, after every reload too.
  SharedManager::OnSetupComplete -= &LogGameStateSetUp;
  SharedManager::OnSetupComplete += &LogGameStateSetUp;
  Orvandel::Core::InitializationFailed() += [&runtime] {
    LogStartOrder(false);
    gStartFailed = true;
    runtime.Quit();
  };
  // The core sets itself up (and starts, as its configuration says) once
  // the first scene has loaded.
  Orvandel::Core::InstallEngineStartHook();
}

}  // namespace Quenthal
