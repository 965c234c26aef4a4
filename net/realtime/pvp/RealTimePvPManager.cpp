/*
 * Runs a two-player session from the search to the countdown. Connect and StartConnection join a
 * room, and SetupConnection subscribes the handlers and clears the flags; from there Update polls
 * the room while messageRecived reacts to the other device. The two meet in shared state: the
 * handlers fill CurrentFight's forced records and isReadyMessageReceived, and Update starts the
 * match once all are present. Alongside, a routine waits to turn a quick match into a bot fight,
 * tied to cancels and live starts by breakForceBot and forceBotIsRunning.
 */
#include "net/realtime/pvp/RealTimePvPManager.h"

#include <fmt/format.h>

#include "app/save/OfflineGameMode.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/CurrentFight.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/PvpTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/UIItem.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/Networking.h"
#include "net/server/Client.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Message = RealTimePVP_MessageEnum;
using ::Orvandel::Networking::ConnectionStatus;
using ::Orvandel::Networking::IConnection;
using ::Orvandel::Networking::NetworkValue;
using ::Orvandel::Networking::Region;

constexpr const char* kFightScene = "FightScene";
constexpr float kBotPollSeconds = 0.05f;
constexpr float kBotStartDelay = 1.0f;
constexpr float kOverlayDepthInFight = -50;
constexpr float kOverlayDepthElsewhere = -150;

// Parameters left out travel as "no value", which the receiver can tell from a real one with
// IsNone.
void Send(NetworkTargets targets, Message id, const NetworkValue& param2 = ::Orvandel::Networking::NoValue(),
          const NetworkValue& param3 = ::Orvandel::Networking::NoValue()) {
  Networking::SendMessage(targets, static_cast<int32_t>(id), param2, param3);
}

}  // namespace

RealTimePvPManager::~RealTimePvPManager() { ReleaseInstance(); }

// ---- the component ----

void RealTimePvPManager::Start() {
  // Update compares the room's count with this limit to send the hero and with a literal 2 to
  // start the match, so the two numbers must stay equal.
  Networking::defaultMaxPlayers = 2;
  // The scene hands over the cancel button after this component woke.
  BindCancel(true);
}

void RealTimePvPManager::OnEnable() { BindCancel(true); }

void RealTimePvPManager::OnDisable() { BindCancel(false); }

// Does nothing while the button is not set, which is why Start binds again after OnEnable may have
// found none.
void RealTimePvPManager::BindCancel(bool bind) {
  ::Engine::UIItem* button = buttonCancel.Get();
  if (!button) return;
  const auto cancel = ::Engine::Delegate<void()>::Bind(this, &RealTimePvPManager::CancelSearch);
  // Removing first keeps one binding however often this runs; with OnEnable and Start both adding,
  // one press would otherwise cancel twice. With bind false the removal is all that happens.
  button->OnClick.Remove(cancel);
  if (bind) button->OnClick.Add(cancel);
}

// Going to the background ends a search only while the overlay's object is active; a pause at
// other times leaves the session alone.
void RealTimePvPManager::OnApplicationPause(bool paused) {
  const PvpSearchOverlay* search = containerSearch.Get();
  if (paused && search && search->GetGameObject()->ActiveSelf()) CancelSearch();
}

void RealTimePvPManager::OnDestroy() {
  // Handlers go before the disconnect, so that closing the connection does not call back into a
  // component being destroyed.
  unloadNetworkEvents();
  Disconnect();
  ReleaseInstance();
}

