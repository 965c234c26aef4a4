#include "game/FightServices.h"

#include "combat/fight/FightNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {

// The tutorial's tracks, the clan's raid boss and the clan's upgrade
// bonuses as the fight's team set-up reads them. The tutorial's fixed records, the story levels' hero lists,
// the survival event's generator, the events' perks, the daily quests and
// the real-time master flag come with their owners; their slots stay empty
// until then and the fight answers its defaults.
void RegisterFightTeamServices() {
  static const NeighbourEntry<bool()> quickFight{FightNeighbours::IsQuickFightTutorialRunning, [] {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->currentTutorialQuickFightStep == EnumTutorialQuickFightStep::QuickFight;
  }};
  static const NeighbourEntry<bool()> seventhFight{FighterNeighbours::IsTutorialSeventhFight, [] {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial &&
           tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::SeventhFight;
  }};
  static const NeighbourEntry<int32_t()> raidBossLevel{FighterNeighbours::ClanRaidBossLevel, [] {
    return ClanManager::myClan && ClanManager::myClan->Boss ? ClanManager::myClan->Boss->level : 0;
  }};
  static const NeighbourEntry<std::optional<float>(EnumItemStat)> clanBonus{
      FighterNeighbours::ClansUpgradeValue, [](EnumItemStat stat) -> std::optional<float> {
        const auto found = ClanUtils::ClansUpgradeValues.find(stat);
        if (found == ClanUtils::ClansUpgradeValues.end()) return std::nullopt;
        return found->second;
      }};
}

}  // namespace Quenthal
