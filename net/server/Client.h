#pragma once
// The game's one live connection to the game server, a component on the
// scene object "OPLUX" that survives scene loads. Once made (OPLUXHandler)
// it works by itself: it waits for the module core and its plug-ins, picks
// the server of the configured environment, honours the remote switch
// "OPLUX_ENABLED", opens a session (StartSession, sent outside the queue),
// reads the application information into the server calendar
// (MultiplayerState) and asks for it again before the nearest period ends.
// Until the player data is set, the start-up routine repeats the missing
// step every initializationRetryTime seconds of real time. The account step
// (ClientAccount.cpp) sends the player data of a registered player or asks
// for a guest id, and the player-data reply marks the client initialised.
// Every request the builders make reports its failure to OnError
// (ClientErrors.cpp), which reacts to a lost session, a busy or disabled
// server, an unknown and a banned player. Everything else the game sends
// to the server goes through its requestQueue. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "balance/calculator/LeagueConfig.h"
#include "config/NeighbourSlot.h"
#include "core/config/ConfigNode.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/cache/GhostCache.h"
#include "net/server/models/Battle.h"
#include "net/server/models/BattleArgs.h"
#include "net/server/models/BossArgs.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/LeagueArgs.h"
#include "net/server/models/RankingArgs.h"
#include "net/server/models/RewardArgs.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "net/server/models/SessionArgs.h"
#include "net/server/models/SiblingGameArgs.h"
#include "net/server/models/TrophiesArgs.h"
#include "net/server/requests/RequestQueue.h"

namespace OPLUX {

// The client's node of the core configuration ("OPLUX", else the older
// "Betting").
class OPLUXConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "OPLUX";
  static constexpr const char* LegacyConfigKey = "Betting";

  enum class Environment : int32_t { Alpha = 0, Test = 1, Production = 2, Local = 3 };

  std::string Key() const override { return ConfigKey; }

  Environment environment = Environment::Alpha;
  std::string testApplicationId = "0";
  std::string testApplicationCode;
  std::string productionApplicationId = "0";
  std::string productionApplicationCode;
  std::string localApplicationId = "0";
  std::string localApplicationCode;
  std::string localhost = "http://127.0.0.1:8080/";
  // The data-service container of the client's account data.
  std::string dataContainerKey;
  bool dontUseGameCenterNames = false;
  std::vector<std::string> categories;
  bool allowHighscoreLowering = false;
  // The client manages the player's league level itself.
  bool leagueManagedByClient = false;
  bool setFbPhotoAsAvatarAutomaticaly = true;
  bool saveStatsOnServer = false;
  std::string statsType;
  // The client checks rewards with the server.
  bool checkRewards = true;
  // Shared with the server for the reward digests; never sent or logged.
  // Only the client's node holds it: without the setting no digest matches.
  std::string rewardCode;
};

// Registers the configuration node's types; called before the node is read.
void RegisterClientTypes();

class Client final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<Client> {
 public:
  // Built-in server addresses; the production one is a cluster address.
  static constexpr const char* AlphaServerUrl = "https://alpha.game-server.placeholder.invalid/";
  static constexpr const char* TestServerUrl = "https://test.game-server.placeholder.invalid/";
  static constexpr const char* ProductionServerUrl = "https://cluster.game-server.placeholder.invalid/";
  // Set to an address, it makes the client use the Local environment there.
  static constexpr const char* ServerOverrideVariable = "QUENTHAL_GAME_SERVER";
  static constexpr const char* ObjectName = "OPLUX";

  // Makes the client once (object "OPLUX"); a second call does nothing.
  static void Initialize();
  // Ends the client (its object goes) so that Initialize makes a new one.
  static void Deinitialize();

  // The node read from the core configuration at first use and kept; while
  // there is none, defaults that are looked for again on the next read.
  static OPLUXConfig& Config();
  // Whether the core configuration has the client's node.
  static bool HasConfig();

  // ---- start-up (called by the events and replies named in Client.cpp)
  void Init();
  void OnCoreInitialized();
  void OnCoreDeinitialized();
  void OnPluginsInitialized();
  void OnContainerInitialized(const std::string& containerKey);
  void TryInit();

