#pragma once
// Declarations of net's types for headers that only name them; the defining
// header is named beside each.

namespace OPLUX {

class Client;            // net/server/Client.h
class Clan;              // net/server/Clan.h
class MultiplayerState;  // net/server/MultiplayerState.h
class PlayerProfile;     // net/server/PlayerProfile.h
struct Reward;           // net/server/models/RewardArgs.h
class WeekQueue;         // state/WeekQueue.h
template <class T>
class Request;           // net/server/requests/Request.h (Request<void> is Request<>)

}  // namespace OPLUX

namespace Quenthal {
class RealTimePvPManager;  // net/realtime/pvp/RealTimePvPManager.h
}
