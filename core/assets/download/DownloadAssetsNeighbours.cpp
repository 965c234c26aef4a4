/*
 * Keeps the four game-side objects that the downloader questions, one process-wide slot each,
 * filled with built-in implementations from the start. The getters dereference their slot without
 * a test, which works because the setters replace an empty pointer with a new built-in object. A
 * replacement counts from the next getter call; a reference obtained earlier still names the old
 * object and must not be kept across a setter or Reset.
 */
#include "core/assets/download/DownloadAssetsNeighbours.h"

#include "core/assets/download/NeighbourDefaults.h"

namespace DownloadAssetsManagerSpace {

namespace {
struct Current {
  std::shared_ptr<ISaveLoadManager> saveLoadManager = std::make_shared<PreferencesSaveLoadManager>();
  std::shared_ptr<IRemoteParameters> remoteParameters = std::make_shared<PluginsRemoteParameters>();
  std::shared_ptr<IStoryManager> storyManager = std::make_shared<StoryProgress>();
  std::shared_ptr<IMultiplayerState> multiplayerState = std::make_shared<GameServerEventState>();
};
Current& Neighbours() {
  // Built on first use, so a setter called while other files' static objects are being constructed
  // still finds it ready.
  static Current current;
  return current;
}
}  // namespace

ISaveLoadManager& DownloadAssetsNeighbours::SaveLoadManager() { return *Neighbours().saveLoadManager; }
IRemoteParameters& DownloadAssetsNeighbours::RemoteParameters() { return *Neighbours().remoteParameters; }
IStoryManager& DownloadAssetsNeighbours::StoryManager() { return *Neighbours().storyManager; }
IMultiplayerState& DownloadAssetsNeighbours::MultiplayerState() { return *Neighbours().multiplayerState; }

void DownloadAssetsNeighbours::SetSaveLoadManager(std::shared_ptr<ISaveLoadManager> saveLoadManager) {
  // An empty pointer gives a new built-in object; settings made on an earlier one, such as
  // offlineGameMode, do not return.
  Neighbours().saveLoadManager = saveLoadManager ? std::move(saveLoadManager)
                                                 : std::make_shared<PreferencesSaveLoadManager>();
}
void DownloadAssetsNeighbours::SetRemoteParameters(std::shared_ptr<IRemoteParameters> remoteParameters) {
  Neighbours().remoteParameters = remoteParameters ? std::move(remoteParameters)
                                                   : std::make_shared<PluginsRemoteParameters>();
}
void DownloadAssetsNeighbours::SetStoryManager(std::shared_ptr<IStoryManager> storyManager) {
  Neighbours().storyManager = storyManager ? std::move(storyManager) : std::make_shared<StoryProgress>();
}
void DownloadAssetsNeighbours::SetMultiplayerState(std::shared_ptr<IMultiplayerState> multiplayerState) {
  Neighbours().multiplayerState = multiplayerState ? std::move(multiplayerState)
                                                   : std::make_shared<GameServerEventState>();
}
// All four slots are replaced together, and an old object ends here unless someone else still owns
// it.
void DownloadAssetsNeighbours::Reset() { Neighbours() = Current{}; }

}  // namespace DownloadAssetsManagerSpace
