#pragma once
// What every game-server request shares: the player's id on the server and
// where failures are reported (every handler added hears every failure);
// and the requests the game queues by name. Until their endpoints build
// them on forms, each queued request is recorded, oldest first, with its
// arguments and its answer, so that whoever answers it (the client, a test)
// calls its callback or fails it. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/OPLUXRequest.h"

namespace OPLUX {

// Moves the player to a realm; changeType true is the paid change.
struct SelectRealmRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  std::string realmId;
  bool changeType = false;
};

// The player's score for the league tables, with the encoded hero records
// as primary data and the heroes' power text ("n@power" joined by "#").
struct ReportZuliScoreRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  std::string category;
  float score = 0;
  std::string primaryData;
  std::string heroesPowers;
  int32_t heroesAmount = 0;
};

// Reports another player.
struct CreateReportRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  std::string reportedPlayerId;
  std::string category;
  std::string comment;
  std::string dataPointId;
};

// The player's trophies per hero.
struct GetHeroesTrophiesRequest : OPLUXRequest {
  ::Engine::Delegate<void(const GetHeroesTrophiesArgs&)> callback;
};

// Who won a fight, as the server's rating counts it.
enum class EloWinner : int32_t { Player = 0, Opponent = 1 };

// League points for a won fight against an opponent; no category is the
// player's own league.
struct AddLeaguePointsRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  int32_t score = 0;
  std::string opponentId;
  std::string leagueCategory;
};

// The heroes' quick-match result; the reply's text goes to the callback.
struct ReportHeroesBattleResultRequest : OPLUXRequest {
  ::Engine::Delegate<void(const std::string&)> callback;
  std::string opponentId;
  EloWinner winner = EloWinner::Player;
  std::string roomId;
};

class OPLUXRequests {
 public:
  static inline std::string playerID;
  // Error type, message (the reply's "Err" text for OPLUX errors), and the
  // request that failed.
  static inline ::Engine::Event<ErrorType, const std::string&, const std::string&> errorDelegate;

  // Each queues its request and answers it, so that the caller can listen
  // for its failure.
  static std::shared_ptr<SelectRealmRequest> SelectRealm(::Engine::Delegate<void()> callback, const std::string& realmId,
                                                         bool changeType);
  static std::shared_ptr<ReportZuliScoreRequest> ReportZuliScore(::Engine::Delegate<void()> callback,
                                                                 const std::string& category, float score,
                                                                 const std::string& primaryData,
                                                                 const std::string& heroesPowers, int32_t heroesAmount);
  static std::shared_ptr<CreateReportRequest> CreateReport(::Engine::Delegate<void()> callback,
                                                           const std::string& reportedPlayerId,
                                                           const std::string& category, const std::string& comment,
                                                           const std::string& dataPointId);
  static std::shared_ptr<GetHeroesTrophiesRequest> GetHeroesTrophies(
      ::Engine::Delegate<void(const GetHeroesTrophiesArgs&)> callback);

  // These two only build their request; the caller adds it to the client's
  // request queue (RequestQueue::Add).
  static std::shared_ptr<AddLeaguePointsRequest> AddLeaguePoints(::Engine::Delegate<void()> callback, int32_t score,
                                                                 const std::string& opponentId,
                                                                 const std::string& leagueCategory = {});
  static std::shared_ptr<ReportHeroesBattleResultRequest> ReportHeroesBattleResult(
      ::Engine::Delegate<void(const std::string&)> callback, const std::string& opponentId, EloWinner winner,
      const std::string& roomId);

  // The requests queued so far, oldest first, by kind.
  static inline std::vector<std::shared_ptr<SelectRealmRequest>> queuedSelectRealm;
  static inline std::vector<std::shared_ptr<ReportZuliScoreRequest>> queuedReportZuliScore;
  static inline std::vector<std::shared_ptr<CreateReportRequest>> queuedCreateReport;
  static inline std::vector<std::shared_ptr<GetHeroesTrophiesRequest>> queuedGetHeroesTrophies;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{playerID, queuedSelectRealm, queuedReportZuliScore, queuedCreateReport,
                                           queuedGetHeroesTrophies};
};

}  // namespace OPLUX
