// The account steps of the client: who the player is on the game server
// (the player data of a registered player, else a guest id under a guest
// name), the player-data replies, an account change brought by the save,
// merging accounts and the device's push registration.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "net/cloud/CloudClient.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/NameGenerator.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/Statistics.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/requests/RequestFunc.h"

namespace OPLUX {
namespace {

// The platform's names are cut to this many characters.
constexpr size_t MaxGameServicesNameLength = 12;

::Orvandel::IPluginsService* Plugins() {
  return ::Engine::Runtime::Current() ? ::Orvandel::Core::Plugins() : nullptr;
}

PM::CoreModule::IFacebook* Facebook() {
  auto* plugins = Plugins();
  auto* social = plugins ? plugins->Social() : nullptr;
  return social ? social->Facebook() : nullptr;
}

bool IsLoggedInToFacebook() {
  auto* facebook = Facebook();
  return facebook && facebook->IsLoggedIn();
}

PM::CoreModule::IGameServices* GameServices() {
  auto* plugins = Plugins();
  return plugins ? plugins->GameServices() : nullptr;
}

// A request built when its turn in the queue comes.
using Deferred = std::function<std::shared_ptr<Request<>>()>;

bool IsGuestId(const std::string& id) { return id.rfind("g_", 0) == 0; }

// The user data with the statistics when the server keeps them, as text.
std::string PlayerAdditionalData() {
  UserData data = PlayerProfile::GetUserData();
  if (Client::Config().saveStatsOnServer) {
    if (const auto stats = Statistics::GetStats()) data.SetStats(*stats);
  }
  return data.ToString();
}

}  // namespace

// ---------------------------------------------------------------- account step

void Client::SetPlayerAccount() {
  if (playerDataSet) return;
  const bool facebook = IsLoggedInToFacebook();
  if (!facebook) {
    PlayerProfile::SetFacebookId("");
    PlayerProfile::SetRealName("");
    if (!PlayerProfile::IsNameManualySet()) PlayerProfile::SetMyNickname(PlayerProfile::generatedName());
  }
  if (PlayerProfile::isUserRegistered()) {
    Configuration::SetPlayerId(PlayerProfile::playerId());
    SetPlayerDataRequest(PlayerProfile::myNickname(), std::nullopt, std::nullopt);
    UserRegistered.Raise();
  } else {
    RegisterNewPlayer();
  }
  if (facebook) OnLoginToFacebookSuccessful();
}

void Client::RegisterNewPlayer() {
  const std::string nickname = PlayerProfile::IsNameManualySet() ? PlayerProfile::myNickname() : GenerateGuestName();
  GetGuestIdRequest(nickname);
  if (auto* services = GameServices(); services && !services->IsLoggedIn()) {
    const auto login = ::Engine::Delegate<void()>::Bind(this, &Client::OnGameServicesLogin);
    services->LoginSuccess() -= login;
    services->LoginSuccess() += login;
  }
}

void Client::OnGameServicesLogin() {
  if (auto* services = GameServices())
    services->LoginSuccess() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnGameServicesLogin);
  if (PlayerProfile::IsNameManualySet() || Config().dontUseGameCenterNames) return;
  // Built when its turn comes, so the name is the platform's by then.
  requestQueue.Add(Deferred([guard = ::Engine::Handle<Client>(this)]() -> std::shared_ptr<Request<>> {
    Client* client = guard.Get();
    if (!client) return nullptr;
    return client->BuildPlayerData(client->GenerateGuestName(), std::nullopt, std::nullopt);
  }));
}

std::string Client::GenerateGuestName() {
  std::string name;
  auto* plugins = Plugins();
  if (plugins && plugins->IsInitialized() && !Config().dontUseGameCenterNames) {
    if (auto* services = plugins->GameServices()) name = services->GetPlayerName();
  }
  if (name.empty() || name == "Uninitialized")
    name = useFakeGuestNames ? NameGenerator::GetName() : OPLUXUtil::CreateGuestName();
  else
    name = std::string(::Engine::TruncateToCodePoints(name, MaxGameServicesNameLength));
  PlayerProfile::SetMyNickname(name);
  PlayerProfile::SetGeneratedName(name);
  return name;
}