// The room watch: the hand-shake's first steps and the master's start.
void RealTimePvPManager::Update() {
  // Every frame of the run: the room's list is counted where it is, not copied.
  const IConnection* room = Networking::connection();
  if (!room || room->GetConnectionState() == ConnectionStatus::NotConnected) return;
  const auto count = static_cast<int32_t>(room->players().size());
  // Acts on a change of the count, not on its value, so the hero is sent once per filling of the
  // room: 1 to 2 sends, further frames at 2 do not, and 2 to 1 to 2 sends again for the new
  // arrival.
  if (count != lastPlayerAmount) {
    lastPlayerAmount = count;
    if (count == Networking::defaultMaxPlayers) SendPlayerData();
  }
  // A READY belongs to the player who sent it; once that player has left, the next one must send
  // another before a start.
  if (count < 2) isReadyMessageReceived = false;
  // isGameStarted is set before the call and stays set until the next SetupConnection, so the
  // master asks for the start once and not on each later frame that meets the condition.
  if (Networking::isMasterClient() && !isGameStarted && isReadyMessageReceived && count == 2 &&
      !CurrentFight::ForcedPlayerJSON.IsNull() && !CurrentFight::ForcedEnemyJSON.IsNull()) {
    isGameStarted = true;
    Networking::StartGame();
  }
}

void RealTimePvPManager::SendPlayerData() {
  // When the hero cannot be encoded the message still goes out, with no value in its place, so the
  // id and nickname reach the opponent.
  const std::optional<std::string> hero = GameUtils::CharacterJson_Encode(myJson);
  const std::string who = OPLUX::OPLUXRequests::playerID() + IdAndNameSeparator + OPLUX::PlayerProfile::myNickname();
  Send(NetworkTargets::Others, Message::PLAYER_DATA, hero ? NetworkValue(*hero) : ::Orvandel::Networking::NoValue(),
       who);
}

// ---- connecting ----

std::optional<Region> RealTimePvPManager::StringToRegion(const std::string& region) {
  // The name "none" gives Region::none as a real answer, while an unknown name gives an empty
  // optional; callers refuse only the latter.
  const Region code = ::Orvandel::Networking::StringToRegion(region);
  // The kit's own lookup answers none for any unknown name too.
  if (code == Region::none && region != "none") return std::nullopt;
  return code;
}

void RealTimePvPManager::Connect(const std::string& region, const std::string& roomName) {
  Networking::sendPingMessages = false;
  // With this flag false, IsMasterClient cannot take its bot-match branch, so outside offline mode
  // the room decides who is master.
  CurrentFight::IsMatchmakingGame = false;
  CurrentFight::IsBigEvent = false;
  SetupConnection();
  // Must be set before the room fills, as SendPlayerData sends this record and the PLAYER_DATA
  // handler stores it as the own fighter.
  myJson = PvpHeroRecord();
  const std::optional<Region> code = StringToRegion(region);
  if (!code) {
    ::Engine::Debug::LogError("RealTimePvPManager: no region is named \"" + region + "\"; nothing is connected.");
    return;
  }
  const std::string appId = PMBindings::PM_RemoteParameters::PHOTON_APP_ID();
  ::Engine::Debug::Log(fmt::format("Real-time PvP: room {} in {}", roomName, region));
  if (roomName.empty())
    Networking::ConnectUsingPhoton(appId, GameName, *code, GameVersion);
  else
    Networking::ConnectUsingPhotonToRoom(appId, GameName, roomName, *code, GameVersion);
}

// Unlike Connect, this takes the hero from the caller and does not call SetupConnection; the
// overlay, the subscriptions and the cleared flags need a separate call.
void RealTimePvPManager::StartConnection(const ::Engine::JsonValue& heroRecord,
                                         const TarvoskCloud::Matchmaking::MatchData& match, bool isVsFriend) {
  Networking::sendPingMessages = false;
  myJson = heroRecord;
  CurrentFight::ForcedPlayerJSON = heroRecord;
  const std::optional<Region> code = StringToRegion(match.game_data.region);
  if (!code) {
    ::Engine::Debug::LogError("RealTimePvPManager: the match's region \"" + match.game_data.region +
                              "\" is none of the service's; nothing is connected.");
  } else {
    ::Engine::Debug::Log(fmt::format("Real-time PvP: room {} in {}", match.game_data.room, match.game_data.region));
    Networking::ConnectUsingPhotonToRoom(PMBindings::PM_RemoteParameters::PHOTON_APP_ID(), GameName,
                                         match.game_data.room, *code, GameVersion);
  }
  // Started even when the region was unknown, so a quick match that could not connect still ends
  // in a bot fight. The flag check keeps a second wait from running beside the first.
  if (!isVsFriend && !forceBotIsRunning) forceBotRoutine_ = StartRoutine(ForceBotOnFailedConnection());
}

