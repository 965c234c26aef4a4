#pragma once
// The builders of the game server's operations. A builder fills the
// operation's form, picks its endpoint and returns the request unsent; the
// caller adds it to a request queue (RequestQueue::Add) or sends it. On
// success the callback hears the reply bound to the builder's reply type
// (after the builder's own success step, where it has one); on failure the
// error handlers of errorDelegate, as they stood when the request was
// built, hear it. Every request allows two re-sends. Builders keep no
// state; each call makes a new form, which takes the next request id even
// when the request is never sent. Main thread.
//
// Debt: the heroes' battle report is still a bare record that its caller
// queues by name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/AccountParams.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/OPLUXRequest.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "net/server/api/URL.h"
#include "net/server/models/CardGameArgs.h"
#include "net/server/models/FriendArgs.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/ProfileArgs.h"
#include "net/server/models/RankingArgs.h"
#include "net/server/models/RewardArgs.h"
#include "net/server/models/SessionArgs.h"
#include "net/server/models/TrophiesArgs.h"
#include "state/UserStatus.h"
#include "net/server/requests/Request.h"

namespace OPLUX {

// The heroes' quick-match result; the reply's text goes to the callback.
struct ReportHeroesBattleResultRequest : OPLUXRequest {
  ::Engine::Delegate<void(const std::string&)> callback;
  std::string opponentId;
  EloWinner winner = EloWinner::Player;
  std::string roomId;
};

class OPLUXRequests {
 public:
  template <class T>
  using Callback = ::Engine::Delegate<void(const T&)>;
  using PlainCallback = ::Engine::Delegate<void()>;
  template <class T>
  using Typed = std::shared_ptr<TypedOPLUXRequest<T>>;
  using Plain = std::shared_ptr<OPLUXRequest>;
  using ErrorDelegate = ::Engine::Event<ErrorType, const std::string&, const Request<>&>;

  // The league builders post to the named-league endpoints.
  static inline bool alphaAPI = false;
  // The error handlers every request is given when it is built: a handler
  // added later is not called for requests built before; one removed later
  // is not called either, as its owner may be gone. The client adds its own
  // while it lives.
  static inline ErrorDelegate errorDelegate;
  // The player's server id (the "P" of signed forms); empty until the
  // account is known.
  static const std::string& playerID();

  // The endpoint's address: the server address, "/api/" and the name.
  static std::string Address(API::URL url);

  // --- session, account, device, profile and day flags ---------------------
  static Typed<GetApplicationInfoArgs> GetApplicationInfo(Callback<GetApplicationInfoArgs> callback);
  // Only "r" and "auth"; on success the session id is kept for every later
  // form.
  static Typed<StartSessionArgs> StartSession(Callback<StartSessionArgs> callback);
  // On success the guest id becomes the player id.
  static Typed<GetGuestIdArgs> GetGuestId(Callback<GetGuestIdArgs> callback, const OptionalText& nickname,
                                          const OptionalText& additionalData, const OptionalText& deviceID);
  static Typed<SetPlayerDataArgs> SetPlayerData(Callback<SetPlayerDataArgs> callback, const OptionalText& nickname,
                                                const OptionalText& facebookId,
                                                const std::optional<std::vector<std::string>>& friendsIds,
                                                const OptionalText& realName, const OptionalText& additionalData,
                                                const OptionalText& deviceId, const OptionalText& shoppingData,
                                                std::optional<int64_t> userLevel, const OptionalText& avatar,
                                                const OptionalText& smallCustomDataJson);
  // On success the new id (as given) becomes the player id.
  static Plain MergePlayer(PlainCallback callback, const OptionalText& oldPlayerId, const OptionalText& newPlayerId,
                           const OptionalText& nickname);
  static Plain RegisterDevice(PlainCallback callback, const OptionalText& deviceId);
  static Plain UnregisterDevice(PlainCallback callback, const OptionalText& deviceId);
  static Typed<GetTimeStampArgs> GetTimeStamp(Callback<GetTimeStampArgs> callback);
  static Typed<CheckRewardArgs> CheckReward(Callback<CheckRewardArgs> callback);
  // previousHashstamp: the "r" of the reward check this confirms.
  static Typed<AuthRewardArgs> AuthReward(Callback<AuthRewardArgs> callback, const OptionalText& previousHashstamp);
  // The category is sent only with Playing.
  static Plain SetStatus(PlainCallback callback, UserStatus status, const OptionalText& category);
  // The friend list the server keeps for the account.
  static Typed<GetFriendsArgs> GetFriends(Callback<GetFriendsArgs> callback);
  static Typed<GetPlayerProfileArgs> GetPlayerProfile(Callback<GetPlayerProfileArgs> callback, const OptionalText& id);
  static Typed<GetBasicUserProfileArgs> GetBasicUserProfile(Callback<GetBasicUserProfileArgs> callback,
                                                            const OptionalText& opponentId);
  static Plain SetAvatarId(PlainCallback callback, const OptionalText& avatarId);
  static Plain SetTutorialFinished(PlainCallback callback);
  static Typed<CompleteTutorialArgs> CompleteTutorial(Callback<CompleteTutorialArgs> callback);
  // changeType: whether the move is a paid realm change.
  static Plain SelectRealm(PlainCallback callback, const OptionalText& realmId, bool changeType);
  static Typed<GetAllRealmsArgs> GetAllRealms(Callback<GetAllRealmsArgs> callback);
  static Typed<GetCurrenciesArgs> GetCurrencies(Callback<GetCurrenciesArgs> callback);
  static Plain CreateReport(PlainCallback callback, const OptionalText& reportedPlayerId,
                            const OptionalText& reportedCategory, const OptionalText& comment,
                            const OptionalText& dataPointId);
  static Typed<GetNewDayFlagArgs> GetNewDayFlag(Callback<GetNewDayFlagArgs> callback);
  static Typed<GetNewDayFlagArgs> ResetNewDayFlag(Callback<GetNewDayFlagArgs> callback);