// ---------------------------------------------------------------- player data

std::shared_ptr<TypedOPLUXRequest<GetGuestIdArgs>> Client::GetGuestIdRequest(const std::string& nickname) {
  auto request = OPLUXRequests::GetGuestId(
      ::Engine::Delegate<void(const GetGuestIdArgs&)>::Bind(this, &Client::GetGuestIdSuccessful), nickname,
      PlayerAdditionalData(), MultiplayerState::deviceId());
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> Client::BuildPlayerData(
    std::optional<std::string> nickname, std::optional<std::vector<std::string>> friendsIds,
    std::optional<int64_t> userLevel) {
  return OPLUXRequests::SetPlayerData(
      ::Engine::Delegate<void(const SetPlayerDataArgs&)>::Bind(this, &Client::SetPlayerDataSuccessful), nickname,
      PlayerProfile::facebookId(), friendsIds, PlayerProfile::realName(), PlayerAdditionalData(),
      MultiplayerState::deviceId(), MultiplayerState::shoppingData(), userLevel,
      FormValue::NonEmptyText(PlayerProfile::avatar()), FormValue::NonEmptyText(PlayerProfile::smallCustomDataJson()));
}

std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> Client::SetPlayerDataRequest(
    std::optional<std::string> nickname, std::optional<std::vector<std::string>> friendsIds,
    std::optional<int64_t> userLevel) {
  auto request = BuildPlayerData(std::move(nickname), std::move(friendsIds), userLevel);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<SetPlayerDataArgs>> Client::UpdateUserDataRequest() {
  NoteUserDataUpload();
  return SetPlayerDataRequest(std::nullopt, std::nullopt, std::nullopt);
}

void Client::SetLevelRequest(int64_t level) {
  // Debt: the social client's friends list joins here once it lands.
  // Optionals spelled out: a plain level would pick the static recording form.
  SetPlayerDataRequest(std::optional<std::string>(PlayerProfile::myNickname()), std::nullopt,
                       std::optional<int64_t>(level));
}

void Client::GetGuestIdSuccessful(const GetGuestIdArgs& args) {
  PlayerProfile::SetPlayerId(args.guestId);
  PlayerProfile::SetMyLink(args.pub);
  if (firstSetPlayerDataDone) LevellingManager::ResetExperience();
  Configuration::SetPlayerId(PlayerProfile::playerId());
  UserRegistered.Raise();
  OnPlayerDataSet();
}

void Client::SetPlayerDataSuccessful(const SetPlayerDataArgs& args) {
  PlayerProfile::SetMyLink(args.pub);
  // The server's level only ever raises the local one.
  if (args.userLevel && *args.userLevel > LevellingManager::level()) LevellingManager::SetLevel(*args.userLevel);
  PlayerProfile::isAssignedToLeague = args.league.has_value();
  if (args.league) PlayerProfile::SetLeague(*args.league);
  MultiplayerState::SetShoppingData(args.shoppingData);
  OnPlayerDataSet();
  for (const SetPlayerDataArgs::LeagueChange& change : args.leagueChanges)
    PromotedToClanLeague.Raise(PromotedToClanLeagueEventArgs{change.currentLeague, change.previousLegue,
                                                             change.category, change.lastClanPoints,
                                                             change.lastPlayerPoints});
  if (args.userLeagueChanges)
    PromotedToLeague.Raise(PromotedToLeagueEventArgs{args.userLeagueChanges->newLeagueLevel,
                                                     args.userLeagueChanges->previousLeagueLevel,
                                                     args.userLeagueChanges->previousLeagueWeek});
}

void Client::OnPlayerDataSet() {
  if (Config().leagueManagedByClient && !PlayerProfile::isAssignedToLeague) ManageLeagueRequest(std::nullopt);
  if (!MultiplayerState::isInitialized) {
    MultiplayerState::isInitialized = true;
    Initialized.Raise();
    // The facade relays the client's own event.
    OPLUXHandler::Initialized.Raise();
  }
  ::TarvoskCloud::Client::Init(Configuration::PlayerId());
  playerDataSet = true;
  ClearHighscorePrefs();
  PlayerDataSet.Raise(Configuration::PlayerId());
}

void Client::ClearHighscorePrefs() {
  ::Engine::PlayerPrefs::DeleteKey("OPLUX_HIGHEST_GLOBAL_RANK");
  ::Engine::PlayerPrefs::DeleteKey("Highscoreopen");
  for (const std::string& category : Config().categories) ::Engine::PlayerPrefs::DeleteKey("Highscore" + category);
  ::Engine::PlayerPrefs::Save();
}

// ---------------------------------------------------------------- account change and merge

void Client::OnContainerInitialized(const std::string& containerKey) {
  if (containerKey != Config().dataContainerKey || !connectedToServer) return;
  ForceAccountChange(PlayerProfile::playerId());
}

void Client::ForceAccountChange(const std::string& playerId) {
  MultiplayerState::isInitialized = false;
  playerDataSet = false;
  PlayerProfile::SetPlayerId(playerId);
  requestQueue.CancelAll();
  if (MultiplayerSettings::isCluster())
    StartSessionRequest(
        ::Engine::Delegate<void(const StartSessionArgs&)>::Bind(this, &Client::OnSessionForAccountChange));
  else
    SetPlayerAccount();
}

void Client::OnSessionForAccountChange(const StartSessionArgs&) { SetPlayerAccount(); }

std::shared_ptr<OPLUXRequest> Client::MergePlayerRequest(const std::string& oldId, const std::string& newId,
                                                         const std::string& nickname) {
  ::Orvandel::Log::Info("merging: " + oldId + "  " + newId);
  auto request = OPLUXRequests::MergePlayer(::Engine::Delegate<void()>([newId] {
                                              if (IsGuestId(newId)) PlayerProfile::SetPlayerId(newId);
                                            }),
                                            oldId, newId, nickname);
  request->RequestFailed += ::Engine::Delegate<void(ErrorType, const std::string&, const OPLUXRequest&)>(
      [guard = ::Engine::Handle<Client>(this), newId](ErrorType, const std::string& msg, const OPLUXRequest&) {
        if (Client* client = guard.Get()) client->OnMergeFailed(newId, msg);
      });
  return request;
}

void Client::OnMergeFailed(const std::string& newId, const std::string& msg) {
  // The old account is gone: the new one goes on all the same.
  if (msg != "310") return;
  Configuration::SetPlayerId(newId);
  if (IsGuestId(newId)) PlayerProfile::SetPlayerId(newId);
}

// ---------------------------------------------------------------- devices

std::string Client::DeviceIdOf(const std::string& pushToken) {
  return (pushToken.rfind("amzn", 0) == 0 ? "amazon:" : "android:") + pushToken;
}

void Client::DeviceRegistered(const std::string& pushToken) {
  MultiplayerState::SetDeviceId(DeviceIdOf(pushToken));
  if (!connectedToServer) return;
  requestQueue.Add(Deferred([guard = ::Engine::Handle<Client>(this)]() -> std::shared_ptr<Request<>> {
    Client* client = guard.Get();
    return client ? OPLUXRequests::RegisterDevice({}, MultiplayerState::deviceId()) : nullptr;
  }));
}

void Client::DeviceUnregistered(const std::string&) {
  const std::string deviceId = MultiplayerState::deviceId();
  if (deviceId.empty()) return;
  if (playerDataSet) UnregisterDeviceRequest(deviceId);
  MultiplayerState::SetDeviceId("");
}

std::shared_ptr<OPLUXRequest> Client::RegisterDeviceRequest(const std::string& deviceId) {
  auto request = OPLUXRequests::RegisterDevice({}, deviceId);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<OPLUXRequest> Client::UnregisterDeviceRequest(const std::string& deviceId) {
  auto request = OPLUXRequests::UnregisterDevice({}, deviceId);
  requestQueue.Add(request);
  return request;
}

}  // namespace OPLUX