void RealTimePvPManager::SetupConnection() {
  ToggleLoadingIndicator(true, false);
  setupNetworkEvents();
  isReadyMessageReceived = false;
  isGameStarted = false;
  SharedManager* state = SharedManager::Instance();
  // An empty first entry is taken as the sign that the characters are not loaded yet.
  if (state && !state->PlayerUI[0]) state->LoadCharactersToMemory();
}

::Engine::JsonValue RealTimePvPManager::PvpHeroRecord() {
  const SharedManager* state = SharedManager::Instance();
  const EnumClass hero = state ? state->currentPvpCharacter() : EnumClass::WeaponShield;
  ::Engine::JsonValue record = HubHeroRecord ? HubHeroRecord(hero) : ::Engine::JsonValue();
  // An unfilled slot or a hub without the model leaves a record that is not an object, and the
  // roster's record is used instead.
  return record.IsObject() ? record : SharedManager::GetCharacterJson(hero);
}

bool RealTimePvPManager::IsMasterClient() {
  if (OfflineGameMode::IsOfflineGameMode) return true;
  // All three conditions are needed: startGameRecived sets ArenaBattle and MultiPlayerRealTime, so
  // in a live fight this is false and the room's own answer is used.
  const bool botMatch = CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
                        CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::IsMatchmakingGame;
  if (botMatch) return forcedIsMasterClient;
  return Networking::isMasterClient();
}

void RealTimePvPManager::ToggleLoadingIndicator(bool value, bool waitForOpponent) {
  PvpSearchOverlay* search = containerSearch.Get();
  // A request for the state the overlay is already in is dropped, so repeated calls neither
  // restart the show nor hide twice.
  if (!search || search->isVisible == value) return;
  if (!value) {
    search->Hide({});
    return;
  }
  ::Engine::Transform* at = search->GetTransform();
  ::Engine::Vector3 position = at->LocalPosition();
  // Only the depth changes, x and y are kept: -50 in the fight scene, -150 in others. It is set
  // before Show so the overlay appears at the right depth.
  position.z = VARNScenesManager::IsCurrentScene(kFightScene) ? kOverlayDepthInFight : kOverlayDepthElsewhere;
  at->SetLocalPosition(position);
  search->Show(waitForOpponent);
}

void RealTimePvPManager::Disconnect() { Networking::Disconect(); }

// ---- cancels ----

void RealTimePvPManager::CancelSearch() {
  breakForceBot = true;
  // Ended now, not at its next wake: a search started within that time
  // gets a fallback of its own.
  if (forceBotRoutine_) StopRoutine(forceBotRoutine_);
  // A stopped routine never reaches its own line that clears this flag; left true, it would keep
  // StartConnection from starting a new fallback.
  forceBotIsRunning = false;
  PointAtQuickMatchAgain.IfPresent();
  Disconnect();
  unloadNetworkEvents();
  ToggleLoadingIndicator(false);
  RemoveBattleMessages.IfPresent();
  TarvoskCloud::MatchmakingManagerKVR::CancelMatchmaking();
  SharedManager* state = SharedManager::Instance();
  if (state) {
    state->StopPing();
    state->cancelSearchOpponent = true;
  }
}

// Leaves the overlay up and does not touch breakForceBot: the fallback routine calls this midway,
// and setting the flag here would make it quit at its last check instead of starting the bot
// match. Handlers are removed first, so this disconnect is not reported to Disconected.
void RealTimePvPManager::silentCancel() {
  unloadNetworkEvents();
  Disconnect();
  TarvoskCloud::MatchmakingManagerKVR::CancelMatchmaking();
  if (SharedManager* state = SharedManager::Instance()) state->StopPing();
  if (OPLUX::Client* client = OPLUX::Client::Instance()) client->requestQueue.CancelAll();
}