  // ---- account (ClientAccount.cpp)
  // The account step: a registered player sends the player data, a new one
  // registers as a guest; nothing once the player data is set.
  void SetPlayerAccount();
  // A fresh guest name (the game-services name, else a generated one),
  // stored as the nickname and the generated name.
  std::string GenerateGuestName();
  void RegisterNewPlayer();
  // Queued; the reply makes the guest id the player's account.
  std::shared_ptr<TypedOPLUXRequest<GetGuestIdArgs>> GetGuestIdRequest(const std::string& nickname);
  // Queued with the profile's identity, data and statistics.
  std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> SetPlayerDataRequest(
      std::optional<std::string> nickname, std::optional<std::vector<std::string>> friendsIds,
      std::optional<int64_t> userLevel);
  // The same request, neither sent nor queued.
  std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> BuildPlayerData(
      std::optional<std::string> nickname, std::optional<std::vector<std::string>> friendsIds,
      std::optional<int64_t> userLevel);
  // The player data with no nickname, no friends and no level.
  std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> UpdateUserDataRequest();
  void SetLevelRequest(int64_t level);
  // Another player id came with the save: the queue is dropped and the
  // account step runs for it (after a new session on a cluster address).
  void ForceAccountChange(const std::string& playerId);
  // Built, neither sent nor queued: the caller does that.
  std::shared_ptr<OPLUXRequest> MergePlayerRequest(const std::string& oldId, const std::string& newId,
                                                   const std::string& nickname);
  // The push token's device id is stored and, once connected, registered.
  void DeviceRegistered(const std::string& pushToken);
  void DeviceUnregistered(const std::string& pushToken);
  std::shared_ptr<OPLUXRequest> RegisterDeviceRequest(const std::string& deviceId);
  std::shared_ptr<OPLUXRequest> UnregisterDeviceRequest(const std::string& deviceId);
  void GetGuestIdSuccessful(const GetGuestIdArgs& args);
  void SetPlayerDataSuccessful(const SetPlayerDataArgs& args);
  void OnPlayerDataSet();
  // Lets the next score report of each category through.
  static void ClearHighscorePrefs();
  // The device id of a push token: "amazon:" for an "amzn" token, else
  // "android:", followed by the token.
  static std::string DeviceIdOf(const std::string& pushToken);

  // ---- social login (ClientSocial.cpp)
  void OnFacebookInitialized();
  // A logged-in registered player on a connected client takes the
  // network's id, name, friends and picture; anything less only logs.
  void OnLoginToFacebookSuccessful();
  // Unless the player chose the name, the generated name again.
  void OnLogoutFromFacebookSuccessful();
  void OnGetFBNameSuccessful();
  // The login result is not read.
  void OnFacebookLogin(const PM::CoreModule::FacebookLoginResult&) { OnLoginToFacebookSuccessful(); }
  static inline ::Engine::Event<> FBLoggedIn;
  static inline ::Engine::Event<> FBLoggedOut;

  // ---- failures (ClientErrors.cpp)
  // The reaction of every request the builders make.
  void OnError(ErrorType errorType, const std::string& msg, const Request<>& request);
  // Sends the queue's head again, unless the device is offline.
  void TryAgain();
  void OnNetworkUnreachable() { NetworkUnreachable.Raise(); }
  // The start-up waits 900 s between attempts from now on.
  void OnServerUnavailable();
  // The error line of a failure, its secrets hidden.
  static std::string ErrorLine(ErrorType errorType, const std::string& msg, const Request<>& request);

  // Sent at once, outside the queue; its success raises SessionStarted
  // after the callback.
  std::shared_ptr<TypedOPLUXRequest<StartSessionArgs>> StartSessionRequest(
      ::Engine::Delegate<void(const StartSessionArgs&)> callback = {});
  // Queued; its reply goes to GetApplicationInfoSuccessful.
  std::shared_ptr<TypedOPLUXRequest<GetApplicationInfoArgs>> GetApplicationInfoRequest();
  void GetApplicationInfoSuccessful(const GetApplicationInfoArgs& args);
  // Applies the application information to the settings and the calendar,
  // then restarts the re-poll.
  void SetServerConfiguration(const GetApplicationInfoArgs& args);
  void OnConnectionWithServerEstablished() { ConnectionWithServerEstablished.Raise(); }

  // Seconds the re-poll waits when the nearest period ends in `remaining`
  // seconds: 30 to 45 when it has passed, else (remaining mod 1800) plus
  // 0 to 15, drawn from the engine's random stream.
  static double RepollWait(int32_t remaining);

