/*
 * Replaces the save manager, remote parameters, story and event state with plain structs whose
 * fields a test sets directly. Neighbours hands its four objects to DownloadAssetsNeighbours on
 * construction and keeps shared ownership, so a test can go on changing them while the downloader
 * runs. Lookups with an unset key return the caller's default, as a fresh player's would.
 */
#pragma once
// Stand-ins for what the content-bundle downloader reads of the game, set
// for one test and put back afterwards.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "core/assets/download/NeighbourDefaults.h"

namespace DownloadTests {

using namespace DownloadAssetsManagerSpace;

// Two separate stores: SetInt reaches device only, so values for GetIntFromCore have to be put
// into core by hand.
struct FakeSaveLoadManager : ISaveLoadManager {
  std::map<std::string, int32_t> device;
  std::map<std::string, int32_t> core;
  int32_t GetInt(const std::string& key, int32_t defaultValue, bool) override {
    auto it = device.find(key);
    return it == device.end() ? defaultValue : it->second;
  }
  void SetInt(const std::string& key, int32_t value, bool) override { device[key] = value; }
  int32_t GetIntFromCore(const std::string& key, int32_t defaultValue) override {
    auto it = core.find(key);
    return it == core.end() ? defaultValue : it->second;
  }
};

struct FakeRemoteParameters : IRemoteParameters {
  std::map<std::string, int32_t> ints;
  HolidaysType holidays = HolidaysType::none;
  bool christmasMenu = false;
  std::string specialOffer = PluginsRemoteParameters::DefaultSpecialOfferEventParams;
  int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) override {
    auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
  }
  HolidaysType HOLIDAYS_TYPE() override { return holidays; }
  bool CHRISTMAS_MENU() override { return christmasMenu; }
  std::string SPECIAL_OFFER_EVENT_PARAMS() override { return specialOffer; }
};

struct FakeStory : IStoryManager {
  int32_t level = 0;
  int32_t LastPassedLevelMain_ForRewards() override { return level; }
};

// Installs fresh stand-ins; the built-in ones come back on destruction.
struct Neighbours {
  std::shared_ptr<FakeSaveLoadManager> save = std::make_shared<FakeSaveLoadManager>();
  std::shared_ptr<FakeRemoteParameters> remote = std::make_shared<FakeRemoteParameters>();
  std::shared_ptr<FakeStory> story = std::make_shared<FakeStory>();
  std::shared_ptr<GameServerEventState> server = std::make_shared<GameServerEventState>();

  // Replaces what was installed before, without remembering it: Reset brings back the built-in
  // objects, not an earlier set. Two live instances would therefore disturb each other.
  Neighbours() {
    DownloadAssetsNeighbours::SetSaveLoadManager(save);
    DownloadAssetsNeighbours::SetRemoteParameters(remote);
    DownloadAssetsNeighbours::SetStoryManager(story);
    DownloadAssetsNeighbours::SetMultiplayerState(server);
  }
  ~Neighbours() { DownloadAssetsNeighbours::Reset(); }
  // A copy's destructor would call Reset while the first instance is still in use.
  Neighbours(const Neighbours&) = delete;
  Neighbours& operator=(const Neighbours&) = delete;

  // Both fields are set together, so the state is initialized by the time it carries an event.
  // Calling it again replaces the number.
  void RunningEvent(int32_t number) {
    server->initialized = true;
    server->eventLeagueConfig = EventLeagueConfig{number};
  }
};

}  // namespace DownloadTests
