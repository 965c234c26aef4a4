#pragma once
// The contracts of the real-time layer: the connection the facade drives,
// a room member, the match clock and a player's queue of timed inputs. The
// room-service connection (PhotonConnection) implements them; the facade
// (Networking) is the only one that holds a connection. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/realtime/NetworkInputData.h"
#include "net/realtime/NetworkValue.h"
#include "net/realtime/NetworkingTypes.h"

namespace Engine {
class GameObject;
}

namespace Orvandel::Networking {

class IConnection;
// A networked object's view; the views come with the networked objects.
class INetworkingView;

class INetworkingInput {
 public:
  virtual ~INetworkingInput() = default;
  // Oldest first.
  virtual const std::vector<std::shared_ptr<NetworkInputData>>& input() const = 0;
  virtual void RegisterInput(std::shared_ptr<NetworkInputData> newInput) = 0;
};

class IPlayer {
 public:
  virtual ~IPlayer() = default;
  virtual int32_t actorID() const = 0;
  // Milliseconds, as the player publishes it.
  virtual float ping() const = 0;
  virtual bool isMasterClient() const = 0;
  virtual IConnection* connection() const = 0;
  virtual INetworkingInput& input() = 0;
  // None when the player has no such property.
  virtual NetworkValue GetPlayerProperty(const std::string& key) const = 0;
  virtual bool SetPlayerProperty(const std::string& key, const NetworkValue& value) = 0;
};

class INetworkGameTime {
 public:
  virtual ~INetworkGameTime() = default;
  virtual float inputDelay() const = 0;
  // Seconds on the match clock.
  virtual float timestamp() const = 0;
  // Milliseconds of server time.
  virtual int32_t startGameTime() const = 0;
  virtual float timeModifier() const = 0;
  virtual void UpdateTimeModifier() = 0;
  virtual void GameStart(int32_t startGameTime) = 0;
};

using PlayerList = std::vector<std::shared_ptr<IPlayer>>;
using ViewsList = std::map<int32_t, INetworkingView*>;

class IConnection {
 public:
  virtual ~IConnection() = default;

  // The live views, by id.
  virtual ViewsList viewsList() const = 0;
  virtual float inputDelay() const = 0;
  virtual INetworkGameTime* gameTime() = 0;
  virtual int32_t myID() const = 0;
  virtual const PlayerList& players() const = 0;
  virtual bool syncInProgress() const = 0;
  virtual bool FlushCommands() const = 0;
  virtual void SetFlushCommands(bool value) = 0;

  // (start time in milliseconds of server time, mode)
  ::Engine::Event<int32_t, StartGameMode> startGameRecived;
  ::Engine::Event<int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&> messageRecived;
  ::Engine::Event<ConnectionStatus, ConnectionStatus> connectionStateChanged;
  ::Engine::Event<const std::string&> disconected;
  ::Engine::Event<const std::shared_ptr<IPlayer>&> playerDisconected;
  ::Engine::Event<const std::shared_ptr<IPlayer>&> playerConnected;
  ::Engine::Event<INetworkingView*> objectInstantiated;
  ::Engine::Event<const std::string&, const NetworkValue&> roomPropertyChanged;
  ::Engine::Event<const std::shared_ptr<IPlayer>&, const std::string&, const NetworkValue&> playerPropertyChanged;
  ::Engine::Event<const std::shared_ptr<IPlayer>&> masterClientChanged;
  ::Engine::Event<bool> syncFinished;
  ::Engine::Event<int32_t> playerActivityChanged;
  ::Engine::Event<int32_t, int32_t, int32_t> viewOwnershipTransfered;

  // Milliseconds, wrapping as a 32-bit int.
  virtual int32_t GetServerTime() const = 0;
  virtual bool IsMasterClient() const = 0;
  virtual void Connect() = 0;
  virtual void StartGame() = 0;
  virtual void Disconect() = 0;
  virtual void SyncObjects() = 0;
  virtual std::shared_ptr<IPlayer> GetPlayer(int32_t ID) const = 0;
  virtual ConnectionStatus GetConnectionState() const = 0;
  virtual ::Engine::GameObject* NetworkInstantiate(const std::string& prefabPath, ::Engine::Vector3 position,
                                                   Quaternion rotation, bool sceneObject,
                                                   const std::string& alternatePrefix) = 0;
  virtual void SendMessage(NetworkTargets targets, int32_t messageID, const NetworkValue& param2,
                           const NetworkValue& param3, const NetworkValue& param4) = 0;
  virtual void AddInput(std::shared_ptr<NetworkInputData> input) = 0;
  virtual void ViewDestroyed(INetworkingView* view) = 0;
  virtual NetworkValue GetRoomProperty(const std::string& key) const = 0;
  virtual bool SetRoomProperty(const std::string& key, const NetworkValue& value) = 0;
};

}  // namespace Orvandel::Networking
