/*
 * Connects the real-time session, the matchmaking and the fight's result to the fight, clan,
 * trophy and hub code. The entries are function-local statics: the first call builds them, a
 * repeated call builds nothing, and they last until the program ends. Lambdas that need a manager
 * look it up at each call, so they hold no pointer that a scene change could leave dangling.
 */
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/realtime/RealTimeInputController.h"
#include "game/FightServices.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/league/TrophyRoadManager.h"

namespace Quenthal {

void RegisterRealtimeServices() {
  static const NeighbourEntry<bool()> master{FightNeighbours::IsRealTimeMasterClient,
                                             &RealTimePvPManager::IsMasterClient};
  // A fight without a real-time controller is left alone, just like no fight at all.
  static const NeighbourEntry<void()> unload{FightResultNeighbours::UnloadRealTimeInput, [] {
    if (const GameManager* fight = GameManager::Instance())
      if (RealTimeInputController* sync = fight->RTInputController.Get()) sync->UnloadEvents();
  }};
  static const NeighbourEntry<bool()> vsFriend{FightResultNeighbours::IsVsFriend,
                                               [] { return Zuli2Matchmaking::isVsFriend; }};
  // A manager alone is not enough: while trophiesPerClass is empty the answer stays false; one
  // entry makes it true.
  static const NeighbourEntry<bool()> trophies{Zuli2Matchmaking::TrophiesLoaded, [] {
    const TrophyRoadManager* road = TrophyRoadManager::instance();
    return road && !road->trophiesPerClass.empty();
  }};
  static const NeighbourEntry<void()> battleMessages{RealTimePvPManager::RemoveBattleMessages, [] {
    if (const ClanManager* clans = ClanManager::Instance())
      if (ClanViewChatController* chat = clans->clanViewChat.Get()) chat->RemoveBattleMessages();
  }};
  using Record = Engine::JsonValue(EnumClass);
  // Without a hub fighter for the class, the caller gets a default-constructed JsonValue.
  static const NeighbourEntry<Record> hubHero{RealTimePvPManager::HubHeroRecord, [](EnumClass hero) {
    CharacterBase* fighter = CharacterBase::HubFighterOf(hero);
    return fighter ? CharacterBase::ToJSON(*fighter) : Engine::JsonValue();
  }};
  static const NeighbourEntry<void()> clanViews{RealTimePvPManager::HideClanViews, [] {
    if (ClansViewManager* views = ClansViewManager::Instance()) views->InstantHide();
  }};
}

}  // namespace Quenthal
