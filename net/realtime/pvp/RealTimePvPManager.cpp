#include "net/realtime/pvp/RealTimePvPManager.h"

#include "app/save/OfflineGameMode.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/Debug.h"
#include "net/realtime/Networking.h"

namespace Quenthal {

bool RealTimePvPManager::IsMasterClient() {
  const bool botMatch = CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
                        CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::IsMatchmakingGame;
  if (botMatch) return forcedIsMasterClient;
  if (OfflineGameMode::IsOfflineGameMode) return true;
  return isRoomMaster;
}

void RealTimePvPManager::OnGameMessage(int32_t id, const std::string& text) {
  if (id == Networking::ReadyMessage) {
    if (IsMasterClient()) Networking::SendMessage(NetworkTargets::All, Networking::StartMessage, "");
  } else if (id == Networking::StartMessage) {
    StartCounter.IfPresent();
  } else if (id == Networking::EffectRollsMessage) {
    if (const auto message = EffectRollsText::Read(text))
      OpponentEffectRolls.IfPresent(message->rolls);
    else
      ::Engine::Debug::LogError("RealTimePvPManager: the effect rolls \"" + text + "\" do not read as four rolls.");
  }
}

}  // namespace Quenthal
