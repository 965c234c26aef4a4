#include "net/realtime/pvp/RealTimePvPManager.h"

#include "app/save/OfflineGameMode.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/Debug.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"

namespace Quenthal {

bool RealTimePvPManager::IsMasterClient() {
  const bool botMatch = CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
                        CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::IsMatchmakingGame;
  if (botMatch) return forcedIsMasterClient;
  if (OfflineGameMode::IsOfflineGameMode) return true;
  return isRoomMaster;
}

void RealTimePvPManager::ListenToRoom() {
  const ::Engine::Delegate<void(int32_t, const ::Orvandel::Networking::NetworkValue&,
                                const ::Orvandel::Networking::NetworkValue&, const ::Orvandel::Networking::NetworkValue&)>
      handler(&RealTimePvPManager::OnRoomMessage);
  if (!Networking::onMessageRecived.Contains(handler)) Networking::onMessageRecived.Add(handler);
}

void RealTimePvPManager::OnRoomMessage(int32_t id, const ::Orvandel::Networking::NetworkValue& text,
                                       const ::Orvandel::Networking::NetworkValue&,
                                       const ::Orvandel::Networking::NetworkValue&) {
  OnGameMessage(id, ::Orvandel::Networking::TextOf(text));
}

void RealTimePvPManager::OnGameMessage(int32_t id, const std::string& text) {
  if (id == GameMessages::ReadyMessage) {
    if (IsMasterClient()) Networking::SendMessage(NetworkTargets::All, GameMessages::StartMessage, std::string());
  } else if (id == GameMessages::StartMessage) {
    StartCounter.IfPresent();
  } else if (id == GameMessages::EffectRollsMessage) {
    if (const auto message = EffectRollsText::Read(text))
      OpponentEffectRolls.IfPresent(message->rolls);
    else
      ::Engine::Debug::LogError("RealTimePvPManager: the effect rolls \"" + text + "\" do not read as four rolls.");
  }
}

}  // namespace Quenthal