::Engine::Routine RealTimePvPManager::ForceBotOnFailedConnection() {
  if (forceBotIsRunning) co_return;
  ::Engine::Debug::LogError(fmt::format("ForceBotOnFailedConnection Start   {}", ::Engine::Time::CurrentTime()));
  // Clears the mark of an earlier cancel or live start, which would otherwise end this wait at its
  // first check.
  breakForceBot = false;
  forceBotIsRunning = true;
  // Counts polls, not measured time: slower frames stretch the wait.
  float elapsed = 0;
  const float timeOut = PMBindings::Tuning::Read(PMBindings::Tuning::Pvp::MATCHMAKING_TIME_TO_FORCE_BOT);
  // The break flag is looked at before each 0.05 s wait, so a live start ends the routine about
  // one poll later. A limit of 10 would take about 200 polls; a limit of 0 skips the loop and goes
  // straight to the silent cancel.
  while (elapsed < timeOut) {
    if (breakForceBot) {
      forceBotIsRunning = false;
      co_return;
    }
    co_await ::Engine::WaitForSecondsRealtime{kBotPollSeconds};
    elapsed += kBotPollSeconds;
  }
  ::Engine::Debug::Log(fmt::format("SILENT CANCEL    {}", ::Engine::Time::CurrentTime()));
  silentCancel();
  // forceBotIsRunning stays true through this pause, so a StartConnection made meanwhile starts no
  // second fallback.
  co_await ::Engine::WaitForSecondsRealtime{kBotStartDelay};
  forceBotIsRunning = false;
  // A player who cancelled during the last second stays in the hub.
  if (breakForceBot) co_return;
  ::Engine::Debug::Log("Real-time PvP: no opponent, bot match");
  if (SharedManager* state = SharedManager::Instance()) state->StartMatchmakingPvP(true, false);
}

// ---- the layer's events ----

void RealTimePvPManager::setupNetworkEvents() {
  // Makes a repeated setup harmless: without the removal each further call would add the handlers
  // again and every message would be handled several times.
  unloadNetworkEvents();
  Networking::StartGameRecivedEvent.Add(::Engine::Delegate<void(::Orvandel::Networking::StartGameMode)>::Bind(
      this, &RealTimePvPManager::startGameRecived));
  Networking::onMessageRecived.Add(
      ::Engine::Delegate<void(int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&)>::Bind(
          this, &RealTimePvPManager::messageRecived));
  Networking::DisconectedEvent.Add(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &RealTimePvPManager::Disconected));
}

// Each removal rebuilds the delegate from the same object and method as in setupNetworkEvents, so
// an event added there needs its counterpart here.
void RealTimePvPManager::unloadNetworkEvents() {
  Networking::StartGameRecivedEvent.Remove(::Engine::Delegate<void(::Orvandel::Networking::StartGameMode)>::Bind(
      this, &RealTimePvPManager::startGameRecived));
  Networking::onMessageRecived.Remove(
      ::Engine::Delegate<void(int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&)>::Bind(
          this, &RealTimePvPManager::messageRecived));
  Networking::DisconectedEvent.Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &RealTimePvPManager::Disconected));
}

void RealTimePvPManager::initPlayer(const ::Engine::JsonValue& record) { CurrentFight::ForcedPlayerJSON = record; }

void RealTimePvPManager::initEnemy(const ::Engine::JsonValue& record) { CurrentFight::ForcedEnemyJSON = record; }