  // ---- score, battle and league operations (ClientOperations.cpp)
  using Bytes = std::optional<std::vector<uint8_t>>;
  // An unknown category goes as "open"; an additive score becomes AddScore
  // under "additive_" + category (none returned); any other goes only when
  // it beats the category's remembered best (or lowering is allowed).
  std::shared_ptr<OPLUXRequest> ReportScore(float score, std::optional<std::string> primaryData,
                                            Bytes additionalData, std::string category, bool additive);
  std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> ReportHighscoreRequest(
      const std::string& category, float score, std::optional<std::string> primaryData, Bytes additionalData);
  void ReportHighscoreSuccessful(const std::string& category, const ReportScoreArgs& args);
  std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> AddScoreRequest(const std::string& category, float score);
  std::shared_ptr<TypedOPLUXRequest<Battle>> ReportDuelScoreRequest(::Engine::Delegate<void(const Battle&)> callback,
                                                                    const Battle& battle, float score,
                                                                    std::optional<std::string> scoreText,
                                                                    std::optional<std::string> primaryData,
                                                                    Bytes additionalData);
  // Queued SetGhostData of the recording; nothing without both.
  void UploadGhost(const std::string& address, const Bytes& data);
  std::shared_ptr<OPLUXRequest> ReportEloResultRequest(const std::optional<std::string>& opponentId,
                                                       const std::optional<std::string>& winner);
  std::shared_ptr<TypedOPLUXRequest<AddLeaguePointsArgs>> AddLeaguePointsRequest(
      int32_t points, const std::optional<std::string>& opponentId);
  std::shared_ptr<TypedOPLUXRequest<ReportBossFightResultArgs>> ReportBossFightResult(float score, bool paid);
  std::shared_ptr<TypedOPLUXRequest<ReportBossFightResultV2Args>> ReportBossFightResultV2(const std::string& bossId,
                                                                                        float score, bool paid);
  // A dead boss (hp 0 or less) starts a reward check.
  void ReportBossFightResultSuccessful(const ReportBossFightResultArgs& args);
  std::shared_ptr<TypedOPLUXRequest<ReportDirectPromotionArgs>> ReportDirectPromotion(
      ::Engine::Delegate<void(const ReportDirectPromotionArgs&)> callback, bool winner, const std::string& category);
  void OnReportDirectPromotionSuccessful(const ReportDirectPromotionArgs& args);
  // The league as the level (none: the server picks one).
  std::shared_ptr<TypedOPLUXRequest<ManageLeagueArgs>> ManageLeagueRequest(
      std::optional<int32_t> league = std::nullopt);
  // A server that assigned no league gets the one last week's result earns.
  void OnManageLeagueSuccessful(const ManageLeagueArgs& args);

  // ---- small player-data updates (ClientOperations.cpp)
  // Stored in the profile; sent with the player data once initialised.
  void SetAvatar(int32_t avatarId);
  void SetCustomData(const ::Engine::JsonValue& customData);
  template <class T>
    requires(!std::is_convertible_v<const T&, ::Engine::JsonValue>)
  void SetCustomData(const T& customData) {
    SetCustomData(JsonSerializer::Serialize(customData));
  }
  // Sent only when it differs from what the server last confirmed.
  void UpdateShopingData(const std::string& shoppingData);
  void UpdateShoppingDataSuccessful(const SetPlayerDataArgs& args);

