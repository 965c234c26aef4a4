#include "game/FightServices.h"

#include "combat/fighters/CharacterBase.h"

#include "combat/fight/FightNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/SpecialGameEventUI_SurvivalChallenge.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {

// The tutorial's tracks, the clan's raid boss and upgrade bonuses, and the
// special events as the fight's team set-up reads them. The tutorial's
// fixed records, the story levels' hero lists, the events' perks, the daily
// quests and the real-time master flag come with their owners; their slots
// stay empty until then and the fight answers its defaults.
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
  // A non-zero second argument is the Skillsinger's forced rule; the third is not read.
  static const NeighbourEntry<Engine::JsonValue(int32_t, int32_t, float)> survivalEnemy{
      FightNeighbours::SurvivalEventEnemyJSON, [](int32_t id, int32_t forceModifier, float) {
        return SpecialGameEventsManager::SpecialEvent_Survival_GetEnemyJSON(id, forceModifier != 0);
      }};
  static const NeighbourEntry<void(int32_t)> survivalCounter{FighterNeighbours::SurvivalChallengeSetValue, [](int32_t value) {
    if (auto* counter = SpecialGameEventUI_SurvivalChallenge::Instance()) counter->SetValue(value);
  }};
  static const NeighbourEntry<bool()> vsBoss{FighterNeighbours::IsVsBoss, &SpecialGameEventsManager::IsVsBoss};
  static const NeighbourEntry<int32_t()> points{FighterNeighbours::PointsInEvent, [] {
    const SpecialEventsManager* events = SpecialEventsManager::Instance();
    return events ? events->pointsInEvent() : 0;
  }};
  static const NeighbourEntry<std::optional<float>(EnumItemStat)> clanBonus{
      FighterNeighbours::ClansUpgradeValue, [](EnumItemStat stat) -> std::optional<float> {
        const auto found = ClanUtils::ClansUpgradeValues.find(stat);
        if (found == ClanUtils::ClansUpgradeValues.end()) return std::nullopt;
        return found->second;
      }};
  // The event map's fights: the event hero's perks, and each opponent's.
  static const NeighbourEntry<void(CharacterBase*)> eventPerks{FightNeighbours::EventSetPerks, [](CharacterBase* player) {
    if (player) Event_CharacterStats::SetPerks(*player);
  }};
  static const NeighbourEntry<void(CharacterBase*, int32_t)> eventOpponentPerks{
      FightNeighbours::EventSetOpponentPerks, [](CharacterBase* opponent, int32_t id) {
        if (opponent) Event_CharacterStats::SetOpponentPerks(*opponent, id);
      }};
}

}  // namespace Quenthal
