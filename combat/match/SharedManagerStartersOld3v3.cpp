// SharedManager: the old 3v3 quick fight against another player's stored
// party, found among the league's entries near the player's level, with the
// player's own party mirrored when none can be fought.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/match/FightSceneLoad.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/RecordText.h"
#include "combat/records/RosterSave.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/PvpTunables.h"
#include "engine/core/Debug.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXTypes.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;
using Remote = PMBindings::PM_RemoteParameters;

namespace {

bool PartyHeroUnlocked(const SharedManager& state, size_t slot) {
  const IMenuHero* hero = state.PlayerUI[slot].Get();
  return hero && CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass());
}

// The entries the opponent is drawn from: those near the player's level
// other than the last opponent, topped up, when too few, with the entries
// nearest the player's level.
std::vector<const OPLUX::Ranking*> Old3v3Candidates(const std::vector<OPLUX::Ranking>& rankings,
                                                    const OPLUX::Ranking& player) {
  const Engine::Vector2 window = Remote::PVP_LEVEL_MATCHING_OPPONENTS();
  const float above = window.x / 100.0f, below = window.y / 100.0f;
  const int64_t own = player.userLevel.value_or(0);
  const float p = static_cast<float>(own == 0 ? 1 : own);
  auto ratio = [p](const OPLUX::Ranking& entry) { return static_cast<float>(entry.userLevel.value_or(0)) / p; };
  const std::string& last = SharedManager::lastOpponent;

  std::vector<const OPLUX::Ranking*> candidates;
  for (const OPLUX::Ranking& entry : rankings) {
    const float m = ratio(entry) - 1;
    if (!entry.isUser && -below <= m && m <= above && entry.id != last) candidates.push_back(&entry);
  }
  if (static_cast<int32_t>(candidates.size()) < Remote::PVP_OPPONENTS_POOL_MIN()) {
    std::vector<const OPLUX::Ranking*> order;
    for (const OPLUX::Ranking& entry : rankings) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [&](const OPLUX::Ranking* a, const OPLUX::Ranking* b) {
      return std::fabs(1 - ratio(*a)) < std::fabs(1 - ratio(*b));
    });
    // With only the player and one other, that other is fought again.
    const bool skipLast = order.size() != 2 && !last.empty();
    const size_t pool = static_cast<size_t>(std::max(0, Remote::PVP_OPPONENTS_POOL()));
    for (size_t i = 0; i < std::min(pool, order.size()); ++i) {
      const OPLUX::Ranking* entry = order[i];
      if (entry->isUser || (skipLast && entry->id == last)) continue;
      candidates.push_back(entry);
    }
  }
  return candidates;
}

// The stored party's records; none, with an error line, when the text is
// no list of records or a record's "Skeleton" is no whole number. The
// decoder logs each record it has to drop, and a party short of one is not
// fought either.
std::optional<std::vector<Engine::JsonValue>> StoredParty(const std::string& compact) {
  GameUtils::ReceivedParty party = GameUtils::CharacterJson_DecodeParty(compact);
  if (!party.isList) {
    Engine::Debug::LogError("Old PvP: the opponent's stored party is no list of records; a random opponent is fought");
    return std::nullopt;
  }
  if (!party.Whole()) return std::nullopt;
  for (const Engine::JsonValue& record : party.records) {
    const Engine::JsonValue* skeleton = record.Find("Skeleton");
    if (!skeleton || !RecordText::Int(*skeleton)) {
      Engine::Debug::LogError("Old PvP: a record of the opponent's stored party has no \"Skeleton\" number; a random opponent is fought");
      return std::nullopt;
    }
  }
  return std::move(party.records);
}

void OnOld3v3Profile(SharedManager& state, const OPLUX::GetPlayerProfileArgs& reply) {
  if (state.cancelSearchOpponent) return;
  CurrentFight::opponentName = reply.nickName;
  CurrentFight::opponentID = reply.id;
  const std::optional<OPLUX::UserData>& userData = reply.clanMemberData.userData;
  // The party is stored as text; anything else holds none.
  if (!userData || !userData->customData.IsString() || userData->customData.AsString().empty()) {
    state.SetRandomOpponentOld3v3PvP();
    return;
  }
  std::optional<std::vector<Engine::JsonValue>> party = StoredParty(userData->customData.AsString());
  if (!party) {
    state.SetRandomOpponentOld3v3PvP();
    return;
  }
  CurrentFight::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  if (state.HandleAvailableToReduceAmountOfEnemies()) {
    if (party->size() >= 3 && !PartyHeroUnlocked(state, 2)) party->erase(party->begin() + 2);
    if (party->size() >= 2 && !PartyHeroUnlocked(state, 1)) party->erase(party->begin() + 1);
  }
  for (Engine::JsonValue& record : *party) {
    record.Set("Skeleton", *RecordText::Int(*record.Find("Skeleton")));
    CurrentFight::ForcedEnemiesJSON.Append(std::move(record));
  }
  if (CurrentFight::ForcedEnemiesJSON.Empty()) {
    state.SetRandomOpponentOld3v3PvP();
    return;
  }
  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  saves.SetInt(SharedManager::Old3v3CounterKey, saves.GetInt(SharedManager::Old3v3CounterKey, 0) + 1);
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  SharedManager::lastOpponent = reply.id;
  LoadFightScene(HideOpponentSearch);
}