  // ---- battles (ClientOperationsBattles.cpp)
  // The battle and the opponent's ghost, none when it has none or it did
  // not download.
  using TransitiveDataCallback = ::Engine::Delegate<void(const Battle&, const std::optional<Ghost>&)>;
  // The best-score rule of ReportScore decides only what is remembered: the
  // result always goes.
  std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> ReportTransitiveResult(
      const std::string& opponentId, bool winner, float score, int32_t roundStamp,
      std::optional<std::string> primaryData, Bytes additionalData, std::string category);
  std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> ReportTransitiveResultRequest(
      bool winner, const std::string& opponentId, const std::string& category, float score, int32_t roundStamp,
      std::optional<std::string> primaryData, Bytes additionalData);
  std::shared_ptr<TypedOPLUXRequest<ReportRandomBattleArgs>> ReportRandomBattleRequest(
      ::Engine::Delegate<void(const ReportRandomBattleArgs&)> callback, int32_t totalRounds, std::optional<float> score,
      std::optional<std::string> scoreText, std::optional<std::string> primaryData, Bytes additionalData);
  // None without a room. Sent again every 10 s while it fails short of a
  // server answer.
  std::shared_ptr<TypedOPLUXRequest<SkornLeagueStatus>> ReportSkornResult(
      const std::string& opponentId, EloWinner winner, const std::string& roomId, bool noHighscore,
      std::optional<int32_t> cost, std::optional<std::vector<std::string>> perfectScoreUsers);
  std::shared_ptr<TypedOPLUXRequest<ReportVelbrakBattleResultArgs>> ReportVelbrakBattleResult(
      const std::string& opponentId, EloWinner winner, const std::string& roomId, int32_t goldGained,
      bool noHighscore, std::optional<std::string> clanLeagueCategory);
  std::shared_ptr<TypedOPLUXRequest<SkornLeagueStatus>> GetSkornLeagueStatusRequest();
  // The failure callback runs besides the shared error reaction.
  std::shared_ptr<TypedOPLUXRequest<PlayRandomBattleArgs>> StartTransitiveBattle(TransitiveDataCallback success,
                                                                                ::Engine::Delegate<void()> failure,
                                                                                const std::string& opponentId,
                                                                                const std::string& category);
  std::shared_ptr<TypedOPLUXRequest<PlayRandomBattleArgs>> QuickRace(TransitiveDataCallback success,
                                                                    ::Engine::Delegate<void()> failure);
  // Waits the seconds of real time, then sends the request itself, outside
  // the queue.
  ::Engine::Routine DelayedSend(std::shared_ptr<Request<>> request, float seconds);
  // Raised by every successful highscore report: the category as reported.
  static inline ::Engine::Event<const std::string&, const ReportScoreArgs&> HighscoreAchieved;

  // ---- reward check (ClientRewards.cpp)
  // Asks the server for waiting rewards unless checks are off or one is
  // on its way.
  void GetRewardRequest();
  void GetRewardSuccesful(const CheckRewardArgs& args, const std::string& hashstamp);
  void AuthRewardRequest(const std::string& previousHashstamp);
  void AuthRewardSuccesful(const AuthRewardArgs& args, const std::string& hashstamp);
  void OnRewardReceived(const std::optional<std::vector<Reward>>& rewards);
  void OnBossRewardReceived(const std::optional<BossReward>& reward);
  // The server calendar's changes while the player data is set; a new week
  // sends the player data first.
  void OnDayEnded();
  void OnWeekEnded();
  // The reward code of the client's node; it enters the digests only.
  static const std::string& RewardCode();

  // Takes the league over for a profile that has none: marks the league
  // managed by the client and, once the server state is initialised, asks
  // for one without a level. Nothing for a profile already in a league.
  static void ManageLeagueByClient();

  // ---- recorded requests
  // The player's data as the server shows it to others: the nickname, the
  // friends' ids (none: the list is left as it is) and the user level.
  struct PlayerDataRequest {
    std::string nickname;
    std::optional<std::vector<std::string>> friendsIds;
    int64_t userLevel = 0;
  };
  // From anywhere: the running client's player-data request with these
  // values; noted (below) even without a client.
  static void SetPlayerDataRequest(const std::string& nickname, std::optional<std::vector<std::string>> friendsIds,
                                   int64_t userLevel);
  // The updates asked for through the static form, oldest first.
  static const std::vector<PlayerDataRequest>& QueuedPlayerDataRequests();
  // How many UpdateUserDataRequest calls a running client has had.
  static int32_t QueuedUserDataUploads();

  using UserStatus = ::Quenthal::UserStatus;
  // With a running client, a known player id and a status unlike the
  // current one: stores it and queues a SetStatus request (the category
  // goes only with Playing), which it returns; otherwise none.
  static std::shared_ptr<OPLUXRequest> SetStatus(UserStatus status,
                                                 std::optional<std::string> category = std::nullopt);
  // The status last sent; Busy before the first.
  static UserStatus Status();
  // Ends the running client and forgets the configuration and the
  // recorded requests (a new run).
  static void Reset();

  // Raised once, when the player's data is first set on the server.
  static inline ::Engine::Event<> Initialized;
  static inline ::Engine::Event<const PromotedToLeagueEventArgs&> PromotedToLeague;
  // A newly received boss reward (its JSON record); the pending ones are
  // kept in RewardManager::BossReward.
  static inline ::Engine::Event<const std::string&> BossRewardReceived;
  // Newly received server rewards, only the new ones.
  static inline ::Engine::Event<const std::vector<Reward>&> RewardReceived;
  // Boss reward JSON, rewards JSON, digest and hashstamp of a reward check.
  static inline ::Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>
      RewardReceivedFromServer;

