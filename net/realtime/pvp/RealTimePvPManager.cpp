#include "net/realtime/pvp/RealTimePvPManager.h"

#include "app/save/OfflineGameMode.h"
#include "combat/records/CurrentFight.h"
#include "net/realtime/Networking.h"

namespace Quenthal {

bool RealTimePvPManager::IsMasterClient() {
  const bool botMatch = CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
                        CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::IsMatchmakingGame;
  if (botMatch) return forcedIsMasterClient;
  if (OfflineGameMode::IsOfflineGameMode) return true;
  return isRoomMaster;
}

void RealTimePvPManager::OnGameMessage(int32_t id, const std::string& /*text*/) {
  if (id == Networking::ReadyMessage) {
    if (IsMasterClient()) Networking::SendMessage(NetworkTargets::All, Networking::StartMessage, "");
  } else if (id == Networking::StartMessage) {
    StartCounter.IfPresent();
  }
}

}  // namespace Quenthal
