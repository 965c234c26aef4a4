#pragma once
// What the content-bundle downloader reads of the game around it: the save
// facade, the remote parameters, the story progress and the game-server
// event state. Those live in the game's layers above this one, so the
// downloader declares what it needs here and the game supplies its own
// implementations at start-up; until it does, the small built-in ones of
// NeighbourDefaults.h answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace DownloadAssetsManagerSpace {

// The save facade.
class ISaveLoadManager {
 public:
  virtual ~ISaveLoadManager() = default;
  // The device preference store; useCloud has no effect.
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue, bool useCloud = false) = 0;
  virtual void SetInt(const std::string& key, int32_t value, bool useCloud = false) = 0;
  // The integer in the data service's default cloud container; the default
  // while that container is not usable.
  virtual int32_t GetIntFromCore(const std::string& key, int32_t defaultValue) = 0;
};

enum class HolidaysType : int32_t { none = 0, christmas = 1, easter = 2 };

// The game's typed reader of remote parameters.
class IRemoteParameters {
 public:
  virtual ~IRemoteParameters() = default;
  virtual int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) = 0;
  virtual HolidaysType HOLIDAYS_TYPE() = 0;
  virtual bool CHRISTMAS_MENU() = 0;
  // The special-offer event parameters as JSON text.
  virtual std::string SPECIAL_OFFER_EVENT_PARAMS() = 0;
};

// The story progress.
class IStoryManager {
 public:
  virtual ~IStoryManager() = default;
  virtual int32_t LastPassedLevelMain_ForRewards() = 0;
};

// The event league configuration received from the game server.
struct EventLeagueConfig {
  int32_t CurrentEvent = 0;
};

// The game-server state.
class IMultiplayerState {
 public:
  virtual ~IMultiplayerState() = default;
  virtual bool isInitialized() = 0;
  // None until the game server has sent one.
  virtual std::optional<EventLeagueConfig> GetEventLeagueConfig() = 0;
};

// Where the downloader finds them. Setting none (an empty pointer) puts the
// built-in one back.
class DownloadAssetsNeighbours {
 public:
  static ISaveLoadManager& SaveLoadManager();
  static IRemoteParameters& RemoteParameters();
  static IStoryManager& StoryManager();
  static IMultiplayerState& MultiplayerState();

  static void SetSaveLoadManager(std::shared_ptr<ISaveLoadManager> saveLoadManager);
  static void SetRemoteParameters(std::shared_ptr<IRemoteParameters> remoteParameters);
  static void SetStoryManager(std::shared_ptr<IStoryManager> storyManager);
  static void SetMultiplayerState(std::shared_ptr<IMultiplayerState> multiplayerState);
  // Every one back to the built-in implementation.
  static void Reset();
};

}  // namespace DownloadAssetsManagerSpace