void SearchOld3v3Opponent(SharedManager& state, const std::vector<OPLUX::Ranking>& rankings,
                          const std::function<void()>& callback) {
  if (state.cancelSearchOpponent) return;
  CurrentFight::opponentName = "Guest_" + std::to_string(SharedManager::RandomInt(10000, 99999));
  CurrentFight::opponentID.clear();
  if (callback) callback();
  if (rankings.size() > 1 && state.playerRank) {
    const std::vector<const OPLUX::Ranking*> candidates = Old3v3Candidates(rankings, *state.playerRank);
    // Too small a pool may leave nobody to draw.
    if (!candidates.empty()) {
      const OPLUX::Ranking& pick =
          *candidates[static_cast<size_t>(SharedManager::RandomInt(0, static_cast<int32_t>(candidates.size())))];
      const Engine::Handle<SharedManager> self(&state);
      auto random = [self] {
        if (SharedManager* live = self.Get()) live->SetRandomOpponentOld3v3PvP();
      };
      if (!StarterNeighbours::RequestPlayerProfile) {
        random();
        return;
      }
      StarterNeighbours::RequestPlayerProfile(pick.id,
                                              [self](const OPLUX::GetPlayerProfileArgs& reply) {
                                                if (SharedManager* live = self.Get()) OnOld3v3Profile(*live, reply);
                                              },
                                              random);
      return;
    }
  }
  state.SetRandomOpponentOld3v3PvP();
}

}  // namespace

void SharedManager::StartOld3v3PvPGame(std::function<void()> callback) {
  cancelSearchOpponent = false;
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(true);
  VARNUtils::WaitForSecondsGlobal(this, 1.0f, [this, rankings = leagueRankings, callback = std::move(callback)] {
    SearchOld3v3Opponent(*this, rankings, callback);
  });
}

void SharedManager::SetRandomOpponentOld3v3PvP() {
  if (cancelSearchOpponent) return;
  CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  std::optional<::Engine::JsonValue> roster = RosterSave::Parse(GetAllCharactersData(), "SetRandomOpponentOld3v3PvP");
  // An unreadable save still gets the fight its team: the built-in roster.
  if (!roster) roster = RosterSave::Parse(GetDefaultSaveCharactersData(), "SetRandomOpponentOld3v3PvP");
  // Counted toward the limit; the mirrored team keeps its size.
  HandleAvailableToReduceAmountOfEnemies();

  auto append = [&](int32_t position) {
    // A roster too short for the slot's class adds nobody.
    if (!roster || position < 0 || static_cast<size_t>(position) >= roster->Size()) return;
    ::Engine::JsonValue record = (*roster)[static_cast<size_t>(position)];
    if (!record.IsObject()) return;
    record.Set("Skeleton", std::to_string(GetQuickMatchSkeletonID(RosterSave::RecordClass(record))));
    CurrentFight::ForcedEnemiesJSON.Append(std::move(record));
  };
  append(CharactersManager::firstCharacterID());
  if (PartyHeroUnlocked(*this, 1)) append(CharactersManager::secondCharacterID());
  if (PartyHeroUnlocked(*this, 2)) append(CharactersManager::thirdCharacterID());

  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  saves.SetInt(Old3v3CounterKey, saves.GetInt(Old3v3CounterKey, 0) + 1);
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  LoadFightScene(HideOpponentSearch);
}

bool SharedManager::HandleAvailableToReduceAmountOfEnemies() {
  if (!PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) return false;
  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  const int32_t granted = saves.GetIntFromCore(ReducedOpponentTeamsKey, 0);
  if (granted > Tuning::Read(Tuning::Pvp::OHERO_LOWER_OPPONENT_TEAM_FAMOUNT)) return false;
  saves.SetIntFromCore(ReducedOpponentTeamsKey, granted + 1);
  return true;
}

}  // namespace Quenthal