  // --- score reports -------------------------------------------------------
  // "ST" repeats the score in the device's number marks.
  static Typed<ReportScoreArgs> ReportHighscore(Callback<ReportScoreArgs> callback, const OptionalText& category,
                                                float score, const OptionalText& primaryData);
  // The trophy road's report: the heroes' powers ("n@power" joined by "#")
  // and their count, none leaving "HAmount" out.
  static Typed<ReportScoreArgs> ReportZuliScore(Callback<ReportScoreArgs> callback, const OptionalText& category,
                                                float score, const OptionalText& primaryData,
                                                const OptionalText& heroesPowers, std::optional<int32_t> heroesAmount);
  // Adds to the stored score instead of replacing it.
  static Typed<ReportScoreArgs> AddScore(Callback<ReportScoreArgs> callback, const OptionalText& category, float score);

  // --- highscore and challenge lists ---------------------------------------
  // The window as text: top rows from position from (an empty from is none).
  static Typed<GetRankingsArgs> GetHighscores(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                              const OptionalText& top, const OptionalText& from, bool country = false,
                                              bool noUserData = false,
                                              const OptionalText& clanLeagueCategory = std::nullopt);
  static Typed<GetRankingsArgs> GetHighscoresByScore(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                                     int32_t top, std::optional<int32_t> from, int32_t minScore,
                                                     int32_t maxScore, bool country);
  static Typed<GetRankingsArgs> GetTransitiveHighscores(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                                        const OptionalText& to, const OptionalText& category);
  static Typed<GetRankingsArgs> GetGlobalRankings(Callback<GetRankingsArgs> callback, int32_t top,
                                                  std::optional<int32_t> from, const OptionalText& rankingType);
  static Typed<GetHighscoreInfoArgs> GetHighscoreInfo(Callback<GetHighscoreInfoArgs> callback,
                                                      const OptionalText& opponentId, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsHighscores(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                                     const OptionalText& clanLeagueCategory,
                                                     const std::optional<std::vector<std::string>>& friendsList);
  static Typed<GetRankingsArgs> GetFriendsRankings(Callback<GetRankingsArgs> callback);
  static Typed<GetRankingsArgs> GetChallenges(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                              const OptionalText& to, bool country, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsChallenges(Callback<GetRankingsArgs> callback, const OptionalText& category);
  static Typed<GetRankingsArgs> GetEloChallenges(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                                 const OptionalText& to, bool country, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsEloChallenges(Callback<GetRankingsArgs> callback);
  static Typed<GetChallengesTotalArgs> GetChallengesTotal(Callback<GetChallengesTotalArgs> callback);
  static Typed<GetPlayerHighscorePositionArgs> GetPlayerHighscorePosition(
      Callback<GetPlayerHighscorePositionArgs> callback, const OptionalText& category);
  static Typed<GetTopHighscoresArgs> GetTopHighscores(Callback<GetTopHighscoresArgs> callback,
                                                      const OptionalText& category, int32_t range_to);
  static Typed<GetHighscoreLeagueListArgs> GetHighscoreLeagueList(Callback<GetHighscoreLeagueListArgs> callback,
                                                                  const OptionalText& category);
  static Typed<ManageHighscoreLeagueArgs> ManageHighscoreLeague(Callback<ManageHighscoreLeagueArgs> callback,
                                                                const OptionalText& category,
                                                                std::optional<int64_t> level);

  // --- weekly leagues (named-league endpoints under alphaAPI) ---------------
  static Typed<GetLeagueTotalArgs> GetLeagueTotal(Callback<GetLeagueTotalArgs> callback,
                                                  const OptionalText& leagueCategory);
  // An empty opponent id leaves "O" out; no category is the player's league.
  static Typed<AddLeaguePointsArgs> AddLeaguePoints(Callback<AddLeaguePointsArgs> callback, int32_t score,
                                                    const OptionalText& opponentId,
                                                    const OptionalText& leagueCategory = std::nullopt);
  // weeksAgo none: the current week. On success every row takes the
  // list's league (absent with it) before the callback hears the list.
  static Typed<GetRankingsArgs> GetLeagueList(Callback<GetRankingsArgs> callback, std::optional<int32_t> weeksAgo,
                                              const OptionalText& leagueCategory, bool noUD,
                                              const OptionalText& clanLeagueCategory = std::nullopt);
  static Typed<GetRankingsArgs> GetLeagueHighscoresWeekly(Callback<GetRankingsArgs> callback, int32_t top,
                                                          std::optional<int32_t> from, bool country,
                                                          const OptionalText& leagueCategory);
  static Typed<GetRankingsArgs> GetFriendsLeagueHighscoresWeekly(Callback<GetRankingsArgs> callback,
                                                                 const OptionalText& leagueCategory);
  static Typed<ManageLeagueArgs> ManageLeague(Callback<ManageLeagueArgs> callback, std::optional<int64_t> level,
                                              const OptionalText& leagueCategory);
  // A clan league's points post to the players' league endpoint, whatever
  // alphaAPI says.
  static Typed<AddLeaguePointsArgs> AddClanLeaguePoints(Callback<AddLeaguePointsArgs> callback,
                                                        const OptionalText& category, int32_t score);

  // --- season, direct promotion and trophies --------------------------------
  static Typed<GetSeasonPrevBestArgs> GetSeasonPrevBest(Callback<GetSeasonPrevBestArgs> callback,
                                                        std::optional<int32_t> topNumber);
  static Typed<PlayRandomBattleArgs> ChallengeDirectPromotion(Callback<PlayRandomBattleArgs> callback,
                                                              const OptionalText& category,
                                                              const OptionalText& leagueCategory);
  static Typed<ReportDirectPromotionArgs> ReportDirectPromotion(Callback<ReportDirectPromotionArgs> callback,
                                                                bool winner, const OptionalText& category,
                                                                const OptionalText& leagueCategory);
  static Typed<GetHeroesTrophiesArgs> GetHeroesTrophies(Callback<GetHeroesTrophiesArgs> callback);
  static Plain SetHeroesTrophies(PlainCallback callback, const OptionalText& heroType, int32_t points);
  static Typed<GetArenasTrophiesArgs> GetArenasTrophies(Callback<GetArenasTrophiesArgs> callback);

  // Only builds its record; the caller adds it to the client's request
  // queue (RequestQueue::Add).
  static std::shared_ptr<ReportHeroesBattleResultRequest> ReportHeroesBattleResult(
      ::Engine::Delegate<void(const std::string&)> callback, const std::string& opponentId, EloWinner winner,
      const std::string& roomId);

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{alphaAPI};
};

}  // namespace OPLUX