void RealTimePvPManager::messageRecived(int32_t id, const NetworkValue& param2, const NetworkValue& param3,
                                        const NetworkValue&) {
  switch (static_cast<Message>(id)) {
    case Message::PLAYER_DATA: {
      initPlayer(myJson);
      const std::string decoded = GameUtils::CharacterJson_Decode(::Orvandel::Networking::TextOf(param2));
      const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(decoded);
      // The decoded text is an array with the hero as its first item; the enemy record is replaced
      // only when that item exists and is not null.
      if (read && read.value.IsArray() && !read.value.Items().empty() && !read.value.Items()[0].IsNull()) {
        const ::Engine::JsonValue& first = read.value.Items()[0];
        // A first item that is not an object is stored as a null record, which keeps Update from
        // starting the match.
        initEnemy(first.IsObject() ? first : ::Engine::JsonValue());
      }
      if (IsMasterClient()) {
        // Chosen before the answer is sent, because READY carries the choice to the other device
        // and startGameRecived reads it from CurrentFight on this one.
        CurrentFight::ForcedRealTimePvPEnvironmentID = VARNConstants::GetRandomAvailableBGID(0);
        Send(NetworkTargets::Others, Message::READY, CurrentFight::ForcedRealTimePvPEnvironmentID);
      } else {
        Send(NetworkTargets::Others, Message::READY, 0);
      }
      if (!::Orvandel::Networking::IsNone(param3)) {
        const std::string text = ::Orvandel::Networking::TextOf(param3);
        // Splits at the first mark: in "42&#^%%!@#Ann" it is found at 2 and is 8 characters long,
        // so the id is "42" and the name starts at 10, "Ann". A later mark would stay part of the
        // nickname.
        const size_t at = text.find(IdAndNameSeparator);
        if (at == std::string::npos) {
          // Without a mark the whole text is the name, and the id is cleared so that an earlier
          // opponent's does not stay with it.
          CurrentFight::realtimePvPopponentId.clear();
          CurrentFight::opponentName = text;
        } else {
          CurrentFight::realtimePvPopponentId = text.substr(0, at);
          CurrentFight::opponentName = text.substr(at + std::char_traits<char>::length(IdAndNameSeparator));
        }
        ::Engine::Debug::Log("Real-time PvP: opponent " + CurrentFight::opponentName);
      }
      break;
    }
    case Message::READY:
      // The master skips this, as the other side's READY carries 0 and would overwrite the arena
      // it has just picked. A value that is not a number counts as 0.
      if (!IsMasterClient())
        CurrentFight::ForcedRealTimePvPEnvironmentID = ::Orvandel::Networking::IntOf(param2).value_or(0);
      isReadyMessageReceived = true;
      break;
    case Message::INGAME_READY:
      // Only the master answers, and it answers to all, so both devices start counting from the
      // same message and not from their own loading time.
      if (IsMasterClient()) Send(NetworkTargets::All, Message::START_INGAME_COUNTER);
      break;
    case Message::START_INGAME_COUNTER:
      ::Engine::Debug::Log("Real-time PvP: countdown");
      StartCounter.IfPresent();
      // From here on only the fight's synchronisation listens.
      unloadNetworkEvents();
      break;
    default: break;
  }
}

void RealTimePvPManager::startGameRecived(::Orvandel::Networking::StartGameMode) {
  // The live match has begun; the waiting fallback sees this at its next poll and ends without a
  // bot fight.
  breakForceBot = true;
  RemoveBattleMessages.IfPresent();
  HideClanViews.IfPresent();
  // Type and mode are set before the scene is loaded, so the fight scene finds them in place.
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  CurrentFight::CurrentGameMode = GameMode::MultiPlayerRealTime;
  ::Engine::Debug::Log(
      fmt::format("Real-time PvP: start on background {}", CurrentFight::ForcedRealTimePvPEnvironmentID));
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(kFightScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
  ToggleLoadingIndicator(false);
}

// Only logs; the flags, the overlay and a running bot wait stay as they are.
void RealTimePvPManager::Disconected(const std::string& reason) {
  ::Engine::Debug::Log("Disconected because: " + reason);
}

}  // namespace Quenthal
