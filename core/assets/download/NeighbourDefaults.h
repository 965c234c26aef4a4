#pragma once
// The downloader's built-in answers for the game around it, used until the
// game sets its own (DownloadAssetsNeighbours).

#include <optional>
#include <string>

#include "core/assets/download/DownloadAssetsNeighbours.h"

namespace DownloadAssetsManagerSpace {

// Integers in the device preference store, and the player's saved values in
// the data service's default cloud container.
class PreferencesSaveLoadManager : public ISaveLoadManager {
 public:
  int32_t GetInt(const std::string& key, int32_t defaultValue, bool useCloud = false) override;
  void SetInt(const std::string& key, int32_t value, bool useCloud = false) override;
  int32_t GetIntFromCore(const std::string& key, int32_t defaultValue) override;

  // In the offline game mode the saved values are read from the device store.
  bool offlineGameMode = false;
};

// Remote parameters as the plug-in manager's configuration gives them.
class PluginsRemoteParameters : public IRemoteParameters {
 public:
  static constexpr const char* VariantSuffix = "___B";
  static constexpr const char* HolidaysTypeKey = "_GAME_HOLIDAYS_TYPE";
  static constexpr const char* ChristmasMenuKey = "_GAME_CHRISTMAS_MENU";
  static constexpr const char* SpecialOfferEventParamsKey = "_GAME_SPECIAL_OFFER_EVENT_PARAMS";
  // What the special-offer parameters are when the server sends none: no
  // offer runs (iterator -1).
  static constexpr const char* DefaultSpecialOfferEventParams =
      R"({"id":3,"iterator":-1,"graphicId":3,"maxTime":259200,"idSpecialOfferSpender1":23,)"
      R"("idSpecialOfferSpender2":24,"idSpecialOfferSpender3":25,"idSpecialOfferSpender4":26,)"
      R"("idSpecialOfferSpender5":27})";

  int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) override;
  HolidaysType HOLIDAYS_TYPE() override;
  bool CHRISTMAS_MENU() override;
  std::string SPECIAL_OFFER_EVENT_PARAMS() override;

  // A player in the B group of an A/B test reads a parameter's "___B"
  // variant when the server sends one.
  bool useVariantB = false;

 private:
  // The parameter's text, or none when it is absent.
  std::optional<std::string> Text(const std::string& key);
};

// The story progress used for rewards: the highest of its four values.
class StoryProgress : public IStoryManager {
 public:
  int32_t LastPassedLevelMain_ForRewards() override;

  int32_t lastSmallResetValue = 0;
  int32_t lastResetValue = 0;
  int32_t lastPassedLevelMain = 0;
  int32_t minimumRewardLevel = 0;
};

// The game-server state as far as the downloader reads it.
class GameServerEventState : public IMultiplayerState {
 public:
  bool isInitialized() override { return initialized; }
  std::optional<EventLeagueConfig> GetEventLeagueConfig() override { return eventLeagueConfig; }

  bool initialized = false;
  std::optional<EventLeagueConfig> eventLeagueConfig;
};

}  // namespace DownloadAssetsManagerSpace
