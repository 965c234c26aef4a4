#include "game/FightServices.h"

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/FightResultNeighbours.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/RequestManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "state/events/Event_Manager.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {

namespace {

using N = FightResultNeighbours;
using Track = FightResultNeighbours::Track;

#define QUENTHAL_SAME_LOCATION(name) \
  static_assert(static_cast<int32_t>(EnumGameResultLocation::name) == static_cast<int32_t>(ResultPopupLocation::name))
QUENTHAL_SAME_LOCATION(Tutorial);
QUENTHAL_SAME_LOCATION(ArenaBattle);
QUENTHAL_SAME_LOCATION(QuickMatch);
QUENTHAL_SAME_LOCATION(RaidBoss);
QUENTHAL_SAME_LOCATION(SpecialEvent);
QUENTHAL_SAME_LOCATION(RealTimePvPFriendly);
QUENTHAL_SAME_LOCATION(WorldBoss);
QUENTHAL_SAME_LOCATION(SurvivalTower);
QUENTHAL_SAME_LOCATION(ClanWars);
#undef QUENTHAL_SAME_LOCATION

static_assert(static_cast<int32_t>(EnumTutorialEntryStep::Finished) == N::EntryFinished);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::FirstFight) == N::FightFirst);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::SecondFight) == N::FightSecond);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::FourthFight) == N::FightFourth);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::SixthFight) == N::FightSixth);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::SeventhFight) == N::FightSeventh);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::Congratulations) == N::FightCongratulations);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::Finished) == N::FightFinished);
static_assert(static_cast<int32_t>(EnumTutorialNewCharacters::SecondCharacterChose) == N::NewCharactersSecondChose);
static_assert(static_cast<int32_t>(EnumTutorialNewCharacters::SecondCharacterChoseCompleted) ==
              N::NewCharactersSecondChoseCompleted);
static_assert(static_cast<int32_t>(EnumTutorialNewCharacters::ThirdCharacterChose) == N::NewCharactersThirdChose);
static_assert(static_cast<int32_t>(EnumTutorialQuickFightStep::Locked) == N::QuickFightLocked);
static_assert(static_cast<int32_t>(EnumTutorialQuickFightStep::QuickFight) == N::QuickFightRunning);
static_assert(static_cast<int32_t>(EnumTutorialQuickFightStep::Finished) == N::QuickFightFinished);
static_assert(static_cast<int32_t>(EnumTutorialFeatureStep::Locked) == N::FeatureLocked);
static_assert(static_cast<int32_t>(EnumTutorialFeatureStep::Unlocked) == N::FeatureUnlocked);

// Without a tutorial every track stands past anything the result moves.
constexpr int32_t kNoTutorial = 1000;

int32_t TutorialStep(Track track) {
  const TutorialManager* t = TutorialManager::Instance();
  if (!t) return kNoTutorial;
  switch (track) {
    case Track::Entry: return static_cast<int32_t>(t->currentTutorialEntryStep);
    case Track::FightAndInventory: return static_cast<int32_t>(t->currentTutorialFightAndInventoryStep);
    case Track::NewCharacters: return static_cast<int32_t>(t->currentTutorialNewCharacters);
    case Track::QuickFight: return static_cast<int32_t>(t->currentTutorialQuickFightStep);
    case Track::Clans: return static_cast<int32_t>(t->currentTutorialClans);
    case Track::SpecialEvents: return static_cast<int32_t>(t->currentTutorialSpecialEvents);
    case Track::FirstLose: return static_cast<int32_t>(t->currentTutorialFirstLose);
  }
  return kNoTutorial;
}

// A step the result unlocks is stored under its track's key as well: held in
// memory only, a restart would lock the feature again (the PvP button after
// the level that opened it) until the next story win.
template <class Step>
void Unlock(TutorialTrack<Step>& track, int32_t step) {
  track = static_cast<Step>(step);
  if (static_cast<int32_t>(track) == step) VARNSaveLoadManager::Instance().SetIntFromCore(track.Key(), step);
}

void SetTutorialStep(Track track, int32_t step) {
  TutorialManager* t = TutorialManager::Instance();
  if (!t) return;
  switch (track) {
    case Track::Entry: t->SetTutorialEntryStep(static_cast<EnumTutorialEntryStep>(step), true); break;
    // Through the tracks' setters, which store the step: held in memory only,
    // a restart played the scripted fights again over the chest tokens and
    // the refill lesson they had already brought.
    case Track::FightAndInventory:
      t->SetTutorialFightAndInventoryStep(static_cast<EnumTutorialFightAndInventoryStep>(step));
      break;
    case Track::NewCharacters: t->SetTutorialNewCharacters(static_cast<EnumTutorialNewCharacters>(step)); break;
    case Track::QuickFight: Unlock(t->currentTutorialQuickFightStep, step); break;
    case Track::Clans: Unlock(t->currentTutorialClans, step); break;
    case Track::SpecialEvents: Unlock(t->currentTutorialSpecialEvents, step); break;
    case Track::FirstLose: Unlock(t->currentTutorialFirstLose, step); break;
  }
}