  // `Init` has run; guards Initialize and Init.
  static inline bool initialized = false;

  // ---- instance state
  bool connectedToServer = false;
  bool playerDataSet = false;
  RequestQueue requestQueue;
  std::optional<std::string> packedSecondaryData;
  // Real-time seconds between start-up attempts (900 after a busy server).
  float initializationRetryTime = 10;
  bool useFakeGuestNames = false;
  bool firstSetPlayerDataDone = false;
  bool blockRewardCheck = false;

  ::Engine::Event<> InitializationProcessStarted;
  ::Engine::Event<> SessionStarted;
  ::Engine::Event<> ConnectionWithServerEstablished;
  // A registered player's account step began, or a guest id arrived.
  ::Engine::Event<> UserRegistered;
  // With the player id, each time the player data has been set.
  ::Engine::Event<const std::string&> PlayerDataSet;
  ::Engine::Event<const PromotedToClanLeagueEventArgs&> PromotedToClanLeague;
  // A request failed while the device has no network.
  ::Engine::Event<> NetworkUnreachable;
  // The server answered busy or disabled.
  ::Engine::Event<> ServerUnavailable;
  ::Engine::Event<> PlayerBanned;

 protected:
  void OnDestroy() override;

 private:
  // Leaves every event it joined and drops its own events' subscribers.
  void Unsubscribe();
  ::Engine::Routine InitRoutine();
  ::Engine::Routine RepollRoutine();
  void StopRepoll();
  void OnSessionForTryInit(const StartSessionArgs& args);
  void RaiseSessionStarted(const StartSessionArgs& args);
  void OnSessionForAccountChange(const StartSessionArgs& args);
  void OnMergeFailed(const std::string& newId, const std::string& msg);
  void OnGameServicesLogin();
  static void NoteUserDataUpload();
  // Clears the stale-time flag of a request that ended without a reply.
  void OnApplicationInfoEnded();
  void OnQueueEmpty();
  // The category when configured, else "open" with the wrong-category line
  // (an error, or information for the transitive reports).
  static std::string CheckedCategory(const std::string& category, bool asError);
  // Remembers the score as the category's best when it beats the one
  // remembered (or lowering is allowed); false when it does not.
  static bool KeepIfBest(const std::string& category, float score);
  // The reply step of the score reports: the ranks, then the ghost upload
  // when the report carried the recording.
  ::Engine::Delegate<void(const ReportScoreArgs&)> HighscoreReply(const std::string& category, Bytes additionalData);
  // A failure short of a server answer sends the request again in 10 s.
  void ResendOnFailure(const std::shared_ptr<OPLUXRequest>& request);
  // The battle of a transitive start, with the ghost its link names.
  static void DeliverTransitiveBattle(const PlayRandomBattleArgs& args, const TransitiveDataCallback& success);
  // The reward check on its way; a queue that drops it reports nothing.
  std::weak_ptr<Request<>> rewardCheck_;

  ::Engine::RoutineHandle repoll_;
  std::weak_ptr<Request<>> applicationInfo_;
  // Sent outside the queue, so the queue's CancelAll does not reach it.
  std::weak_ptr<Request<>> session_;
  bool subscribedToCore_ = false;
  // The league rules' manual promotion permission, kept in the data container.
  ::Quenthal::NeighbourEntry<bool()> storedPromotionEntry_{LeagueCalculator::StoredPromotionAllowed,
                                                           &Client::StoredPromotionAllowed};
  ::Quenthal::NeighbourEntry<void(bool)> storePromotionEntry_{LeagueCalculator::StorePromotionAllowed,
                                                              &Client::StorePromotionAllowed};
  static bool StoredPromotionAllowed();
  static void StorePromotionAllowed(bool allowed);
  // The betting configuration's level leagues, which the league rules count
  // beside their own.
  ::Quenthal::NeighbourEntry<int32_t()> bettingLeaguesEntry_{LeagueCalculator::BettingLeaguesCount,
                                                             &Client::BettingLeaguesCount};
  static int32_t BettingLeaguesCount();

  static inline ::Engine::RunWide runWide_{initialized, Initialized, PromotedToLeague, BossRewardReceived,
                                           RewardReceived, RewardReceivedFromServer, FBLoggedIn, FBLoggedOut,
                                           HighscoreAchieved};
};

}  // namespace OPLUX