void AnnounceUnlocked(N::Unlocked feature) {
  TutorialManager* t = TutorialManager::Instance();
  if (!t) return;
  switch (feature) {
    case N::Unlocked::Colosseum: t->justUnlockedColosseum = true; break;
    case N::Unlocked::WorldBoss: t->justWorldBoss = true; break;
    case N::Unlocked::PathOfGods: t->justPathOfGods = true; break;
    case N::Unlocked::TowerOfLegends: t->justTowerOfLegends = true; break;
  }
}

template <class Manager, class Call>
void WithInstance(Call call) {
  if (Manager* manager = Manager::Instance()) call(*manager);
}

}  // namespace

// The tutorial's tracks, the shop's offers, the boss avatars, the clan
// chat, the clans' server reports with the clan's boss and war line, the
// special events' medals and the connectivity monitor as the fight's result
// reaches them. (An arena win's chest tokens are filled with the rewards',
// in FightServicesAutoBattle.cpp.) Debt: the champions chest's wins, the
// missions' achievements by name, the modes' run managers, the event map,
// the world boss and the real-time session's closing fill theirs as they
// come; until then the result skips them.
void RegisterFightResultServices() {
  // The event map's dragon target, and the result its return reads.
  static const NeighbourEntry<float()> eventDamage{N::EventMapRequiredDamage, [] { return Event_Manager::fightInfo.dmg; }};
  static const NeighbourEntry<void(bool)> eventResult{N::SetEventMapResult,
                                                      [](bool won) { Event_Manager::fightInfo.result = won; }};
  static const NeighbourEntry<int32_t(Track)> step{N::TutorialStep, &TutorialStep};
  static const NeighbourEntry<void(Track, int32_t)> setStep{N::SetTutorialStep, &SetTutorialStep};
  static const NeighbourEntry<void(N::Unlocked)> unlocked{N::AnnounceUnlocked, &AnnounceUnlocked};
  static const NeighbourEntry<void()> welcome{N::AddWelcomeOffer,
                                              [] { WithInstance<ShopManager>([](auto& s) { s.AddWelcomeOffer(); }); }};
  static const NeighbourEntry<void()> newLand{N::AddNewLandOffer,
                                              [] { WithInstance<ShopManager>([](auto& s) { s.AddNewLandOffer(); }); }};
  static const NeighbourEntry<void()> help{N::AddHelpOffer,
                                           [] { WithInstance<ShopManager>([](auto& s) { s.AddHelpOffer(); }); }};
  static const NeighbourEntry<void()> avatars{N::UnlockAvatarsFromBoss, [] {
    WithInstance<AvatarManager>([](auto& a) { a.UnlockFromBoss(); });
  }};
  static const NeighbourEntry<void(const std::string&, const std::string&)> chat{
      N::SendPvPFightResultMessage, &ClanViewChatController::SetToSendPvPFightResultMessage};
  static const NeighbourEntry<bool()> training{N::IsSpecialEventTrainingFight, [] {
    const SpecialEventsManager* events = SpecialEventsManager::Instance();
    return events && events->trainingFight;
  }};
  // The medals write flags the tiers the fight's points cross and saves.
  static const NeighbourEntry<void(int32_t)> medals{N::AddSpecialEventPoints, [](int32_t points) {
    WithInstance<SpecialEventsManager>([points](auto& e) { e.SetpointsInEvent(int64_t{e.pointsInEvent()} + points); });
  }};
  static const NeighbourEntry<std::string()> bossType{
      N::ClanBossType, [] {
        return ClanManager::myClan && ClanManager::myClan->Boss ? ClanManager::myClan->Boss->type : std::string();
      }};
  static const NeighbourEntry<int32_t()> lineId{N::ClanWarLineId, [] { return ClanManager::currentLineID; }};
  static const NeighbourEntry<void(int32_t)> survival{N::ReportSurvivalFloor,
                                                      [](int32_t floor) { RequestManager::ReportSurvivalFloor(floor); }};
  static const NeighbourEntry<void(const std::string&, float, bool)> bossReport{N::ReportBossFightResult,
                                                                                &RequestManager::ReportBossFightResult};
  static const NeighbourEntry<void(const std::string&, int32_t)> donate{
      N::DonateUpgrade, [](const std::string& id, int32_t value) { RequestManager::DonateUpgradeRequest(id, value, {}); }};
  static const NeighbourEntry<void(FightWinner, int32_t)> warReport{
      N::ReportFightResultBattleground, [](FightWinner winner, int32_t line) {
        const OPLUX::EloWinner elo = winner == FightWinner::Player ? OPLUX::EloWinner::Player : OPLUX::EloWinner::Opponent;
        RequestManager::ReportFightResultBattleground({}, elo, line);
      }};
  static const NeighbourEntry<void()> reachability{N::StartReachabilityCheck,
                                                   [] {
    if (auto* monitor = InternetReachabilityManager::Instance()) monitor->StartCheck();
  }};
}

}  // namespace Quenthal
